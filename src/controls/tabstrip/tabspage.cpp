/*
 * A design-time page that edits one tab of a strip at a time. The scroll bar picks the tab,
 * hsb_Change loads that tab's fields into the boxes, and writeFieldsToTab writes them back on
 * Apply, before moving to another tab or before adding a tab. Every edit sets the changed flag
 * through setChanged, and the flag stays set until the frame clears it. A width that is not a
 * whole number stops the write entirely and keeps the current tab shown.
 */
#include "controls/tabstrip/tabspage.h"

#include "controls/tabstrip/mCommonDialog.h"
#include "controls/tabstrip/xpkestreltab.h"
#include "platform/gdi/colortranslation.h"
#include "platform/messagebox.h"
#include "platform/picturefile.h"
#include "platform/twips.h"
#include "platform/wholenumber.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

#include <limits>

namespace {

constexpr int ScrollBarColor = 0; // the system colour of scroll-bar tracks

} // namespace

TabsPage::TabsPage(QWidget *parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Tabs"));
    // The page and its controls are placed in twips and converted to pixels by the platform
    // helper.
    setFixedSize(Twips::toPixels(4800), Twips::toPixels(3600));

    const auto label = [this](const QString &caption, const QRect &place) {
        auto *lbl = new QLabel(caption, this);
        lbl->setGeometry(place);
        return lbl;
    };
    QLabel *indexLabel = label(QStringLiteral("Index :"), Twips::rect(285, 270, 975, 255));
    m_index = new QLineEdit(this);
    m_index->setObjectName(QStringLiteral("txtIndex"));
    m_index->setReadOnly(true);
    m_index->setGeometry(Twips::rect(1470, 240, 735, 285));
    QPalette indexColours = m_index->palette();
    // The index box is painted in the scroll-bar system colour, or in rgb(200, 200, 200) when that
    // colour cannot be translated.
    indexColours.setColor(QPalette::Base,
                          QColor::fromRgb(Gdi::toQRgb(Gdi::translateColor(Gdi::systemColorValue(ScrollBarColor))
                                                          .value_or(Gdi::rgb(200, 200, 200)))));
    m_index->setPalette(indexColours);
    indexLabel->setBuddy(m_index);

    m_hsb = new QScrollBar(Qt::Horizontal, this);
    m_hsb->setObjectName(QStringLiteral("hsb"));
    // The range stays 1..1 until LoadTabPage sets the maximum to the strip's tab count.
    m_hsb->setRange(1, 1);
    m_hsb->setValue(1);
    m_hsb->setGeometry(Twips::rect(2220, 240, 435, 285));
    m_hsb->setAccessibleName(QStringLiteral("Index"));

    m_addTab = new QPushButton(QStringLiteral("Add Tab"), this);
    m_addTab->setObjectName(QStringLiteral("cmdAddTab"));
    m_addTab->setGeometry(Twips::rect(2700, 240, 1035, 285));
    m_delete = new QPushButton(QStringLiteral("Delete"), this);
    m_delete->setObjectName(QStringLiteral("cmdDelete"));
    m_delete->setGeometry(Twips::rect(3780, 240, 945, 285));

    const std::array<QString, 3> captions{QStringLiteral("Tab Text :"), QStringLiteral("Tab Width :"),
                                          QStringLiteral("ToolTip Text :")};
    const std::array<int, 3> tops{600, 960, 1320};
    const std::array<int, 3> widths{3255, 1095, 3255};
    // Box 0 holds the caption, box 1 the width and box 2 the tooltip text.
    for (size_t i = 0; i < m_txt.size(); ++i) {
        // The captions take the room up to their boxes, so that "ToolTip Text :" is not cut.
        QLabel *lbl = label(captions[i], Twips::rect(270, tops[i], 1470 - 270, 255));
        m_txt[i] = new QLineEdit(this);
        m_txt[i]->setObjectName(QStringLiteral("txt%1").arg(i));
        m_txt[i]->setGeometry(Twips::rect(1470, tops[i], widths[i], 285));
        lbl->setBuddy(m_txt[i]);
        // textChanged also fires on the page's own setText calls whenever the text differs, so
        // loading a tab's fields can set the flag too.
        connect(m_txt[i], &QLineEdit::textChanged, this, &TabsPage::setChanged);
    }

    // Check boxes with the box to the right of the caption.
    const auto check = [this](const QString &caption, const char *name, const QRect &place) {
        auto *box = new QCheckBox(caption, this);
        box->setObjectName(QLatin1String(name));
        box->setLayoutDirection(Qt::RightToLeft);
        box->setGeometry(place);
        connect(box, &QCheckBox::toggled, this, &TabsPage::setChanged);
        return box;
    };
    m_enabled = check(QStringLiteral("Enabled"), "chkTabEn", Twips::rect(270, 1815, 1395, 255));
    m_autoSize = check(QStringLiteral("AutoSize"), "chkAuto", Twips::rect(270, 2235, 1395, 240));

    m_frame = new QGroupBox(QStringLiteral("Tab Picture"), this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setGeometry(Twips::rect(2265, 1695, 2460, 1335));
    m_picTab = new QLabel(m_frame);
    m_picTab->setObjectName(QStringLiteral("picTab"));
    m_picTab->setAccessibleName(QStringLiteral("Tab Picture"));
    m_picTab->setFrameShape(QFrame::StyledPanel);
    m_picTab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picTab->setGeometry(Twips::rect(135, 270, 930, 870));
    const auto pictureButton = [this](QStyle::StandardPixmap icon, const QString &name, const QString &tip,
                                      const QRect &place) {
        auto *button = new QToolButton(m_frame);
        button->setObjectName(name);
        button->setIcon(style()->standardIcon(icon));
        button->setToolTip(tip);
        button->setAccessibleName(tip);
        button->setGeometry(place);
        return button;
    };
    m_openPicture = pictureButton(QStyle::SP_DialogOpenButton, QStringLiteral("cmdOpenDlg"),
                                  QStringLiteral("Load Picture"), Twips::rect(1170, 285, 435, 435));
    m_removePicture = pictureButton(QStyle::SP_DialogDiscardButton, QStringLiteral("cmdDel"),
                                    QStringLiteral("Remove Picture"), Twips::rect(1695, 285, 435, 435));

    // Any move of the scroll bar, whether by arrow, drag or keyboard, loads the chosen tab through
    // hsb_Change.
    connect(m_hsb, &QScrollBar::valueChanged, this, &TabsPage::hsb_Change);
    connect(m_addTab, &QPushButton::clicked, this, &TabsPage::cmdAddTab_Click);
    connect(m_delete, &QPushButton::clicked, this, &TabsPage::cmdDelete_Click);
    connect(m_openPicture, &QToolButton::clicked, this, &TabsPage::cmdOpenDlg_Click);
    connect(m_removePicture, &QToolButton::clicked, this, &TabsPage::cmdDel_Click);
}

void TabsPage::LoadTabPage(xpKestrelTab *tabStrip)
{
    // The QPointer turns null if the strip is destroyed, and each handler that touches the strip
    // checks for that.
    m_TabStrip = tabStrip;
    // With no strip, or a strip with no tabs, the boxes keep what they showed.
    if (!m_TabStrip || m_TabStrip->NumberOfTabs() == 0)
        return;
    m_hsb->setMaximum(m_TabStrip->NumberOfTabs());
    m_index->setText(QStringLiteral("1"));
    // Any pending edits then go to tab 1 when the scroll bar stands elsewhere.
    m_ShownTab = 1;
    // The scroll bar may already stand on its value and so emit nothing, which is why the tab is
    // loaded directly.
    hsb_Change(m_hsb->value());
}

void TabsPage::hsb_Change(int position)
{
    // The index box follows the position even when the move is then refused and set back.
    m_index->setText(QString::number(position));
    if (!m_TabStrip)
        return;
    // Pending edits belong to the tab shown until now; one that cannot be applied keeps it shown.
    // The move is refused here and the reason told once, after this change: a box opened inside
    // it would swallow the release of a held arrow, whose repeat would then step on for ever.
    if (m_changed && position != m_ShownTab) {
        // A failed write leaves the strip untouched and the boxes as the user typed them.
        if (!writeFieldsToTab()) {
            endPressOnScrollBar();
            // Blocking signals while the value is set back keeps this handler from running again
            // for the old tab.
            const QSignalBlocker quiet(m_hsb);
            m_hsb->setValue(m_ShownTab);
            m_index->setText(QString::number(m_ShownTab));
            // Further steps of a held arrow, made before the queued call runs, queue no second
            // message.
            if (!m_moveRefusalPending) {
                m_moveRefusalPending = true;
                QMetaObject::invokeMethod(this, &TabsPage::tellMoveRefused, Qt::QueuedConnection);
            }
            return;
        }
        // m_changed stays set here; only the frame clears it.
        Q_EMIT tabStripChanged();
    }
    m_ShownTab = position;
    // The new tab's caption, width, flags and picture replace the contents of the boxes.
    m_txt[0]->setText(m_TabStrip->TabCaption(position));
    m_txt[1]->setText(QString::number(m_TabStrip->TabWidth(position)));
    m_enabled->setChecked(m_TabStrip->TabEnabled(position));
    m_autoSize->setChecked(m_TabStrip->AutoSize(position));
    setPicture(m_TabStrip->TabPicture(position));
    // Position 0 arises after the last tab is deleted: setMaximum(0) also lowers the slider's
    // minimum to 0, and no tab is left to delete.
    m_delete->setEnabled(position != 0);
}

bool TabsPage::ApplyTabPage()
{
    // With no strip this returns false and shows no message.
    if (!m_TabStrip)
        return false;
    if (!writeFieldsToTab()) {
        tellWidthRefused();
        return false;
    }
    Q_EMIT tabStripChanged();
    return true;
}

bool TabsPage::writeFieldsToTab()
{
    // An empty width box is filled with 60 before it is read, so the user sees the value that gets
    // applied.
    if (m_txt[1]->text().isEmpty())
        m_txt[1]->setText(QStringLiteral("60"));
    // The width is checked before any setter runs, which is why a bad width writes nothing.
    const std::optional<qint32> width = roundedWholeNumber(m_txt[1]->text(), std::numeric_limits<qint32>::min(),
                                                           std::numeric_limits<qint32>::max());
    if (!width)
        return false;
    // The fields go to m_ShownTab, which during a move still differs from the scroll bar's new
    // value.
    m_TabStrip->setTabCaption(m_ShownTab, m_txt[0]->text());
    m_TabStrip->setTabWidth(m_ShownTab, *width);
    m_TabStrip->setTabEnabled(m_ShownTab, m_enabled->isChecked());
    m_TabStrip->setAutoSize(m_ShownTab, m_autoSize->isChecked());
    m_TabStrip->setTabPicture(m_ShownTab, m_picture);
    return true;
}

void TabsPage::endPressOnScrollBar()
{
    // The scroll bar ends a press on its release: the repeat of a held arrow stops and the arrow
    // comes up, even when the real release goes to the box that tells why. Without a press it
    // ignores the release.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), m_hsb->mapToGlobal(QPointF()), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_hsb, &release);
}

void TabsPage::tellWidthRefused()
{
    MsgBox(QStringLiteral("Tab Width must be a whole number; nothing was applied to tab %1.").arg(m_ShownTab),
           MessageIcon::Exclamation, MessageButtons::Ok, this);
    // Focus goes to the width box so the value can be corrected.
    m_txt[1]->setFocus();
}

void TabsPage::tellMoveRefused()
{
    // The flag is cleared first so that a later refusal can queue its message again.
    m_moveRefusalPending = false;
    tellWidthRefused();
}

void TabsPage::cmdAddTab_Click()
{
    if (!m_TabStrip)
        return;
    // Pending edits go to the tab shown before the new tab is added; a bad width stops the add.
    if (m_changed && !writeFieldsToTab()) {
        tellWidthRefused();
        return;
    }
    // The returned count is used both as the new scroll maximum and as the new tab's number; the
    // tab gets width 60, no caption, is enabled and auto-sized, and has no picture.
    const int count = m_TabStrip->AddTab(60, QString(), true, true, Picture());
    {
        // The scroll bar keeps its place: the new tab is edited through the boxes as they stand.
        const QSignalBlocker quiet(m_hsb);
        m_hsb->setMaximum(count);
    }
    m_ShownTab = count;
    // The picture and check boxes are set to match AddTab's arguments, while the caption and width
    // boxes keep their text.
    setPicture(Picture());
    m_enabled->setChecked(true);
    m_autoSize->setChecked(true);
    // The flag makes the next apply or move write the boxes to the new tab.
    setChanged();
    Q_EMIT tabStripChanged();
}

void TabsPage::cmdDelete_Click()
{
    if (!m_TabStrip)
        return;
    m_TabStrip->DeleteTab();
    m_hsb->setMaximum(m_TabStrip->NumberOfTabs()); // a position beyond it moves and shows that tab
    setChanged();
    Q_EMIT tabStripChanged();
}

void TabsPage::cmdOpenDlg_Click()
{
    const QString path = mCommonDialog::ShowOpenFileDialog(QStringLiteral("Load Picture"),
                                                           QStringLiteral("All Picture Files|*.bmp;*.ico;*.gif"),
                                                           QStringLiteral("*.*"), this);
    // An empty path means the dialog was cancelled; the flag is still set below.
    if (!path.isEmpty()) {
        const std::optional<Picture> loaded = loadPictureFile(path);
        if (!loaded) {
            // A file that cannot be read leaves both the picture and the flag as they were.
            MsgBox(QStringLiteral("The picture cannot be read: %1").arg(path), MessageIcon::Exclamation,
                   MessageButtons::Ok, this);
            return;
        }
        setPicture(*loaded);
    }
    setChanged();
}

void TabsPage::cmdDel_Click()
{
    setPicture(Picture());
    setChanged();
}

void TabsPage::setPicture(const Picture &picture)
{
    // Setting the same picture again changes nothing and leaves the flag alone.
    if (picture == m_picture)
        return;
    m_picture = picture;
    if (picture.isEmpty()) {
        // When the picture is cleared, the box keeps the size of the last picture.
        m_picTab->setPixmap(QPixmap());
    } else {
        // The box takes the size of its picture.
        m_picTab->setPixmap(QPixmap::fromImage(picture.image));
        m_picTab->resize(picture.image.size());
    }
    setChanged();
}

// The signal fires on every call, not only when the flag first turns on.
void TabsPage::setChanged()
{
    m_changed = true;
    Q_EMIT changedFlagSet();
}
