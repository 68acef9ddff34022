#include "common/SmallDisk.h"

#include "platform/SaveFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace tw::test {

namespace {

// Every file below from copied to the same place below to.
bool CopyTree(const QString &from, const QString &to)
{
    for (QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(path);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(path, target))
            return false;
    }
    for (QDirIterator it(from, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();)
        if (!QDir().mkpath(to + u'/' + QDir(from).relativeFilePath(it.next())))
            return false;
    return true;
}

qint64 TreeSize(const QString &folder)
{
    qint64 bytes = 0;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        it.next();
        bytes += it.fileInfo().size() + 4096; // a page at least each
    }
    return bytes;
}

// The namespace is the calling thread's: the window's thread, which is the
// one that writes the program's files.
QString OwnNamespace()
{
    static const QString why = []() -> QString {
        if (::unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("no mount namespace of its own: ") + QString::fromLocal8Bit(std::strerror(errno));
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("mounts not private: ") + QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }();
    return why;
}

} // namespace

QString SmallDisk::Unavailable()
{
    if (::geteuid() != 0)
        return QStringLiteral("a disk of its own needs root to mount it (CI runs the suite as root)");
    return OwnNamespace();
}

SmallDisk::SmallDisk(const QString &folder, Kind kind) : folder_(folder), kind_(kind)
{
    if (!Unavailable().isEmpty())
        return;
    // The folder as the program left it: the old images of the pages it
    // replaced go on a worker, which must not race the copy.
    SaveFile::Settle();
    QTemporaryDir stash;
    if (!stash.isValid() || !CopyTree(folder, stash.path()))
        return;
    const QByteArray size = "size=" + QByteArray::number(TreeSize(folder) + (1 << 20));
    const char *type = kind == Kind::Small ? "tmpfs" : "ramfs";
    if (::mount(type, QFile::encodeName(folder).constData(), type, 0, kind == Kind::Small ? size.constData() : "mode=0755")
        != 0)
        return;
    mounted_ = true;
    if (!CopyTree(stash.path(), folder))
        qWarning("the folder's files could not be copied onto its disk");
}

SmallDisk::~SmallDisk()
{
    if (mounted_)
        ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

bool SmallDisk::Fill()
{
    if (!mounted_ || kind_ != Kind::Small)
        return false;
    const QByteArray name = QFile::encodeName(folder_ + QStringLiteral("/filler"));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // Large pieces, then ever smaller ones, up to the last byte.
    static const char zeros[65536] = {};
    for (size_t piece = sizeof zeros; piece > 0;) {
        const ssize_t n = ::write(fd, zeros, piece);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != ENOSPC)
            break;
        if (n <= 0)
            piece /= 2;
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

bool SmallDisk::ReadOnly()
{
    return mounted_
        && ::mount(nullptr, QFile::encodeName(folder_).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

} // namespace tw::test
