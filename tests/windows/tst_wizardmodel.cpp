/*
 * Tests the wizard side of the program. ReadWizardTips and ParseWizardTips read the tips of a note
 * file. WizardModel steps through three pages over fixed row ranges. A manufacturer and model pick
 * fills a row and returns its note text. copyInto moves the wizard's basic rows into a
 * DesignerModel. A pick finds its models by the name's first entry in the table the catalogue was
 * loaded with, not by list position. Catalogue gives each part two manufacturer names and files
 * two models under part 0, cell 1.
 */
#include "app/datafilesize.h"
#include "platform/textfile.h"
#include "support/oversizedfile.h"
#include "windows/wizardmodel.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// corpNames row i lists 甲i then 乙i; the two models sit under 乙0, position 1 of row 0.
struct Catalogue {
    CorpNameTable corpNames;
    std::unique_ptr<PriceCatalogTable> prices = std::make_unique<PriceCatalogTable>();

    Catalogue()
    {
        for (int i = 0; i < PartCount; ++i)
            corpNames[i] = QStringList{QStringLiteral("甲%1").arg(i), QStringLiteral("乙%1").arg(i)};
        prices->setModels(0, 1, {{QStringLiteral("锐龙 5 7500F"), 899, QStringLiteral("散片，6核12线程")},
                                 {QStringLiteral("锐龙 7 7800X3D"), 2499, QStringLiteral("盒装")}});
    }
};

// Each line's tip is the text before the bar, so line i yields 提示i.
QStringList tipLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("提示%1|第二段").arg(i);
    return lines;
}

} // namespace

class tst_wizardmodel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tips_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("withTip");
        // Only the first 14 lines give tips; the rest are dropped.
        QTest::newRow("20 lines: the first 14 count") << 20 << 14;
        QTest::newRow("14 lines") << 14 << 14;
        QTest::newRow("10 lines") << 10 << 10;
        QTest::newRow("no lines") << 0 << 0;
    }

    void tips()
    {
        QFETCH(int, lines);
        QFETCH(int, withTip);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("note.nte"));
        // With no lines no file is written, so the read meets a missing file and gives empty tips.
        if (lines > 0)
            QVERIFY(TextFile::writeWhole(path, tipLines(lines).join(QStringLiteral("\r\n"))));
        const WizardTips tips = ReadWizardTips(path);
        for (int i = 0; i < BasicPartCount; ++i)
            QCOMPARE(tips[i], i < withTip ? QStringLiteral("提示%1").arg(i) : QString());

        // The manufacturer lists are filled however many tips there are.
        Catalogue catalogue;
        // corpList of each basic row equals that part's name row, filled whatever the tips are.
        WizardModel wizard(catalogue.corpNames, *catalogue.prices, tips);
        for (int i = 0; i < BasicPartCount; ++i)
            QCOMPARE(wizard.rows().corpList(i), *catalogue.corpNames[i]);
        QCOMPARE(wizard.tip(3), tips[3]);
    }

    void tipIsTheFirstField()
    {
        // A line without a bar is a whole tip. An empty line, or one starting with the bar, gives
        // an empty tip. For "a|b|c" only "a" counts.
        const WizardTips tips = ParseWizardTips({QStringLiteral("整行都是提示"), QString(), QStringLiteral("|后面"),
                                                 QStringLiteral("a|b|c")});
        QCOMPARE(tips[0], QStringLiteral("整行都是提示"));
        QCOMPARE(tips[1], QString());
        QCOMPARE(tips[2], QString());
        QCOMPARE(tips[3], QStringLiteral("a"));
        QCOMPARE(ReadWizardTips(QStringLiteral("/nonexistent/note.nte")), WizardTips());
    }

    // A note.nte past the bound of the files beside the program is not read: no tips.
    void tipsPastTheSizeLimitAreNotRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("note.nte"));
        // The content is well-formed tips, so the empty result comes from the size alone,
        // DataFileSizeLimit + 1.
        QVERIFY(writeOversizedFile(path, TextFile::encode(tipLines(BasicPartCount).join(QStringLiteral("\r\n"))),
                                   DataFileSizeLimit + 1));
        QCOMPARE(ReadWizardTips(path), WizardTips());
    }

    // Steps run 0 to 2. back at 0 and next at 2 return false and leave the step unchanged. The
    // last step's caption turns from next to finish.
    void steps()
    {
        Catalogue catalogue;
        WizardModel wizard(catalogue.corpNames, *catalogue.prices, {});
        QCOMPARE(wizard.step(), 0);
        QCOMPARE(wizard.title(), QStringLiteral("第一步：请选择您要使用的CPU、主板、内存、硬盘等配件"));
        QCOMPARE(wizard.nextCaption(), QStringLiteral("下一步(&N)"));
        QVERIFY(!wizard.back());
        QCOMPARE(wizard.step(), 0);

        QVERIFY(wizard.next());
        QCOMPARE(wizard.title(), QStringLiteral("第二步：请选择您要使用的显卡、显示器、声卡等配件"));
        QVERIFY(wizard.next());
        QCOMPARE(wizard.step(), 2);
        QCOMPARE(wizard.title(), QStringLiteral("第三步：请选择您要使用的光驱、移动存储和键盘、鼠标"));
        QCOMPARE(wizard.nextCaption(), QStringLiteral("完成(&F)"));
        QVERIFY(!wizard.next());
        QCOMPARE(wizard.step(), 2);

        QVERIFY(wizard.back());
        QCOMPARE(wizard.step(), 1);
        QCOMPARE(wizard.nextCaption(), QStringLiteral("下一步(&N)"));
    }

    void stepRowsAndCaptions()
    {
        // Step 0 covers rows 0 to 4, step 1 rows 5 to 9, step 2 rows 10 to 13, so the wizard holds
        // 14 rows.
        QCOMPARE(WizardModel::firstRow(0), 0);
        QCOMPARE(WizardModel::lastRow(0), 4);
        QCOMPARE(WizardModel::firstRow(1), 5);
        QCOMPARE(WizardModel::lastRow(1), 9);
        QCOMPARE(WizardModel::firstRow(2), 10);
        QCOMPARE(WizardModel::lastRow(2), 13);
        QCOMPARE(WizardModel::rowCaption(1), QStringLiteral("CPU 风扇："));
        QCOMPARE(WizardModel::rowCaption(9), QStringLiteral("机箱："));
        QCOMPARE(WizardModel::rowCaption(13), QStringLiteral("鼠标："));
    }

    void pickModel()
    {
        Catalogue catalogue;
        WizardModel wizard(catalogue.corpNames, *catalogue.prices, {});
        // Before pickCorp the row has no model list, so the pick returns nullopt and fills
        // nothing.
        QCOMPARE(wizard.pickModel(0, 0), std::nullopt); // no manufacturer picked: no list
        // Position 1 of row 0 is 乙0, whose cell holds both models in catalogue order.
        wizard.rows().pickCorp(0, 1);
        QCOMPARE(wizard.rows().hardwareList(0), QStringList({"锐龙 5 7500F", "锐龙 7 7800X3D"}));
        // Picking model 0 fills hardware and price and returns the note behind the 该硬件资料： prefix.
        QCOMPARE(wizard.pickModel(0, 0), QStringLiteral("该硬件资料：散片，6核12线程"));
        QCOMPARE(wizard.rows().text(DesignerField::Hardware, 0), QStringLiteral("锐龙 5 7500F"));
        QCOMPARE(wizard.rows().text(DesignerField::Price, 0), QStringLiteral("899"));
        // Position 2 is past the two models: nullopt, and the row keeps price 899.
        QCOMPARE(wizard.pickModel(0, 2), std::nullopt);
        QCOMPARE(wizard.rows().text(DesignerField::Price, 0), QStringLiteral("899"));
    }

    // The wizard finds a picked manufacturer's models as the designer does: by its name, in the
    // table the catalogue was loaded with, whatever list position the name has now.
    void aPickFindsTheModelsOfTheNamesCell_data()
    {
        QTest::addColumn<QStringList>("listed");    // the manufacturer list as the wizard shows it
        QTest::addColumn<QStringList>("loadedWith"); // the table the catalogue was loaded with
        QTest::addColumn<int>("picked");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("note");
        const QStringList both = {"甲", "乙"};
        // With both lists equal, position 1 is 乙 and finds cell 1.
        QTest::newRow("plain") << both << both << 1 << "乙的型号" << "200" << "该硬件资料：乙注";
        // Position 2 repeats 甲, whose first entry is position 0, so cell 0's model is found.
        QTest::newRow("the second entry of a name") << QStringList{"甲", "乙", "甲"} << QStringList{"甲", "乙", "甲"} << 2
                                                    << "甲的型号" << "100" << "该硬件资料：甲注";
        // Position 0 now shows 乙. In the loaded table 乙 is at position 1, so cell 1 is found
        // although the list order changed.
        QTest::newRow("reordered after loading") << QStringList{"乙", "甲"} << both << 0 << "乙的型号" << "200"
                                                 << "该硬件资料：乙注";
    }

    void aPickFindsTheModelsOfTheNamesCell()
    {
        QFETCH(QStringList, listed);
        QFETCH(QStringList, loadedWith);
        QFETCH(int, picked);
        QFETCH(QString, model);
        QFETCH(QString, price);
        QFETCH(QString, note);
        CorpNameTable corpNames;
        corpNames[0] = listed;
        CorpNameTable catalogCorpNames;
        catalogCorpNames[0] = loadedWith;
        auto catalog = std::make_unique<PriceCatalogTable>();
        // The loader files every line of a name under its first entry.
        catalog->setModels(0, 0, {{QStringLiteral("甲的型号"), 100, QStringLiteral("甲注")}});
        catalog->setModels(0, 1, {{QStringLiteral("乙的型号"), 200, QStringLiteral("乙注")}});

        // The shown names and the loaded-with names are passed apart: picks index the first, cell
        // lookup uses the second.
        WizardModel wizard(corpNames, *catalog, catalogCorpNames, {});
        wizard.rows().pickCorp(0, picked);
        QCOMPARE(wizard.rows().hardwareList(0), QStringList{model});
        QCOMPARE(wizard.pickModel(0, 0), note);
        QCOMPARE(wizard.rows().text(DesignerField::Price, 0), price);

        DesignerModel designer(corpNames, *catalog, catalogCorpNames);
        wizard.copyInto(designer);
        // copyInto carries the shown name at the picked position, not the loaded table's name.
        QCOMPARE(designer.text(DesignerField::Corp, 0), listed[picked]);
        QCOMPARE(designer.text(DesignerField::Hardware, 0), model);
        QCOMPARE(designer.text(DesignerField::Price, 0), price);
    }

    void copyIntoReplacesTheBasicRowsOnly()
    {
        Catalogue catalogue;
        DesignerModel designer(catalogue.corpNames, *catalogue.prices);
        designer.setUseFile(QStringLiteral("/tmp/a.VQC"));
        designer.setUseBaseFile(QStringLiteral("a.VQC"));
        designer.setText(DesignerField::Corp, 0, QStringLiteral("旧的"));
        designer.setText(DesignerField::Price, 2, QStringLiteral("500"));
        designer.setText(DesignerField::Corp, 14, QStringLiteral("网卡厂"));
        designer.setText(DesignerField::Price, 14, QStringLiteral("100"));
        designer.setText(DesignerField::About, QStringLiteral("备注\r\n第二行"));
        // Cleared before the copy and the caption shown, so the later save flag and star come from
        // copyInto alone.
        designer.setIfSave(false);
        designer.showFileCaption();

        WizardModel wizard(catalogue.corpNames, *catalogue.prices, {});
        wizard.rows().pickCorp(0, 1);
        // Model 1 of 乙0 is 锐龙 7 7800X3D at 2499.
        wizard.pickModel(0, 1);
        wizard.rows().setText(DesignerField::Number, 0, QStringLiteral("2"));
        wizard.rows().setText(DesignerField::Matter, 0, QStringLiteral("三年"));
        // Text typed into a row without a pick is copied as it stands.
        wizard.rows().setText(DesignerField::Hardware, 13, QStringLiteral("自己输入的鼠标"));
        wizard.copyInto(designer);

        QCOMPARE(designer.text(DesignerField::Corp, 0), QStringLiteral("乙0"));
        QCOMPARE(designer.text(DesignerField::Hardware, 0), QStringLiteral("锐龙 7 7800X3D"));
        QCOMPARE(designer.text(DesignerField::Matter, 0), QStringLiteral("三年"));
        QCOMPARE(designer.text(DesignerField::Number, 0), QStringLiteral("2"));
        QCOMPARE(designer.text(DesignerField::Price, 0), QStringLiteral("2499"));
        // Row 2 is a basic row the wizard left empty, so the designer's 500 is replaced by
        // nothing.
        QCOMPARE(designer.text(DesignerField::Price, 2), QString());
        QCOMPARE(designer.text(DesignerField::Hardware, 13), QStringLiteral("自己输入的鼠标"));
        // Row 14 lies past the wizard's rows and keeps the designer's values; the file name and
        // the about text are kept too.
        QCOMPARE(designer.text(DesignerField::Corp, 14), QStringLiteral("网卡厂"));
        QCOMPARE(designer.text(DesignerField::About), QStringLiteral("备注\r\n第二行"));
        QCOMPARE(designer.UseFile(), QStringLiteral("/tmp/a.VQC"));
        QVERIFY(designer.IfSave());
        QCOMPARE(designer.caption(), QStringLiteral("Velquin V7 － 设计配置 － [a.VQC*]"));
        QCOMPARE(designer.totalText(), QStringLiteral(" 5098元")); // 2 x 2499 + row 14's 100
    }
};

// Runs under a core application without a GUI, since the models need none.
QTEST_GUILESS_MAIN(tst_wizardmodel)
#include "tst_wizardmodel.moc"
