/*
 * Drives the frmDIY configuration window as a user, another window, a screen reader and the file
 * loader would. It checks the window's model(), the total in lblPrice, the changed flag IfSave and
 * the caption. initTestCase fills the shared maker lists and price catalogue once; init builds and
 * shows a new window for each test and cleanup destroys it. Keystrokes go through QTest, program
 * assignments through setText or model().setText, and screen-reader edits through QAccessible
 * interfaces. Files are written into the sandbox, and message boxes are replaced by a scripted
 * fake.
 */
#include "app/catalogcorpcell.h"
#include "app/forms.h"
#include "controls/partrow/editcombo.h"
#include "designer/frmDIY.h"
#include "controls/partrow/rowfields.h"
#include "support/programsandbox.h"
#include "support/scopedfake.h"
#include "support/scriptedmessagebox.h"
#include "platform/settingsstore.h"
#include "platform/textfile.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QGroupBox>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include "controls/button/skinbutton.h"
#include <QTest>
#include <QWheelEvent>
#include <QApplication>

namespace {

// The caption with no file; an open file adds " － [name]", and a change adds "*" inside the
// brackets, as typingUpdatesTotalAndCaption and openingByEnding expect.
const QString plainCaption = QStringLiteral("Velquin V7 － 设计配置");

// Clears the field with Ctrl+A and Delete, then types, so the change arrives as keystrokes through
// the field's own input handling rather than as an assignment.
void retype(QWidget *field, const QString &text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

} // namespace

class tst_frmDIY : public QObject {
    Q_OBJECT

    ProgramSandbox<> m_sandbox;
    // Rebuilt in init and released in cleanup, so each test starts with a new window and no edits
    // from the last.
    std::unique_ptr<frmDIY> m_window;

    frmDIY &window() { return *m_window; }

    // Returns the sandbox path even when opening fails; the file is then absent, and a later open
    // reports that.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_sandbox.path(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Row 0 gets two makers and row 1 none; row 2 is never set, which freshWindow relies on
        // for an empty list in row 2.
        CorpNames()[0] = QStringList{"Intel", "AMD"};
        CorpNames()[1] = QStringList{};
        CatalogCorpNames() = CorpNames(); // as start-up loads the catalogue
        // Models of maker 0 in row 0 with their prices; the picking test expects 1200 and 3500 to
        // reach the price field.
        PriceCatalog().setModels(0, 0, {{"Core i5", 1200, ""}, {"Core i9", 3500, ""}});
        // AMD's first model is long enough to exceed the model box, for longModelNamesAreReadable;
        // R5 is short enough to fit.
        PriceCatalog().setModels(0, 1, {
            {QString::fromUtf8("锐龙 9 7950X3D 盒装 十六核心 三十二线程 AM5 接口 带三级缓存加强版"), 4999, ""}, {"R5", 999, ""}});
    }

    void init()
    {
        m_window = std::make_unique<frmDIY>();
        m_window->show();
        // Geometry, visibility and focus checks need the window shown on screen, not merely
        // constructed.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void freshWindow()
    {
        QCOMPARE(window().windowTitle(), plainCaption);
        // A fresh window shows "0元" with no leading blank, while a computed total reads " 2400元";
        // warrantyChangesMarkWithoutTotalling uses this difference to tell that nothing was
        // recomputed.
        QCOMPARE(window().lblPrice()->text(), QStringLiteral("0元"));
        for (int i = 0; i < PartCount; ++i) {
            // Every row starts with quantity 1 and warranty 一年, the hidden rows included.
            QCOMPARE(window().txtNumber(i)->text(), QStringLiteral("1"));
            QCOMPARE(window().txtMatter(i)->Text(), QStringLiteral("一年"));
            QCOMPARE(window().cboCorp(i)->Text(), QString());
            // Each row's caption is the buddy of its maker box, so the caption's mnemonic moves
            // focus there.
            QCOMPARE(window().lblHardware(i)->buddy(), window().cboCorp(i));
        }
        QCOMPARE(window().lblHardware(1)->text(), QStringLiteral("CPU 风扇："));
        QCOMPARE(window().lblHardware(19)->text(), QStringLiteral("DV 机："));
        QCOMPARE(window().statusPanel(0)->text(), QStringLiteral("版本： V7.0.2143"));
        QVERIFY(!window().statusPanel(3)->isVisible()); // no lock states off X11
        QVERIFY(!window().statusPanel(4)->isVisible());
        QVERIFY(window().fmeOther()->isVisible());
        QVERIFY(!window().fmeSell()->isVisible());
        QCOMPARE(window().cboCorp(0)->count(), 2);
        QCOMPARE(window().cboCorp(2)->count(), 0); // the absent row 2 ended the filling
        QVERIFY(!window().IfSave());
    }

    // The layout in twips, made room in where the platform's fonts need it: nothing overlaps,
    // no caption touches a frame's border or title, the columns keep their order and widths.
    void layoutInPixels()
    {
        QCOMPARE(window().fmeGeneral()->pos(), QPoint(8, 24));
        QCOMPARE(window().fmeSell()->geometry(), window().fmeOther()->geometry());
        QVERIFY(window().fmeGeneral()->geometry().bottom() < window().fmeOther()->geometry().top());
        QCOMPARE(window().txtPrice(0)->width(), 49);
        QCOMPARE(window().txtNumber(14)->width(), 25);
        QCOMPARE(window().cboCorp(0)->width(), 77);
        QCOMPARE(window().txtHardw(0)->width(), 149);
        // Buttons stack 44 pixels apart from y 20: button 8 sits at 20 + 8 * 44 = 372.
        QCOMPARE(window().commandButton(8)->geometry(), QRect(8, 20 + 8 * 44, 73, 29));
        QCOMPARE(window().txtNumber(0)->palette().color(QPalette::Base), QColor(240, 240, 253));
        for (int i = 0; i < PartCount; ++i) {
            // A row's frame is its maker box's parent; rows from 14 on sit in the second frame,
            // which is why row 14 restarts the vertical check below.
            const QWidget *frame = window().cboCorp(i)->parentWidget();
            const QRect inside = frame->contentsRect();
            const QLabel *caption = window().lblHardware(i);
            const QList<QWidget *> row{window().cboCorp(i), window().txtHardw(i), window().txtMatter(i),
                                       window().txtNumber(i), window().txtPrice(i)};
            QVERIFY2(caption->fontMetrics().horizontalAdvance(caption->text()) <= caption->width(),
                     qPrintable(caption->text()));
            QVERIFY2(caption->x() > inside.left(), qPrintable(caption->text())); // clear of the border
            QVERIFY2(caption->y() >= inside.top(), qPrintable(caption->text())); // below the title
            QVERIFY(caption->geometry().right() < row[0]->x());
            // The first row of each frame (0 and 14) lines up with its caption; every later row
            // starts 20 pixels below the one before, the field height checked below, so rows touch
            // without a gap.
            QCOMPARE(row[0]->y(), i == 0 || i == 14 ? caption->y() : window().cboCorp(i - 1)->y() + 20);
            for (int k = 0; k < row.size(); ++k) {
                // On failure the message gives the row, the field index and both rectangles.
                QVERIFY2(inside.contains(row[k]->geometry()), qPrintable(QStringLiteral("row %1 field %2: %3,%4 %5x%6 outside %7,%8 %9x%10").arg(i).arg(k).arg(row[k]->x()).arg(row[k]->y()).arg(row[k]->width()).arg(row[k]->height()).arg(inside.x()).arg(inside.y()).arg(inside.width()).arg(inside.height())));
                QCOMPARE(row[k]->height(), 20);
                if (k > 0) // neighbours share at most a border pixel, as the columns in twips do
                    QVERIFY(row[k - 1]->geometry().right() <= row[k]->x());
            }
        }
        // The warranty box shows more than "一年".
        const EditCombo *matter = window().txtMatter(0);
        // Measured on the line edit, the part that shows the text, against a warranty text wider
        // than the default.
        QVERIFY(matter->lineEdit()->width() >= matter->fontMetrics().horizontalAdvance(QStringLiteral("三年保修")));
        // The dealer and notes fields, below their frame's title and clear of its border.
        window().showSellerNotes();
        // showSellerNotes swaps in the seller frame, which shares the other frame's geometry, so
        // its fields can be measured.
        const QRect sellInside = window().fmeSell()->contentsRect();
        for (QWidget *field : std::initializer_list<QWidget *>{window().txtSellname(), window().txtOwnPhone(), window().txtAbout()})
            QVERIFY(sellInside.contains(field->geometry()));
        // Every label of the seller frame, not just the three fields above, must fit its text and
        // stay clear of border and title.
        for (const QLabel *label : window().fmeSell()->findChildren<QLabel *>()) {
            QVERIFY(label->x() > sellInside.left());
            QVERIFY(label->y() >= sellInside.top());
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        }
        // The total below both frames, the command column beside them.
        QVERIFY(window().lblPrice()->y() > window().fmeOther()->geometry().bottom());
        // Both points are mapped into the window because the buttons and the frame have different
        // parents; the button's left edge must lie right of the frame's right edge.
        QVERIFY(window().commandButton(0)->mapTo(&window(), QPoint()).x()
                > window().fmeGeneral()->mapTo(&window(), QPoint(window().fmeGeneral()->width(), 0)).x());
    }

    void detailSettingShowsTheNotes_data()
    {
        QTest::addColumn<QString>("showDetail");
        QTest::addColumn<bool>("notes");
        QTest::newRow("absent") << QString() << false;
        // A value with a leading blank still shows the notes; " 0" and an absent value do not.
        QTest::newRow("one with blank") << " 1" << true;
        QTest::newRow("zero") << " 0" << false;
    }
    void detailSettingShowsTheNotes()
    {
        QFETCH(QString, showDetail);
        QFETCH(bool, notes);
        // Saved before constructing the second window, since it reads the setting while being
        // built, and cleared at the end for later tests.
        SettingsStore::SaveSetting("Settings", "ShowDetail", showDetail);
        frmDIY other;
        other.show();
        QCOMPARE(other.fmeSell()->isVisible(), notes);
        // The seller frame and the other frame share one place, so exactly one of them shows.
        QCOMPARE(other.fmeOther()->isVisible(), !notes);
        SettingsStore::SaveSetting("Settings", "ShowDetail", QString());
    }

    void typingUpdatesTotalAndCaption()
    {
        retype(window().txtPrice(0), "1200");
        retype(window().txtNumber(0), "2");
        // 1200 × 2 = 2400; a computed total starts with a blank.
        QCOMPARE(window().lblPrice()->text(), QStringLiteral(" 2400元"));
        QVERIFY(window().IfSave());
        QCOMPARE(window().windowTitle(), plainCaption); // no file: no mark

        // Naming a file and then calling NewOrOpen clears the rows: the total falls to " 0元" and
        // the flag is reset.
        window().setUseFile("/cfg/a.VQC");
        window().NewOrOpen();
        QCOMPARE(window().lblPrice()->text(), QStringLiteral(" 0元"));
        QVERIFY(!window().IfSave());
        window().showSellerNotes();
        QTest::keyClicks(window().txtSellname(), "X");
        // With a file named, a change adds "*" after the file name.
        QCOMPARE(window().windowTitle(), plainCaption + QStringLiteral(" － [a.VQC*]"));
    }

    void assignmentsFromOtherWindows()
    {
        window().txtPrice(17)->setText("500");
        QCOMPARE(window().lblPrice()->text(), QStringLiteral(" 500元")); // the hidden rows count too
        window().setIfSave(false);
        window().txtNumber(17)->setText("1"); // unchanged: nothing runs
        window().txtMatter(2)->setText(QStringLiteral("一年"));
        QVERIFY(!window().IfSave());
        // A new maker text is a change: the flag is set and the model holds the text.
        window().cboCorp(5)->setText(QStringLiteral("华硕"));
        QVERIFY(window().IfSave());
        QCOMPARE(window().model().text(DesignerField::Corp, 5), QStringLiteral("华硕"));
        window().txtNumber(16)->setText("12"); // the program may set longer quantities
        QCOMPARE(window().txtNumber(16)->text(), QStringLiteral("12"));
    }

    // A screen reader sets a field's text without keystrokes: the configuration takes it, and the
    // caption gains its mark, as after typing.
    void aScreenReaderSetsARowField_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("quantity") << int(DesignerField::Number) << 3 << "4";
        // Row 17 lies in the frame hidden at start, so its field is edited while invisible.
        QTest::newRow("quantity of a hidden row") << int(DesignerField::Number) << 17 << "2";
        QTest::newRow("unit price") << int(DesignerField::Price) << 0 << "1299";
        QTest::newRow("manufacturer") << int(DesignerField::Corp) << 0 << "AMD";
        QTest::newRow("model") << int(DesignerField::Hardware) << 5 << "RTX 4060";
        QTest::newRow("warranty") << int(DesignerField::Matter) << 2 << "三年";
    }

    void aScreenReaderSetsARowField()
    {
        QFETCH(int, field);
        QFETCH(int, row);
        QFETCH(QString, text);
        window().setUseFile("/cfg/a.VQC");
        window().NewOrOpen();
        // Combo fields expose their text through the inner line edit, which is where a screen
        // reader edits.
        QWidget *edit = nullptr;
        switch (DesignerField(field)) {
        case DesignerField::Number: edit = window().txtNumber(row); break;
        case DesignerField::Price: edit = window().txtPrice(row); break;
        case DesignerField::Corp: edit = window().cboCorp(row)->lineEdit(); break;
        case DesignerField::Hardware: edit = window().txtHardw(row)->lineEdit(); break;
        default: edit = window().txtMatter(row)->lineEdit(); break;
        }
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(edit);
        QVERIFY(reader && reader->editableTextInterface() && reader->textInterface());
        // Replaces the whole text, from 0 to its length, as one edit without keystrokes.
        reader->editableTextInterface()->replaceText(0, reader->textInterface()->characterCount(), text);
        QCOMPARE(window().model().text(DesignerField(field), row), text);
        QVERIFY(window().IfSave());
        QCOMPARE(window().windowTitle(), plainCaption + QStringLiteral(" － [a.VQC*]"));
    }

    // A filled box keeps telling which row and column it is; what it holds is its value.
    void aFilledBoxKeepsItsRowsName_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("manufacturer") << 0 << "CPU 品牌" << "AMD";
        QTest::newRow("model") << 1 << "CPU 型号" << "R5";
        QTest::newRow("warranty") << 2 << "CPU 质保期" << "一年";
    }

    void aFilledBoxKeepsItsRowsName()
    {
        QFETCH(int, column);
        QFETCH(QString, name);
        QFETCH(QString, value);
        EditCombo *corp = window().cboCorp(0);
        corp->setFocus();
        QTest::keyClick(corp, Qt::Key_Down);
        // From no selection the first Down picks Intel and the second AMD; picking AMD fills the
        // model list.
        QTest::keyClick(corp, Qt::Key_Down); // AMD
        EditCombo *model = window().txtHardw(0);
        model->setFocus();
        QTest::keyClick(model, Qt::Key_Down);
        // AMD's model list holds the long name first and R5 second, so two Downs land on R5.
        QTest::keyClick(model, Qt::Key_Down); // R5
        EditCombo *box = std::array{corp, model, window().txtMatter(0)}[column];
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(box);
        QVERIFY(reader);
        QCOMPARE(reader->role(), QAccessible::ComboBox);
        // The name joins the row's part with the column's word and must not turn into the value.
        QCOMPARE(reader->text(QAccessible::Name), name);
        QCOMPARE(reader->text(QAccessible::Value), value);
        QVERIFY(reader->state().editable);
        // Two children, the second being the line edit, so a reader can step into the text.
        QCOMPARE(reader->childCount(), 2);
        QCOMPARE(reader->child(1)->object(), box->lineEdit());
        QCOMPARE(reader->indexOfChild(reader->child(1)), 1);

        // A value set through it is an assignment, as typing is.
        reader->setText(QAccessible::Value, QStringLiteral("自填"));
        // The box and the model both take the value, and the name stays the row's.
        QCOMPARE(box->Text(), QStringLiteral("自填"));
        QCOMPARE(reader->text(QAccessible::Name), name);
        const DesignerField field = std::array{DesignerField::Corp, DesignerField::Hardware, DesignerField::Matter}[column];
        QCOMPARE(window().model().text(field, 0), QStringLiteral("自填"));
    }

    // A name filled into a row of the hidden frame shows whole as its tip once the frame shows.
    void aCutNameOfAHiddenRowShowsAsItsTip()
    {
        SettingsStore::SaveSetting("Settings", "ShowDetail", "1"); // the extension rows not yet shown
        frmDIY other;
        // Cleared at once: the window has already read it while being built, and later windows
        // open with the default.
        SettingsStore::SaveSetting("Settings", "ShowDetail", QString());
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        const QString longName = QStringLiteral("酷冷至尊散热器旗舰版");
        // The long maker name is set while row 15's frame is hidden; its tip must appear once
        // showExtensionRows brings the row into view.
        other.model().setText(DesignerField::Corp, 15, longName);
        other.showExtensionRows();
        QCOMPARE(other.cboCorp(15)->toolTip(), longName);
    }

    void extensionQuantityTakesOneTypedCharacter()
    {
        // Row 15 is an extension row, so only the first typed digit is kept, while row 3 keeps
        // both.
        retype(window().txtNumber(15), "23");
        QCOMPARE(window().txtNumber(15)->text(), QStringLiteral("2"));
        retype(window().txtNumber(3), "23");
        QCOMPARE(window().txtNumber(3)->text(), QStringLiteral("23"));
    }

    void typedTextNeitherJoinsTheListNorCompletes()
    {
        EditCombo *corp = window().cboCorp(0);
        // "In" is the start of "Intel", yet no completion fills in the rest.
        retype(corp, "In");
        QCOMPARE(corp->Text(), QStringLiteral("In"));
        QTest::keyClick(corp, Qt::Key_Return);
        // Return leaves the list at its two makers; the typed text becomes no entry, and
        // corpPosition -1 means that no entry is picked.
        QCOMPARE(corp->count(), 2);
        QCOMPARE(window().model().text(DesignerField::Corp, 0), QStringLiteral("In"));
        QCOMPARE(window().model().corpPosition(0), -1);

        // A typed name equal to an entry stays typed when editing finishes: no pick.
        window().txtHardw(0)->setText(QStringLiteral("kept"));
        retype(corp, "AMD");
        QTest::keyClick(corp, Qt::Key_Return);
        // Moving focus away ends the edit.
        window().txtPrice(0)->setFocus();
        QCOMPARE(window().model().corpPosition(0), -1);
        // "kept" is still there, which shows that no pick happened, since a pick empties the model
        // box as pickingManufacturerThenModel checks.
        QCOMPARE(window().txtHardw(0)->Text(), QStringLiteral("kept"));
    }

    void pickingManufacturerThenModel()
    {
        window().txtPrice(0)->setText("100");
        window().setIfSave(false);
        EditCombo *corp = window().cboCorp(0);
        corp->setFocus();
        QTest::keyClick(corp, Qt::Key_Down); // Intel
        QTest::keyClick(corp, Qt::Key_Down); // AMD
        // Down, Down, Up passes AMD and lands back on Intel.
        QTest::keyClick(corp, Qt::Key_Up);   // Intel
        QCOMPARE(corp->Text(), QStringLiteral("Intel"));
        QCOMPARE(window().model().corpPosition(0), 0);
        QCOMPARE(window().txtHardw(0)->count(), 2);
        // Picking a maker fills the model list with Intel's two models and empties the model, but
        // keeps the price.
        QCOMPARE(window().txtHardw(0)->Text(), QString());
        QCOMPARE(window().txtPrice(0)->text(), QStringLiteral("100"));
        QVERIFY(!window().IfSave()); // a pick is not a change

        EditCombo *model = window().txtHardw(0);
        model->setFocus();
        QTest::keyClick(model, Qt::Key_Down); // from no entry to the first
        QCOMPARE(model->Text(), QStringLiteral("Core i5"));
        // A model pick copies its catalogue price into the price field: 1200, then 3500; with
        // quantity 1 the total is 3500.
        QCOMPARE(window().txtPrice(0)->text(), QStringLiteral("1200"));
        QTest::keyClick(model, Qt::Key_Down);
        QCOMPARE(model->Text(), QStringLiteral("Core i9"));
        QCOMPARE(window().txtPrice(0)->text(), QStringLiteral("3500"));
        QCOMPARE(window().lblPrice()->text(), QStringLiteral(" 3500元"));
        // Unlike the maker pick, the model pick sets the flag.
        QVERIFY(window().IfSave());
    }

    // Boxes of one size and different colours each draw in their own colours, exactly as Qt's own
    // combo box drawing shows them, whichever is drawn first.
    void boxesDrawInTheirOwnColours()
    {
        // Draws through QComboBox::paintEvent, skipping EditCombo's own drawing, so it gives the
        // reference picture.
        struct DrawnByQt : EditCombo {
            using EditCombo::EditCombo;
            void paintEvent(QPaintEvent *event) override { QComboBox::paintEvent(event); }
        };
        QWidget host;
        auto *focused = new QLineEdit(&host); // neither focus nor the pointer is on a box
        focused->setGeometry(0, 0, 150, 40);
        focused->setFocus();
        // The first and third colours are equal, so their pictures must match each other and
        // differ from the second.
        const QColor colours[] = {QColor(240, 240, 253), QColor(255, 238, 238), QColor(240, 240, 253)};
        std::vector<std::pair<EditCombo *, EditCombo *>> pairs;
        int top = 44;
        for (const QColor &back : colours) {
            auto *box = new EditCombo(&host);
            auto *byQt = new DrawnByQt(&host);
            for (EditCombo *b : {box, static_cast<EditCombo *>(byQt)}) {
                b->setGeometry(0, top, 150, 20);
                b->setList({QStringLiteral("Intel"), QStringLiteral("AMD")});
                b->showText(QStringLiteral("Intel"));
                RowFields::colour(b, back, QColor(64, 64, 64));
                top += 24;
            }
            pairs.emplace_back(box, byQt);
        }
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        std::vector<QImage> drawn;
        for (const auto &[box, byQt] : pairs) {
            drawn.push_back(box->grab().toImage());
            // Each box must match its reference pixel for pixel.
            QCOMPARE(drawn.back(), byQt->grab().toImage());
        }
        QVERIFY(drawn[0] != drawn[1]);
        QCOMPARE(drawn[0], drawn[2]);
    }

    void longModelNamesAreReadable()
    {
        EditCombo *corp = window().cboCorp(0);
        corp->setFocus();
        QTest::keyClick(corp, Qt::Key_Down);
        QTest::keyClick(corp, Qt::Key_Down); // AMD
        EditCombo *model = window().txtHardw(0);
        // AMD's first model in row 0, the long name set in initTestCase.
        const QString longName = PriceCatalog()[0].Corp[1].Model[0].Name();

        // The open list is as wide as its longest entry, within the screen.
        model->showPopup();
        QWidget *popup = model->view()->window();
        QTRY_VERIFY(popup->isVisible());
        const QRect screen = model->screen()->availableGeometry();
        // Either the visible list fits the widest entry, or the popup is as wide as the screen
        // allows.
        QVERIFY2(model->view()->viewport()->width() >= model->view()->sizeHintForColumn(0)
                     || popup->width() == screen.width(),
                 qPrintable(QStringLiteral("%1 < %2").arg(model->view()->viewport()->width()).arg(model->view()->sizeHintForColumn(0))));
        QVERIFY(popup->width() > model->width());
        QVERIFY(screen.contains(popup->geometry()));
        model->hidePopup();

        // A picked name shows from its start; the whole of it is in the field's tip.
        model->setFocus();
        QTest::keyClick(model, Qt::Key_Down);
        QCOMPARE(model->Text(), longName);
        // The caret at 0 makes the name show from its start rather than its end.
        QCOMPARE(model->lineEdit()->cursorPosition(), 0);
        QCOMPARE(model->toolTip(), longName);
        QTest::keyClick(model, Qt::Key_Down);
        QCOMPARE(model->toolTip(), QString()); // "R5" fits
        // So does an assigned one.
        window().model().setText(DesignerField::Hardware, 0, longName);
        QCOMPARE(model->lineEdit()->cursorPosition(), 0);
    }

    void theWheelPicksOnlyInTheFocusedBox()
    {
        EditCombo *corp = window().cboCorp(0);
        window().txtPrice(5)->setFocus();
        const QPoint centre = corp->rect().center();
        // One wheel notch down (-120) over the box while the price field has focus: the box must
        // stay unchanged.
        QWheelEvent away(centre, corp->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(corp, &away);
        QCOMPARE(corp->Text(), QString());
        corp->setFocus();
        QWheelEvent focused(centre, corp->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                            Qt::NoScrollPhase, false);
        QApplication::sendEvent(corp, &focused);
        // With focus, the same notch picks the first maker from no selection.
        QCOMPARE(corp->Text(), QStringLiteral("Intel"));
        QCOMPARE(window().model().corpPosition(0), 0);
    }

    void warrantyChangesMarkWithoutTotalling()
    {
        window().setUseFile("/cfg/a.VQC");
        window().NewOrOpen();
        // showFileCaption puts the file name into the caption, where the mark is checked below.
        window().model().showFileCaption();
        EditCombo *matter = window().txtMatter(4);
        matter->setFocus();
        QTest::keyClick(matter, Qt::Key_Down);
        // One Down from the default 一年 gives 三年.
        QCOMPARE(matter->Text(), QStringLiteral("三年"));
        QCOMPARE(window().model().text(DesignerField::Matter, 4), QStringLiteral("三年"));
        QVERIFY(window().IfSave());
        QCOMPARE(window().windowTitle(), plainCaption + QStringLiteral(" － [a.VQC*]"));
        QCOMPARE(window().lblPrice()->text(), QStringLiteral("0元")); // not recomputed
    }

    void notesHoldCrLf()
    {
        window().showSellerNotes();
        window().txtAbout()->setFocus();
        QTest::keyClicks(window().txtAbout(), "a");
        // Return starts a new line, which the model stores as CRLF.
        QTest::keyClick(window().txtAbout(), Qt::Key_Return);
        QTest::keyClicks(window().txtAbout(), "b");
        QCOMPARE(window().model().text(DesignerField::About), QStringLiteral("a\r\nb"));
        window().setIfSave(false);
        window().model().setText(DesignerField::About, QStringLiteral("x\r\ny\r\n"));
        // Set through the model, CRLF shows as plain line breaks in the box, while the model keeps
        // CRLF.
        QCOMPARE(window().txtAbout()->toPlainText(), QStringLiteral("x\ny\n"));
        QCOMPARE(window().model().text(DesignerField::About), QStringLiteral("x\r\ny\r\n"));
    }

    // Typing inside a field edits where the caret is; texts the program sets show from their start.
    void caretStaysWhereTheUserTypes_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("price") << int(DesignerField::Price);
        QTest::newRow("dealer") << int(DesignerField::SellName);
        QTest::newRow("model") << int(DesignerField::Hardware);
    }
    void caretStaysWhereTheUserTypes()
    {
        QFETCH(int, field);
        window().showSellerNotes();
        // Picks the line edit for the field; model().setText takes row 0 for every field here.
        QLineEdit *edit = field == int(DesignerField::Price) ? window().txtPrice(0)
            : field == int(DesignerField::SellName)          ? window().txtSellname()
                                                             : window().txtHardw(0)->lineEdit();
        window().model().setText(DesignerField(field), 0, QStringLiteral("1200"));
        // A text the program sets leaves the caret at its start.
        QCOMPARE(edit->cursorPosition(), 0);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClicks(edit, "98");
        // Home and then "98" insert before the old text.
        QCOMPARE(edit->text(), QStringLiteral("981200"));
        QCOMPARE(window().model().text(DesignerField(field), 0), QStringLiteral("981200"));
        // Ctrl+Z must take back the typed digits.
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(edit->text() != QStringLiteral("981200")); // the user's typing can be undone
    }

    void tabLeavesTheNotes()
    {
        window().show();
        window().activateWindow();
        // Tab moves focus only in an active window, so the test waits for activation.
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        window().showSellerNotes();
        window().txtAbout()->setFocus();
        QTest::keyClicks(window().txtAbout(), "a");
        // A plain text edit takes Tab as text by default; here Tab must leave the notes and add no
        // character.
        QTest::keyClick(window().txtAbout(), Qt::Key_Tab);
        QCOMPARE(window().model().text(DesignerField::About), QStringLiteral("a"));
        QVERIFY(!window().txtAbout()->hasFocus());
    }

    void openingByEnding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("corp");
        // VQC rows are fields split by "|": maker, model, warranty bytes, quantity and price; the
        // ending matches in any letter case.
        QTest::newRow("vqc, lower case") << "a.vqc" << QByteArray("Intel|i5|\xC8\xFD\xC4\xEA|2|1200\r\n") << true << "Intel";
        QTest::newRow("di4") << "b.Di4" << QByteArray("AMD\r\nR5\r\n3\r\n900\r\n") << true << "AMD";
        // NUL-separated fields; the literal is split so that a "\0" is not read together with the
        // digits after it as one octal escape, and 13 covers the 12 bytes plus the literal's
        // closing NUL.
        QTest::newRow("diy") << "c.DIY" << QByteArray("VIA\0C3\0" "50\0" "1\0", 13) << true << "VIA";
        // Another ending is refused: no file name is kept and the caption stays plain.
        QTest::newRow("other ending") << "d.txt" << QByteArray("Intel") << false << "";
    }
    void openingByEnding()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        QFETCH(QString, corp);
        const QString path = writeFile(name, bytes);
        // openFile returns whether the file opened; UseFile and the caption follow only on
        // success.
        QCOMPARE(window().openFile(path), opens);
        QCOMPARE(window().cboCorp(0)->Text(), corp);
        QCOMPARE(window().UseFile(), opens ? path : QString());
        QCOMPARE(window().windowTitle(), opens ? plainCaption + " － [" + name + "]" : plainCaption);
        // A freshly opened file counts as unchanged.
        QVERIFY(!window().IfSave());
    }

    void aVqcFileShowsItsRowsAndTotal()
    {
        const QString path = writeFile("full.VQC", "Intel|i5|\xC8\xFD\xC4\xEA|2|1200\r\n");
        QVERIFY(window().openFile(path));
        QCOMPARE(window().txtHardw(0)->Text(), QStringLiteral("i5"));
        QCOMPARE(window().txtMatter(0)->Text(), QStringLiteral("三年"));
        QCOMPARE(window().txtNumber(1)->text(), QString()); // a missing line reads empty
        // 2 × 1200 = 2400 from the single row.
        QCOMPARE(window().lblPrice()->text(), QStringLiteral(" 2400元"));
    }

    void anUnreadableFileIsNamedAndChangesNothing()
    {
        // Replaces the message box with a scripted one for this test; it records each message
        // shown.
        const ScopedFake<ScriptedMessageBox> box;
        const QString good = writeFile("good.VQC", "Intel|i5|\xD2\xBB\xC4\xEA|1|100\r\n");
        QVERIFY(window().openFile(good));
        const QString missing = m_sandbox.path("missing.VQC");
        // The failed open shows one message naming the path and leaves the previous file, rows and
        // caption as they were.
        QVERIFY(!window().openFile(missing));
        const auto &shown = box->shown;
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.contains(missing));
        QCOMPARE(window().UseFile(), good);
        QCOMPARE(window().cboCorp(0)->Text(), QStringLiteral("Intel"));
        QCOMPARE(window().windowTitle(), plainCaption + QStringLiteral(" － [good.VQC]"));
    }

    void writingAControlLoadsTheWindowHidden()
    {
        // Forms holds its own frmDIY, apart from m_window, and it is not loaded yet.
        QVERIFY(!Forms::isLoaded<frmDIY>());
        // Writing a control through Forms::get loads the window without showing it, and the total
        // still follows the change.
        Forms::get<frmDIY>().txtPrice(0)->setText("5");
        QVERIFY(Forms::isLoaded<frmDIY>());
        QVERIFY(!Forms::get<frmDIY>().isVisible());
        QCOMPARE(Forms::get<frmDIY>().lblPrice()->text(), QStringLiteral(" 5元"));
        const ScopedFake<ScriptedMessageBox> box;
        // The price change left the window changed; the scripted No answers any message that
        // unloading shows, and unload must still succeed.
        box->answers = {MessageAnswer::No};
        QVERIFY(Forms::unload<frmDIY>());
    }
};

QTEST_MAIN(tst_frmDIY)
#include "tst_frmDIY.moc"
