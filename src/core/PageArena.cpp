#include "core/PageArena.h"

#include "core/PageTree.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace {

// The parse's bound in time. Some pages take the parser time that grows
// with the square of their size (a tag of a hundred thousand attributes);
// a parse past its bound gives up and the page reads as empty. The bound is
// far above what any page takes: a base and a share per MB of the page, in
// the thread's own CPU time, so a busy machine does not shorten it.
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

// Why a parse leaves the parser.
constexpr int kPastBound = 1, kTooDeep = 2;

const GumboVector *KidsOf(const GumboNode *n)
{
    switch (n->type) {
    case GUMBO_NODE_DOCUMENT: return &n->v.document.children;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: return &n->v.element.children;
    default: return nullptr;
    }
}

// The nodes from the document to the node the parser put in last: at each
// step the last child. The elements open while the parser goes on lie on
// it. At most `most` nodes below the document.
template <class Visit>
void LatestPath(const GumboNode *document, int most, Visit visit)
{
    const GumboNode *n = document;
    for (int depth = 0; depth < most; ++depth) {
        const GumboVector *kids = KidsOf(n);
        if (!kids || kids->length == 0)
            return;
        n = static_cast<const GumboNode *>(kids->data[kids->length - 1]);
        visit(n);
    }
}

// Whether the parse's elements nest deeper than the bound.
bool TooDeep(const GumboOutput *output)
{
    if (!output || !output->document)
        return false;
    int depth = 0;
    LatestPath(output->document, PageArena::kDeepest + 1, [&depth](const GumboNode *) { ++depth; });
    return depth > PageArena::kDeepest;
}

// How far the parser has read, as its tree shows: the end of the tag or
// text of the node it put in last. What it read after that and had not
// yet put in the tree (end tags, text it gathers) is read again.
const char *ReadUpTo(const GumboNode *document)
{
    const char *upTo = nullptr;
    LatestPath(document, INT_MAX, [&upTo](const GumboNode *n) {
        GumboStringPiece piece{};
        if (n->type == GUMBO_NODE_ELEMENT || n->type == GUMBO_NODE_TEMPLATE)
            piece = n->v.element.original_tag;
        else if (n->type != GUMBO_NODE_DOCUMENT)
            piece = n->v.text.original_text;
        if (piece.data && piece.data + piece.length > upTo)
            upTo = piece.data + piece.length;
    });
    return upTo;
}

// The element a browser puts a page's content in: the body, else the html
// element; nullptr when there is neither.
GumboNode *ContentOf(const GumboOutput *output)
{
    const GumboVector &top = output->document->v.document.children;
    for (unsigned i = 0; i < top.length; ++i) {
        auto *html = static_cast<GumboNode *>(top.data[i]);
        if (html->type != GUMBO_NODE_ELEMENT || html->v.element.tag != GUMBO_TAG_HTML)
            continue;
        const GumboVector &kids = html->v.element.children;
        for (unsigned k = kids.length; k-- > 0;) {
            auto *body = static_cast<GumboNode *>(kids.data[k]);
            if (body->type == GUMBO_NODE_ELEMENT && body->v.element.tag == GUMBO_TAG_BODY)
                return body;
        }
        return html;
    }
    return nullptr;
}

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
            std::longjmp(out, kPastBound);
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
    if ((++b->calls & 255) == 0) {
        if (WallMs() - b->wallFromMs > b->boundMs && ThreadCpuMs() > b->deadlineMs)
            std::longjmp(b->out, kPastBound);
        if (TooDeep(b->output))
            std::longjmp(b->out, kTooDeep);
    }
    const size_t rounded = (std::max<size_t>(size, 1) + kAlign - 1) & ~(kAlign - 1);
    if (rounded <= kSmall) {
        void *&list = b->freed[rounded / kAlign];
        void *p = list;
        if (p)
            list = *static_cast<void **>(p);
        else
            p = b->Cut(rounded);
        SizeOf(p) = rounded;
        // The parser makes its output first; until it fills it in, it
        // leads nowhere.
        if (std::exchange(b->awaitOutput, false) && size == sizeof(GumboOutput)) {
            std::memset(p, 0, size);
            b->output = static_cast<GumboOutput *>(p);
        }
        return p;
    }
    if (rounded > SIZE_MAX - sizeof(Large))
        std::longjmp(b->out, kPastBound);
    auto *block = static_cast<Large *>(std::malloc(sizeof(Large) + rounded));
    if (!block)
        std::longjmp(b->out, kPastBound);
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
    output = nullptr;
    std::vector<void *>().swap(joined);
}

// Nothing here needs unwinding: the parser is C and its memory is ours.
GumboOutput *PageArena::ParsePiece(const GumboOptions &options, const char *text, size_t size, bool &deep)
{
    output = nullptr;
    awaitOutput = true;
    deep = false;
    switch (setjmp(out)) {
    case 0:
        return gumbo_parse_with_options(&options, text, size);
    case kTooDeep:
        deep = true;
        return output;
    default:
        return nullptr;
    }
}

GumboOutput *PageArena::Parse(GumboOptions &options, const QByteArray &utf8)
{
    options.allocator = &PageArena::Allocate;
    options.deallocator = &PageArena::Free;
    options.userdata = this;
    boundMs = g_baseBoundMs + kBoundPerMbMs * utf8.size() / (1024 * 1024);
    deadlineMs = ThreadCpuMs() + boundMs;
    wallFromMs = WallMs();
    GumboOutput *whole = nullptr;
    GumboNode *content = nullptr;
    for (const char *at = utf8.constData(), *end = at + utf8.size();;) {
        bool deep = false;
        GumboOutput *piece = ParsePiece(options, at, size_t(end - at), deep);
        if (!piece || !piece->document) {
            FreeAll();
            return nullptr;
        }
        if (!whole) {
            whole = piece;
            content = ContentOf(whole);
        } else if (const GumboNode *more = ContentOf(piece); more && content) {
            GumboVector &to = content->v.element.children;
            if (to.data != joined.data())
                joined.assign(to.data, to.data + to.length);
            const GumboVector &kids = more->v.element.children;
            joined.insert(joined.end(), kids.data, kids.data + kids.length);
            to.data = joined.data();
            to.length = to.capacity = unsigned(joined.size());
        }
        // Each piece reads on from where the last one stopped; one that
        // read nothing ends the page there.
        const char *upTo = deep ? ReadUpTo(piece->document) : nullptr;
        if (!upTo || upTo <= at || upTo >= end)
            break;
        at = upTo;
    }
    output = nullptr;
    return whole;
}
