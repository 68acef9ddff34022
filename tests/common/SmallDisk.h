#pragma once
// A folder on a small disk of its own (tmpfs), holding a copy of what the
// folder held, that a case fills to the last byte or makes read-only: a
// full disk and a read-only data folder as the program meets them, with the
// system's own errors. Only root mounts; for anyone else Unavailable() says
// why. The mount is made in a mount namespace of this test process's own, so
// nothing else on the machine sees it and it goes with the process; the
// folder's own files are as they were once the disk goes. A disk that holds
// no ACLs (ramfs, as a memory stick's or a network share's file system may
// hold none) has no size to fill.
#include <QString>

namespace tw::test {

class SmallDisk {
public:
    enum class Kind { Small, WithoutAcls };
    explicit SmallDisk(const QString &folder, Kind kind = Kind::Small);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    // Why no disk can be made here; "" when one can.
    static QString Unavailable();

    bool Mounted() const { return mounted_; }
    // Filled until not one byte more fits.
    bool Fill();
    // Made read-only.
    bool ReadOnly();

private:
    QString folder_;
    Kind kind_;
    bool mounted_ = false;
};

} // namespace tw::test
