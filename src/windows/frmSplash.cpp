#include "windows/frmSplash.h"

#include "app/forms.h"
#include "app/programversion.h"
#include "app/startupchoice.h"
#include "designer/designerwindow.h"
#include "platform/centreonscreen.h"
#include "platform/fontdescription.h"
#include "platform/programdir.h"
#include "platform/settingsstore.h"
#include "platform/twips.h"
#include "windows/frmMain.h"
#include "windows/settopmost.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QTimer>

namespace {

QLabel *infoLabel(const QString &text, QWidget *parent, int left, int top)
{
    auto *label = new QLabel(text, parent);
    label->setFont(FontDescription{QStringLiteral("Verdana"), 9}.toQFont());
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->move(Twips::toPixels(left), Twips::toPixels(top));
    label->adjustSize();
    return label;
}

// The date of the file's last modification in the regional short format, or nothing. The date
// is formatted on its own rather than cut from the date and time at the first blank, which in
// regions whose dates hold blanks ("9 Mar 2006") would leave only the day.
QString fileDate(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return QLocale::system().toString(info.lastModified().date(), QLocale::ShortFormat);
}

} // namespace

frmSplash::frmSplash(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(Twips::toPixels(6390), Twips::toPixels(3360));
    setAccessibleName(QStringLiteral("Velquin V7"));

    m_timer = new QTimer(this);
    m_timer->setInterval(TimerInterval);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] {
        LoadFM();
        close();
    });
    m_timer->start();

    // The load steps.
    m_version = infoLabel(QStringLiteral("版本 ") + ProgramVersion(), this, 2760, 2340);
    m_dataVersion = infoLabel(QStringLiteral("资料版本："), this, 3000, 1740);
    const QString date = fileDate(ProgramDir::file(QStringLiteral("price.nte")));
    if (!date.isEmpty()) {
        m_dataVersion->setText(m_dataVersion->text() + date);
        m_dataVersion->adjustSize();
    }
    for (QLabel *label : {m_version, m_dataVersion})
        label->installEventFilter(this);

    centreOnScreen(this);
    SetTopMost(this);
}

void frmSplash::LoadFM()
{
    const QString showDIYForm = SettingsStore::GetSetting(QStringLiteral("Settings"), QStringLiteral("ShowDIYForm"));
    if (ChooseFirstWindow(QStringLiteral("0"), showDIYForm) == FirstWindow::Designer)
        DesignerWindow::show();
    else
        Forms::get<frmMain>().show();
}

void frmSplash::dismiss()
{
    if (m_timer->isActive()) {
        m_timer->stop();
        LoadFM();
    }
    close();
}

void frmSplash::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        dismiss();
}

void frmSplash::keyPressEvent(QKeyEvent *event)
{
    // Keys that type a character, Enter and Esc among them; arrows and function keys type none.
    if (!event->text().isEmpty())
        dismiss();
}

bool frmSplash::eventFilter(QObject *watched, QEvent *event)
{
    // A click on a label is a click on the label, not on the window: it does nothing.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
        return true;
    return QDialog::eventFilter(watched, event);
}

void frmSplash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(38, 84, 160));
    sky.setColorAt(1, QColor(214, 228, 248));
    painter.fillRect(rect(), sky);
    painter.setPen(QColor(255, 255, 255));
    QFont title = FontDescription{QStringLiteral("Verdana"), 26, true}.toQFont();
    painter.setFont(title);
    painter.drawText(QRect(24, 20, width() - 48, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velquin V7"));
    painter.setFont(FontDescription{QStringLiteral("宋体"), 12}.toQFont());
    painter.drawText(QRect(26, 66, width() - 48, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("电脑配置设计"));
    painter.setPen(QColor(38, 84, 160));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
