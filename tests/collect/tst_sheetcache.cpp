#include "collect/SheetCache.h"
#include "common/DesktopLocale.h"
#include "common/TestEnv.h"
#include "common/TestRegistry.h"
#include "core/AppFolder.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

using tw::test::TestEnv;

class tst_sheetcache : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        QDir().mkpath(SheetCache::DataSheetFolder());
    }
    void cleanup() { env.reset(); }

    void usableSymbol_data()
    {
        QTest::addColumn<QByteArray>("symbol");
        QTest::addColumn<bool>("usable");
        QTest::newRow("plain") << QByteArray("IBM") << true;
        QTest::newRow("lower case") << QByteArray("msft") << true;
        QTest::newRow("one letter") << QByteArray("A") << true;
        QTest::newRow("class share") << QByteArray("BRK.A") << true;
        QTest::newRow("index") << QByteArray("^DJI") << true;
        QTest::newRow("dash") << QByteArray("BF-B") << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("parent") << QByteArray("../x") << false;
        QTest::newRow("dots") << QByteArray("..") << false;
        QTest::newRow("slash") << QByteArray("a/b") << false;
        QTest::newRow("backslash") << QByteArray("a\\b") << false;
        QTest::newRow("blank") << QByteArray("A B") << false;
        QTest::newRow("CR LF") << QByteArray("X\r\nY") << false;
        QTest::newRow("NUL") << QByteArray("X\0Y", 3) << false;
        QTest::newRow("8-bit") << QByteArray("\xC4X") << false;
        QTest::newRow("too long") << QByteArray(21, 'A') << false;
    }
    void usableSymbol()
    {
        QFETCH(QByteArray, symbol);
        QFETCH(bool, usable);
        QCOMPARE(SheetCache::UsableSymbol(symbol), usable);
    }

    // A name resolves to the file already there in any letter case; a name
    // that could leave the folder resolves to nothing.
    void resolve_data()
    {
        QTest::addColumn<QString>("existing"); // "" none
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path"); // relative to the folder, "" refused
        QTest::newRow("new") << "" << "IBM_it.Sh" << "IBM_it.Sh";
        QTest::newRow("same case") << "IBM_it.Sh" << "IBM_it.Sh" << "IBM_it.Sh";
        QTest::newRow("other case") << "Upgrade.sh" << "Upgrade.Sh" << "Upgrade.sh";
        QTest::newRow("prefix case") << "BrPG_Q.Sh" << "brPG_Q.Sh" << "BrPG_Q.Sh";
        QTest::newRow("dots inside a name") << "" << "A..txt" << "A..txt";
        QTest::newRow("parent") << "" << ".." << "";
        QTest::newRow("separator") << "" << "../x_it.Sh" << "";
        QTest::newRow("backslash") << "" << "..\\x_it.Sh" << "";
        QTest::newRow("line end") << "" << "X\r\n_it.Sh" << "";
        QTest::newRow("empty") << "" << "" << "";
    }
    void resolve()
    {
        QFETCH(QString, existing);
        QFETCH(QString, name);
        QFETCH(QString, path);
        const QString folder = SheetCache::DataSheetFolder();
        if (!existing.isEmpty())
            TestEnv::WriteAll(folder + u'/' + existing, "page");
        QCOMPARE(SheetCache::Resolve(folder, name), path.isEmpty() ? QString() : folder + u'/' + path);
    }

    // Names match in ASCII whatever the desktop: a Turkish one lowers "I"
    // to a dotless "ı", and its "i" is no lower "I".
    void resolveOnATurkishDesktop()
    {
        TW_DESKTOP_LOCALE(desktop, "tr_TR.UTF-8");
        const QString folder = SheetCache::DataSheetFolder();
        TestEnv::WriteAll(folder + QStringLiteral("/IBM_IT.Sh"), "page");
        QCOMPARE(SheetCache::Resolve(folder, QStringLiteral("ibm_it.sh")), folder + QStringLiteral("/IBM_IT.Sh"));
        TestEnv::WriteAll(folder + QStringLiteral("/msft_it.sh"), "page");
        QCOMPARE(SheetCache::Resolve(folder, QStringLiteral("MSFT_IT.Sh")), folder + QStringLiteral("/msft_it.sh"));
    }

    // The folder read for one lookup serves the next ones while only Store
    // changes it; a file put there otherwise is seen at the next lookup.
    void listingFollowsTheFolder()
    {
        const QString folder = SheetCache::DataSheetFolder();
        QCOMPARE(SheetCache::Resolve(folder, QStringLiteral("A_it.Sh")), folder + QStringLiteral("/A_it.Sh"));
        QVERIFY(SheetCache::Store(SheetCache::Resolve(folder, QStringLiteral("B_it.Sh")), "page"));
        QCOMPARE(SheetCache::Resolve(folder, QStringLiteral("b_IT.sh")), folder + QStringLiteral("/B_it.Sh"));
        QTest::qWait(50); // the folder's change time moves on in whole clock ticks
        TestEnv::WriteAll(folder + QStringLiteral("/c_it.SH"), "page");
        QCOMPARE(SheetCache::Resolve(folder, QStringLiteral("C_it.Sh")), folder + QStringLiteral("/c_it.SH"));
        QTest::qWait(50);
        QFile::remove(folder + QStringLiteral("/B_it.Sh"));
        QCOMPARE(SheetCache::Resolve(folder, QStringLiteral("b_IT.sh")), folder + QStringLiteral("/b_IT.sh"));
        // Looked up often while nothing changes, then changed from outside.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(SheetCache::Resolve(folder, QStringLiteral("C_IT.sh")), folder + QStringLiteral("/c_it.SH"));
        QTest::qWait(50);
        TestEnv::WriteAll(folder + QStringLiteral("/d_IT.sh"), "page");
        QCOMPARE(SheetCache::Resolve(folder, QStringLiteral("D_it.Sh")), folder + QStringLiteral("/d_IT.sh"));
        QCOMPARE(SheetCache::Resolve(folder, QStringLiteral("c_IT.SH")), folder + QStringLiteral("/c_it.SH"));
    }

    // A page is stored whole: the new bytes exactly, and once the old
    // image's removal is done (it runs on a worker) no part file is left.
    // The page is replaced, not written over: a second name of the old page
    // keeps the old image, and the page keeps its permissions.
    void store()
    {
        const QString file = SheetCache::DataSheet(QStringLiteral("X_it.Sh"));
        const QString other = AppFolder + QStringLiteral("/old copy");
        TestEnv::WriteAll(file, QByteArray(5000, 'o'));
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0640) == 0);
        QVERIFY(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()) == 0);
        for (const QByteArray &bytes : {QByteArray("new page"), QByteArray(12000, 'n'), QByteArray()}) {
            QVERIFY(SheetCache::Store(file, bytes));
            QCOMPARE(TestEnv::ReadAll(file), bytes);
        }
        SaveFile::Settle();
        QCOMPARE(QDir(SheetCache::DataSheetFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"X_it.Sh"});
        QCOMPARE(TestEnv::ReadAll(other), QByteArray(5000, 'o'));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(other).constData(), &st) == 0);
        QCOMPARE(int(st.st_nlink), 1);
        QVERIFY(::stat(QFile::encodeName(file).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), 0640);
        QVERIFY(!SheetCache::Store(QString(), "page"));
        QVERIFY(!SheetCache::Store(AppFolder + QStringLiteral("/no such folder/X.Sh"), "page"));
    }

    // A replaced page takes a new file of its own, never the old image of
    // another page: bytes written over in place reach the disk after the
    // name that points at them, so after a power loss a page could show
    // another page's bytes. Every image a page had (held open, so its file
    // stays its own) keeps exactly its bytes, no two are one file, and each
    // page keeps its permissions. What comes to stand under the name of an
    // old image waiting for removal (a link to another file, a second name
    // of one) is left whole; once the run settles no image is left.
    void eachPageTakesANewFile()
    {
        const QString folder = SheetCache::DataSheetFolder();
        const auto path = [&](const char *name) { return folder + u'/' + QLatin1String(name); };
        const auto images = [&] {
            return QDir(folder).entryList({QStringLiteral("*") + SaveFile::Mark() + QStringLiteral("*")},
                                          QDir::Files | QDir::Hidden | QDir::System);
        };
        const auto mode = [](const QString &file) {
            struct stat st {};
            return ::lstat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
        };
        TestEnv::WriteAll(path("A.Sh"), QByteArray(3000, 'a'));
        TestEnv::WriteAll(path("B.Sh"), QByteArray(10, 'b'));
        QVERIFY(::chmod(QFile::encodeName(path("A.Sh")).constData(), 0640) == 0);
        QVERIFY(::chmod(QFile::encodeName(path("B.Sh")).constData(), 0604) == 0);
        std::vector<std::pair<std::unique_ptr<QFile>, QByteArray>> had;
        QSet<ino_t> files;
        for (const QByteArray &bytes : {QByteArray("short"), QByteArray(9000, 'n'), QByteArray(), QByteArray("x")}) {
            for (const auto &[page, image, pageMode] : {std::tuple(path("A.Sh"), bytes + "A", 0640),
                                                        std::tuple(path("B.Sh"), bytes, 0604)}) {
                QVERIFY(SheetCache::Store(page, image));
                auto held = std::make_unique<QFile>(page);
                QVERIFY(held->open(QIODevice::ReadOnly));
                struct stat st {};
                QVERIFY(::fstat(held->handle(), &st) == 0);
                QVERIFY2(!files.contains(st.st_ino), qPrintable(page + QStringLiteral(" took the file of an earlier image")));
                files.insert(st.st_ino);
                QCOMPARE(held->readAll(), image);
                QCOMPARE(mode(page), pageMode);
                had.emplace_back(std::move(held), image);
            }
        }
        for (const auto &[held, image] : had) {
            QVERIFY(held->seek(0));
            QCOMPARE(held->readAll(), image);
        }
        had.clear();

        // Something else under the waiting image's name is left alone.
        const QString victim = AppFolder + QStringLiteral("/victim");
        const QByteArray victimName = QFile::encodeName(victim);
        TestEnv::WriteAll(victim, "victim");
        for (const bool link : {true, false}) {
            SaveFile::Settle();
            QVERIFY(SheetCache::Store(path("A.Sh"), "A again"));
            const QStringList waiting = images();
            QCOMPARE(waiting.size(), 1);
            const QByteArray image = QFile::encodeName(folder + u'/' + waiting.first());
            QVERIFY(::unlink(image.constData()) == 0);
            QVERIFY(link ? ::symlink(victimName.constData(), image.constData()) == 0
                         : ::link(victimName.constData(), image.constData()) == 0);
            QVERIFY(SheetCache::Store(path("B.Sh"), "B again"));
            QCOMPARE(TestEnv::ReadAll(path("B.Sh")), QByteArray("B again"));
            QCOMPARE(mode(path("B.Sh")), 0604);
            QCOMPARE(TestEnv::ReadAll(victim), QByteArray("victim"));
        }

        // A page with a second name: its old image stays whole there.
        const QString copy = AppFolder + QStringLiteral("/C copy");
        TestEnv::WriteAll(path("C.Sh"), QByteArray(4000, 'c'));
        QVERIFY(::link(QFile::encodeName(path("C.Sh")).constData(), QFile::encodeName(copy).constData()) == 0);
        QVERIFY(SheetCache::Store(path("C.Sh"), "new C"));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(SheetCache::Store(path("A.Sh"), QByteArray(100 + i, 'A')));
            QVERIFY(SheetCache::Store(path("B.Sh"), QByteArray(200 + i, 'B')));
        }
        QCOMPARE(TestEnv::ReadAll(copy), QByteArray(4000, 'c'));
        QCOMPARE(TestEnv::ReadAll(path("C.Sh")), QByteArray("new C"));

        SaveFile::Settle();
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{"A.Sh", "B.Sh", "C.Sh"}));
        QCOMPARE(TestEnv::ReadAll(path("A.Sh")), QByteArray(102, 'A'));
        QCOMPARE(TestEnv::ReadAll(path("B.Sh")), QByteArray(202, 'B'));
        QCOMPARE(TestEnv::ReadAll(victim), QByteArray("victim"));
        struct stat st {};
        QVERIFY(::stat(victimName.constData(), &st) == 0);
        QCOMPARE(int(st.st_nlink), 1);
    }

    void forUrl()
    {
        QCOMPARE(SheetCache::ForUrl("IBM"), QStringLiteral("IBM"));
        QCOMPARE(SheetCache::ForUrl("BRK.A"), QStringLiteral("BRK.A"));
        QCOMPARE(SheetCache::ForUrl("^DJI"), QStringLiteral("%5EDJI"));
        QCOMPARE(SheetCache::ForUrl("A B\r\n&x=1"), QStringLiteral("A%20B%0D%0A%26x%3D1"));
    }

    void marketList()
    {
        QCOMPARE(SheetCache::MarketList(QStringLiteral("PG_Q")), AppFolder + QStringLiteral("/Cache/DataSheet/BrPG_Q.Sh"));
        TestEnv::WriteAll(AppFolder + QStringLiteral("/Cache/DataSheet/brMAS_N.Sh"), "page");
        QCOMPARE(SheetCache::MarketList(QStringLiteral("MAS_N")), AppFolder + QStringLiteral("/Cache/DataSheet/brMAS_N.Sh"));
    }
};

TW_TEST(tst_sheetcache)
#include "tst_sheetcache.moc"
