#include "platform/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThreadPool>

#include <acl/libacl.h>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace SaveFile {

namespace {

constexpr int RandomLetters = 6;

// The length a save that does not wait for the disk wrote, kept with its
// file (ReadWhole) with the time its bytes were last written, as the file
// system tells it: "12000 1765732800.123456789". A file written over in
// place since (by another program, which leaves the attribute) was written
// at another time and reads as it is.
constexpr char LengthName[] = "user.tickerwatch.length";

QByteArray Written(const struct stat &st)
{
    return QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.'
           + QByteArray::number(qint64(st.st_mtim.tv_nsec)).rightJustified(9, '0');
}

// The kept length of the file open as fd, when its bytes were last written
// at the time kept with it; -1 for none.
qint64 KeptLength(int fd)
{
    char kept[64];
    const ssize_t n = ::fgetxattr(fd, LengthName, kept, sizeof kept);
    struct stat st {};
    if (n <= 0 || ::fstat(fd, &st) != 0)
        return -1;
    const QList<QByteArray> parts = QByteArray(kept, n).split(' ');
    bool number = false;
    const qint64 bytes = parts.value(0).toLongLong(&number);
    return parts.size() == 2 && number && parts[1] == Written(st) ? bytes : -1;
}

// Keeps the length of the file open as fd, its bytes written. A file system
// that keeps no such attribute (or has no room for it) keeps none: the page
// then reads as it is, as pages did before lengths were kept.
void KeepLength(int fd, qsizetype length)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return;
    const QByteArray kept = QByteArray::number(length) + ' ' + Written(st);
    ::fsetxattr(fd, LengthName, kept.constData(), size_t(kept.size()), 0);
}

QString Why(int error) { return qt_error_string(error); }

bool WriteAll(int fd, QByteArrayView bytes)
{
    const char *p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// Old images of cache pages, taken off their names and not yet removed:
// waiting for a batch, or on the worker.
std::atomic<int> g_discarding = 0;
QMutex g_discardLock;
QList<QByteArray> g_waiting; // under the lock, as is g_draining
bool g_draining = false;

QThreadPool &Discards()
{
    // One worker: the removals wait for each other, never for the window.
    static QThreadPool pool;
    static const bool one = (pool.setMaxThreadCount(1), true);
    Q_UNUSED(one);
    // Gone before the pool: at exit the images still waiting are removed.
    static const struct Last {
        ~Last() { Settle(); }
    } last;
    Q_UNUSED(last);
    return pool;
}

// Hands what waits to the worker, which removes until nothing does. Called
// under the lock. The count falls under the lock too, in the step that
// finds nothing more: while the count says none, the worker takes no name
// (Settle relies on it).
void StartDraining()
{
    if (g_draining || g_waiting.isEmpty())
        return;
    g_draining = true;
    Discards().start([] {
        int removed = 0;
        for (;;) {
            QList<QByteArray> batch;
            {
                QMutexLocker lock(&g_discardLock);
                g_discarding -= removed;
                batch.swap(g_waiting);
                if (batch.isEmpty()) {
                    g_draining = false;
                    return;
                }
            }
            for (const QByteArray &name : batch)
                ::unlink(name.constData());
            removed = int(batch.size());
        }
    });
}

// Removes the old image that a swap left under the temporary's name, on the
// worker: freeing a page's blocks on the disk takes longer than writing the
// page. The worker is woken for a few at a time, since waking it costs the
// window about what one removal does. Saves faster than the worker (a loop,
// a slow disk) remove theirs at once beyond a few, so the disk never holds
// more than a few old images. A kill before the removal leaves a temporary,
// which the next start removes.
void Discard(const QByteArray &name)
{
    constexpr int MostPending = 8;
    constexpr int Batch = 4;
    if (g_discarding >= MostPending) {
        ::unlink(name.constData());
        return;
    }
    ++g_discarding;
    QMutexLocker lock(&g_discardLock);
    g_waiting.push_back(name);
    if (g_waiting.size() >= Batch)
        StartDraining();
}

// A file system that holds no ACLs says so; there the mode says all.
bool HoldsNoAcls(int error) { return error == ENOTSUP || error == EOPNOTSUPP; }

// The attribute that holds a file's access ACL. The system keeps none for
// an ACL the mode says all of.
constexpr char AccessAcl[] = "system.posix_acl_access";

// The file's own ACL where it has one beyond its mode; none where its mode
// says all or its file system holds no ACLs. False when it cannot be read.
bool OwnAcl(const QByteArray &file, acl_t &own)
{
    own = nullptr;
    // Most files have none: one look tells.
    if (::getxattr(file.constData(), AccessAcl, nullptr, 0) < 0)
        return errno == ENODATA || HoldsNoAcls(errno);
    own = ::acl_get_file(file.constData(), ACL_TYPE_ACCESS);
    if (!own)
        return false;
    if (::acl_equiv_mode(own, nullptr) == 0) {
        ::acl_free(own);
        own = nullptr;
    }
    return true;
}

// The mode's permissions and no ACL beyond them. A temporary made in a
// folder with a default ACL has that ACL (the made permissions mask its
// entries out); its file has none, so it goes in the same step that opens
// the permissions, before they give the entries anything.
bool ModeAlone(int fd, mode_t permissions)
{
    const acl_t plain = ::acl_from_mode(permissions);
    const bool ok = plain && ::acl_set_fd(fd, plain) == 0;
    const int error = errno;
    if (plain)
        ::acl_free(plain);
    return ok || (HoldsNoAcls(error) && ::fchmod(fd, permissions) == 0);
}

// The file's ACL on the temporary; the owning group's entry stays empty when
// the temporary's group is another (the named entries name their accounts
// whatever the group).
bool GiveAcl(int fd, acl_t own, bool fileGroup)
{
    if (fileGroup)
        return ::acl_set_fd(fd, own) == 0;
    acl_t copy = ::acl_dup(own);
    bool ok = copy != nullptr;
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY; ok && ::acl_get_entry(copy, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_permset_t permissions;
        if (::acl_get_tag_type(entry, &tag) == 0 && tag == ACL_GROUP_OBJ)
            ok = ::acl_get_permset(entry, &permissions) == 0 && ::acl_clear_perms(permissions) == 0
                 && ::acl_set_permset(entry, permissions) == 0;
    }
    ok = ok && ::acl_set_fd(fd, copy) == 0;
    if (copy)
        ::acl_free(copy);
    return ok;
}

// A temporary made with its file's owner bits alone takes the file's owner
// (where this process may give it: as root) and group, and only then the
// file's permissions with exactly its ACL (none where the file has none):
// no one the file keeps out reads it meanwhile, another group neither. A
// group it may not give gets no permissions, for the temporary's group then
// is not the file's. Where the file has an ACL of its own, the mode's group
// bits are its mask, which the ACL sets.
bool TakeOver(int fd, const struct stat &file, mode_t mode, acl_t own)
{
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return false;
    bool fileGroup = made.st_gid == file.st_gid;
    if (made.st_uid != file.st_uid || !fileGroup)
        fileGroup = ::fchown(fd, file.st_uid, file.st_gid) == 0 || fileGroup
                    || ::fchown(fd, uid_t(-1), file.st_gid) == 0;
    if (!fileGroup)
        mode &= ~mode_t(own ? S_ISGID : S_IRWXG | S_ISGID);
    if (own ? !GiveAcl(fd, own, fileGroup) : !ModeAlone(fd, mode & 0777))
        return false;
    // The ACL gave the permissions; what is left are the special bits.
    return (mode & 07000) == 0 || ::fchmod(fd, mode) == 0;
}

// The image swapped in for the file's old one in one step (the file is
// always one or the other); false when the system cannot swap here (another
// file system) or the file went meanwhile.
bool Swap(const QByteArray &temporary, const QByteArray &target)
{
    return ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0;
}

} // namespace

void Settle()
{
    if (g_discarding == 0)
        return;
    {
        QMutexLocker lock(&g_discardLock);
        StartDraining();
    }
    Discards().waitForDone();
}

bool CutShort(int fd, qint64 size) { return size < KeptLength(fd); }

std::optional<QByteArray> ReadWhole(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray all = f.readAll();
    if (f.error() != QFileDevice::NoError || CutShort(f.handle(), all.size()))
        return std::nullopt;
    return all;
}

QString Mark() { return QStringLiteral(".tw-save#"); }

// A link is followed to the file it names, so the link stays a link.
QString Target(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

QString TemporaryName(const QString &path)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // From the system's source: a process's own generator is copied into a
    // forked child, which would draw the names its parent drew.
    QString name = path + Mark();
    for (int i = 0; i < RandomLetters; ++i)
        name += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))]);
    return name;
}

bool IsTemporary(const QString &fileName)
{
    static const QRegularExpression own(QStringLiteral(".") + QRegularExpression::escape(Mark())
                                        + QStringLiteral("[A-Za-z0-9]{%1}$").arg(RandomLetters));
    return own.match(fileName).hasMatch();
}

bool IsTemporaryOf(const QString &fileName, const QString &file)
{
    return fileName.size() == file.size() + Mark().size() + RandomLetters && fileName.startsWith(file + Mark())
           && IsTemporary(fileName);
}

std::optional<QString> Replace(const QString &path, QByteArrayView bytes, bool durable, Readers readers)
{
    // Most files are no link: one look at the name tells that and gives
    // what the file is.
    QString target = path;
    QByteArray targetName = QFile::encodeName(target);
    struct stat was {};
    bool existed = ::lstat(targetName.constData(), &was) == 0;
    if (existed && S_ISLNK(was.st_mode)) {
        target = Target(path);
        targetName = QFile::encodeName(target);
        existed = ::stat(targetName.constData(), &was) == 0;
    }
    // A folder is no file to replace, and a file the user made read-only
    // stays as it is.
    if (existed && S_ISDIR(was.st_mode))
        return Why(EISDIR);
    if (existed && ::access(targetName.constData(), W_OK) != 0)
        return Why(errno);

    // The file's own ACL goes with it; a file that holds a password keeps
    // its mode alone, the user's.
    acl_t own = nullptr;
    if (existed && readers == Readers::AsItWas && !OwnAcl(targetName, own))
        return Why(errno);
    const std::unique_ptr<void, int (*)(void *)> ownHeld(own, ::acl_free);

    // No wider than its file from the start (the user's alone for a file
    // that holds a password): another account never gets to open the
    // temporary while it is made or written. open's permissions pass
    // through the umask; those of the file are given exactly afterwards.
    const mode_t others = readers == Readers::UserAlone ? 077 : 0;
    const mode_t mode = (existed ? was.st_mode & 07777 : 0666) & ~others;
    const mode_t made = existed ? mode & S_IRWXU : mode;
    // A new file gets what a new file in its folder gets, a folder's default
    // ACL too, but one that holds a password gets none of it.
    const auto madeAlone = [](int fd) {
        struct stat st {};
        return ::fstat(fd, &st) == 0 && ModeAlone(fd, st.st_mode & 0777);
    };
    QByteArray tempName;
    int error = 0;
    // A full disk may only wait for the old images being removed: once.
    for (int round = 0; round < 2; ++round) {
        int fd = -1;
        for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
            tempName = QFile::encodeName(TemporaryName(target));
            fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, made);
            if (fd < 0 && errno != EEXIST)
                break;
        }
        if (fd < 0) {
            error = errno;
        } else {
            bool ok = existed ? TakeOver(fd, was, mode, own) : readers == Readers::AsItWas || madeAlone(fd);
            ok = ok && WriteAll(fd, bytes);
            if (ok && !durable)
                KeepLength(fd, bytes.size());
            ok = ok && (!durable || ::fsync(fd) == 0);
            error = ok ? 0 : errno;
            if (::close(fd) != 0 && ok)
                error = errno;
            if (error != 0)
                ::unlink(tempName.constData());
        }
        if (error == 0 || (error != ENOSPC && error != EDQUOT) || g_discarding == 0)
            break;
        Settle();
    }
    if (error != 0)
        return Why(error);
    // A page a later run fetches again replaces its old image without
    // waiting for the disk to free it; the user's own files as ever.
    if (!durable && existed && S_ISREG(was.st_mode) && Swap(tempName, targetName)) {
        Discard(tempName);
        return std::nullopt;
    }
    if (::rename(tempName.constData(), targetName.constData()) != 0) {
        error = errno;
        ::unlink(tempName.constData());
        return Why(error);
    }
    return std::nullopt;
}

} // namespace SaveFile
