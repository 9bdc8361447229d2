/*
 * Builds the settings dialog: a tab strip over five panels, each wrapping one page widget made
 * from the SettingsCentre's data, plus OK and Cancel. The centre is loaded before any page widget
 * is made, because each page takes its data from it. Switching tabs hides every panel and shows
 * the one mapped to the selected tab; tab order and Picture numbering differ. OK hands the centre
 * a callback that asks yes/no questions in message boxes, shows each failure, and closes only when
 * the result allows it.
 */
#include "settings/frmSet.h"

#include "app/catalog.h"
#include "controls/tabstrip/xpkestreltab.h"
#include "platform/fontdescription.h"
#include "platform/messagebox.h"
#include "platform/propertybag.h"
#include "platform/twips.h"
#include "settings/manufacturerpagewidget.h"
#include "settings/pricelistpagewidget.h"
#include "settings/pricepagewidget.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The captions in tab order; tabStripProperties takes the tab count from this list, and the
// constructor gives each panel the caption at its tab's index as its accessible name.
const QStringList PageCaptions = {QStringLiteral("常规设置"), QStringLiteral("系统数据设置"),
                                  QStringLiteral("自定义数据设置"), QStringLiteral("厂商数据管理"),
                                  QStringLiteral("报价显示")};

// The tab strip as this window places it.
PropertyBag tabStripProperties()
{
    PropertyBag bag;
    bag.write<qint32>("Alignment", xpKestrelTab::AlignTop);
    bag.write<qint32>("TabHeight", 22);
    bag.write("BackColor", Gdi::rgb(236, 233, 216));
    bag.write("BackColorScroll", Gdi::rgb(236, 233, 216));
    bag.write("ForeColor", Gdi::rgb(0, 0, 0));
    bag.write("ForeColorActive", Gdi::rgb(56, 80, 152));
    bag.write("ForeColorHot", Gdi::rgb(0, 0, 255));
    bag.write("ForeColorDisabled", Gdi::rgb(196, 193, 176));
    bag.write("FrameColor", Gdi::rgb(196, 193, 176));
    bag.write("ScrollArrowColor", Gdi::rgb(176, 173, 156));
    bag.write("MaskColor", Gdi::rgb(255, 0, 255));
    bag.write("TabHotStripColor", Gdi::rgb(232, 144, 40));
    // Tab 1, the start-up options, is the one selected when the dialog opens.
    bag.write<qint32>("SelectedTab", 1);
    bag.write("Font", FontDescription{QStringLiteral("宋体"), 9});
    bag.write<qint32>("NumberOfTabs", PageCaptions.size());
    // Per-tab keys are numbered from 1, so key i gets PageCaptions[i - 1]; five captions give
    // AutoSize1 to AutoSize5.
    for (int i = 1; i <= PageCaptions.size(); ++i) {
        bag.write(QStringLiteral("AutoSize%1").arg(i), true);
        bag.write<qint32>(QStringLiteral("TabWidth%1").arg(i), 60);
        bag.write(QStringLiteral("TabText%1").arg(i), PageCaptions[i - 1]);
        bag.write(QStringLiteral("TabEnabled%1").arg(i), true);
    }
    return bag;
}

// A start-up option's state (0 unticked, 1 ticked, 2 grey) as a check box shows it, and back.
Qt::CheckState boxState(StartupOptions::State state)
{
    // Any state other than ticked or grey shows as unticked; optionState maps back, so a round
    // trip returns the same state.
    return state == StartupOptions::Checked ? Qt::Checked
        : state == StartupOptions::Grayed   ? Qt::PartiallyChecked
                                            : Qt::Unchecked;
}

StartupOptions::State optionState(Qt::CheckState state)
{
    return state == Qt::Checked ? StartupOptions::Checked
        : state == Qt::PartiallyChecked ? StartupOptions::Grayed
                                        : StartupOptions::Unchecked;
}

} // namespace

// m_centre is built in the initializer list, so it exists before the strip's first TabPressed
// reaches showSelectedPage.
frmSet::frmSet(QWidget *parent)
    : ToolDialog(QStringLiteral("Velquin V7 设置中心"), 7035, 5265, parent),
      m_centre(CorpNames())
{
    // The strip raises TabPressed while it reads its stored properties, before the pages exist.
    xpKestrelTab1 = new xpKestrelTab(this);
    xpKestrelTab1->setObjectName(QStringLiteral("xpKestrelTab1"));
    xpKestrelTab1->setGeometry(Twips::rect(240, 300, 6495, 4155));
    // showSelectedPage skips null panels, so these must be null before ReadProperties raises its
    // early TabPressed.
    Picture1 = Picture2 = Picture3 = Picture4 = Picture5 = nullptr;
    // Connected before ReadProperties, so the selection read from the bag already goes through
    // showSelectedPage.
    connect(xpKestrelTab1, &xpKestrelTab::TabPressed, this, [this](qint16) { showSelectedPage(); });
    xpKestrelTab1->ReadProperties(tabStripProperties());

    // Loading comes before the page widgets, which are made from the centre's data.
    m_centre.load();

    const Gdi::Rect body = xpKestrelTab1->bodyRect();
    // Each panel fills the strip's body inset by 3 pixels on every side: a 400 by 300 body gives a
    // 394 by 294 panel.
    const QRect pageArea = QRect(body.left, body.top, body.width(), body.height()).adjusted(3, 3, -3, -3);
    // Parents a new panel to the strip, lays the content in it edge to edge and hides it;
    // showSelectedPage decides which panel is visible.
    const auto panel = [&](QWidget *content, const QString &name) {
        auto *picture = new QWidget(xpKestrelTab1);
        picture->setObjectName(name);
        picture->setGeometry(pageArea);
        picture->setAutoFillBackground(true);
        auto *layout = new QVBoxLayout(picture);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
        picture->hide();
        return picture;
    };

    auto *options = new QWidget;
    auto *optionsLayout = new QVBoxLayout(options);
    optionsLayout->setContentsMargins(Twips::toPixels(360), Twips::toPixels(300), 10, 10);
    optionsLayout->setSpacing(Twips::toPixels(180));
    // One check box per start-up option, in option order, so Check1[i] belongs to option i.
    for (int i = 0; i < StartupOptions::OptionCount; ++i) {
        const auto option = StartupOptions::Option(i);
        Check1[i] = new QCheckBox(StartupOptions::caption(option), options);
        Check1[i]->setCheckState(boxState(m_centre.options().state(option)));
        optionsLayout->addWidget(Check1[i]);
        // Every change of state counts, however it came (a click, a key, a screen reader).
        connect(Check1[i], &QCheckBox::stateChanged, this, [this, option](int state) {
            m_centre.setOption(option, optionState(Qt::CheckState(state)));
        });
    }
    optionsLayout->addStretch();

    systemPage = new PriceListPageWidget(m_centre.systemList(), QStringLiteral("系统内置数据"));
    selfPage = new PriceListPageWidget(m_centre.selfList(), QStringLiteral("自定义数据"));
    corpPage = new ManufacturerPageWidget(m_centre.manufacturers());
    pricePage = new PricePageWidget(m_centre.pricePages());

    Picture1 = panel(options, QStringLiteral("Picture1"));
    Picture3 = panel(systemPage, QStringLiteral("Picture3"));
    Picture4 = panel(selfPage, QStringLiteral("Picture4"));
    Picture5 = panel(corpPage, QStringLiteral("Picture5"));
    Picture2 = panel(pricePage, QStringLiteral("Picture2"));
    // Listed in tab order to match PageCaptions, which is why Picture2, the price pages, comes
    // last.
    const QList<QWidget *> panels = {Picture1, Picture3, Picture4, Picture5, Picture2};
    for (int i = 0; i < panels.size(); ++i)
        panels[i]->setAccessibleName(PageCaptions[i]);
    // Shows the panel of the tab the strip selected while reading its properties.
    showSelectedPage();

    Command1 = new QPushButton(QStringLiteral("确定(&O)"), this);
    Command1->setGeometry(Twips::rect(4200, 4605, 1215, 375));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("取消(&C)"), this);
    Command2->setGeometry(Twips::rect(5520, 4605, 1215, 375));
    connect(Command1, &QPushButton::clicked, this, &frmSet::Command1_Click);
    // Cancel goes through the overridden reject, as Esc and the close box do, so the discard
    // question is asked in every case.
    connect(Command2, &QPushButton::clicked, this, &frmSet::reject);
}

void frmSet::showSelectedPage()
{
    // Tab n shows byTab[n - 1]: tab 2 shows Picture3, the system list, and tab 5 shows Picture2,
    // the price pages.
    const std::array<QWidget *, 5> byTab = {Picture1, Picture3, Picture4, Picture5, Picture2};
    for (QWidget *panel : byTab) {
        if (panel)
            panel->hide();
    }
    const int tab = xpKestrelTab1->SelectedTab();
    // A tab number out of range, or a panel not yet built, leaves every panel hidden.
    if (tab >= 1 && tab <= int(byTab.size()) && byTab[tab - 1])
        byTab[tab - 1]->show();
}

void frmSet::Command1_Click()
{
    // Only an explicit Yes counts as consent; any other answer counts as No.
    const SettingsCentre::OkResult result = m_centre.ok([this](const QString &question) {
        return MsgBox(question, MessageIcon::Question, MessageButtons::YesNo, this) == MessageAnswer::Yes;
    });
    for (const QString &failure : result.failures)
        MsgBox(failure, MessageIcon::Exclamation, MessageButtons::Ok, this);
    // When the result does not close, the dialog stays open with the user's edits still on screen.
    if (!result.closes())
        return;
    if (result.showChangesMessage)
        MsgBox(SettingsCentre::changesTakeEffectMessage(), MessageIcon::Information, MessageButtons::Ok, this);
    // accept() bypasses the overridden reject, so a completed OK never asks the discard question.
    accept();
}

void frmSet::reject()
{
    // With nothing changed the dialog closes at once; otherwise only a Yes lets it close.
    if (m_centre.ifChanged()
        && MsgBox(SettingsCentre::discardQuestion(), MessageIcon::Question, MessageButtons::YesNo, this)
            != MessageAnswer::Yes)
        return;
    QDialog::reject();
}

void ShowSettingsCentre(QWidget *owner)
{
    // The dialog lives on the stack: exec() blocks, and everything the dialog built is destroyed
    // when this returns.
    frmSet window(owner);
    window.exec();
}
