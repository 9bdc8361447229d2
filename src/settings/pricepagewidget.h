#pragma once

#include "settings/pricenavpage.h"

#include <QWidget>

#include <array>

class PricePageSettings;
class QLineEdit;
class QRadioButton;

// The settings centre's price-page page: default pages or own addresses, and the nine address
// boxes, editable only with the own addresses chosen. It shows its PricePageSettings and forwards
// what the user does.
class PricePageWidget : public QWidget {
    Q_OBJECT

public:
    PricePageWidget(PricePageSettings &settings, QWidget *parent = nullptr);

    QRadioButton *defaultPages() const { return m_default; }
    QRadioButton *ownAddresses() const { return m_own; }
    QLineEdit *addressBox(int index) const { return m_addresses[index]; }

private:
    void showMode();

    PricePageSettings &m_settings;
    QRadioButton *m_default;
    QRadioButton *m_own;
    std::array<QLineEdit *, PricePageCount> m_addresses;
};
