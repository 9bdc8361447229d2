#pragma once

#include "platform/tooldialog.h"
#include "settings/settingscentre.h"

#include <array>

class ManufacturerPageWidget;
class PriceListPageWidget;
class PricePageWidget;
class QCheckBox;
class QPushButton;
class xpKestrelTab;

// The settings centre: a modal dialog whose tab strip switches five pages (start-up options, the
// shop's and the user's own price lists, the manufacturers, the price pages). Built afresh from
// the settings store and the files each time it opens (ShowSettingsCentre); its rules are
// SettingsCentre's.
class frmSet : public ToolDialog {
    Q_OBJECT

public:
    explicit frmSet(QWidget *parent = nullptr);

    SettingsCentre &centre() { return m_centre; }

    xpKestrelTab *xpKestrelTab1;
    QWidget *Picture1; // start-up options
    QWidget *Picture2; // price pages
    QWidget *Picture3; // price.nte
    QWidget *Picture4; // priceself.nte
    QWidget *Picture5; // manufacturers
    std::array<QCheckBox *, StartupOptions::OptionCount> Check1;
    PriceListPageWidget *systemPage;
    PriceListPageWidget *selfPage;
    ManufacturerPageWidget *corpPage;
    PricePageWidget *pricePage;
    QPushButton *Command1; // 确定
    QPushButton *Command2; // 取消

    // OK: saves everything; closes when everything was written.
    void Command1_Click();

    // Cancel, Esc and the close box: asks first when something OK would save was changed.
    void reject() override;

private:
    void showSelectedPage();

    SettingsCentre m_centre;
};

// Opens the settings centre modal to `owner` and returns when it is closed.
void ShowSettingsCentre(QWidget *owner);
