#pragma once
// The parser's memory and its bounds in time and depth. The parser makes
// and frees a great many small pieces; the general allocator spent a
// quarter of a parse on them. Pieces are cut from large chunks instead, a
// freed piece waits on a list for its size to be used again, and all of it
// goes at once when the tree is read (no walk over the parser's nodes) or a
// parse is given up half way.
//
// The parsing algorithm takes time that grows with the square of how deep
// elements nest. A browser builds its tree no deeper than a bound and puts
// what nests deeper beside the deepest element; here the parse stops once
// its elements nest deeper than kDeepest and parses the rest of the page
// afresh, its content put after the body's (again and again, as deep as it
// goes on), so a page nested without end reads whole, before, inside and
// after its nesting, in about the time its size takes.
#include <QByteArray>
#include <QtGlobal>

#include <gumbo.h>

#include <csetjmp>
#include <cstddef>
#include <vector>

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

    static constexpr int kDeepest = 512;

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
    // The output of the parse under way, once the parser has made it (its
    // first piece), to see how deep its tree has grown.
    GumboOutput *output = nullptr;
    bool awaitOutput = false;
    // The body's children, those of the pieces parsed afresh after it.
    std::vector<void *> joined;

    PageArena() = default;
    PageArena(const PageArena &) = delete;
    PageArena &operator=(const PageArena &) = delete;
    ~PageArena() { FreeAll(); }

    // The parse, or nothing when it went past its bound in time (its memory
    // freed).
    GumboOutput *Parse(GumboOptions &options, const QByteArray &utf8);
    void FreeAll();

private:
    // One parse of size bytes at text: whole, or cut short where its
    // elements nest too deep (deep set); nothing past the bound in time.
    GumboOutput *ParsePiece(const GumboOptions &options, const char *text, size_t size, bool &deep);
    static size_t &SizeOf(void *p);
    void Took(qint64 bytes);
    void *Cut(size_t size);
    static void *Allocate(void *self, size_t size);
    static void Free(void *self, void *p);
};
