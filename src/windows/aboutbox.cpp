/*
 * Reuses the splash window as a modal About box, its timer stopped and centred over the owner when
 * one is given.
 */
#include "windows/aboutbox.h"

#include "app/forms.h"
#include "windows/frmSplash.h"

#include <QTimer>

void ShowAboutBox(QWidget *owner)
{
    Forms::unload<frmSplash>(); // each showing is a fresh window
    frmSplash &about = Forms::get<frmSplash>();
    about.Timer1()->stop();
    if (owner)
        about.move(owner->geometry().center() - about.rect().center());
    about.exec();
}
