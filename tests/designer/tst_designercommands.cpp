/*
 * Tests DesignerCommands (New, Open, Save, Save As, Print, Output and close) against a real
 * DesignerModel and a host that records what it is asked. Each test runs in a fresh
 * ProgramSandbox. Its scripted message box and file dialog answer from queued lists and record
 * what was shown or requested, and its program-end fake counts ends. Files are read back through
 * VQCConfigFile to see what a command wrote. The data tables cover the unsaved-changes question,
 * file naming, dialog start folders, characters GBK cannot hold and failed writes.
 */
#include "app/datafilesize.h"
#include "designer/configfilekind.h"
#include "designer/designercommands.h"
#include "designer/designermodel.h"
#include "designer/di4configfile.h"
#include "designer/resetconfiguration.h"
#include "designer/rigmateconfigfile.h"
#include "designer/vqcconfigfile.h"
#include "platform/programdir.h"
#include "support/programsandbox.h"
#include "support/recordingprogramend.h"
#include "support/scriptedfiledialog.h"
#include "support/scriptedmessagebox.h"
#include "platform/settingsstore.h"
#include "platform/textfile.h"
#include "support/faultyfolder.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

#include <optional>

namespace {

// The caption with no file. With a file it gains " － [name]", and while the configuration is
// modified an asterisk follows the name.
const QString plainCaption = QStringLiteral("Velquin V7 － 设计配置");

// The designer's surroundings: opens files with the real readers, builds a fixed report.
class FakeDesignerHost : public DesignerCommandHost {
public:
    explicit FakeDesignerHost(DesignerModel &model) : m_model(model) {}

    // Records the path and makes it the model's file before reading, then picks the reader by
    // ending. It returns whatever openConfiguration returns.
    bool openFile(const QString &path) override
    {
        opened << path;
        m_model.setUseFile(path);
        switch (ConfigFileKindOf(path)) {
        case ConfigFileKind::DI4: return m_model.openConfiguration(DI4ConfigFile::Read(path));
        case ConfigFileKind::Rigmate: return m_model.openConfiguration(RigmateConfigFile::Read(path));
        default: return m_model.openConfiguration(VQCConfigFile::Read(path));
        }
    }
    void showOutput() override { ++outputsShown; }
    std::optional<QString> htmlReport() override { return report; }
    void printPage(const QString &path) override { printed << path; }
    void unloadOutput() override { ++outputUnloads; }

    // What the commands asked of the host, kept public for the tests to inspect.
    QStringList opened;
    int outputsShown = 0;
    // A fixed report. printFailures empties it so that htmlReport returns nothing.
    std::optional<QString> report = QStringLiteral("<html>配置单</html>");
    QStringList printed;
    int outputUnloads = 0;

private:
    DesignerModel &m_model;
};

// Which command a row of unsavedChangesQuestion runs; Close goes through queryClose.
enum class Command { New, Open, Close };

} // namespace

// Registered so these enums can be test-data columns.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(MessageAnswer)

class tst_designercommands : public QObject {
    Q_OBJECT

    CorpNameTable m_corpNames;
    std::unique_ptr<PriceCatalogTable> m_catalog = std::make_unique<PriceCatalogTable>();
    // Emplaced anew in init, so queued answers and recorded dialogs never carry over from one test
    // to the next.
    std::optional<ProgramSandbox<ScriptedMessageBox, ScriptedFileDialog, RecordingProgramEnd>> m_sandbox;
    std::unique_ptr<DesignerModel> m_model;
    std::unique_ptr<FakeDesignerHost> m_host;
    std::unique_ptr<DesignerCommands> m_commands;

    // A .VQC file whose first row costs `price`.
    void writeConfig(const QString &file, const QString &price)
    {
        Configuration configuration = ResetConfiguration();
        configuration.rows[0].price = price;
        QVERIFY(TextFile::writeWhole(file, VQCConfigFile::Text(configuration)));
    }
    // An unreadable file gives a marker text instead of an empty string, so a missing file never
    // matches an expected price.
    QString storedPrice(const QString &file)
    {
        const std::optional<Configuration> read = VQCConfigFile::Read(file);
        return read ? read->rows[0].price : QStringLiteral("(unreadable)");
    }

private Q_SLOTS:
    void init()
    {
        // The order matters: the model refers to the member tables, the host to the model, and the
        // commands to both.
        m_sandbox.emplace();
        m_model = std::make_unique<DesignerModel>(m_corpNames, *m_catalog);
        m_host = std::make_unique<FakeDesignerHost>(*m_model);
        m_commands = std::make_unique<DesignerCommands>(*m_model, *m_host);
    }
    void cleanup()
    {
        // Destroyed in the reverse order of init, so nothing outlives what it refers to.
        m_commands.reset();
        m_host.reset();
        m_model.reset();
        m_sandbox.reset();
    }

    // New, Open and Close behind the unsaved-changes question, for each state and answer.
    void unsavedChangesQuestion_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("file");         // the designer's file, "" for none
        QTest::addColumn<bool>("fileWritable");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QString>("saveAsAnswer"); // "" cancels the Save As dialog
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<QString>("written");      // the file that must now hold the change

        const QList<std::pair<const char *, Command>> commands = {
            {"new", Command::New}, {"open", Command::Open}, {"close", Command::Close}};
        for (const auto &[name, command] : commands) {
            // Named copies: clang before 16 lets no lambda capture a structured binding.
            const auto row = [name = name, command = command](const char *what) -> QTestData & {
                // Each row starts with its command; the caller then appends the other seven
                // columns in order.
                return QTest::addRow("%s: %s", name, what) << command;
            };
            // The columns after the command are modified, file, fileWritable, answer,
            // saveAsAnswer, goesOn and written. For example, "yes, no file, save as" answers Yes,
            // types c into Save As, and expects c.VQC to hold price 200.
            row("clean, no question") << false << "" << true << MessageAnswer::Cancel << "" << true << "";
            row("cancel") << true << "a.VQC" << true << MessageAnswer::Cancel << "" << false << "";
            row("no discards") << true << "a.VQC" << true << MessageAnswer::No << "" << true << "";
            row("yes saves in place") << true << "a.VQC" << true << MessageAnswer::Yes << "" << true << "a.VQC";
            row("yes, no file, save as") << true << "" << true << MessageAnswer::Yes << "c" << true << "c.VQC";
            row("yes, save as cancelled") << true << "" << true << MessageAnswer::Yes << "" << false << "";
            // The test removes gone/ after opening the file, so the save in place cannot be
            // written and the command stops.
            row("yes, write fails") << true << "gone/a.VQC" << false << MessageAnswer::Yes << "" << false << "";
        }
    }
    void unsavedChangesQuestion()
    {
        QFETCH(Command, command);
        QFETCH(bool, modified);
        QFETCH(QString, file);
        QFETCH(bool, fileWritable);
        QFETCH(MessageAnswer, answer);
        QFETCH(QString, saveAsAnswer);
        QFETCH(bool, goesOn);
        QFETCH(QString, written);

        // b.VQC, with price 77, is the file Open chooses once the question is passed.
        const QString other = m_sandbox->path(QStringLiteral("b.VQC"));
        writeConfig(other, QStringLiteral("77"));
        if (!file.isEmpty()) {
            // The file's folder is created first, because gone/a.VQC needs its subfolder.
            QVERIFY(QDir(m_sandbox->folder()).mkpath(QFileInfo(m_sandbox->path(file)).path()));
            writeConfig(m_sandbox->path(file), QStringLiteral("100"));
            m_model->setUseFile(m_sandbox->path(file));
            QVERIFY(m_model->openConfiguration(VQCConfigFile::Read(m_sandbox->path(file))));
            // Removing the folder after the open leaves the model pointing at a path that no
            // longer exists.
            if (!fileWritable)
                QVERIFY(QDir(QFileInfo(m_sandbox->path(file)).path()).removeRecursively());
        }
        if (modified)
            m_model->setText(DesignerField::Price, 0, QStringLiteral("200"));
        const QString useFileBefore = m_model->UseFile();
        const QString captionBefore = m_model->caption();

        // One answer is queued, for the unsaved-changes question.
        m_sandbox->fake<ScriptedMessageBox>().answers = {answer};
        // Save As is asked only when Yes must save and the designer has no file; an empty
        // saveAsAnswer queues a cancel.
        if (answer == MessageAnswer::Yes && file.isEmpty())
            m_sandbox->fake<ScriptedFileDialog>().answers
                << (saveAsAnswer.isEmpty() ? std::nullopt : std::optional(m_sandbox->path(saveAsAnswer)));
        // Open's own dialog comes after any Save As, so its answer is queued last.
        if (command == Command::Open)
            m_sandbox->fake<ScriptedFileDialog>().answers << std::optional(other);

        bool closed = false;
        switch (command) {
        case Command::New: m_commands->New(); break;
        case Command::Open: m_commands->Open(); break;
        case Command::Close: closed = m_commands->queryClose(); break;
        }

        const QList<ScriptedMessageBox::Shown> &shown = m_sandbox->fake<ScriptedMessageBox>().shown;
        // The question counts as asked only when it is the first message shown and has the text
        // DesignerCommands gives.
        const bool asked = !shown.isEmpty() && shown.first().text == DesignerCommands::unsavedQuestion();
        QCOMPARE(asked, modified);
        if (asked) {
            QCOMPARE(shown.first().icon, MessageIcon::Question);
            QCOMPARE(shown.first().buttons, MessageButtons::YesNoCancel);
        }
        if (!fileWritable) // the failed write is reported after the question
            QVERIFY(shown.size() == 2 && shown[1].text.contains(m_sandbox->path(file)));
        if (!written.isEmpty())
            QCOMPARE(storedPrice(m_sandbox->path(written)), QStringLiteral("200"));
        // Cancel, a cancelled Save As and a failed write all stop the command, so the model must
        // be exactly as it was before the command ran.
        if (!goesOn) {
            QVERIFY(m_model->IfSave());
            QCOMPARE(m_model->text(DesignerField::Price, 0), QStringLiteral("200"));
            QCOMPARE(m_model->UseFile(), useFileBefore);
            QCOMPARE(m_model->caption(), captionBefore);
            QVERIFY(m_host->opened.isEmpty());
            QVERIFY(!closed);
            QCOMPARE(m_host->outputUnloads, 0);
            return;
        }
        switch (command) {
        case Command::New:
            // New resets to ResetConfiguration and forgets both the file and the base file.
            QCOMPARE(m_model->configuration(), ResetConfiguration());
            QVERIFY(m_model->UseFile().isEmpty());
            QVERIFY(m_model->useBaseFile().isEmpty());
            QCOMPARE(m_model->caption(), plainCaption);
            QVERIFY(!m_model->IfSave());
            // A later edit shows no file name.
            m_model->setText(DesignerField::SellName, QStringLiteral("店"));
            QCOMPARE(m_model->caption(), plainCaption);
            break;
        case Command::Open:
            // The host opened only the chosen file. The caption shows its name without an
            // asterisk, because the fresh load is unmodified.
            QCOMPARE(m_host->opened, QStringList{other});
            QCOMPARE(m_model->text(DesignerField::Price, 0), QStringLiteral("77"));
            QCOMPARE(m_model->caption(), plainCaption + QStringLiteral(" － [b.VQC]"));
            QVERIFY(!m_model->IfSave());
            break;
        case Command::Close:
            QVERIFY(closed);
            // A close that goes on unloads the output exactly once.
            QCOMPARE(m_host->outputUnloads, 1);
            break;
        }
    }

    void saveGoesToSaveAsWithoutOwnFile_data()
    {
        // Save writes in place only to a file ending in .VQC, in any case. No file, a DIY file or
        // an older DI4 file goes through Save As to new.VQC instead.
        QTest::addColumn<QString>("useFile");
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("no file") << "" << false;
        QTest::newRow("Rigmate file") << "old.DIY" << false;
        QTest::newRow("older own file, lower case") << "old.di4" << false;
        QTest::newRow("own file, lower case") << "a.vqc" << true;
        QTest::newRow("own file") << "a.VQC" << true;
    }
    void saveGoesToSaveAsWithoutOwnFile()
    {
        QFETCH(QString, useFile);
        QFETCH(bool, inPlace);
        m_model->setUseFile(useFile.isEmpty() ? QString() : m_sandbox->path(useFile));
        m_model->setText(DesignerField::Price, 0, QStringLiteral("5"));
        // One Save As answer is queued; the in-place rows must leave it unused, which the request
        // count checks.
        m_sandbox->fake<ScriptedFileDialog>().answers = {m_sandbox->path(QStringLiteral("new.VQC"))};

        QVERIFY(m_commands->Save());

        const QString target = m_sandbox->path(inPlace ? useFile : QStringLiteral("new.VQC"));
        QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests.size(), inPlace ? 0 : 1);
        if (!inPlace) {
            QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests[0].mode, FileDialogRequest::Mode::Save);
            // Save As offers a single name filter, where Open offers four.
            QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests[0].nameFilters.size(), 1);
        }
        QCOMPARE(storedPrice(target), QStringLiteral("5"));
        QCOMPARE(m_model->UseFile(), target);
        QVERIFY(!m_model->IfSave());
        // For "old.DIY" the caption ends in " － [new.VQC]", with no asterisk because the save
        // cleared the modified flag.
        QCOMPARE(m_model->caption(), plainCaption + QStringLiteral(" － [") + QFileInfo(target).fileName() + "]");
    }

    void saveAsNames_data()
    {
        // A typed name keeps its ending only if it already ends in .VQC, in any case. Otherwise
        // .VQC is appended even after dots or another ending, so a.txt becomes a.txt.VQC.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("with the extension") << "a.VQC" << "a.VQC";
        QTest::newRow("with the extension in lower case") << "a.vqc" << "a.vqc";
        QTest::newRow("without an extension") << "a" << "a.VQC";
        QTest::newRow("a dotted name") << "zhang 2026.12.14" << "zhang 2026.12.14.VQC";
        QTest::newRow("another extension") << "a.txt" << "a.txt.VQC";
    }
    void saveAsNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        m_sandbox->fake<ScriptedFileDialog>().answers = {m_sandbox->path(typed)};
        QVERIFY(m_commands->SaveAs());
        QVERIFY(QFileInfo::exists(m_sandbox->path(written)));
        QCOMPARE(m_model->UseFile(), m_sandbox->path(written));
        QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests[0].ending, QStringLiteral("VQC"));
        // Save writes in place from now on, without asking for a name.
        m_model->setText(DesignerField::Price, 0, QStringLiteral("7"));
        QVERIFY(m_commands->Save());
        // There is still only one request, because the second Save used the name Save As set.
        QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests.size(), 1);
        QCOMPARE(storedPrice(m_sandbox->path(written)), QStringLiteral("7"));
    }

    void charactersGbkCannotHold_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("Yes writes them as ?") << MessageAnswer::Yes;
        QTest::newRow("No writes nothing") << MessageAnswer::No;
    }
    // ™ and ® have no GBK form. Save warns once, listing them separated by a space, and only Yes
    // writes, with each one replaced by "?".
    void charactersGbkCannotHold()
    {
        QFETCH(MessageAnswer, answer);
        const QString file = m_sandbox->path(QStringLiteral("a.VQC"));
        writeConfig(file, QStringLiteral("1"));
        m_model->setUseFile(file);
        // Such characters count in a row field and in the about text alike.
        m_model->setText(DesignerField::Hardware, 0, QString::fromUtf8("Core™ i7"));
        m_model->setText(DesignerField::Price, 0, QStringLiteral("2"));
        m_model->setText(DesignerField::About, QString::fromUtf8("送 Office® 一套"));
        m_sandbox->fake<ScriptedMessageBox>().answers = {answer};

        QCOMPARE(m_commands->Save(), answer == MessageAnswer::Yes);

        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), 1);
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown[0].text.contains(QString::fromUtf8("™ ®")));
        if (answer == MessageAnswer::Yes) {
            // The window shows what the file now holds.
            QCOMPARE(VQCConfigFile::Read(file)->rows[0].hardware, QStringLiteral("Core? i7"));
            QCOMPARE(m_model->text(DesignerField::Hardware, 0), QStringLiteral("Core? i7"));
            QCOMPARE(m_model->text(DesignerField::About), QString::fromUtf8("送 Office? 一套"));
            // After Yes the model holds the "?" form and counts as saved.
            QVERIFY(!m_model->IfSave());
        } else {
            // No leaves the file at its old price 1 and the model modified, with the original
            // characters.
            QCOMPARE(storedPrice(file), QStringLiteral("1"));
            QCOMPARE(m_model->text(DesignerField::Hardware, 0), QString::fromUtf8("Core™ i7"));
            QVERIFY(m_model->IfSave());
        }
    }

    // Where Open and Save As start, and the name Save As proposes.
    void dialogsStartWhereTheUserWorks_data()
    {
        QTest::addColumn<QString>("useFile");    // the designer's file, "" for none
        QTest::addColumn<QString>("lastFolder"); // the last folder used, "" for none
        QTest::addColumn<QString>("folder");     // where both dialogs start: "file", "last" or "documents"
        QTest::addColumn<QString>("proposed");   // the name Save As proposes, in the file's folder
        // The file's folder comes before the last folder. With no file the last folder is used
        // while it exists, and otherwise documents. Save As proposes the file's name with a .VQC
        // ending, so work/old.DI4 gives work/old.VQC, and nothing without a file.
        QTest::newRow("the file's folder") << "work/a.VQC" << "last" << "file" << "a.VQC";
        QTest::newRow("an imported file becomes a .VQC") << "work/old.DI4" << "" << "file" << "old.VQC";
        QTest::newRow("no file: the last folder") << "" << "last" << "last" << "";
        QTest::newRow("last folder gone: documents") << "" << "gone" << "documents" << "";
        QTest::newRow("nothing known: documents") << "" << "" << "documents" << "";
    }
    void dialogsStartWhereTheUserWorks()
    {
        QFETCH(QString, useFile);
        QFETCH(QString, lastFolder);
        QFETCH(QString, folder);
        QFETCH(QString, proposed);
        // Created because a fresh environment may lack the documents folder, which several rows
        // expect as the start.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(documents));
        QVERIFY(QDir().mkpath(m_sandbox->path("work")) && QDir().mkpath(m_sandbox->path("last")));
        if (!lastFolder.isEmpty())
            SettingsStore::SaveSetting("Settings", "LastFolder", m_sandbox->path(lastFolder));
        m_model->setUseFile(useFile.isEmpty() ? QString() : m_sandbox->path(useFile));
        // Only the two recorded requests matter here: their start folder and the name proposed.
        m_commands->Open();
        m_commands->SaveAs();
        const QList<FileDialogRequest> &requests = m_sandbox->fake<ScriptedFileDialog>().requests;
        QCOMPARE(requests.size(), 2);
        const QString expected = folder == "file"   ? m_sandbox->path("work")
                                 : folder == "last" ? m_sandbox->path("last")
                                                    : documents;
        QCOMPARE(requests[0].folder, expected);
        QCOMPARE(requests[1].folder, expected);
        QCOMPARE(requests[1].proposedName, proposed.isEmpty() ? QString() : m_sandbox->path("work/" + proposed));

        // A confirmed dialog's folder is the next one's start.
        QVERIFY(QDir().mkpath(m_sandbox->path("elsewhere")));
        m_sandbox->fake<ScriptedFileDialog>().answers = {m_sandbox->path("elsewhere/b")};
        // The file is cleared before each dialog, so the start folder comes from the last folder
        // and not from the file just saved.
        m_model->setUseFile(QString());
        QVERIFY(m_commands->SaveAs());
        m_model->setUseFile(QString());
        m_commands->Open();
        // The folder of elsewhere/b, remembered from the confirmed Save As, becomes Open's start.
        QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests.last().folder, m_sandbox->path("elsewhere"));
    }

    // An example opens from the shop's example folder as its own file; a save never writes over
    // it, but asks for a name in the user's documents folder, proposing the example's own.
    void anExampleIsSavedAmongTheUsersDocuments_data()
    {
        QTest::addColumn<QString>("example");  // in the example folder; "" for the folder itself
        QTest::addColumn<QString>("proposed"); // the name Save As proposes
        QTest::addColumn<bool>("saveAs");      // Save As rather than Save
        QTest::newRow("Save of an example") << "a.VQC" << "a.VQC" << false;
        QTest::newRow("Save of an example, lower case") << "b.vqc" << "b.vqc" << false;
        QTest::newRow("Save of an older example") << "c.DI4" << "c.VQC" << false;
        QTest::newRow("Save As of an example") << "a.VQC" << "a.VQC" << true;
        // An empty entry makes the file the example folder itself, so there is no name to propose.
        QTest::newRow("Save of an empty entry") << "" << "" << false;
    }
    void anExampleIsSavedAmongTheUsersDocuments()
    {
        QFETCH(QString, example);
        QFETCH(QString, proposed);
        QFETCH(bool, saveAs);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(documents));
        QVERIFY(QDir().mkpath(m_sandbox->path("example")));
        const QString shipped = m_sandbox->path("example/" + example);
        if (!example.isEmpty())
            writeConfig(shipped, QStringLiteral("100"));
        // Even with the last folder inside the example folder, the save dialog must start in
        // documents.
        SettingsStore::SaveSetting("Settings", "LastFolder", m_sandbox->path("example")); // the user opened from there
        m_model->setUseFile(shipped);
        m_model->setText(DesignerField::Price, 0, QStringLiteral("5"));

        const QString mine = QDir(documents).filePath(QStringLiteral("mine.VQC"));
        // The first dialog is cancelled and the second answered with mine.VQC in documents.
        m_sandbox->fake<ScriptedFileDialog>().answers = {std::nullopt, mine};
        // When the dialog is cancelled the command reports failure, and the model keeps its file
        // and stays modified.
        QVERIFY(!(saveAs ? m_commands->SaveAs() : m_commands->Save())); // cancelled: nothing written
        QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests.size(), 1);
        const FileDialogRequest request = m_sandbox->fake<ScriptedFileDialog>().requests[0];
        QCOMPARE(request.mode, FileDialogRequest::Mode::Save);
        QCOMPARE(request.folder, documents);
        // The proposal is a bare name, not a path; c.DI4 is proposed as c.VQC.
        QCOMPARE(request.proposedName, proposed);
        QVERIFY(m_model->IfSave());
        QCOMPARE(m_model->UseFile(), shipped);

        // Save, like Save As, asks again and now writes to mine.VQC.
        QVERIFY(saveAs ? m_commands->SaveAs() : m_commands->Save());
        QCOMPARE(storedPrice(mine), QStringLiteral("5"));
        QCOMPARE(m_model->UseFile(), mine);
        if (!example.isEmpty())
            QCOMPARE(storedPrice(shipped), QStringLiteral("100"));
        // The example folder still holds only the shipped file, at its old price.
        QCOMPARE(QDir(m_sandbox->path("example")).entryList(QDir::Files),
                 example.isEmpty() ? QStringList() : QStringList{example});
    }

    // Save As proposes the last name chosen in it, and New forgets that name. A name whose write
    // failed is proposed all the same.
    void saveAsRemembersTheName()
    {
        // The first Save As writes a.VQC and the second is cancelled.
        m_sandbox->fake<ScriptedFileDialog>().answers = {m_sandbox->path(QStringLiteral("a.VQC")), std::nullopt};
        QVERIFY(m_commands->SaveAs());
        m_model->setText(DesignerField::Price, 0, QStringLiteral("9"));
        const QString captionBefore = m_model->caption();

        QVERIFY(!m_commands->SaveAs()); // cancelled right after an earlier Save As
        // The first request had nothing to propose, and the second proposes a.VQC.
        QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests[0].proposedName, QString());
        QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests[1].proposedName, m_sandbox->path(QStringLiteral("a.VQC")));
        // The file still holds the empty price from the reset configuration written by the first
        // Save As, not 9.
        QCOMPARE(storedPrice(m_sandbox->path(QStringLiteral("a.VQC"))), QString()); // nothing written
        QVERIFY(m_model->IfSave());
        QCOMPARE(m_model->caption(), captionBefore);
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown.isEmpty());

        m_commands->New(); // the reset forgets the name
        m_sandbox->fake<ScriptedFileDialog>().answers = {std::nullopt};
        m_sandbox->fake<ScriptedMessageBox>().answers = {MessageAnswer::No};
        m_commands->New();
        m_commands->SaveAs();
        QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests.last().proposedName, QString());

        // A name that could not be written is still the one the next Save As offers.
        const QString unwritable = m_sandbox->path(QStringLiteral("gone/b.VQC"));
        m_sandbox->fake<ScriptedFileDialog>().answers = {unwritable, std::nullopt};
        // gone/ does not exist, so the write fails and Save As returns false, yet the next Save As
        // still proposes this name.
        QVERIFY(!m_commands->SaveAs());
        m_commands->SaveAs();
        QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests.last().proposedName, unwritable);
    }

    void openDispatchesByEnding_data()
    {
        // Open picks the reader by ending, ignoring case. In these samples the older own format
        // has one field per CRLF line with the price fourth, DIY separates fields with NUL with
        // the price third, and the own format splits a row by "|" with the price last.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("price");
        QTest::newRow("older own format, lower case") << "old.di4" << "Intel\r\nCore\r\n2\r\n300\r\n" << "300";
        QTest::newRow("Rigmate") << "old.DIY" << QStringList{"Intel", "Core", "450", "2", ""}.join(QChar(0)) << "450";
        QTest::newRow("own format, mixed case") << "a.Vqc" << "Intel|Core|一年|1|99\r\n" << "99";
    }
    void openDispatchesByEnding()
    {
        QFETCH(QString, name);
        QFETCH(QString, content);
        QFETCH(QString, price);
        QFile file(m_sandbox->path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TextFile::encode(content));
        file.close();
        m_sandbox->fake<ScriptedFileDialog>().answers = {m_sandbox->path(name)};

        m_commands->Open();

        QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests.size(), 1);
        QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests[0].mode, FileDialogRequest::Mode::Open);
        // Open offers four name filters, one more than the three endings it reads.
        QCOMPARE(m_sandbox->fake<ScriptedFileDialog>().requests[0].nameFilters.size(), 4);
        QCOMPARE(m_model->text(DesignerField::Price, 0), price);
        QCOMPARE(m_model->UseFile(), m_sandbox->path(name));
        // The caption shows the name as it was chosen, keeping its case.
        QCOMPARE(m_model->caption(), plainCaption + QStringLiteral(" － [") + name + "]");
        QVERIFY(!m_model->IfSave());
    }

    void openLeavesTheDesignerAlone_data()
    {
        // A cancel shows nothing beyond the question, while an ending no reader knows, or no
        // ending at all, adds a warning.
        QTest::addColumn<std::optional<QString>>("chosen");
        QTest::addColumn<bool>("message");
        QTest::newRow("cancelled") << std::optional<QString>() << false;
        QTest::newRow("unknown ending") << std::optional<QString>("notes.txt") << true;
        QTest::newRow("no ending") << std::optional<QString>("a") << true;
    }
    void openLeavesTheDesignerAlone()
    {
        QFETCH(std::optional<QString>, chosen);
        QFETCH(bool, message);
        writeConfig(m_sandbox->path(QStringLiteral("a.VQC")), QStringLiteral("1"));
        m_model->setUseFile(m_sandbox->path(QStringLiteral("a.VQC")));
        QVERIFY(m_model->openConfiguration(VQCConfigFile::Read(m_sandbox->path(QStringLiteral("a.VQC")))));
        m_model->setText(DesignerField::Price, 0, QStringLiteral("2"));
        // The change is discarded at the question, yet the designer must keep it, because the open
        // never happens.
        m_sandbox->fake<ScriptedMessageBox>().answers = {MessageAnswer::No};
        m_sandbox->fake<ScriptedFileDialog>().answers = {chosen ? std::optional(m_sandbox->path(*chosen)) : std::nullopt};

        m_commands->Open();

        QVERIFY(m_host->opened.isEmpty());
        QCOMPARE(m_model->UseFile(), m_sandbox->path(QStringLiteral("a.VQC")));
        QCOMPARE(m_model->text(DesignerField::Price, 0), QStringLiteral("2"));
        QVERIFY(m_model->IfSave());
        // The asterisk marks the file that is still modified.
        QCOMPARE(m_model->caption(), plainCaption + QStringLiteral(" － [a.VQC*]"));
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), message ? 2 : 1);
        if (message)
            QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[1].icon, MessageIcon::Exclamation);
    }

    void output()
    {
        m_commands->Output();
        QCOMPARE(m_host->outputsShown, 1);
    }

    void printWritesThePageAndPrintsIt()
    {
        m_commands->Print();
        // The report goes to temp.htm in the sandbox, and the host is handed that path to print.
        const QString page = m_sandbox->path(QStringLiteral("temp.htm"));
        QCOMPARE(m_host->printed, QStringList{page});
        QCOMPARE(TextFile::readText(page, DataFileSizeLimit), std::optional(QStringLiteral("<html>配置单</html>\r\n")));
        QVERIFY(m_sandbox->fake<ScriptedMessageBox>().shown.isEmpty());
    }

    void printFailures_data()
    {
        QTest::addColumn<bool>("reportBuilt");
        QTest::addColumn<bool>("folderWritable");
        QTest::newRow("head file missing") << false << true;
        QTest::newRow("temp.htm cannot be written") << true << false;
    }
    void printFailures()
    {
        QFETCH(bool, reportBuilt);
        QFETCH(bool, folderWritable);
        const QString stale = m_sandbox->path(QStringLiteral("temp.htm"));
        // A stale temp.htm from an earlier print must survive unchanged and never be printed.
        QVERIFY(TextFile::writeWhole(stale, QStringLiteral("another configuration")));
        if (!reportBuilt)
            m_host->report.reset();
        // Kept in an optional so the program folder points at a missing folder only in the
        // unwritable row.
        std::optional<ProgramDir::ScopedDirectory> missingFolder;
        if (!folderWritable)
            missingFolder.emplace(m_sandbox->path(QStringLiteral("missing")));

        QVERIFY(!m_commands->Print());

        QVERIFY(m_host->printed.isEmpty()); // never a stale report
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown.size(), 1);
        QCOMPARE(m_sandbox->fake<ScriptedMessageBox>().shown[0].icon, MessageIcon::Exclamation);
        QCOMPARE(TextFile::readText(stale, DataFileSizeLimit), std::optional(QStringLiteral("another configuration\r\n")));
    }

    // Save, Save As and the print page where the file cannot be written: the old file as it was,
    // the reason in Chinese, the configuration still unsaved.
    void aFailedWriteKeepsTheOldFileAndSaysWhy_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("reason");
        // Every fault case runs under each of the three commands, and each row carries the reason
        // the message must name.
        for (const char *command : {"Save", "Save As", "Print"})
            for (const FaultCase &c : faultCases())
                QTest::addRow("%s, %s", command, c.name) << QString::fromLatin1(command) << c.fault << c.reason;
    }
    void aFailedWriteKeepsTheOldFileAndSaysWhy()
    {
        QFETCH(QString, command);
        QFETCH(Fault, fault);
        QFETCH(QString, reason);
        const bool print = command == QLatin1String("Print");
        const QByteArray old("old\r\n");
        // Prepares the target file holding the old bytes under the chosen fault; Print targets
        // temp.htm there.
        FaultyFolder folder(fault, print ? QStringLiteral("temp.htm") : QStringLiteral("a.VQC"), old);
        if (!folder.available())
            QSKIP("this fault needs root (a mount or another user)");
        m_model->setText(DesignerField::Price, 0, QStringLiteral("5"));
        bool done = true;
        if (command == QLatin1String("Save")) {
            m_model->setUseFile(folder.filePath());
            done = m_commands->Save();
        } else if (command == QLatin1String("Save As")) {
            m_sandbox->fake<ScriptedFileDialog>().answers = {folder.filePath()};
            done = m_commands->SaveAs();
        } else {
            // Only for the print is the program folder moved to the faulty folder, for the length
            // of this block.
            const ProgramDir::ScopedDirectory faultyFolder(folder.folder());
            done = m_commands->Print();
        }
        folder.release();

        QVERIFY(!done);
        const QList<ScriptedMessageBox::Shown> &shown = m_sandbox->fake<ScriptedMessageBox>().shown;
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].icon, MessageIcon::Exclamation);
        QVERIFY2(shown[0].text.contains(QStringLiteral("原因：") + reason), qPrintable(shown[0].text));
        QVERIFY(m_host->printed.isEmpty());
        // A vanished folder leaves no file to compare, while every other fault must keep the old
        // bytes.
        if (fault != Fault::VanishedFolder)
            QCOMPARE(folder.bytes(), std::optional<QByteArray>(old));
        QVERIFY(m_model->IfSave());
    }

    void closeEndsTheProgramByShowDIYForm_data()
    {
        // Only a ShowDIYForm value of 1, with or without a leading space, ends the program, and
        // only when the close may end it. 0 or an absent setting leaves it running, and each row
        // unloads the output once.
        QTest::addColumn<QString>("showDIYForm"); // "-" for absent
        QTest::addColumn<bool>("mayEnd");
        QTest::addColumn<int>("ends");
        QTest::newRow("stored as a check box") << " 1" << true << 1;
        QTest::newRow("plain 1") << "1" << true << 1;
        QTest::newRow("0") << " 0" << true << 0;
        QTest::newRow("absent") << "-" << true << 0;
        QTest::newRow("closed to open another file") << " 1" << false << 0;
    }
    void closeEndsTheProgramByShowDIYForm()
    {
        QFETCH(QString, showDIYForm);
        QFETCH(bool, mayEnd);
        QFETCH(int, ends);
        if (showDIYForm != QLatin1String("-"))
            SettingsStore::SaveSetting(QStringLiteral("Settings"), QStringLiteral("ShowDIYForm"), showDIYForm);
        QVERIFY(m_commands->queryClose(mayEnd));
        QCOMPARE(m_sandbox->fake<RecordingProgramEnd>().ends, ends);
        QCOMPARE(m_host->outputUnloads, 1);
    }

    // A cancel at the question stops the close before the ShowDIYForm setting can end the program.
    void cancelledCloseNeverEndsTheProgram()
    {
        SettingsStore::SaveSetting(QStringLiteral("Settings"), QStringLiteral("ShowDIYForm"), QStringLiteral(" 1"));
        m_model->setText(DesignerField::Price, 0, QStringLiteral("1"));
        m_sandbox->fake<ScriptedMessageBox>().answers = {MessageAnswer::Cancel};
        QVERIFY(!m_commands->queryClose());
        QCOMPARE(m_sandbox->fake<RecordingProgramEnd>().ends, 0);
    }
};

QTEST_MAIN(tst_designercommands)
#include "tst_designercommands.moc"
