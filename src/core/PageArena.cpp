#include "core/PageArena.h"

#include "core/PageTree.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace {

// The parse's bound in time. The parsing algorithm takes time that grows
// with the square of how deep elements nest, so a page of a few MB of
// unclosed <div> tags would take hours; a parse past its bound gives up and
// the page reads as empty. The bound is far above what any page takes: a
// base and a share per MB of the page, in the thread's own CPU time, so a
// busy machine does not shorten it.
std::atomic<int> g_baseBoundMs = 5000;
constexpr qint64 kBoundPerMbMs = 1000;

qint64 ClockMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}
qint64 ThreadCpuMs() { return ClockMs(CLOCK_THREAD_CPUTIME_ID); }
// A thread's time is a system call; the monotonic clock is not, and a
// thread spends no more time than passes.
qint64 WallMs() { return ClockMs(CLOCK_MONOTONIC); }

} // namespace

void PageTree::SetTimeBound(int baseMs) { g_baseBoundMs = baseMs > 0 ? baseMs : 5000; }

size_t &PageArena::SizeOf(void *p)
{
    return *reinterpret_cast<size_t *>(static_cast<unsigned char *>(p) - sizeof(size_t));
}

void PageArena::Took(qint64 bytes)
{
    held += bytes;
    most = std::max(most, held);
}

void *PageArena::Cut(size_t size)
{
    const size_t need = kAlign + size;
    if (size_t(end - at) < need) {
        const size_t bytes = std::clamp<size_t>(size_t(held), kMinChunk, kMaxChunk);
        auto *chunk = static_cast<Chunk *>(std::malloc(bytes));
        if (!chunk)
            std::longjmp(out, 1);
        chunk->next = chunks;
        chunk->size = bytes;
        chunks = chunk;
        Took(qint64(bytes));
        at = reinterpret_cast<unsigned char *>(chunk) + kAlign;
        end = reinterpret_cast<unsigned char *>(chunk) + bytes;
    }
    void *p = at + kAlign;
    at += need;
    return p;
}

void *PageArena::Allocate(void *self, size_t size)
{
    auto *b = static_cast<PageArena *>(self);
    if ((++b->calls & 255) == 0 && WallMs() - b->wallFromMs > b->boundMs && ThreadCpuMs() > b->deadlineMs)
        std::longjmp(b->out, 1);
    const size_t rounded = (std::max<size_t>(size, 1) + kAlign - 1) & ~(kAlign - 1);
    if (rounded <= kSmall) {
        void *&list = b->freed[rounded / kAlign];
        void *p = list;
        if (p)
            list = *static_cast<void **>(p);
        else
            p = b->Cut(rounded);
        SizeOf(p) = rounded;
        return p;
    }
    if (rounded > SIZE_MAX - sizeof(Large))
        std::longjmp(b->out, 1);
    auto *block = static_cast<Large *>(std::malloc(sizeof(Large) + rounded));
    if (!block)
        std::longjmp(b->out, 1);
    block->prev = nullptr;
    block->next = b->large;
    block->size = rounded;
    if (b->large)
        b->large->prev = block;
    b->large = block;
    b->Took(qint64(sizeof(Large) + rounded));
    return block + 1;
}

void PageArena::Free(void *self, void *p)
{
    if (!p)
        return;
    auto *b = static_cast<PageArena *>(self);
    const size_t size = SizeOf(p);
    if (size <= kSmall) {
        void *&list = b->freed[size / kAlign];
        *static_cast<void **>(p) = list;
        list = p;
        return;
    }
    auto *block = static_cast<Large *>(p) - 1;
    (block->prev ? block->prev->next : b->large) = block->next;
    if (block->next)
        block->next->prev = block->prev;
    b->held -= qint64(sizeof(Large) + size);
    std::free(block);
}

void PageArena::FreeAll()
{
    while (chunks)
        std::free(std::exchange(chunks, chunks->next));
    while (large)
        std::free(std::exchange(large, large->next));
    at = end = nullptr;
    std::fill(std::begin(freed), std::end(freed), nullptr);
    held = 0;
}

// Nothing here needs unwinding: the parser is C and its memory is ours.
GumboOutput *PageArena::Parse(GumboOptions &options, const QByteArray &utf8)
{
    options.allocator = &PageArena::Allocate;
    options.deallocator = &PageArena::Free;
    options.userdata = this;
    boundMs = g_baseBoundMs + kBoundPerMbMs * utf8.size() / (1024 * 1024);
    deadlineMs = ThreadCpuMs() + boundMs;
    wallFromMs = WallMs();
    if (setjmp(out) != 0) {
        FreeAll();
        return nullptr;
    }
    return gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
}
