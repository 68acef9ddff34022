#include "core/PageTree.h"

#include "core/PageCharset.h"
#include "platform/Text.h"
#include "platform/Vb.h"
#include "platform/Wait.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QUrl>

#include <gumbo.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <list>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Where a block begins or ends in the page's shown text (a character no
// shown text holds: control characters show as nothing).
constexpr QChar kBlock = QChar(0x1F);

bool IsBlank(char16_t c)
{
    return c == 0x20 || c == 0x09 || c == 0x0A || c == 0x0C || c == 0x0D || c == 0xA0 || c == 0x1680
           || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
           || c == 0x3000;
}

// Characters a browser shows as nothing: the soft hyphen, the zero-width
// space, joiners and the byte order mark, and control characters.
bool IsInvisible(char16_t c)
{
    return c < 0x20 || c == 0x7F || c == 0xAD || (c >= 0x200B && c <= 0x200D) || c == 0x2060 || c == 0xFEFF;
}

// Elements whose edges part the text on either side, as a browser lays them
// out on lines or in cells of their own.
bool IsBlock(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_ADDRESS: case GUMBO_TAG_ARTICLE: case GUMBO_TAG_ASIDE: case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_BODY: case GUMBO_TAG_CAPTION: case GUMBO_TAG_CENTER: case GUMBO_TAG_DD: case GUMBO_TAG_DETAILS:
    case GUMBO_TAG_DIR: case GUMBO_TAG_DIV: case GUMBO_TAG_DL: case GUMBO_TAG_DT:
    case GUMBO_TAG_FIELDSET: case GUMBO_TAG_FIGCAPTION: case GUMBO_TAG_FIGURE: case GUMBO_TAG_FOOTER:
    case GUMBO_TAG_FORM: case GUMBO_TAG_FRAMESET: case GUMBO_TAG_H1: case GUMBO_TAG_H2: case GUMBO_TAG_H3:
    case GUMBO_TAG_H4: case GUMBO_TAG_H5: case GUMBO_TAG_H6: case GUMBO_TAG_HEADER: case GUMBO_TAG_HGROUP:
    case GUMBO_TAG_HR: case GUMBO_TAG_HTML: case GUMBO_TAG_LEGEND: case GUMBO_TAG_LI: case GUMBO_TAG_LISTING:
    case GUMBO_TAG_MAIN: case GUMBO_TAG_MENU: case GUMBO_TAG_NAV: case GUMBO_TAG_OL: case GUMBO_TAG_OPTION:
    case GUMBO_TAG_P: case GUMBO_TAG_PLAINTEXT: case GUMBO_TAG_PRE: case GUMBO_TAG_SECTION: case GUMBO_TAG_SELECT:
    case GUMBO_TAG_SUMMARY: case GUMBO_TAG_TABLE: case GUMBO_TAG_TBODY: case GUMBO_TAG_TD: case GUMBO_TAG_TEXTAREA:
    case GUMBO_TAG_TFOOT: case GUMBO_TAG_TH: case GUMBO_TAG_THEAD: case GUMBO_TAG_TR: case GUMBO_TAG_UL:
    case GUMBO_TAG_XMP:
        return true;
    default:
        return false;
    }
}

// Elements none of whose text a browser shows: it runs scripts, so what
// stands for a browser without them shows neither.
bool IsHidden(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_SCRIPT: case GUMBO_TAG_STYLE: case GUMBO_TAG_TEMPLATE: case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_TITLE: case GUMBO_TAG_HEAD: case GUMBO_TAG_NOFRAMES: case GUMBO_TAG_NOEMBED:
        return true;
    default:
        return false;
    }
}

// Elements whose content no reader searches: a browser shows none of it
// (a template's rows are copied by a script, with their placeholders).
bool IsUnsearched(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_SCRIPT: case GUMBO_TAG_STYLE: case GUMBO_TAG_TEMPLATE: case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_NOFRAMES: case GUMBO_TAG_NOEMBED:
        return true;
    default:
        return false;
    }
}

QString FromPiece(const char *data, size_t length) { return QString::fromUtf8(data, qsizetype(length)); }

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

// The parser's memory. The parser makes and frees a great many small
// pieces; the general allocator spent a quarter of a parse on them. Pieces
// are cut from large chunks instead, a freed piece waits on a list for its
// size to be used again, and all of it goes at once when the tree is read
// (no walk over the parser's nodes) or a parse is given up half way.
struct Bounded {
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

    Bounded() = default;
    Bounded(const Bounded &) = delete;
    Bounded &operator=(const Bounded &) = delete;
    ~Bounded() { FreeAll(); }

    static size_t &SizeOf(void *p)
    {
        return *reinterpret_cast<size_t *>(static_cast<unsigned char *>(p) - sizeof(size_t));
    }
    void Took(qint64 bytes)
    {
        held += bytes;
        most = std::max(most, held);
    }
    void *Cut(size_t size)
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
    static void *Allocate(void *self, size_t size)
    {
        auto *b = static_cast<Bounded *>(self);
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
    static void Free(void *self, void *p)
    {
        if (!p)
            return;
        auto *b = static_cast<Bounded *>(self);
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
    void FreeAll()
    {
        while (chunks)
            std::free(std::exchange(chunks, chunks->next));
        while (large)
            std::free(std::exchange(large, large->next));
        at = end = nullptr;
        std::fill(std::begin(freed), std::end(freed), nullptr);
        held = 0;
    }
};

// The parse, or nothing when it went past its bound (its memory freed).
// Nothing here needs unwinding: the parser is C and its memory is ours.
GumboOutput *ParseBounded(Bounded &bounded, GumboOptions &options, const QByteArray &utf8)
{
    options.allocator = &Bounded::Allocate;
    options.deallocator = &Bounded::Free;
    options.userdata = &bounded;
    bounded.boundMs = g_baseBoundMs + kBoundPerMbMs * utf8.size() / (1024 * 1024);
    bounded.deadlineMs = ThreadCpuMs() + bounded.boundMs;
    bounded.wallFromMs = WallMs();
    if (setjmp(bounded.out) != 0) {
        bounded.FreeAll();
        return nullptr;
    }
    return gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
}

// Memory freed at once from this much on goes back to the system: glibc
// keeps what a large parse or tree freed in the middle of its heap, for the
// process alone, and a page of a few MB frees hundreds. Smaller pages are
// not worth the walk over the heap.
constexpr qint64 kLargeBytes = 16 * 1024 * 1024;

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

// What the allocator takes for a block of n bytes: its own header, in steps
// of 16 bytes (glibc's malloc).
qint64 Block(qint64 n) { return n <= 0 ? 0 : std::max<qint64>(32, (n + 8 + 15) & ~qint64(15)); }
template <class T>
qint64 HeldBy(const std::vector<T> &v)
{
    return Block(qint64(v.capacity() * sizeof(T)));
}
// A string's block: Qt's header, its characters and the closing nul.
qint64 HeldBy(const QString &s) { return s.capacity() ? Block(16 + (s.capacity() + 1) * 2) : 0; }
qint64 HeldBy(const QByteArray &s) { return s.capacity() ? Block(16 + s.capacity() + 1) : 0; }

// The trees parsed lately, for the next readers of the same bytes: a sheet,
// its report and the summary read one page each. Bounded by what the trees
// and their pages hold in memory (a tree holds many times its page), and by
// their number.
class Trees {
public:
    static constexpr qint64 kBytes = 32 * 1024 * 1024;

    std::shared_ptr<const PageTree> Find(const QByteArray &page)
    {
        QMutexLocker lock(&mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->page.size() != page.size() || it->page != page)
                continue;
            entries_.splice(entries_.begin(), entries_, it);
            return entries_.front().tree;
        }
        if (held_.tree && held_.page == page)
            return held_.tree;
        return nullptr;
    }
    // A tree parsed aside that is too large to keep: its reader, who asks
    // before the event loop turns again, has it all the same; then it goes.
    void Hold(const QByteArray &page, std::shared_ptr<const PageTree> tree)
    {
        Entry gone; // freed after the lock, as in Keep
        {
            QMutexLocker lock(&mutex_);
            gone = std::exchange(held_, Entry{page, std::move(tree), 0});
        }
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [this] {
                    Entry turned;
                    QMutexLocker lock(&mutex_);
                    turned = std::exchange(held_, Entry{});
                },
                Qt::QueuedConnection);
    }
    // Whether the tree is kept. A job reading ahead has the trees it puts
    // out freed on a worker (by the next parse aside, or at once once they
    // hold a few MB): freeing a tree takes longer than reading it.
    enum class Out { Here, Aside };
    bool Keep(const QByteArray &page, std::shared_ptr<const PageTree> tree, Out put = Out::Here)
    {
        const qint64 bytes = page.size() + tree->HeapBytes();
        if (bytes > kBytes)
            return false;
        // Trees put out are freed after the lock: freeing a large one
        // takes a while.
        std::list<Entry> out;
        QMutexLocker lock(&mutex_);
        entries_.push_front({page, std::move(tree), bytes});
        bytes_ += bytes;
        while (entries_.size() > kCount || bytes_ > kBytes) {
            bytes_ -= entries_.back().bytes;
            out.splice(out.begin(), entries_, std::prev(entries_.end()));
        }
        if (put == Out::Here || out.empty())
            return true;
        for (const Entry &e : out)
            outBytes_ += e.bytes;
        out_.splice(out_.end(), out);
        if (outBytes_ < kOutBytes)
            return true;
        auto all = std::make_shared<std::list<Entry>>();
        all->swap(out_);
        outBytes_ = 0;
        lock.unlock();
        QThreadPool::globalInstance()->start([all] { all->clear(); });
        return true;
    }
    // Frees the trees put out for a worker to free; on a worker.
    void FreeOut()
    {
        std::list<Entry> out; // freed after the lock
        QMutexLocker lock(&mutex_);
        out.swap(out_);
        outBytes_ = 0;
    }
    qint64 Bytes()
    {
        QMutexLocker lock(&mutex_);
        return bytes_;
    }

    // A parse started on a worker and not yet asked for.
    struct Aside {
        QByteArray page;
        std::atomic<bool> done = false;
        std::shared_ptr<const PageTree> tree;
    };
    // Whether the parse of these bytes was started aside or its tree is
    // kept; else starts it.
    bool Started(const std::shared_ptr<Aside> &job)
    {
        std::shared_ptr<Aside> dropped; // freed after the lock
        QMutexLocker lock(&mutex_);
        for (const auto &a : aside_)
            if (a->page == job->page)
                return true;
        for (const Entry &e : entries_)
            if (e.page == job->page)
                return true;
        if (held_.tree && held_.page == job->page)
            return true;
        aside_.push_back(job);
        // A job that stops reading half way leaves its last pages unread.
        if (aside_.size() > PageTree::AsideCount) {
            dropped = std::move(aside_.front());
            aside_.pop_front();
        }
        return false;
    }
    // The parse started aside for these bytes, no longer listed; nullptr
    // when none was.
    std::shared_ptr<Aside> TakeAside(const QByteArray &page)
    {
        QMutexLocker lock(&mutex_);
        for (auto it = aside_.begin(); it != aside_.end(); ++it) {
            if ((*it)->page.size() != page.size() || (*it)->page != page)
                continue;
            std::shared_ptr<Aside> job = std::move(*it);
            aside_.erase(it);
            return job;
        }
        return nullptr;
    }

private:
    static constexpr size_t kCount = 24;
    struct Entry {
        QByteArray page;
        std::shared_ptr<const PageTree> tree;
        qint64 bytes = 0; // the page's and the tree's
    };
    QMutex mutex_;
    std::list<Entry> entries_;
    qint64 bytes_ = 0;
    Entry held_;
    std::deque<std::shared_ptr<Aside>> aside_;
    static constexpr qint64 kOutBytes = 2 * 1024 * 1024;
    std::list<Entry> out_;
    qint64 outBytes_ = 0;
};

Trees &Kept()
{
    static Trees trees;
    return trees;
}

// The encoding the first <meta> the parser met names, in the order the
// parser meets them (the page's), wherever the tree put it; empty when no
// meta names one. Inside noscript a meta is text to a browser that runs
// scripts.
QByteArray FirstMetaCharset(const GumboNode *root)
{
    QByteArray charset;
    unsigned at = UINT_MAX;
    std::vector<const GumboNode *> todo{root};
    while (!todo.empty()) {
        const GumboNode *g = todo.back();
        todo.pop_back();
        const GumboVector *kids = nullptr;
        if (g->type == GUMBO_NODE_DOCUMENT) {
            kids = &g->v.document.children;
        } else if (g->type == GUMBO_NODE_ELEMENT || g->type == GUMBO_NODE_TEMPLATE) {
            const GumboElement &e = g->v.element;
            if (e.tag == GUMBO_TAG_NOSCRIPT)
                continue;
            if (e.tag == GUMBO_TAG_META && e.tag_namespace == GUMBO_NAMESPACE_HTML && e.start_pos.offset < at) {
                const auto value = [&e](const char *name) {
                    const GumboAttribute *a = gumbo_get_attribute(&e.attributes, name);
                    return a ? QByteArrayView(a->value) : QByteArrayView();
                };
                if (QByteArray named = PageCharset::ElementCharset(value("charset"), value("http-equiv"),
                                                                   value("content"));
                    !named.isEmpty()) {
                    charset = named;
                    at = e.start_pos.offset;
                }
            }
            kids = &e.children;
        }
        for (unsigned i = 0; kids && i < kids->length; ++i)
            todo.push_back(static_cast<const GumboNode *>(kids->data[i]));
    }
    return charset;
}

} // namespace

PageTree::PageTree(QByteArrayView page)
{
    PageCharset::Decoded decoded = PageCharset::Decode(page);
    QByteArray utf8 = decoded.text.toUtf8();
    decoded.text.clear();
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0; // the page's faults are not ours to list
    Bounded bounded;
    GumboOutput *out = ParseBounded(bounded, options, utf8);
    // A <meta> the prescan did not reach names another encoding than the
    // page was read in: a browser decodes the page again and parses it
    // again, once.
    if (out && !decoded.certain)
        if (const auto again = PageCharset::ChangeEncoding(page, decoded, FirstMetaCharset(out->document))) {
            bounded.FreeAll();
            utf8 = again->text.toUtf8();
            out = ParseBounded(bounded, options, utf8);
        }
    if (out) {
        Build(out->document);
        bounded.FreeAll(); // the parser's nodes with it
    } else {
        GumboNode empty{};
        empty.type = GUMBO_NODE_DOCUMENT;
        Build(&empty);
    }
    GiveBack(bounded.most);

    heapBytes_ = HeldBy(nodes_) + HeldBy(attrs_) + HeldBy(data_) + HeldBy(names_) + HeldBy(shown_)
                 + HeldBy(shownNode_);
    for (const Attr &a : attrs_)
        heapBytes_ += HeldBy(a.name) + HeldBy(a.value);
    for (const QString &d : data_)
        heapBytes_ += HeldBy(d);
    for (const QByteArray &n : names_)
        heapBytes_ += HeldBy(n);
}

PageTree::~PageTree()
{
    // Freed here, before the memory goes back, rather than after this body.
    std::vector<NodeRec>().swap(nodes_);
    std::vector<Attr>().swap(attrs_);
    std::vector<QString>().swap(data_);
    std::vector<QByteArray>().swap(names_);
    shown_ = QString();
    std::vector<int>().swap(shownNode_);
    GiveBack(heapBytes_);
}

qint64 PageTree::KeptBytes() { return Kept().Bytes(); }
qint64 PageTree::KeptBound() { return Trees::kBytes; }

void PageTree::SetTimeBound(int baseMs) { g_baseBoundMs = baseMs > 0 ? baseMs : 5000; }

std::shared_ptr<const PageTree> PageTree::Of(const QByteArray &page)
{
    if (auto tree = Kept().Find(page))
        return tree;
    if (const std::shared_ptr<Trees::Aside> job = Kept().TakeAside(page)) {
        // A parse always ends; the bound only keeps the wait from being
        // endless.
        constexpr int kBoundMs = 10 * 60 * 1000;
        if (WaitUntil([&job] { return job->done.load(); }, kBoundMs)) {
            // Taken from the job, which its worker may still hold a while.
            std::shared_ptr<const PageTree> tree = std::move(job->tree);
            if (!Kept().Keep(page, tree, Trees::Out::Aside))
                Kept().Hold(page, tree);
            return tree;
        }
    }
    auto tree = std::make_shared<const PageTree>(page);
    Kept().Keep(page, tree);
    return tree;
}

int PageTree::AsideWorkers() { return std::clamp(QThread::idealThreadCount() - 2, 1, 2); }

void PageTree::StartAside(const QByteArray &page)
{
    auto job = std::make_shared<Trees::Aside>();
    job->page = page;
    if (Kept().Started(job))
        return;
    // Made after the trees (Kept above), so at exit it waits for its
    // parses before they go.
    static QThreadPool workers;
    static const bool sized = (workers.setMaxThreadCount(AsideWorkers()), true);
    Q_UNUSED(sized);
    workers.start([job] {
        job->tree = std::make_shared<const PageTree>(job->page);
        job->done = true;
        Kept().FreeOut();
        // Wakes the waiting event loop.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [] {}, Qt::QueuedConnection);
    });
}

void PageTree::ParseAside(const QByteArray &page)
{
    StartAside(page);
    Of(page);
}

void PageTree::Build(const void *gumboRoot)
{
    struct Frame {
        const GumboNode *node;
        int index;
        unsigned next; // the next child to visit
        bool block;
    };
    enum class Last { None, Char, Break, Block } last = Last::None;
    bool blank = false;
    int hidden = 0;
    int unsearched = 0;
    const auto put = [this](QChar c, int node) {
        shown_.append(c);
        shownNode_.push_back(node);
    };
    const auto blockEdge = [&](int node) {
        if (hidden > 0)
            return;
        if (last == Last::Char) {
            put(kBlock, node);
            last = Last::Block;
        }
        blank = false;
    };
    const auto nameIndex = [this](QByteArrayView name) {
        for (size_t i = 0; i < names_.size(); ++i)
            if (names_[i] == name)
                return int(i);
        names_.push_back(name.toByteArray());
        return int(names_.size() - 1);
    };
    names_.push_back(QByteArray()); // the name of nodes that are no element

    const auto open = [&](const GumboNode *g, int parent) -> Frame {
        const int index = int(nodes_.size());
        NodeRec rec;
        rec.parent = parent;
        rec.shownBegin = shown_.size();
        rec.unsearched = unsearched > 0;
        bool block = false;
        switch (g->type) {
        case GUMBO_NODE_DOCUMENT:
            rec.kind = Kind::Document;
            break;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE: {
            const GumboElement &e = g->v.element;
            rec.kind = Kind::Element;
            if (e.tag != GUMBO_TAG_UNKNOWN) {
                rec.name = nameIndex(gumbo_normalized_tagname(e.tag));
            } else {
                GumboStringPiece piece = e.original_tag;
                gumbo_tag_from_original_text(&piece);
                rec.name = nameIndex(QByteArray(piece.data, qsizetype(piece.length)).toLower());
            }
            rec.attrs = int(attrs_.size());
            rec.attrCount = int(e.attributes.length);
            for (unsigned i = 0; i < e.attributes.length; ++i) {
                const auto *a = static_cast<const GumboAttribute *>(e.attributes.data[i]);
                attrs_.push_back({QByteArray(a->name).toLower(), QString::fromUtf8(a->value)});
            }
            block = IsBlock(e.tag);
            if (block)
                blockEdge(index);
            rec.shownBegin = shown_.size();
            if (e.tag == GUMBO_TAG_BR && hidden == 0) {
                put(u'\n', index);
                last = Last::Break;
                blank = false;
            }
            if (IsHidden(e.tag))
                ++hidden;
            if (IsUnsearched(e.tag)) {
                rec.unsearched = true;
                ++unsearched;
            }
            break;
        }
        case GUMBO_NODE_COMMENT:
            rec.kind = Kind::Comment;
            rec.data = int(data_.size());
            data_.push_back(QString::fromUtf8(g->v.text.text));
            break;
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_CDATA:
        case GUMBO_NODE_WHITESPACE: {
            rec.kind = Kind::Text;
            rec.data = int(data_.size());
            data_.push_back(FromPiece(g->v.text.text, std::strlen(g->v.text.text)));
            if (hidden > 0)
                break;
            for (const QChar c : data_.back()) {
                const char16_t u = c.unicode();
                if (IsBlank(u)) {
                    blank = true;
                } else if (!IsInvisible(u)) {
                    if (blank && last == Last::Char)
                        put(u' ', index);
                    put(c, index);
                    blank = false;
                    last = Last::Char;
                }
            }
            break;
        }
        }
        nodes_.push_back(rec);
        return {g, index, 0, block};
    };
    const auto close = [&](const Frame &f) {
        NodeRec &rec = nodes_[size_t(f.index)];
        rec.end = int(nodes_.size());
        rec.shownEnd = shown_.size();
        if (f.node->type == GUMBO_NODE_ELEMENT || f.node->type == GUMBO_NODE_TEMPLATE) {
            if (IsHidden(f.node->v.element.tag))
                --hidden;
            if (IsUnsearched(f.node->v.element.tag))
                --unsearched;
            if (f.block)
                blockEdge(f.index);
        }
    };
    const auto children = [](const GumboNode *g) -> const GumboVector * {
        switch (g->type) {
        case GUMBO_NODE_DOCUMENT: return &g->v.document.children;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE: return &g->v.element.children;
        default: return nullptr;
        }
    };

    // Depth first without recursion: a page may nest without end.
    std::vector<Frame> stack;
    stack.push_back(open(static_cast<const GumboNode *>(gumboRoot), None));
    while (!stack.empty()) {
        Frame &top = stack.back();
        const GumboVector *kids = children(top.node);
        if (kids && top.next < kids->length) {
            const auto *child = static_cast<const GumboNode *>(kids->data[top.next++]);
            const int parent = top.index;
            stack.push_back(open(child, parent));
            continue;
        }
        close(top);
        stack.pop_back();
    }

    for (int b = Next("base", 0); b != None && base_ == None; b = Next("base", b + 1))
        if (Attribute(b, "href"))
            base_ = b;
}

QByteArrayView PageTree::Name(int n) const { return names_[size_t(nodes_[size_t(n)].name)]; }

QList<int> PageTree::Children(int n) const
{
    QList<int> out;
    for (int c = n + 1; c < End(n); c = End(c))
        out.append(c);
    return out;
}

QString PageTree::Data(int n) const
{
    const int d = nodes_[size_t(n)].data;
    return d < 0 ? QString() : data_[size_t(d)];
}

int PageTree::Next(QByteArrayView name, int from, int to) const
{
    const auto it = std::find(names_.begin() + 1, names_.end(), name);
    if (it == names_.end())
        return None;
    const int wanted = int(it - names_.begin());
    const int stop = to == None ? Count() : std::min(to, Count());
    for (int n = std::max(from, 0); n < stop; ++n)
        if (nodes_[size_t(n)].name == wanted && !nodes_[size_t(n)].unsearched)
            return n;
    return None;
}

QList<int> PageTree::All(QByteArrayView name, int from, int to) const
{
    QList<int> out;
    for (int n = Next(name, from, to); n != None; n = Next(name, n + 1, to))
        out.append(n);
    return out;
}

int PageTree::EndAfter(QByteArrayView name, int n) const
{
    // Of those that hold n the nearest ends first; one that starts after n
    // before that end lies inside it and ends sooner, and so on inwards.
    int end = None;
    if (const int holder = Enclosing(n, name); holder != None)
        end = End(holder);
    for (int m = Next(name, n + 1, end); m != None; m = Next(name, m + 1, end))
        end = End(m);
    return end;
}

int PageTree::Enclosing(int n, QByteArrayView name) const
{
    for (; n != None; n = Parent(n))
        if (Name(n) == name)
            return n;
    return None;
}

int PageTree::FindComment(QByteArrayView text, int from) const
{
    const QString wanted = Text::FromCp1252(text);
    for (int n = std::max(from, 0); n < Count(); ++n)
        if (KindOf(n) == Kind::Comment && Searched(n) && Data(n).contains(wanted))
            return n;
    return None;
}

int PageTree::FindInAttribute(QByteArrayView text, int from) const
{
    const QString wanted = Text::FromCp1252(text);
    for (int n = std::max(from, 0); n < Count(); ++n) {
        const NodeRec &rec = nodes_[size_t(n)];
        if (rec.unsearched)
            continue;
        for (int i = rec.attrs; i < rec.attrs + rec.attrCount; ++i)
            if (attrs_[size_t(i)].value.contains(wanted))
                return n;
    }
    return None;
}

bool PageTree::IsLayout(int table) const { return Next("table", table + 1, End(table)) != None; }

int PageTree::TableAt(int n) const
{
    // Of the tables that hold n the innermost is the only one that may
    // hold no other table.
    if (const int holder = Enclosing(n, "table"); holder != None && !IsLayout(holder))
        return holder;
    return TableAfter(n);
}

int PageTree::TableAfter(int n) const
{
    // Those numbered after n do not hold it.
    int table = Next("table", n + 1);
    while (table != None && IsLayout(table))
        table = Next("table", table + 1);
    return table;
}

int PageTree::Heading(QByteArrayView label) const
{
    static constexpr QByteArrayView kHeadings[] = {"h1", "h2", "h3", "h4", "h5", "h6"};
    for (Hit h = Find(label); h; h = Find(label, h.at + 1)) {
        for (int n = h.first; n != None; n = Parent(n))
            if (std::find(std::begin(kHeadings), std::end(kHeadings), Name(n)) != std::end(kHeadings)) {
                if (Within(h.last, n))
                    return n;
                break;
            }
    }
    return None;
}

QList<int> PageTree::Rows(int table) const
{
    QList<int> out;
    for (int r = Next("tr", table + 1, End(table)); r != None; r = Next("tr", r + 1, End(table)))
        if (Enclosing(Parent(r), "table") == table)
            out.append(r);
    return out;
}

QList<int> PageTree::Cells(int row) const
{
    QList<int> out;
    for (int c : Children(row))
        if (Name(c) == "td" || Name(c) == "th")
            out.append(c);
    return out;
}

QList<int> PageTree::DataCells(int row) const
{
    QList<int> out;
    for (int c : Children(row))
        if (Name(c) == "td")
            out.append(c);
    return out;
}

std::optional<QString> PageTree::Attribute(int n, QByteArrayView name) const
{
    const NodeRec &rec = nodes_[size_t(n)];
    for (int i = rec.attrs; i < rec.attrs + rec.attrCount; ++i)
        if (attrs_[size_t(i)].name.compare(name, Qt::CaseInsensitive) == 0)
            return attrs_[size_t(i)].value;
    return std::nullopt;
}

QByteArray PageTree::Href(int n) const
{
    const std::optional<QString> href = Attribute(n, "href");
    if (!href)
        return {};
    QString address = href->trimmed();
    if (base_ != None && n != base_) {
        // A browser's resolution; a base that is itself relative gives an
        // address relative to the page, as the page's own would be.
        const QUrl link(address);
        if (link.isRelative())
            address = QUrl(Attribute(base_, "href")->trimmed()).resolved(link).toString(QUrl::FullyEncoded);
    }
    QByteArray out;
    for (const char c : address.toUtf8()) {
        if (uchar(c) < 0x80)
            out += c;
        else
            out += '%' + QByteArray::number(uchar(c), 16).toUpper();
    }
    return out;
}

QString PageTree::ShownRange(qsizetype from, qsizetype to) const
{
    QString out;
    out.reserve(to - from);
    for (qsizetype i = from; i < to; ++i) {
        const QChar c = shown_[i];
        if (c != kBlock) {
            out += c;
            continue;
        }
        // A block's edge parts words with one blank, none beside a line
        // break or at the ends.
        const QChar next = i + 1 < to ? shown_[i + 1] : QChar();
        if (!out.isEmpty() && !out.endsWith(u' ') && !out.endsWith(u'\n') && !next.isNull() && next != u'\n'
            && next != kBlock)
            out += u' ';
    }
    while (out.endsWith(u' '))
        out.chop(1);
    while (out.startsWith(u' '))
        out.remove(0, 1);
    return out;
}

QString PageTree::Shown(int n) const { return ShownRange(ShownBegin(n), ShownEnd(n)); }

QByteArray PageTree::Text(int n) const
{
    QString s = Shown(n);
    s.replace(u'\n', u' ');
    return Text::ToCp1252(s.simplified());
}

QList<QByteArray> PageTree::Lines(int n) const
{
    QList<QByteArray> out;
    for (const QString &line : Shown(n).split(u'\n'))
        out.append(Text::ToCp1252(line.trimmed()));
    return out;
}

QByteArray PageTree::TextSpan(qsizetype from, qsizetype to) const
{
    from = std::clamp<qsizetype>(from, 0, shown_.size());
    QString s = ShownRange(from, std::clamp<qsizetype>(to, from, shown_.size()));
    s.replace(u'\n', u' ');
    return Text::ToCp1252(s.simplified());
}

PageTree::Hit PageTree::Find(QByteArrayView label, qsizetype from) const
{
    QString wanted = Text::FromCp1252(label);
    wanted.replace(QStringLiteral("<br>"), QStringLiteral("\n"), Qt::CaseInsensitive);
    if (wanted.isEmpty())
        return {};
    const qsizetype at = shown_.indexOf(wanted, std::max<qsizetype>(from, 0));
    if (at < 0)
        return {};
    const qsizetype end = at + wanted.size();
    return {shownNode_[size_t(at)], shownNode_[size_t(end - 1)], at, end};
}

int PageTree::Need(int n)
{
    if (n == None)
        throw VbError::InvalidCall();
    return n;
}

PageTree::Hit PageTree::Need(const Hit &h)
{
    if (!h)
        throw VbError::InvalidCall();
    return h;
}

QByteArray PageTree::TitleText() const
{
    const int title = Next("title", 0);
    if (title == None)
        return {};
    QString text;
    for (int n = title + 1; n < End(title); ++n)
        for (const QChar c : Data(n)) {
            if (IsBlank(c.unicode()))
                text += u' ';
            else if (!IsInvisible(c.unicode()))
                text += c;
        }
    return Text::ToCp1252(text.simplified());
}
