#pragma once

#include "platform/writefailure.h"
#include "settings/pricenavpage.h"

#include <QString>

#include <array>

// The settings centre's price-page page without its window: where the start window's price
// command takes its pages from (mode "1": the local pages beside the program; mode "2": nine
// addresses of the user's own), kept in the settings store's section "SetBJ" (keys "A 0" to
// "A 8" and "IfYes"), and the navigation page down.htm written from them.
class PricePageSettings {
public:
    QString strBJMode() const { return m_mode; }
    // Whether the own addresses are chosen (Option2) and so editable.
    bool ownAddresses() const { return m_own; }
    std::array<QString, PricePageCount> addresses() const { return m_addresses; }
    void setAddress(int index, const QString &address) { m_addresses[index] = address; }

    void chooseDefaultPages(); // Option1: mode "1", addresses read-only
    void chooseOwnAddresses(); // Option2: mode "2", addresses editable

    // The addresses and the mode from the store: an IfYes of exactly "2" chooses the own
    // addresses, anything else the default pages; a stored IfYes other than "" is kept as the
    // mode as it stands (so an unknown one is written back unchanged).
    void LoadPrice();

    // Whether an address or the mode differs from what LoadPrice() found.
    bool isEdited() const { return m_mode != m_loadedMode || m_addresses != m_loadedAddresses; }

    // Saves the addresses and the mode that changed (the others are left as the store holds them:
    // another copy of the program may have set them since), then writes the navigation page of
    // mode "1" or "2" to `navPagePath` whole (any other mode writes none). False, with `failure`
    // set, when the page could not be written; the old page then stays as it was.
    bool SavePrice(const QString &navPagePath, WriteFailure *failure = nullptr) const;

    static QString addressKey(int index); // "A 0" .. "A 8"

private:
    QString m_mode = QStringLiteral("1");
    bool m_own = false;
    std::array<QString, PricePageCount> m_addresses;
    QString m_loadedMode = m_mode;
    std::array<QString, PricePageCount> m_loadedAddresses;
};
