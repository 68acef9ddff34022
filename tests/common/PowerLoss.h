#pragma once
// A file as a power loss can leave it: its name and times as the journal
// committed them, fewer of its bytes than were written (the disk had not
// all of them yet).
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw::test {

// Cuts the file to its first `bytes` bytes and gives it back its times;
// false when it could not.
inline bool CutAsAPowerLoss(const QString &path, qint64 bytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || ::truncate(name.constData(), bytes) != 0)
        return false;
    const timespec times[2] = {st.st_atim, st.st_mtim};
    return ::utimensat(AT_FDCWD, name.constData(), times, 0) == 0;
}

} // namespace tw::test
