/*
 * Loads the form designer plugin from the file named by VELQUIN_DESIGNER_PLUGIN and reaches its
 * widgets through the collection interface, which initTestCase stores in m_collection before any
 * other function uses it. Each control is checked for its description to the designer and the
 * class of the widget it creates. Properties are then set and read by name on created widgets, and
 * a saved form text holding both controls, with an embedded PNG picture, is built through
 * QUiLoader with only the plugin's folder searched, its properties read back from the loaded
 * widgets.
 */
#include <QBuffer>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <QFileInfo>
#include <QPluginLoader>
#include <QTest>
#include <QUiLoader>
#include <QWidget>

// The form designer plugin as the designer itself finds it: loaded from its file, asked for its
// widgets, and used to build a saved form. The plugin carries its own copy of the controls, so
// its widgets are known here by class name and properties only.
class tst_controlsplugin : public QObject {
    Q_OBJECT

    QDesignerCustomWidgetInterface *widget(const QString &name)
    {
        // Returns the first widget whose name matches, or nullptr when the collection has none.
        for (QDesignerCustomWidgetInterface *w : m_collection->customWidgets())
            if (w->name() == name)
                return w;
        return nullptr;
    }

    QDesignerCustomWidgetCollectionInterface *m_collection = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        // The loader only builds the plugin's root instance; what it offers comes from the cast
        // below.
        QPluginLoader loader(QStringLiteral(VELQUIN_DESIGNER_PLUGIN));
        QObject *instance = loader.instance();
        // errorString says why loading failed and becomes the failure message.
        QVERIFY2(instance, qPrintable(loader.errorString()));
        // qobject_cast yields nullptr when the instance does not implement the collection
        // interface.
        m_collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(instance);
        QVERIFY(m_collection);
    }

    void describesBothControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("container");
        QTest::addColumn<QString>("includeFile");
        QTest::newRow("tab strip") << "xpKestrelTab" << true << "controls/tabstrip/xpkestreltab.h";
        QTest::newRow("button") << "skinButton" << false << "controls/button/skinbutton.h";
    }
    void describesBothControls()
    {
        QFETCH(QString, name);
        QFETCH(bool, container);
        QFETCH(QString, includeFile);
        // The collection must hold exactly the two controls listed in the rows.
        QCOMPARE(m_collection->customWidgets().size(), 2);
        QDesignerCustomWidgetInterface *w = widget(name);
        QVERIFY(w);
        QCOMPARE(w->group(), QStringLiteral("Velquin"));
        QCOMPARE(w->isContainer(), container);
        QCOMPARE(w->includeFile(), includeFile);
        // The XML the designer drops into a form has to name the class the plugin creates.
        QVERIFY(w->domXml().contains(QStringLiteral("class=\"%1\"").arg(name)));

        QWidget parent;
        QWidget *created = w->createWidget(&parent);
        QVERIFY(created);
        // The classes are not linked here, so the created widget is known only by the class name
        // its meta-object reports.
        QCOMPARE(QString::fromLatin1(created->metaObject()->className()), name);
    }

    void propertiesGoByTheirOwnNames()
    {
        QWidget parent;
        QWidget *strip = widget(QStringLiteral("xpKestrelTab"))->createWidget(&parent);
        strip->resize(400, 120);
        // A new strip starts with one tab.
        QCOMPARE(strip->property("NumberOfTabs").toInt(), 1);
        // setProperty returns true only for a property the class declares, so this confirms
        // NumberOfTabs is a declared property and not a dynamic one.
        QVERIFY(strip->setProperty("NumberOfTabs", 3));
        // Raising the count to 3 gives each tab the caption TabN.
        QCOMPARE(strip->property("TabCaptions").toStringList(),
                 (QStringList{QStringLiteral("Tab1"), QStringLiteral("Tab2"), QStringLiteral("Tab3")}));
        QVERIFY(strip->setProperty("TabHeight", 10));
        // The 10 that was set is raised to 22.
        QCOMPARE(strip->property("TabHeight").toInt(), 22); // the strip's own lower bound

        QWidget *button = widget(QStringLiteral("skinButton"))->createWidget(&parent);
        QVERIFY(button->setProperty("Style", 8));
        // The caption keeps its ampersand marker and non-Latin text exactly as given.
        QVERIFY(button->setProperty("Caption", QStringLiteral("确定(&O)")));
        QCOMPARE(button->property("Style").toInt(), 8);
        QCOMPARE(button->property("Caption").toString(), QStringLiteral("确定(&O)"));
    }

    // A form as the designer saves it opens again with the controls' properties: tabs with their
    // captions, widths, flags and pictures, and the button's look.
    void savedFormOpensWithItsProperties()
    {
        // A 4 by 4 blue image saved as PNG and stored as base64 text behind "bitmap:", the form a
        // TabPictures entry takes here.
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        QByteArray png;
        QBuffer pngBuffer(&png);
        pngBuffer.open(QIODevice::WriteOnly);
        picture.save(&pngBuffer, "PNG");
        const QString pictureText = QStringLiteral("bitmap:") + QString::fromLatin1(png.toBase64());

        // The form carries tab properties as string lists, one entry per tab; &amp; is the XML
        // escape for the ampersand in the first caption.
        const QString form = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <widget class="xpKestrelTab" name="xpKestrelTab1">
   <property name="geometry"><rect><x>0</x><y>0</y><width>400</width><height>200</height></rect></property>
   <property name="NumberOfTabs"><number>3</number></property>
   <property name="TabCaptions"><stringlist><string>常规(&amp;G)</string><string>价格</string><string>厂商</string></stringlist></property>
   <property name="TabWidths"><stringlist><string>60</string><string>90</string><string>75</string></stringlist></property>
   <property name="TabEnabledStates"><stringlist><string>1</string><string>0</string><string>1</string></stringlist></property>
   <property name="TabAutoSizes"><stringlist><string>1</string><string>0</string><string>0</string></stringlist></property>
   <property name="TabPictures"><stringlist><string></string><string>%1</string><string></string></stringlist></property>
   <property name="Alignment"><number>3</number></property>
  </widget>
  <widget class="skinButton" name="cmdOK">
   <property name="geometry"><rect><x>0</x><y>210</y><width>81</width><height>25</height></rect></property>
   <property name="Style"><number>8</number></property>
   <property name="Caption"><string>确定</string></property>
   <property name="BackColor"><UInt>16777215</UInt></property>
  </widget>
 </widget>
</ui>
)")
                                 .arg(pictureText);
        // Only this plugin: Qt's own designer plugins (the browser's among them) stay unloaded.
        QCoreApplication::setLibraryPaths({});
        // Plugin paths are cleared before the plugin's own folder is added, so this plugin alone
        // can supply the two classes.
        QUiLoader loader;
        loader.clearPluginPaths();
        loader.addPluginPath(QFileInfo(QStringLiteral(VELQUIN_DESIGNER_PLUGIN)).absolutePath());
        // Confirms the strip's class came from the plugin before the form is loaded.
        QVERIFY(loader.availableWidgets().contains(QStringLiteral("xpKestrelTab")));
        QByteArray xml = form.toUtf8();
        QBuffer buffer(&xml);
        // The top-level widget belongs to the caller; unique_ptr deletes it and its children when
        // the function returns.
        std::unique_ptr<QWidget> loaded(loader.load(&buffer));
        QVERIFY2(loaded, qPrintable(loader.errorString()));

        auto *strip = loaded->findChild<QWidget *>(QStringLiteral("xpKestrelTab1"));
        QVERIFY(strip);
        QCOMPARE(strip->property("NumberOfTabs").toInt(), 3);
        QCOMPARE(strip->property("TabCaptions").toStringList(),
                 (QStringList{QStringLiteral("常规(&G)"), QStringLiteral("价格"), QStringLiteral("厂商")}));
        QCOMPARE(strip->property("TabWidths").toStringList(),
                 (QStringList{QStringLiteral("60"), QStringLiteral("90"), QStringLiteral("75")}));
        QCOMPARE(strip->property("TabEnabledStates").toStringList(),
                 (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")}));
        QCOMPARE(strip->property("TabAutoSizes").toStringList(),
                 (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}));
        // Only the second tab has a picture, and it comes back as the same text that went in.
        QCOMPARE(strip->property("TabPictures").toStringList().at(1), pictureText);
        QCOMPARE(strip->property("Alignment").toInt(), 3);

        auto *button = loaded->findChild<QWidget *>(QStringLiteral("cmdOK"));
        QVERIFY(button);
        QCOMPARE(button->property("Style").toInt(), 8);
        QCOMPARE(button->property("Caption").toString(), QStringLiteral("确定"));
        // BackColor is written as a UInt element and read back with toUInt.
        QCOMPARE(button->property("BackColor").toUInt(), 16777215u);
    }
};

QTEST_MAIN(tst_controlsplugin)
#include "tst_controlsplugin.moc"
