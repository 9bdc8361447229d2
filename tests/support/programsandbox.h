#pragma once

#include "platform/programdir.h"
#include "platform/settingsstore.h"
#include "support/scopedfake.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <tuple>
#include <type_traits>

class FakeBrowserEngineFactory;
class MemorySecretStore;
class RecordingClipboard;
class RecordingProgramEnd;
class RecordingShellOpen;
class ScriptedFileDialog;
class ScriptedHttpClient;
class ScriptedMessageBox;

template <typename Fake, typename... Fakes>
concept OneOf = (std::is_same_v<Fake, Fakes> || ...);

// What a test of the windows runs in while it lives: a program folder of its own (a temporary
// folder), a settings file of its own beside it, and the fakes the test names, each installed in
// place of the program's service (ScopedFake). A fake the test does not name is not made and has
// no accessor here: the program's own service stays in place. The test includes the headers of the
// fakes it names.
//
//     std::optional<ProgramSandbox<ScriptedMessageBox, ScriptedFileDialog>> m_sandbox;
//     void init() { m_sandbox.emplace(); }
//     void cleanup() { ...close the windows...; m_sandbox.reset(); }
//
//     m_sandbox->fileDialog().answers = {m_sandbox->path("a.VQC")};
//     QCOMPARE(m_sandbox->messageBox().shown.size(), 1);
template <typename... Fakes>
class ProgramSandbox {
public:
    ProgramSandbox()
        : m_programDir(madeFolder(m_root.filePath(QStringLiteral("program")))),
          m_settingsFile(m_root.filePath(QStringLiteral("Velquin.ini")))
    {
    }

    // The program folder, and a file or folder in it.
    QString folder() const { return m_root.filePath(QStringLiteral("program")); }
    QString path(const QString &name) const { return folder() + QLatin1Char('/') + name; }

    // Copies a file of the shipped data ("note.nte", "htmlout/top.htm"), or the files of one of its
    // folders ("example"), to the same place in the program folder; false when one was not copied.
    bool copySampleData(const QString &name) const
    {
        const QDir shipped(QStringLiteral(VELQUIN_SAMPLE_DATA_DIR));
        QStringList files{name};
        if (QFileInfo(shipped.filePath(name)).isDir()) {
            files.clear();
            for (const QString &file : QDir(shipped.filePath(name)).entryList(QDir::Files))
                files << name + QLatin1Char('/') + file;
        }
        bool copied = !files.isEmpty();
        for (const QString &file : files)
            copied = QDir().mkpath(QFileInfo(path(file)).path()) && QFile::copy(shipped.filePath(file), path(file)) && copied;
        return copied;
    }

    ScriptedMessageBox &messageBox() requires OneOf<ScriptedMessageBox, Fakes...> { return fake<ScriptedMessageBox>(); }
    ScriptedFileDialog &fileDialog() requires OneOf<ScriptedFileDialog, Fakes...> { return fake<ScriptedFileDialog>(); }
    RecordingClipboard &clipboard() requires OneOf<RecordingClipboard, Fakes...> { return fake<RecordingClipboard>(); }
    RecordingShellOpen &shellOpen() requires OneOf<RecordingShellOpen, Fakes...> { return fake<RecordingShellOpen>(); }
    RecordingProgramEnd &programEnd() requires OneOf<RecordingProgramEnd, Fakes...> { return fake<RecordingProgramEnd>(); }
    FakeBrowserEngineFactory &browserEngines() requires OneOf<FakeBrowserEngineFactory, Fakes...>
    {
        return fake<FakeBrowserEngineFactory>();
    }
    ScriptedHttpClient &httpClient() requires OneOf<ScriptedHttpClient, Fakes...> { return fake<ScriptedHttpClient>(); }
    MemorySecretStore &secretStore() requires OneOf<MemorySecretStore, Fakes...> { return fake<MemorySecretStore>(); }

private:
    static QString madeFolder(const QString &path)
    {
        QDir().mkpath(path);
        return path;
    }

    template <typename Fake>
    Fake &fake() { return *std::get<ScopedFake<Fake>>(m_fakes); }

    QTemporaryDir m_root;
    ProgramDir::ScopedDirectory m_programDir;
    SettingsStore::ScopedFilePath m_settingsFile;
    std::tuple<ScopedFake<Fakes>...> m_fakes;
};
