#pragma once
// What a tree holds in memory, and giving memory back to the system.
//
// glibc keeps what a large parse or tree freed in the middle of its heap,
// for the process alone, and a page of a few MB frees hundreds. Handing it
// back (malloc_trim) walks the whole heap: up to hundreds of ms, and during
// an Update the next page takes the memory again at once. So it goes back
// once, when the program is idle: no run holds it off (Busy) and nothing
// large was freed for IdleMs(); on a thread of its own, not the window's.
// Before it goes back, the parses started aside that no reader took are let
// go (PageTree::LetGoUnread).
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <vector>

namespace PageMemory {

// Memory freed at once from this much on is given back; smaller pages are
// not worth the walk over the heap.
constexpr qint64 kLargeBytes = 16 * 1024 * 1024;

// Notes that a parse or a tree freed this much (on any thread).
void GiveBack(qint64 freed);

// Held while a run reads pages (an Update, a job reading ahead): nothing
// goes back meanwhile; once the last one ends, what is pending goes back
// when the program is idle.
class Busy {
public:
    Busy();
    ~Busy();
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;
};

// How long nothing large is freed before the program counts as idle.
int IdleMs();

// For tests and the benchmarks. The idle moment now: the unread parses let
// go and the memory given back, waited for; even with nothing pending.
void GiveBackNow();
// What gives the memory back (malloc_trim by default; nullptr restores it),
// and how long the program waits idle (0 restores the default).
void SetTrim(std::function<void()> trim);
void SetIdleMs(int ms);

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
