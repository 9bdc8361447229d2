/*
 * Installs Qt's message box and file dialog as the services the lower layers call.
 */
#include "platform/dialogservices.h"

#include "platform/qtfiledialog.h"
#include "platform/qtmessagebox.h"

void InstallDialogServices()
{
    InstalledService<MessageBoxService>::install(std::make_unique<QtMessageBox>());
    InstalledService<FileDialogService>::install(std::make_unique<QtFileDialog>());
}
