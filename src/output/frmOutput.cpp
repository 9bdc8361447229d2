/*
 * The output window offers four reports: text file, HTML file, forum text on the clipboard, and a
 * blog post. The constructor lays out one XButton and note per report and three radio options that
 * choose the forum markup. Each report is built from a fresh source() snapshot into the shared
 * strOut. saveReport runs the save dialog, the build, the GBK check and the write, in that order.
 * The blog window reads strOut through blogReport.
 */
#include "output/frmOutput.h"

#include "app/forms.h"
#include "controls/xbutton/XButton.h"
#include "output/blogreport.h"
#include "output/frmBlogIt.h"
#include "output/forumreport.h"
#include "output/htmlreport.h"
#include "output/reportheadfile.h"
#include "output/textreport.h"
#include "platform/clipboard.h"
#include "platform/fontdescription.h"
#include "platform/gbkloss.h"
#include "platform/messagebox.h"
#include "platform/palettecolour.h"
#include "platform/textfile.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRadioButton>

frmOutput::frmOutput(QWidget *parent)
    : ToolDialog(QStringLiteral("Velquin V7 输出配置"), 5460, 5130, parent),
      dlgOutput(this)
{
    auto *label1 = new QLabel(QStringLiteral("请选择输出方式："), this);
    label1->setFont(FontDescription{QStringLiteral("宋体"), 12, true}.toQFont());
    label1->move(Twips::toPixels(240), Twips::toPixels(180));
    label1->adjustSize();

    const QFont buttonFont = FontDescription{QStringLiteral("Verdana"), 9}.toQFont();
    const auto button = [&](const QString &caption, int top) {
        auto *b = new XButton(caption, this);
        b->setFont(buttonFont);
        b->setGeometry(Twips::rect(720, top, 2535, 375));
        return b;
    };
    // The notes under the buttons: two lines in the window's font. The installed CJK faces space
    // their lines wider than the original face, so each note takes the whole gap below its button.
    const auto note = [&](const QString &text, int buttonTop) {
        // The label shows HTML, so its accessible name is set to the plain text.
        auto *label = new QLabel(QStringLiteral("<p style=\"line-height: 90%; margin: 0\">%1</p>").arg(text), this);
        label->setAccessibleName(text);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setPaletteColour(label, QPalette::WindowText, QColor(0x80, 0x80, 0xff));
        // The buttons stand 900 twips apart, so a note fills from its button's bottom edge to the
        // next button's top.
        const QRect below = Twips::rect(1200, buttonTop + 375, 3135, 900 - 375);
        // The 1-pixel shift keeps the note off its button's bottom edge.
        label->setGeometry(below.adjusted(0, 1, 0, 0));
        return label;
    };
    XButton1 = button(QStringLiteral("输出为 TXT 文本格式文件"), 600);
    note(QStringLiteral("让您方便快捷的用记事本等所有的文本处理软件打开编辑。"), 600);
    XButton2 = button(QStringLiteral("输出为 HTML 网页格式"), 1500);
    note(QStringLiteral("输出成美观的表格，而且还能发布到您的网站上。"), 1500);
    XButton3 = button(QStringLiteral("直接输出到剪贴板"), 2400);
    note(QStringLiteral("想在DIY区成为灌水高手吗？那就把你的配置直接输出到剪贴板吧！"), 2400);
    XButton4 = button(QStringLiteral("Blog It!"), 3300);
    note(QStringLiteral("直接把配置发布到 Blog 上。（需要 metaWeblog 功能支持）"), 3300);

    // Each option is at least as wide as its caption needs, even past its 1335-twip place.
    const auto option = [&](const QString &caption, const QString &tip, int left) {
        auto *o = new QRadioButton(caption, this);
        o->setToolTip(tip);
        // One colour behind the caption, inside the circle and under its rim.
        for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
            setPaletteColour(o, role, QColor(0xf0, 0xf7, 0xfd));
        o->setAutoFillBackground(true);
        QRect place = Twips::rect(left, 4320, 1335, 255);
        place.setWidth(std::max(place.width(), o->sizeHint().width())); // the caption whole
        o->setGeometry(place);
        return o;
    };
    optHTML1 = option(QStringLiteral("不含UBB代码"), QStringLiteral("按照常规输出到剪贴板。"), 480);
    optHTML2 = option(QStringLiteral("含BMB代码"), QStringLiteral("为了美观整齐，加入BMB宋体字体代码。（[font][/font]）"), 1980);
    optHTML3 = option(QStringLiteral("含UBB代码"), QStringLiteral("为了美观整齐，加入UBB宋体字体代码。（[face][/face]）"), 3300);
    optHTML1->setChecked(true);

    connect(XButton1, &XButton::Click, this, &frmOutput::SaveTextReport);
    connect(XButton2, &XButton::Click, this, &frmOutput::SaveHtmlReport);
    connect(XButton3, &XButton::Click, this, &frmOutput::CopyForumReport);
    connect(XButton4, &XButton::Click, this, &frmOutput::ShowBlogIt);
}

void frmOutput::paintEvent(QPaintEvent *)
{
    // White, with a pale blue wash along the top and the bottom.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The top 18% fades from blue to white, and the bottom 22% fades from white to a second pale
    // blue.
    QLinearGradient wash(0, 0, 0, height());
    wash.setColorAt(0, QColor(0xe4, 0xee, 0xfc));
    wash.setColorAt(0.18, Qt::white);
    wash.setColorAt(0.78, Qt::white);
    wash.setColorAt(1, QColor(0xf0, 0xf7, 0xfd));
    painter.fillRect(rect(), wash);
}

void frmOutput::outText()
{
    // Each report takes a fresh snapshot, so it shows the configuration as it is now.
    const ReportSnapshot snapshot = source();
    strOut = TextReport(snapshot.configuration, snapshot.totalText);
}

void frmOutput::outText2()
{
    const ReportSnapshot snapshot = source();
    strOut = BlogReport(snapshot.configuration, snapshot.totalText);
}

bool frmOutput::outHtml()
{
    // When the head file cannot be read, this returns false and strOut keeps its earlier text.
    const std::optional<QStringList> head = ReadReportHeadFile();
    if (!head)
        return false;
    // The HTML report uses no total text.
    strOut = HtmlReport(source().configuration, *head);
    return true;
}

void frmOutput::SaveTextReport()
{
    saveReport(QStringLiteral("文本文件 (*.TXT)|*.TXT|所有文件 (*.*)|*.*"), QStringLiteral("TXT"), [this] {
        outText();
        return true;
    });
}

void frmOutput::SaveHtmlReport()
{
    saveReport(QStringLiteral("网页文件 (*.HTM)|*.HTM|所有文件 (*.*)|*.*"), QStringLiteral("HTM"), [this] {
        if (outHtml())
            return true;
        MsgBox(QStringLiteral("无法读取网页模板文件 htmlout/top.htm，没有写入任何文件。"), MessageIcon::Exclamation,
               MessageButtons::Ok, this);
        return false;
    });
}

void frmOutput::saveReport(const QString &filter, const QString &ending, const std::function<bool()> &build)
{
    dlgOutput.Filter = filter;
    dlgOutput.DefaultExt = ending; // a report sent on without its ending does not open with a double click
    // Cancelling the dialog returns before anything is built.
    if (!dlgOutput.ShowSave())
        return;
    // The report is built only after a name is chosen. A failed build writes nothing.
    if (!build())
        return;
    // The user may refuse to write text that GBK cannot hold fully. Nothing is written then.
    if (!AcceptGbkLoss(strOut, this))
        return;
    WriteFailure failure;
    // writeWhole fills failure with the reason, which the message shows next to the file name.
    if (!TextFile::writeWhole(dlgOutput.FileName, strOut, &failure))
        MsgBox(QStringLiteral("无法写入文件 %1，没有写入任何内容。\n原因：%2。").arg(dlgOutput.FileName, WriteFailureText(failure)),
               MessageIcon::Exclamation, MessageButtons::Ok, this);
}

void frmOutput::CopyForumReport()
{
    const ReportSnapshot snapshot = source();
    // optHTML2 is checked before optHTML3. When optHTML1 is chosen, or neither of the others, the
    // markup is None.
    const ForumMarkup markup = optHTML2->isChecked() ? ForumMarkup::Bmb
        : optHTML3->isChecked()                      ? ForumMarkup::Ubb
                                                     : ForumMarkup::None;
    InstalledService<ClipboardService>::get().setText(
        ForumReport(snapshot.configuration, snapshot.totalText, markup));
    MsgBox(QStringLiteral("完成输出到剪贴板！"), MessageIcon::Information, MessageButtons::Ok, this);
}

void frmOutput::ShowBlogIt()
{
    // Forms::get returns the shared blog window. blogReport is set again each time, so it always
    // calls back into this output window.
    frmBlogIt &blog = Forms::get<frmBlogIt>();
    blog.blogReport = [this] {
        // Building the blog body overwrites strOut.
        outText2();
        return strOut;
    };
    blog.showModalOver(this);
}
