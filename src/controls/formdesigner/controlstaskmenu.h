#pragma once

#include <QDesignerTaskMenuExtension>
#include <QExtensionFactory>

class QAction;

// The form designer's task menu on a placed control: "Edit Tabs..." on a tab strip opens its
// "Tabs" page; "About skinButton..." on a button shows the button's credit window.
class ControlsTaskMenu : public QObject, public QDesignerTaskMenuExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)

public:
    ControlsTaskMenu(QWidget *control, QObject *parent);

    QAction *preferredEditAction() const override { return m_action; }
    QList<QAction *> taskActions() const override { return {m_action}; }

private:
    QAction *m_action;
};

class ControlsTaskMenuFactory : public QExtensionFactory {
    Q_OBJECT

public:
    using QExtensionFactory::QExtensionFactory;

protected:
    QObject *createExtension(QObject *object, const QString &iid, QObject *parent) const override;
};
