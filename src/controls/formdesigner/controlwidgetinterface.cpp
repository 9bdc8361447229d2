#include "controls/formdesigner/controlwidgetinterface.h"

#include "controls/formdesigner/controlstaskmenu.h"
#include "platform/dialogservices.h"

#include <QDesignerFormEditorInterface>
#include <QExtensionManager>

#include <mutex>

ControlWidgetInterface::ControlWidgetInterface(Description description, QObject *parent)
    : QObject(parent), m_description(std::move(description))
{
}

void ControlWidgetInterface::initialize(QDesignerFormEditorInterface *core)
{
    if (m_initialized)
        return;
    // In Qt Designer, too, the controls' pages show Qt's message box and file dialog.
    static std::once_flag dialogServices;
    std::call_once(dialogServices, InstallDialogServices);
    // One factory serves both controls; the first of them to be initialised registers it.
    static bool taskMenuRegistered = false;
    if (!taskMenuRegistered && core && core->extensionManager()) {
        QExtensionManager *manager = core->extensionManager();
        manager->registerExtensions(new ControlsTaskMenuFactory(manager), Q_TYPEID(QDesignerTaskMenuExtension));
        taskMenuRegistered = true;
    }
    m_initialized = true;
}
