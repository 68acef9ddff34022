#include "platform/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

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

} // namespace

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
    QString name = path + Mark();
    for (int i = 0; i < RandomLetters; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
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
    const QString target = Target(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat was {};
    const bool existed = ::stat(targetName.constData(), &was) == 0;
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
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        tempName = QFile::encodeName(TemporaryName(target));
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666 & ~others);
        if (fd < 0 && errno != EEXIST)
            return Why(errno);
    }
    if (fd < 0)
        return Why(EEXIST);

    bool ok = !existed || ::fchmod(fd, was.st_mode & 07777 & ~others) == 0;
    ok = ok && WriteAll(fd, bytes);
    ok = ok && (!durable || ::fsync(fd) == 0);
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(tempName.constData(), targetName.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(tempName.constData());
        return Why(error);
    }
    return std::nullopt;
}

} // namespace SaveFile
