#pragma once
// Bytes the allocator has handed out and not yet had back, so a test or a
// benchmark can weigh what a structure really costs (a header and a buffer
// per small piece add up) instead of what the structure says it holds.
// Under the address sanitizer its own allocator keeps the count. And what
// the process holds in memory as the system counts it (/proc/self/status).
#include <QFile>
#include <QtGlobal>

#if defined(__SANITIZE_ADDRESS__)
#define TW_HEAP_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TW_HEAP_SANITIZED 1
#endif
#endif

#ifdef TW_HEAP_SANITIZED
#include <cstddef>
// The sanitizer's runtime has it; not every compiler ships its header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace tw::test {

inline qint64 HeapInUse()
{
#ifdef TW_HEAP_SANITIZED
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
#endif
}

// A size the system tells of this process, in bytes ("VmRSS" the resident
// size, "VmHWM" its peak); 0 when it tells none.
inline qint64 ProcessBytes(const QByteArray &field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

} // namespace tw::test
