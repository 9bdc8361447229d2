#pragma once

#include <QDialog>

class QPushButton;
class TabsPage;
class xpKestrelTab;

// The frame the form designer shows the "Tabs" page in: OK, Cancel and Apply, with Apply offered
// while the page holds edits. Whatever the page changes on the strip goes into the form through
// the form window's cursor, so the form saves it and Undo takes it back.
class TabsPageDialog : public QDialog {
    Q_OBJECT

public:
    TabsPageDialog(xpKestrelTab *tabStrip, QWidget *parent = nullptr);

    TabsPage *page() const { return m_page; }

private:
    bool apply();
    void recordInForm();

    xpKestrelTab *m_tabStrip;
    TabsPage *m_page;
    QPushButton *m_apply;
};
