#include "controls/formdesigner/controlwidgetinterface.h"

#include "controls/formdesigner/controlstaskmenu.h"

#include <QDesignerFormEditorInterface>
#include <QExtensionManager>

ControlWidgetInterface::ControlWidgetInterface(Description description, QObject *parent)
    : QObject(parent), m_description(std::move(description))
{
}

void ControlWidgetInterface::initialize(QDesignerFormEditorInterface *core)
{
    if (m_initialized)
        return;
    // One factory serves both controls; the first of them to be initialised registers it.
    static bool taskMenuRegistered = false;
    if (!taskMenuRegistered && core && core->extensionManager()) {
        QExtensionManager *manager = core->extensionManager();
        manager->registerExtensions(new ControlsTaskMenuFactory(manager), Q_TYPEID(QDesignerTaskMenuExtension));
        taskMenuRegistered = true;
    }
    m_initialized = true;
}
