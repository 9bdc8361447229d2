#include "controls/partrow/editcombo.h"

#include "controls/partrow/editcomboaccessible.h"
#include "platform/cuttexttip.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>
#include <QStylePainter>
#include <QWheelEvent>

#include <vector>

namespace {

// The style keeps the boxes it has drawn for reuse, told apart by their size, state and palette
// object. Every field that is given its colours has a palette object of its own, so a window of
// sixty boxes of three sizes drew sixty of them; one object for each set of colours lets equal
// boxes be drawn once.
const QPalette &sharedPalette(const QPalette &palette)
{
    static std::vector<QPalette> palettes;
    for (const QPalette &shared : palettes) {
        if (shared == palette)
            return shared;
    }
    constexpr std::size_t MostKept = 16; // a window uses two or three; never grows without bound
    if (palettes.size() == MostKept)
        palettes.erase(palettes.begin());
    return palettes.emplace_back(palette);
}

} // namespace

EditCombo::EditCombo(QWidget *parent)
    : QComboBox(parent)
{
    installEditComboAccessibility();
    // When editing finishes on a text equal to an entry, QComboBox selects that entry and reports
    // it as activated. Flag that span: the first connections run before the combo box's own,
    // which setLineEdit() makes, and the last ones after them.
    auto *edit = new QLineEdit(this);
    for (auto finished : {&QLineEdit::returnPressed, &QLineEdit::editingFinished})
        connect(edit, finished, this, [this] { m_finishingEdit = true; });
    // setLineEdit() gives an edit field that has no completer one of its own, bound to the list:
    // the costliest part of a combo box, and these complete nothing. An empty completer shared by
    // all of them stands in while the field is set, and is taken off again at once.
    static QPointer<QCompleter> placeholder;
    if (!placeholder)
        placeholder = new QCompleter(QCoreApplication::instance());
    edit->setCompleter(placeholder);
    setLineEdit(edit);
    setCompleter(nullptr);
    for (auto finished : {&QLineEdit::returnPressed, &QLineEdit::editingFinished})
        connect(edit, finished, this, [this] { m_finishingEdit = false; });
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    setFocusPolicy(Qt::StrongFocus);
    // Every change of the text is a Change (typing, an input method, a screen reader setting it)
    // but two: the window showing a text, and a pick, for which QComboBox sets the text of the
    // entry it has just made current, before it reports the new index.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_showing && currentIndex() == m_reportedIndex)
            Q_EMIT Change(text);
    });
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) { m_reportedIndex = index; });
    connect(this, &QComboBox::activated, this, [this](int position) {
        lineEdit()->setCursorPosition(0); // a picked name shows from its start
        if (!m_finishingEdit)
            Q_EMIT Click(position);
    });
    connect(edit, &QLineEdit::textChanged, this, &EditCombo::updateTip);
}

void EditCombo::updateTip()
{
    const QLineEdit *edit = lineEdit();
    setToolTip(CutTextTip(edit->fontMetrics(), edit->text(), edit->contentsRect().width() - 4));
}

void EditCombo::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event); // places the edit field
    updateTip();
}

void EditCombo::showPopup()
{
    QComboBox::showPopup();
    QWidget *popup = view()->window();
    const QScreen *screen = this->screen();
    if (!screen || popup == window())
        return;
    const QRect available = screen->availableGeometry();
    // What the popup has beside its entries: its frame, and the scroll bar of a long list.
    const int besideEntries = popup->width() - view()->viewport()->width();
    const int wanted = std::min(view()->sizeHintForColumn(0) + besideEntries, available.width());
    if (wanted <= popup->width())
        return;
    QRect place = popup->geometry();
    place.setWidth(wanted);
    if (place.right() > available.right())
        place.moveRight(available.right());
    place.moveLeft(std::max(place.left(), available.left()));
    popup->setGeometry(place);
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
    const QScopedValueRollback showing(m_showing, true);
    if (lineEdit()->text() != text) {
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(0); // an assigned text shows from its start
    }
    const int entry = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0 && entry != currentIndex()) {
        const QSignalBlocker blocker(this);
        setCurrentIndex(entry);
    }
    m_reportedIndex = currentIndex();
}

void EditCombo::setList(const QStringList &entries)
{
    const QScopedValueRollback showing(m_showing, true);
    const QString text = currentText();
    {
        const QSignalBlocker blocker(this);
        clear();
        addItems(entries);
        setCurrentIndex(-1); // no entry picked: the first arrow key goes to the first entry
    }
    showText(text);
}

void EditCombo::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.palette = sharedPalette(option.palette);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void EditCombo::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
