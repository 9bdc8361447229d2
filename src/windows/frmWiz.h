#pragma once

#include "controls/partrow/partrowboxes.h"
#include "windows/wizardmodel.h"

#include <QWidget>
#include <array>

class QLabel;
class QTextEdit;
class XButton;

// The configuration wizard: part rows 0..13 in three steps, each row working like the designer's,
// with a buying tip from note.nte for the row being edited and the catalogue note of a picked
// model. Finish copies the rows into the designer (through its change handling) and closes;
// Cancel and the close box leave the designer alone. Its callers close an open wizard before
// showing it, so it always starts fresh.
class frmWiz : public QWidget {
    Q_OBJECT

public:
    using Row = PartRowBoxes<QLineEdit>; // the warranty is typed

    explicit frmWiz(QWidget *parent = nullptr);

    void changePanel(); // shows the current step's page, title and Next caption, and focuses its first field
    void cmdBack_Click();
    void cmdNext_Click();

    WizardModel &wizard() { return m_wizard; }
    const Row &row(int i) const { return m_rows[i]; }
    QWidget *picMain(int step) const { return m_pages[step]; }
    QLabel *lblPanel;
    QTextEdit *txtBuyTip;
    QTextEdit *txtDIYNote;
    XButton *cmdBack;
    XButton *cmdNext;
    XButton *cmdCancel;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildRow(int i);
    void connectRow(int i);

    WizardModel m_wizard;
    std::array<QWidget *, WizardModel::StepCount> m_pages{};
    std::array<Row, BasicPartCount> m_rows{};
};
