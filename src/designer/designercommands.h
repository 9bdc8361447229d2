#pragma once

#include <QString>
#include <optional>

class DesignerModel;
class QWidget;

// True when `path` names a configuration file the program reads (.VQC, .DI4, .DIY); otherwise a
// message names the path and says what can be opened.
bool AcceptConfigFilePath(const QString &path, QWidget *owner);

// What the designer's commands need of the windows around the configuration. The designer window
// provides them; tests provide fakes.
class DesignerCommandHost {
public:
    virtual ~DesignerCommandHost() = default;
    // Sets UseFile to `path` and reads it with the reader of its kind (.VQC, .DI4, .DIY). False,
    // with the designer as it was, when the file cannot be read.
    virtual bool openFile(const QString &path) = 0;
    // The output window, modal; returns when it closes.
    virtual void showOutput() = 0;
    // The web-page report of the configuration, or nothing when it cannot be built.
    virtual std::optional<QString> htmlReport() = 0;
    // The browser window shows the page at `path` and prints it once it has loaded.
    virtual void printPage(const QString &path) = 0;
    // Unloads the output window if it is loaded (it stays loaded, hidden, after Print).
    virtual void unloadOutput() = 0;
};

// The commands of the designer's command column and File menu, over its model: New, Open, Save,
// Save As, Output, Print and the close handling, with the unsaved-changes question
// "文件未保存，是否存盘？" before New, Open and Close. Message boxes and file dialogs go through the
// installed services, the program's end through EndProgram().
//
// A save that the user asked for and that did not happen (a cancelled Save As, a file that cannot
// be written) stops the command that asked for it, as Cancel does: the changes are never
// discarded after the user chose to keep them. A failed write is reported; the document state
// stays as it was. Save writes in place only a .VQC file of the user's: a configuration without
// one, read from another format or opened from the shop's examples goes through Save As, which
// starts an example in the documents folder under the example's name.
class DesignerCommands {
public:
    DesignerCommands(DesignerModel &model, DesignerCommandHost &host, QWidget *owner = nullptr);

    void New();
    void Open();
    bool Save();   // true when the configuration was written
    bool SaveAs(); // true when the configuration was written
    void Output();
    bool Print();  // true when the page went to the browser window for printing

    // The close handling of the designer: the unsaved-changes question (false when cancelled:
    // the designer stays open), then the output window unloaded, then, when the setting
    // ShowDIYForm is "1" and `mayEndProgram`, the end of the program. The start window closes the
    // designer to open another file with `mayEndProgram` false.
    bool queryClose(bool mayEndProgram = true);

    // The unsaved-changes question when the configuration is modified: Yes saves, No goes on.
    // False when the user cancels or the save did not happen.
    bool settleUnsavedChanges();

    static QString unsavedQuestion(); // "文件未保存，是否存盘？"

private:
    bool write(const QString &path);

    DesignerModel &m_model;
    DesignerCommandHost &m_host;
    QWidget *m_owner;
};
