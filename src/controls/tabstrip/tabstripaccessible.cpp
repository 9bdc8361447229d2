/*
 * Exposes the strip to accessibility tools as a page-tab list whose children are first its tabs
 * and then its child widgets. Each tab is a small interface that holds only the strip and a
 * one-based number. It is created on first request, registered with Qt's accessibility registry
 * and kept by number, so the same interface is returned each time. The strip's interface deletes
 * these tab interfaces when it goes. A tab's name, state, screen rectangle and press action are
 * all read live from the strip.
 */
#include "controls/tabstrip/tabstripaccessible.h"

#include "controls/tabstrip/accesskey.h"
#include "controls/tabstrip/xpkestreltab.h"
#include "platform/accessiblefactory.h"

#include <QPointer>

namespace {

// A caption as it reads: "&&" is an ampersand, a single "&" only marks the access character.
QString readable(const QString &caption)
{
    // Example: "Save && &Quit" reads as "Save & Quit", and a trailing "&" is dropped.
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                text += caption[++i];
            continue;
        }
        text += caption[i];
    }
    return text;
}

class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(xpKestrelTab *strip, int index) : m_strip(strip), m_index(index) {}

    // A tab stays valid while its strip lives and its number does not exceed the tab count, so
    // deleting tabs invalidates the highest numbers.
    bool isValid() const override { return m_strip && m_index <= m_strip->NumberOfTabs(); }
    // A tab has no QObject of its own.
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_strip); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return readable(m_strip->TabCaption(m_index));
        if (t == QAccessible::Accelerator) {
            const QString key = GetAccessKey(m_strip->TabCaption(m_index));
            // An empty access key gives no accelerator; a key of "q" gives "Alt+Q".
            return key.isEmpty() ? QString() : QStringLiteral("Alt+") + key.toUpper();
        }
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const Gdi::Rect r = m_strip->tabRect(m_index);
        // An empty tab rectangle yields an empty QRect.
        if (r.isEmpty())
            return {};
        // The rectangle is in the strip's pixels, so its top-left corner is mapped to screen
        // coordinates while its size is kept.
        return QRect(m_strip->mapToGlobal(QPoint(r.left, r.top)), QSize(r.width(), r.height()));
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.selectable = true;
        s.selected = m_strip->SelectedTab() == m_index;
        s.disabled = !m_strip->TabEnabled(m_index);
        // A tab outside the visible run counts as both invisible and offscreen.
        s.invisible = m_index < m_strip->firstVisibleTab() || m_index > m_strip->lastVisibleTab();
        s.offscreen = s.invisible;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // A press selects the tab only while the tab is valid and enabled.
        if (name == pressAction() && isValid() && m_strip->TabEnabled(m_index))
            m_strip->setSelectedTab(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<xpKestrelTab> m_strip;
    int m_index;
};

} // namespace

TabStripAccessible::TabStripAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::PageTabList)
{
}

TabStripAccessible::~TabStripAccessible()
{
    // Every tab interface that child() created is freed together with the strip's interface.
    for (QAccessible::Id id : std::as_const(m_tabs))
        QAccessible::deleteAccessibleInterface(id);
}

void TabStripAccessible::install()
{
    installAccessibleFactory<xpKestrelTab, TabStripAccessible>();
}

xpKestrelTab *TabStripAccessible::strip() const { return static_cast<xpKestrelTab *>(widget()); }

int TabStripAccessible::childCount() const
{
    // The tabs come first, then the strip's child widgets.
    return strip()->NumberOfTabs() + QAccessibleWidget::childCount();
}

QAccessibleInterface *TabStripAccessible::child(int index) const
{
    const int tabs = strip()->NumberOfTabs();
    if (index < 0)
        return nullptr;
    // Indexes past the tabs fall through to the widget children, shifted back by the tab count:
    // with 3 tabs, index 3 is the first child widget.
    if (index >= tabs)
        return QAccessibleWidget::child(index - tabs);
    // Child indexes are zero-based, while tab numbers are one-based.
    const int number = index + 1;
    if (!m_tabs.contains(number)) {
        auto *tab = new TabAccessible(strip(), number);
        m_tabs.insert(number, QAccessible::registerAccessibleInterface(tab));
    }
    // The cached id keeps returning the same registered interface for a given tab number.
    return QAccessible::accessibleInterface(m_tabs.value(number));
}

int TabStripAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (auto it = m_tabs.cbegin(); it != m_tabs.cend(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key() - 1;
    }
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    // A widget child's index is shifted past the tabs, which matches the order used by child().
    return widgetIndex < 0 ? -1 : widgetIndex + strip()->NumberOfTabs();
}
