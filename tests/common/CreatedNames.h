#pragma once
// The names created in folders while it lives, in order (inotify: a working
// file that is gone again is seen too, and a whole file written through a
// temporary shows as its own name once per save, when the temporary takes
// it). Each name comes with the key of the folder it was made in.
#include <QFile>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

namespace tw::test {

template <typename Key>
class CreatedNames {
public:
    explicit CreatedNames(const QList<QPair<Key, QString>> &folders) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const auto &[key, path] : folders)
            watches_.insert(inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_CREATE | IN_MOVED_TO),
                            key);
    }
    ~CreatedNames() { ::close(fd_); }
    CreatedNames(const CreatedNames &) = delete;
    CreatedNames &operator=(const CreatedNames &) = delete;
    bool ok() const { return fd_ >= 0 && !watches_.contains(-1); }

    // The names made since the last call.
    QList<QPair<Key, QString>> Names()
    {
        QList<QPair<Key, QString>> out;
        alignas(inotify_event) char buffer[16384];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(buffer + at);
                if (e->len > 0)
                    out.append({watches_.value(e->wd), QFile::decodeName(e->name)});
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
        return out;
    }

private:
    int fd_;
    QHash<int, Key> watches_;
};

} // namespace tw::test
