/*
 * Holds the price-page mode and nine addresses read from the store, and remembers them as loaded
 * so that saving writes only the keys that differ. SavePrice then regenerates the navigation page.
 * m_own follows the chosen option, while m_mode may keep an unknown stored value until an option
 * is chosen.
 */
#include "settings/pricepagesettings.h"

#include "platform/settingsstore.h"
#include "platform/textfile.h"

namespace {

const QString Section = QStringLiteral("SetBJ");
const QString ModeKey = QStringLiteral("IfYes");

} // namespace

QString PricePageSettings::addressKey(int index)
{
    return QStringLiteral("A ") + QString::number(index);
}

void PricePageSettings::chooseDefaultPages()
{
    m_own = false;
    m_mode = QStringLiteral("1");
}

void PricePageSettings::chooseOwnAddresses()
{
    m_own = true;
    m_mode = QStringLiteral("2");
}

void PricePageSettings::LoadPrice()
{
    m_mode = QStringLiteral("1");
    for (int i = 0; i < PricePageCount; ++i)
        m_addresses[i] = SettingsStore::GetSetting(Section, addressKey(i));
    const QString stored = SettingsStore::GetSetting(Section, ModeKey);
    if (stored == QLatin1String("2"))
        chooseOwnAddresses();
    else
        chooseDefaultPages();
    // Stored "3": chooseDefaultPages sets "1" and m_own false, then m_mode becomes "3". Stored ""
    // keeps "1".
    if (!stored.isEmpty())
        m_mode = stored;
    // isEdited and SavePrice compare against this snapshot.
    m_loadedMode = m_mode;
    m_loadedAddresses = m_addresses;
}

bool PricePageSettings::SavePrice(const QString &navPagePath, WriteFailure *failure) const
{
    for (int i = 0; i < PricePageCount; ++i) {
        if (m_addresses[i] != m_loadedAddresses[i])
            SettingsStore::SaveSetting(Section, addressKey(i), m_addresses[i]);
    }
    if (m_mode != m_loadedMode)
        SettingsStore::SaveSetting(Section, ModeKey, m_mode);
    // For an unknown mode the changed keys are still stored, no page is written, and the call
    // reports success.
    if (m_mode != QLatin1String("1") && m_mode != QLatin1String("2"))
        return true;
    return TextFile::writeWhole(navPagePath, PriceNavPage(m_mode, m_addresses), failure);
}
