#include "controls/formdesigner/tabspagedialog.h"

#include "controls/tabstrip/tabspage.h"
#include "controls/tabstrip/xpkestreltab.h"

#include <QDesignerFormWindowCursorInterface>
#include <QDesignerFormWindowInterface>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// The strip's properties the page changes, the tab count first: set in this order they make the
// strip again from nothing.
constexpr std::array<const char *, 6> PageProperties{"NumberOfTabs",     "TabCaptions",  "TabWidths",
                                                     "TabEnabledStates", "TabAutoSizes", "TabPictures"};

} // namespace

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

    m_recorded = pageValues();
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

QVariantList TabsPageDialog::pageValues() const
{
    QVariantList values;
    for (const char *name : PageProperties)
        values << m_tabStrip->property(name);
    return values;
}

void TabsPageDialog::setPageValues(const QVariantList &values)
{
    for (size_t i = 0; i < PageProperties.size(); ++i)
        m_tabStrip->setProperty(PageProperties[i], values[qsizetype(i)]);
}

void TabsPageDialog::recordInForm()
{
    const QVariantList changed = pageValues();
    QDesignerFormWindowInterface *form = QDesignerFormWindowInterface::findFormWindow(m_tabStrip);
    if (form && changed != m_recorded) {
        // The page has changed the strip directly. A command takes its old values from the strip,
        // so the strip goes back to what the form holds first, and the change is made again as
        // one command. The tab count goes first when tabs were added (the lists then find their
        // tabs) and last when tabs were deleted (so that Undo adds them back before their lists).
        const bool added = changed[0].toInt() >= m_recorded[0].toInt();
        setPageValues(m_recorded);
        form->beginCommand(tr("Edit Tabs"));
        for (size_t k = 0; k < PageProperties.size(); ++k) {
            const size_t i = added ? k : (k + 1) % PageProperties.size();
            if (changed[qsizetype(i)] != m_recorded[qsizetype(i)])
                form->cursor()->setWidgetProperty(m_tabStrip, QString::fromLatin1(PageProperties[i]),
                                                  changed[qsizetype(i)]);
        }
        form->endCommand();
    }
    m_recorded = changed;
}
