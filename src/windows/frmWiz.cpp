#include "windows/frmWiz.h"

#include "app/catalogcorpcell.h"
#include "controls/partrow/editcombo.h"
#include "controls/partrow/rowfields.h"
#include "controls/xbutton/XButton.h"
#include "designer/designerwindow.h"
#include "designer/partroweditor.h"
#include "platform/centreonscreen.h"
#include "platform/fontdescription.h"
#include "platform/palettecolour.h"
#include "platform/programdir.h"
#include "platform/twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <functional>

namespace {

constexpr int PageLeft = 420;
constexpr int PageWidth = 5715;
constexpr int RowHeight = 300;

const QColor RowBack(240, 253, 240);
const QColor RowText(64, 64, 64);

// The font made a pixel smaller at a time until `fits` holds for it: the places are made for
// 宋体, and where the installed face is wider or its lines taller, the texts shrink rather than
// overlap.
QFont shrunkToFit(QFont font, const std::function<bool(const QFont &)> &fits)
{
    while (!fits(font) && font.pixelSize() > 9)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// The font in which each text fits the width beside it.
QFont fittedFont(const QFont &font, const QList<std::pair<QString, int>> &textsAndWidths)
{
    return shrunkToFit(font, [&textsAndWidths](const QFont &candidate) {
        const QFontMetrics metrics(candidate);
        return std::all_of(textsAndWidths.cbegin(), textsAndWidths.cend(), [&metrics](const auto &entry) {
            return metrics.horizontalAdvance(entry.first) <= entry.second;
        });
    });
}

QWidget *panel(QWidget *parent, const QRect &twips, const QColor &back)
{
    auto *widget = new QWidget(parent);
    widget->setGeometry(Twips::rect(twips));
    widget->setAutoFillBackground(true);
    setPaletteColour(widget, QPalette::Window, back);
    return widget;
}

// A read-only box of two lines. Its lines break at the width the text has beside a vertical scroll
// bar, whether the bar shows or not: a text of more lines brings the bar without moving a line
// break, and one of two lines never needs it. (Lines broken at the box's own width would let the
// bar take the room that makes a text fit in two lines, and give it back when it goes, for ever.)
QTextEdit *noteBox(QWidget *parent, int top, const QColor &back, const QString &name)
{
    auto *box = new QTextEdit(parent);
    box->setReadOnly(true);
    // A Tab stop like every box: the caret shows where the focus is, and the keys select and copy.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setAcceptRichText(false);
    box->setGeometry(Twips::rect(PageLeft, top, PageWidth, 555));
    box->setAccessibleName(name);
    RowFields::colour(box, back, RowText);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setLineWrapMode(QTextEdit::FixedPixelWidth);
    box->setLineWrapColumnOrWidth(box->contentsRect().width() - box->verticalScrollBar()->sizeHint().width());
    // Two lines of a note fit the box: the room above and below the text goes to the lines but for
    // a pixel.
    constexpr int Margin = 1;
    box->document()->setDocumentMargin(Margin);
    const auto lineHeight = [](const QFont &font) {
        QTextLayout layout(QStringLiteral("国"), font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1000);
        layout.endLayout();
        return line.height();
    };
    const int room = box->contentsRect().height() - 2 * Margin;
    box->setFont(shrunkToFit(parent->font(), [&](const QFont &font) { return 2 * lineHeight(font) <= room; }));
    return box;
}

} // namespace

frmWiz::frmWiz(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      m_wizard(CorpNames(), PriceCatalog(), CatalogCorpNames(), ReadWizardTips(ProgramDir::file(QStringLiteral("note.nte"))))
{
    setObjectName(QStringLiteral("frmWiz"));
    setWindowTitle(QStringLiteral("Velquin V7 － 配置设计向导"));
    setFixedSize(Twips::toPixels(6750), Twips::toPixels(5070));
    setFont(FontDescription{}.toQFont());

    auto *icon = new QLabel(this);
    icon->setGeometry(Twips::rect(360, 180, 480, 480));
    icon->setPixmap(style()->standardIcon(QStyle::SP_ArrowForward).pixmap(icon->size()));
    icon->setScaledContents(true);
    lblPanel = new QLabel(this);
    lblPanel->setObjectName(QStringLiteral("lblPanel"));
    lblPanel->setFont(FontDescription{QStringLiteral("宋体"), 10.5}.toQFont());
    setPaletteColour(lblPanel, QPalette::WindowText, QColor(255, 64, 64));
    lblPanel->setGeometry(Twips::rect(960, 300, 5730, 330));
    QList<std::pair<QString, int>> titles;
    for (int step = 0; step < WizardModel::StepCount; ++step)
        titles.append({WizardModel::title(step), lblPanel->width()});
    const QFont titleFont = fittedFont(lblPanel->font(), titles);
    lblPanel->setFont(titleFont);

    QWidget *heads = panel(this, QRect(PageLeft, 660, PageWidth, 315), QColor(240, 238, 240));
    const std::pair<const char *, int> headings[] = {{"配件", 240}, {"品牌", 1020}, {"型号", 1980},
                                                     {"质保期", 3960}, {"数量", 4500}, {"价格", 4860}};
    // Each heading has the room up to the next one, less a small gap.
    QList<std::pair<QString, int>> headRoom;
    for (std::size_t i = 0; i < std::size(headings); ++i) {
        const int right = i + 1 < std::size(headings) ? headings[i + 1].second : PageWidth;
        headRoom.append({QString::fromUtf8(headings[i].first), Twips::toPixels(right - headings[i].second) - 2});
    }
    const QFont headFont = fittedFont(FontDescription{QStringLiteral("宋体"), 9, true}.toQFont(), headRoom);
    for (const auto &[text, left] : headings) {
        auto *head = new QLabel(QString::fromUtf8(text), heads);
        head->setFont(headFont);
        head->setGeometry(Twips::rect(left, 0, 720, 315));
    }

    for (int step = 0; step < WizardModel::StepCount; ++step) {
        m_pages[step] = panel(this, QRect(PageLeft, 960, PageWidth, 1695), QColor(238, 238, 255));
        m_pages[step]->setObjectName(QStringLiteral("picMain%1").arg(step));
    }
    for (int i = 0; i < BasicPartCount; ++i)
        buildRow(i);
    // The row captions share one size, the widest fitting its place before the fields.
    QList<std::pair<QString, int>> captions;
    for (const Row &row : m_rows)
        captions.append({row.lblHardware->text(), row.lblHardware->width() - 2});
    const QFont captionFont = fittedFont(font(), captions);
    for (const Row &row : m_rows)
        row.lblHardware->setFont(captionFont);

    txtBuyTip = noteBox(this, 2640, QColor(224, 240, 224), QStringLiteral("选购提示"));
    txtBuyTip->setObjectName(QStringLiteral("txtBuyTip"));
    txtDIYNote = noteBox(this, 3180, QColor(224, 224, 240), QStringLiteral("硬件资料"));
    txtDIYNote->setObjectName(QStringLiteral("txtDIYNote"));

    const QFont buttonFont = FontDescription{}.toQFont();
    const auto button = [&](const char *name, const char *caption, int left) {
        auto *b = new XButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(buttonFont);
        b->setGeometry(Twips::rect(left, 4140, 1335, 375));
        return b;
    };
    cmdBack = button("cmdBack", "上一步(&B)", 960);
    cmdNext = button("cmdNext", "下一步(&N)", 2520);
    cmdCancel = button("cmdCancel", "取消(&C)", 4080);
    connect(cmdBack, &XButton::Click, this, &frmWiz::cmdBack_Click);
    connect(cmdNext, &XButton::Click, this, &frmWiz::cmdNext_Click);
    connect(cmdCancel, &XButton::Click, this, &QWidget::close);

    // Tab order: manufacturer, model, quantity and price of each row in turn; the warranty boxes
    // and the buttons come after them.
    QWidget *previous = nullptr;
    const auto chain = [&previous](QWidget *next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (const Row &row : m_rows)
        for (QWidget *field : std::initializer_list<QWidget *>{row.cboCorp, row.txtHardw, row.txtNumber, row.txtPrice})
            chain(field);
    for (const Row &row : m_rows)
        chain(row.txtMatter);
    for (QWidget *w : std::initializer_list<QWidget *>{cmdBack, cmdNext, cmdCancel})
        chain(w);

    for (int i = 0; i < BasicPartCount; ++i)
        connectRow(i);

    centreOnScreen(this);
    changePanel();
}

void frmWiz::buildRow(int i)
{
    int step = 0;
    while (i > WizardModel::lastRow(step))
        ++step;
    QWidget *page = m_pages[step];
    const int k = i - WizardModel::firstRow(step);
    const int top = (step == WizardModel::StepCount - 1 ? 240 : 60) + RowHeight * k;

    Row &row = m_rows[i];
    row.cboCorp = new EditCombo(page);
    row.cboCorp->setGeometry(Twips::rect(1020, top, 975, RowHeight));
    row.txtHardw = new EditCombo(page);
    row.txtHardw->setGeometry(Twips::rect(1980, top, 1995, RowHeight));
    row.txtMatter = new QLineEdit(page);
    row.txtMatter->setGeometry(Twips::rect(3960, top, 540, RowHeight));
    row.txtNumber = new QLineEdit(page);
    row.txtNumber->setGeometry(Twips::rect(4500, top, 360, RowHeight));
    row.txtNumber->setAlignment(Qt::AlignRight);
    row.txtPrice = new QLineEdit(page);
    row.txtPrice->setGeometry(Twips::rect(4860, top, 735, RowHeight));
    for (QWidget *field : std::initializer_list<QWidget *>{row.cboCorp, row.txtMatter, row.txtNumber, row.txtPrice})
        RowFields::colour(field, RowBack, RowText);
    RowFields::colour(row.txtHardw, RowBack, palette().color(QPalette::Text)); // the system's text colour

    const QString caption = WizardModel::rowCaption(i);
    row.lblHardware = RowFields::rightLabel(caption, page, Twips::rect(0, top, 960, RowHeight), row.cboCorp);
    const QString name = PartNames()[i];
    row.cboCorp->setAccessibleName(name + QStringLiteral(" 品牌"));
    row.txtHardw->setAccessibleName(name + QStringLiteral(" 型号"));
    row.txtMatter->setAccessibleName(name + QStringLiteral(" 质保期"));
    row.txtNumber->setAccessibleName(name + QStringLiteral(" 数量"));
    row.txtPrice->setAccessibleName(name + QStringLiteral(" 价格"));
    for (QWidget *field : std::initializer_list<QWidget *>{row.cboCorp, row.txtHardw, row.txtNumber, row.txtPrice})
        field->installEventFilter(this);
}

void frmWiz::connectRow(int i)
{
    auto *editor = new PartRowEditor(m_wizard.rows(), i, m_rows[i], this);
    connect(editor, &PartRowEditor::hardwareClicked, this, [this, i](int position) {
        if (const std::optional<QString> note = m_wizard.pickModel(i, position))
            txtDIYNote->setPlainText(*note);
    });
}

bool frmWiz::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < BasicPartCount; ++i) {
            const Row &row = m_rows[i];
            if (watched == row.cboCorp || watched == row.txtHardw || watched == row.txtNumber || watched == row.txtPrice)
                txtBuyTip->setPlainText(m_wizard.tip(i));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmWiz::paintEvent(QPaintEvent *)
{
    // The pale yellow ground, with a soft light band behind the title.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 170));
    QLinearGradient band(0, 0, 0, Twips::toPixels(660));
    band.setColorAt(0, QColor(255, 255, 230));
    band.setColorAt(1, QColor(255, 255, 170));
    painter.fillRect(QRect(0, 0, width(), Twips::toPixels(660)), band);
}

void frmWiz::changePanel()
{
    for (int step = 0; step < WizardModel::StepCount; ++step)
        m_pages[step]->setVisible(step == m_wizard.step());
    lblPanel->setText(m_wizard.title());
    cmdNext->setCaption(m_wizard.nextCaption());
    // The page's first field takes the focus, not the button that turned the page.
    m_rows[WizardModel::firstRow(m_wizard.step())].cboCorp->setFocus(Qt::OtherFocusReason);
}

void frmWiz::cmdBack_Click()
{
    if (m_wizard.back())
        changePanel();
}

void frmWiz::cmdNext_Click()
{
    if (m_wizard.next()) {
        changePanel();
        return;
    }
    DesignerWindow::show();
    m_wizard.copyInto(DesignerWindow::model());
    close();
}
