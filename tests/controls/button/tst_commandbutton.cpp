/*
 * Checks commandButtonProperties, which turns a CommandButtonLayout into a property bag. Also
 * checks placeCommandButton, which builds a running skinButton from the same layout inside a
 * parent widget and returns it for inspection.
 */
#include "controls/button/commandbutton.h"
#include "controls/button/skinbutton.h"
#include "platform/gdi/systemcolors.h"

#include <QSignalSpy>
#include <QTest>

class tst_commandbutton : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};

    // The rectangle divides by 15 into the pixel geometry placedRunningAndClickable expects: 120
    // to 8, 300 + 1320 = 1620 to 108, 1095 to 73 and 435 to 29.
    static CommandButtonLayout saveButton()
    {
        return {QStringLiteral("cmdSave"), QStringLiteral("保存(&S)"), FontDescription{QStringLiteral("宋体"), 9},
                QRect(120, 300 + 660 * 2, 1095, 435), QString()};
    }

private Q_SLOTS:

    void storedAsTheWindowsDesignerWroteThem()
    {
        const PropertyBag bag = commandButtonProperties(saveButton());
        // The keys come back in this order, and ToolTipText is absent while the layout's tooltip
        // is empty.
        QCOMPARE(bag.keys(), (QStringList{"Icon", "Style", "Caption", "IconAlign", "iNonThemeStyle", "Tooltiptitle",
                                          "ToolTipIcon", "ToolTipType", "ttForeColor", "Font", "MaskColor"}));
        // Style is stored as 8, not the read default of 3.
        QCOMPARE(bag.read<qint32>("Style", 3), 8);
        QCOMPARE(bag.read<QString>("Caption", ""), QString("保存(&S)"));
        QCOMPARE(bag.read<FontDescription>("Font", {}), (FontDescription{QStringLiteral("宋体"), 9}));
        CommandButtonLayout withTip = saveButton();
        withTip.toolTip = QStringLiteral("保存当前配置");
        QCOMPARE(commandButtonProperties(withTip).read<QString>("ToolTipText", ""), QString("保存当前配置"));
    }

    void placedRunningAndClickable()
    {
        QWidget window;
        window.resize(200, 400);
        skinButton *b = placeCommandButton(&window, saveButton());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(b->objectName(), QString("cmdSave"));
        QCOMPARE(b->geometry(), QRect(8, 108, 73, 29));
        QCOMPARE(b->Style(), 8);
        QCOMPARE(b->Caption(), QString("保存(&S)"));
        QCOMPARE(b->Font(), (FontDescription{QStringLiteral("宋体"), 9}));
        QVERIFY(b->canTrackMouse());
        // The face mask cuts away the corner, so (0, 0) falls outside.
        QVERIFY(!b->mask().contains(QPoint(0, 0)));
        // The face's ramp starts at the system face + 15 on row 2.
        QCOMPARE(Gdi::fromQRgb(b->surface().pixel(3, 2)), Gdi::rgb(227, 223, 215));
        QSignalSpy clicks(b, &skinButton::Click);
        // One click at (30, 14), inside the face, emits Click once.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(30, 14));
        QCOMPARE(clicks.count(), 1);
    }
};

QTEST_MAIN(tst_commandbutton)
#include "tst_commandbutton.moc"
