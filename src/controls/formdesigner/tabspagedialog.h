#pragma once

#include <QDialog>
#include <QVariantList>

class QPushButton;
class TabsPage;
class xpKestrelTab;

// The frame the form designer shows the "Tabs" page in: OK, Cancel and Apply, with Apply offered
// while the page holds edits. Whatever one action of the page changes on the strip goes into the
// form through the form window's cursor as one command, so the form saves it and one Undo takes
// it back.
class TabsPageDialog : public QDialog {
    Q_OBJECT

public:
    TabsPageDialog(xpKestrelTab *tabStrip, QWidget *parent = nullptr);

    TabsPage *page() const { return m_page; }

private:
    bool apply();
    void recordInForm();
    QVariantList pageValues() const;
    void setPageValues(const QVariantList &values);

    xpKestrelTab *m_tabStrip;
    TabsPage *m_page;
    QPushButton *m_apply;
    // The strip's values the form holds, as last recorded there.
    QVariantList m_recorded;
};
