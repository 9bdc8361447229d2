#include "designer/editcombo.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QWheelEvent>

EditCombo::EditCombo(QWidget *parent)
    : QComboBox(parent)
{
    // When editing finishes on a text equal to an entry, QComboBox selects that entry and reports
    // it as activated. Flag that span: the first connections run before the combo box's own,
    // which setLineEdit() makes, and the last ones after them.
    auto *edit = new QLineEdit(this);
    for (auto finished : {&QLineEdit::returnPressed, &QLineEdit::editingFinished})
        connect(edit, finished, this, [this] { m_finishingEdit = true; });
    setLineEdit(edit);
    for (auto finished : {&QLineEdit::returnPressed, &QLineEdit::editingFinished})
        connect(edit, finished, this, [this] { m_finishingEdit = false; });
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(20);
    setFocusPolicy(Qt::StrongFocus);
    connect(edit, &QLineEdit::textEdited, this, &EditCombo::Change);
    connect(this, &QComboBox::activated, this, [this](int position) {
        if (!m_finishingEdit)
            Q_EMIT Click(position);
    });
}

void EditCombo::setText(const QString &text)
{
    if (text == currentText())
        return;
    showText(text);
    Q_EMIT Change(text);
}

void EditCombo::showText(const QString &text)
{
    if (lineEdit()->text() != text) {
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(0); // an assigned text shows from its start
    }
    const int entry = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0 && entry != currentIndex()) {
        const QSignalBlocker blocker(this);
        setCurrentIndex(entry);
    }
}

void EditCombo::setList(const QStringList &entries)
{
    const QString text = currentText();
    {
        const QSignalBlocker blocker(this);
        clear();
        addItems(entries);
        setCurrentIndex(-1); // no entry picked: the first arrow key goes to the first entry
    }
    showText(text);
}

void EditCombo::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
