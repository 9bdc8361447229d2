#pragma once

#include <QDialog>

class QLabel;
class QTimer;

// The splash window, which is also the About box. Borderless, centred, kept above the other
// windows. It shows the version and the date of the shop's price list, and closes on its timer
// (1500 ms), on a click on the window or on a key that types a character.
//   Start use (timer on, as created): the first of those shows the next window (LoadFM).
//   About use (timer turned off, shown modal): it only closes.
// Each showing is a fresh window: Forms::get<frmSplash>() creates it, closing unloads it.
class frmSplash : public QDialog {
    Q_OBJECT

public:
    static constexpr int TimerInterval = 1500;

    explicit frmSplash(QWidget *parent = nullptr);

    QTimer *Timer1() const { return m_timer; }
    QLabel *lblVersion() const { return m_version; }
    QLabel *lblDataVer() const { return m_dataVersion; }

    // Shows the designer when ShowDIYForm is "1", else the start window; both modeless.
    static void LoadFM();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dismiss();

    QTimer *m_timer = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_dataVersion = nullptr;
};
