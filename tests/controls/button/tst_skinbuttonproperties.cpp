/*
 * Checks skinButton's property layer against a FakeButtonHost: the values InitProperties sets, the
 * keys WriteProperties emits, that ReadProperties restores each value or falls back to its own
 * defaults, and what each setter shows to the host. place() moves a new host into a new button and
 * keeps a raw pointer, so tests can still read the host's log, tip, enabled flag and
 * fontDescription afterwards. assign() and allProperties() name the same 26 properties; a name in
 * the list that assign does not know records a failure through QFAIL. Two tests use a real parent
 * QWidget instead of a host to check the enabled state and clicks through the window.
 */
#include "controls/button/skinbutton.h"
#include "fakebuttonhost.h"
#include "platform/gdi/systemcolors.h"
#include "platform/propertybag.h"

#include <QSignalSpy>
#include <QTest>

using Gdi::rgb;

class tst_skinbuttonproperties : public QObject {
    Q_OBJECT
    const Gdi::ScopedSystemColors m_colours{Gdi::SystemColorSource::ClassicTable};

    struct Placed {
        // Non-owning: the host's unique_ptr was moved into the button, so this pointer is only
        // valid while button is alive.
        FakeButtonHost *host;
        std::unique_ptr<skinButton> button;
    };

    static Placed place()
    {
        auto host = std::make_unique<FakeButtonHost>();
        // Taken before the move, because host is empty once it has been handed to the skinButton
        // constructor.
        FakeButtonHost *raw = host.get();
        auto button = std::make_unique<skinButton>(std::move(host));
        // Every placed button starts at 75x25 before any property is set or read.
        button->resize(75, 25);
        return {raw, std::move(button)};
    }

    // Gives the property a value other than its default.
    static void assign(skinButton &b, const QString &property)
    {
        // Each value differs from both the InitProperties and the ReadProperties default, for
        // example Style 8 against 0 and 3. The colours use distinct channel triples, so two colour
        // properties swapped on write or read show up in everyPropertySurvivesWriteAndRead.
        if (property == "Style") b.setStyle(8);
        else if (property == "Caption") b.setCaption("OK");
        else if (property == "Icon") b.setIcon({Picture::Kind::Icon, QImage(16, 16, QImage::Format_ARGB32)});
        else if (property == "IconAlign") b.setIconAlign(2);
        else if (property == "IconSize") b.setIconSize(24);
        else if (property == "CaptionAlign") b.setCaptionAlign(1);
        else if (property == "NonThemeStyle") b.setNonThemeStyle(3);
        else if (property == "Enabled") b.setEnabled(false);
        else if (property == "ShowFocus") b.setShowFocus(true);
        else if (property == "UseCustomColors") b.setUseCustomColors(true);
        else if (property == "BackColor") b.setBackColor(rgb(1, 2, 3));
        else if (property == "HighlightColor") b.setHighlightColor(rgb(4, 5, 6));
        else if (property == "FontColor") b.setFontColor(rgb(7, 8, 9));
        else if (property == "FontHighlightColor") b.setFontHighlightColor(rgb(10, 11, 12));
        else if (property == "ToolTipText") b.setToolTipText("tip");
        else if (property == "ToolTipTitle") b.setToolTipTitle("title");
        else if (property == "ToolTipIcon") b.setToolTipIcon(2);
        else if (property == "ToolTipType") b.setToolTipType(0);
        else if (property == "ToolTipBackColor") b.setToolTipBackColor(rgb(13, 14, 15));
        else if (property == "ToolTipForeColor") b.setToolTipForeColor(rgb(16, 17, 18));
        else if (property == "Font") b.setFont({QStringLiteral("Verdana"), 12.0, true, false, true, false, 0});
        else if (property == "ButtonType") b.setButtonType(1);
        else if (property == "MousePointer") b.setMousePointer(11);
        else if (property == "Value") b.setValue(true);
        else if (property == "MaskColor") b.setMaskColor(rgb(255, 0, 255));
        else if (property == "UseMaskColor") b.setUseMaskColor(true);
        else QFAIL(qPrintable("unknown property " + property));
    }

    // A function-local static, built once and shared by every test;
    // everyPropertySurvivesWriteAndRead applies the properties in this order.
    static const QStringList &allProperties()
    {
        static const QStringList names = {
            "Style", "Caption", "Icon", "IconAlign", "IconSize", "CaptionAlign", "NonThemeStyle",
            "Enabled", "ShowFocus", "UseCustomColors", "BackColor", "HighlightColor", "FontColor",
            "FontHighlightColor", "ToolTipText", "ToolTipTitle", "ToolTipIcon", "ToolTipType",
            "ToolTipBackColor", "ToolTipForeColor", "Font", "ButtonType", "MousePointer", "Value",
            "MaskColor", "UseMaskColor"};
        return names;
    }

private Q_SLOTS:

    void newButtonValues()
    {
        Placed p = place();
        // InitProperties defaults differ from ReadProperties' fallbacks: here Caption is "cmdTest"
        // and Style 0, while an empty bag gives "skinButton" and 3 (see missingKeysReadDefaults).
        p.button->InitProperties();
        skinButton &b = *p.button;
        QCOMPARE(b.Style(), 0);
        QCOMPARE(b.Caption(), QString("cmdTest"));
        QCOMPARE(b.IconSize(), qint16(16));
        QVERIFY(b.Icon().isEmpty());
        QCOMPARE(b.captionFormat(), 0x11u);
        QCOMPARE(b.Enabled(), true);
        QCOMPARE(b.BackColor(), rgb(212, 208, 200));
        QCOMPARE(b.HighlightColor(), *Gdi::systemColor(Gdi::SystemColor::Highlight));
        QCOMPARE(b.FontColor(), rgb(0, 0, 0));
        QCOMPARE(b.ToolTipType(), 1);
        QCOMPARE(b.IconAlign(), 0);
        QCOMPARE(b.NonThemeStyle(), 0);
        QCOMPARE(b.MaskColor(), 0u);
        // Only InitProperties has run, so the state is StateNone; after ReadProperties it is
        // StateNormal.
        QCOMPARE(b.state(), StateNone);
        QVERIFY(!b.canTrackMouse()); // a new button is not hooked
        QCOMPARE(skinButton::Version(), QString("3.4.0"));
    }

    // The whole key list is compared at once, so adding, dropping or respelling a key fails here,
    // including Tooltiptitle, iNonThemeStyle and ttForeColor. A fresh button writes no IconSize,
    // Enabled or BackColor key.
    void newButtonWrittenAtOnce()
    {
        Placed p = place();
        p.button->InitProperties();
        PropertyBag bag;
        p.button->WriteProperties(bag);
        QCOMPARE(bag.keys(), (QStringList{"Icon", "Style", "Caption", "IconAlign", "iNonThemeStyle",
                                          "Tooltiptitle", "ToolTipIcon", "ToolTipType", "ttForeColor",
                                          "Font", "MaskColor"}));
        // Each fallback differs from the expected value (-1 against 0, "?" against empty, 1
        // against 0), so a missing key cannot pass by returning its fallback.
        QCOMPARE(bag.read<qint32>("Style", -1), 0);
        QCOMPARE(bag.read<QString>("Caption", "?"), QString("cmdTest"));
        QCOMPARE(bag.read<qint32>("IconAlign", -1), 0);
        QCOMPARE(bag.read<qint32>("iNonThemeStyle", -1), 0);
        QCOMPARE(bag.read<QString>("Tooltiptitle", "?"), QString());
        QCOMPARE(bag.read<qint32>("ToolTipIcon", -1), 0);
        QCOMPARE(bag.read<qint32>("ToolTipType", -1), 1);
        QCOMPARE(bag.read<Gdi::ColorRef>("ttForeColor", 1), 0u);
        QCOMPARE(bag.read<Gdi::ColorRef>("MaskColor", 1), 0u);
        QVERIFY(bag.read<Picture>("Icon", {Picture::Kind::Other, {}}).isEmpty());
        // The written Font is whatever the host supplied, not a fixed face.
        QCOMPARE(bag.read<FontDescription>("Font", {}), p.host->fontDescription);
    }

    void everyPropertySurvivesWriteAndRead()
    {
        Placed a = place();
        a.button->InitProperties();
        for (const QString &property : allProperties())
            assign(*a.button, property);
        PropertyBag bag;
        a.button->WriteProperties(bag);
        // These keys are looked up with their exact odd spelling, so they stay readable by bags
        // written before.
        for (const char *oddKey : {"USeCustomColors", "Tooltiptitle", "iNonThemeStyle", "ttBackColor", "ttForeColor"})
            QVERIFY2(bag.contains(oddKey), oddKey);

        // The second button never runs InitProperties, so every value it ends with comes from the
        // bag alone.
        Placed b = place();
        b.button->ReadProperties(bag);
        const skinButton &x = *a.button, &y = *b.button;
        QCOMPARE(y.Style(), x.Style());
        QCOMPARE(y.Caption(), x.Caption());
        QCOMPARE(y.Icon(), x.Icon());
        QCOMPARE(y.IconAlign(), x.IconAlign());
        QCOMPARE(y.IconSize(), x.IconSize());
        QCOMPARE(y.CaptionAlign(), x.CaptionAlign());
        QCOMPARE(y.NonThemeStyle(), x.NonThemeStyle());
        QCOMPARE(y.Enabled(), false);
        QCOMPARE(y.ShowFocus(), true);
        QCOMPARE(y.UseCustomColors(), true);
        QCOMPARE(y.BackColor(), rgb(1, 2, 3));
        QCOMPARE(y.HighlightColor(), rgb(4, 5, 6));
        QCOMPARE(y.FontColor(), rgb(7, 8, 9));
        QCOMPARE(y.FontHighlightColor(), rgb(10, 11, 12));
        QCOMPARE(y.ToolTipText(), QString("tip"));
        QCOMPARE(b.host->tip, QString("tip")); // the container holds it until the pointer comes
        QCOMPARE(y.ToolTipTitle(), QString("title"));
        QCOMPARE(y.ToolTipIcon(), 2);
        QCOMPARE(y.ToolTipType(), 0);
        QCOMPARE(y.ToolTipBackColor(), rgb(13, 14, 15));
        QCOMPARE(y.ToolTipForeColor(), rgb(16, 17, 18));
        QCOMPARE(y.Font(), x.Font());
        QCOMPARE(y.ButtonType(), 1);
        QCOMPARE(y.MousePointer(), qint16(11));
        QCOMPARE(y.Value(), true);
        QCOMPARE(y.MaskColor(), rgb(255, 0, 255));
        QCOMPARE(y.UseMaskColor(), true);
        // Unlike InitProperties alone, which leaves StateNone, reading properties puts the button
        // in StateNormal.
        QCOMPARE(y.state(), StateNormal);
    }

    void missingKeysReadDefaults_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("Style") << "Style" << QVariant(3);
        QTest::newRow("Caption") << "Caption" << QVariant("skinButton");
        QTest::newRow("IconSize") << "IconSize" << QVariant(16);
        QTest::newRow("IconAlign") << "IconAlign" << QVariant(1);
        QTest::newRow("CaptionAlign") << "CaptionAlign" << QVariant(0);
        QTest::newRow("NonThemeStyle") << "NonThemeStyle" << QVariant(5);
        QTest::newRow("Enabled") << "Enabled" << QVariant(true);
        QTest::newRow("BackColor") << "BackColor" << QVariant(rgb(212, 208, 200));
        QTest::newRow("FontHighlightColor") << "FontHighlightColor" << QVariant(rgb(0, 0, 0));
        QTest::newRow("ToolTipType") << "ToolTipType" << QVariant(1);
        // The row names record that the ToolTipBackColor fallback is the InfoText colour and the
        // ToolTipForeColor fallback is the InfoBk colour.
        QTest::newRow("ToolTipBackColor is the tip text colour")
            << "ToolTipBackColor" << QVariant(*Gdi::systemColor(Gdi::SystemColor::InfoText));
        QTest::newRow("ToolTipForeColor is the tip background")
            << "ToolTipForeColor" << QVariant(*Gdi::systemColor(Gdi::SystemColor::InfoBk));
        QTest::newRow("MaskColor") << "MaskColor" << QVariant(rgb(192, 192, 192));
        QTest::newRow("MousePointer") << "MousePointer" << QVariant(0);
    }
    // The button reads an empty bag, so every value checked is ReadProperties' own fallback.
    void missingKeysReadDefaults()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        Placed p = place();
        p.button->ReadProperties(PropertyBag{});
        const skinButton &b = *p.button;
        // IconSize and MousePointer are qint16 and are widened to int, so each QVariant holds the
        // same type as the QVariant(int) in the data row. A property missing from this hash yields
        // an invalid QVariant and fails the compare.
        const QHash<QString, QVariant> got = {
            {"Style", b.Style()}, {"Caption", b.Caption()}, {"IconSize", int(b.IconSize())},
            {"IconAlign", b.IconAlign()}, {"CaptionAlign", b.CaptionAlign()},
            {"NonThemeStyle", b.NonThemeStyle()}, {"Enabled", b.Enabled()}, {"BackColor", b.BackColor()},
            {"FontHighlightColor", b.FontHighlightColor()}, {"ToolTipType", b.ToolTipType()},
            {"ToolTipBackColor", b.ToolTipBackColor()}, {"ToolTipForeColor", b.ToolTipForeColor()},
            {"MaskColor", b.MaskColor()}, {"MousePointer", int(b.MousePointer())}};
        QCOMPARE(got.value(property), expected);
    }

    // A caption left empty stays empty; "skinButton" itself needs no key.
    void emptyCaptionSurvives_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("empty") << QString();
        // This caption equals ReadProperties' fallback, so it round-trips whether or not a key is
        // written.
        QTest::newRow("read default") << QString("skinButton");
        QTest::newRow("other") << QString("取消");
    }
    void emptyCaptionSurvives()
    {
        QFETCH(QString, caption);
        Placed a = place();
        a.button->InitProperties();
        a.button->setCaption(caption);
        PropertyBag bag;
        a.button->WriteProperties(bag);
        Placed b = place();
        b.button->ReadProperties(bag);
        QCOMPARE(b.button->Caption(), caption);
    }

    // A tip text the container holds is stored: the window keeps no other copy of it.
    void containerTipTextIsStored()
    {
        // No InitProperties: the button starts from the bag's single ToolTipText key.
        Placed a = place();
        PropertyBag in;
        in.write<QString>("ToolTipText", "保存配置");
        a.button->ReadProperties(in);
        // Reading the text hands it straight to the host.
        QCOMPARE(a.host->tip, QString("保存配置"));
        PropertyBag out;
        a.button->WriteProperties(out);
        Placed b = place();
        b.button->ReadProperties(out);
        QCOMPARE(b.host->tip, QString("保存配置"));
        QCOMPARE(b.button->ToolTipText(), QString("保存配置"));
    }

    void setterSideEffects_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QStringList>("expected");
        // Six properties that change the layout log their change and then two paints; for example
        // Style gives "changed:Style", "paint", "paint".
        const QStringList relayout = {"paint", "paint"}; // the layout step paints, then again
        for (const char *name : {"Style", "Icon", "IconAlign", "IconSize", "CaptionAlign", "NonThemeStyle"})
            QTest::newRow(name) << name << QStringList{QString("changed:") + name} + relayout;
        QTest::newRow("Caption") << "Caption" << QStringList{"changed:Caption", "paint"};
        // Enabled paints first, logs its change, then tells the host to disable (enabled:0).
        QTest::newRow("Enabled") << "Enabled" << QStringList{"paint", "changed:Enabled", "enabled:0"};
        for (const char *name : {"ShowFocus", "UseCustomColors", "BackColor", "HighlightColor", "FontColor",
                                 "FontHighlightColor", "ToolTipType", "ToolTipBackColor", "ToolTipForeColor",
                                 "ButtonType", "Value", "MaskColor", "UseMaskColor", "ToolTipText"})
            QTest::newRow(name) << name << QStringList{QString("changed:") + name, "paint"};
        // The host log spells these two names TooltipTitle and TooltipIcon, which differs from the
        // property names.
        QTest::newRow("ToolTipTitle") << "ToolTipTitle" << QStringList{"changed:TooltipTitle", "paint"};
        QTest::newRow("ToolTipIcon") << "ToolTipIcon" << QStringList{"changed:TooltipIcon", "paint"};
        // Font paints before it logs its change, the reverse of most setters.
        QTest::newRow("Font") << "Font" << QStringList{"paint", "changed:Font"};
        // MousePointer logs its change but never repaints.
        QTest::newRow("MousePointer") << "MousePointer" << QStringList{"changed:MousePointer"};
    }
    void setterSideEffects()
    {
        QFETCH(QString, property);
        QFETCH(QStringList, expected);
        Placed p = place();
        p.button->InitProperties();
        // Shown and spied before the log is cleared, so only the setter's own entries are
        // compared.
        p.button->show();
        QSignalSpy clicks(p.button.get(), &skinButton::Click);
        p.host->log.clear();
        assign(*p.button, property);
        QCOMPARE(p.host->log, expected);
        // No setter may emit Click, Value and ButtonType included.
        QCOMPARE(clicks.count(), 0);
    }

    void enabledReturnsToNormalBeforePainting()
    {
        Placed p = place();
        p.button->InitProperties();
        p.button->show();
        p.button->setEnabled(false);
        QCOMPARE(p.button->state(), StateDisabled);
        QVERIFY(!p.host->enabled);
        p.button->setEnabled(true);
        // Re-enabling gives StateNormal and turns the host back on.
        QCOMPARE(p.button->state(), StateNormal);
        QVERIFY(p.host->enabled);
    }

    // Stored as disabled: painted disabled, and disabled in the window, so no click gets through.
    void storedDisabledButtonIsDisabledInItsWindow()
    {
        QWidget window;
        // The window owns the button as its parent; no FakeButtonHost is used, so enabled state
        // and clicks go through real Qt widgets.
        auto *button = new skinButton(&window);
        button->setGeometry(10, 10, 75, 25);
        PropertyBag bag;
        bag.write<bool>("Enabled", false);
        bag.write<qint32>("Style", 8);
        button->ReadProperties(bag);
        window.show();
        // The click below only reaches the button once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicks(button, &skinButton::Click);
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->state(), StateDisabled);
        // (30, 12) lies inside the 75x25 button placed at (10, 10).
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(30, 12));
        QCOMPARE(clicks.count(), 0);
    }

    // The window disabling the button widget itself shows it disabled too; the property stays.
    void windowDisablingTheWidgetPaintsItDisabled()
    {
        QWidget window;
        auto *button = new skinButton(&window);
        button->setGeometry(0, 0, 75, 25);
        PropertyBag bag;
        bag.write<qint32>("Style", 8);
        button->ReadProperties(bag);
        window.show();
        QCOMPARE(button->state(), StateNormal);
        // The cast calls QWidget::setEnabled rather than skinButton's Enabled property setter.
        static_cast<QWidget *>(button)->setEnabled(false);
        QCOMPARE(button->state(), StateDisabled);
        // Disabling the widget changes the painted state but not the stored Enabled property.
        QVERIFY(button->Enabled());
        static_cast<QWidget *>(button)->setEnabled(true);
        QCOMPARE(button->state(), StateNormal);
        // Toggling the property afterwards still ends with an enabled widget in StateNormal.
        button->setEnabled(false);
        button->setEnabled(true);
        QCOMPARE(button->state(), StateNormal);
        QVERIFY(button->isEnabled());
    }

    void ambientDefaultChangeRepaints()
    {
        Placed p = place();
        p.button->InitProperties();
        p.button->show();
        p.host->log.clear();
        // A BackColor ambient change leaves the button unpainted; DisplayAsDefault repaints it
        // once.
        p.button->AmbientChanged("BackColor");
        QCOMPARE(p.host->paints(), 0);
        p.button->AmbientChanged("DisplayAsDefault");
        QCOMPARE(p.host->paints(), 1);
    }
};

// The moc include is needed because a Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_skinbuttonproperties)
#include "tst_skinbuttonproperties.moc"
