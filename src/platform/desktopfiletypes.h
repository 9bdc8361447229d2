#pragma once

#include "platform/scopedoverride.h"

#include <QString>
#include <QStringList>

#include <functional>

// Keeps the desktop's per-user file-type registration in step with the program's registry.
//
// When the classes root holds a complete association for our document type "Velquin.Document"
// (the extension's default value naming the type, the type's description, and its
// shell\open\command), the user's XDG data folder gets
//   mime/packages/velquin-document.xml   a shared-mime-info package for application/x-velquin-document
//                                        with a glob for each associated extension (*.vqc, *.di4, *.diy)
//   applications/velquin-document.desktop a desktop entry opening that type with the open command
// and $XDG_CONFIG_HOME/mimeapps.list names that entry as the type's default unless the user chose
// another. Without a complete association the two files are removed (and our default line, never
// another one); a mimeapps.list that is there but is not read (not a regular file, larger than
// DataFileSizeLimit, or unreadable) stays as it is and is told to the user once a run. Files are
// written whole and atomically, and only when their content changes; then
// update-mime-database and update-desktop-database are started on the user's folders, when
// installed, with argument lists and never through a shell.
namespace DesktopFileTypes {

inline constexpr char MimeType[] = "application/x-velquin-document";
inline constexpr char DocumentType[] = "Velquin.Document";
inline constexpr char EntryFileName[] = "velquin-document.desktop";

// Starts one tool: program name and its arguments.
using ToolRunner = std::function<void(const QString &program, const QStringList &arguments)>;

// Replaces the way tools are started while it lives (tests record them). The default, and an
// empty runner, start the tool detached when it is found on PATH.
class ScopedToolRunner : public ScopedOverride<ToolRunner> {
public:
    explicit ScopedToolRunner(ToolRunner runner);
};

// Brings the files in step with the registry; true when a file was written or removed.
bool sync();

// sync() when the package or the desktop entry is missing (removed since the last start, say);
// cheap when both are there, as at every start.
void restoreMissing();

// The Exec= value (with the key file's string escapes applied) for an open command written the
// way the registry holds it: the program, quoted with double quotes or ending at the first blank,
// then blank-separated arguments, "%1" standing for the file.
QString execValue(const QString &openCommand);

} // namespace DesktopFileTypes
