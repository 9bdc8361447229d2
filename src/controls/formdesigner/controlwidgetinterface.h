/*
 * Adapts one control to the designer's custom widget interface. Every query is answered from the
 * Description given at construction, the group is fixed and the icon is empty, and widgets are
 * made through its create function. initialize() does its work once per instance, as m_initialized
 * records.
 */
#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>

// One of the program's controls as the form designer's widget box offers it.
class ControlWidgetInterface : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    struct Description {
        QString name;        // the class name
        QString includeFile;
        QString toolTip;
        bool container = false;
        QString domXml;      // the widget as a new form holds it
        // Must be set: createWidget calls it without a check, so an empty function throws
        // std::bad_function_call.
        std::function<QWidget *(QWidget *parent)> create;
    };

    ControlWidgetInterface(Description description, QObject *parent);

    QString name() const override { return m_description.name; }
    QString group() const override { return QStringLiteral("Velquin"); }
    QString toolTip() const override { return m_description.toolTip; }
    // What's This text is the tool tip again.
    QString whatsThis() const override { return m_description.toolTip; }
    QString includeFile() const override { return m_description.includeFile; }
    QIcon icon() const override { return {}; }
    bool isContainer() const override { return m_description.container; }
    QString domXml() const override { return m_description.domXml; }
    QWidget *createWidget(QWidget *parent) override { return m_description.create(parent); }
    bool isInitialized() const override { return m_initialized; }
    void initialize(QDesignerFormEditorInterface *core) override;

private:
    Description m_description;
    bool m_initialized = false;
};
