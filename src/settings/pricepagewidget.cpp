/*
 * Builds the price-page form: two radio buttons, a hint, and one labelled address box per page,
 * placed on rows from 3 down. Each box writes its text into the settings on every change. The
 * radio buttons call the settings' choose methods, after which showMode makes every box read-only
 * unless own addresses are chosen. The settings object is held by reference, not owned, so it must
 * outlive the widget.
 */
#include "settings/pricepagewidget.h"

#include "platform/palettecolour.h"
#include "settings/pricepagesettings.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

PricePageWidget::PricePageWidget(PricePageSettings &settings, QWidget *parent)
    : QWidget(parent), m_settings(settings)
{
    m_default = new QRadioButton(QStringLiteral("使用 Velquin 默认"), this);
    m_own = new QRadioButton(QStringLiteral("使用 自定义访问地址"), this);
    auto *hint = new QLabel(QStringLiteral("例如：http://www.example.com/hard/bj/1.htm"), this);
    setPaletteColour(hint, QPalette::WindowText, QColor(0x80, 0x80, 0x80));

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setVerticalSpacing(2);
    layout->addWidget(m_default, 0, 0, 1, 2);
    layout->addWidget(m_own, 1, 0, 1, 2);
    layout->addWidget(hint, 2, 0, 1, 2);
    for (int i = 0; i < PricePageCount; ++i) {
        auto *label = new QLabel(PricePageNames()[i], this);
        // The box starts with the loaded address. The textChanged connection is made afterwards,
        // so this first text does not go through setAddress.
        auto *box = new QLineEdit(settings.addresses()[i], this);
        setPaletteColour(box, QPalette::Base, QColor(0xDD, 0xF0, 0xE0));
        label->setBuddy(box);
        layout->addWidget(label, 3 + i, 0);
        layout->addWidget(box, 3 + i, 1);
        // i is captured by value, so each box writes only its own index.
        connect(box, &QLineEdit::textChanged, this, [this, i](const QString &text) { m_settings.setAddress(i, text); });
        m_addresses[i] = box;
    }
    layout->setColumnStretch(1, 1);
    // A stretch on the row below the last box keeps the rows packed at the top.
    layout->setRowStretch(3 + PricePageCount, 1);

    // The stored choice is shown first: an unknown stored mode stays the mode until an option is
    // chosen. From then on the option that becomes checked, however, sets the mode.
    (settings.ownAddresses() ? m_own : m_default)->setChecked(true);
    // This runs before the toggled connections exist, so checking the stored option does not call
    // a choose method and an unknown stored mode survives.
    showMode();
    connect(m_default, &QRadioButton::toggled, this, [this](bool checked) {
        // Switching options toggles both buttons; only the newly checked one acts.
        if (!checked)
            return;
        m_settings.chooseDefaultPages();
        showMode();
    });
    connect(m_own, &QRadioButton::toggled, this, [this](bool checked) {
        if (!checked)
            return;
        m_settings.chooseOwnAddresses();
        showMode();
    });
}

void PricePageWidget::showMode()
{
    for (QLineEdit *box : m_addresses)
        box->setReadOnly(!m_settings.ownAddresses());
}
