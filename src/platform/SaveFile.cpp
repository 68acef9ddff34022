#include "platform/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThreadPool>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SaveFile {

namespace {

constexpr int RandomLetters = 6;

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
// under the lock.
void StartDraining()
{
    if (g_draining || g_waiting.isEmpty())
        return;
    g_draining = true;
    Discards().start([] {
        for (;;) {
            QList<QByteArray> batch;
            {
                QMutexLocker lock(&g_discardLock);
                batch.swap(g_waiting);
                if (batch.isEmpty()) {
                    g_draining = false;
                    return;
                }
            }
            for (const QByteArray &name : batch)
                ::unlink(name.constData());
            g_discarding -= int(batch.size());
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

// The old image of a small cache page is kept, under its temporary's name,
// to take the next page replaced in its folder: a new file and a removed
// one cost the file system more than the page's bytes (on ext4 without a
// journal, a search past every file removed in the last seconds). One per
// folder; a larger image goes to the worker, as freeing its blocks takes
// long. Settle removes them.
constexpr qint64 SpareBytes = 256 * 1024;
QHash<QByteArray, QByteArray> g_spares; // folder -> name, under the lock

QByteArray FolderOf(const QByteArray &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : name.left(slash + 1);
}

QByteArray TakeSpare(const QByteArray &folder)
{
    QMutexLocker lock(&g_discardLock);
    return g_spares.take(folder);
}

// Old images on the disk that Settle would remove.
bool AnyOldImage()
{
    QMutexLocker lock(&g_discardLock);
    return g_discarding > 0 || !g_spares.isEmpty();
}

// The old image a swap left under name: kept as its folder's spare when
// it is small and no other name holds it, else removed (no folder: none
// is kept there).
void Retire(const QByteArray &folder, const QByteArray &name, const struct stat &old)
{
    if (!folder.isEmpty() && old.st_nlink == 1 && old.st_size <= SpareBytes) {
        QMutexLocker lock(&g_discardLock);
        if (!g_spares.contains(folder)) {
            g_spares.insert(folder, name);
            return;
        }
    }
    Discard(name);
}

// A spare opened to take bytes: still a plain file of ours that no other
// name holds (anything else under its name is left alone), written over
// from its start and cut to the page's length, with the page's
// permissions. Not emptied first: ext4 writes a file emptied and written
// again to the disk at its close. False when it could not be used.
bool Refill(const QByteArray &spare, QByteArrayView bytes, mode_t mode)
{
    const int fd = ::open(spare.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid()
                    && ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes)
                    && (st.st_size <= bytes.size() || ::ftruncate(fd, bytes.size()) == 0);
    return ::close(fd) == 0 && ok;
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
    {
        QMutexLocker lock(&g_discardLock);
        for (const QByteArray &name : std::as_const(g_spares)) {
            g_waiting.push_back(name);
            ++g_discarding;
        }
        g_spares.clear();
        if (g_discarding == 0)
            return;
        StartDraining();
    }
    Discards().waitForDone();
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

    // The user's alone from the start: another account never gets to open
    // the temporary while it is written.
    const mode_t others = readers == Readers::UserAlone ? 077 : 0;
    QByteArray tempName;
    int error = 0;
    const bool swapping = !durable && existed && S_ISREG(was.st_mode);
    // Not in a folder a link leads to (the user's own): no image waits
    // there for a kill to leave behind.
    const QByteArray folder = swapping && target == path ? FolderOf(targetName) : QByteArray();
    if (!folder.isEmpty()) {
        tempName = TakeSpare(folder);
        if (!tempName.isEmpty() && !Refill(tempName, bytes, was.st_mode & 07777 & ~others)) {
            ::unlink(tempName.constData());
            tempName.clear();
        }
    }
    // A full disk may only wait for the old images being removed: once.
    for (int round = 0; tempName.isEmpty() && round < 2; ++round) {
        int fd = -1;
        for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
            tempName = QFile::encodeName(TemporaryName(target));
            fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666 & ~others);
            if (fd < 0 && errno != EEXIST)
                break;
        }
        if (fd < 0) {
            error = errno;
        } else {
            bool ok = !existed || ::fchmod(fd, was.st_mode & 07777 & ~others) == 0;
            ok = ok && WriteAll(fd, bytes);
            ok = ok && (!durable || ::fsync(fd) == 0);
            error = ok ? 0 : errno;
            if (::close(fd) != 0 && ok)
                error = errno;
            if (error != 0)
                ::unlink(tempName.constData());
        }
        if (error == 0 || (error != ENOSPC && error != EDQUOT) || !AnyOldImage())
            break;
        tempName.clear();
        Settle();
    }
    if (error != 0)
        return Why(error);
    // A page a later run fetches again replaces its old image without
    // waiting for the disk to free it; the user's own files as ever.
    if (swapping && Swap(tempName, targetName)) {
        Retire(folder, tempName, was);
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
