/*
 * Tests PriceListPage, the editor logic behind the price-list page, without widgets. The page
 * keeps a PriceListModel, a selected row, and a category and a manufacturer index into the
 * CorpNameTable it was given. It also keeps texts for model, price and note. clickRow copies a row
 * into these, and selectCategory refills the manufacturer choices. add, modify and remove turn the
 * editor back into rows, return an EditResult and emit edited on a change. Each test builds a
 * fresh page through newPage, which loads a four-row price.nte.
 */
#include "platform/textfile.h"
#include "settings/pricelistpage.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class tst_pricelistpage : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The manufacturer table the page reads; newPage refills it before building each page.
    CorpNameTable m_corpNames;

    // CPU: Intel, AMD; 主板: 华硕; 网卡 (category 14) has no entry in the category box.
    std::unique_ptr<PriceListPage> newPage()
    {
        m_corpNames = {};
        m_corpNames[0] = QStringList{"Intel", "AMD"};
        m_corpNames[2] = QStringList{"华硕"};
        const QString path = m_dir.filePath(QStringLiteral("price.nte"));
        // Four lines with no trailing CR LF: rows 0 and 2 are CPU, row 1 is 网卡 and row 3 is 主板.
        TextFile::writeWhole(path, QStringLiteral("AMD|R5|900|CPU|盒装\r\n"
                                                  "TP-Link|TL-1|50|网卡|\r\n"
                                                  "VIA|C3|100|CPU|老款\r\n"
                                                  "华硕|P8|700|主板|"));
        auto page = std::make_unique<PriceListPage>(m_corpNames);
        page->load(path);
        return page;
    }

private Q_SLOTS:
    void loadingChoosesNoCategory()
    {
        const auto page = newPage();
        QCOMPARE(page->list()->rowCount(), 4);
        // Loading selects no row, so category and manufacturer stay at -1 and there are no
        // manufacturer choices.
        QCOMPARE(page->category(), -1);
        QVERIFY(page->corpChoices().isEmpty());
        QCOMPARE(page->corp(), -1);
    }

    void categorySelectionFillsTheManufacturers()
    {
        const auto page = newPage();
        page->selectCategory(0);
        QCOMPARE(page->corpChoices(), QStringList({"Intel", "AMD"}));
        // A category with names shows its first one, index 0.
        QCOMPARE(page->corp(), 0);
        page->selectCategory(1); // an absent row
        QVERIFY(page->corpChoices().isEmpty());
        QCOMPARE(page->corp(), -1);
    }

    void rowClickShowsTheRow()
    {
        const auto page = newPage();
        page->clickRow(0);
        QCOMPARE(page->category(), 0);
        // Row 0's AMD is entry 1 of CPU's list Intel, AMD.
        QCOMPARE(page->corp(), 1);
        QCOMPARE(page->model(), QStringLiteral("R5"));
        QCOMPARE(page->price(), QStringLiteral("900"));
        QCOMPARE(page->note(), QStringLiteral("盒装"));
        page->clickRow(2); // VIA is not listed: the box stays on the category's first name
        QCOMPARE(page->category(), 0);
        QCOMPARE(page->corp(), 0);
        page->clickRow(1); // 网卡 has no entry: both boxes stay as they were
        QCOMPARE(page->category(), 0);
        QCOMPARE(page->corp(), 0);
        // The text fields still follow the clicked row even though the boxes do not.
        QCOMPARE(page->model(), QStringLiteral("TL-1"));
    }

    void addAppendsTheEditor()
    {
        const auto page = newPage();
        QSignalSpy edited(page.get(), &PriceListPage::edited);
        page->selectCategory(2);
        page->setModel(QStringLiteral("Z790"));
        // The blanks survive: the price is checked as a number but stored as typed, as the row
        // below shows.
        page->setPrice(QStringLiteral(" 1201.5 "));
        page->setNote(QStringLiteral("新品"));
        QCOMPARE(page->add(), PriceListPage::EditResult::Done);
        QCOMPARE(page->list()->rowCount(), 5);
        // Category 2 gives 主板, and its first manufacturer, 华硕, was shown without a pick.
        QCOMPARE(page->list()->row(4), (PriceListRow{"主板", "华硕", "Z790", " 1201.5 ", "新品"}));
        QCOMPARE(edited.count(), 1);
        QVERIFY(page->list()->isEdited());
    }

    // A price the catalogue could not load would end the whole price list at the next start.
    void addAndModifyRefuseABadPrice_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("whole") << "1200" << true;
        QTest::newRow("blanks around") << "  -5 " << true;
        // The accepted range is that of a 16-bit signed integer, from -32768 to 32767.
        QTest::newRow("lowest") << "-32768" << true;
        QTest::newRow("highest") << "32767" << true;
        // 32766.5 rounds to the even 32766, inside the range, while 32767.5 rounds up to 32768,
        // past it.
        QTest::newRow("half rounds to even within range") << "32766.5" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("text") << "面议" << false;
        QTest::newRow("too high") << "32768" << false;
        QTest::newRow("rounds beyond") << "32767.5" << false;
        QTest::newRow("too low") << "-32769" << false;
        QTest::newRow("grouped") << "1,200" << false;
    }
    void addAndModifyRefuseABadPrice()
    {
        QFETCH(QString, price);
        QFETCH(bool, accepted);
        const PriceListPage::EditResult expected = accepted ? PriceListPage::EditResult::Done
                                                            : PriceListPage::EditResult::BadPrice;
        const auto page = newPage();
        QSignalSpy edited(page.get(), &PriceListPage::edited);
        page->clickRow(0);
        page->setPrice(price);
        // After clickRow(0), add appends a fifth row and modify replaces row 0, which stays
        // selected; a refused price changes neither and emits nothing.
        QCOMPARE(page->add(), expected);
        QCOMPARE(page->modify(), expected);
        QCOMPARE(page->list()->rowCount(), accepted ? 5 : 4);
        QCOMPARE(page->list()->row(0).price, accepted ? price : QStringLiteral("900"));
        QCOMPARE(edited.count(), accepted ? 2 : 0);
        QCOMPARE(page->list()->isEdited(), accepted);
    }

    void modifyReplacesTheSelectedRow()
    {
        const auto page = newPage();
        page->clickRow(0);
        page->selectCorp(0);
        page->setModel(QStringLiteral("i7"));
        QCOMPARE(page->modify(), PriceListPage::EditResult::Done);
        // Only the picked manufacturer and the model change; category, price and note come from
        // the clicked row.
        QCOMPARE(page->list()->row(0), (PriceListRow{"CPU", "Intel", "i7", "900", "盒装"}));
    }

    // The boxes could not show the row's category or manufacturer: Modify keeps the row's own.
    void modifyKeepsWhatTheBoxesCouldNotShow()
    {
        const auto page = newPage();
        page->clickRow(0);
        // Row 0 was clicked first, so the boxes still show CPU and AMD from it; Modify must not
        // write those onto row 1.
        page->clickRow(1); // 网卡, TP-Link: neither can be shown
        page->setPrice(QStringLiteral("55"));
        QCOMPARE(page->modify(), PriceListPage::EditResult::Done);
        QCOMPARE(page->list()->row(1), (PriceListRow{"网卡", "TP-Link", "TL-1", "55", ""}));

        page->clickRow(2); // VIA is not among CPU's manufacturers
        page->setPrice(QStringLiteral("99"));
        QCOMPARE(page->modify(), PriceListPage::EditResult::Done);
        // The box showed Intel for this row, yet the row keeps VIA.
        QCOMPARE(page->list()->row(2), (PriceListRow{"CPU", "VIA", "C3", "99", "老款"}));

        page->clickRow(2); // now the user picks a manufacturer: the pick counts
        page->selectCorp(1);
        QCOMPARE(page->modify(), PriceListPage::EditResult::Done);
        QCOMPARE(page->list()->row(2).corp, QStringLiteral("AMD"));

        page->clickRow(1); // and a category chosen by the user counts, with its manufacturer
        page->selectCategory(2);
        QCOMPARE(page->modify(), PriceListPage::EditResult::Done);
        QCOMPARE(page->list()->row(1).category, QStringLiteral("主板"));
        // Choosing category 2 shows its first manufacturer, 华硕, and both are written.
        QCOMPARE(page->list()->row(1).corp, QStringLiteral("华硕"));
    }

    void deleteRemovesTheSelectedRow()
    {
        const auto page = newPage();
        QSignalSpy edited(page.get(), &PriceListPage::edited);
        // Nothing is selected after loading, so both report NoRow and emit nothing.
        QCOMPARE(page->remove(), PriceListPage::EditResult::NoRow);
        QCOMPARE(page->modify(), PriceListPage::EditResult::NoRow);
        QCOMPARE(edited.count(), 0);
        page->clickRow(1);
        QCOMPARE(page->remove(), PriceListPage::EditResult::Done);
        QCOMPARE(page->list()->rowCount(), 3);
        // The former row 2 moved up into row 1.
        QCOMPARE(page->list()->row(1).corp, QStringLiteral("VIA"));
        QCOMPARE(edited.count(), 1);
    }

    // After Delete the row in the removed one's place is selected and shown, so Modify and Delete
    // work on it at once; after the last row, the one before it.
    void deleteSelectsTheRowInItsPlace_data()
    {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("shownModel");
        QTest::newRow("first") << 0 << 0 << "TL-1";
        QTest::newRow("middle") << 1 << 1 << "C3";
        // Deleting row 0 brings TP-Link's TL-1 to row 0; deleting row 1 moves VIA's C3 up;
        // deleting the last row selects row 2, which is VIA.
        QTest::newRow("last") << 3 << 2 << "C3";
    }
    void deleteSelectsTheRowInItsPlace()
    {
        QFETCH(int, deleted);
        QFETCH(int, selected);
        QFETCH(QString, shownModel);
        const auto page = newPage();
        page->clickRow(deleted);
        QCOMPARE(page->remove(), PriceListPage::EditResult::Done);
        QCOMPARE(page->selectedRow(), selected);
        QCOMPARE(page->model(), shownModel);
        page->setPrice(QStringLiteral("1"));
        QCOMPARE(page->modify(), PriceListPage::EditResult::Done);
        // The modify lands on the newly selected row, and the second remove leaves two of the four
        // rows.
        QCOMPARE(page->list()->row(selected).price, QStringLiteral("1"));
        QCOMPARE(page->remove(), PriceListPage::EditResult::Done);
        QCOMPARE(page->list()->rowCount(), 2);
    }

    void deletingTheOnlyRowLeavesNoneSelected()
    {
        const auto page = newPage();
        // Each pass selects and deletes the current first row, four rows in all.
        for (int i = 0; i < 4; ++i) {
            page->clickRow(0);
            QCOMPARE(page->remove(), PriceListPage::EditResult::Done);
        }
        QCOMPARE(page->list()->rowCount(), 0);
        // With no row left, the selection is -1 and edits report NoRow.
        QCOMPARE(page->selectedRow(), -1);
        QCOMPARE(page->remove(), PriceListPage::EditResult::NoRow);
        QCOMPARE(page->modify(), PriceListPage::EditResult::NoRow);
    }
};

QTEST_GUILESS_MAIN(tst_pricelistpage)
#include "tst_pricelistpage.moc"
