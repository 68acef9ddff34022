#include "core/PageMemory.h"

#include <QCoreApplication>

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace PageMemory {

void GiveBack(qint64 freed)
{
#if defined(__GLIBC__)
    if (freed < kLargeBytes)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        malloc_trim(0);
        return;
    }
    // Once, when the event loop turns again: by then the reader has let go
    // of the page and whatever else it read with the tree.
    static std::atomic<bool> pending = false;
    if (!pending.exchange(true))
        QMetaObject::invokeMethod(
            app,
            [] {
                pending = false;
                malloc_trim(0);
            },
            Qt::QueuedConnection);
#else
    Q_UNUSED(freed);
#endif
}

} // namespace PageMemory
