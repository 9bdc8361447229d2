#pragma once

#include <QComboBox>

// A combo box with an edit field, as the part rows of the designer and the wizard use it. Its list
// positions are catalogue indexes, so typed text is never inserted into the list and nothing is
// completed. It reports the two events the rows tell apart:
//   Change(text): the text changed, however: typing, an input method, a screen reader, an
//   assignment through setText();
//   Click(position): an entry was picked from the list or with the arrow keys or wheel (the edit
//   text then shows that entry, which is not a Change). A typed text that happens to equal an
//   entry stays a typed text when editing finishes (Enter, focus out): it is no pick.
// Assign texts through setText(), which shows them from their start; showText() shows a text
// without a Change. A picked text shows from its start too, and the field's tip holds a text
// longer than the field.
class EditCombo : public QComboBox {
    Q_OBJECT

public:
    explicit EditCombo(QWidget *parent = nullptr);

    QString Text() const { return currentText(); }
    // Assigns the edit text; emits Change when it differs from the current one.
    void setText(const QString &text);
    // Shows a text without any event (the window mirroring its model); when an entry has that
    // text, the arrow keys go on from it.
    void showText(const QString &text);
    // Replaces the list, keeping the edit text (an entry equal to it becomes the current one).
    void setList(const QStringList &entries);

    // The list opens as wide as its longest entry (within the screen), not as narrow as the field,
    // so long model names are read whole.
    void showPopup() override;

protected:
    // The wheel picks only in the focused box, so scrolling over the window changes no row.
    void wheelEvent(QWheelEvent *event) override;
    // Draws as QComboBox does, with a palette object shared by all boxes of the same colours.
    void paintEvent(QPaintEvent *event) override;
    // A box of a hidden frame or page has its size only once it is shown: its tip is measured
    // again then.
    void resizeEvent(QResizeEvent *event) override;

Q_SIGNALS:
    void Change(const QString &text);
    void Click(int position);

private:
    void updateTip(); // the text as the tip when the field cannot show it whole, else no tip

    bool m_finishingEdit = false;
    bool m_showing = false;  // showText() or setList() at work: no Change
    int m_reportedIndex = -1; // the current entry as last reported or shown; a pick moves away from it
};
