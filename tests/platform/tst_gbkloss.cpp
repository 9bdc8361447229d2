/*
 * Tests charactersLostInGbk, which returns the characters of a text that the GBK encoding cannot
 * hold. It also tests AcceptGbkLoss, which, when something would be lost, asks through a message
 * box whether to save anyway. ScriptedMessageBox stands in for the box, recording each box shown
 * and returning the queued answers.
 */
#include "platform/gbkloss.h"
#include "support/scopedfake.h"
#include "support/scriptedmessagebox.h"

#include <QTest>

// Registers MessageAnswer so it can serve as a QFETCH column type.
Q_DECLARE_METATYPE(MessageAnswer)

class tst_gbkloss : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void charactersLost_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lost");
        // The full-width bar and the euro sign are among the characters GBK can store, so nothing
        // is reported.
        QTest::newRow("Chinese and ASCII") << QString::fromUtf8("华硕 ROG 主板｜一年 €") << QString();
        // A "?" already in the text is not mistaken for a lost character.
        QTest::newRow("a question mark of its own") << "Core i5?" << QString();
        QTest::newRow("trade marks, each once, in order")
            << QString::fromUtf8("Intel® Core™ i7, AMD® Ryzen™") << QString::fromUtf8("®™");
        // A character outside the BMP is reported as one character, not as two surrogate halves.
        QTest::newRow("outside the BMP") << QString::fromUtf8("好评😀") << QString::fromUtf8("😀");
        QTest::newRow("invisible ones are left out") << QString::fromUtf8("a\u2060b™") << QString::fromUtf8("\u2060™");
        QTest::newRow("empty") << QString() << QString();
    }

    void charactersLost()
    {
        QFETCH(QString, text);
        QFETCH(QString, lost);
        QCOMPARE(charactersLostInGbk(text), lost);
    }

    void question_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("named");
        // When nothing is lost, no box is shown and the result is true, even though the queued
        // answer is No.
        QTest::newRow("nothing lost: no question") << QString::fromUtf8("一年") << MessageAnswer::No << false << true << "";
        QTest::newRow("Yes writes") << QString::fromUtf8("Core™") << MessageAnswer::Yes << true << true
                                    << QString::fromUtf8("™");
        QTest::newRow("No cancels") << QString::fromUtf8("Core™ ®") << MessageAnswer::No << true << false
                                    << QString::fromUtf8("™ ®");
        QTest::newRow("an invisible character by its code")
            << QString::fromUtf8("a\u2060b") << MessageAnswer::Yes << true << true << "U+2060";
    }

    void question()
    {
        QFETCH(QString, text);
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, asked);
        QFETCH(bool, accepted);
        QFETCH(QString, named);
        const ScopedFake<ScriptedMessageBox> box;
        ScriptedMessageBox &script = *box;
        script.answers = {answer};
        QCOMPARE(AcceptGbkLoss(text, nullptr), accepted);
        QCOMPARE(script.shown.size(), asked ? 1 : 0);
        if (!asked)
            return;
        QCOMPARE(script.shown[0].text, QString::fromUtf8("下列字符无法存入文件，保存后会变成“?”或被略去：\n%1\n\n仍要保存吗？").arg(named));
        QCOMPARE(script.shown[0].buttons, MessageButtons::YesNo);
    }

    void manyCharactersAreCounted()
    {
        const ScopedFake<ScriptedMessageBox> box;
        ScriptedMessageBox &script = *box;
        QString text;
        // Twenty-five emoji in a row; the question gives their count instead of listing them all.
        for (char32_t c = 0x1F600; c < 0x1F600 + 25; ++c)
            text += QString::fromUcs4(&c, 1);
        QVERIFY(AcceptGbkLoss(text, nullptr));
        QVERIFY(script.shown[0].text.contains(QString::fromUtf8(" 等 25 个字符")));
    }
};

QTEST_MAIN(tst_gbkloss)
#include "tst_gbkloss.moc"
