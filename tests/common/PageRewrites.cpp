#include "common/PageRewrites.h"

#include "platform/Text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <deque>

namespace tw::test::PageRewrites {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// --- the scanner ---

enum class Kind { Text, Tag, Other };
struct Token {
    Kind kind;
    QByteArray bytes;
};

// One past the end of the markup that starts with the "<" at `at`, and its
// kind; -1 when that "<" is text.
qsizetype MarkupEnd(const QByteArray &page, qsizetype at, Kind &kind)
{
    if (QByteArrayView(page).sliced(at).startsWith("<!--")) {
        kind = Kind::Other;
        const qsizetype end = page.indexOf("-->", at + 4);
        return end < 0 ? -1 : end + 3;
    }
    const char next = at + 1 < page.size() ? page[at + 1] : '\0';
    if (next == '!' || next == '?') {
        kind = Kind::Other;
        const qsizetype end = page.indexOf('>', at);
        return end < 0 ? -1 : end + 1;
    }
    const char first = next == '/' && at + 2 < page.size() ? page[at + 2] : next;
    if (!IsLetter(first))
        return -1;
    kind = Kind::Tag;
    char quote = 0;
    bool valueNext = false; // after "=": a quote there opens a value
    for (qsizetype i = at + 1; i < page.size(); ++i) {
        const char c = page[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '>')
            return i + 1;
        if (valueNext && !IsBlank(c)) {
            valueNext = false;
            if (c == '"' || c == '\'') {
                quote = c;
                continue;
            }
        }
        if (c == '=')
            valueNext = true;
    }
    return -1;
}

QList<Token> Tokens(const QByteArray &page)
{
    QList<Token> out;
    qsizetype text = 0;
    for (qsizetype at = page.indexOf('<'); at >= 0; at = page.indexOf('<', at + 1)) {
        Kind kind = Kind::Text;
        const qsizetype end = MarkupEnd(page, at, kind);
        if (end < 0)
            continue;
        if (at > text)
            out.append({Kind::Text, page.sliced(text, at - text)});
        out.append({kind, page.sliced(at, end - at)});
        text = end;
        at = end - 1;
    }
    if (text < page.size())
        out.append({Kind::Text, page.sliced(text)});
    return out;
}

QByteArray Join(const QList<Token> &tokens)
{
    QByteArray out;
    for (const Token &t : tokens)
        out += t.bytes;
    return out;
}

// A tag taken apart so that writing it back gives its bytes again.
struct Attribute {
    QByteArray lead;   // blanks before it
    QByteArray name;
    QByteArray equals; // "=" with the blanks around it; empty: no value
    char quote = 0;    // 0: unquoted
    QByteArray value;
};
struct Tag {
    QByteArray open; // "<" or "</"
    QByteArray name;
    QList<Attribute> attributes;
    QByteArray tail; // blanks and a "/" before the ">"
};

Tag ParseTag(const QByteArray &t)
{
    Tag tag;
    const qsizetype end = t.size() - 1; // the ">"
    qsizetype i = t[1] == '/' ? 2 : 1;
    tag.open = t.left(i);
    while (i < end && !IsBlank(t[i]) && t[i] != '/')
        tag.name += t[i++];
    for (;;) {
        const qsizetype lead = i;
        while (i < end && IsBlank(t[i]))
            ++i;
        if (i >= end || t[i] == '/' || t[i] == '=') {
            tag.tail = t.sliced(lead, end - lead);
            return tag;
        }
        Attribute a;
        a.lead = t.sliced(lead, i - lead);
        while (i < end && !IsBlank(t[i]) && t[i] != '=' && t[i] != '/')
            a.name += t[i++];
        const qsizetype afterName = i;
        while (i < end && IsBlank(t[i]))
            ++i;
        if (i < end && t[i] == '=') {
            ++i;
            while (i < end && IsBlank(t[i]))
                ++i;
            a.equals = t.sliced(afterName, i - afterName);
            if (i < end && (t[i] == '"' || t[i] == '\'')) {
                a.quote = t[i];
                const qsizetype close = t.indexOf(a.quote, i + 1);
                a.value = t.sliced(i + 1, close - i - 1); // the scanner saw it closed
                i = close + 1;
            } else {
                while (i < end && !IsBlank(t[i]))
                    a.value += t[i++];
            }
        } else {
            i = afterName; // the blanks lead the next attribute
        }
        tag.attributes.append(a);
    }
}

QByteArray WriteTag(const Tag &tag)
{
    QByteArray out = tag.open + tag.name;
    for (const Attribute &a : tag.attributes) {
        out += a.lead + a.name + a.equals;
        out += a.quote ? a.quote + a.value + a.quote : a.value;
    }
    return out + tag.tail + '>';
}

// Every tag of the page edited; a tag the parser would not write back as
// it stands is left alone.
QByteArray EditTags(const QByteArray &page, const std::function<void(Tag &)> &edit)
{
    QList<Token> tokens = Tokens(page);
    for (Token &t : tokens) {
        if (t.kind != Kind::Tag)
            continue;
        Tag tag = ParseTag(t.bytes);
        if (WriteTag(tag) != t.bytes)
            continue;
        edit(tag);
        t.bytes = WriteTag(tag);
    }
    return Join(tokens);
}

// `put` between every two tags that stand next to each other.
QByteArray BetweenTags(const QByteArray &page, const QByteArray &put)
{
    const QList<Token> tokens = Tokens(page);
    QByteArray out;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (i > 0 && tokens[i].kind == Kind::Tag && tokens[i - 1].kind == Kind::Tag)
            out += put;
        out += tokens[i].bytes;
    }
    return out;
}

QByteArray Cased(const QByteArray &name, int how) // 0 lower, 1 upper, 2 alternating
{
    if (how == 0)
        return name.toLower();
    if (how == 1)
        return name.toUpper();
    QByteArray out = name;
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = char(i % 2 ? std::tolower(uchar(out[i])) : std::toupper(uchar(out[i])));
    return out;
}

bool IsEmptyTag(const QByteArray &name)
{
    static const QList<QByteArray> names{"area", "base", "basefont", "br",   "col",   "embed",  "frame", "hr",
                                         "img",  "input", "link",    "meta", "param", "source", "track", "wbr"};
    return names.contains(name.toLower());
}

// --- characters and their references ---

// The named references this check knows (those of HTML 4 and &apos;): the
// markup characters, Latin-1 from U+00A0 on, and the characters of the code
// page's 0x80..0x9F.
const QHash<QByteArray, char32_t> &CodeOfName()
{
    static const QHash<QByteArray, char32_t> names = [] {
        QHash<QByteArray, char32_t> n{
            {"quot", U'"'},      {"amp", U'&'},       {"apos", U'\''},     {"lt", U'<'},        {"gt", U'>'},
            {"OElig", 0x152},    {"oelig", 0x153},    {"Scaron", 0x160},   {"scaron", 0x161},   {"Yuml", 0x178},
            {"fnof", 0x192},     {"circ", 0x2C6},     {"tilde", 0x2DC},    {"ensp", 0x2002},    {"emsp", 0x2003},
            {"thinsp", 0x2009},  {"ndash", 0x2013},   {"mdash", 0x2014},   {"lsquo", 0x2018},   {"rsquo", 0x2019},
            {"sbquo", 0x201A},   {"ldquo", 0x201C},   {"rdquo", 0x201D},   {"bdquo", 0x201E},   {"dagger", 0x2020},
            {"Dagger", 0x2021},  {"bull", 0x2022},    {"hellip", 0x2026},  {"permil", 0x2030},  {"lsaquo", 0x2039},
            {"rsaquo", 0x203A},  {"euro", 0x20AC},    {"trade", 0x2122},
        };
        const QList<QByteArray> latin1 = QByteArray(
            "nbsp iexcl cent pound curren yen brvbar sect uml copy ordf laquo not shy reg macr deg plusmn sup2 "
            "sup3 acute micro para middot cedil sup1 ordm raquo frac14 frac12 frac34 iquest Agrave Aacute Acirc "
            "Atilde Auml Aring AElig Ccedil Egrave Eacute Ecirc Euml Igrave Iacute Icirc Iuml ETH Ntilde Ograve "
            "Oacute Ocirc Otilde Ouml times Oslash Ugrave Uacute Ucirc Uuml Yacute THORN szlig agrave aacute "
            "acirc atilde auml aring aelig ccedil egrave eacute ecirc euml igrave iacute icirc iuml eth ntilde "
            "ograve oacute ocirc otilde ouml divide oslash ugrave uacute ucirc uuml yacute thorn yuml")
                                              .split(' ');
        for (qsizetype i = 0; i < latin1.size(); ++i)
            n.insert(latin1[i], char32_t(0xA0 + i));
        return n;
    }();
    return names;
}

QByteArray NameOf(char32_t code)
{
    static const QHash<char32_t, QByteArray> names = [] {
        QHash<char32_t, QByteArray> n;
        for (auto it = CodeOfName().begin(); it != CodeOfName().end(); ++it)
            n.insert(it.value(), it.key());
        return n;
    }();
    return names.value(code);
}

// The character of a code page byte.
char32_t CodeOfByte(char b) { return Text::FromCp1252(QByteArrayView(&b, 1)).at(0).unicode(); }

// The code page byte of a character, none when the page cannot hold it.
std::optional<char> ByteOf(char32_t code)
{
    if (code > 0xFFFF)
        return std::nullopt;
    const QChar c{char16_t(code)};
    const QByteArray b = Text::ToCp1252(QStringView(&c, 1));
    if (CodeOfByte(b[0]) != code)
        return std::nullopt;
    return b[0];
}

// The reference at `at` ("&" there): its character and length; none when
// the "&" starts no reference a browser knows, so it is the character "&".
std::optional<std::pair<char32_t, qsizetype>> ReferenceAt(const QByteArray &text, qsizetype at)
{
    qsizetype i = at + 1;
    if (i < text.size() && text[i] == '#') {
        const bool hex = i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X');
        i += hex ? 2 : 1;
        const qsizetype digits = i;
        while (i < text.size() && (IsDigit(text[i]) || (hex && std::isxdigit(uchar(text[i])))))
            ++i;
        if (i == digits || i >= text.size() || text[i] != ';' || i - digits > 7)
            return std::nullopt;
        bool ok = false;
        char32_t code = char32_t(text.sliced(digits, i - digits).toUInt(&ok, hex ? 16 : 10));
        if (!ok || code == 0 || code > 0x10FFFF)
            return std::nullopt;
        // A browser reads &#128; .. &#159; as the code page's characters.
        if (code >= 0x80 && code <= 0x9F)
            code = CodeOfByte(char(code));
        return std::pair{code, i + 1 - at};
    }
    while (i < text.size() && (IsLetter(text[i]) || IsDigit(text[i])))
        ++i;
    if (i >= text.size() || text[i] != ';')
        return std::nullopt;
    const auto name = CodeOfName().constFind(text.sliced(at + 1, i - at - 1));
    if (name == CodeOfName().cend())
        return std::nullopt;
    return std::pair{name.value(), i + 1 - at};
}

enum class Spelling { Named, Decimal, Hex, Character };

// One character of a text as the spelling writes it; written is how the
// page has it, reference whether that is a reference.
QByteArray Spelled(char32_t code, const QByteArray &written, bool reference, Spelling spelling)
{
    const bool plain = code < 0x80 && (IsLetter(char(code)) || IsDigit(char(code)) || IsBlank(char(code)));
    switch (spelling) {
    case Spelling::Named: {
        const QByteArray name = NameOf(code);
        return name.isEmpty() ? written : '&' + name + ';';
    }
    case Spelling::Decimal:
        return reference || !plain ? "&#" + QByteArray::number(quint32(code)) + ';' : written;
    case Spelling::Hex:
        return reference || !plain ? "&#x" + QByteArray::number(quint32(code), 16).toUpper() + ';' : written;
    case Spelling::Character: {
        // "&", "<" and ">" written as themselves would be markup.
        const std::optional<char> byte = ByteOf(code);
        return reference && byte && code != U'&' && code != U'<' && code != U'>' ? QByteArray(1, *byte) : written;
    }
    }
    return written;
}

// Every reference of the page's text, and every character that has one in
// the spelling, spelled so; tags, comments and declarations stay.
QByteArray Respell(const QByteArray &page, Spelling spelling)
{
    QList<Token> tokens = Tokens(page);
    for (Token &t : tokens) {
        if (t.kind != Kind::Text)
            continue;
        QByteArray out;
        for (qsizetype i = 0; i < t.bytes.size();) {
            const auto reference = t.bytes[i] == '&' ? ReferenceAt(t.bytes, i) : std::nullopt;
            const qsizetype length = reference ? reference->second : 1;
            const char32_t code = reference ? reference->first : CodeOfByte(t.bytes[i]);
            out += Spelled(code, t.bytes.sliced(i, length), bool(reference), spelling);
            i += length;
        }
        t.bytes = out;
    }
    return Join(tokens);
}

// --- the page's elements ---

// A tag's name in small letters; empty for anything that is not a tag.
QByteArray TagNameOf(const Token &t) { return t.kind == Kind::Tag ? ParseTag(t.bytes).name.toLower() : QByteArray(); }
bool IsStart(const Token &t) { return t.kind == Kind::Tag && !t.bytes.startsWith("</"); }
bool IsEnd(const Token &t) { return t.kind == Kind::Tag && t.bytes.startsWith("</"); }
bool IsBlankText(const Token &t)
{
    return t.kind == Kind::Text && std::all_of(t.bytes.begin(), t.bytes.end(), IsBlank);
}
bool OneOf(const QByteArray &name, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(), [&name](const char *n) { return name == n; });
}

// Elements whose content a browser takes as text up to their end tag, or
// does not show as the page's text: the rewrites of text leave it alone.
bool HoldsNoMarkup(const QByteArray &name)
{
    return OneOf(name, {"title", "textarea", "script", "style", "xmp", "iframe", "noembed", "noframes", "noscript"});
}

// Each token's index among the tokens that are not inside such an element.
QList<qsizetype> Outside(const QList<Token> &tokens)
{
    QList<qsizetype> out;
    QByteArray inside;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (!inside.isEmpty()) {
            if (IsEnd(tokens[i]) && TagNameOf(tokens[i]) == inside) {
                inside.clear();
                out << i;
            }
            continue;
        }
        out << i;
        if (IsStart(tokens[i]) && HoldsNoMarkup(TagNameOf(tokens[i])))
            inside = TagNameOf(tokens[i]);
    }
    return out;
}

// Every text of the page edited, but inside a title, script or style.
QByteArray EditTexts(const QByteArray &page, const std::function<QByteArray(const QByteArray &)> &edit)
{
    QList<Token> tokens = Tokens(page);
    for (const qsizetype i : Outside(tokens))
        if (tokens[i].kind == Kind::Text)
            tokens[i].bytes = edit(tokens[i].bytes);
    return Join(tokens);
}

// What comes after token `at`: the next token, or with skipBlank the next
// one that is not blank text (a browser puts blanks between rows or items
// into the cell or item before them when its end tag is left out, and shows
// them as nothing).
struct Next {
    enum What { None, Start, End, Text, Other } what = None;
    QByteArray name; // of a tag
    bool blank = false; // of a text
};
Next NextAfter(const QList<Token> &tokens, qsizetype at, bool skipBlank)
{
    qsizetype i = at + 1;
    while (skipBlank && i < tokens.size() && IsBlankText(tokens[i]))
        ++i;
    if (i >= tokens.size())
        return {};
    const Token &t = tokens[i];
    if (t.kind == Kind::Text)
        return {Next::Text, {}, IsBlankText(t)};
    if (t.kind == Kind::Other)
        return {Next::Other, {}, false};
    return {IsEnd(t) ? Next::End : Next::Start, TagNameOf(t), false};
}

// Whether the end tag of `name`, whose parent element is `parent`, may be
// left out where it stands, by the rules a page may follow for it.
// standards: the page declares itself HTML5 (without a doctype a browser
// reads it in quirks mode, where a <table> does not end a paragraph).
bool EndTagOptional(const QByteArray &name, const QByteArray &parent, const Next &next, const Next &immediate,
                    bool standards)
{
    const auto startOf = [&next](std::initializer_list<const char *> names) {
        return next.what == Next::Start && OneOf(next.name, names);
    };
    // "no more content in the parent element"
    const bool parentEnds = next.what == Next::End && !parent.isEmpty() && next.name == parent;
    if (name == "td" || name == "th")
        return startOf({"td", "th"}) || parentEnds;
    if (name == "tr" || name == "li")
        return (next.what == Next::Start && next.name == name) || parentEnds;
    if (name == "dt")
        return startOf({"dt", "dd"});
    if (name == "dd")
        return startOf({"dt", "dd"}) || parentEnds;
    if (name == "rt" || name == "rp")
        return startOf({"rt", "rp"}) || parentEnds;
    if (name == "optgroup")
        return startOf({"optgroup", "hr"}) || parentEnds;
    if (name == "option")
        return startOf({"option", "optgroup", "hr"}) || parentEnds;
    if (name == "thead")
        return startOf({"tbody", "tfoot"});
    if (name == "tbody")
        return startOf({"tbody", "tfoot"}) || parentEnds;
    if (name == "tfoot")
        return parentEnds;
    if (name == "p")
        return startOf({"address", "article", "aside", "blockquote", "details", "dialog", "div", "dl", "fieldset",
                        "figcaption", "figure", "footer", "form", "h1", "h2", "h3", "h4", "h5", "h6", "header",
                        "hgroup", "hr", "main", "menu", "nav", "ol", "p", "pre", "search", "section", "ul"})
               || (standards && startOf({"table"}))
               || (parentEnds && !OneOf(parent, {"a", "audio", "del", "ins", "map", "noscript", "video"}));
    if (name == "head" || name == "caption" || name == "colgroup")
        return immediate.what != Next::Other && !(immediate.what == Next::Text && immediate.blank);
    if (name == "html" || name == "body")
        return immediate.what != Next::Other;
    return false;
}

// The tokens but those dropped.
QByteArray Kept(const QList<Token> &tokens, const QList<bool> &drop)
{
    QByteArray out;
    for (qsizetype i = 0; i < tokens.size(); ++i)
        if (!drop[i])
            out += tokens[i].bytes;
    return out;
}

bool Standards(const QByteArray &page)
{
    return page.trimmed().left(15).toLower() == "<!doctype html>";
}

QByteArray WithoutOptionalEndTags(const QByteArray &page)
{
    QList<Token> tokens = Tokens(page);
    const bool standards = Standards(page);
    QList<QByteArray> open; // the elements open at each tag, outermost first
    QList<bool> drop(tokens.size(), false);
    for (const qsizetype i : Outside(tokens)) {
        const QByteArray name = TagNameOf(tokens[i]);
        if (IsStart(tokens[i])) {
            if (!IsEmptyTag(name) && !ParseTag(tokens[i].bytes).tail.contains('/'))
                open << name;
            continue;
        }
        if (!IsEnd(tokens[i]))
            continue;
        const qsizetype at = open.lastIndexOf(name);
        if (at < 0)
            continue; // a stray end tag: the parser drops it anyway
        const QByteArray parent = at > 0 ? open[at - 1] : QByteArray();
        open.resize(at);
        drop[i] = EndTagOptional(name, parent, NextAfter(tokens, i, true), NextAfter(tokens, i, false), standards);
    }
    return Kept(tokens, drop);
}

// The html, head and body start and end tags left out where a page may
// leave them out (a start tag with attributes stays). The blanks right
// after <body> go with it: a browser shows no blank at a body's start.
QByteArray WithoutDocumentTags(const QByteArray &page)
{
    QList<Token> tokens = Tokens(page);
    QList<bool> drop(tokens.size(), false);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QByteArray name = TagNameOf(tokens[i]);
        if (!OneOf(name, {"html", "head", "body"}))
            continue;
        if (IsStart(tokens[i]) && !ParseTag(tokens[i].bytes).attributes.isEmpty())
            continue;
        const Next immediate = NextAfter(tokens, i, false), next = NextAfter(tokens, i, true);
        if (IsEnd(tokens[i]) || name == "html") {
            drop[i] = immediate.what != Next::Other;
        } else if (name == "head") {
            // The first thing inside is an element, or the head is empty.
            drop[i] = next.what == Next::Start || (next.what == Next::End && next.name == "head");
        } else {
            // Nothing that would go into the head instead.
            drop[i] = next.what != Next::Other
                      && !(next.what == Next::Start
                           && OneOf(next.name, {"meta", "link", "script", "style", "template", "noscript", "base",
                                                "basefont", "bgsound", "title"}));
            for (qsizetype b = i + 1; drop[i] && b < tokens.size() && IsBlankText(tokens[b]); ++b)
                drop[b] = true;
        }
    }
    return Kept(tokens, drop);
}

// <tbody> written around the rows that stand in a table (or after its head
// or foot), where a browser puts them into one.
QByteArray WithTableBodies(const QByteArray &page)
{
    const QList<Token> tokens = Tokens(page);
    struct Table {
        bool inSection = false; // inside a thead, tbody or tfoot
        bool written = false;   // the open section is a <tbody> written here
    };
    QList<Table> tables;
    QByteArray out;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token &t = tokens[i];
        const QByteArray name = TagNameOf(t);
        if (t.kind == Kind::Tag && !tables.isEmpty()) {
            Table &table = tables.last();
            const bool section = OneOf(name, {"thead", "tbody", "tfoot"});
            if (IsStart(t) && name == "tr" && !table.inSection) {
                out += "<tbody>";
                table.inSection = table.written = true;
            } else if ((IsStart(t) && section) || (IsEnd(t) && name == "table")) {
                if (table.written && table.inSection)
                    out += "</tbody>";
                table.inSection = IsStart(t);
                table.written = false;
            } else if (IsEnd(t) && section) {
                table.inSection = table.written = false;
            }
        }
        out += t.bytes;
        if (IsStart(t) && name == "table")
            tables.append(Table{});
        else if (IsEnd(t) && name == "table" && !tables.isEmpty())
            tables.removeLast();
    }
    return out;
}

// --- attributes ---

Attribute Quoted(const QByteArray &name, const QByteArray &value) { return {" ", name, "=", '"', value}; }

bool Has(const Tag &tag, const QByteArray &name)
{
    return std::any_of(tag.attributes.begin(), tag.attributes.end(),
                       [&name](const Attribute &a) { return a.name.toLower() == name; });
}

// Every start tag edited.
QByteArray EditStartTags(const QByteArray &page, const std::function<void(Tag &)> &edit)
{
    return EditTags(page, [&edit](Tag &tag) {
        if (tag.open == "<")
            edit(tag);
    });
}

// rel="nofollow" on every link, just before or after its href.
QByteArray NoFollow(const QByteArray &page, bool after)
{
    return EditStartTags(page, [after](Tag &tag) {
        if (tag.name.toLower() != "a" || Has(tag, "rel"))
            return;
        for (qsizetype i = 0; i < tag.attributes.size(); ++i)
            if (tag.attributes[i].name.toLower() == "href") {
                tag.attributes.insert(after ? i + 1 : i, Quoted("rel", "nofollow"));
                return;
            }
    });
}

// Whether a value may stand without quotes: not empty, and none of the
// characters that would end it or that a browser takes as an error.
bool MayBeUnquoted(const QByteArray &value)
{
    return !value.isEmpty() && std::none_of(value.begin(), value.end(), [](char c) {
        return IsBlank(c) || c == '"' || c == '\'' || c == '=' || c == '<' || c == '>' || c == '`';
    });
}

// --- text ---

// The text with `mark` in the middle of every word of six letters or more;
// references stay whole.
QByteArray MarkLongWords(const QByteArray &text, const QByteArray &mark)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i + 1;
        if (text[i] == '&') {
            if (end < text.size() && text[end] == '#')
                ++end;
            while (end < text.size() && (IsLetter(text[end]) || IsDigit(text[end])))
                ++end;
            if (end < text.size() && text[end] == ';')
                ++end;
        } else if (IsLetter(text[i])) {
            while (end < text.size() && IsLetter(text[end]))
                ++end;
            if (end - i >= 6) {
                const qsizetype middle = i + (end - i) / 2;
                out += text.sliced(i, middle - i) + mark + text.sliced(middle, end - middle);
                i = end;
                continue;
            }
        }
        out += text.sliced(i, end - i);
        i = end;
    }
    return out;
}

// The text with its first or last word (a run of characters between
// blanks) inside the tag.
QByteArray WordInTag(const QByteArray &text, bool last, const QByteArray &tag)
{
    qsizetype from = -1, to = -1;
    for (qsizetype i = 0; i < text.size();) {
        if (IsBlank(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !IsBlank(text[end]))
            ++end;
        from = i;
        to = end;
        if (!last)
            break;
        i = end;
    }
    if (from < 0)
        return text;
    return text.left(from) + '<' + tag + '>' + text.sliced(from, to - from) + "</" + tag + '>' + text.sliced(to);
}

// The text a browser shows of the page, references read, blanks collapsed:
// what a template repeats in its head.
QString ShownText(const QByteArray &page)
{
    const QList<Token> tokens = Tokens(page);
    QString out;
    for (const qsizetype i : Outside(tokens)) {
        if (tokens[i].kind != Kind::Text)
            continue;
        const QByteArray &text = tokens[i].bytes;
        out += u' ';
        for (qsizetype at = 0; at < text.size();) {
            const auto reference = text[at] == '&' ? ReferenceAt(text, at) : std::nullopt;
            if (reference) {
                out += QString::fromUcs4(&reference->first, 1);
                at += reference->second;
            } else {
                out += QChar(char16_t(CodeOfByte(text[at++])));
            }
        }
    }
    return out.simplified();
}

// The text in the code page, each character as `escape` writes it, or as
// its byte when that is empty (never for a character the page lacks).
QByteArray InCodePage(QStringView text, const std::function<QByteArray(char32_t)> &escape)
{
    QByteArray out;
    for (const char32_t c : text.toUcs4()) {
        const QByteArray escaped = escape(c);
        out += escaped.isEmpty() ? QByteArray(1, *ByteOf(c)) : escaped;
    }
    return out;
}

// The block just before the head's end tag; with no head, before the body,
// or at the page's start, where a browser puts it into the head it makes.
QByteArray IntoHead(const QByteArray &page, const QByteArray &block)
{
    const QList<Token> tokens = Tokens(page);
    qsizetype at = -1;
    for (qsizetype i = 0; i < tokens.size() && at < 0; ++i) {
        const QByteArray name = TagNameOf(tokens[i]);
        if ((IsEnd(tokens[i]) && name == "head") || (IsStart(tokens[i]) && name == "body"))
            at = i;
    }
    QByteArray out;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (i == at)
            out += block;
        out += tokens[i].bytes;
    }
    return at < 0 ? block + page : out;
}

// The page's text as a JSON-LD block of the kind templates write for
// search engines; "<" is escaped, so nothing in it ends the script.
QByteArray TextInScript(const QByteArray &page)
{
    const QByteArray text = InCodePage(ShownText(page), [](char32_t c) -> QByteArray {
        if (c == U'"' || c == U'\\')
            return QByteArray("\\") + char(c);
        if (c == U'<' || c < 0x20 || !ByteOf(c))
            return "\\u" + QByteArray::number(quint32(c), 16).rightJustified(4, '0');
        return {};
    });
    return IntoHead(page, "<script type=\"application/ld+json\">{\"@context\": \"https://schema.org\", "
                          "\"@type\": \"WebPage\", \"text\": \""
                              + text + "\"}</script>");
}

// The page's text in a style block: as a comment and as the content of a
// rule for a class no element has.
QByteArray TextInStyle(const QByteArray &page)
{
    const QString shown = ShownText(page);
    const QByteArray comment = InCodePage(shown, [](char32_t c) -> QByteArray {
        // "* " never ends the comment.
        return c == U'<' ? "&lt;" : c == U'*' ? "* " : ByteOf(c) ? QByteArray() : "?";
    });
    const QByteArray string = InCodePage(shown, [](char32_t c) -> QByteArray {
        if (c == U'"' || c == U'\\')
            return QByteArray("\\") + char(c);
        if (c == U'<' || c < 0x20 || !ByteOf(c))
            return '\\' + QByteArray::number(quint32(c), 16) + ' ';
        return {};
    });
    return IntoHead(page, "<style>/* " + comment + " */\n.tw-unused::before { content: \"" + string + "\" }</style>");
}

// --- encodings ---

// The page as characters: its bytes in the code page, and every reference
// to a character outside ASCII in its text as that character.
QString AsCharacters(const QByteArray &page)
{
    const QList<Token> tokens = Tokens(page);
    QString out;
    for (const Token &t : tokens) {
        if (t.kind != Kind::Text) {
            out += Text::FromCp1252(t.bytes);
            continue;
        }
        for (qsizetype at = 0; at < t.bytes.size();) {
            const auto reference = t.bytes[at] == '&' ? ReferenceAt(t.bytes, at) : std::nullopt;
            if (reference && reference->first >= 0x80) {
                out += QString::fromUcs4(&reference->first, 1);
                at += reference->second;
            } else {
                const qsizetype length = reference ? reference->second : 1;
                out += Text::FromCp1252(QByteArrayView(t.bytes).sliced(at, length));
                at += length;
            }
        }
    }
    return out;
}

// <meta charset> as the head's first element (or the page's first tag when
// it has no head), well inside the first 1024 bytes a browser looks at.
QByteArray WithMetaCharset(const QByteArray &page, const QByteArray &charset)
{
    const QByteArray meta = "<meta charset=\"" + charset + "\">";
    const QList<Token> tokens = Tokens(page);
    QByteArray out;
    bool put = false;
    for (const Token &t : tokens) {
        out += t.bytes;
        if (!put && IsStart(t) && TagNameOf(t) == "head" && out.size() < 900) {
            out += meta;
            put = true;
        }
    }
    return put ? out : meta + page;
}

// <meta charset> at the end of the head, after a script, a style block and
// a comment of the kind a template's head carries, so that it stands past
// the first 1024 bytes a browser looks at before parsing.
QByteArray WithLateMetaCharset(const QByteArray &page, const QByteArray &charset)
{
    const QByteArray furniture = "<script>var twPage = {sections: \"" + QByteArray(400, 'x') + "\"};</script>\n"
                                 "<style>.tw-unused { margin: 0 }\n" + QByteArray(400, ' ') + "</style>\n"
                                 "<!-- " + QByteArray(400, '.') + " -->\n";
    return IntoHead(page, furniture + "<meta charset=\"" + charset + "\">");
}

QByteArray Utf16WithBom(const QString &text)
{
    QByteArray out("\xFF\xFE", 2);
    for (const QChar c : text) {
        out += char(c.unicode() & 0xFF);
        out += char(c.unicode() >> 8);
    }
    return out;
}

// The head with its Content-Type saying text/html in the charset.
QByteArray WithHeaderCharset(const QByteArray &head, const QByteArray &charset)
{
    QList<QByteArray> lines = head.split('\n');
    const QByteArray value = "text/html; charset=" + charset;
    for (QByteArray &line : lines)
        if (line.toLower().startsWith("content-type:")) {
            line = line.left(line.indexOf(':') + 1) + ' ' + value + '\r';
            return lines.join('\n');
        }
    // No Content-Type: one before the blank line.
    return head.left(head.size() - 2) + "Content-Type: " + value + "\r\n\r\n";
}

// --- what a site's template does to a page ---

// Where a page's body stands among its tokens: its content is the tokens
// after `open` (the body's start tag; without one the head's end tag, or
// none: -1) up to `close` (the body's or the page's end tag, or the end).
struct Body {
    qsizetype open = -1, close = 0;
};
Body BodyIn(const QList<Token> &tokens)
{
    const QList<qsizetype> outside = Outside(tokens);
    const auto first = [&](qsizetype from, const std::function<bool(const Token &, const QByteArray &)> &is) {
        for (const qsizetype i : outside)
            if (i > from && is(tokens[i], TagNameOf(tokens[i])))
                return i;
        return qsizetype(-1);
    };
    Body b;
    b.open = first(-1, [](const Token &t, const QByteArray &name) { return IsStart(t) && name == "body"; });
    if (b.open < 0)
        b.open = first(-1, [](const Token &t, const QByteArray &name) { return IsEnd(t) && name == "head"; });
    b.close = first(b.open, [](const Token &t, const QByteArray &name) {
        return IsEnd(t) && (name == "body" || name == "html");
    });
    if (b.close < 0)
        b.close = tokens.size();
    return b;
}

// The page with `before` just inside its body and `after` just before the
// body's end.
QByteArray AroundBody(const QByteArray &page, const QByteArray &before, const QByteArray &after)
{
    const QList<Token> tokens = Tokens(page);
    const Body b = BodyIn(tokens);
    QByteArray out = b.open < 0 ? before : QByteArray();
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (i == b.close)
            out += after;
        out += tokens[i].bytes;
        if (i == b.open)
            out += before;
    }
    return b.close == tokens.size() ? out + after : out;
}

QByteArray BodyOf(const QByteArray &page)
{
    const QList<Token> tokens = Tokens(page);
    const Body b = BodyIn(tokens);
    return Join(tokens.mid(b.open + 1, b.close - b.open - 1));
}

// A portal's layout table: its start, the start of the content's cell
// (after a column of links, when it has one) and its end.
const QByteArray kLayoutStart = "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr>";
const QByteArray kContentCell = "<td valign=\"top\">";
const QByteArray kLayoutEnd = "</td></tr></table>";
const QByteArray kLinkColumn = "<td valign=\"top\" width=\"140\" class=\"nav\"><a href=\"/\">Home</a><br>"
                               "<a href=\"/markets/\">Markets</a><br><a href=\"/quotes/\">Quotes</a><br>"
                               "<a href=\"/news/\">News</a><br><a href=\"/portfolio/\">Portfolio</a><br>"
                               "<a href=\"/help/\">Help</a></td>";

// The text with other figures: each digit one more, 9 then 0; references
// stay.
QByteArray OtherFigures(const QByteArray &text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size();) {
        if (const auto reference = text[i] == '&' ? ReferenceAt(text, i) : std::nullopt) {
            out += text.sliced(i, reference->second);
            i += reference->second;
            continue;
        }
        const char c = text[i++];
        out += IsDigit(c) ? char(c == '9' ? '0' : c + 1) : c;
    }
    return out;
}

// The page with a <template> before its body's content holding a copy of
// it with other figures, as a page keeps the rows a script fills in.
QByteArray WithTemplate(const QByteArray &page)
{
    return AroundBody(page, "<template id=\"tw-rows\">" + EditTexts(BodyOf(page), OtherFigures) + "</template>", "");
}

QByteArray WithoutComments(const QByteArray &page)
{
    QList<Token> tokens = Tokens(page);
    QList<bool> drop(tokens.size(), false);
    for (qsizetype i = 0; i < tokens.size(); ++i)
        drop[i] = tokens[i].kind == Kind::Other && tokens[i].bytes.startsWith("<!--");
    return Kept(tokens, drop);
}

// Whether an address is relative to the page's folder: no scheme, no
// "/" (the site's root), "?" or "#" first, and not empty.
bool RelativeToFolder(const QByteArray &href)
{
    const QByteArray value = href.trimmed();
    if (value.isEmpty() || value.startsWith('/') || value.startsWith('?') || value.startsWith('#'))
        return false;
    const qsizetype colon = value.indexOf(':');
    return colon < 0 || std::any_of(value.begin(), value.begin() + colon, [](char c) {
               return c == '/' || c == '?' || c == '#';
           });
}

// A base two folders down, and every link relative to the page's folder
// made relative to the base, so each leads where it led.
QByteArray WithBase(const QByteArray &page)
{
    const QByteArray linked = EditStartTags(page, [](Tag &tag) {
        const QByteArray name = tag.name.toLower();
        if (name != "a" && name != "area")
            return;
        for (Attribute &a : tag.attributes)
            if (a.name.toLower() == "href") {
                if (!a.equals.isEmpty() && RelativeToFolder(a.value))
                    a.value = "../../" + a.value.trimmed();
                return; // a browser takes the first
            }
    });
    return IntoHead(linked, "<base href=\"pages/2001/\">");
}

// --- a site's template drawn at random ---

// A table of the page as its tags stand, by token: its rows (its own, not
// those of a table in one of its cells) and their cells.
struct TableCell {
    qsizetype open = -1, close = -1;
};
struct TableRow {
    qsizetype open = -1, close = -1;
    QList<TableCell> cells;
};
struct PageTable {
    qsizetype open = -1, close = -1;
    int depth = 0;         // the tables it stands in
    bool sections = false; // it has a caption, thead, tbody, tfoot or colgroup of its own
    QList<TableRow> rows;
};

// The page's tables in the order they start; none when one of them leaves
// a table, row or cell without its end tag (the sample site closes them all).
std::optional<QList<PageTable>> TablesOf(const QList<Token> &tokens)
{
    QList<PageTable> tables;
    QList<qsizetype> open; // the tables open, outermost first
    for (const qsizetype i : Outside(tokens)) {
        if (tokens[i].kind != Kind::Tag)
            continue;
        const QByteArray name = TagNameOf(tokens[i]);
        if (IsStart(tokens[i])) {
            if (name == "table") {
                tables.append({i, -1, int(open.size()), false, {}});
                open.append(tables.size() - 1);
            } else if (open.isEmpty()) {
                continue;
            } else if (name == "tr") {
                tables[open.last()].rows.append({i, -1, {}});
            } else if (name == "td" || name == "th") {
                if (tables[open.last()].rows.isEmpty())
                    return std::nullopt;
                tables[open.last()].rows.last().cells.append({i, -1});
            } else if (OneOf(name, {"caption", "thead", "tbody", "tfoot", "colgroup"})) {
                tables[open.last()].sections = true;
            }
        } else if (!open.isEmpty()) {
            PageTable &t = tables[open.last()];
            if (name == "table") {
                t.close = i;
                open.removeLast();
            } else if (name == "tr" && !t.rows.isEmpty()) {
                t.rows.last().close = i;
            } else if ((name == "td" || name == "th") && !t.rows.isEmpty() && !t.rows.last().cells.isEmpty()) {
                t.rows.last().cells.last().close = i;
            }
        }
    }
    for (const PageTable &t : std::as_const(tables)) {
        if (t.close < 0)
            return std::nullopt;
        for (const TableRow &r : t.rows) {
            if (r.close < 0)
                return std::nullopt;
            for (const TableCell &c : r.cells)
                if (c.close < 0)
                    return std::nullopt;
        }
    }
    return tables;
}

// The words the template adds to a page, in small letters: none is a label
// a reader looks for, and none is a word of the sample site's pages. The
// tables it adds that repeat the page's own words (a summary box, a jump
// table, tabs) carry a class of kRepeatClasses instead.
const QList<QByteArray> kTemplateWords = {"home",    "help",      "login",         "sitemap", "contact",
                                          "privacy", "welcome",   "guest",         "sponsored",
                                          "advertisement", "listing", "breakdown", "unaudited"};
const QList<QByteArray> kRepeatClasses = {"summary", "toc", "tabs"};

} // namespace

QByteArray WithoutPort(const QByteArray &page)
{
    static const QByteArray host = "//127.0.0.1:";
    QByteArray out;
    out.reserve(page.size());
    qsizetype from = 0;
    for (qsizetype at = page.indexOf(host); at >= 0; at = page.indexOf(host, from)) {
        out += page.sliced(from, at + host.size() - from);
        from = at + host.size();
        while (from < page.size() && IsDigit(page[from]))
            ++from;
    }
    return out + page.sliced(from);
}

namespace {

// A draw from the page's own sequence: the same seed and page give the same
// template, whatever port the site runs on.
class Draw {
public:
    Draw(quint32 seed, const QByteArray &page)
    {
        quint32 h = 2166136261u;
        for (const char c : WithoutPort(page)) {
            h ^= uchar(c);
            h *= 16777619u;
        }
        state_ = (quint64(seed) << 32 | h) | 1;
    }
    // 0 .. n - 1
    int Below(int n)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return int(state_ % quint64(n));
    }
    bool OneIn(int n) { return Below(n) == 0; }
    // How often a form is used on this page's tables: never, on some or on
    // all of them.
    int Rate() { return Below(3) * 50; }
    bool At(int rate) { return rate == 100 || (rate > 0 && Below(100) < rate); }

private:
    quint64 state_;
};

// A column of links, as lines of a cell or as rows of a table of its own.
QByteArray Links(Draw &d, bool asTable)
{
    static const char *const links[][2] = {{"/", "home"},           {"/help/", "help"},     {"/login/", "login"},
                                            {"/sitemap/", "sitemap"}, {"/contact/", "contact"}, {"/privacy/", "privacy"}};
    const int from = d.Below(3), count = 2 + d.Below(4);
    QByteArray out = asTable ? "<table border=\"0\" cellpadding=\"2\" class=\"menu\">" : QByteArray();
    for (int i = from; i < from + count && i < int(std::size(links)); ++i) {
        const QByteArray a = "<a href=\"" + QByteArray(links[i][0]) + "\">" + links[i][1] + "</a>";
        out += asTable ? "<tr><td>" + a + "</td></tr>" : (i > from ? "<br>" : "") + a;
    }
    return asTable ? out + "</table>" : out;
}

// A column beside a page's content: empty, links, or a box of text, in a
// cell or in a table of its own within the cell.
QByteArray Column(Draw &d)
{
    const bool asTable = d.OneIn(2);
    switch (d.Below(3)) {
    case 0:
        return d.OneIn(2) ? "<td width=\"10\"></td>" : "<td width=\"10\">&nbsp;</td>";
    case 1:
        return "<td valign=\"top\" width=\"140\" class=\"nav\">" + Links(d, asTable) + "</td>";
    default: {
        const QByteArray box = "<b>welcome</b><br>guest";
        return "<td valign=\"top\" width=\"160\" class=\"side\">"
               + (asTable ? "<table border=\"1\"><tr><td>" + box + "</td></tr></table>" : "<p>" + box + "</p>")
               + "</td>";
    }
    }
}

// An advertising zone: one picture and its word, in a table.
QByteArray Banner(Draw &d)
{
    const QByteArray n = QByteArray::number(d.Below(90) + 10);
    return "<table width=\"468\" border=\"0\" align=\"center\"><tr><td><a href=\"/ads/click?zone=" + n
           + "\"><img src=\"/ads/" + n + ".gif\" width=\"468\" height=\"60\" border=\"0\" alt=\"\"></a><br>"
           + (d.OneIn(2) ? "<small>sponsored</small>" : "<small>advertisement</small>") + "</td></tr></table>\r\n";
}

// A navigation table: a column of links written as a table, or a row of
// them.
QByteArray Navigation(Draw &d)
{
    if (d.OneIn(2))
        return Links(d, true) + "\r\n";
    return "<table width=\"100%\" class=\"topnav\"><tr><td><a href=\"/\">home</a></td><td>&nbsp;</td>"
           "<td><a href=\"/sitemap/\">sitemap</a></td><td>&nbsp;</td><td><a href=\"/help/\">help</a></td></tr>"
           "</table>\r\n";
}

// The tabs of a portal's sections, each a link to its page: names the
// readers look for as headings, but no heading of this page (no "Recent
// News", which a quote page may lack while a tab of that name stays).
QByteArray Tabs(Draw &d)
{
    static const char *const names[] = {"Leaders",       "Gainers",          "Losers",          "Pricings",
                                        "Filings",       "Withdrawals",      "News",            "Americas",
                                        "Asia",          "Europe",           "Balance Sheet",   "Income Statement",
                                        "Earnings Growth", "Earnings History", "Insider Trading", "Upgrades",
                                        "Downgrades",    "Splits"};
    const int from = d.Below(int(std::size(names))), count = 4 + d.Below(6);
    QByteArray out = "<table class=\"tabs\" border=\"0\" cellspacing=\"2\"><tr>";
    for (int i = from; i < from + count; ++i) {
        const QByteArray name = names[i % std::size(names)];
        out += "<td bgcolor=\"#dddddd\"><a href=\"/section/" + name.toLower().replace(' ', '-') + ".html\">" + name
               + "</a></td>";
    }
    return out + "</tr></table>\r\n";
}

// The cell's tag as a header cell, spelt in the case the page spells it.
QByteArray AsHeaderCell(const QByteArray &bytes)
{
    Tag tag = ParseTag(bytes);
    tag.name = tag.name == tag.name.toUpper() ? "TH" : "th";
    return WriteTag(tag);
}

// A start tag with one more attribute.
QByteArray WithAttribute(const QByteArray &bytes, const QByteArray &name, const QByteArray &value)
{
    Tag tag = ParseTag(bytes);
    tag.attributes.append(Quoted(name, value));
    return WriteTag(tag);
}

// A cell's colspan or rowspan as a browser takes it (the first of two
// alike; 1 when it has none or one it cannot read).
int SpanOf(const QByteArray &cellTag, const QByteArray &name)
{
    for (const Attribute &a : ParseTag(cellTag).attributes)
        if (a.name.toLower() == name) {
            bool ok = false;
            const int n = a.value.trimmed().toInt(&ok);
            return ok && n > 1 ? n : 1;
        }
    return 1;
}

// The text tokens of tokens[open + 1 .. close - 1], in order.
QList<qsizetype> TextsIn(const QList<Token> &tokens, qsizetype open, qsizetype close)
{
    QList<qsizetype> out;
    for (qsizetype i = open + 1; i < close; ++i)
        if (tokens[i].kind == Kind::Text && !IsBlankText(tokens[i]))
            out << i;
    return out;
}

// What a cell shows, as the page spells it, blanks collapsed.
QByteArray CellBytes(const QList<Token> &tokens, const TableCell &c)
{
    QByteArray out;
    for (const qsizetype i : TextsIn(tokens, c.open, c.close))
        out += ' ' + tokens[i].bytes;
    return out.simplified();
}
QString CellShown(const QList<Token> &tokens, const TableCell &c)
{
    return ShownText(Join(tokens.mid(c.open + 1, c.close - c.open - 1)));
}

bool HasDigit(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// What a browser user reads as a table's head: how many columns it draws,
// the row of its column heads (three or more cells a column wide, each
// showing words and no figures, over rows of as many cells), right at its
// top or under a title row (one cell over every column), and the last row
// of the head group, which such a title row and the heads make.
struct TableShape {
    int width = 0;
    qsizetype heads = -1;
    qsizetype headEnd = 0;
    QList<qsizetype> titles; // rows of one cell over every column
};

int RowWidth(const QList<Token> &tokens, const TableRow &r)
{
    int width = 0;
    for (const TableCell &c : r.cells)
        width += SpanOf(tokens[c.open].bytes, "colspan");
    return width;
}

TableShape ShapeOf(const QList<Token> &tokens, const PageTable &t)
{
    TableShape s;
    for (const TableRow &r : t.rows)
        s.width = std::max(s.width, RowWidth(tokens, r));
    for (qsizetype r = 0; r < t.rows.size(); ++r)
        if (t.rows[r].cells.size() == 1 && s.width > 1 && RowWidth(tokens, t.rows[r]) == s.width)
            s.titles << r;
    const auto isHeads = [&](qsizetype r) {
        const TableRow &row = t.rows[r];
        if (row.cells.size() < 3)
            return false;
        for (const TableCell &c : row.cells) {
            const QString shown = CellShown(tokens, c);
            if (SpanOf(tokens[c.open].bytes, "colspan") > 1 || SpanOf(tokens[c.open].bytes, "rowspan") > 1
                || shown.isEmpty() || HasDigit(shown))
                return false;
        }
        return std::any_of(t.rows.begin() + r + 1, t.rows.end(),
                           [&row](const TableRow &other) { return other.cells.size() == row.cells.size(); });
    };
    if (!t.rows.isEmpty() && isHeads(0))
        s.heads = 0;
    else if (t.rows.size() > 1 && s.titles.contains(0) && isHeads(1))
        s.heads = 1;
    s.headEnd = std::max<qsizetype>(0, s.heads);
    return s;
}

// The rows of data under the heads: those of as many cells.
QList<qsizetype> DataRows(const PageTable &t, const TableShape &s)
{
    QList<qsizetype> rows;
    for (qsizetype r = s.heads + 1; s.heads >= 0 && r < t.rows.size(); ++r)
        if (t.rows[r].cells.size() == t.rows[s.heads].cells.size())
            rows << r;
    return rows;
}

// A portal's box of the latest entry above a history: two of the table's
// heads and the first row's cells under them, shown as the table shows them.
QByteArray SummaryBox(Draw &d, const QList<Token> &tokens, const PageTable &t, const TableShape &s)
{
    const qsizetype columns = t.rows[s.heads].cells.size();
    const qsizetype first = d.Below(int(columns - 1));
    const qsizetype second = first + 1 + d.Below(int(columns - 1 - first));
    const TableRow &heads = t.rows[s.heads], &latest = t.rows[DataRows(t, s).first()];
    return "<table class=\"summary\" border=\"1\" cellpadding=\"2\"><caption>Latest</caption><tr><th>"
           + CellBytes(tokens, heads.cells[first]) + "</th><th>" + CellBytes(tokens, heads.cells[second])
           + "</th></tr><tr><td>" + CellBytes(tokens, latest.cells[first]) + "</td><td>"
           + CellBytes(tokens, latest.cells[second]) + "</td></tr></table>\r\n";
}

// A row between rows that shows nothing: a picture of one pixel.
QByteArray Spacer(int width)
{
    return "<tr><td colspan=\"" + QByteArray::number(width)
           + "\"><img src=\"/images/spacer.gif\" width=\"1\" height=\"1\" alt=\"\"></td></tr>";
}

// The foot group as HTML 4 writes it, before the bodies: a footnote over
// every column, which a browser draws under them.
QByteArray Footnote(int width)
{
    return "<tfoot><tr><td colspan=\"" + QByteArray::number(width)
           + "\"><small>unaudited</small></td></tr></tfoot>";
}

// The label cells of a table: its heads and title rows, and where it has
// no heads the first cell of each row of two or more cells.
QList<TableCell> LabelCells(const PageTable &t, const TableShape &s)
{
    QList<TableCell> cells;
    for (const qsizetype r : s.titles)
        cells << t.rows[r].cells;
    if (s.heads >= 0)
        cells << t.rows[s.heads].cells;
    else
        for (const TableRow &r : t.rows)
            if (r.cells.size() > 1)
                cells << r.cells.first();
    return cells;
}

// The label's only text with a line break for one of its blanks, in a
// narrow head ("Earnings<br>Growth"); none when the cell shows no label of
// two words or more in one text.
std::optional<QByteArray> BrokenLabel(Draw &d, const QList<Token> &tokens, const TableCell &c)
{
    const QList<qsizetype> texts = TextsIn(tokens, c.open, c.close);
    if (texts.size() != 1 || HasDigit(CellShown(tokens, c)))
        return std::nullopt;
    const QByteArray &text = tokens[texts.first()].bytes;
    QList<qsizetype> gaps; // blanks between two words
    const qsizetype start = std::find_if_not(text.begin(), text.end(), IsBlank) - text.begin();
    const qsizetype end = text.size() - (std::find_if_not(text.rbegin(), text.rend(), IsBlank) - text.rbegin());
    for (qsizetype i = start; i < end; ++i)
        if (IsBlank(text[i]) && !IsBlank(text[i - 1]))
            gaps << i;
    if (gaps.isEmpty())
        return std::nullopt;
    const qsizetype at = gaps[d.Below(int(gaps.size()))];
    qsizetype after = at;
    while (IsBlank(text[after]))
        ++after;
    return text.left(at) + "<br>" + text.sliced(after);
}

// A heading of the page: a heading element or a paragraph of one bold run
// outside every table, or a title row's cell of one bold run; where its
// anchor goes (before token `at`, or after it for a cell) and its text.
struct Heading {
    qsizetype at = -1;
    bool inCell = false;
    QByteArray text;
};

// Whether tokens[from + 1 .. to - 1] are one element `inner` with only text
// inside (blanks around it aside): its text, as the page spells it.
std::optional<QByteArray> OnlyElement(const QList<Token> &tokens, qsizetype from, qsizetype to,
                                      std::initializer_list<const char *> inner)
{
    QList<qsizetype> parts;
    for (qsizetype i = from + 1; i < to; ++i)
        if (!IsBlankText(tokens[i]))
            parts << i;
    if (parts.isEmpty())
        return std::nullopt;
    const bool wrapped = parts.size() == 3 && IsStart(tokens[parts[0]]) && OneOf(TagNameOf(tokens[parts[0]]), inner)
                         && IsEnd(tokens[parts[2]]) && TagNameOf(tokens[parts[2]]) == TagNameOf(tokens[parts[0]]);
    const qsizetype text = wrapped ? parts[1] : (parts.size() == 1 && inner.size() == 0 ? parts[0] : -1);
    if (text < 0 || tokens[text].kind != Kind::Text)
        return std::nullopt;
    return tokens[text].bytes.simplified();
}

bool IsHeadingName(const QByteArray &name) { return OneOf(name, {"h1", "h2", "h3", "h4", "h5", "h6"}); }

// The element that ends at token `end` (a heading or a paragraph) outside
// every table: its start token; -1 for any other.
qsizetype BlockStart(const QList<Token> &tokens, qsizetype end)
{
    const QByteArray name = TagNameOf(tokens[end]);
    if (!IsEnd(tokens[end]) || !(IsHeadingName(name) || name == "p"))
        return -1;
    for (qsizetype i = end - 1; i >= 0; --i)
        if (tokens[i].kind == Kind::Tag && TagNameOf(tokens[i]) == name)
            return IsStart(tokens[i]) ? i : -1;
    return -1;
}

QList<TableShape> ShapesOf(const QList<Token> &tokens, const QList<PageTable> &tables)
{
    QList<TableShape> shapes;
    for (const PageTable &t : tables)
        shapes << ShapeOf(tokens, t);
    return shapes;
}

QList<Heading> HeadingsOf(const QList<Token> &tokens, const QList<PageTable> &tables, const QList<TableShape> &shapes)
{
    QList<Heading> out;
    const auto inTable = [&tables](qsizetype i) {
        return std::any_of(tables.begin(), tables.end(), [i](const PageTable &t) { return t.open < i && i < t.close; });
    };
    for (const qsizetype i : Outside(tokens)) {
        const qsizetype start = BlockStart(tokens, i);
        if (start < 0 || inTable(start))
            continue;
        const bool heading = IsHeadingName(TagNameOf(tokens[i]));
        if (auto text = heading ? OnlyElement(tokens, start, i, {}) : OnlyElement(tokens, start, i, {"b", "strong"}))
            out.append({start, false, *text});
        else if (heading)
            if (auto bold = OnlyElement(tokens, start, i, {"b", "strong"}))
                out.append({start, false, *bold});
    }
    for (qsizetype i = 0; i < tables.size(); ++i) {
        const PageTable &t = tables[i];
        for (const qsizetype r : shapes[i].titles) {
            const TableCell &c = t.rows[r].cells.first();
            if (auto text = OnlyElement(tokens, c.open, c.close, {"b", "strong"}))
                out.append({c.open, true, *text});
        }
    }
    std::sort(out.begin(), out.end(), [](const Heading &a, const Heading &b) { return a.at < b.at; });
    return out;
}

// A jump table of the page's headings ("jump to" bar): links to anchors.
QByteArray JumpTable(const QList<Heading> &headings)
{
    QByteArray out = "<table class=\"toc\" border=\"0\" cellpadding=\"2\"><tr>";
    for (qsizetype i = 0; i < headings.size(); ++i)
        out += "<td><a href=\"#tw-" + QByteArray::number(i + 1) + "\">" + headings[i].text + "</a></td>";
    return out + "</tr></table>\r\n";
}

// Where a quote page's news stands: from the start of its heading's
// paragraph to the end of the table after it; none on another page.
std::optional<std::pair<qsizetype, qsizetype>> NewsSection(const QList<Token> &tokens, const QList<PageTable> &tables)
{
    for (const Heading &h : HeadingsOf(tokens, tables, ShapesOf(tokens, tables))) {
        if (h.inCell || h.text != "Recent News")
            continue;
        for (const PageTable &t : tables)
            if (t.depth == 0 && t.open > h.at)
                return std::pair{h.at, t.close};
    }
    return std::nullopt;
}

const QByteArray kLayoutTable = "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">";

std::optional<QByteArray> Templated(quint32 seed, const QByteArray &plain, QString &error, QList<QByteArray> *used)
{
    const auto use = [used](const char *form) {
        if (used && !used->contains(form))
            used->append(form);
    };
    Draw d(seed, plain);
    QList<Token> tokens = Tokens(plain);
    std::optional<QList<PageTable>> tables = TablesOf(tokens);
    if (!tables) {
        error = QStringLiteral("a table, row or cell the template cannot take apart");
        return std::nullopt;
    }
    // A quote page of a symbol without news, or cut short but framed whole.
    if (const auto news = NewsSection(tokens, *tables); news && d.OneIn(3)) {
        tokens.remove(news->first, news->second + 1 - news->first);
        tables = TablesOf(tokens);
        use("no news section");
    }
    QList<QByteArray> before(tokens.size()), after(tokens.size());
    QList<std::optional<QByteArray>> instead(tokens.size());
    const auto tagOf = [&](qsizetype i) { return instead[i].value_or(tokens[i].bytes); };

    const int banners = d.Rate(), cellTables = d.Rate(), headers = d.Rate(), heads = d.Rate(), captions = d.Rate(),
              bodies = d.Rate(), comments = d.Rate(), splits = d.Rate(), summaries = d.Rate(), breaks = d.Rate(),
              twoLevels = d.Rate(), spacers = d.Rate(), feet = d.Rate(), labelCells = d.Rate();
    const QList<TableShape> shapes = ShapesOf(tokens, *tables);
    for (qsizetype i = 0; i < tables->size(); ++i) {
        const PageTable &t = (*tables)[i];
        const TableShape &s = shapes[i];
        if (t.depth == 0 && d.At(banners)) {
            before[t.open] += Banner(d);
            use("banner");
        }
        if (s.heads >= 0 && DataRows(t, s).size() > 1 && d.At(summaries)) {
            before[t.open] += SummaryBox(d, tokens, t, s);
            use("summary box");
        }
        if (t.rows.isEmpty())
            continue;
        // Words in a cell's table would be the cell's.
        if (t.depth == 0 && !t.sections && d.At(captions)) {
            after[t.open] += "<caption>listing</caption>";
            use("caption");
        }
        // The first row as header cells.
        if (d.At(headers)) {
            for (const TableCell &c : t.rows.first().cells) {
                instead[c.open] = AsHeaderCell(tokens[c.open].bytes);
                instead[c.close] = tokens[c.close].bytes.startsWith("</T") ? "</TH>" : "</th>";
            }
            use("th heads");
        }
        // Two rows of heads: the first head over both, a group's name over
        // the others, whose heads stand in the second row.
        if (s.heads >= 0 && d.At(twoLevels)) {
            const TableRow &r = t.rows[s.heads];
            const TableCell &first = r.cells.first();
            instead[first.open] = WithAttribute(tagOf(first.open), "rowspan", "2");
            const QByteArray cell = ParseTag(tagOf(first.open)).name;
            after[first.close] += "<" + cell + " colspan=\"" + QByteArray::number(r.cells.size() - 1) + "\">breakdown</"
                                  + cell + "></tr>\r\n<tr>";
            use("two-level head");
        }
        if (d.At(breaks))
            for (const TableCell &c : LabelCells(t, s)) {
                const QList<qsizetype> texts = TextsIn(tokens, c.open, c.close);
                if (const auto broken = BrokenLabel(d, tokens, c)) {
                    instead[texts.first()] = *broken;
                    use("labels broken by br");
                }
            }
        // Every cell's content in a table of one cell.
        if (d.At(cellTables)) {
            for (const TableRow &r : t.rows)
                for (const TableCell &c : r.cells) {
                    after[c.open] += "<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\"><tr><td>";
                    before[c.close].prepend("</td></tr></table>");
                }
            use("cell tables");
        }
        // The head group (a title and the heads, or the first row) in a
        // thead, in a table of its own right above the rest, and a foot
        // group before the bodies; the other rows in groups of tbody.
        const bool more = !t.sections && t.rows.size() > s.headEnd + 1;
        const bool wide = std::all_of(t.rows.begin(), t.rows.begin() + s.headEnd + 1,
                                      [&](const TableRow &r) { return RowWidth(tokens, r) == s.width; });
        const bool split = more && wide && d.At(splits);
        const bool foot = more && d.At(feet);
        const bool thead = more && (d.At(heads) || (foot && !split));
        const TableRow &last = t.rows[s.headEnd];
        if (thead) {
            before[t.rows.first().open] += "<thead>";
            after[last.close] += "</thead>";
            use("thead");
        }
        if (split) {
            after[last.close] += "</table>\r\n" + tokens[t.open].bytes;
            use("heads in a table of their own");
        }
        if (foot) {
            after[last.close] += Footnote(s.width);
            use("tfoot before the bodies");
        }
        const qsizetype firstBody = thead || split ? s.headEnd + 1 : 0;
        if (!t.sections && (thead || foot || d.At(bodies))) {
            for (qsizetype r = firstBody; r < t.rows.size();) {
                const qsizetype count = 1 + d.Below(int(std::min<qsizetype>(t.rows.size() - r, 6)));
                before[t.rows[r].open] += "<tbody>";
                after[t.rows[r + count - 1].close] += "</tbody>";
                r += count;
            }
            use("tbody groups");
        }
        if (t.rows.size() > 1 && d.At(spacers)) {
            for (qsizetype r = std::max<qsizetype>(1, s.headEnd + 1); r < t.rows.size(); ++r)
                before[t.rows[r].open] += Spacer(s.width);
            use("spacer rows");
        }
        if (d.At(comments)) {
            for (qsizetype r = 0; r + 1 < t.rows.size(); ++r)
                after[t.rows[r].close] += "\r\n<!-- - -->\r\n";
            use("comments between rows");
        }
    }

    // A heading right before a table, and the table, in two rows of the
    // innermost of three layout tables.
    qsizetype wrappedUpTo = -1;
    for (const PageTable &t : *tables) {
        if (t.depth != 0)
            continue;
        qsizetype prior = t.open - 1;
        while (prior >= 0 && (IsBlankText(tokens[prior]) || tokens[prior].kind == Kind::Other))
            --prior;
        if (prior < 0)
            continue;
        qsizetype label = BlockStart(tokens, prior);
        if (label < 0)
            for (const PageTable &l : *tables)
                if (l.close == prior && l.depth == 0 && l.rows.size() == 1)
                    label = l.open;
        if (label <= wrappedUpTo || !d.At(labelCells))
            continue;
        QByteArray open, close;
        for (int level = 0; level < 3; ++level) {
            open += kLayoutTable + "<tr><td>";
            close += "</td></tr></table>";
        }
        before[label].prepend(open);
        before[t.open].prepend("</td></tr>\r\n<tr><td>");
        after[t.close] += close;
        wrappedUpTo = t.close;
        use("label cell three layouts deep");
    }

    // Layout tables around the body, a navigation table before it or
    // inside the innermost one; tabs of the site's sections and a jump
    // table of the page's headings before the content.
    QByteArray open, close;
    const int layouts = d.Below(3);
    const int nav = d.Below(layouts + 2);
    for (int l = 0; l < layouts; ++l) {
        if (nav == l + 1)
            open += Navigation(d);
        open += kLayoutTable + "<tr>";
        if (d.OneIn(2))
            open += Column(d);
        open += "<td valign=\"top\">";
        QByteArray end = "</td>";
        if (d.OneIn(2))
            end += Column(d);
        close.prepend(end + "</tr></table>");
    }
    if (layouts > 0)
        use("layout tables");
    if (nav == layouts + 1)
        open += Navigation(d);
    if (nav > 0)
        use("navigation table");
    if (d.OneIn(3)) {
        open += Tabs(d);
        use("tabs");
    }
    if (const QList<Heading> headings = HeadingsOf(tokens, *tables, shapes); headings.size() > 1 && d.OneIn(2)) {
        open += JumpTable(headings);
        for (qsizetype i = 0; i < headings.size(); ++i) {
            const QByteArray anchor = "<a name=\"tw-" + QByteArray::number(i + 1) + "\"></a>";
            if (headings[i].inCell)
                after[headings[i].at] += anchor;
            else
                before[headings[i].at] += anchor;
        }
        use("jump table");
    }
    const Body b = BodyIn(tokens);
    if (b.open < 0 || b.close >= tokens.size()) {
        error = QStringLiteral("a page without a body's tags");
        return std::nullopt;
    }
    after[b.open] += open;
    before[b.close].prepend(close);

    QByteArray out;
    for (qsizetype i = 0; i < tokens.size(); ++i)
        out += before[i] + instead[i].value_or(tokens[i].bytes) + after[i];
    return out;
}

// The page without the tables the template adds that repeat its words.
QByteArray WithoutRepeatTables(const QByteArray &page)
{
    const QList<Token> tokens = Tokens(page);
    QList<bool> drop(tokens.size(), false);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (!IsStart(tokens[i]) || TagNameOf(tokens[i]) != "table")
            continue;
        const Tag tag = ParseTag(tokens[i].bytes);
        if (!std::any_of(tag.attributes.begin(), tag.attributes.end(), [](const Attribute &a) {
                return a.name.toLower() == "class" && kRepeatClasses.contains(a.value);
            }))
            continue;
        // Such a table holds no other.
        for (; i < tokens.size() && !(IsEnd(tokens[i]) && TagNameOf(tokens[i]) == "table"); ++i)
            drop[i] = true;
        if (i < tokens.size())
            drop[i] = true;
    }
    return Kept(tokens, drop);
}

// --- the real rewriters ---

std::optional<QByteArray> RunTool(const QString &program, const QStringList &args, const QByteArray &input,
                                  QList<int> exitCodes, QString &error)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        error = program + QStringLiteral(" is not installed (tools/deps.sh installs it)");
        return std::nullopt;
    }
    QProcess p;
    p.start(path, args);
    // Generous bounds: a page takes milliseconds, a busy machine more.
    constexpr int kBoundMs = 120000;
    if (!p.waitForStarted(kBoundMs)) {
        error = program + QStringLiteral(" did not start: ") + p.errorString();
        return std::nullopt;
    }
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(kBoundMs)) {
        p.kill();
        p.waitForFinished(kBoundMs);
        error = program + QStringLiteral(" did not finish");
        return std::nullopt;
    }
    const QByteArray out = p.readAllStandardOutput();
    if (p.exitStatus() != QProcess::NormalExit || !exitCodes.contains(p.exitCode()) || out.isEmpty()) {
        const QList<QByteArray> said = p.readAllStandardError().trimmed().split('\n');
        error = program + QStringLiteral(" failed with exit code %1: %2")
                              .arg(p.exitCode())
                              .arg(QString::fromLocal8Bit(said.last()));
        return std::nullopt;
    }
    return out;
}

// A rewriter that keeps running and rewrites one page after another, for
// the interpreters, which take most of a second to start where a full
// Update has a hundred pages. A page goes as "<length>\n<bytes>" and comes
// back as "ok <length>\n<bytes>", or "error <length>\n<what went wrong>".
// One runs per program and script, until the test ends (or it fails, when
// the next page starts another).
class Worker {
public:
    static std::optional<QByteArray> Rewrite(const QString &program, const QString &script, const QByteArray &page,
                                             QString &error)
    {
        static QHash<QString, QProcess *> *running = [] {
            static QHash<QString, QProcess *> workers;
            qAddPostRoutine([] {
                for (QProcess *p : std::as_const(workers)) {
                    p->closeWriteChannel();
                    if (!p->waitForFinished(kBoundMs))
                        p->kill();
                    p->waitForFinished(kBoundMs);
                    delete p;
                }
                workers.clear();
            });
            return &workers;
        }();
        QProcess *&p = (*running)[program + u' ' + script];
        if (p && p->state() != QProcess::Running) {
            delete p;
            p = nullptr;
        }
        if (!p) {
            const QString path = QStandardPaths::findExecutable(program);
            if (path.isEmpty()) {
                error = program + QStringLiteral(" is not installed (tools/deps.sh installs it)");
                return std::nullopt;
            }
            p = new QProcess;
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(path, {script, QStringLiteral("--pages")});
            if (!p->waitForStarted(kBoundMs)) {
                error = program + QStringLiteral(" did not start: ") + p->errorString();
                return std::nullopt;
            }
        }
        p->write(QByteArray::number(page.size()) + '\n' + page);
        const std::optional<QByteArray> line = Read(*p, -1);
        const QList<QByteArray> head = line ? line->trimmed().split(' ') : QList<QByteArray>();
        bool ok = head.size() == 2;
        const qsizetype length = ok ? head[1].toLongLong(&ok) : 0;
        const std::optional<QByteArray> out = ok ? Read(*p, length) : std::nullopt;
        if (!out) {
            error = script + QStringLiteral(" gave no answer");
            p->kill();
            return std::nullopt;
        }
        if (head[0] != "ok" || out->isEmpty()) {
            error = script + QStringLiteral(" failed: ") + QString::fromUtf8(*out);
            return std::nullopt;
        }
        return out;
    }

private:
    // Generous bounds: a page takes milliseconds, a busy machine more.
    static constexpr int kBoundMs = 120000;

    // A line (length < 0) or so many bytes from the worker; none when it
    // stops or falls silent.
    static std::optional<QByteArray> Read(QProcess &p, qsizetype length)
    {
        QByteArray out;
        for (;;) {
            if (length < 0 && p.canReadLine())
                return p.readLine();
            if (length >= 0) {
                out += p.read(length - out.size());
                if (out.size() == length)
                    return out;
            }
            if (!p.waitForReadyRead(kBoundMs))
                return std::nullopt;
        }
    }
};

Rewrite Tidy(const char *name, const QStringList &options)
{
    return {name, [options](const QByteArray &body, QString &error) {
                // The pages are Windows-1252; tidy reads UTF-8 unless told.
                // It answers 1 for warnings and 2 for errors, and writes the
                // page all the same when forced to.
                return RunTool(QStringLiteral("tidy"),
                               QStringList{QStringLiteral("-q")} + options
                                   + QStringList{QStringLiteral("--show-warnings"), QStringLiteral("no"),
                                                 QStringLiteral("--force-output"), QStringLiteral("yes"),
                                                 QStringLiteral("--input-encoding"), QStringLiteral("win1252"),
                                                 QStringLiteral("--output-encoding"), QStringLiteral("win1252")},
                               body, {0, 1, 2}, error);
            }};
}

Rewrite Simple(const char *name, std::function<QByteArray(const QByteArray &)> rewrite)
{
    return {name, [rewrite](const QByteArray &body, QString &) { return std::optional<QByteArray>(rewrite(body)); }};
}

// The folder of the rewriters this check brings (tools/rewriters).
QString RewritersFolder() { return QStringLiteral(TW_TESTDATA "/../tools/rewriters/"); }

Rewrite InTexts(const char *name, std::function<QByteArray(const QByteArray &)> edit)
{
    return Simple(name, [edit](const QByteArray &page) { return EditTexts(page, edit); });
}

Rewrite TagCase(const char *name, int how)
{
    return Simple(name, [how](const QByteArray &page) {
        return EditTags(page, [how](Tag &tag) { tag.name = Cased(tag.name, how); });
    });
}

Rewrite Quoted(const char *name, char quote)
{
    return Simple(name, [quote](const QByteArray &page) {
        return EditTags(page, [quote](Tag &tag) {
            for (Attribute &a : tag.attributes)
                if (!a.equals.isEmpty() && !a.value.contains(quote))
                    a.quote = quote;
        });
    });
}

Rewrite Respelled(const char *name, Spelling spelling)
{
    return Simple(name, [spelling](const QByteArray &page) { return Respell(page, spelling); });
}

// The rewrites, each meant for HTML pages only.
QList<Rewrite> HtmlOnly(QList<Rewrite> rewrites)
{
    for (Rewrite &r : rewrites)
        r.htmlOnly = true;
    return rewrites;
}

} // namespace

const QList<Rewrite> &Markup()
{
    static const QList<Rewrite> rewrites{
        TagCase("tag names in lower case", 0),
        TagCase("tag names in upper case", 1),
        TagCase("tag names in mixed case", 2),
        Quoted("attribute values in double quotes", '"'),
        Quoted("attribute values in single quotes", '\''),
        Simple("a line break and indentation between tags",
               [](const QByteArray &page) { return BetweenTags(page, "\n    "); }),
        Simple("a comment between tags", [](const QByteArray &page) { return BetweenTags(page, "<!-- x -->"); }),
        Simple("empty tags written <br />", [](const QByteArray &page) {
            return EditTags(page, [](Tag &tag) {
                if (tag.open == "<" && IsEmptyTag(tag.name) && !tag.tail.contains('/'))
                    tag.tail += " /";
            });
        }),
    };
    return rewrites;
}

const QList<Rewrite> &Spellings()
{
    static const QList<Rewrite> rewrites{
        Respelled("characters as named references", Spelling::Named),
        Respelled("characters as decimal references", Spelling::Decimal),
        Respelled("characters as hex references", Spelling::Hex),
        Respelled("references as the characters", Spelling::Character),
    };
    return rewrites;
}

const QList<Rewrite> &Parsed()
{
    static const QList<Rewrite> rewrites = HtmlOnly({
        Simple("optional end tags left out", WithoutOptionalEndTags),
        Simple("the html head and body tags left out", WithoutDocumentTags),
        Simple("tbody around the rows of every table", WithTableBodies),
        Simple("class and id on every element",
               [](const QByteArray &page) {
                   int count = 0;
                   return EditStartTags(page, [&count](Tag &tag) {
                       if (!Has(tag, "class"))
                           tag.attributes.prepend(Quoted("class", "k"));
                       if (!Has(tag, "id"))
                           tag.attributes.append(Quoted("id", 'e' + QByteArray::number(++count)));
                   });
               }),
        Simple("rel=nofollow before every href", [](const QByteArray &page) { return NoFollow(page, false); }),
        Simple("rel=nofollow after every href", [](const QByteArray &page) { return NoFollow(page, true); }),
        Simple("attributes in reverse order",
               [](const QByteArray &page) {
                   return EditStartTags(page, [](Tag &tag) {
                       QList<QByteArray> names, leads;
                       for (const Attribute &a : std::as_const(tag.attributes)) {
                           // The first of two alike is the one a browser takes.
                           if (names.contains(a.name.toLower()))
                               return;
                           names << a.name.toLower();
                           leads << (a.lead.isEmpty() ? QByteArray(" ") : a.lead);
                       }
                       std::reverse(tag.attributes.begin(), tag.attributes.end());
                       for (qsizetype i = 0; i < leads.size(); ++i)
                           tag.attributes[i].lead = leads[i];
                   });
               }),
        Simple("attribute values unquoted",
               [](const QByteArray &page) {
                   return EditStartTags(page, [](Tag &tag) {
                       for (qsizetype i = 0; i < tag.attributes.size(); ++i) {
                           Attribute &a = tag.attributes[i];
                           // Unquoted, the value would take in a "/" or
                           // the next attribute that follows it at once.
                           const bool last = i + 1 == tag.attributes.size();
                           if (a.quote && !a.equals.isEmpty() && MayBeUnquoted(a.value)
                               && !(last && tag.tail.startsWith('/'))
                               && !(!last && tag.attributes[i + 1].lead.isEmpty()))
                               a.quote = 0;
                       }
                   });
               }),
        Simple("the page's text in a head script", TextInScript),
        Simple("the page's text in a head style", TextInStyle),
        InTexts("&shy; inside every long word", [](const QByteArray &t) { return MarkLongWords(t, "&shy;"); }),
        InTexts("<wbr> inside every long word", [](const QByteArray &t) { return MarkLongWords(t, "<wbr>"); }),
        InTexts("&#8203; inside every long word", [](const QByteArray &t) { return MarkLongWords(t, "&#8203;"); }),
        InTexts("the last word of every text in <b>", [](const QByteArray &t) { return WordInTag(t, true, "b"); }),
        InTexts("the first word of every text in <span>",
                [](const QByteArray &t) { return WordInTag(t, false, "span"); }),
    });
    return rewrites;
}

const QList<Rewrite> &Encodings()
{
    static const QList<Rewrite> rewrites = HtmlOnly({
        {"UTF-8 with a header charset",
         [](const QByteArray &body, QString &) { return std::optional<QByteArray>(AsCharacters(body).toUtf8()); },
         [](const QByteArray &head) { return WithHeaderCharset(head, "utf-8"); }},
        // A browser reads a byte that is no UTF-8 as U+FFFD and reads the
        // rest as UTF-8: inside a comment it shows nothing.
        {"UTF-8 with a header charset and a byte outside UTF-8 in a comment",
         [](const QByteArray &body, QString &) {
             return std::optional<QByteArray>("<!-- \xA9 -->" + AsCharacters(body).toUtf8());
         },
         [](const QByteArray &head) { return WithHeaderCharset(head, "utf-8"); }},
        Simple("UTF-8 with a meta charset",
               [](const QByteArray &page) { return AsCharacters(WithMetaCharset(page, "utf-8")).toUtf8(); }),
        Simple("UTF-8 with a meta charset after a long head",
               [](const QByteArray &page) { return AsCharacters(WithLateMetaCharset(page, "utf-8")).toUtf8(); }),
        Simple("UTF-16LE with a byte order mark",
               [](const QByteArray &page) { return Utf16WithBom(AsCharacters(page)); }),
    });
    return rewrites;
}

const QList<Rewrite> &Layouts()
{
    static const QList<Rewrite> rewrites = HtmlOnly({
        Simple("the body in a layout table",
               [](const QByteArray &page) { return AroundBody(page, kLayoutStart + kContentCell, kLayoutEnd); }),
        Simple("the body in two nested layout tables",
               [](const QByteArray &page) {
                   return AroundBody(page,
                                     kLayoutStart + kContentCell
                                         + "<table width=\"100%\" border=\"0\" cellpadding=\"4\"><tr><td>",
                                     kLayoutEnd + kLayoutEnd);
               }),
        Simple("the body in a layout table beside a column of links",
               [](const QByteArray &page) {
                   return AroundBody(page, kLayoutStart + kLinkColumn + kContentCell, kLayoutEnd);
               }),
        Simple("a template holding the body with other figures before it", WithTemplate),
        Simple("every comment dropped", WithoutComments),
        Simple("a base href with the links made relative to it", WithBase),
    });
    return rewrites;
}

// A rewriter of tools/rewriters run by Node, from the npm package it needs.
Rewrite NodeRewriter(const char *name, const char *package, const char *script)
{
    return {name, [package, script](const QByteArray &body, QString &error) -> std::optional<QByteArray> {
                if (!QFileInfo::exists(RewritersFolder() + "node_modules/" + package + "/package.json")) {
                    error = QString::fromLatin1(package) + QStringLiteral(" is not installed (tools/deps.sh installs it)");
                    return std::nullopt;
                }
                return Worker::Rewrite(QStringLiteral("node"), RewritersFolder() + script, body, error);
            }};
}

const QList<Rewrite> &Rewriters()
{
    static const QList<Rewrite> rewriters{
        Tidy("tidy -q -asxhtml", {QStringLiteral("-asxhtml")}),
        Tidy("tidy -q --wrap 40", {QStringLiteral("--wrap"), QStringLiteral("40")}),
        {"xmllint --html --format",
         [](const QByteArray &body, QString &error) {
             return RunTool(QStringLiteral("xmllint"),
                            {QStringLiteral("--html"), QStringLiteral("--format"), QStringLiteral("-")}, body, {0},
                            error);
         }},
        {"html5lib serializer",
         [](const QByteArray &body, QString &error) {
             // Debian's module, so the system's interpreter.
             return Worker::Rewrite(QStringLiteral("/usr/bin/python3"), RewritersFolder() + "html5lib-serialize.py",
                                    body, error);
         }},
        NodeRewriter("html-minifier-terser", "html-minifier-terser", "minify.js"),
        NodeRewriter("a browser's DOM written back (parse5)", "parse5", "dom-serialize.js"),
    };
    return rewriters;
}

const QList<Rewrite> &All()
{
    static const QList<Rewrite> all = Markup() + Spellings() + Parsed() + Encodings() + Layouts() + Rewriters();
    return all;
}

const Rewrite &Named(const QByteArray &name)
{
    for (const Rewrite &r : All())
        if (name == r.name)
            return r;
    qFatal("no rewrite named %s", name.constData());
}

const QList<QByteArray> &TemplateWords() { return kTemplateWords; }

Rewrite Template(quint32 seed)
{
    // The rewrite's name lives as long as the test.
    static std::deque<QByteArray> names;
    names.push_back("a site's template drawn from seed " + QByteArray::number(seed));
    return {names.back().constData(),
            [seed](const QByteArray &body, QString &error) { return Templated(seed, body, error, nullptr); },
            nullptr, true};
}

QList<QByteArray> TemplateForms(quint32 seed, const QByteArray &page)
{
    QList<QByteArray> forms;
    QString error;
    Templated(seed, page, error, &forms);
    return forms;
}

QByteArray WithoutRepeats(const QByteArray &page) { return WithoutRepeatTables(page); }

std::optional<QByteArray> WithoutNews(const QByteArray &page)
{
    QList<Token> tokens = Tokens(page);
    const std::optional<QList<PageTable>> tables = TablesOf(tokens);
    const auto news = tables ? NewsSection(tokens, *tables) : std::nullopt;
    if (!news)
        return std::nullopt;
    tokens.remove(news->first, news->second + 1 - news->first);
    return Join(tokens);
}

bool IsHtml(const QByteArray &reply)
{
    const QByteArray head = reply.left(reply.indexOf("\r\n\r\n") + 2).toLower();
    return reply.startsWith("HTTP/") && head.contains("\r\ncontent-type: text/html");
}

std::optional<QByteArray> RewriteReply(const Rewrite &rewrite, const QByteArray &reply, QString &error)
{
    const qsizetype blank = reply.startsWith("HTTP/") ? reply.indexOf("\r\n\r\n") : -1;
    const qsizetype bodyAt = blank < 0 ? 0 : blank + 4;
    const bool otherType =
        blank >= 0 && reply.left(blank + 2).toLower().contains("\r\ncontent-type:") && !IsHtml(reply);
    if ((rewrite.head && blank < 0) || (rewrite.htmlOnly && otherType))
        return reply;
    const std::optional<QByteArray> body = rewrite.apply(reply.sliced(bodyAt), error);
    if (!body)
        return std::nullopt;
    QByteArray head = rewrite.head ? rewrite.head(reply.left(bodyAt)) : reply.left(bodyAt);
    const qsizetype length = head.toLower().indexOf("\r\ncontent-length:");
    if (length >= 0) {
        const qsizetype value = length + qsizetype(sizeof "\r\ncontent-length:") - 1;
        head.replace(value, head.indexOf("\r\n", value) - value, ' ' + QByteArray::number(body->size()));
    }
    return head + *body;
}

} // namespace tw::test::PageRewrites
