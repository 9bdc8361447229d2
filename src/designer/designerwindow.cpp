/*
 * Forwards the other windows' designer calls to the single frmDIY kept by Forms. model(), show()
 * and openFile() load it on demand through Forms::get, while settleUnsavedChanges() and
 * closeWithoutEnding() check isLoaded() first, so they never load the window just to answer.
 */
#include "designer/designerwindow.h"

#include "app/forms.h"
#include "designer/designerwindowcommands.h"
#include "designer/frmDIY.h"

namespace DesignerWindow {

bool isLoaded()
{
    return Forms::isLoaded<frmDIY>();
}

DesignerModel &model()
{
    return Forms::get<frmDIY>().model();
}

void show()
{
    frmDIY &designer = Forms::get<frmDIY>();
    designer.show();
    designer.raise();
    designer.activateWindow();
}

bool openFile(const QString &path)
{
    return Forms::get<frmDIY>().openFile(path);
}

bool settleUnsavedChanges()
{
    return !isLoaded() || Forms::get<frmDIY>().wiring().commands().settleUnsavedChanges();
}

bool closeWithoutEnding()
{
    return !isLoaded() || Forms::get<frmDIY>().wiring().closeWithoutEnding();
}

} // namespace DesignerWindow
