/*
 * Runs the program's start-up entry point, Misc::Main, inside a fresh TestEnv made for each test,
 * and checks which window ends up on screen (the settings window on a first run, the main window
 * or the questionnaire on later runs). It also checks which data files exist afterwards, what the
 * store holds and how many error blocks were logged. The helper laterRun must run before
 * Misc::Main to send the start-up down the later-run path. cleanup closes every window a start-up
 * may leave loaded, then delivers deferred deletions, and only then drops the environment. The
 * last two tests load the splash directly and call its own handlers.
 */
#include "common/TestEnv.h"
#include "common/TestRegistry.h"
#include "core/AppFolder.h"
#include "core/Misc.h"
#include "core/Settings.h"
#include "core/Stock.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "platform/SaveFile.h"
#include "platform/Shell.h"
#include "services/NetSetting.h"
#include "services/Thanks.h"
#include "services/frmSplash.h"
#include "shell/MiscMain.h"
#include "shell/frmMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

using tw::test::TestEnv;

class tst_startup : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // Set 0's file. Whether it exists after Misc::Main is how these tests tell that the start-up
    // loaded the stock data.
    QString setFile() const { return AppFolder + QStringLiteral("/Set0.dat"); }
    // Creates the keys and stores RunOnce and Thanks as "1", so Misc::Main takes the path of a run
    // after the first: no settings window and no questionnaire.
    void laterRun()
    {
        env->CreateKeys();
        env->Set(QStringLiteral("RunOnce"), QStringLiteral("1"));
        env->Set(QStringLiteral("Thanks"), QStringLiteral("1"));
    }

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    // Unloads the splash, the settings window, the questionnaire and the main window, and delivers
    // pending deferred deletions before the environment goes. The next test's init then starts
    // with none of them loaded.
    void cleanup()
    {
        frmSplash::UnloadSplash();
        delete NetSetting::Loaded();
        delete Thanks::Loaded();
        frmMain::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
    }

    void firstRunPreparesKeysAndShowsNetSetting()
    {
        bool keysBeforeWindow = false;
        // The settings window's own wait is the first thing it does when it
        // loads: look at the store at that moment.
        Misc::SetSleepHook([&](int ms) {
            env->sleeps.append(ms);
            // Only the 2000 ms wait counts as the settings window's. At that moment the groups key
            // must already exist and Path must already hold the program folder.
            if (ms == 2000)
                keysBeforeWindow = Registry::instance().KeyExists(QStringLiteral("HKEY_CURRENT_USER\\") + Settings::GroupsPath)
                                   && env->Get(QStringLiteral("Path")) == AppFolder;
        });
        QVERIFY(Misc::Main());
        QVERIFY(keysBeforeWindow);
        QVERIFY(NetSetting::Loaded());
        QVERIFY(NetSetting::Loaded()->isVisible());
        QCOMPARE(NetSetting::Loaded()->windowTitle(), QStringLiteral("Tickerwatch Setting"));
        QVERIFY(!frmSplash::Loaded()); // the settings window took over from the splash
        QVERIFY(!frmMain::Loaded());
        QVERIFY(!QFile::exists(setFile())); // no set or portfolio read by the start-up
        QVERIFY(!QFile::exists(AppFolder + QStringLiteral("/Portfolio.dat")));
        // The first run leaves RunOnce at "1", the value laterRun stores to get the later-run
        // path, and ShutDown at "0".
        QCOMPARE(env->Get(QStringLiteral("RunOnce")), QStringLiteral("1"));
        QCOMPARE(env->Get(QStringLiteral("ShutDown")), QStringLiteral("0"));
        QCOMPARE(env->ErrorBlocks(), 0);
    }

    // What an interrupted save left behind is gone after the next start;
    // the user's own copies beside every file the program replaces whole
    // (a set, the portfolio, My List, the settings store, a cache page, a
    // report) stay byte for byte, whatever they are called.
    void leftoversOfInterruptedSavesRemoved_data()
    {
        QTest::addColumn<QString>("name"); // a user's copy, beside the file or instead of its name
        // Each row names the user's copies by a suffix of a different shape or letter case. The
        // start-up must spare every one of them.
        for (const char *suffix : {".backup", ".before", ".2024Q1", ".old", ".copy1", ".BACKUP", ".bak", ".aB3xYz"})
            QTest::newRow(suffix) << QString::fromLatin1(suffix);
        // Names chosen in a save dialog: an export beside the files.
        QTest::newRow("export named in a dialog") << QStringLiteral("/my quotes.csv");
        // This name has no leading '/', so it is appended to each file name like the suffixes
        // above.
        QTest::newRow("export named like a copy") << QStringLiteral(".mycopy");
    }
    void leftoversOfInterruptedSavesRemoved()
    {
        QFETCH(QString, name);
        laterRun();
        // Flushing writes the store's file to disk, so it can get a copy and a leftover like the
        // other files.
        QVERIFY(Registry::instance().Flush());
        QStringList files = AppPaths::WholeFiles();
        files << Registry::instance().File() << AppFolder + QStringLiteral("/Cache/DataSheet/IBM_it.Sh")
              << AppFolder + QStringLiteral("/Cache/News/IBM.txt")
              << AppFolder + QStringLiteral("/Cache/Reports/Options/IBM Calls.htm");
        QMap<QString, QByteArray> kept;
        QStringList gone;
        for (const QString &f : std::as_const(files)) {
            // A name starting with '/' becomes a file of its own in the same folder: "/my
            // quotes.csv" beside .../Set0.dat gives .../my quotes.csv, while ".bak" gives
            // .../Set0.dat.bak. Files that share a folder then share one copy, and the map keeps
            // the last content given for it.
            const QString copy = name.startsWith(u'/') ? QFileInfo(f).absolutePath() + name : f + name;
            kept.insert(copy, "the user's copy of " + QFile::encodeName(f) + "\r\n");
            // The name SaveFile::TemporaryName gives f. A file left under that name stands for a
            // save that was cut off.
            gone << SaveFile::TemporaryName(f);
        }
        for (const auto &[f, bytes] : kept.asKeyValueRange()) {
            // The cache and report folders need not exist in a fresh environment.
            QDir().mkpath(QFileInfo(f).absolutePath());
            TestEnv::WriteAll(f, bytes);
        }
        // A few bytes are enough, because only the leftover's removal is checked, not its content.
        for (const QString &f : std::as_const(gone))
            TestEnv::WriteAll(f, "cut");
        QVERIFY(Misc::Main());
        for (const QString &f : std::as_const(gone))
            QVERIFY2(!QFile::exists(f), qPrintable(f));
        QStringList changed;
        for (const auto &[f, bytes] : kept.asKeyValueRange())
            if (TestEnv::ReadAll(f) != bytes)
                changed << QDir(env->root()).relativeFilePath(f);
        QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("not as they were: ") + changed.join(QStringLiteral(", "))));
    }

    void laterRunLoadsDataAndShowsMainWindow_data()
    {
        QTest::addColumn<QString>("delay"); // "<missing>" for none
        QTest::addColumn<int>("waited");
        // SplashDelay is stored in seconds and waited in milliseconds. "2.5" gives 2500, a missing
        // value 5000, zero or a negative value no wait, and "1e9" is held to 20000.
        QTest::newRow("missing: 5 s") << "<missing>" << 5000;
        QTest::newRow("0: no wait") << "0" << 0;
        QTest::newRow("2.5 s") << "2.5" << 2500;
        QTest::newRow("damaged: held to 20 s") << "1e9" << 20000;
        QTest::newRow("negative: no wait") << "-3" << 0;
    }
    void laterRunLoadsDataAndShowsMainWindow()
    {
        QFETCH(QString, delay);
        QFETCH(int, waited);
        laterRun();
        if (delay != QStringLiteral("<missing>"))
            env->Set(QStringLiteral("SplashDelay"), delay);
        QVERIFY(Misc::Main());
        // Exactly one wait is recorded, and it has the row's length.
        QCOMPARE(env->sleeps, QList<int>{waited});
        QVERIFY(QFile::exists(setFile()));
        QVERIFY(QFile::exists(AppFolder + QStringLiteral("/Portfolio.dat")));
        QVERIFY(frmMain::Loaded() && frmMain::Loaded()->isVisible());
        QVERIFY(!frmSplash::Loaded());
        QVERIFY(!NetSetting::Loaded());
        QCOMPARE(env->ErrorBlocks(), 0);
    }

    void storedTextThatIsNotANumberStopsTheStart_data()
    {
        QTest::addColumn<QString>("name");
        // "1" turns off the message box. The error is still logged as a block.
        QTest::addColumn<QString>("errorTraping");
        QTest::addColumn<int>("boxes");
        QTest::newRow("RunOnce abc, boxes on") << "RunOnce" << "" << 1;
        QTest::newRow("RunOnce abc, boxes off") << "RunOnce" << "1" << 0;
        QTest::newRow("SplashDelay abc") << "SplashDelay" << "" << 1;
    }
    void storedTextThatIsNotANumberStopsTheStart()
    {
        QFETCH(QString, name);
        QFETCH(QString, errorTraping);
        QFETCH(int, boxes);
        laterRun();
        if (!errorTraping.isEmpty())
            env->Set(QStringLiteral("ErrorTraping"), errorTraping);
        // Text where a number is stored stops the start-up with error 13, yet Misc::Main still
        // returns true.
        env->Set(name, QStringLiteral("abc"));
        QVERIFY(Misc::Main());
        QCOMPARE(env->ErrorBlocks(), 1);
        const QList<QByteArray> lines = env->ErrorLog().split('\n');
        // One block has six lines: a dashed line, Time, Description, Number, Source and Where.
        // Each ends in CR LF, so splitting on '\n' also yields an empty piece after the last one,
        // 7 pieces in all.
        QCOMPARE(lines.size(), 7);
        QVERIFY(lines[0] == "--------------\r");
        QVERIFY(lines[1].startsWith("Time: "));
        QVERIFY(lines[2].startsWith("Description:   "));
        QVERIFY(lines[3].startsWith("Number:        13\r"));
        QVERIFY(lines[4].startsWith("Source:         "));
        QVERIFY(lines[5] == "Where: Misc_Main\r");
        QCOMPARE(Dialogs::Log().size(), boxes);
        if (boxes)
            QCOMPARE(Dialogs::Log()[0].title, QStringLiteral("Error occur"));
        QVERIFY(frmSplash::Loaded()); // left on screen
        QVERIFY(!frmMain::Loaded());
        QVERIFY(!NetSetting::Loaded());
    }

    void thanksClearedAfterFirstRunShowsQuestionnaire()
    {
        laterRun();
        env->Set(QStringLiteral("Thanks"), QStringLiteral("0"));
        QVERIFY(Misc::Main());
        QVERIFY(Thanks::Loaded() && Thanks::Loaded()->isVisible());
        QVERIFY(!frmMain::Loaded());
        // Its Close leads to the main window with the data loaded.
        Thanks::Loaded()->cmdClose_Click();
        QVERIFY(frmMain::Loaded() && frmMain::Loaded()->isVisible());
        QVERIFY(QFile::exists(setFile()));
    }

    void clickOnSplashDuringTheFirstTurnsEndsItCleanly()
    {
        laterRun();
        env->Set(QStringLiteral("SplashDelay"), QStringLiteral("0"));
        // The click arrives in the start-up's first event-loop turn, while it
        // waits for the splash to be on screen.
        QTimer::singleShot(0, [] {
            if (frmSplash *s = frmSplash::Loaded())
                QTest::mouseClick(s->Image2, Qt::LeftButton);
        });
        QVERIFY(Misc::Main());
        QVERIFY(!frmSplash::Loaded());
        QVERIFY(frmMain::Loaded() && frmMain::Loaded()->isVisible());
        QCOMPARE(env->ErrorBlocks(), 0);
    }

    void doubleClickOnQuestionnaireCloseMovesOnOnce()
    {
        laterRun();
        env->Set(QStringLiteral("Thanks"), QStringLiteral("0"));
        QVERIFY(Misc::Main());
        // Held in a QPointer because the first click may close the questionnaire and delete the
        // button before the queued second click runs. In that case the lambda clicks nothing.
        QPointer<QPushButton> close(Thanks::Loaded()->cmdClose);
        // The second click lands while the first one yields.
        QTimer::singleShot(0, [close] {
            if (close)
                QTest::mouseClick(close, Qt::LeftButton);
        });
        QTest::mouseClick(close, Qt::LeftButton);
        // Delivers the deferred deletion, so Thanks::Loaded() is checked after the window is
        // really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Thanks::Loaded());
        QVERIFY(frmMain::Loaded() && frmMain::Loaded()->isVisible());
        QCOMPARE(env->ErrorBlocks(), 0);
    }

    void progressAfterSplashClosedChangesNothing()
    {
        frmSplash *s = frmSplash::Load();
        // While the splash is loaded, Progress sets its bar to the value given.
        frmSplash::Progress(20);
        QCOMPARE(s->pb1->value(), 20);
        s->Image2_Click();
        QVERIFY(!frmSplash::Loaded());
        frmSplash::Progress(50); // no crash, nothing to set
    }

    void splashLinks()
    {
        frmSplash *s = frmSplash::Load();
        // Each handler passes one target to Shell, which the test environment records: the email
        // label a mailto address, Label2 a web address.
        s->lblEmail_Click();
        s->Label2_MouseDown();
        QCOMPARE(Shell::Opened().size(), 2);
        QVERIFY(Shell::Opened()[0].startsWith(QStringLiteral("mailto:")));
        QVERIFY(Shell::Opened()[1].startsWith(QStringLiteral("http")));
        QVERIFY(s->lblEmail->text().startsWith(QStringLiteral("Email: ")));
        QCOMPARE(s->lblEmail->toolTip(), QStringLiteral("Click To Email Zandor"));
    }
};

TW_TEST(tst_startup)
#include "tst_startup.moc"
