// The strip's stored properties: the keys a host saves it under, in their order, and the
// sequence in which a loaded strip takes them back.
#include "controls/tabstrip/xpkestreltab.h"

#include "platform/gdi/colortranslation.h"
#include "platform/gdi/systemcolors.h"
#include "platform/propertybag.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

QString tabKey(const char *key, int index) { return QString::fromLatin1(key) + QString::number(index); }

} // namespace

void xpKestrelTab::WriteProperties(PropertyBag &bag) const
{
    bag.write<qint32>(QStringLiteral("Alignment"), m_Alignment);
    bag.write<qint32>(QStringLiteral("TabHeight"), m_TabHeight);
    bag.write(QStringLiteral("BackColor"), m_BackColor);
    bag.write(QStringLiteral("BackColorScroll"), m_BackColorScroll);
    bag.write(QStringLiteral("ForeColor"), m_ForeColor);
    bag.write(QStringLiteral("ForeColorActive"), m_ForeColorActive);
    bag.write(QStringLiteral("ForeColorHot"), m_ForeColorHot);
    bag.write(QStringLiteral("ForeColorDisabled"), m_ForeColorDisabled);
    bag.write(QStringLiteral("FrameColor"), m_FrameColor);
    bag.write(QStringLiteral("ScrollArrowColor"), m_ScrollArrowColor);
    bag.write(QStringLiteral("MaskColor"), m_MaskColor);
    bag.write(QStringLiteral("TabHotStripColor"), m_TabHotStripColor);
    bag.write<qint32>(QStringLiteral("SelectedTab"), m_SelectedTab);
    bag.write(QStringLiteral("Font"), m_Font);
    bag.write<qint32>(QStringLiteral("NumberOfTabs"), m_NumberOfTabs);
    for (int i = 1; i <= m_NumberOfTabs; ++i) {
        const cTabs &tab = m_Tabs[size_t(i)];
        if (!tab.TabPicture.isEmpty())
            bag.write(tabKey("TabPicture", i), tab.TabPicture);
        bag.write(tabKey("AutoSize", i), tab.TabAutoSize);
        bag.write<qint32>(tabKey("TabWidth", i), tab.TabWidth);
        bag.write(tabKey("TabText", i), tab.TabCaption);
        bag.write(tabKey("TabEnabled", i), tab.TabEn);
    }
}

void xpKestrelTab::ReadProperties(const PropertyBag &bag)
{
    // The stored tabs replace the new strip's own; until they are read there are none, none
    // scrolled out of sight and no scroll button held.
    m_NumberOfTabs = 0;
    m_Tabs.assign(1, cTabs());
    m_FirstVisible = 1;
    stopRepeat();

    // Each property notifies the host as it is set, but the strip is drawn once, when all are read.
    const QScopedValueRollback reading(m_Reading, true);
    m_Font = bag.read(QStringLiteral("Font"), m_Font);
    QWidget::setFont(m_Font.toQFont());
    setAlignment(bag.read<qint32>(QStringLiteral("Alignment"), m_Alignment));
    setTabHeight(bag.read<qint32>(QStringLiteral("TabHeight"), 22));
    setBackColor(bag.read(QStringLiteral("BackColor"), Gdi::rgb(240, 240, 224)));
    setBackColorScroll(bag.read(QStringLiteral("BackColorScroll"), m_BackColorScroll));
    setForeColor(bag.read(QStringLiteral("ForeColor"), Gdi::ColorRef(Gdi::systemColorValue(Gdi::SystemColor::BtnText))));
    setForeColorActive(bag.read(QStringLiteral("ForeColorActive"), Gdi::rgb(56, 80, 152)));
    setForeColorHot(bag.read(QStringLiteral("ForeColorHot"), Gdi::rgb(0, 0, 255)));
    setForeColorDisabled(bag.read(QStringLiteral("ForeColorDisabled"), m_ForeColorDisabled));
    setFrameColor(bag.read(QStringLiteral("FrameColor"), Gdi::rgb(152, 160, 160)));
    setScrollArrowColor(bag.read(QStringLiteral("ScrollArrowColor"), m_ScrollArrowColor));
    setMaskColor(bag.read(QStringLiteral("MaskColor"), Gdi::rgb(255, 0, 255)));
    setTabHotStripColor(bag.read(QStringLiteral("TabHotStripColor"), Gdi::rgb(232, 144, 40)));
    setSelectedTab(bag.read<qint32>(QStringLiteral("SelectedTab"), 1));

    // A negative count read from a damaged store means no tabs.
    m_NumberOfTabs = std::clamp(bag.read<qint32>(QStringLiteral("NumberOfTabs"), 1), 0, MaxStoredTabs);
    m_Tabs.assign(size_t(m_NumberOfTabs) + 1, cTabs());
    for (int i = 1; i <= m_NumberOfTabs; ++i) {
        cTabs &tab = m_Tabs[size_t(i)];
        tab.TabPicture = bag.read(tabKey("TabPicture", i), Picture());
        tab.TabAutoSize = bag.read(tabKey("AutoSize", i), false);
        tab.TabWidth = std::clamp(bag.read<qint32>(tabKey("TabWidth", i), 0), -MaxStoredTabWidth, MaxStoredTabWidth);
        tab.TabCaption = bag.read<QString>(tabKey("TabText", i), QString());
        tab.TabEn = bag.read(tabKey("TabEnabled", i), false);
    }
    UpdateAccessKeys();
    PaintTabs();
}
