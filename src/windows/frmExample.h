#pragma once

#include "platform/tooldialog.h"
#include "windows/examplelist.h"

class QListWidget;
class QPlainTextEdit;
class XButton;

// The example window: the example configurations listed in example/example.nte beside the program
// (read afresh each time the window opens) with the note of the chosen one; Open reads the chosen
// file into the designer with the designer's own reader for its ending. The chosen entry is kept
// for the rest of the run (ChosenExample).
class frmExample : public ToolDialog {
    Q_OBJECT

public:
    explicit frmExample(QWidget *parent = nullptr);

    // Open (cmdOK and a double click): when the designer holds unsaved changes it first asks
    // "文件未保存，是否存盘？"; Cancel, or a save that did not happen, keeps both windows as they
    // were. Then this window closes, the designer shows, its UseFile becomes the example's path
    // and the file is read by its ending (.VQC, .DI4, .DIY in any case; any other reads nothing).
    void OpenExample();

    QListWidget *lstExample;
    QPlainTextEdit *txtNote;
    XButton *cmdOK;
    XButton *cmdCancel;
    const QList<ExampleEntry> &entries() const { return m_entries; }

private:
    void choose(int index);

    QList<ExampleEntry> m_entries;
};
