// Saves cut short by a kill: a child saves a stock set, the portfolio, the
// newsgroups' My List, the settings store or a cache page over and over and
// is killed at random moments. Each time the file on disk is exactly the old
// or exactly the new content, and once the program starts again no temporary
// file of a save is left, beside a link's target neither.
#include "common/TestEnv.h"
#include "common/TestRegistry.h"
#include "core/AppFolder.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

using tw::test::TestEnv;

namespace {

QString FileOf(const QString &kind, const QString &folder)
{
    if (kind == QLatin1String("set"))
        return folder + QStringLiteral("/Set0.dat");
    if (kind == QLatin1String("portfolio"))
        return folder + QStringLiteral("/Portfolio.dat");
    if (kind == QLatin1String("mylist"))
        return folder + QStringLiteral("/server.lst");
    if (kind == QLatin1String("page"))
        return folder + QStringLiteral("/Page.Sh");
    return folder + QStringLiteral("/Tickerwatch.reg");
}

// The user's own files beside a file the program writes whole, by path: a
// copy of it, and in a synced folder a link points into, a name with the
// writer's mark of a file that no link of this user's names.
QMap<QString, QByteArray> UsersFiles(const QString &file, bool synced)
{
    QMap<QString, QByteArray> files;
    files.insert(file + QStringLiteral(".backup"), "the user's copy");
    if (synced)
        files.insert(QFileInfo(file).absolutePath() + QStringLiteral("/Other.dat") + SaveFile::Mark()
                         + QStringLiteral("aB3xYz"),
                     "another machine's cut save");
    for (const auto &[path, bytes] : files.asKeyValueRange())
        TestEnv::WriteAll(path, bytes);
    return files;
}

// The files of a folder, by path, sorted.
QStringList FilesIn(const QString &folder)
{
    QStringList out;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        out << folder + u'/' + name;
    out.sort();
    return out;
}

// The image the child writes for one of its two contents.
QByteArray Image(const QString &kind, int which)
{
    QTemporaryDir dir;
    QProcess p;
    p.start(QStringLiteral(TW_SAVECHILD), {kind, dir.path(), QString::number(which)});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return QByteArray("<no image>");
    return TestEnv::ReadAll(FileOf(kind, dir.path()));
}

} // namespace

class tst_crashsave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killedWhileSaving_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("linked"); // the file a link into a synced folder
        QTest::newRow("stock set") << "set" << false;
        QTest::newRow("linked stock set") << "set" << true;
        QTest::newRow("portfolio") << "portfolio" << false;
        QTest::newRow("My List") << "mylist" << false;
        QTest::newRow("settings store") << "store" << false;
        // Its old image is swapped out and removed on a worker: a kill
        // before that leaves it under a temporary name.
        QTest::newRow("cache page") << "page" << false;
    }
    void killedWhileSaving()
    {
        QFETCH(QString, kind);
        QFETCH(bool, linked);
        const QByteArray a = Image(kind, 0), b = Image(kind, 1);
        QVERIFY(a != b && !a.startsWith("<no") && !b.startsWith("<no"));
        QTemporaryDir dir;
        const QString file = FileOf(kind, dir.path());
        const QString synced = dir.path() + QStringLiteral("/synced");
        const QMap<QString, QByteArray> users = linked ? UsersFiles(FileOf(kind, synced), true) : QMap<QString, QByteArray>();
        if (linked) {
            TestEnv::WriteAll(FileOf(kind, synced), a);
            QVERIFY(QFile::link(FileOf(kind, synced), file));
        } else {
            TestEnv::WriteAll(file, a);
        }
        QRandomGenerator random(20261210);
        int kills = 0, damaged = 0;
        // As many kills on a busy machine as on an idle one: the count ends
        // the loop. The limit only keeps a machine too slow to start the
        // children from running into the harness's own time-out.
        constexpr int Kills = 100;
        constexpr qint64 LimitMs = 120000;
        QProcess saver;
        saver.start(QStringLiteral(TW_SAVECHILD), {kind, dir.path(), QStringLiteral("fork")});
        QVERIFY(saver.waitForStarted(10000));
        const auto line = [&saver] {
            while (!saver.canReadLine())
                if (!saver.waitForReadyRead(10000))
                    return QByteArray("<nothing>");
            return saver.readLine().trimmed();
        };
        QElapsedTimer clock;
        clock.start();
        for (; kills < Kills; ++kills) {
            QVERIFY2(!clock.hasExpired(LimitMs),
                     qPrintable(QStringLiteral("only %1 of %2 kills in %3 s").arg(kills).arg(Kills).arg(LimitMs / 1000)));
            saver.write("go\n");
            bool ok = false;
            const pid_t copy = pid_t(line().toInt(&ok)); // the copy's loop is running
            QVERIFY(ok && copy > 0);
            QTest::qSleep(int(random.bounded(12)));
            ::kill(copy, SIGKILL);
            QCOMPARE(line(), QByteArray("done ") + QByteArray::number(SIGKILL));
            const QByteArray now = TestEnv::ReadAll(file);
            if (now != a && now != b)
                ++damaged;
        }
        saver.closeWriteChannel();
        QVERIFY(saver.waitForFinished(10000));
        qInfo("%s: %d kills in %lld ms, %d damaged files", qPrintable(kind), kills, clock.elapsed(), damaged);
        QCOMPARE(damaged, 0);

        // The next start removes whatever a cut save left under a temporary
        // name, beside a link's target too, and nothing of the user's there.
        int cut = 0;
        for (const QString &folder : {dir.path(), synced})
            for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
                cut += SaveFile::IsTemporary(name) && !users.contains(folder + u'/' + name);
        qInfo("%s: %d temporaries left by the kills", qPrintable(kind), cut);
        const QString saved = AppFolder;
        AppFolder = dir.path();
        AppPaths::RemoveLeftovers(FileOf(QStringLiteral("store"), dir.path()));
        AppFolder = saved;
        QStringList expected{QFileInfo(file).fileName(), QStringLiteral("Tickerwatch.reg")};
        expected.removeDuplicates();
        expected.sort();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        if (linked) {
            QStringList kept = users.keys() << FileOf(kind, synced);
            kept.sort();
            QCOMPARE(FilesIn(synced), kept);
        }
    }

    // A save cut while it writes its temporary leaves that temporary as it
    // stood: beside the file, or beside a link's target (a synced folder),
    // with the file's own permissions, but the settings store's readable by
    // the user alone. The file keeps its old image, and the next start
    // removes exactly that temporary; the user's own files stay, in both
    // folders, marked names of files not linked from here too.
    void cutSaveLeavesItsTemporary_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("mode"); // the temporary's
        QTest::newRow("stock set") << "set" << false << 0644;
        QTest::newRow("linked stock set") << "set" << true << 0644;
        QTest::newRow("settings store") << "store" << false << 0600;
        QTest::newRow("linked settings store") << "store" << true << 0600;
    }
    void cutSaveLeavesItsTemporary()
    {
        QFETCH(QString, kind);
        QFETCH(bool, linked);
        QFETCH(int, mode);
        const QByteArray old = Image(kind, 0);
        QVERIFY(!old.startsWith("<no"));
        QTemporaryDir dir;
        const QString data = dir.path() + QStringLiteral("/data"), synced = dir.path() + QStringLiteral("/synced");
        const QString file = FileOf(kind, data), target = linked ? FileOf(kind, synced) : file;
        TestEnv::WriteAll(target, old);
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0644) == 0);
        QVERIFY(QDir().mkpath(data));
        if (linked)
            QVERIFY(QFile::link(target, file));
        QMap<QString, QByteArray> users = UsersFiles(file, false);
        if (linked)
            users.insert(UsersFiles(target, true));

        QProcess cut;
        cut.start(QStringLiteral(TW_SAVECHILD), {kind, data, QStringLiteral("cut")});
        QVERIFY(cut.waitForFinished(30000));
        QCOMPARE(cut.exitCode(), 0); // the save was cut while it wrote
        QCOMPARE(TestEnv::ReadAll(file), old);
        QStringList temporaries;
        for (const QString &folder : {data, synced})
            for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
                if (SaveFile::IsTemporary(name) && !users.contains(folder + u'/' + name))
                    temporaries << folder + u'/' + name;
        QCOMPARE(temporaries.size(), 1);
        QVERIFY2(temporaries[0].startsWith(target + SaveFile::Mark()), qPrintable(temporaries[0]));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(temporaries[0]).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), mode);

        const QString saved = AppFolder;
        AppFolder = data;
        AppPaths::RemoveLeftovers(FileOf(QStringLiteral("store"), data));
        AppFolder = saved;
        QVERIFY(!QFile::exists(temporaries[0]));
        QCOMPARE(TestEnv::ReadAll(file), old);
        for (const auto &[path, bytes] : users.asKeyValueRange())
            QCOMPARE(TestEnv::ReadAll(path), bytes);
    }

    // A start removes the temporary that a cut save leaves beside each file
    // the program replaces whole, and nothing of the user's own.
    void startRemovesEveryTemporary()
    {
        QTemporaryDir dir;
        const QString data = dir.path() + QStringLiteral("/data");
        QStringList files{QStringLiteral("Portfolio.dat"),
                          QStringLiteral("US.dat"),
                          QStringLiteral("LayOut.dat"),
                          QStringLiteral("server.lst"),
                          QStringLiteral("Cache/Reports/Options/IBM Calls.htm"),
                          QStringLiteral("Cache/DataSheet/IBM_P.Sh")};
        for (int n = 0; n <= 20; ++n)
            files << QStringLiteral("Set%1.dat").arg(n);
        QStringList paths;
        for (const QString &f : std::as_const(files))
            paths << data + u'/' + f;
        const QString store = dir.path() + QStringLiteral("/config/Tickerwatch.reg");
        paths << store;
        const QStringList users{QStringLiteral("server.lst.bak"), QStringLiteral("server.lst.aB3xY"),
                                QStringLiteral("Set21.dat.aB3xYz"), QStringLiteral("my server.lst.aB3xYz"),
                                QStringLiteral("NewsList.txt")};
        QStringList temporaries;
        for (const QString &p : std::as_const(paths)) {
            TestEnv::WriteAll(p, "file");
            temporaries << SaveFile::TemporaryName(p);
            TestEnv::WriteAll(temporaries.last(), "cut");
        }
        for (const QString &u : users)
            TestEnv::WriteAll(data + u'/' + u, "user's");

        const QString saved = AppFolder;
        AppFolder = data;
        AppPaths::RemoveLeftovers(store);
        AppFolder = saved;
        QStringList left;
        for (qsizetype i = 0; i < paths.size(); ++i) {
            QVERIFY2(QFile::exists(paths[i]), qPrintable(paths[i]));
            if (QFile::exists(temporaries[i]))
                left << QFileInfo(paths[i]).fileName();
        }
        QVERIFY2(left.isEmpty(),
                 qPrintable(QStringLiteral("temporaries left beside: ") + left.join(QStringLiteral(", "))));
        for (const QString &u : users)
            QVERIFY2(QFile::exists(data + u'/' + u), qPrintable(u));
    }

    // Each file the program replaces whole, and the settings store, may be a
    // link into a synced folder, to a target of another name or through a
    // second link: the start removes the temporary beside each target,
    // named after that target, and no other name there.
    void startLooksBesideEveryLinkedTarget()
    {
        QTemporaryDir dir;
        const QString data = dir.path() + QStringLiteral("/data"), synced = dir.path() + QStringLiteral("/synced");
        const QString store = dir.path() + QStringLiteral("/config/Tickerwatch.reg");
        const QString saved = AppFolder;
        AppFolder = data;
        const QStringList links = AppPaths::WholeFiles() << store;
        AppFolder = saved;
        QStringList temporaries;
        for (const QString &link : links) {
            const QString name = QFileInfo(link).fileName();
            const QString target = synced + u'/' + (link == links.first() ? QStringLiteral("Depot.dat") : name);
            TestEnv::WriteAll(target, "file");
            QDir().mkpath(QFileInfo(link).absolutePath());
            if (link == store) {
                const QString hop = synced + QStringLiteral("/hop.reg");
                QVERIFY(QFile::link(target, hop));
                QVERIFY(QFile::link(hop, link));
            } else {
                QVERIFY(QFile::link(target, link));
            }
            temporaries << SaveFile::TemporaryName(target);
            TestEnv::WriteAll(temporaries.last(), "cut");
        }
        // Marked names of no target: the first set's link's own name, the
        // second link's, a file no link names; and a copy of the user's.
        QMap<QString, QByteArray> kept = UsersFiles(synced + QStringLiteral("/Depot.dat"), true);
        for (const QString &name : {QStringLiteral("Set0.dat"), QStringLiteral("hop.reg")}) {
            const QString path = synced + u'/' + name + SaveFile::Mark() + QStringLiteral("aB3xYz");
            kept.insert(path, "not a target's");
            TestEnv::WriteAll(path, "not a target's");
        }

        AppFolder = data;
        AppPaths::RemoveLeftovers(store);
        AppFolder = saved;
        QStringList left;
        for (const QString &t : std::as_const(temporaries))
            if (QFile::exists(t))
                left << QFileInfo(t).fileName();
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left: ") + left.join(QStringLiteral(", "))));
        for (const auto &[path, bytes] : kept.asKeyValueRange())
            QCOMPARE(TestEnv::ReadAll(path), bytes);
        for (const QString &link : links)
            QCOMPARE(TestEnv::ReadAll(link), QByteArray("file"));
    }
};

TW_TEST(tst_crashsave)
#include "tst_crashsave.moc"
