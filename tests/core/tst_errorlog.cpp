/*
 * Tests how Misc::ErrorTraping writes an error block to the log file, what it shows in a message
 * box, and what it returns. Each test drives ErrorTraping and then checks the log text and block
 * count through the TestEnv. It also checks the boxes recorded by Dialogs::Log(), where answers
 * queued with Dialogs::QueueAnswer decide how a box is closed. The tests cover a Cancel answer
 * that turns boxes off for later calls, a log path that cannot be opened, the once-per-run notice
 * started by Misc::NewRun, and how large error numbers are printed.
 */
#include "common/TestEnv.h"
#include "common/TestRegistry.h"
#include "core/Misc.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

using tw::test::TestEnv;

class tst_errorlog : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
private Q_SLOTS:
    // Each test gets a new TestEnv with its keys created, and cleanup drops it after the test.
    void init() { env = std::make_unique<TestEnv>(); env->CreateKeys(); }
    void cleanup() { env.reset(); }

    void blockFormat()
    {
        Misc::ErrorTraping(QStringLiteral("File not found"), 53, QStringLiteral("Tickerwatch"), QStringLiteral("Misc_Main"), true);
        const QList<QByteArray> lines = env->ErrorLog().split('\n');
        // Splitting on '\n' leaves each '\r' in place and adds one empty piece after the final
        // newline, so six lines give seven pieces.
        QCOMPARE(lines.size(), 7); // six CR LF-ended lines
        QCOMPARE(lines[0], QByteArray("--------------\r"));
        QVERIFY(lines[1].startsWith("Time: "));
        QCOMPARE(lines[2], QByteArray("Description:   File not found\r"));
        QCOMPARE(lines[3], QByteArray("Number:        53\r"));
        // Exact padding is pinned here, so the Source value starts one column later than the
        // Description and Number values.
        QCOMPARE(lines[4], QByteArray("Source:         Tickerwatch\r"));
        QCOMPARE(lines[5], QByteArray("Where: Misc_Main\r"));
        QCOMPARE(lines[6], QByteArray());
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(Dialogs::Log()[0].title, QStringLiteral("Error occur"));
        // The log block has the Where line, but the box text leaves it out.
        QVERIFY(!Dialogs::Log()[0].text.contains(QStringLiteral("Where:")));
        QVERIFY(Dialogs::Log()[0].text.startsWith(QStringLiteral("Error occur and logged successfully into a log file\r\n"
                                                                 "If you don't want to see this messages anymore, Click Cancel\r\n--------------\r\n")));
    }

    void cancelTurnsBoxesOff()
    {
        // The queued Cancel closes the first box and stores ErrorTraping as "1", so the second
        // call is logged without a box: two blocks, one box.
        Dialogs::QueueAnswer(Dialogs::vbCancel);
        Misc::ErrorTraping(QStringLiteral("x"), 5, QStringLiteral("s"), QStringLiteral("p"), true);
        QCOMPARE(env->Get(QStringLiteral("ErrorTraping")), QStringLiteral("1"));
        Misc::ErrorTraping(QStringLiteral("y"), 5, QStringLiteral("s"), QStringLiteral("p"), true);
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(env->ErrorBlocks(), 2);
    }

    void okKeepsBoxesAndShowFalseShowsNothing()
    {
        Dialogs::QueueAnswer(Dialogs::vbOK);
        Misc::ErrorTraping(QStringLiteral("x"), 5, QStringLiteral("s"), QStringLiteral("p"), true);
        // An OK answer leaves the key unset, and passing false for the last argument shows no box
        // but still writes a block.
        QVERIFY(!env->Has(QStringLiteral("ErrorTraping")));
        Misc::ErrorTraping(QStringLiteral("x"), 5, QStringLiteral("s"), QStringLiteral("p"), false);
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(env->ErrorBlocks(), 2);
    }

    // A log that cannot be written is not called written: the box gives the
    // writer's reason, and the caller learns it.
    void unwritableLogIsToldSo()
    {
        // Opening a directory at the log path for Append fails, and log.errorString() then holds
        // the reason the box is expected to quote.
        QVERIFY(QDir().mkpath(Misc::ErrorLogPath())); // a folder where the log goes
        QFile log(Misc::ErrorLogPath());
        QVERIFY(!log.open(QIODevice::Append));
        // A false return tells the caller that the block was not written.
        QVERIFY(!Misc::ErrorTraping(QStringLiteral("File not found"), 53, QStringLiteral("Tickerwatch"),
                                    QStringLiteral("Misc_Main"), true));
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(Dialogs::Log()[0].title, QStringLiteral("Error occur"));
        const QString text = Dialogs::Log()[0].text;
        QVERIFY2(text.startsWith(QStringLiteral("Error occur and could not be logged into a log file: ") + log.errorString()
                                 + QStringLiteral("\r\nIf you don't want to see this messages anymore, Click Cancel\r\n"
                                                  "--------------\r\n")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Description:   File not found\r\n")));
        QVERIFY(!text.contains(QStringLiteral("successfully")));
    }

    // Where no box was asked for (or the user turned them off), an error
    // the log cannot keep is told all the same, once a run.
    void unwritableLogWithoutBoxIsToldOnce()
    {
        QVERIFY(QDir().mkpath(Misc::ErrorLogPath()));
        Misc::NewRun();
        // Both calls pass false for the last argument, but only the first failure in the run gets
        // a box: its description, then the notice that the log failed too.
        for (const char *what : {"Overflow", "Subscript out of range"})
            QVERIFY(!Misc::ErrorTraping(QString::fromLatin1(what), 6, QStringLiteral("s"), QStringLiteral("p"), false));
        // Turning boxes off still gives no further box for this failure, so the count stays at
        // one.
        env->Set(QStringLiteral("ErrorTraping"), QStringLiteral("1"));
        QVERIFY(!Misc::ErrorTraping(QStringLiteral("Type mismatch"), 13, QStringLiteral("s"), QStringLiteral("p"), true));
        QCOMPARE(Dialogs::Log().size(), 1);
        QVERIFY2(Dialogs::Log()[0].text.startsWith(QStringLiteral("Overflow\r\nThe error log could not be written either: ")),
                 qPrintable(Dialogs::Log()[0].text));
        // NewRun starts a new run, so the next unwritable-log failure is told again and makes a
        // second box.
        Misc::NewRun();
        QVERIFY(!Misc::ErrorTraping(QStringLiteral("Overflow"), 6, QStringLiteral("s"), QStringLiteral("p"), false));
        QCOMPARE(Dialogs::Log().size(), 2);
    }

    void largeNumbersInExponentForm()
    {
        // -2147221504 fits exactly in a float and is printed with seven significant digits:
        // 2.147221504 rounds to 2.147222, giving -2.147222E+09.
        Misc::ErrorTraping(QStringLiteral("Automation error"), float(-2147221504.0), QStringLiteral("s"), QStringLiteral("p"), false);
        QVERIFY(env->ErrorLog().contains("Number:        -2.147222E+09\r\n"));
    }
};

TW_TEST(tst_errorlog)
#include "tst_errorlog.moc"
