#pragma once

#include "output/reportsnapshot.h"
#include "platform/filedialog.h"
#include "platform/tooldialog.h"

#include <functional>

class QRadioButton;
class XButton;

// The output window: saves the configuration as a text file or a web page, copies it to the
// clipboard as forum text, and leads to the blog posting. It owns the report builders the
// designer's Print and the blog posting call: each replaces `strOut` with its report.
class frmOutput : public ToolDialog {
    Q_OBJECT

public:
    explicit frmOutput(QWidget *parent = nullptr);

    QString strOut; // the last report built

    void outText();  // TextReport
    void outText2(); // BlogReport
    bool outHtml();  // HtmlReport; false, with strOut unchanged, when the head file cannot be read

    // Where the reports read the configuration, handed over by whoever opens the window (the
    // designer hands its own); an empty configuration until then.
    std::function<ReportSnapshot()> source = [] { return ReportSnapshot{}; };

    // The commands of the four buttons.
    void SaveTextReport();
    void SaveHtmlReport();
    void CopyForumReport();
    void ShowBlogIt(); // the blog posting window, modal over this one

    XButton *XButton1;
    XButton *XButton2;
    XButton *XButton3;
    XButton *XButton4;
    QRadioButton *optHTML1;
    QRadioButton *optHTML2;
    QRadioButton *optHTML3;
    CommonDialog dlgOutput;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Shows the save dialog with `filter`, the chosen name getting `ending` unless it has it,
    // builds with `build` and writes strOut whole, after asking when characters would be lost to
    // GBK; tells the user when nothing could be written.
    void saveReport(const QString &filter, const QString &ending, const std::function<bool()> &build);
};
