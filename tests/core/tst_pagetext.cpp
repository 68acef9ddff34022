/*
 * Checks three helpers that readers use on fetched pages, each case with a fresh TestEnv. ReadFile
 * must return a file's raw bytes, and must return nothing for a missing path or a folder. FormatP
 * turns fraction prices such as "12 3/8" into decimal text, rounding half away from zero to two or
 * four places, and may rewrite its argument by dropping the blanks after a sign. When FormatP
 * fails, it returns nothing and writes one error block to the log without showing a dialog.
 * ToNumber parses a number and, when parsing fails, sets its argument to "0".
 */
#include "common/TestEnv.h"
#include "common/TestRegistry.h"
#include "core/Misc.h"
#include "platform/Dialogs.h"

#include <QTest>
#include <memory>

using tw::test::TestEnv;

class tst_pagetext : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); env->CreateKeys(); }
    void cleanup() { env.reset(); }

    void readFile()
    {
        // The explicit length keeps the embedded zero byte, where the plain C-string constructor
        // would stop; the high bytes show that no text conversion takes place.
        QByteArray bytes("HTTP/1.0 200 OK\r\n\r\n<table>\x00\x80\xE9\xFF", 29);
        const QString path = env->appFolder() + QStringLiteral("/page.Sh");
        TestEnv::WriteAll(path, bytes);
        QCOMPARE(Misc::ReadFile(path), bytes);
        QCOMPARE(Misc::ReadFile(env->appFolder() + QStringLiteral("/missing.Sh")), QByteArray());
        // A folder reads as empty, like a missing file.
        QCOMPARE(Misc::ReadFile(env->appFolder()), QByteArray()); // a folder
    }

    void formatP_data()
    {
        QTest::addColumn<QByteArray>("price");
        QTest::addColumn<bool>("four");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QByteArray>("priceAfter");
        // priceAfter is what FormatP leaves in its argument, which it takes by reference.
        QTest::newRow("mixed") << QByteArray("12 3/8") << false << QByteArray("12.38") << QByteArray("12 3/8");
        QTest::newRow("fraction") << QByteArray("3/8") << false << QByteArray("0.38") << QByteArray("3/8");
        QTest::newRow("N/A") << QByteArray("N/A") << false << QByteArray("0") << QByteArray("N/A");
        QTest::newRow("empty") << QByteArray() << false << QByteArray("0") << QByteArray();
        // Grouping applies to a plain fraction ("2500/2" gives "1,250.00") but not to a mixed
        // number ("1234 1/2" gives "1234.50").
        QTest::newRow("grouped") << QByteArray("2500/2") << false << QByteArray("1,250.00") << QByteArray("2500/2");
        QTest::newRow("mixed not grouped") << QByteArray("1234 1/2") << false << QByteArray("1234.50") << QByteArray("1234 1/2");
        // Decimal and whole-number input comes back unchanged: "12.5" does not become "12.50".
        QTest::newRow("decimal as is") << QByteArray("12.5") << false << QByteArray("12.5") << QByteArray("12.5");
        QTest::newRow("negative mixed") << QByteArray("-1 1/4") << false << QByteArray("-1.25") << QByteArray("-1 1/4");
        QTest::newRow("four decimals") << QByteArray("3/8") << true << QByteArray("0.3750") << QByteArray("3/8");
        QTest::newRow("four mixed") << QByteArray("12 3/8") << true << QByteArray("12.3750") << QByteArray("12 3/8");
        QTest::newRow("four grouped") << QByteArray("32767/1") << true << QByteArray("32,767.0000") << QByteArray("32767/1");
        // Blanks after a leading sign are removed from the argument itself: "+ 2" becomes "+2",
        // and "- 0 1/4" becomes "-0 1/4".
        QTest::newRow("plus sign") << QByteArray("+ 2") << false << QByteArray("+2") << QByteArray("+2");
        QTest::newRow("minus sign") << QByteArray("- 1/4") << false << QByteArray("-0.25") << QByteArray("-1/4");
        QTest::newRow("sign, last not digit") << QByteArray("+ ") << false << QByteArray("0") << QByteArray("+");
        QTest::newRow("negative, no whole") << QByteArray("-0 5/8") << false << QByteArray("-0.63") << QByteArray("-0 5/8");
        QTest::newRow("positive, no whole") << QByteArray("+0 1/8") << true << QByteArray("0.1250") << QByteArray("+0 1/8");
        QTest::newRow("minus, blank, no whole") << QByteArray("- 0 1/4") << false << QByteArray("-0.25") << QByteArray("-0 1/4");
        QTest::newRow("negative fraction") << QByteArray("-3/8") << false << QByteArray("-0.38") << QByteArray("-3/8");
        // -1/500 is -0.002, which rounds to zero and loses its sign: "0.00".
        QTest::newRow("rounds to zero unsigned") << QByteArray("-1/500") << false << QByteArray("0.00") << QByteArray("-1/500");
        // 1/8 is 0.125, which rounds half away from zero to 0.13 and, for -1/8, to -0.13.
        QTest::newRow("half up") << QByteArray("1/8") << false << QByteArray("0.13") << QByteArray("1/8");
        QTest::newRow("half away from zero") << QByteArray("-1/8") << false << QByteArray("-0.13") << QByteArray("-1/8");
        // 1.005 has no exact binary form and falls just below it as a double; "1.01" shows the
        // rounding works on the decimal value.
        QTest::newRow("decimal half not binary") << QByteArray("1 1/200") << false << QByteArray("1.01") << QByteArray("1 1/200");
        QTest::newRow("carry") << QByteArray("999 199/200") << false << QByteArray("1000.00") << QByteArray("999 199/200");
        QTest::newRow("thirds") << QByteArray("1/3") << true << QByteArray("0.3333") << QByteArray("1/3");
        // A fractional denominator is rounded half to even first: 2.5 becomes 2, giving 0.50, and
        // 3.5 becomes 4, giving 0.25.
        QTest::newRow("den halves to even") << QByteArray("1/2.5") << false << QByteArray("0.50") << QByteArray("1/2.5");
        QTest::newRow("den halves to even up") << QByteArray("1/3.5") << false << QByteArray("0.25") << QByteArray("1/3.5");
        QTest::newRow("zero over") << QByteArray("0/5") << false << QByteArray("0.00") << QByteArray("0/5");
        QTest::newRow("leading point") << QByteArray(".5") << true << QByteArray("0.50") << QByteArray(".5");
        QTest::newRow("whole number") << QByteArray("15") << false << QByteArray("15") << QByteArray("15");
        // 1/32767 is about 0.00003, which is below half of the fourth place.
        QTest::newRow("tiny") << QByteArray("1/32767") << true << QByteArray("0.0000") << QByteArray("1/32767");
    }
    void formatP()
    {
        QFETCH(QByteArray, price);
        QFETCH(bool, four);
        QFETCH(QByteArray, expected);
        QFETCH(QByteArray, priceAfter);
        QCOMPARE(Misc::FormatP(price, four), expected);
        QCOMPARE(price, priceAfter);
        // A valid price must write no error block.
        QCOMPARE(env->ErrorBlocks(), 0);
    }

    void formatPFailure_data()
    {
        QTest::addColumn<QByteArray>("price");
        QTest::newRow("zero denominator") << QByteArray("1/0");
        QTest::newRow("zero over zero") << QByteArray("0/0");
        QTest::newRow("mixed zero denominator") << QByteArray("12 3/0");
        QTest::newRow("just plus") << QByteArray("+");
        QTest::newRow("just minus") << QByteArray("-");
        QTest::newRow("bad numerator") << QByteArray("a/8");
        QTest::newRow("no numerator") << QByteArray("/8");
        QTest::newRow("bad denominator") << QByteArray("1/x8");
        QTest::newRow("bad whole") << QByteArray("x 3/8");
        QTest::newRow("space after slash") << QByteArray("3/ 8");
        // "32767/1" succeeds and "40000/2" fails, so the numerator's limit lies between the two.
        QTest::newRow("overflow") << QByteArray("40000/2");
        QTest::newRow("second point") << QByteArray(".5.5");
    }
    void formatPFailure()
    {
        QFETCH(QByteArray, price);
        QCOMPARE(Misc::FormatP(price, false), QByteArray());
        // Each failure writes exactly one error block, and the block names FormatP as its place.
        QCOMPARE(env->ErrorBlocks(), 1);
        QVERIFY(env->ErrorLog().endsWith("Where: Misc_FormatP\r\n"));
        QVERIFY(Dialogs::Log().isEmpty());
    }

    void formatPRvalue()
    {
        // A temporary is accepted, and leaving out the second argument gives two places.
        QCOMPARE(Misc::FormatP(QByteArray("- 1/2")), QByteArray("-0.50"));
    }

    void toNumber_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<double>("expected");
        QTest::addColumn<QByteArray>("valueAfter");
        // A failed parse returns 0 and rewrites the argument to "0"; a successful one leaves the
        // argument as it was, commas and blanks included.
        QTest::newRow("not a number") << QByteArray("abc") << 0.0 << QByteArray("0");
        QTest::newRow("grouped with blanks") << QByteArray(" 1,234.5 ") << 1234.5 << QByteArray(" 1,234.5 ");
        QTest::newRow("signed exponent") << QByteArray("-1.5E2") << -150.0 << QByteArray("-1.5E2");
        // There is no partial parse: "12abc" fails as a whole rather than giving 12.
        QTest::newRow("trailing text") << QByteArray("12abc") << 0.0 << QByteArray("0");
        QTest::newRow("empty") << QByteArray() << 0.0 << QByteArray("0");
        QTest::newRow("N/A") << QByteArray("N/A") << 0.0 << QByteArray("0");
    }
    void toNumber()
    {
        QFETCH(QByteArray, value);
        QFETCH(double, expected);
        QFETCH(QByteArray, valueAfter);
        // A copy is taken because ToNumber may rewrite its argument, and the QString overload must
        // agree with the byte one on the same input.
        QByteArray bytes = value;
        QCOMPARE(Misc::ToNumber(bytes), expected);
        QCOMPARE(bytes, valueAfter);
        QString text = QString::fromLatin1(value);
        QCOMPARE(Misc::ToNumber(text), expected);
        QCOMPARE(text, QString::fromLatin1(valueAfter));
    }
};

TW_TEST(tst_pagetext)
#include "tst_pagetext.moc"
