/*
 * Builds the designer window from a layout in twips, widened by the room that the platform's fonts
 * and style need, and keeps its controls in step with the DesignerModel member. The constructor
 * measures that room first, because every frame, column and row position depends on it. It then
 * builds the rows, dealer fields, total, commands and status bar, and connects them to the model
 * only before loading it. Each row's boxes are tied to the model by a PartRowEditor. The dealer,
 * customer and notes fields go through connectLine and mirrorText, where m_mirroring stops a shown
 * text from being sent back. The Open readers hand a parsed file to the model and name any file
 * that cannot be read.
 */
#include "designer/frmDIY.h"

#include "app/programversion.h"
#include "controls/button/commandbutton.h"
#include "controls/button/skinbutton.h"
#include "controls/partrow/editcombo.h"
#include "controls/partrow/rowfields.h"
#include "designer/configfilekind.h"
#include "designer/designerwindowcommands.h"
#include "designer/di4configfile.h"
#include "designer/partroweditor.h"
#include "designer/rigmateconfigfile.h"
#include "designer/vqcconfigfile.h"
#include "platform/centreonscreen.h"
#include "platform/fontdescription.h"
#include "platform/keyboardlocks.h"
#include "platform/messagebox.h"
#include "platform/settingsstore.h"
#include "platform/twips.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QCloseEvent>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QValidator>


using RowFields::rightLabel;
using RowFields::showLine;
using Twips::toPixels;

namespace {

// Client-area layout, in twips.
constexpr int WindowWidth = 8010;
constexpr int FrameLeft = 120;
constexpr int FrameWidth = 6315;
constexpr int GeneralTop = 360;
constexpr int GeneralHeight = 4455;
constexpr int LowerTop = 4860;
constexpr int LowerHeight = 2175;
constexpr int TotalTop = 7050;
constexpr int CommandWidth = 1440;
constexpr int StatusHeight = 315;
constexpr int RowHeight = 300;
constexpr int FirstRowTop = 240; // below the frame's caption
constexpr int SellTop = 180;     // the dealer fields, likewise below the caption
constexpr int CorpLeft = 960;    // the first row column: the part captions end before it
constexpr int NumberLeft = 5040; // the first column after the warranty
// The warranty column's width in the layout; measureRoom widens the warranty box by whatever the
// style needs to show LongWarranty whole.
constexpr int MatterWidth = 735;
// The longest warranty the box shows whole, as the shop writes it.
const QString LongWarranty = QStringLiteral("三年保修");

// The background of every row box, while SellBack colours the dealer fields and notes; both draw
// their text in FieldText.
const QColor RowBack(240, 240, 253);
const QColor SellBack(255, 238, 238);
const QColor FieldText(64, 64, 64);

// Accepts at most one typed character; texts the program sets are kept whole.
class OneCharacter : public QValidator {
public:
    using QValidator::QValidator;
    // Empty input counts as acceptable too, so the quantity can be cleared by typing.
    State validate(QString &input, int &) const override { return input.size() <= 1 ? Acceptable : Invalid; }
};

// Passes the shared text colour, so callers give only the background.
void colour(QWidget *widget, const QColor &back)
{
    RowFields::colour(widget, back, FieldText);
}

QString versionText()
{
    return QStringLiteral("版本： V") + ProgramVersion();
}

} // namespace

frmDIY::frmDIY(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                              | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmDIY"));
    setFont(FontDescription{}.toQFont());
    auto *client = new QWidget(this);
    setCentralWidget(client);

    m_general = new QGroupBox(QStringLiteral("基本配置"), client);
    m_other = new QGroupBox(QStringLiteral("扩展配置"), client);
    m_sell = new QGroupBox(QStringLiteral("备注信息"), client);
    // Must run before any geometry below: the frames' sizes, columnX's positions and the command
    // column's place all read m_room.
    measureRoom();
    const int frameWidth = toPixels(FrameWidth) + m_room.caption + m_room.warranty;
    // The vertical room each frame grows by; for example, 5 px of title room and 1 px of bottom
    // room make each frame 6 px taller.
    const int frameGrowth = m_room.title + m_room.bottom;
    m_general->setGeometry(toPixels(FrameLeft), toPixels(GeneralTop), frameWidth, toPixels(GeneralHeight) + frameGrowth);
    // The lower frame starts below the grown upper frame, so it moves down by one growth and grows
    // by another; the total therefore sits two growths lower.
    m_other->setGeometry(toPixels(FrameLeft), toPixels(LowerTop) + frameGrowth, frameWidth,
                         toPixels(LowerHeight) + frameGrowth);
    // The notes frame takes exactly the extension frame's place, and only one of the two is shown
    // at a time, the extension rows first.
    m_sell->setGeometry(m_other->geometry());
    m_sell->hide();

    // Column heads above the row columns.
    QFont bold = font();
    bold.setBold(true);
    // Lefts are in the rows' twips coordinates; columnX shifts them as it shifts the boxes, and
    // FrameLeft turns a frame position into a client position, so each head stays over its column.
    const std::pair<const char *, int> heads[] = {{"配件", 240}, {"品牌", 1080}, {"型号", 2220},
                                                  {"质保期", 4380}, {"数量", 5040}, {"单价", 5460}};
    for (const auto &[text, left] : heads) {
        auto *head = new QLabel(QString::fromUtf8(text), client);
        head->setFont(bold);
        head->move(toPixels(FrameLeft) + columnX(left), toPixels(60));
    }

    // Rows 0 to 13 fill the upper frame and 14 to PartCount − 1 the lower; buildRows restarts the
    // row tops at each frame's first row.
    buildRows(m_general, 0, 13);
    buildRows(m_other, 14, PartCount - 1);
    buildSellerFields();

    auto *totalCaption = new QLabel(QStringLiteral("总计："), client);
    m_total = new QLabel(client);
    m_total->setObjectName(QStringLiteral("lblPrice"));
    for (QLabel *label : {totalCaption, m_total}) {
        label->setFont(bold);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
        label->setPalette(palette);
    }
    const int totalTop = toPixels(TotalTop) + 2 * frameGrowth;
    totalCaption->move(toPixels(FrameLeft), totalTop);
    totalCaption->adjustSize();
    // The amount starts one pixel right of the caption, whose width adjustSize has just set from
    // its text.
    m_total->move(totalCaption->geometry().right() + 1, totalTop);
    totalCaption->setBuddy(m_total);

    const int extraWidth = m_room.caption + m_room.warranty;
    auto *column = new QWidget(client);
    // The command column keeps its layout place, moved right by the same room the frames grew by,
    // and reaches down to the total's line.
    column->setGeometry(toPixels(WindowWidth - CommandWidth - 120) + extraWidth, 0, toPixels(CommandWidth), totalTop);
    buildCommands(column);
    buildStatusBar();
    m_wiring = new DesignerWindowCommands(*this); // the commands and the menu bar, which takes its height

    client->setFixedSize(toPixels(WindowWidth - 120) + extraWidth, totalTop + toPixels(300));
    // The client area's fixed size decides the window; sizeHint then adds the menu bar and status
    // bar, so this must come after both exist.
    setFixedSize(sizeHint());
    centreOnScreen(this); // it has no owner: centred on the screen

    // Connected after every control exists and before m_model.load(), so whatever the load signals
    // finds the controls ready.
    connect(&m_model, &DesignerModel::textChanged, this, &frmDIY::mirrorText);
    connect(&m_model, &DesignerModel::captionChanged, this, &QWidget::setWindowTitle);
    connect(&m_model, &DesignerModel::totalChanged, this, [this](const QString &text) {
        m_total->setText(text);
        m_total->adjustSize();
    });
    // One editor per row; each fills its boxes from the model as it is made.
    for (int i = 0; i < PartCount; ++i)
        connectRow(i);
    connectLine(m_sellName, DesignerField::SellName);
    connectLine(m_sellerPhone, DesignerField::SellerPhone);
    connectLine(m_ownName, DesignerField::OwnName);
    connectLine(m_ownPhone, DesignerField::OwnPhone);
    // The notes box holds LF line ends while the model keeps CR LF; mirrorText converts them back.
    connect(m_about, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_mirroring)
            m_model.setText(DesignerField::About, m_about->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    });

    // The window's load.
    m_model.load();
    // The caption and total are also set from the model directly, not only by its signals.
    setWindowTitle(m_model.caption());
    m_total->setText(m_model.totalText());
    m_total->adjustSize();
    // A ShowDetail setting of "1" (spaces trimmed) opens on the dealer and notes view; any other
    // value, or none, keeps the extension rows.
    if (SettingsStore::GetSetting(QStringLiteral("Settings"), QStringLiteral("ShowDetail")).trimmed() == QLatin1String("1"))
        showSellerNotes();
    m_model.LoadCorp();
}

frmDIY::~frmDIY()
{
    // The controls go after the model: what they report on their way out must not reach it.
    m_mirroring = true;
    // Also cuts the model's signals into this window, so no model change reaches controls that are
    // being destroyed.
    m_model.disconnect(this);
}

void frmDIY::closeEvent(QCloseEvent *event)
{
    event->setAccepted(m_wiring->queryClose());
}

void frmDIY::measureRoom()
{
    // The frames' titles take the height the style gives them; the first row starts below.
    m_room.title = std::max(0, m_general->contentsMargins().top() + 1 - toPixels(FirstRowTop));
    // And the last of the fourteen rows ends above the frame's lower border.
    const int belowRows = toPixels(GeneralHeight) - toPixels(FirstRowTop + 14 * RowHeight);
    m_room.bottom = std::max(0, m_general->contentsMargins().bottom() + 1 - belowRows);
    // The widest part caption, from inside the frame's border to a small gap before the row.
    int widest = 0;
    // Each part name is measured with its colon in the frame's font, as the captions are drawn.
    for (const QString &name : PartNames())
        widest = std::max(widest, m_general->fontMetrics().horizontalAdvance(name + QStringLiteral("：")));
    // A caption starts 2 px inside the border and needs 4 px free before the box; buildRows places
    // captions with the same offsets.
    const int captionRight = m_general->contentsMargins().left() + 2 + widest + 4;
    // There is room only when that right edge passes the manufacturer column; every later column
    // then moves by it in columnX.
    m_room.caption = std::max(0, captionRight - toPixels(CorpLeft));
    // The warranty box shows a warranty of four characters beside its drop-down button.
    QStyleOptionComboBox box;
    box.initFrom(m_general);
    // Measured as an editable combo box, the kind EditCombo is, so the style adds its frame and
    // drop-down button to the text width.
    box.editable = true;
    const QSize text(m_general->fontMetrics().horizontalAdvance(LongWarranty), toPixels(RowHeight));
    const int warrantyWidth = style()->sizeFromContents(QStyle::CT_ComboBox, &box, text, nullptr).width();
    m_room.warranty = std::max(0, warrantyWidth - toPixels(MatterWidth));
}

int frmDIY::columnX(int left) const
{
    // For example, 240 moves by nothing, 4380 (the warranty) by the caption room only, and 5040
    // and 5460 by both, so the warranty box widens in place.
    return toPixels(left) + (left >= CorpLeft ? m_room.caption : 0) + (left >= NumberLeft ? m_room.warranty : 0);
}

void frmDIY::buildRows(QWidget *frame, int first, int last)
{
    for (int i = first; i <= last; ++i) {
        // Row 14 sits at FirstRowTop in the lower frame, level with row 0 in the upper one.
        const int top = toPixels(FirstRowTop + RowHeight * (i - first)) + m_room.title;
        const int height = toPixels(RowHeight);
        const auto place = [&](QWidget *w, int left, int width) {
            w->setGeometry(columnX(left), top, toPixels(width), height);
        };
        PartRowBoxes<EditCombo> &row = m_rows[i];
        row.cboCorp = new EditCombo(frame);
        place(row.cboCorp, CorpLeft, 1155);
        row.txtHardw = new EditCombo(frame);
        place(row.txtHardw, 2100, 2235);
        row.txtMatter = new EditCombo(frame);
        place(row.txtMatter, 4320, MatterWidth);
        // Only the warranty box widens by the warranty room; the columns after it already moved by
        // that room, so the boxes do not overlap.
        row.txtMatter->resize(row.txtMatter->width() + m_room.warranty, height);
        // The warranty list is set here, before any editor binds the box.
        row.txtMatter->setList(DesignerModel::warrantyChoices());
        row.txtNumber = new QLineEdit(frame);
        place(row.txtNumber, NumberLeft, 380);
        row.txtNumber->setAlignment(Qt::AlignRight);
        // Quantities in the extension rows take one typed character; the basic rows take any
        // length.
        if (i >= 14)
            row.txtNumber->setValidator(new OneCharacter(row.txtNumber));
        row.txtPrice = new QLineEdit(frame);
        place(row.txtPrice, 5400, 735);
        for (QWidget *w : std::initializer_list<QWidget *>{row.cboCorp, row.txtHardw, row.txtMatter, row.txtNumber, row.txtPrice})
            colour(w, RowBack);
        const QString name = PartNames()[i];
        // The captions end where they did, or further right when the font needs it; never at the
        // frame's border.
        const int captionLeft = frame->contentsMargins().left() + 2;
        row.lblHardware = rightLabel(name + QStringLiteral("："), frame,
                                     QRect(captionLeft, top, columnX(CorpLeft) - 4 - captionLeft, height), row.cboCorp);
        // Each box is named for assistive tools by its part and column, since the row has only one
        // caption label.
        row.cboCorp->setAccessibleName(name + QStringLiteral(" 品牌"));
        row.txtHardw->setAccessibleName(name + QStringLiteral(" 型号"));
        row.txtMatter->setAccessibleName(name + QStringLiteral(" 质保期"));
        row.txtNumber->setAccessibleName(name + QStringLiteral(" 数量"));
        row.txtPrice->setAccessibleName(name + QStringLiteral(" 单价"));
    }
}

void frmDIY::buildSellerFields()
{
    const std::pair<const char *, QLineEdit **> fields[] = {{"经销商名称：", &m_sellName},
                                                            {"经销商电话：", &m_sellerPhone},
                                                            {"客户名称：", &m_ownName},
                                                            {"客户电话：", &m_ownPhone}};
    // Below the frame's title, and as wide as the frame grew.
    const int left = toPixels(1320);
    const int width = toPixels(4755) + m_room.caption + m_room.warranty;
    const int labelLeft = m_sell->contentsMargins().left() + 2;
    // One caption rectangle, moved down to each field's top; it ends 4 px before the fields, as
    // the part captions do.
    const QRect label(labelLeft, 0, left - 4 - labelLeft, toPixels(RowHeight));
    // Starts at SellTop, or lower when the style's title needs more; unlike the rows, this does
    // not use m_room.title.
    int top = std::max(toPixels(SellTop), m_sell->contentsMargins().top() + 1);
    for (const auto &[caption, edit] : fields) {
        *edit = new QLineEdit(m_sell);
        (*edit)->setGeometry(left, top, width, toPixels(RowHeight));
        colour(*edit, SellBack);
        rightLabel(QString::fromUtf8(caption), m_sell, label.translated(0, top), *edit);
        // The fields follow every 300 twips, one RowHeight, so the notes box starts under the
        // fourth field.
        top += toPixels(300);
    }
    m_about = new QPlainTextEdit(m_sell);
    m_about->setGeometry(left, top, width, toPixels(630));
    m_about->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_about->setTabChangesFocus(true); // Tab goes on to the next field, as in every other box
    colour(m_about, SellBack);
    rightLabel(QStringLiteral("备注："), m_sell, label.translated(0, top), m_about);
}

void frmDIY::buildCommands(QWidget *column)
{
    // Names and captions pair by position, and the position also sets each button's height on the
    // column, 660 below the one before; commandButton(k) uses the same order.
    const char *names[] = {"cmdNew", "cmdOpen", "cmdSave", "cmdSaveAs", "cmdOutput",
                           "cmdPrint", "cmdElse", "cmdSeller", "cmdClose"};
    const char *captions[] = {"新建(&N)", "打开(&O)", "保存(&S)", "另存为(&A)", "输出(&U)",
                              "打印(&P)", "&1.扩展配置", "&2.备注信息", "关闭(&C)"};
    for (int k = 0; k < 9; ++k)
        m_commands[k] = placeCommandButton(column, {QString::fromLatin1(names[k]), QString::fromUtf8(captions[k]),
                                                    FontDescription{}, QRect(120, 300 + 660 * k, 1095, 435), QString()});
}

void frmDIY::buildStatusBar()
{
    auto *bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("stbDiy"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(toPixels(StatusHeight));
    setStatusBar(bar);
    // Six panels: version, date, time, NUM, INS and a last one given no text here; panels 0 and 5
    // share the spare width.
    for (int k = 0; k < 6; ++k) {
        m_panels[k] = new QLabel(bar);
        m_panels[k]->setFrameShape(QFrame::Panel);
        m_panels[k]->setFrameShadow(QFrame::Sunken);
        m_panels[k]->setAlignment(Qt::AlignCenter);
        bar->addPermanentWidget(m_panels[k], k == 0 || k == 5 ? 1 : 0);
    }
    m_panels[0]->setText(versionText());
    m_panels[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_panels[3]->setText(QStringLiteral("NUM"));
    m_panels[4]->setText(QStringLiteral("INS"));
    // When the platform cannot report Num Lock, both key panels stay hidden and the Insert key is
    // not watched.
    const bool locksKnown = KeyboardLocks::numLock().has_value();
    m_panels[3]->setVisible(locksKnown);
    m_panels[4]->setVisible(locksKnown);
    if (locksKnown)
        KeyboardLocks::watchInsertKey();
    updateStatusPanels();
    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &frmDIY::updateStatusPanels);
    // A one-second tick keeps the clock and the key states current.
    clock->start(1000);
}

void frmDIY::updateStatusPanels()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    m_panels[1]->setText(locale.toString(now.date(), QLocale::ShortFormat));
    m_panels[2]->setText(locale.toString(now.time(), QStringLiteral("HH:mm")));
    // A state the platform cannot give leaves the panel as it was; a lock that is off greys its
    // panel by disabling it.
    if (const std::optional<bool> num = KeyboardLocks::numLock())
        m_panels[3]->setEnabled(*num);
    if (const std::optional<bool> insert = KeyboardLocks::insertMode())
        m_panels[4]->setEnabled(*insert);
}

void frmDIY::connectRow(int i)
{
    // The editor is a child of the window and binds all five boxes at once, so no pointer to it is
    // kept.
    auto *editor = new PartRowEditor(m_model, i, m_rows[i], this);
    // A picked model goes to pickModel by its list position; the editor itself only reports it.
    connect(editor, &PartRowEditor::hardwareClicked, this, [this, i](int position) { m_model.pickModel(i, position); });
}

void frmDIY::connectLine(QLineEdit *edit, DesignerField field)
{
    // textChanged fires for texts the program sets too; m_mirroring keeps the model's own changes
    // from coming back to it.
    connect(edit, &QLineEdit::textChanged, this, [this, field](const QString &text) {
        if (!m_mirroring)
            m_model.setText(field, text);
    });
}

void frmDIY::mirrorText(DesignerField field, int, const QString &text)
{
    // Held across the switch, so the fields' and the notes' change handlers leave the model alone
    // while its text is shown.
    m_mirroring = true;
    switch (field) {
    case DesignerField::SellName: showLine(m_sellName, text); break;
    case DesignerField::SellerPhone: showLine(m_sellerPhone, text); break;
    case DesignerField::OwnName: showLine(m_ownName, text); break;
    case DesignerField::OwnPhone: showLine(m_ownPhone, text); break;
    case DesignerField::About: {
        QString shown = text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Setting the same text again would reset the cursor and scroll position and emit
        // textChanged once more.
        if (m_about->toPlainText() != shown)
            m_about->setPlainText(shown);
        break;
    }
    default: break; // a row's field: its editor shows it
    }
    m_mirroring = false;
}

void frmDIY::showExtensionRows()
{
    m_other->show();
    m_sell->hide();
}

void frmDIY::showSellerNotes()
{
    m_sell->show();
    m_other->hide();
}

bool frmDIY::reportUnreadable(bool opened, const QString &path)
{
    if (!opened)
        MsgBox(QStringLiteral("无法读取文件：") + path, MessageIcon::Exclamation, MessageButtons::Ok, this);
    return opened;
}

bool frmDIY::OpenVQC(const QString &FName)
{
    // The answer from openConfiguration decides whether the message shows.
    return reportUnreadable(m_model.openConfiguration(VQCConfigFile::Read(FName)), FName);
}

bool frmDIY::OpenNew(const QString &FName)
{
    return reportUnreadable(m_model.openConfiguration(DI4ConfigFile::Read(FName)), FName);
}

bool frmDIY::OpenOld(const QString &FName)
{
    return reportUnreadable(m_model.openConfiguration(RigmateConfigFile::Read(FName)), FName);
}

bool frmDIY::openFile(const QString &path)
{
    // An unknown ending returns false before UseFile is touched, so the current file name stays.
    const ConfigFileKind kind = ConfigFileKindOf(path);
    if (kind == ConfigFileKind::None)
        return false;
    // UseFile is set before reading, as the readers expect, and stays set to path even when the
    // file proves unreadable.
    setUseFile(path);
    switch (kind) {
    case ConfigFileKind::DI4: return OpenNew(path);
    case ConfigFileKind::Rigmate: return OpenOld(path);
    // Every kind other than None, DI4 and Rigmate goes to the VQC reader.
    default: return OpenVQC(path);
    }
}
