// A save's ACL steps where the crash checks do not reach them: a disk that
// holds no ACLs (as a memory stick's or a network share's file system may
// hold none), where a save finds none and goes on as anywhere else, and a
// writer that may not give its temporary the file's group. And a page that
// a power loss left shorter than it was saved, which reads as none.
#include "common/FileAcl.h"
#include "common/PowerLoss.h"
#include "common/SmallDisk.h"
#include "common/TestEnv.h"
#include "common/TestRegistry.h"
#include "core/Misc.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QTest>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using tw::test::SmallDisk;
using tw::test::TestEnv;

class tst_savefile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The new image whole in the file's place, its mode kept (the settings
    // store's the user's alone), for a user's file, a cache page (which
    // swaps its old image out) and a new file; nothing else left behind.
    void diskWithoutAcls_data()
    {
        QTest::addColumn<bool>("durable");
        QTest::addColumn<bool>("password"); // the settings store's
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("kept");
        QTest::newRow("a user's file") << true << false << 0640 << 0640;
        QTest::newRow("a cache page") << false << false << 0604 << 0604;
        QTest::newRow("the settings store") << true << true << 0640 << 0600;
    }
    void diskWithoutAcls()
    {
        QFETCH(bool, durable);
        QFETCH(bool, password);
        QFETCH(int, mode);
        QFETCH(int, kept);
        if (const QString why = SmallDisk::Unavailable(); !why.isEmpty())
            QSKIP(qPrintable(why));
        TestEnv env;
        const QString folder = env.root() + QStringLiteral("/disk");
        QVERIFY(QDir().mkpath(folder));
        SmallDisk disk(folder, SmallDisk::Kind::WithoutAcls);
        QVERIFY(disk.Mounted());
        const QString file = folder + QStringLiteral("/Portfolio.dat"), fresh = folder + QStringLiteral("/US.dat");
        TestEnv::WriteAll(file, "old image");
        QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(mode)) == 0);
        QVERIFY(!tw::test::SetFacl({QStringLiteral("-m"), QStringLiteral("u:nobody:r"), file}).isEmpty());
        QVERIFY(tw::test::AclText(file).startsWith('<'));

        const SaveFile::Readers readers = password ? SaveFile::Readers::UserAlone : SaveFile::Readers::AsItWas;
        for (const QString &path : {file, fresh}) {
            const std::optional<QString> why = SaveFile::Replace(path, "new image", durable, readers);
            QVERIFY2(!why, qPrintable(path + QStringLiteral(": ") + why.value_or(QString())));
            QCOMPARE(TestEnv::ReadAll(path), QByteArray("new image"));
        }
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(file).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), kept);
        SaveFile::Settle();
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{QStringLiteral("Portfolio.dat"), QStringLiteral("US.dat")}));
    }

    // A cache page, which the save does not wait for the disk to hold,
    // keeps the length it was saved with: after a power loss its name can
    // show fewer bytes (the journal committed the name, the disk had not all
    // the bytes), and such a page reads as none, through the readers' read
    // too. A user's file, which the save waits for, and a page kept before
    // lengths were read as they are, cut or not.
    void cutShortReadsAsNone_data()
    {
        // "page", "durable", "plain"; "in place": a page, then written
        // over in place by another program, later, as its first bytes alone
        QTest::addColumn<QString>("writer");
        QTest::addColumn<int>("kept"); // bytes left; -1 all
        QTest::addColumn<bool>("none");
        QTest::newRow("a page, whole") << "page" << -1 << false;
        QTest::newRow("a page, cut") << "page" << 3000 << true;
        QTest::newRow("a page, all bytes lost") << "page" << 0 << true;
        QTest::newRow("a user's file, cut") << "durable" << 3000 << false;
        QTest::newRow("a page kept before lengths were, cut") << "plain" << 3000 << false;
        QTest::newRow("a page written over in place") << "in place" << -1 << false;
    }
    void cutShortReadsAsNone()
    {
        QFETCH(QString, writer);
        QFETCH(int, kept);
        QFETCH(bool, none);
        TestEnv env;
        const QString file = env.root() + QStringLiteral("/X_it.Sh");
        const QByteArray page = "HTTP/1.1 200 OK\r\n\r\n<html><table>" + QByteArray(6000, 'r') + "</table></html>";
        TestEnv::WriteAll(file, "the older page");
        if (writer == QLatin1String("plain"))
            TestEnv::WriteAll(file, page);
        else
            QVERIFY(!SaveFile::Replace(file, page, writer == QLatin1String("durable")));
        if (kept >= 0)
            QVERIFY(tw::test::CutAsAPowerLoss(file, kept));
        QByteArray left = kept < 0 ? page : page.left(kept);
        if (writer == QLatin1String("in place")) {
            left = page.left(3000);
            TestEnv::WriteAll(file, left);
            struct stat st {};
            QVERIFY(::stat(QFile::encodeName(file).constData(), &st) == 0);
            const timespec later[2] = {st.st_atim, {st.st_mtim.tv_sec + 1, st.st_mtim.tv_nsec}};
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), later, 0) == 0);
        }
        const std::optional<QByteArray> read = SaveFile::ReadWhole(file);
        QCOMPARE(read.has_value(), !none);
        QCOMPARE(read.value_or(QByteArray()), none ? QByteArray() : left);
        QCOMPARE(Misc::ReadFile(file), none ? QByteArray() : left);
    }

    // A writer outside the file's group (no root, not a member) makes its
    // temporary in a group of its own: that group's entry stays empty, as
    // the group's bits of a file without an ACL do, and the file's other
    // entries stay, so an account the file is shared with still reads the
    // saved file and no one gains.
    void writerOutsideTheFilesGroup()
    {
        if (::geteuid() != 0)
            QSKIP("the writer is made another account with setuid, as root");
        const passwd *nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        TestEnv env;
        const QString folder = env.root() + QStringLiteral("/data"), file = folder + QStringLiteral("/Set0.dat");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chmod(QFile::encodeName(env.root()).constData(), 0755) == 0);
        QVERIFY(::chown(QFile::encodeName(folder).constData(), nobody->pw_uid, nobody->pw_gid) == 0);
        TestEnv::WriteAll(file, "old image");
        const QByteArray name = QFile::encodeName(file);
        QVERIFY(::chown(name.constData(), nobody->pw_uid, 0) == 0);
        QVERIFY(::chmod(name.constData(), 0640) == 0);
        const QString why = tw::test::SetFacl({QStringLiteral("-m"), QStringLiteral("u:daemon:r"), file});
        QVERIFY2(why.isEmpty(), qPrintable(why));

        const pid_t writer = ::fork();
        if (writer == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
                ::_exit(2);
            ::_exit(SaveFile::Replace(file, "new image") ? 1 : 0);
        }
        int status = -1;
        QCOMPARE(::waitpid(writer, &status, 0), writer);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QCOMPARE(TestEnv::ReadAll(file), QByteArray("new image"));
        struct stat st {};
        QVERIFY(::stat(name.constData(), &st) == 0);
        QCOMPARE(st.st_gid, nobody->pw_gid);
        QCOMPARE(tw::test::AclText(file), QByteArray("u::rw-,u:daemon:r--,g::---,m::r--,o::---"));
    }
};

TW_TEST(tst_savefile)
#include "tst_savefile.moc"
