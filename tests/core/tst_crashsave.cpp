// Saves cut short by a kill: a child saves a stock set, the portfolio, the
// newsgroups' My List, the settings store or a cache page over and over and
// is killed at random moments. Each time the file on disk is exactly the old
// or exactly the new content, no temporary a kill leaves is readable by
// anyone its file is not (nor is one while it is written), by its mode or
// by an ACL, and once the program starts again no temporary file of a save
// is left, beside a link's target neither.
#include "common/FileAcl.h"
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
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <optional>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

// The saving child's next line, "<nothing>" once it stays silent.
QByteArray LineOf(QProcess &saver)
{
    while (!saver.canReadLine())
        if (!saver.waitForReadyRead(10000))
            return QByteArray("<nothing>");
    return saver.readLine().trimmed();
}

// Whether someone who may not read the file may read the temporary: its
// others where the file's may not, its group where that is another group
// or the file's may not.
bool Wider(const struct stat &temporary, const struct stat &file)
{
    const mode_t group = temporary.st_gid == file.st_gid ? file.st_mode & S_IRGRP : 0;
    return (temporary.st_mode & S_IROTH & ~file.st_mode) || (temporary.st_mode & S_IRGRP & ~group);
}

// What a row sets with setfacl once the file is there: "" nothing; "folder
// default": the file's folder lets the other account read in its default
// ACL, which a file made there takes, while the file has no ACL of its own;
// "denies": the file's own ACL keeps the other account out; "shares": it
// lets the other account read. Answers why it could not.
QString SetAcl(const QString &setup, const QString &file)
{
    using tw::test::SetFacl;
    if (setup == QLatin1String("folder default"))
        return SetFacl({QStringLiteral("-d"), QStringLiteral("-m"), QStringLiteral("u:nobody:r"),
                        QFileInfo(file).absolutePath()});
    if (setup == QLatin1String("denies"))
        return SetFacl({QStringLiteral("-m"), QStringLiteral("u:nobody:-"), file});
    if (setup == QLatin1String("shares"))
        return SetFacl({QStringLiteral("-m"), QStringLiteral("u:nobody:r"), file});
    return setup.isEmpty() ? QString() : QStringLiteral("no such setup: ") + setup;
}

// The system holds every open of a file in the folders watched until it is
// let go (a permission event): a writer is caught the moment it has made a
// temporary, before it writes it or changes its permissions. Whatever is
// still held goes on once the gate is closed.
class OpenGate {
public:
    struct Held {
        int fd = -1;
        pid_t pid = 0;
        QString path;
    };
    // Why there is none (no right to hold opens), or none.
    QString Open(const QStringList &folders)
    {
        fd_ = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_LARGEFILE);
        if (fd_ < 0)
            return QStringLiteral("fanotify: ") + qt_error_string(errno);
        for (const QString &folder : folders)
            if (::fanotify_mark(fd_, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_EVENT_ON_CHILD, AT_FDCWD,
                                QFile::encodeName(folder).constData())
                != 0)
                return QStringLiteral("fanotify: ") + qt_error_string(errno);
        return {};
    }
    ~OpenGate() { Close(); }
    void Close()
    {
        for (const Held &h : std::as_const(held_))
            Let(h);
        held_.clear();
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    int fd() const { return fd_; }
    // The next open held, waiting at most waitMs for one.
    std::optional<Held> Next(int waitMs)
    {
        if (held_.isEmpty()) {
            pollfd in{fd_, POLLIN, 0};
            if (::poll(&in, 1, waitMs) <= 0)
                return std::nullopt;
            alignas(fanotify_event_metadata) char buffer[4096];
            ssize_t n = ::read(fd_, buffer, sizeof buffer);
            for (auto *m = reinterpret_cast<fanotify_event_metadata *>(buffer); n > 0 && FAN_EVENT_OK(m, n);
                 m = FAN_EVENT_NEXT(m, n)) {
                char link[64], path[4096];
                std::snprintf(link, sizeof link, "/proc/self/fd/%d", m->fd);
                const ssize_t length = ::readlink(link, path, sizeof path);
                held_.append({m->fd, m->pid, QFile::decodeName(QByteArray(path, length > 0 ? length : 0))});
            }
        }
        if (held_.isEmpty())
            return std::nullopt;
        return held_.takeFirst();
    }
    void Let(const Held &h)
    {
        const fanotify_response answer{h.fd, FAN_ALLOW};
        (void)!::write(fd_, &answer, sizeof answer);
        ::close(h.fd);
    }

private:
    int fd_ = -1;
    QList<Held> held_;
};

// Another account of this machine ("nobody"), in the groups given besides
// its own (made so as root): it tries to open each file it is sent, for
// reading. Forked from the test, so it only calls the system.
class OtherAccount {
public:
    explicit OtherAccount(const std::vector<gid_t> &groups)
    {
        int to[2], from[2];
        if (::pipe2(to, O_CLOEXEC) != 0 || ::pipe2(from, O_CLOEXEC) != 0)
            return;
        const passwd *nobody = ::getpwnam("nobody");
        const uid_t uid = nobody ? nobody->pw_uid : 65534;
        const gid_t gid = nobody ? nobody->pw_gid : 65534;
        std::vector<gid_t> all{gid};
        all.insert(all.end(), groups.begin(), groups.end());
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            // A change of account clears the parent's death signal: set
            // after it.
            if (::setgroups(all.size(), all.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(1);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(1);
            ::close(to[1]);
            ::close(from[0]);
            char path[4096];
            for (;;) {
                const ssize_t n = ::read(to[0], path, sizeof path - 1);
                if (n <= 0)
                    ::_exit(0);
                path[n] = 0;
                const int fd = ::open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
                const char opened = fd >= 0 ? '1' : '0';
                if (fd >= 0)
                    ::close(fd);
                if (::write(from[1], &opened, 1) != 1)
                    ::_exit(1);
            }
        }
        ::close(to[0]);
        ::close(from[1]);
        to_ = to[1];
        from_ = from[0];
    }
    ~OtherAccount()
    {
        ::close(to_);
        ::close(from_);
        if (pid_ > 0)
            ::waitpid(pid_, nullptr, 0);
    }
    // 1 when the account opened path, 0 when it could not, -1 when it gave
    // no answer. Opens held by the gate meanwhile (the account's own) go on.
    int Opens(const QString &path, OpenGate *gate = nullptr)
    {
        const QByteArray name = QFile::encodeName(path);
        if (pid_ <= 0 || ::write(to_, name.constData(), size_t(name.size())) != name.size())
            return -1;
        for (;;) {
            pollfd in[2]{{from_, POLLIN, 0}, {gate ? gate->fd() : -1, POLLIN, 0}};
            if (::poll(in, 2, 10000) <= 0)
                return -1;
            while (gate && (in[1].revents & POLLIN))
                if (const std::optional<OpenGate::Held> h = gate->Next(0))
                    gate->Let(*h);
                else
                    break;
            char opened = 0;
            if ((in[0].revents & (POLLIN | POLLHUP)) != 0)
                return ::read(from_, &opened, 1) == 1 ? opened == '1' : -1;
        }
    }

private:
    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
};

} // namespace

class tst_crashsave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killedWhileSaving_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("linked"); // the file a link into a synced folder
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("acl"); // SetAcl's; the other account tries each temporary left
        QTest::newRow("stock set") << "set" << false << 0644 << "";
        QTest::newRow("linked stock set") << "set" << true << 0640 << "";
        QTest::newRow("portfolio") << "portfolio" << false << 0600 << "";
        QTest::newRow("My List") << "mylist" << false << 0640 << "";
        QTest::newRow("settings store") << "store" << false << 0600 << "";
        // Its old image is swapped out and removed on a worker: a kill
        // before that leaves it under a temporary name.
        QTest::newRow("cache page") << "page" << false << 0600 << "";
        QTest::newRow("portfolio in a folder with a default ACL") << "portfolio" << false << 0640 << "folder default";
        QTest::newRow("cache page denying an account") << "page" << false << 0644 << "denies";
    }
    void killedWhileSaving()
    {
        QFETCH(QString, kind);
        QFETCH(bool, linked);
        QFETCH(int, mode);
        QFETCH(QString, acl);
        if (!acl.isEmpty() && ::geteuid() != 0)
            QSKIP("another account is made with setuid, as root");
        const QByteArray a = Image(kind, 0), b = Image(kind, 1);
        QVERIFY(a != b && !a.startsWith("<no") && !b.startsWith("<no"));
        QTemporaryDir dir;
        const QString file = FileOf(kind, dir.path());
        const QString synced = dir.path() + QStringLiteral("/synced");
        const QString target = linked ? FileOf(kind, synced) : file;
        const QMap<QString, QByteArray> users = linked ? UsersFiles(target, true) : QMap<QString, QByteArray>();
        TestEnv::WriteAll(target, a);
        QVERIFY(::chmod(QFile::encodeName(target).constData(), mode_t(mode)) == 0);
        if (linked)
            QVERIFY(QFile::link(target, file));
        // The other account reaches the folder and may not read the file.
        std::optional<OtherAccount> other;
        if (!acl.isEmpty()) {
            QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
            const QString why = SetAcl(acl, target);
            QVERIFY2(why.isEmpty(), qPrintable(why));
            const QString probe = dir.path() + QStringLiteral("/probe");
            TestEnv::WriteAll(probe, "anyone's");
            QVERIFY(::chmod(QFile::encodeName(probe).constData(), 0644) == 0);
            other.emplace(std::vector<gid_t>{});
            QCOMPARE(other->Opens(probe), 1);
            QVERIFY(QFile::remove(probe));
            QCOMPARE(other->Opens(target), 0);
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
        QElapsedTimer clock;
        clock.start();
        for (; kills < Kills; ++kills) {
            QVERIFY2(!clock.hasExpired(LimitMs),
                     qPrintable(QStringLiteral("only %1 of %2 kills in %3 s").arg(kills).arg(Kills).arg(LimitMs / 1000)));
            saver.write("go\n");
            bool ok = false;
            const pid_t copy = pid_t(LineOf(saver).toInt(&ok)); // the copy's loop is running
            QVERIFY(ok && copy > 0);
            QTest::qSleep(int(random.bounded(12)));
            ::kill(copy, SIGKILL);
            QCOMPARE(LineOf(saver), QByteArray("done ") + QByteArray::number(SIGKILL));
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
        // None of them wider than its file.
        int cut = 0;
        QStringList wider;
        for (const QString &folder : {dir.path(), synced})
            for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
                if (!SaveFile::IsTemporary(name) || users.contains(folder + u'/' + name))
                    continue;
                ++cut;
                const QString itsFile = folder + u'/' + name.left(name.lastIndexOf(SaveFile::Mark()));
                struct stat temporary {}, its {};
                QVERIFY(::stat(QFile::encodeName(folder + u'/' + name).constData(), &temporary) == 0);
                QVERIFY(::stat(QFile::encodeName(itsFile).constData(), &its) == 0);
                if (Wider(temporary, its) || (other && other->Opens(folder + u'/' + name) != 0))
                    wider << name;
            }
        qInfo("%s: %d temporaries left by the kills", qPrintable(kind), cut);
        QVERIFY2(wider.isEmpty(), qPrintable(wider.join(u' ')));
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

    // While a file that others may not read is saved over and over, another
    // account tries to open each temporary the moment the writer has made
    // it (the writer held there until the account has tried): none opens,
    // nor one of a linked file's target, nor where the account shares the
    // writer's group but not the file's, nor where an ACL keeps it out (its
    // folder's default ACL lets it read, the file's own denies it). The last
    // save is killed there, and the temporary it leaves is no wider than its
    // file; the file keeps its permissions, owner, group and ACL (the
    // settings store its mode alone), so an account it is shared with still
    // reads it and one it keeps out still does not.
    void othersNeverOpenATemporary_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("owner"); // -1 the writer
        QTest::addColumn<int>("group"); // -1 the writer's; else the other account is in the writer's
        QTest::addColumn<int>("kept");  // the file's mode after the saves
        QTest::addColumn<QString>("acl"); // SetAcl's
        QTest::newRow("portfolio 0600") << "portfolio" << false << 0600 << -1 << -1 << 0600 << "";
        QTest::newRow("portfolio 0640") << "portfolio" << false << 0640 << -1 << -1 << 0640 << "";
        QTest::newRow("portfolio 0640 of another group") << "portfolio" << false << 0640 << -1 << 1 << 0640 << "";
        QTest::newRow("portfolio 0600 of another owner") << "portfolio" << false << 0600 << 1 << -1 << 0600 << "";
        QTest::newRow("linked stock set 0640") << "set" << true << 0640 << -1 << -1 << 0640 << "";
        QTest::newRow("My List 0600") << "mylist" << false << 0600 << -1 << -1 << 0600 << "";
        QTest::newRow("settings store 0640") << "store" << false << 0640 << -1 << -1 << 0600 << "";
        QTest::newRow("cache page 0600") << "page" << false << 0600 << -1 << -1 << 0600 << "";
        QTest::newRow("portfolio 0640 in a folder with a default ACL")
            << "portfolio" << false << 0640 << -1 << -1 << 0640 << "folder default";
        QTest::newRow("cache page 0640 in a folder with a default ACL")
            << "page" << false << 0640 << -1 << -1 << 0640 << "folder default";
        QTest::newRow("linked stock set 0644 denying an account")
            << "set" << true << 0644 << -1 << -1 << 0644 << "denies";
        QTest::newRow("cache page 0644 denying an account") << "page" << false << 0644 << -1 << -1 << 0644 << "denies";
        // The mask the entry needs shows as the group's bits.
        QTest::newRow("portfolio 0600 shared with an account")
            << "portfolio" << false << 0600 << -1 << -1 << 0640 << "shares";
        QTest::newRow("settings store 0600 shared with an account")
            << "store" << false << 0600 << -1 << -1 << 0600 << "shares";
    }
    void othersNeverOpenATemporary()
    {
        QFETCH(QString, kind);
        QFETCH(bool, linked);
        QFETCH(int, mode);
        QFETCH(int, owner);
        QFETCH(int, group);
        QFETCH(int, kept);
        QFETCH(QString, acl);
        if (::geteuid() != 0)
            QSKIP("another account is made with setuid, as root; the kill cases check the modes left");
        const QByteArray a = Image(kind, 0), b = Image(kind, 1);
        QVERIFY(a != b && !a.startsWith("<no") && !b.startsWith("<no"));
        QTemporaryDir dir;
        const QString data = dir.path() + QStringLiteral("/data"), synced = dir.path() + QStringLiteral("/synced");
        const QString file = FileOf(kind, data), target = linked ? FileOf(kind, synced) : file;
        QVERIFY(QDir().mkpath(data) && QDir().mkpath(synced));
        for (const QString &folder : {dir.path(), data, synced})
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        TestEnv::WriteAll(target, a);
        const QByteArray targetName = QFile::encodeName(target);
        QVERIFY(::chmod(targetName.constData(), mode_t(mode)) == 0);
        QVERIFY(::chown(targetName.constData(), uid_t(owner), gid_t(group)) == 0);
        if (linked)
            QVERIFY(QFile::link(target, file));
        const QString why = SetAcl(acl, target);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        const bool store = kind == QLatin1String("store");
        const QByteArray aclKept = store ? QByteArray("u::rw-,g::---,o::---") : tw::test::AclText(target);
        struct stat was {};
        QVERIFY(::stat(targetName.constData(), &was) == 0);
        const QString probe = QFileInfo(target).absolutePath() + QStringLiteral("/probe");
        TestEnv::WriteAll(probe, "anyone's");
        QVERIFY(::chmod(QFile::encodeName(probe).constData(), 0644) == 0);

        OtherAccount other(group < 0 ? std::vector<gid_t>{} : std::vector<gid_t>{::getegid()});
        QCOMPARE(other.Opens(probe), 1); // it reaches the folder
        // The file is not its to read, unless shared with it.
        const int reads = other.Opens(target);
        QCOMPARE(reads, acl == QLatin1String("shares") ? 1 : 0);

        QProcess saver;
        saver.start(QStringLiteral(TW_SAVECHILD), {kind, data, QStringLiteral("fork")});
        QVERIFY(saver.waitForStarted(10000));
        saver.write("go\n");
        bool ok = false;
        const pid_t copy = pid_t(LineOf(saver).toInt(&ok));
        QVERIFY(ok && copy > 0);
        OpenGate gate;
        if (const QString why = gate.Open({data, synced}); !why.isEmpty()) {
            ::kill(copy, SIGKILL);
            QSKIP(qPrintable(why));
        }
        constexpr int Tries = 40;
        int tried = 0;
        QStringList opened;
        QString left;
        while (left.isEmpty()) {
            const std::optional<OpenGate::Held> held = gate.Next(10000);
            QVERIFY2(held, "the writer opened nothing in 10 s");
            if (held->pid == copy && SaveFile::IsTemporary(QFileInfo(held->path).fileName())) {
                if (tried == Tries) {
                    ::kill(copy, SIGKILL);
                    left = held->path;
                } else {
                    ++tried;
                    const int result = other.Opens(held->path, &gate);
                    QVERIFY(result >= 0);
                    if (result == 1 && reads == 0)
                        opened << QFileInfo(held->path).fileName();
                }
            }
            gate.Let(*held);
        }
        gate.Close();
        QCOMPARE(LineOf(saver), QByteArray("done ") + QByteArray::number(SIGKILL));
        saver.closeWriteChannel();
        QVERIFY(saver.waitForFinished(10000));
        qInfo("%s: the other account opened %lld of %d temporaries", qPrintable(kind), opened.size(), tried);
        const QString first = opened.value(0);
        QVERIFY2(opened.isEmpty(),
                 qPrintable(QStringLiteral("%1 of %2 opened, %3 first").arg(opened.size()).arg(tried).arg(first)));

        struct stat temporary {}, now {};
        QVERIFY(::stat(QFile::encodeName(left).constData(), &temporary) == 0);
        QVERIFY(::stat(targetName.constData(), &now) == 0);
        const auto shown = [](const struct stat &st) {
            return QStringLiteral("0%1 (group %2)").arg(QString::number(st.st_mode & 07777, 8)).arg(st.st_gid);
        };
        QVERIFY2(!Wider(temporary, now),
                 qPrintable(QStringLiteral("a temporary of %1 beside a file of %2").arg(shown(temporary), shown(now))));
        QVERIFY(reads == 1 || other.Opens(left) == 0);
        QCOMPARE(int(now.st_mode & 07777), kept);
        QCOMPARE(now.st_uid, was.st_uid);
        QCOMPARE(now.st_gid, was.st_gid);
        QCOMPARE(tw::test::AclText(target), aclKept);
        QCOMPARE(other.Opens(target), store ? 0 : reads);
        const QByteArray saved = TestEnv::ReadAll(file);
        QVERIFY(saved == a || saved == b);
    }

    // A save cut while it writes its temporary leaves that temporary as it
    // stood: beside the file, or beside a link's target (a synced folder),
    // with the file's own permissions and ACL (nothing its folder's default
    // ACL gives), but the settings store's readable by the user alone, its
    // mode alone. The file keeps its old image, and the next start
    // removes exactly that temporary; the user's own files stay, in both
    // folders, marked names of files not linked from here too.
    void cutSaveLeavesItsTemporary_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("mode"); // the temporary's
        QTest::addColumn<QString>("acl"); // SetAcl's
        QTest::newRow("stock set") << "set" << false << 0644 << "";
        QTest::newRow("linked stock set") << "set" << true << 0644 << "";
        QTest::newRow("settings store") << "store" << false << 0600 << "";
        QTest::newRow("linked settings store") << "store" << true << 0600 << "";
        QTest::newRow("stock set in a folder with a default ACL") << "set" << false << 0644 << "folder default";
        QTest::newRow("linked stock set denying an account") << "set" << true << 0644 << "denies";
        QTest::newRow("stock set shared with an account") << "set" << false << 0644 << "shares";
        QTest::newRow("settings store in a folder with a default ACL") << "store" << false << 0600 << "folder default";
    }
    void cutSaveLeavesItsTemporary()
    {
        QFETCH(QString, kind);
        QFETCH(bool, linked);
        QFETCH(int, mode);
        QFETCH(QString, acl);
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
        const QString why = SetAcl(acl, target);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        const QByteArray aclGiven =
            kind == QLatin1String("store") ? QByteArray("u::rw-,g::---,o::---") : tw::test::AclText(target);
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
        QCOMPARE(tw::test::AclText(temporaries[0]), aclGiven);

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
