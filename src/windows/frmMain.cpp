/*
 * Builds the start window and keeps its tile highlight in step with the pointer. The constructor
 * draws a painted title band, then fills a box with eight tiles (each an icon plus an XButton),
 * then adds a row of skinButtons placed by placeCommandButton. The highlight state lives in
 * m_highlight. Pointer moves over a tile's bare surface, over the window or over the title band
 * are passed to it. It answers with the indexes of the tiles to repaint, and repaintTiles pulls
 * each tile's new colour from it. Closing asks for confirmation, then lets the designer close, and
 * only then ends the program.
 */
#include "windows/frmMain.h"

#include "app/programversion.h"
#include "controls/button/commandbutton.h"
#include "controls/button/skinbutton.h"
#include "controls/xbutton/XButton.h"
#include "designer/configfilekind.h"
#include "designer/designercommands.h"
#include "designer/designermodel.h"
#include "designer/designerwindow.h"
#include "platform/centreonscreen.h"
#include "platform/dialogstartfolder.h"
#include "platform/filedialog.h"
#include "platform/fontdescription.h"
#include "platform/messagebox.h"
#include "platform/programend.h"
#include "platform/twips.h"
#include "settings/frmSet.h"
#include "windows/aboutbox.h"
#include "windows/pagecommands.h"
#include "windows/starttileicons.h"
#include "windows/toolwindows.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The title picture across the top: the program's name on a blue band.
class TitlePicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Fills a rounded band with a horizontal gradient, then writes the two captions over it, one
    // aligned left and one aligned right.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient band(0, 0, width(), 0);
        band.setColorAt(0, QColor(0x2f, 0x55, 0xa4));
        band.setColorAt(1, QColor(0x8c, 0xb4, 0xea));
        QPainterPath shape;
        // The band sits about 4 px below the top edge and 6 px above the bottom edge, with corners
        // of radius 6.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 4.5, -0.5, -6.5), 6, 6);
        painter.fillPath(shape, band);
        QFont name = FontDescription{QStringLiteral("Verdana"), 24, true, true}.toQFont();
        painter.setFont(name);
        painter.setPen(Qt::white);
        // The text rectangle uses the band's vertical insets (4 above, 6 below), so vertically
        // centred text sits in the middle of the band. Both captions share it and differ only in
        // alignment.
        const QRect text = rect().adjusted(20, 4, -16, -6);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velquin"));
        painter.setFont(FontDescription{QStringLiteral("宋体"), 12, true}.toQFont());
        painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("电脑配置设计"));
    }
};

// The box behind the tiles. It takes the pointer's moves over its margin, so that they change no
// highlight.
class ToolsBox : public QWidget {
public:
    // Tracking lets moves with no button held reach mouseMoveEvent.
    explicit ToolsBox(QWidget *parent) : QWidget(parent) { setMouseTracking(true); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient wash(0, 0, 0, height());
        wash.setColorAt(0, QColor(0xf4, 0xf8, 0xfc));
        wash.setColorAt(1, QColor(0xdc, 0xe8, 0xf4));
        painter.fillRect(rect(), wash);
        painter.setPen(QColor(0xa0, 0xb4, 0xd0));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // Accepting stops the move from going on to frmMain, so the pointer in the gaps between tiles
    // leaves the highlight as it is.
    void mouseMoveEvent(QMouseEvent *event) override { event->accept(); }
};

} // namespace

// One tool tile: a flat surface in its highlight colour with an icon and a push button. Only the
// pointer over the surface itself counts; over the icon or the button nothing changes.
class StartTile : public QWidget {
public:
    // pointerOver is called for every move over the tile's own surface. frmMain passes a callback
    // that reports this tile's index.
    StartTile(QWidget *parent, std::function<void()> pointerOver)
        : QWidget(parent), m_pointerOver(std::move(pointerOver))
    {
        setMouseTracking(true);
        icon = new QLabel(this);
        button = new XButton(QString(), this);
    }

    // Converts the highlight colour to a QColor and schedules a repaint. paintEvent fills the
    // whole tile with it.
    void setColor(Gdi::ColorRef color)
    {
        m_color = QColor::fromRgb(Gdi::toQRgb(color));
        update();
    }

    // Public so that frmMain can place and fill these children directly.
    QLabel *icon;
    XButton *button;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_color); }
    // A move over the icon or the button still lands here, with the position mapped to this tile.
    // childAt then finds that child, and the callback is skipped.
    void mouseMoveEvent(QMouseEvent *event) override
    {
        event->accept();
        if (!childAt(event->position().toPoint()))
            m_pointerOver();
    }

private:
    std::function<void()> m_pointerOver;
    // Tiles start in the rest colour until m_highlight reports a change.
    QColor m_color = QColor::fromRgb(Gdi::toQRgb(TileHighlight::RestColor));
};

frmMain::frmMain(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    // Only the first two dot-separated parts of the version are kept. For example, "7.2.15" gives
    // "Velquin V7.2".
    setWindowTitle(QStringLiteral("Velquin V") + ProgramVersion().section(QLatin1Char('.'), 0, 1));
    // The size is given in twips and converted to pixels. The window cannot be resized.
    setFixedSize(Twips::rect(0, 0, 6990, 5040).size());
    // Moves over the window's own surface must reach mouseMoveEvent so that leaving the tiles
    // clears the highlight.
    setMouseTracking(true);

    m_title = new TitlePicture(this);
    m_title->setGeometry(Twips::rect(60, 0, 6945, 1125));
    // TitlePicture does not handle moves itself, so they pass up to this window, where
    // mouseMoveEvent treats them like moves over the window's surface.
    m_title->setMouseTracking(true);
    m_title->setAccessibleName(QStringLiteral("Velquin"));

    // The box must exist before buildTiles, because the tiles are its children and their positions
    // start at its top-left corner.
    m_toolsBox = new ToolsBox(this);
    m_toolsBox->setGeometry(Twips::rect(360, 1020, 6195, 2715));
    buildTiles();
    buildCommandButtons();

    // Centring happens after the size is fixed, so the final size is the one centred.
    centreOnScreen(this);
}

void frmMain::buildTiles()
{
    // name becomes the button's object name. left and top are twips inside the tools box.
    struct Tile {
        const char *name;
        const char *caption;
        const char *tip;
        int left, top;
    };
    // Two columns (0 and 3060 twips) and four rows 660 twips apart. The index also picks the icon
    // and the click connection made below, so the order must not change on its own.
    static const Tile tiles[TileCount] = {
        {"cmdNew", "新建配置", "动手 DIY 适合自己的配置。", 0, 0},
        {"cmdHardWareIon", "硬件资料", "关于硬件的最新资料。", 3060, 0},
        {"cmdWiz", "向导设计", "使用向导方便设计配置。", 0, 660},
        {"cmdHardShow", "硬件推荐", "查看目前性价比高的硬件。", 3060, 660},
        {"cmdOpen", "打开文件", "打开原来设计的配置。", 0, 1320},
        {"cmdDIYpage", "配置推荐", "看看作者打造的精品配置。", 3060, 1320},
        {"cmdHardPrice", "硬件价格", "各种硬件报价查询。", 0, 1980},
        {"cmdClub", "设置中心", "设置您的Velquin，自定义配置。", 3060, 1980},
    };
    const QFont buttonFont = FontDescription{QStringLiteral("宋体"), 10.5}.toQFont();
    for (int i = 0; i < TileCount; ++i) {
        // i is captured by value, so each tile reports its own index.
        auto *tile = new StartTile(m_toolsBox, [this, i] { pointerOverTile(i); });
        tile->setObjectName(QStringLiteral("picTools%1").arg(i));
        tile->setAccessibleName(QString::fromUtf8(tiles[i].caption));
        tile->setGeometry(Twips::rect(tiles[i].left, tiles[i].top, 3075, 675));
        tile->icon->setGeometry(Twips::rect(180, 60, 540, 540));
        // The icon is drawn at the label's pixel width and the screen's device pixel ratio.
        tile->icon->setPixmap(StartTileIcons::pixmap(i, tile->icon->width(), devicePixelRatio()));
        tile->button->setObjectName(QString::fromLatin1(tiles[i].name));
        tile->button->setCaption(QString::fromUtf8(tiles[i].caption));
        tile->button->setToolTip(QString::fromUtf8(tiles[i].tip));
        tile->button->setFont(buttonFont);
        tile->button->setTextColor(QColor(64, 64, 255));
        tile->button->setGeometry(Twips::rect(900, 120, 1575, 375));
        m_tiles[i] = tile;
    }
    // Connections go by index into the table above. ShowWizard, ShowExamples and the settings
    // lambda use this window as context, so they are disconnected when it is destroyed.
    connect(m_tiles[0]->button, &XButton::Click, this, &frmMain::cmdNew_Click);
    connect(m_tiles[1]->button, &XButton::Click, this, &frmMain::cmdHardWareIon_Click);
    connect(m_tiles[2]->button, &XButton::Click, this, &ToolWindows::ShowWizard);
    connect(m_tiles[3]->button, &XButton::Click, this, &frmMain::cmdHardShow_Click);
    connect(m_tiles[4]->button, &XButton::Click, this, &frmMain::cmdOpen_Click);
    connect(m_tiles[5]->button, &XButton::Click, this, &ToolWindows::ShowExamples);
    connect(m_tiles[6]->button, &XButton::Click, this, &frmMain::cmdHardPrice_Click);
    connect(m_tiles[7]->button, &XButton::Click, this, [this] { ShowSettingsCentre(this); });
}

void frmMain::buildCommandButtons()
{
    struct Command {
        const char *name;
        const char *caption;
        int left, top;
        void (*run)();
    };
    // The two null entries are connected after the loop: About needs this window as owner, and
    // Exit calls close so that closeEvent runs.
    static const Command commands[] = {
        {"cmdHelp", "使用帮助", 420, 3960, &PageCommands::ShowHelp},
        {"cmdUpdate", "在线升级", 1980, 3960, &PageCommands::ShowUpdatePage},
        {"cmdHome", "官方主页", 3540, 3960, &PageCommands::OpenHomePage},
        {"cmdWhatnew", "更新历史", 420, 4560, &PageCommands::ShowWhatsNew},
        {"cmdOwner", "软件FAQ", 1980, 4560, &PageCommands::OpenFaq},
        {"cmdAbout", "关于软件", 3540, 4560, nullptr}, // needs the window as owner
        {"cmdExit", "退出软件", 5100, 4560, nullptr},
    };
    const FontDescription font{QStringLiteral("Verdana"), 8.25};
    for (const Command &command : commands) {
        // The rectangle holds the table's twips values, passed as they are.
        skinButton *button = placeCommandButton(
            this, {QString::fromLatin1(command.name), QString::fromUtf8(command.caption), font,
                   QRect(command.left, command.top, 1215, 375), QString()});
        if (command.run)
            connect(button, &skinButton::Click, this, command.run);
    }
    // commandButton finds these by object name, so the names in the table must match.
    connect(commandButton(QStringLiteral("cmdAbout")), &skinButton::Click, this, [this] { ShowAboutBox(this); });
    connect(commandButton(QStringLiteral("cmdExit")), &skinButton::Click, this, &QWidget::close);
}

// i must lie in 0 to TileCount-1, because std::array's operator[] does no bounds check. The same
// holds for imgTools and toolButton.
QWidget *frmMain::picTools(int i) const
{
    return m_tiles[i];
}

QLabel *frmMain::imgTools(int i) const
{
    return m_tiles[i]->icon;
}

XButton *frmMain::toolButton(int i) const
{
    return m_tiles[i]->button;
}

skinButton *frmMain::commandButton(const QString &name) const
{
    // Only direct children are searched. The result is null when no button has that name.
    return findChild<skinButton *>(name, Qt::FindDirectChildrenOnly);
}

void frmMain::cmdNew_Click()
{
    DesignerWindow::show();
}

void frmMain::cmdOpen_Click()
{
    CommonDialog dlgSave(this);
    dlgSave.Filter = OpenConfigFilter();
    // The start folder is set only when a designer is loaded; otherwise the dialog chooses its
    // own.
    if (DesignerWindow::isLoaded())
        dlgSave.InitDir = FolderOfFile(DesignerWindow::model().UseFile());
    // Cancelling the dialog leaves everything as it was.
    if (!dlgSave.ShowOpen())
        return;
    const QString path = dlgSave.FileName;
    // Stops here when AcceptConfigFilePath refuses the chosen path.
    if (!AcceptConfigFilePath(path, this))
        return;
    // The designer in use closes first, asking about its changes; it never ends the program here.
    if (!DesignerWindow::closeWithoutEnding())
        return;
    // The designer is shown before the file is opened into it.
    DesignerWindow::show();
    DesignerWindow::openFile(path); // sets the caption and the clean state, or says why it could not
}

void frmMain::cmdHardWareIon_Click()
{
    PageCommands::ShowHardwareInfo();
}

void frmMain::cmdHardPrice_Click()
{
    ToolWindows::ShowHardwarePrices();
}

void frmMain::cmdHardShow_Click()
{
    ToolWindows::ShowRecommendedHardware();
}

void frmMain::pointerOverTile(int i)
{
    // pointerOverTile returns only the tiles whose colour changes, so untouched tiles are not
    // repainted.
    repaintTiles(m_highlight.pointerOverTile(i));
}

void frmMain::repaintTiles(const QList<int> &tiles)
{
    // The colour is read from m_highlight after its state has changed.
    for (int i : tiles)
        m_tiles[i]->setColor(m_highlight.color(i));
}

void frmMain::mouseMoveEvent(QMouseEvent *event)
{
    // Moves reach the window from its own surface and from the title picture; a button's moves
    // that come up this far change nothing.
    QWidget *under = childAt(event->position().toPoint());
    // A null childAt means the window's own surface, and the title band counts the same.
    // pointerOverWindow returns the tiles that must go back to rest.
    if (!under || under == m_title)
        repaintTiles(m_highlight.pointerOverWindow());
}

void frmMain::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient wash(0, 0, 0, height());
    wash.setColorAt(0, QColor(0xff, 0xff, 0xff));
    wash.setColorAt(1, QColor(0xe2, 0xec, 0xf8));
    painter.fillRect(rect(), wash);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The event is ignored first, so every early return below keeps the window open. It is
    // accepted only after both checks pass.
    event->ignore();
    // Any answer other than Yes keeps the program running.
    if (MsgBox(QStringLiteral("真的要退出吗？"), MessageIcon::Question, MessageButtons::YesNo, this) != MessageAnswer::Yes)
        return;
    // Unsaved changes in the designer are asked about before anything closes; Cancel keeps the
    // program running.
    if (!DesignerWindow::closeWithoutEnding())
        return;
    event->accept();
    EndProgram();
}
