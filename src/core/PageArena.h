#pragma once
// The parser's memory and its bound in time. The parser makes and frees a
// great many small pieces; the general allocator spent a quarter of a parse
// on them. Pieces are cut from large chunks instead, a freed piece waits on
// a list for its size to be used again, and all of it goes at once when the
// tree is read (no walk over the parser's nodes) or a parse is given up half
// way.
#include <QByteArray>
#include <QtGlobal>

#include <gumbo.h>

#include <csetjmp>
#include <cstddef>

struct PageArena {
    // Each piece is headed by its size, just before it; a large piece has
    // a block of its own, linked to the others.
    static constexpr size_t kAlign = alignof(std::max_align_t);
    static constexpr size_t kSmall = 1024; // the largest piece cut from a chunk
    struct Chunk {
        Chunk *next;
        size_t size;
    };
    struct Large {
        Large *prev, *next;
        size_t unused;
        size_t size; // the piece's header
    };
    static_assert(sizeof(Large) % kAlign == 0 && sizeof(Chunk) <= kAlign);
    static constexpr size_t kMinChunk = 64 * 1024, kMaxChunk = 4 * 1024 * 1024;

    std::jmp_buf out;
    qint64 deadlineMs = 0; // the thread's time
    qint64 wallFromMs = 0, boundMs = 0;
    unsigned calls = 0;
    Chunk *chunks = nullptr;
    unsigned char *at = nullptr, *end = nullptr;
    void *freed[kSmall / kAlign + 1] = {};
    Large *large = nullptr;
    // What the parser's memory takes, and the most it took.
    qint64 held = 0, most = 0;

    PageArena() = default;
    PageArena(const PageArena &) = delete;
    PageArena &operator=(const PageArena &) = delete;
    ~PageArena() { FreeAll(); }

    // The parse, or nothing when it went past its bound (its memory freed).
    GumboOutput *Parse(GumboOptions &options, const QByteArray &utf8);
    void FreeAll();

private:
    static size_t &SizeOf(void *p);
    void Took(qint64 bytes);
    void *Cut(size_t size);
    static void *Allocate(void *self, size_t size);
    static void Free(void *self, void *p);
};
