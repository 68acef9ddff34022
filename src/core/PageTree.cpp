#include "core/PageTree.h"

#include "core/PageArena.h"
#include "core/PageCharset.h"
#include "core/PageMemory.h"
#include "platform/Text.h"
#include "platform/Vb.h"

#include <QUrl>

#include <gumbo.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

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

// Elements whose text a browser shows with its line breaks and blanks as
// the page has them.
bool KeepsBlanks(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_PRE: case GUMBO_TAG_LISTING: case GUMBO_TAG_XMP: case GUMBO_TAG_PLAINTEXT: case GUMBO_TAG_TEXTAREA:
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
    PageArena arena;
    GumboOutput *out = arena.Parse(options, utf8);
    // A <meta> the prescan did not reach names another encoding than the
    // page was read in: a browser decodes the page again and parses it
    // again, once.
    if (out && !decoded.certain)
        if (const auto again = PageCharset::ChangeEncoding(page, decoded, FirstMetaCharset(out->document))) {
            arena.FreeAll();
            utf8 = again->text.toUtf8();
            out = arena.Parse(options, utf8);
        }
    if (out) {
        Build(out->document);
        arena.FreeAll(); // the parser's nodes with it
    } else {
        GumboNode empty{};
        empty.type = GUMBO_NODE_DOCUMENT;
        Build(&empty);
    }
    PageMemory::GiveBack(arena.most);
    BuildGrids();

    using PageMemory::HeldBy;
    heapBytes_ = HeldBy(nodes_) + HeldBy(attrs_) + HeldBy(data_) + HeldBy(names_) + HeldBy(shown_)
                 + HeldBy(shownNode_) + HeldBy(grids_) + HeldBy(gridRows_) + HeldBy(slots_) + HeldBy(rowIndex_)
                 + HeldBy(pre_);
    for (const Pre &p : pre_)
        heapBytes_ += HeldBy(p.text);
    for (const Attr &a : attrs_)
        heapBytes_ += HeldBy(a.name) + HeldBy(a.value);
    for (const QString &d : data_)
        heapBytes_ += HeldBy(d);
    for (const QByteArray &n : names_)
        heapBytes_ += HeldBy(n);
}

PageTree::~PageTree() { PageMemory::GiveBack(heapBytes_); }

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
    // Inside preformatted text (KeepsBlanks): its text as the page has it,
    // beside the shown text that every reader searches.
    int kept = 0;
    QString keptText;
    const auto put = [this](QChar c, int node) {
        shown_.append(c);
        shownNode_.push_back(node);
    };
    const auto blockEdge = [&](int node) {
        if (hidden > 0)
            return;
        if (kept > 0 && !keptText.isEmpty() && !keptText.endsWith(u'\n'))
            keptText += u'\n';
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
                if (kept > 0)
                    keptText += u'\n';
            }
            if (KeepsBlanks(e.tag) && hidden == 0)
                ++kept;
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
                if (kept > 0) {
                    if (u == u'\n' || u == u'\t')
                        keptText += c;
                    else if (IsBlank(u))
                        keptText += u' ';
                    else if (!IsInvisible(u))
                        keptText += c;
                }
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
            if (KeepsBlanks(f.node->v.element.tag) && hidden == 0 && kept > 0 && --kept == 0) {
                // Blanks and line breaks at its end show as nothing.
                while (!keptText.isEmpty() && IsBlank(keptText.back().unicode()))
                    keptText.chop(1);
                if (!keptText.isEmpty())
                    pre_.push_back({rec.shownBegin, rec.shownEnd, std::exchange(keptText, QString())});
                keptText.clear();
            }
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

QString PageTree::ShownRange(qsizetype from, qsizetype to, bool blockLines) const
{
    QString out;
    out.reserve(to - from);
    // Read by lines, preformatted text shows as the page has it, its blanks
    // at its ends too.
    auto pre = pre_.cbegin(), lastPre = pre_.cbegin();
    if (blockLines) {
        lastPre = pre_.cend();
        pre = std::lower_bound(pre_.cbegin(), lastPre, from, [](const Pre &p, qsizetype at) { return p.begin < at; });
    }
    // Where the preformatted texts put stand in out: the first begins, the
    // last ends.
    qsizetype keptFrom = -1, keptTo = -1;
    for (qsizetype i = from; i < to; ++i) {
        if (pre != lastPre && pre->begin == i) {
            const Pre &p = *pre++;
            if (p.end <= to) {
                if (keptFrom < 0)
                    keptFrom = out.size();
                out += p.text;
                keptTo = out.size();
                i = p.end - 1;
                continue;
            }
        }
        const QChar c = shown_[i];
        if (c != kBlock) {
            out += c;
            continue;
        }
        // A block's edge parts words with one blank (or a line break), none
        // beside a line break or at the ends.
        const QChar next = i + 1 < to ? shown_[i + 1] : QChar();
        if (!out.isEmpty() && !out.endsWith(u' ') && !out.endsWith(u'\n') && !next.isNull() && next != u'\n'
            && next != kBlock)
            out += blockLines ? u'\n' : u' ';
    }
    while (out.endsWith(u' ') && out.size() > keptTo)
        out.chop(1);
    qsizetype lead = 0;
    while (lead < out.size() && out[lead] == u' ' && (keptFrom < 0 || lead < keptFrom))
        ++lead;
    out.remove(0, lead);
    return out;
}

QString PageTree::Shown(int n) const { return ShownRange(ShownBegin(n), ShownEnd(n)); }

QString PageTree::ShownByLines(int n) const { return ShownRange(ShownBegin(n), ShownEnd(n), true); }

QByteArray PageTree::Text(int n) const
{
    QString s = Shown(n);
    s.replace(u'\n', u' ');
    return Text::ToCp1252(s.simplified());
}

bool PageTree::ShowsOnly(int n, QByteArrayView text) const
{
    // A node that shows more characters than the text cannot show it: most
    // cells are told apart without making their text.
    qsizetype shown = 0;
    for (qsizetype i = ShownBegin(n); i < ShownEnd(n); ++i) {
        const QChar c = shown_[i];
        if (c != kBlock && !c.isSpace() && !c.isLowSurrogate() && ++shown > text.size())
            return false;
    }
    return Text(n) == text;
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
    // A blank of the label meets a blank or a line break of the page's
    // text: the words before it are searched for, the rest matched there.
    const qsizetype blank = wanted.indexOf(u' ');
    const QString head = blank < 0 ? wanted : wanted.left(blank);
    for (qsizetype at = head.isEmpty() ? -1 : shown_.indexOf(head, std::max<qsizetype>(from, 0)); at >= 0;
         at = shown_.indexOf(head, at + 1)) {
        qsizetype i = at + head.size();
        qsizetype k = head.size();
        for (; k < wanted.size() && i < shown_.size(); ++k, ++i) {
            const QChar c = shown_[i];
            if (wanted[k] != u' ' ? c != wanted[k] : c != u' ' && c != u'\n')
                break;
            // Line breaks one after another are one break.
            while (c == u'\n' && wanted[k] == u' ' && i + 1 < shown_.size() && shown_[i + 1] == u'\n')
                ++i;
        }
        if (k == wanted.size())
            return {shownNode_[size_t(at)], shownNode_[size_t(i - 1)], at, i};
    }
    if (!head.isEmpty())
        return {};
    // A label that starts with a blank.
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
