// Writes the disk refuses: the page cache on a full disk or in a read-only
// folder, a set a run saves there, and a settings store that cannot be
// written. The refusal is told once, with the writer's own reason, in the
// error log, or in a box when the log cannot be written either; nothing
// older is lost.
#include "UpdateFixture.h"
#include "collect/Headlines.h"
#include "common/SmallDisk.h"
#include "common/TestRegistry.h"
#include "core/Misc.h"
#include "core/Stock.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <cerrno>
#include <memory>

using tw::test::SmallDisk;
using tw::test::TestEnv;
using tw::test::UpdateFixture;

namespace {

// Every file below the page cache by its path, but the jobs' working
// files, which a job removes before it fetches them again.
QMap<QString, QByteArray> CachePages()
{
    QMap<QString, QByteArray> pages;
    for (const auto &[path, bytes] : UpdateFixture::Files().asKeyValueRange()) {
        bool working = false;
        for (const SheetCache::FixedName &n : SheetCache::FixedNames())
            working = working || (n.working && n.name.compare(QFileInfo(path).fileName(), Qt::CaseInsensitive) == 0);
        // The disk's filler and the error log put on it are none of its pages.
        const bool onDisk = path.endsWith(QLatin1String("/filler")) || path.endsWith(QLatin1String("/ErrorLog.txt"));
        if (path.startsWith(QLatin1String("Cache/")) && !working && !onDisk)
            pages.insert(path, bytes);
    }
    return pages;
}

// A folder made unwritable as this user can: on a disk of its own that is
// full or read-only (root), else read-only by its permissions, which
// root's writes pass. The folder is as it was when this goes.
class Unwritable {
public:
    enum Kind { Full, ReadOnly };

    // Why the kind cannot be made here; "" when it can.
    static QString Unavailable(Kind kind)
    {
        if (SmallDisk::Unavailable().isEmpty() || kind == ReadOnly)
            return {};
        return QStringLiteral("a full disk: ") + SmallDisk::Unavailable();
    }

    // The system's words for what this makes, as the writer gives them (in
    // the desktop's language).
    static QString Reason(Kind kind)
    {
        if (!SmallDisk::Unavailable().isEmpty())
            return qt_error_string(EACCES);
        return qt_error_string(kind == Full ? ENOSPC : EROFS);
    }

    // files: made read-only as well where permissions are the way (a file
    // outside the folder too, as the error log).
    Unwritable(const QString &folder, Kind kind, const QStringList &files = {})
    {
        if (SmallDisk::Unavailable().isEmpty()) {
            disk_ = std::make_unique<SmallDisk>(folder);
            made_ = disk_->Mounted() && (kind == Full ? disk_->Fill() : disk_->ReadOnly());
            return;
        }
        for (QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories); it.hasNext();)
            folders_ << it.next();
        folders_ << folder;
        for (const QString &f : std::as_const(folders_))
            QFile::setPermissions(f, QFile::ReadOwner | QFile::ExeOwner);
        for (const QString &f : files) {
            if (!QFile::exists(f))
                TestEnv::WriteAll(f, {});
            QFile::setPermissions(f, QFile::ReadOwner);
            files_ << f;
        }
        made_ = true;
    }
    ~Unwritable()
    {
        for (const QString &f : std::as_const(folders_))
            QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const QString &f : std::as_const(files_))
            QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
    }
    bool Made() const { return made_; }
    // The disk's own folder, where a link puts a file onto the disk.
    bool OnDisk() const { return disk_ != nullptr; }

private:
    std::unique_ptr<SmallDisk> disk_;
    QStringList folders_, files_;
    bool made_ = false;
};

// The rows of a case on each kind of unwritable folder, with the error log
// writable or not.
void Kinds()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("logToo"); // the error log cannot be written either
    QTest::newRow("full disk") << int(Unwritable::Full) << false;
    QTest::newRow("read-only folder") << int(Unwritable::ReadOnly) << false;
    QTest::newRow("full disk, the error log on it") << int(Unwritable::Full) << true;
    QTest::newRow("read-only folder and error log") << int(Unwritable::ReadOnly) << true;
}

} // namespace

class tst_unwritable : public QObject {
    Q_OBJECT
    UpdateFixture f;

private Q_SLOTS:
    void init() { QVERIFY(f.Init()); }
    void cleanup() { f.Cleanup(); }

    // Pages fetched but not stored are told once a run, with the reason,
    // and the older pages stay.
    void pageCache_data() { Kinds(); }
    void pageCache()
    {
        QFETCH(int, kind);
        QFETCH(bool, logToo);
        const auto k = Unwritable::Kind(kind);
        if (!Unwritable::Unavailable(k).isEmpty())
            QSKIP(qPrintable(Unwritable::Unavailable(k)));
        f.SetStocks({"ZETA", "IBM"});
        f.UpdateEverything();
        QCOMPARE(f.m->PagesFailed, 0);
        const QMap<QString, QByteArray> before = CachePages();
        QVERIFY(before.size() > 20);

        const QString cache = AppFolder + QStringLiteral("/Cache");
        const QString log = Misc::ErrorLogPath();
        Unwritable unwritable(cache, k, logToo ? QStringList{log} : QStringList{});
        QVERIFY(unwritable.Made());
        // On a disk of its own the error log lies on it too, by a link.
        if (logToo && unwritable.OnDisk())
            QVERIFY(QFile::link(cache + QStringLiteral("/ErrorLog.txt"), log));

        const QString told = QStringLiteral("The page cache could not be written: ") + Unwritable::Reason(k);
        for (int run = 1; run <= 2; ++run) {
            // The second run has a page the site refuses too: the status
            // line tells the pages not fetched and those not stored apart.
            if (run == 2)
                QVERIFY(f.site->setFault("/t/z/ZETA.html", SampleSite::Fault::Status, 500, 0));
            f.UpdateEverything();
            QVERIFY(f.m->PagesUnstored > 0);
            const QString of = QStringLiteral(" of ") + QString::number(f.m->PagesTried);
            const QString unstored = QString::number(f.m->PagesUnstored);
            if (run == 1) {
                QCOMPARE(f.m->PagesFailed, 0);
                QCOMPARE(f.m->Panel1[6]->text(), unstored + of + QStringLiteral(" pages could not be stored"));
            } else {
                QVERIFY(f.m->PagesFailed > 0);
                QCOMPARE(f.m->Panel1[6]->text(), QString::number(f.m->PagesFailed) + of
                                                     + QStringLiteral(" pages could not be fetched; ") + unstored
                                                     + QStringLiteral(" could not be stored"));
            }
            if (logToo) {
                QCOMPARE(f.env->ErrorLog(), QByteArray());
                QCOMPARE(Dialogs::Log().size(), run);
                QVERIFY2(Dialogs::Log().last().text.startsWith(told), qPrintable(Dialogs::Log().last().text));
            } else {
                QCOMPARE(Dialogs::Log().size(), 0);
                QCOMPARE(f.env->ErrorBlocks(), run);
                QVERIFY2(f.env->ErrorLog().contains("Description:   " + Text::ToCp1252(told) + "\r\n"),
                         f.env->ErrorLog().constData());
            }
        }
        QCOMPARE(CachePages(), before);
    }

    // A set the run changes that the disk refuses: told once a run, with
    // the file's name and the writer's reason, in the error log or, where
    // the log cannot be written either, in one box; the set on disk stays
    // whole, and so does an older block of the log.
    void stockSet_data() { Kinds(); }
    void stockSet()
    {
        QFETCH(int, kind);
        QFETCH(bool, logToo);
        const auto k = Unwritable::Kind(kind);
        if (!Unwritable::Unavailable(k).isEmpty())
            QSKIP(qPrintable(Unwritable::Unavailable(k)));
        f.SetStocks({"ZETA", "IBM"});
        QVERIFY(Stock::SaveStocks());
        // The set in a folder of its own, linked from its place, so the
        // error log is not on it unless a case puts it there.
        const QString set = Stock::StockSetFile(CurrentSet);
        const QString folder = f.env->root() + QStringLiteral("/sets");
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + u'/' + QFileInfo(set).fileName();
        QVERIFY(QFile::rename(set, target));
        QVERIFY(QFile::link(target, set));
        const QByteArray before = TestEnv::ReadAll(target);
        QVERIFY(before.contains("ZETA"));
        const QString log = Misc::ErrorLogPath();
        const QByteArray older = "--------------\r\nan older block\r\n";
        if (!logToo)
            TestEnv::WriteAll(log, older);

        Unwritable unwritable(folder, k, logToo ? QStringList{log} : QStringList{});
        QVERIFY(unwritable.Made());
        if (logToo && unwritable.OnDisk())
            QVERIFY(QFile::link(folder + QStringLiteral("/ErrorLog.txt"), log));

        const QString told = QStringLiteral("The stock set \"") + QDir::toNativeSeparators(set)
                           + QStringLiteral("\" could not be saved: ");
        for (int run = 1; run <= 2; ++run) {
            f.UpdateEverything();
            QCOMPARE(f.m->PagesFailed, 0);
            if (logToo) {
                QCOMPARE(Dialogs::Log().size(), run);
                const QString shown = Dialogs::Log().last().text;
                QVERIFY2(shown.startsWith(told) && shown.contains(Unwritable::Reason(k)), qPrintable(shown));
            } else {
                QCOMPARE(Dialogs::Log().size(), 0);
                const QByteArray blocks = f.env->ErrorLog();
                QCOMPARE(f.env->ErrorBlocks(), run + 1);
                QVERIFY(blocks.startsWith(older));
                QCOMPARE(blocks.count("Description:   " + Text::ToCp1252(told)), run);
                QCOMPARE(blocks.count(Text::ToCp1252(told + Unwritable::Reason(k)) + "\r\n"), run);
                QCOMPARE(blocks.count("Where: Stocks_SaveStocks\r\n"), run);
            }
            QCOMPARE(TestEnv::ReadAll(target), before);
        }
    }

    // Headlines added to a stock's file that the disk refuses: told once a
    // run with the reason, and the older lines stay.
    void headlineFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("full disk") << int(Unwritable::Full);
        QTest::newRow("read-only folder") << int(Unwritable::ReadOnly);
    }
    void headlineFile()
    {
        QFETCH(int, kind);
        const auto k = Unwritable::Kind(kind);
        if (!Unwritable::Unavailable(k).isEmpty())
            QSKIP(qPrintable(Unwritable::Unavailable(k)));
        const QString news = SheetCache::NewsFolder();
        QVERIFY(QDir().mkpath(news));
        const QString page = news + QStringLiteral("/Temp.htm");
        const QString file = news + QStringLiteral("/IBM.txt");
        TestEnv::WriteAll(page, "<html><body><b>Recent News</b><table><tr><td><table><tr><td>Big story</td>"
                                "<td>Wire</td></tr></table></td></tr></table></body></html>");
        TestEnv::WriteAll(file, "\" older story;\"\r\n");
        Headlines::AppendFromPage(page, file);
        const QByteArray older = "\" older story;\"\r\n\" Big story Wire;\"\r\n";
        QCOMPARE(TestEnv::ReadAll(file), older);

        Unwritable unwritable(news, k);
        QVERIFY(unwritable.Made());
        Misc::NewRun();
        for (int time = 0; time < 3; ++time)
            Headlines::AppendFromPage(page, file);
        QCOMPARE(TestEnv::ReadAll(file), older);
        QCOMPARE(f.env->ErrorBlocks(), 1);
        const QString told = QStringLiteral("The page cache could not be written: ") + Unwritable::Reason(k);
        QVERIFY2(f.env->ErrorLog().contains("Description:   " + Text::ToCp1252(told) + "\r\n"),
                 f.env->ErrorLog().constData());
        QCOMPARE(Dialogs::Log().size(), 0);
    }

    // The settings store's file cannot be written: the first failed write
    // of the session is told once, with its reason, and the file keeps what
    // it held.
    void settingsStore()
    {
        f.env->Set(QStringLiteral("Email"), QStringLiteral("ann@example.test"));
        QVERIFY(Registry::instance().Flush());
        const QString store = f.env->settingsFile();
        const QByteArray before = TestEnv::ReadAll(store);
        QVERIFY(before.contains("ann@example.test"));
        TestEnv::WriteAll(Misc::ErrorLogPath(), "--------------\r\nan older block\r\n");

        Unwritable unwritable(QFileInfo(store).absolutePath(), Unwritable::ReadOnly, {store});
        QVERIFY(unwritable.Made());
        // An option changed in the Options window is stored at once, at
        // the end of the turn; so is each one after it.
        Options *o = Options::Instance();
        o->show();
        QVERIFY(QTest::qWaitForWindowExposed(o));
        for (int i = 0; i < Options::PageCount; ++i)
            if (o->frm[i]->isAncestorOf(o->chkPrompt))
                QTest::mouseClick(o->lblNav[i], Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        for (int click = 0; click < 3; ++click) {
            QTest::mouseClick(o->chkPrompt, Qt::LeftButton, Qt::NoModifier, QPoint(8, o->chkPrompt->height() / 2));
            QCoreApplication::processEvents(); // the end of the turn
            QVERIFY(Registry::instance().Pending());
            QCOMPARE(f.env->ErrorBlocks(), 2);
        }
        const QByteArray told = "Description:   "
                              + Text::ToCp1252(QStringLiteral("The settings could not be saved in \"") + store
                                               + QStringLiteral("\": ") + Unwritable::Reason(Unwritable::ReadOnly))
                              + "\r\n";
        QVERIFY2(f.env->ErrorLog().contains(told), f.env->ErrorLog().constData());
        QVERIFY(f.env->ErrorLog().startsWith("--------------\r\nan older block\r\n"));
        QCOMPARE(TestEnv::ReadAll(store), before);
        QCOMPARE(Dialogs::Log().size(), 0);
    }
};

TW_TEST(tst_unwritable)
#include "tst_unwritable.moc"
