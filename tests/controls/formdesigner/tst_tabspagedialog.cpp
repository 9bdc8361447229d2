#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesignerComponents>
#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerFormWindowManagerInterface>
#include <QDesignerIntegration>
#include <QDesignerTaskMenuExtension>
#include <QDialog>
#include <QDialogButtonBox>
#include <QExtensionManager>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <functional>

// The "Tabs" page as Qt Designer runs it: a form holding a tab strip, the page opened from the
// strip's task menu, and what each action on the page leaves in the form's undo history. The
// plugin carries its own copy of the controls, so they are known here by names and properties.
class tst_tabspagedialog : public QObject {
    Q_OBJECT

    QDesignerFormEditorInterface *m_core = nullptr;
    QDesignerFormWindowInterface *m_form = nullptr;
    QWidget *m_strip = nullptr;

    QUndoStack &history() { return *m_form->commandHistory(); }
    QStringList captions() const { return m_strip->property("TabCaptions").toStringList(); }
    QStringList widths() const { return m_strip->property("TabWidths").toStringList(); }
    int tabCount() const { return m_strip->property("NumberOfTabs").toInt(); }

    // Opens the page on the strip from its task menu, lets `act` work on the dialog and closes it
    // with `closeWith` (OK or Cancel).
    void onPage(const std::function<void(QDialog &)> &act, QDialogButtonBox::StandardButton closeWith)
    {
        auto *menu = qt_extension<QDesignerTaskMenuExtension *>(m_core->extensionManager(), m_strip);
        QVERIFY(menu);
        bool acted = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            act(*dialog);
            acted = true;
            dialog->findChild<QDialogButtonBox *>()->button(closeWith)->click();
        });
        // Should the page not open as expected, it is closed rather than left waiting.
        QTimer::singleShot(10000, this, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        menu->preferredEditAction()->trigger();
        QVERIFY(acted);
    }

    template <typename T> static T *control(QDialog &dialog, const char *name)
    {
        T *found = dialog.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("the page has no %s", name);
        return found;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Only this plugin: the form editor finds designer plugins in a "designer" folder below
        // each library path.
        QCoreApplication::setLibraryPaths({QFileInfo(QStringLiteral(VELQUIN_DESIGNER_PLUGIN)).absoluteDir().absoluteFilePath(QStringLiteral(".."))});
        m_core = QDesignerComponents::createFormEditor(this);
        new QDesignerIntegration(m_core, this); // the form windows ask it what the designer offers
        QDesignerComponents::initializePlugins(m_core);
    }

    void init()
    {
        m_form = m_core->formWindowManager()->createFormWindow();
        QVERIFY(m_form->setContents(QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <property name="geometry"><rect><x>0</x><y>0</y><width>500</width><height>300</height></rect></property>
  <widget class="xpKestrelTab" name="strip">
   <property name="geometry"><rect><x>0</x><y>0</y><width>400</width><height>200</height></rect></property>
   <property name="NumberOfTabs"><number>3</number></property>
  </widget>
 </widget>
</ui>
)")));
        m_strip = m_form->mainContainer()->findChild<QWidget *>(QStringLiteral("strip"));
        QVERIFY(m_strip);
        QCOMPARE(tabCount(), 3);
        history().clear();
    }

    void cleanup()
    {
        delete m_form;
        m_form = nullptr;
    }

    // An apply is one step in the form's history, and Undo takes it back whole.
    void applyIsOneStep()
    {
        const QStringList captionsBefore = captions();
        const QStringList widthsBefore = widths();
        onPage([](QDialog &page) {
            control<QLineEdit>(page, "txt0")->setText(QStringLiteral("常规"));
            control<QLineEdit>(page, "txt1")->setText(QStringLiteral("90"));
        }, QDialogButtonBox::Ok);
        QCOMPARE(history().count(), 1);
        QCOMPARE(captions().at(0), QStringLiteral("常规"));
        QCOMPARE(widths().at(0), QStringLiteral("90"));
        history().undo();
        QCOMPARE(captions(), captionsBefore);
        QCOMPARE(widths(), widthsBefore);
        history().redo();
        QCOMPARE(captions().at(0), QStringLiteral("常规"));
        QCOMPARE(widths().at(0), QStringLiteral("90"));
    }

    // Add Tab over an edit not yet applied applies it and adds the tab: one action, one step.
    void addTabOverAnEditIsOneStep()
    {
        const QStringList captionsBefore = captions();
        onPage([](QDialog &page) {
            control<QLineEdit>(page, "txt0")->setText(QStringLiteral("价格"));
            control<QPushButton>(page, "cmdAddTab")->click();
        }, QDialogButtonBox::Cancel);
        QCOMPARE(history().count(), 1);
        QCOMPARE(tabCount(), 4);
        QCOMPARE(captions().at(0), QStringLiteral("价格"));
        history().undo();
        QCOMPARE(tabCount(), 3);
        QCOMPARE(captions(), captionsBefore);
        history().redo();
        QCOMPARE(tabCount(), 4);
        QCOMPARE(captions().at(0), QStringLiteral("价格"));
    }

    void deleteIsOneStep()
    {
        m_strip->setProperty("TabCaptions", QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        onPage([](QDialog &page) { control<QPushButton>(page, "cmdDelete")->click(); }, QDialogButtonBox::Cancel);
        QCOMPARE(history().count(), 1);
        QCOMPARE(tabCount(), 2);
        history().undo();
        QCOMPARE(tabCount(), 3);
        QCOMPARE(captions(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    }

    // A page closed without a change leaves the history as it was.
    void nothingChangedIsNoStep()
    {
        onPage([](QDialog &) {}, QDialogButtonBox::Ok);
        QCOMPARE(history().count(), 0);
    }
};

QTEST_MAIN(tst_tabspagedialog)
#include "tst_tabspagedialog.moc"
