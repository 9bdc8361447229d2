/*
 * Checks Gdi::translateColor. A value with a zero top byte is a plain colour returned as it is.
 * 0x80000000 plus an index from 0 to 0x1E picks a system colour, and anything else yields no
 * value. init installs a ScopedSystemColors over the classic table and resets the table before
 * each test, and cleanup ends the scope, so one test's changes never reach the next. The last test
 * switches to the application palette to show that roles the palette has follow it.
 */
#include "platform/gdi/colortranslation.h"
#include "platform/gdi/systemcolors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

#include <optional>

using Gdi::ColorRef;
using Gdi::rgb;

class tst_colortranslation : public QObject {
    Q_OBJECT
    std::optional<Gdi::ScopedSystemColors> m_colours;

private Q_SLOTS:
    void init()
    {
        m_colours.emplace(Gdi::SystemColorSource::ClassicTable);
        // The table is reset as well as re-scoped, since classicTableChangesAndResets changes an
        // entry.
        Gdi::resetClassicTable();
    }
    void cleanup() { m_colours.reset(); }

    void translate_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<ColorRef>("expected");
        QTest::newRow("rgb is itself") << quint32(0x00563412) << true << rgb(0x12, 0x34, 0x56);
        QTest::newRow("white") << quint32(0x00FFFFFF) << true << rgb(255, 255, 255);
        QTest::newRow("button face") << quint32(0x8000000F) << true << rgb(212, 208, 200);
        QTest::newRow("button text") << quint32(0x80000012) << true << rgb(0, 0, 0);
        QTest::newRow("grey text") << quint32(0x80000011) << true << rgb(128, 128, 128);
        QTest::newRow("highlight") << quint32(0x8000000D) << true << rgb(10, 36, 106);
        QTest::newRow("first index") << quint32(0x80000000) << true << rgb(212, 208, 200);
        QTest::newRow("last index") << quint32(0x8000001E) << true << rgb(212, 208, 200);
        // 0x1F is one past the last valid index 0x1E, so no colour comes back.
        QTest::newRow("index past the last") << quint32(0x8000001F) << false << ColorRef(0);
        // Bits above the low byte make the index invalid even though the low byte 0x0F alone would
        // be button face.
        QTest::newRow("index in higher bits") << quint32(0x8000010F) << false << ColorRef(0);
        // A top byte of 0x01 is not a system colour, so no value.
        QTest::newRow("palette index") << quint32(0x01000005) << false << ColorRef(0);
        QTest::newRow("other high byte") << quint32(0x7F000000) << false << ColorRef(0);
        QTest::newRow("minus one") << quint32(0xFFFFFFFF) << false << ColorRef(0);
    }
    void translate()
    {
        QFETCH(quint32, value);
        QFETCH(bool, translated);
        QFETCH(ColorRef, expected);
        const auto result = Gdi::translateColor(value);
        QCOMPARE(result.has_value(), translated);
        if (translated)
            QCOMPARE(*result, expected);
    }

    void classicTableChangesAndResets()
    {
        Gdi::setClassicColor(Gdi::SystemColor::BtnFace, rgb(240, 240, 240));
        // systemColorValue gives the 0x80000000 form; for BtnFace that is 0x8000000F, as the next
        // check shows after the reset.
        QCOMPARE(*Gdi::translateColor(Gdi::systemColorValue(Gdi::SystemColor::BtnFace)), rgb(240, 240, 240));
        Gdi::resetClassicTable();
        QCOMPARE(*Gdi::translateColor(0x8000000F), rgb(212, 208, 200));
    }

    void systemColourFollowsThePalette()
    {
        // Emplacing replaces the classic-table scope for this test only; cleanup resets it
        // afterwards.
        m_colours.emplace(Gdi::SystemColorSource::ApplicationPalette);
        const QPalette original = QGuiApplication::palette();
        QPalette p = original;
        p.setColor(QPalette::Button, QColor(1, 2, 3));
        p.setColor(QPalette::ButtonText, QColor(4, 5, 6));
        QGuiApplication::setPalette(p);
        // 0x8000000F follows QPalette::Button and 0x80000012 follows ButtonText.
        QCOMPARE(*Gdi::translateColor(0x8000000F), rgb(1, 2, 3));
        QCOMPARE(*Gdi::translateColor(0x80000012), rgb(4, 5, 6));

        p.setColor(QPalette::Button, QColor(200, 100, 50));
        QGuiApplication::setPalette(p);
        QCOMPARE(*Gdi::translateColor(0x8000000F), rgb(200, 100, 50));
        // A colour the palette has no role for still comes from the table.
        QCOMPARE(*Gdi::translateColor(0x80000002), rgb(10, 36, 106));
        // Puts the palette back so it does not outlive this test.
        QGuiApplication::setPalette(original);
    }
};

QTEST_MAIN(tst_colortranslation)
#include "tst_colortranslation.moc"
