#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

// The form designer plugin: the tab strip xpKestrelTab and the button skinButton in the widget
// box, with their properties under their own names and their task menus.
class VelquinControlsPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit VelquinControlsPlugin(QObject *parent = nullptr);

    QList<QDesignerCustomWidgetInterface *> customWidgets() const override { return m_widgets; }

private:
    QList<QDesignerCustomWidgetInterface *> m_widgets;
};
