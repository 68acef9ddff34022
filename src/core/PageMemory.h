#pragma once
// What a tree holds in memory, and giving memory back to the system.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace PageMemory {

// Memory freed at once from this much on goes back to the system: glibc
// keeps what a large parse or tree freed in the middle of its heap, for the
// process alone, and a page of a few MB frees hundreds. Smaller pages are
// not worth the walk over the heap.
constexpr qint64 kLargeBytes = 16 * 1024 * 1024;

void GiveBack(qint64 freed);

// What the allocator takes for a block of n bytes: its own header, in steps
// of 16 bytes (glibc's malloc).
inline qint64 Block(qint64 n) { return n <= 0 ? 0 : std::max<qint64>(32, (n + 8 + 15) & ~qint64(15)); }
template <class T>
qint64 HeldBy(const std::vector<T> &v)
{
    return Block(qint64(v.capacity() * sizeof(T)));
}
// A string's block: Qt's header, its characters and the closing nul.
inline qint64 HeldBy(const QString &s) { return s.capacity() ? Block(16 + (s.capacity() + 1) * 2) : 0; }
inline qint64 HeldBy(const QByteArray &s) { return s.capacity() ? Block(16 + s.capacity() + 1) : 0; }

} // namespace PageMemory
