# velquin_precompile_headers(<target> <kind>)
#
# Precompiled headers: the Qt and standard headers nearly every source includes are compiled once
# for each kind of target and reused by every other target of that kind. The kinds differ in
# what a precompiled header must share with the sources that use it: the Qt modules they see
# (qtest.h takes widgets in only where Qt Widgets is linked) and library against executable
# (position-independent code against position-independent executables).
#   core_library, gui_library: the libraries, on Qt Core alone or with the display's modules;
#   core_test, gui_test: the test executables, the same way.
#
# GCC only: where a header was made with other definitions, GCC compiles the source without it
# (and says so, -Winvalid-pch); clang stops instead. The fuzzing build (clang) does without.

set(VELQUIN_PCH_CORE
  <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject> <QString> <QStringList>
  <algorithm> <array> <functional> <memory> <optional> <vector>)
set(VELQUIN_PCH_GUI ${VELQUIN_PCH_CORE}
  <QApplication> <QDialog> <QFont> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QMouseEvent>
  <QPainter> <QPointer> <QPushButton> <QScreen> <QStyle> <QTimer> <QWidget>)
set(VELQUIN_PCH_TEST <QSignalSpy> <QTemporaryDir> <QTest>)

set(VELQUIN_PRECOMPILED_HEADERS OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
  set(VELQUIN_PRECOMPILED_HEADERS ON)
endif()

# The test executables share one precompiled header per kind, held by an empty program of that
# kind (a test of its own would make every other test wait for its link).
function(velquin_test_header_holder kind)
  set(holder velquin_pch_${kind})
  if(TARGET ${holder})
    return()
  endif()
  set(main ${CMAKE_BINARY_DIR}/precompiled/empty_main.cpp)
  if(NOT EXISTS ${main})
    file(WRITE ${main} "int main() { return 0; }\n")
  endif()
  add_executable(${holder} ${main})
  set_target_properties(${holder} PROPERTIES AUTOMOC OFF)
  if(kind STREQUAL "core_test")
    target_link_libraries(${holder} PRIVATE Qt6::Test Qt6::Core)
    target_precompile_headers(${holder} PRIVATE ${VELQUIN_PCH_CORE} ${VELQUIN_PCH_TEST})
  else()
    target_link_libraries(${holder} PRIVATE Qt6::Test Qt6::Widgets)
    target_precompile_headers(${holder} PRIVATE ${VELQUIN_PCH_GUI} ${VELQUIN_PCH_TEST})
  endif()
  velquin_test_compile_options(${holder})
endfunction()

# QTest's QFINDTESTDATA paths name each test's own folders, and qtest.h looks at them: left out,
# one header serves the tests of every folder. The tests name their data folders themselves.
function(velquin_test_compile_options target)
  if(VELQUIN_PRECOMPILED_HEADERS)
    target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
  endif()
endfunction()

function(velquin_precompile_headers target kind)
  if(NOT VELQUIN_PRECOMPILED_HEADERS)
    return()
  endif()
  if(kind MATCHES "_test$")
    velquin_test_header_holder(${kind})
    target_precompile_headers(${target} REUSE_FROM velquin_pch_${kind})
    velquin_test_compile_options(${target})
    # AUTOMOC's own source holds nothing where the test includes its moc file.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY VELQUIN_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  elseif(kind STREQUAL "core_library")
    target_precompile_headers(${target} PRIVATE ${VELQUIN_PCH_CORE})
    set_property(GLOBAL PROPERTY VELQUIN_PCH_OWNER_${kind} ${target})
  else()
    target_precompile_headers(${target} PRIVATE ${VELQUIN_PCH_GUI})
    set_property(GLOBAL PROPERTY VELQUIN_PCH_OWNER_${kind} ${target})
  endif()
endfunction()
