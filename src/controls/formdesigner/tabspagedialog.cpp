#include "controls/formdesigner/tabspagedialog.h"

#include "controls/tabstrip/tabspage.h"
#include "controls/tabstrip/xpkestreltab.h"

#include <QDesignerFormWindowCursorInterface>
#include <QDesignerFormWindowInterface>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

TabsPageDialog::TabsPageDialog(xpKestrelTab *tabStrip, QWidget *parent)
    : QDialog(parent), m_tabStrip(tabStrip), m_page(new TabsPage(this))
{
    setWindowTitle(QStringLiteral("Property Pages - Tabs"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    m_apply = buttons->button(QDialogButtonBox::Apply);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_page);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_page, &TabsPage::changedFlagSet, this, [this] { m_apply->setEnabled(true); });
    connect(m_page, &TabsPage::tabStripChanged, this, &TabsPageDialog::recordInForm);
    connect(m_apply, &QPushButton::clicked, this, &TabsPageDialog::apply);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (apply())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_page->LoadTabPage(tabStrip);
    m_page->clearChanged();
    m_apply->setEnabled(false);
}

bool TabsPageDialog::apply()
{
    if (m_page->changed() && !m_page->ApplyTabPage())
        return false;
    m_page->clearChanged();
    m_apply->setEnabled(false);
    return true;
}

void TabsPageDialog::recordInForm()
{
    QDesignerFormWindowInterface *form = QDesignerFormWindowInterface::findFormWindow(m_tabStrip);
    if (!form)
        return;
    for (const char *name : {"NumberOfTabs", "TabCaptions", "TabWidths", "TabEnabledStates", "TabAutoSizes", "TabPictures"})
        form->cursor()->setWidgetProperty(m_tabStrip, QString::fromLatin1(name), m_tabStrip->property(name));
}
