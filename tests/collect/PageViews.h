/*
 * Builds the views a page reader is tested against: each View pairs a name with a Rewrite from
 * page bytes to page bytes, Views() holds the fixed list, and Named looks one up. Most rewrites
 * start from Pieces, which splits a page into tag and text pieces that Joined puts back byte for
 * byte. EachTag parses each tag into a Tag, lets a callback change it and writes it back;
 * BetweenTags inserts bytes where two tags touch; EachText passes text pieces through a callback
 * such as References. The last three views send the page through an external program with Rewriter
 * instead.
 */
#pragma once
// A page rewritten each way a browser shows alike: tag names in another
// case, attribute values quoted, a line break and indentation between
// adjacent tags, "<br />", every reference in another spelling, a comment
// between tags, and the real rewriters (HTML Tidy, xmllint). A reader of the
// page must read each view as it reads the plain page.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <functional>

namespace tw::test::views {

// A piece of a page: a tag (from "<" to its ">", quotes kept whole) or the
// text between tags (comments and declarations go with the text).
struct Piece {
    bool tag;
    QByteArray bytes;
};

inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

inline QList<Piece> Pieces(const QByteArray &page)
{
    QList<Piece> out;
    qsizetype i = 0;
    // Merges each run of text into the previous text piece, so no two text pieces are ever
    // adjacent and BetweenTags sees only real tag-to-tag contacts; empty runs add nothing.
    const auto text = [&out](QByteArrayView t) {
        if (t.isEmpty())
            return;
        if (!out.isEmpty() && !out.last().tag)
            out.last().bytes += t;
        else
            out.append({false, t.toByteArray()});
    };
    while (i < page.size()) {
        const qsizetype lt = page.indexOf('<', i);
        if (lt < 0) {
            text(QByteArrayView(page).sliced(i));
            break;
        }
        text(QByteArrayView(page).sliced(i, lt - i));
        // Only "<" followed by a letter or "/" opens a tag, so "<!--", "<!DOCTYPE", "< " and "<3"
        // fall through to text.
        if (lt + 1 < page.size() && (IsLetter(page[lt + 1]) || page[lt + 1] == '/')) {
            qsizetype j = lt + 1;
            char quote = 0;
            for (; j < page.size(); ++j) {
                const char c = page[j];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if ((c == '"' || c == '\'') && page[j - 1] == '=') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            // With no closing ">" before the page ends, the "<" is kept as text and scanning
            // resumes just after it, so the rest of the page is still split.
            if (j < page.size()) {
                out.append({true, page.mid(lt, j + 1 - lt)});
                i = j + 1;
                continue;
            }
        }
        text("<");
        i = lt + 1;
    }
    return out;
}

inline QByteArray Joined(const QList<Piece> &pieces)
{
    QByteArray out;
    for (const Piece &p : pieces)
        out += p.bytes;
    return out;
}

// A tag taken apart: its name, its attributes (value and how it was
// quoted), whether it was written empty ("<br/>").
struct Tag {
    QByteArray name;
    bool closing = false;
    struct Attribute {
        QByteArray name, value;
        char quote = 0; // 0: unquoted
        bool hasValue = false;
    };
    QList<Attribute> attributes;
    bool empty = false;

    static Tag Of(const QByteArray &t)
    {
        Tag tag;
        qsizetype i = 1;
        // Expects bytes from a tag piece: "<" at index 0 and ">" as the last byte. "</TR>" gives
        // closing with name "TR"; "<TABLE WIDTH=100%>" gives name "TABLE" and one unquoted
        // attribute WIDTH with value "100%".
        if (t[i] == '/') {
            tag.closing = true;
            ++i;
        }
        const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        const qsizetype end = t.size() - 1; // the ">"
        qsizetype s = i;
        while (i < end && !space(t[i]) && t[i] != '/')
            ++i;
        tag.name = t.mid(s, i - s);
        while (i < end) {
            while (i < end && (space(t[i]) || t[i] == '/')) {
                if (t[i] == '/')
                    tag.empty = true;
                ++i;
            }
            if (i >= end)
                break;
            tag.empty = false;
            Attribute a;
            s = i;
            while (i < end && !space(t[i]) && t[i] != '=' && t[i] != '/')
                ++i;
            a.name = t.mid(s, i - s);
            if (i < end && t[i] == '=') {
                a.hasValue = true;
                ++i;
                if (t[i] == '"' || t[i] == '\'') {
                    a.quote = t[i];
                    // The closing quote is looked up from the opening one; a ">" inside the value
                    // is part of the value, as Pieces kept it.
                    const qsizetype close = t.indexOf(a.quote, i + 1);
                    a.value = t.mid(i + 1, close - i - 1);
                    i = close + 1;
                } else {
                    s = i;
                    // An unquoted value runs to the next whitespace, so in "<a href=/q/>" the
                    // value is "/q/" and the tag is not empty.
                    while (i < end && !space(t[i]))
                        ++i;
                    a.value = t.mid(s, i - s);
                }
            }
            tag.attributes.append(a);
        }
        return tag;
    }

    QByteArray Written() const
    {
        // Rebuilt from the parts, not from the source: one space before each attribute and none
        // elsewhere, so even an unchanged tag loses extra whitespace or line breaks inside it.
        QByteArray out = (closing ? "</" : "<") + name;
        for (const Attribute &a : attributes) {
            out += ' ' + a.name;
            if (a.hasValue)
                out += '=' + (a.quote ? QByteArray(1, a.quote) : QByteArray()) + a.value
                       + (a.quote ? QByteArray(1, a.quote) : QByteArray());
        }
        return out + (empty ? " />" : ">");
    }
};

using Rewrite = std::function<QByteArray(const QByteArray &)>;

// Every tag changed by f.
inline QByteArray EachTag(const QByteArray &page, const std::function<void(Tag &)> &f)
{
    QList<Piece> pieces = Pieces(page);
    for (Piece &p : pieces) {
        if (!p.tag)
            continue;
        Tag t = Tag::Of(p.bytes);
        // Even an f that changes nothing rewrites each tag through Written, so inner whitespace is
        // normalised in every EachTag view.
        f(t);
        p.bytes = t.Written();
    }
    return Joined(pieces);
}

// Between every two adjacent tags.
inline QByteArray BetweenTags(const QByteArray &page, const QByteArray &insert)
{
    const QList<Piece> pieces = Pieces(page);
    QByteArray out;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Only where a tag piece directly follows another; in "</td>\r\n\t<td>" the text between
        // them keeps them apart and nothing is inserted.
        if (i > 0 && pieces[i].tag && pieces[i - 1].tag)
            out += insert;
        out += pieces[i].bytes;
    }
    return out;
}

// Every text piece changed by f.
inline QByteArray EachText(const QByteArray &page, const std::function<QByteArray(const QByteArray &)> &f)
{
    QList<Piece> pieces = Pieces(page);
    // A text piece that starts with "<!" (a comment or declaration, together with any text merged
    // after it) is left as it is.
    for (Piece &p : pieces)
        if (!p.tag && !p.bytes.startsWith("<!"))
            p.bytes = f(p.bytes);
    return Joined(pieces);
}

enum class Spelling { Named, Decimal, Hex, CodePage, Utf8 };

// Every character reference of the text in one spelling.
inline QByteArray References(const QByteArray &text, Spelling spelling)
{
    static const QList<std::pair<QByteArray, uint>> names{
        {"amp", 38},   {"lt", 60},      {"gt", 62},      {"quot", 34},   {"apos", 39},    {"nbsp", 160},
        {"copy", 169}, {"middot", 183}, {"raquo", 187},  {"laquo", 171}, {"reg", 174},
    };
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A reference is "&", one to ten characters, then ";": semi > i + 1 excludes "&;" and semi
        // - i < 12 limits the length.
        const qsizetype semi = text[i] == '&' ? text.indexOf(';', i) : -1;
        uint code = 0;
        bool known = false;
        if (semi > i + 1 && semi - i < 12) {
            const QByteArray ref = text.mid(i + 1, semi - i - 1);
            if (ref.startsWith("#x") || ref.startsWith("#X"))
                code = ref.mid(2).toUInt(&known, 16);
            else if (ref.startsWith('#'))
                code = ref.mid(1).toUInt(&known, 10);
            else
                for (const auto &[n, c] : names)
                    if (n == ref) {
                        code = c;
                        known = true;
                    }
        }
        // Unknown references and code points above 0xFF are copied one byte at a time, starting
        // with the "&", so the loop continues inside them.
        if (!known || code > 0xFF) {
            out += text[i];
            continue;
        }
        // A recognised reference is replaced whole. For "&#183;": Named gives "&middot;", Decimal
        // "&#183;", Hex "&#xB7;", CodePage the single byte 0xB7, and Utf8 the two bytes C2 B7.
        i = semi;
        QByteArray name;
        for (const auto &[n, c] : names)
            if (c == code && name.isEmpty())
                name = n;
        // "&", "<" and ">" stay named references in the literal spellings so that the text does
        // not turn into markup; a quote or apostrophe becomes its plain character.
        const bool markup = code == '&' || code == '<' || code == '>';
        switch (spelling) {
        case Spelling::Named:
            // Codes with no entry in the table, such as 233, keep the decimal form in the named
            // view.
            out += name.isEmpty() ? "&#" + QByteArray::number(code) + ';' : '&' + name + ';';
            break;
        case Spelling::Decimal: out += "&#" + QByteArray::number(code) + ';'; break;
        case Spelling::Hex: out += "&#x" + QByteArray::number(code, 16).toUpper() + ';'; break;
        case Spelling::CodePage:
        case Spelling::Utf8:
            if (markup)
                out += '&' + name + ';';
            else if (code < 0x80 || spelling == Spelling::CodePage)
                out += char(code);
            else
                out += QString(QChar(char16_t(code))).toUtf8();
            break;
        }
    }
    return out;
}

// The page through a real rewriter; empty when it could not run.
inline QByteArray Rewriter(const QString &program, const QStringList &args, const QByteArray &page)
{
    QProcess p;
    p.start(program, args);
    // Gives up after 30 s to start or 60 s to finish and returns an empty page. The exit status is
    // not looked at, and only standard output is returned.
    if (!p.waitForStarted(30000))
        return {};
    p.write(page);
    // Closing standard input marks the end of the page for programs that read until end of input,
    // as tidy and xmllint with "-" do.
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return {};
    return p.readAllStandardOutput();
}

struct View {
    QByteArray name;
    Rewrite rewrite;
};

// Mixed case: every other letter a capital ("tAbLe").
inline QByteArray Mixed(QByteArray s)
{
    // Odd positions are raised after the caller lowers the whole name: "table" gives "tAbLe".
    for (qsizetype i = 1; i < s.size(); i += 2)
        s[i] = QByteArray(1, s[i]).toUpper()[0];
    return s;
}

inline const QList<View> &Views()
{
    // Built once, on the first call, and shared by every later call.
    static const QList<View> views{
        {"tags in lower case",
         [](const QByteArray &p) {
             return EachTag(p, [](Tag &t) {
                 t.name = t.name.toLower();
                 for (auto &a : t.attributes)
                     a.name = a.name.toLower();
             });
         }},
        {"tags in capitals",
         [](const QByteArray &p) {
             return EachTag(p, [](Tag &t) {
                 t.name = t.name.toUpper();
                 for (auto &a : t.attributes)
                     a.name = a.name.toUpper();
             });
         }},
        {"tags in mixed case",
         [](const QByteArray &p) {
             return EachTag(p, [](Tag &t) {
                 t.name = Mixed(t.name.toLower());
                 for (auto &a : t.attributes)
                     a.name = Mixed(a.name.toLower());
             });
         }},
        {"attributes in double quotes",
         [](const QByteArray &p) {
             // A value that already contains a double quote keeps its own quoting, since wrapping
             // it in the same character would end it early. Attributes without a value are left
             // bare.
             return EachTag(p, [](Tag &t) {
                 for (auto &a : t.attributes)
                     if (a.hasValue && !a.value.contains('"'))
                         a.quote = '"';
             });
         }},
        {"attributes in single quotes",
         [](const QByteArray &p) {
             return EachTag(p, [](Tag &t) {
                 for (auto &a : t.attributes)
                     if (a.hasValue && !a.value.contains('\''))
                         a.quote = '\'';
             });
         }},
        {"line breaks between tags", [](const QByteArray &p) { return BetweenTags(p, "\r\n    "); }},
        {"empty tags as <br />",
         [](const QByteArray &p) {
             return EachTag(p, [](Tag &t) {
                 // Matched without regard to case, so "<BR>" is written "<BR />" as well.
                 if (t.name.toLower() == "br")
                     t.empty = true;
             });
         }},
        {"references named", [](const QByteArray &p) { return EachText(p, [](const QByteArray &t) { return References(t, Spelling::Named); }); }},
        {"references decimal", [](const QByteArray &p) { return EachText(p, [](const QByteArray &t) { return References(t, Spelling::Decimal); }); }},
        {"references hex", [](const QByteArray &p) { return EachText(p, [](const QByteArray &t) { return References(t, Spelling::Hex); }); }},
        {"references as the code page's character",
         [](const QByteArray &p) { return EachText(p, [](const QByteArray &t) { return References(t, Spelling::CodePage); }); }},
        {"references as UTF-8 characters",
         [](const QByteArray &p) { return EachText(p, [](const QByteArray &t) { return References(t, Spelling::Utf8); }); }},
        {"a comment between tags", [](const QByteArray &p) { return BetweenTags(p, "<!-- a note -->"); }},
        {"tidy -q -asxhtml",
         [](const QByteArray &p) { return Rewriter(QStringLiteral("tidy"), {QStringLiteral("-q"), QStringLiteral("-asxhtml")}, p); }},
        {"tidy -q --wrap 40",
         [](const QByteArray &p) {
             return Rewriter(QStringLiteral("tidy"), {QStringLiteral("-q"), QStringLiteral("--wrap"), QStringLiteral("40")}, p);
         }},
        {"xmllint --html --format",
         [](const QByteArray &p) {
             return Rewriter(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--format"), QStringLiteral("-")}, p);
         }},
    };
    return views;
}

// The view of that name.
inline const View &Named(QByteArrayView name)
{
    for (const View &v : Views())
        if (v.name == name)
            return v;
    // An unknown name aborts the test run rather than returning a view.
    qFatal("no view %s", name.toByteArray().constData());
}

} // namespace tw::test::views
