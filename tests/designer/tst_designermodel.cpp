/*
 * Exercises the designer's document model without any widgets. Each test builds a DesignerModel
 * over a manufacturer-name table and a price catalogue that the whole run shares. It then drives
 * the model through setText, pickCorp and pickModel, the reset in NewOrOpen, openConfiguration and
 * SaveFile. The checks read back the row texts, the total string, the dirty flag from IfSave and
 * the window caption. The caption gains " － [name]" once a file is current, and a trailing "*"
 * while that file has unsaved edits.
 */
#include "designer/designermodel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Caption expected whenever no file is current; captions for a current file append " － [name]" to
// it.
const QString plainCaption = QStringLiteral("Velquin V7 － 设计配置");

} // namespace

class tst_designermodel : public QObject {
    Q_OBJECT

    CorpNameTable m_corpNames;
    // Models and prices are stored per part row and manufacturer position; the only way later
    // tests reach them is through the position a pick records.
    std::unique_ptr<PriceCatalogTable> m_catalog = std::make_unique<PriceCatalogTable>();
    // Scratch folder for the save tests; its own path also serves as a save target that is a
    // folder rather than a file.
    QTemporaryDir m_dir;

    // Every test starts from a model that has already run LoadCorp, returned by unique_ptr so that
    // no state carries over between tests.
    std::unique_ptr<DesignerModel> newModel()
    {
        auto model = std::make_unique<DesignerModel>(m_corpNames, *m_catalog);
        model->LoadCorp();
        return model;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // CPU: Intel (two models), AMD (none); 主板 has an empty row; 内存 has 60 names; later rows absent.
        m_corpNames[0] = QStringList{"Intel", "AMD"};
        m_corpNames[1] = QStringList{"酷冷"};
        m_corpNames[2] = QStringList{};
        // Sixty names outnumber the positions the catalogue reaches: corpList still returns all
        // 60, while position 55 has no models.
        QStringList many;
        for (int i = 0; i < 60; ++i)
            many << QStringLiteral("M%1").arg(i);
        m_corpNames[3] = many;
        // Row 0, position 0 (Intel) gets two models priced 1200 and -5; the negative price is what
        // later yields a total of "-5元".
        m_catalog->setModels(0, 0, {{"Core i5", 1200, ""}, {"Core i9", -5, ""}});
        // Row 3 gets one model at position 50 only, the edge that picksOutsideTheCatalogue probes
        // from both sides.
        m_catalog->setModels(3, 50, {{"Shared", 300, ""}});
    }

    void freshLoad()
    {
        const auto model = newModel();
        QCOMPARE(model->caption(), plainCaption);
        // Right after load the total reads "0元" with no sign column, unlike the " 0元" that a reset
        // or a recomputation shows.
        QCOMPARE(model->totalText(), QStringLiteral("0元"));
        // A loaded model already holds the reset configuration: every row has quantity "1" and
        // warranty "一年".
        QCOMPARE(model->configuration(), ResetConfigurationForTest());
        QVERIFY(!model->IfSave());
        QVERIFY(model->UseFile().isEmpty());
        QCOMPARE(model->corpList(0), QStringList({"Intel", "AMD"}));
        QCOMPARE(model->corpList(3).size(), 60);
        for (int i = 4; i < PartCount; ++i)
            QVERIFY(model->corpList(i).isEmpty()); // the absent row 4 ended the filling
    }

    // Each row sets the price and quantity of row 0 and the price of hidden row 17. The total
    // carries a leading space when the sum is not negative and a minus sign otherwise: "1200" ×
    // "2" gives " 2400元" and "-5" × "2" gives "-10元".
    void totals_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("extension"); // price of row 17, in the hidden frame
        QTest::newRow("plain") << "1200" << "2" << QStringLiteral(" 2400元") << "";
        // Reading stops at the first character that can't continue the number, so "1,200" counts
        // as 1 and gives " 1元". A blank inside "1 200" is skipped instead, which gives 1200.
        QTest::newRow("comma ends the number") << "1,200" << "1" << QStringLiteral(" 1元") << "";
        QTest::newRow("blank inside ignored") << "1 200" << "1" << QStringLiteral(" 1200元") << "";
        QTest::newRow("empty quantity") << "1200" << "" << QStringLiteral(" 0元") << "";
        // 0.5 × 1 is printed as ".5", with no zero before the point.
        QTest::newRow("fraction") << ".5" << "1" << QStringLiteral(" .5元") << "";
        QTest::newRow("negative") << "-5" << "2" << QStringLiteral("-10元") << "";
        // The "&H" prefix marks hexadecimal, so "&H10" is read as 16.
        QTest::newRow("hexadecimal") << "&H10" << "1" << QStringLiteral(" 16元") << "";
        // Text that isn't a number counts as 0, so 0 × 3 gives " 0元".
        QTest::newRow("text") << "贵" << "3" << QStringLiteral(" 0元") << "";
        // 1E308 × 1E10 is beyond the largest double, and the test expects row 0 to drop out of the
        // sum, leaving only row 17's 7.
        QTest::newRow("overflowing row left out") << "1E308" << "1E10" << QStringLiteral(" 7元") << "7";
    }
    void totals()
    {
        QFETCH(QString, price);
        QFETCH(QString, number);
        QFETCH(QString, total);
        QFETCH(QString, extension);
        const auto model = newModel();
        // Row 17 is set first, so its price is already in place when row 0's edits recompute the
        // total. An empty extension equals the default and so changes nothing.
        model->setText(DesignerField::Price, 17, extension);
        model->setText(DesignerField::Price, 0, price);
        model->setText(DesignerField::Number, 0, number);
        QCOMPARE(model->totalText(), total);
    }

    // Each row writes "9" into one field of one row, and only quantity and price refresh the
    // total. Quantity 9 on row 14, with an empty price, gives " 0元". Price 9 on row 2, with the
    // default quantity 1, gives " 9元". Other fields leave the "0元" seen at load.
    void changesMarkTheConfiguration_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("total");
        const QString untouched = QStringLiteral("0元");
        QTest::newRow("manufacturer") << int(DesignerField::Corp) << 0 << untouched;
        QTest::newRow("model") << int(DesignerField::Hardware) << 5 << untouched;
        QTest::newRow("warranty") << int(DesignerField::Matter) << 19 << untouched;
        QTest::newRow("quantity") << int(DesignerField::Number) << 14 << QStringLiteral(" 0元");
        QTest::newRow("price") << int(DesignerField::Price) << 2 << QStringLiteral(" 9元");
        QTest::newRow("dealer") << int(DesignerField::SellName) << 0 << untouched;
        QTest::newRow("notes") << int(DesignerField::About) << 0 << untouched;
    }
    void changesMarkTheConfiguration()
    {
        QFETCH(int, field);
        QFETCH(int, row);
        QFETCH(QString, total);
        // Run once without a file and once with one, since the "*" after the base name appears
        // only when a file is current.
        for (const QString &file : {QString(), QStringLiteral("/cfg/a.VQC")}) {
            const auto model = newModel();
            model->setUseFile(file);
            model->NewOrOpen();
            QVERIFY(model->configuration() == ResetConfigurationForTest());
            model->setText(DesignerField(field), row, QStringLiteral("9"));
            QVERIFY(model->IfSave());
            QCOMPARE(model->caption(), file.isEmpty() ? plainCaption : plainCaption + QStringLiteral(" － [a.VQC*]"));
            QCOMPARE(model->totalText(), total);
        }
    }

    // Both texts equal the defaults, so the assignments neither set the dirty flag nor recompute
    // the total, which keeps the unsigned "0元".
    void assigningTheSameTextChangesNothing()
    {
        const auto model = newModel();
        model->setText(DesignerField::Number, 0, QStringLiteral("1"));
        model->setText(DesignerField::Matter, 0, QStringLiteral("一年"));
        QVERIFY(!model->IfSave());
        QCOMPARE(model->totalText(), QStringLiteral("0元"));
    }

    void manufacturerPickFillsTheModels()
    {
        const auto model = newModel();
        model->setText(DesignerField::Hardware, 0, QStringLiteral("typed"));
        model->setText(DesignerField::Price, 0, QStringLiteral("100"));
        // Cleared so that the check after pickCorp sees only what the pick itself does.
        model->setIfSave(false);
        // Picking position 0 writes "Intel", records the position and fills the model list from
        // the catalogue. It empties the typed model but keeps the price and does not mark the
        // document changed.
        model->pickCorp(0, 0);
        QCOMPARE(model->text(DesignerField::Corp, 0), QStringLiteral("Intel"));
        QCOMPARE(model->corpPosition(0), 0);
        QCOMPARE(model->hardwareList(0), QStringList({"Core i5", "Core i9"}));
        QCOMPARE(model->text(DesignerField::Hardware, 0), QString()); // emptied
        QCOMPARE(model->text(DesignerField::Price, 0), QStringLiteral("100")); // kept
        QCOMPARE(model->totalText(), QStringLiteral(" 100元"));
        QVERIFY(!model->IfSave()); // a pick is not a change

        // A model pick copies the catalogue name and price (-5 × 1 gives "-5元") and, unlike a
        // manufacturer pick, marks the document changed.
        model->pickModel(0, 1);
        QCOMPARE(model->text(DesignerField::Hardware, 0), QStringLiteral("Core i9"));
        QCOMPARE(model->text(DesignerField::Price, 0), QStringLiteral("-5"));
        QCOMPARE(model->totalText(), QStringLiteral("-5元"));
        QVERIFY(model->IfSave());
    }

    // AMD (row 0, position 1) has no catalogue entry. Row 3 has models only at position 50, so 55
    // gives an empty list even though 60 names exist. A position of -1 stands for no manufacturer.
    void picksOutsideTheCatalogue_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("corp");
        QTest::addColumn<QStringList>("models");
        QTest::newRow("manufacturer without models") << 0 << 1 << QStringList();
        QTest::newRow("position 50 shares the other cell") << 3 << 50 << QStringList{"Shared"};
        QTest::newRow("position beyond 50") << 3 << 55 << QStringList();
        QTest::newRow("no position") << 0 << -1 << QStringList();
    }
    void picksOutsideTheCatalogue()
    {
        QFETCH(int, row);
        QFETCH(int, corp);
        QFETCH(QStringList, models);
        const auto model = newModel();
        model->pickCorp(row, corp);
        QCOMPARE(model->hardwareList(row), models);
        // Even a pick that finds nothing does not count as a change.
        QVERIFY(!model->IfSave());
    }

    // The settings centre reordered and edited the CPU row after the catalogue was loaded: each
    // name keeps its own models, and a name added since has none.
    void manufacturerEditsDuringTheRunKeepEachNamesModels()
    {
        CorpNameTable edited = m_corpNames;
        // Intel moves from position 0 to 2, AMD stays at 1 and VIA is new.
        edited[0] = QStringList{"VIA", "AMD", "Intel"};
        // The third argument holds the names as they stood when the catalogue was filled, so
        // edited positions are matched back by name: Intel at 2 reaches the models stored at 0.
        DesignerModel model(edited, *m_catalog, m_corpNames);
        model.LoadCorp();
        QCOMPARE(model.corpList(0), QStringList({"VIA", "AMD", "Intel"}));
        model.pickCorp(0, 2);
        QCOMPARE(model.text(DesignerField::Corp, 0), QStringLiteral("Intel"));
        QCOMPARE(model.hardwareList(0), QStringList({"Core i5", "Core i9"}));
        model.pickModel(0, 1);
        QCOMPARE(model.text(DesignerField::Price, 0), QStringLiteral("-5"));
        model.pickCorp(0, 0);
        // VIA is absent from the original names, so it has no models.
        QCOMPARE(model.hardwareList(0), QStringList());
        model.pickCorp(0, 1);
        // AMD's original position 1 never had models.
        QCOMPARE(model.hardwareList(0), QStringList());
    }

    void aTypedManufacturerHasNoPosition()
    {
        const auto model = newModel();
        model->pickCorp(0, 0);
        model->setText(DesignerField::Corp, 0, QStringLiteral("Intel"));
        QCOMPARE(model->corpPosition(0), 0); // the same text: no change
        model->setText(DesignerField::Corp, 0, QStringLiteral("英特尔"));
        // Any differing typed text drops the recorded position, although the model list from the
        // earlier pick remains.
        QCOMPARE(model->corpPosition(0), -1);
        model->setIfSave(false);
        model->pickModel(0, 0); // the old list is still there, but no manufacturer is picked
        QCOMPARE(model->text(DesignerField::Hardware, 0), QStringLiteral("Core i5"));
        // With no position no catalogue price is copied, and although the model text changes, the
        // dirty flag stays cleared.
        QCOMPARE(model->text(DesignerField::Price, 0), QString());
        QVERIFY(!model->IfSave());
    }

    // The base name is the text after the last "/" of the file in use, or the whole name when
    // there is no "/"; no file gives an empty base.
    void resetDerivesTheBaseName_data()
    {
        QTest::addColumn<QString>("useFile");
        QTest::addColumn<QString>("base");
        QTest::newRow("none") << "" << "";
        QTest::newRow("path") << "/home/u/cfg/a.VQC" << "a.VQC";
        QTest::newRow("name only") << "a.VQC" << "a.VQC";
    }
    void resetDerivesTheBaseName()
    {
        QFETCH(QString, useFile);
        QFETCH(QString, base);
        const auto model = newModel();
        // A pick, a price, notes and a remembered save-dialog name are set so that the reset can
        // be seen clearing each of them.
        model->pickCorp(0, 0);
        model->setText(DesignerField::Price, 0, QStringLiteral("5"));
        // Notes take no row index: one notes field serves the whole configuration.
        model->setText(DesignerField::About, QStringLiteral("x\r\ny"));
        model->setSaveDialogFileName(QStringLiteral("/tmp/old.VQC"));
        model->setUseFile(useFile);
        model->NewOrOpen();
        QCOMPARE(model->useBaseFile(), base);
        QCOMPARE(model->configuration(), ResetConfigurationForTest());
        // After a reset the total carries the sign column.
        QCOMPARE(model->totalText(), QStringLiteral(" 0元"));
        QVERIFY(!model->IfSave());
        QVERIFY(model->saveDialogFileName().isEmpty());
        QCOMPARE(model->caption(), plainCaption); // the reset leaves the caption to its caller
        // The reset keeps the model list filled by the earlier pick: Intel's two models.
        QCOMPARE(model->hardwareList(0).size(), 2);  // lists stay
    }

    void openingAFileCleansTheDocument()
    {
        const auto model = newModel();
        model->setUseFile(QStringLiteral("/cfg/b.VQC"));
        Configuration c = ResetConfigurationForTest();
        c.rows[0].price = QStringLiteral("10");
        c.rows[0].number = QStringLiteral("3");
        c.about = QStringLiteral("注");
        // A present Configuration replaces the document and recomputes the total (10 × 3 gives "
        // 30元"). It clears the dirty flag, so the caption names b.VQC without "*".
        QVERIFY(model->openConfiguration(c));
        QCOMPARE(model->configuration(), c);
        QCOMPARE(model->caption(), plainCaption + QStringLiteral(" － [b.VQC]"));
        QCOMPARE(model->totalText(), QStringLiteral(" 30元"));
        QVERIFY(!model->IfSave());
    }

    void anUnreadableFileLeavesTheDesignerAsItWas()
    {
        const auto model = newModel();
        model->setUseFile(QStringLiteral("/cfg/a.VQC"));
        QVERIFY(model->openConfiguration(ResetConfigurationForTest()));
        model->setText(DesignerField::Price, 0, QStringLiteral("8"));
        const Configuration before = model->configuration();

        model->setUseFile(QStringLiteral("/cfg/missing.VQC"));
        // An empty optional stands for an unreadable file. It returns false and keeps the
        // configuration, the dirty flag and the "*", and UseFile falls back from missing.VQC to
        // the earlier a.VQC.
        QVERIFY(!model->openConfiguration(std::nullopt));
        QCOMPARE(model->configuration(), before);
        QCOMPARE(model->UseFile(), QStringLiteral("/cfg/a.VQC"));
        QCOMPARE(model->useBaseFile(), QStringLiteral("a.VQC"));
        QCOMPARE(model->caption(), plainCaption + QStringLiteral(" － [a.VQC*]"));
        QVERIFY(model->IfSave());
    }

    void aFailedSaveChangesNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<WriteFailure>("expected");
        // An empty path stands for a cancelled dialog and reports Other. A path into a folder that
        // doesn't exist reports NoFolder. The temporary folder itself, saved to as a file, reports
        // Other.
        QTest::newRow("cancelled dialog") << QString() << WriteFailure::Other;
        QTest::newRow("missing folder") << m_dir.filePath(QStringLiteral("no/such/x.VQC")) << WriteFailure::NoFolder;
        QTest::newRow("a folder") << m_dir.path() << WriteFailure::Other;
    }
    void aFailedSaveChangesNothing()
    {
        QFETCH(QString, path);
        const auto model = newModel();
        // An edit that marks the document changed before the save is tried.
        model->setText(DesignerField::Corp, 0, QStringLiteral("a|b"));
        QFETCH(WriteFailure, expected);
        WriteFailure failure = WriteFailure::None;
        // The failure kind comes back through the pointer, which starts at None so that an
        // unwritten result would show.
        QVERIFY(!model->SaveFile(path, &failure));
        QCOMPARE(failure, expected);
        QCOMPARE(model->text(DesignerField::Corp, 0), QStringLiteral("a|b"));
        QVERIFY(model->IfSave());
        QVERIFY(model->UseFile().isEmpty());
        QCOMPARE(model->caption(), plainCaption);
    }

    void aSaveMakesTheFileCurrent()
    {
        const auto model = newModel();
        model->setText(DesignerField::OwnName, QStringLiteral("张"));
        const QString path = m_dir.filePath(QStringLiteral("saved.VQC"));
        // No failure pointer is needed on success. The path becomes current, the base name and
        // caption follow it, and the dirty flag clears.
        QVERIFY(model->SaveFile(path));
        QCOMPARE(model->UseFile(), path);
        QCOMPARE(model->useBaseFile(), QStringLiteral("saved.VQC"));
        QCOMPARE(model->caption(), plainCaption + QStringLiteral(" － [saved.VQC]"));
        QVERIFY(!model->IfSave());
    }

private:
    // Builds the configuration every reset should match: each row is empty apart from warranty
    // "一年" and quantity "1".
    static Configuration ResetConfigurationForTest()
    {
        Configuration c;
        for (PartRow &row : c.rows)
            row = {QString(), QString(), QStringLiteral("一年"), QStringLiteral("1"), QString()};
        return c;
    }
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication, enough for a model with no widgets.
QTEST_GUILESS_MAIN(tst_designermodel)
#include "tst_designermodel.moc"
