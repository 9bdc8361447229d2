#pragma once

#include "platform/picture.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;
class xpKestrelTab;

// The property page "Tabs": edits the tabs of a placed tab strip at design time (caption, width,
// enabled, auto-size and picture of each tab; a tab added at the end or the last one deleted).
// It reads and writes the strip only through the strip's public members. The frame that shows
// the page keeps the changed flag for it: changedFlagSet() asks for Apply, and after an apply
// the frame clears it with clearChanged().
class TabsPage : public QWidget {
    Q_OBJECT

public:
    explicit TabsPage(QWidget *parent = nullptr);

    // The frame's selection changed: the first selected control becomes the strip edited.
    void LoadTabPage(xpKestrelTab *tabStrip);
    // Writes the fields to the tab shown. A width that is not a whole number in the 32-bit range
    // is reported and nothing at all is written; false then.
    bool ApplyTabPage();

    bool changed() const { return m_changed; }
    void clearChanged() { m_changed = false; }
    int shownTab() const { return m_ShownTab; }
    const Picture &picture() const { return m_picture; }

    // The controls, by their names.
    QLineEdit *txtIndex() const { return m_index; }
    QScrollBar *hsb() const { return m_hsb; }
    QPushButton *cmdAddTab() const { return m_addTab; }
    QPushButton *cmdDelete() const { return m_delete; }
    QLineEdit *txt(int i) const { return m_txt[size_t(i)]; }
    QCheckBox *chkTabEn() const { return m_enabled; }
    QCheckBox *chkAuto() const { return m_autoSize; }
    QLabel *picTab() const { return m_picTab; }
    QToolButton *cmdOpenDlg() const { return m_openPicture; }
    QToolButton *cmdDel() const { return m_removePicture; }

Q_SIGNALS:
    // The page holds edits not yet applied (raised each time the flag is set).
    void changedFlagSet();
    // The page changed the strip itself: raised once at the end of each action that did (an apply,
    // a move to another tab that applied the edits, a tab added or deleted).
    void tabStripChanged();

private:
    void hsb_Change(int position);
    // Writes the fields to the tab shown, or nothing at all when the width is no 32-bit whole number.
    bool writeFieldsToTab();
    void endPressOnScrollBar();
    void tellWidthRefused();
    void tellMoveRefused();
    void cmdAddTab_Click();
    void cmdDelete_Click();
    void cmdOpenDlg_Click();
    void cmdDel_Click();
    void setPicture(const Picture &picture);
    void setChanged();

    QPointer<xpKestrelTab> m_TabStrip;
    int m_ShownTab = 0;
    bool m_changed = false;
    bool m_moveRefusalPending = false;
    Picture m_picture;

    QLineEdit *m_index = nullptr;
    QScrollBar *m_hsb = nullptr;
    QPushButton *m_addTab = nullptr;
    QPushButton *m_delete = nullptr;
    std::array<QLineEdit *, 3> m_txt{};
    QCheckBox *m_enabled = nullptr;
    QCheckBox *m_autoSize = nullptr;
    QGroupBox *m_frame = nullptr;
    QLabel *m_picTab = nullptr;
    QToolButton *m_openPicture = nullptr;
    QToolButton *m_removePicture = nullptr;
};
