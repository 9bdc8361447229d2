#pragma once

#include <QAccessibleWidget>
#include <QHash>

class xpKestrelTab;

// What the tab strip tells Qt's accessibility layer: a page tab list whose first children are
// its tabs (each with its caption, selected, disabled and off-screen states and a press
// action), followed by the widgets placed on it.
class TabStripAccessible : public QAccessibleWidget {
public:
    explicit TabStripAccessible(QWidget *widget);
    ~TabStripAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Installs the factory that gives every strip this interface (once per program).
    static void install();

private:
    xpKestrelTab *strip() const;
    mutable QHash<int, QAccessible::Id> m_tabs;  // tab number -> registered interface
};
