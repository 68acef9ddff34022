/*
 * Decodes a stored page, which may carry HTTP reply heads in front of its body, into text by
 * browser rules. Decode takes the body from Body, then tries a byte order mark, then the last
 * head's Content-Type charset (HeaderCharset through CharsetOf), then a prescan of the body's
 * first 1024 bytes (MetaCharset through NextAttribute). A found name is trimmed and lowered
 * (Label), matched against fixed label lists or a QStringDecoder (Classify), then given one name
 * (Canonical) and decoded (DecodeAs); Windows-1252 is the fallback. ElementCharset and
 * ChangeEncoding serve the parser later, redoing the decode only when Decode's result was not
 * certain.
 */
#include "core/PageCharset.h"

#include "platform/Text.h"

#include <QStringDecoder>

#include <algorithm>
#include <initializer_list>

namespace PageCharset {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Only ASCII letters are lowered; bytes above 127 stay as they are.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

bool StartsWithAnyCase(QByteArrayView t, qsizetype at, QByteArrayView what)
{
    // The size check comes first so sliced stays in range: with at 10, a 7-byte word and 16 bytes,
    // 17 > 16 gives false.
    return at + what.size() <= t.size() && t.sliced(at, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// The encodings a page can name, as browsers take the names: the labels of
// UTF-8, UTF-16 and Windows-1252 (ISO-8859-1 and US-ASCII among them);
// any other name goes to the system's converters.
enum class Known { Utf8, Utf16LE, Utf16BE, Cp1252, Other, Unknown };

Known Classify(QByteArrayView label)
{
    // The lists hold lowered labels and lookup is an exact compare, so callers must pass a name
    // through Label first, as Decoder does.
    static const std::initializer_list<QByteArrayView> utf8{"unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8",
                                                            "utf-8", "utf8", "x-unicode20utf8"};
    static const std::initializer_list<QByteArrayView> utf16le{"csunicode", "iso-10646-ucs-2", "ucs-2", "unicode",
                                                               "unicodefeff", "utf-16", "utf-16le"};
    static const std::initializer_list<QByteArrayView> utf16be{"unicodefffe", "utf-16be"};
    static const std::initializer_list<QByteArrayView> cp1252{
        "ansi_x3.4-1968", "ascii", "cp1252", "cp819", "csisolatin1", "ibm819", "iso-8859-1", "iso-ir-100",
        "iso8859-1", "iso88591", "iso_8859-1", "iso_8859-1:1987", "l1", "latin1", "us-ascii", "windows-1252",
        "x-cp1252", "x-user-defined"};
    const auto in = [label](const std::initializer_list<QByteArrayView> &names) {
        return std::find(names.begin(), names.end(), label) != names.end();
    };
    // An empty label such as "charset=" is Unknown, so Decode goes on to the meta prescan instead
    // of the converters.
    if (label.isEmpty())
        return Known::Unknown;
    if (in(utf8))
        return Known::Utf8;
    if (in(utf16le))
        return Known::Utf16LE;
    if (in(utf16be))
        return Known::Utf16BE;
    if (in(cp1252))
        return Known::Cp1252;
    // A name on no list is known only if a QStringDecoder built from it is valid.
    return QStringDecoder(label.toByteArray().constData()).isValid() ? Known::Other : Known::Unknown;
}

QByteArray Label(QByteArrayView name)
{
    QByteArray l = name.trimmed().toByteArray();
    for (char &c : l)
        c = Lower(c);
    return l;
}

// The charset a Content-Type value or a meta tag's content names: the first
// "charset" followed by "=", its value quoted or up to a blank or ";".
QByteArray CharsetOf(QByteArrayView content)
{
    // Each pass looks for "charset" from at. When no "=" follows it, the search resumes after the
    // word: in "charsetx; charset=utf-8" the first match fails at "x", the second at 10 gives
    // "utf-8".
    for (qsizetype at = 0;;) {
        qsizetype p = -1;
        for (qsizetype i = at; i + 7 <= content.size(); ++i) {
            if (StartsWithAnyCase(content, i, "charset")) {
                p = i + 7;
                break;
            }
        }
        if (p < 0)
            return {};
        while (p < content.size() && IsSpace(content[p]))
            ++p;
        if (p >= content.size() || content[p] != '=') {
            at = p;
            continue;
        }
        ++p;
        while (p < content.size() && IsSpace(content[p]))
            ++p;
        if (p >= content.size())
            return {};
        // A quoted value runs to the same quote; with no closing quote the result is empty.
        if (content[p] == '"' || content[p] == '\'') {
            const qsizetype close = content.indexOf(content[p], p + 1);
            return close < 0 ? QByteArray() : content.sliced(p + 1, close - p - 1).toByteArray();
        }
        // An unquoted value stops at a blank or ";", so "utf-8;x" and "utf-8\r" both give "utf-8".
        qsizetype e = p;
        while (e < content.size() && !IsSpace(content[e]) && content[e] != ';')
            ++e;
        return content.sliced(p, e - p).toByteArray();
    }
}

// The prescan's reading of one attribute at p, as the HTML standard gives
// it: names and unquoted values in small letters. False at the tag's end or
// the bytes' end.
bool NextAttribute(QByteArrayView t, qsizetype &p, QByteArray &name, QByteArray &value)
{
    name.clear();
    value.clear();
    while (p < t.size() && (IsSpace(t[p]) || t[p] == '/'))
        ++p;
    if (p >= t.size() || t[p] == '>')
        return false;
    for (;; ++p) {
        if (p >= t.size())
            return false;
        const char c = t[p];
        // An "=" before any name byte becomes part of the name, so "=x" starts a name "=x".
        if (c == '=' && !name.isEmpty()) {
            ++p;
            break;
        }
        if (IsSpace(c)) {
            while (p < t.size() && IsSpace(t[p]))
                ++p;
            if (p >= t.size())
                return false;
            // A name followed by blanks and no "=" has no value; p is left on the next byte for
            // the following call.
            if (t[p] != '=')
                return true;
            ++p;
            break;
        }
        if (c == '/' || c == '>')
            return true;
        name += Lower(c);
    }
    while (p < t.size() && IsSpace(t[p]))
        ++p;
    if (p >= t.size())
        return false;
    if (t[p] == '"' || t[p] == '\'') {
        const char quote = t[p++];
        for (; p < t.size(); ++p) {
            if (t[p] == quote) {
                ++p;
                return true;
            }
            // A quoted value is lowered too, and a quote left open up to the end of the bytes
            // returns false.
            value += Lower(t[p]);
        }
        return false;
    }
    // "name= >" gives an empty value, with p left on ">" so the next call returns false.
    if (t[p] == '>')
        return true;
    for (; p < t.size() && !IsSpace(t[p]) && t[p] != '>'; ++p)
        value += Lower(t[p]);
    // An unquoted value that reaches the end of the bytes returns false, so an attribute cut off
    // by the 1024-byte limit does not count.
    return p < t.size();
}

Known Decoder(QByteArrayView label, QByteArray &name)
{
    // name receives the lowered label, which DecodeAs and Canonical later need for Known::Other.
    name = Label(label);
    return Classify(name);
}

// The encoding's one name, whichever of its labels named it; the default
// for a name the decoder does not know.
QByteArray Canonical(Known known, const QByteArray &label)
{
    switch (known) {
    case Known::Utf8:
        return "utf-8";
    case Known::Utf16LE:
        return "utf-16le";
    case Known::Utf16BE:
        return "utf-16be";
    case Known::Other:
        // Qt's own name for the converter, lowered; an invalid decoder falls through to
        // Windows-1252 like Cp1252 and Unknown.
        if (QStringDecoder d(label.constData()); d.isValid() && d.name())
            return QByteArray(d.name()).toLower();
        break;
    case Known::Cp1252:
    case Known::Unknown:
        break;
    }
    return "windows-1252";
}

// The label of the encoding a declaration in the page's own bytes names;
// empty when the decoder knows none by that name. A page that names UTF-16
// in its own bytes is not UTF-16: its tags would not read so.
QByteArray NamedInPage(QByteArrayView charset)
{
    QByteArray label;
    const Known known = Decoder(charset, label);
    if (known == Known::Unknown)
        return {};
    if (known == Known::Utf16LE || known == Known::Utf16BE)
        return "utf-8";
    // The lowered label is returned, not the canonical name; callers classify it again.
    return label;
}

QString DecodeAs(Known known, const QByteArray &name, QByteArrayView body)
{
    switch (known) {
    case Known::Utf8:
        return QStringDecoder(QStringConverter::Utf8)(body);
    case Known::Utf16LE:
        return QStringDecoder(QStringConverter::Utf16LE)(body);
    case Known::Utf16BE:
        return QStringDecoder(QStringConverter::Utf16BE)(body);
    case Known::Other:
        // Other with a name Qt no longer accepts falls through to the Windows-1252 reading.
        if (QStringDecoder d(name.constData()); d.isValid())
            return d(body);
        break;
    case Known::Cp1252:
    case Known::Unknown:
        break;
    }
    return Text::FromCp1252(body);
}

// The length of the reply head the bytes begin with, up to and with the
// blank line after it; 0 when they begin with none.
qsizetype HeadLength(QByteArrayView page)
{
    if (!page.startsWith("HTTP/"))
        return 0;
    // The earlier of the CRLF and LF blank lines ends the head: "HTTP/1.1 200 OK\r\n\r\n" has crlf
    // at 15 and a length of 19.
    const qsizetype crlf = page.indexOf("\r\n\r\n"), lf = page.indexOf("\n\n");
    if (crlf < 0 && lf < 0)
        return 0;
    return crlf >= 0 && (lf < 0 || crlf < lf) ? crlf + 4 : lf + 2;
}

} // namespace

QByteArrayView Body(QByteArrayView page)
{
    // Interim replies (1xx) may stand before the final one.
    for (qsizetype head; (head = HeadLength(page)) > 0;)
        page = page.sliced(head);
    return page;
}

QByteArray HeaderCharset(QByteArrayView page)
{
    QByteArray charset;
    for (qsizetype length; (length = HeadLength(page)) > 0; page = page.sliced(length)) {
        // The final reply's head counts.
        const QByteArrayView head = page.first(length);
        // Clearing per head keeps only the final reply's charset; within one head, the last
        // Content-Type line wins.
        charset.clear();
        for (qsizetype line = head.indexOf('\n'); line >= 0; line = head.indexOf('\n', line + 1)) {
            // Only lines after a newline are checked, so the status line never matches; line + 14
            // skips the newline and the 13 bytes of "content-type:".
            if (!StartsWithAnyCase(head, line + 1, "content-type:"))
                continue;
            qsizetype end = head.indexOf('\n', line + 1);
            if (end < 0)
                end = head.size();
            charset = CharsetOf(head.sliced(line + 14, end - line - 14));
        }
    }
    return charset.trimmed();
}

QByteArray MetaCharset(QByteArrayView body)
{
    // The prescan reads at most the first 1024 bytes.
    const QByteArrayView t = body.first(std::min<qsizetype>(body.size(), 1024));
    QByteArray name, value;
    for (qsizetype p = 0; p < t.size();) {
        if (t.sliced(p).startsWith("<!--")) {
            // Up to the first "-->" whose ">" comes after the "<".
            const qsizetype close = t.indexOf("-->", p + 2);
            if (close < 0)
                return {};
            p = close + 3;
            continue;
        }
        // "<meta" counts only when a blank or "/" follows; p += 6 steps past that byte.
        if (StartsWithAnyCase(t, p, "<meta") && p + 5 < t.size() && (IsSpace(t[p + 5]) || t[p + 5] == '/')) {
            p += 6;
            QList<QByteArray> seen;
            bool gotPragma = false;
            int needPragma = -1; // -1 unknown, 0 no, 1 yes
            QByteArray charset;
            while (NextAttribute(t, p, name, value)) {
                // A repeated attribute name is ignored; its first occurrence counts.
                if (seen.contains(name))
                    continue;
                seen.append(name);
                if (name == "http-equiv") {
                    gotPragma = gotPragma || value == "content-type";
                } else if (name == "content") {
                    const QByteArray c = CharsetOf(value);
                    // A content charset is kept only when none was set yet, while a later charset
                    // attribute overwrites it and drops the need for http-equiv.
                    if (!c.isEmpty() && charset.isEmpty()) {
                        charset = c;
                        needPragma = 1;
                    }
                } else if (name == "charset") {
                    charset = value;
                    needPragma = 0;
                }
            }
            // The content form needs http-equiv="content-type"; a meta with neither form, or an
            // empty charset, is skipped and scanning goes on.
            if (needPragma < 0 || (needPragma == 1 && !gotPragma) || charset.isEmpty())
                continue;
            // A name the decoder does not know lets the scan go on to later metas.
            if (QByteArray label = NamedInPage(charset); !label.isEmpty())
                return label;
            continue;
        }
        const bool closing = p + 1 < t.size() && t[p] == '<' && t[p + 1] == '/';
        if (t[p] == '<' && p + 1 < t.size() && (IsLetter(t[p + 1]) || (closing && p + 2 < t.size() && IsLetter(t[p + 2])))) {
            // Any other tag is skipped name first, then attribute by attribute, so a "<meta"
            // inside a quoted value is never taken for a tag.
            while (p < t.size() && !IsSpace(t[p]) && t[p] != '>')
                ++p;
            while (NextAttribute(t, p, name, value)) {
            }
            continue;
        }
        // "<!", "<?" and "</" not followed by a letter skip to the next ">"; with none left, the
        // scan ends empty.
        if (t[p] == '<' && p + 1 < t.size() && (t[p + 1] == '!' || t[p + 1] == '/' || t[p + 1] == '?')) {
            const qsizetype close = t.indexOf('>', p);
            if (close < 0)
                return {};
            p = close + 1;
            continue;
        }
        ++p;
    }
    return {};
}

Decoded Decode(QByteArrayView page)
{
    QByteArrayView body = Body(page);
    // A byte order mark overrides every declaration, counts as certain and is dropped from the
    // text.
    if (body.startsWith("\xEF\xBB\xBF"))
        return {DecodeAs(Known::Utf8, {}, body.sliced(3)), "utf-8", true};
    if (body.startsWith("\xFE\xFF"))
        return {DecodeAs(Known::Utf16BE, {}, body.sliced(2)), "utf-16be", true};
    if (body.startsWith("\xFF\xFE"))
        return {DecodeAs(Known::Utf16LE, {}, body.sliced(2)), "utf-16le", true};
    QByteArray name;
    Known known = Decoder(HeaderCharset(page), name);
    // A header charset counts as certain only when the decoder knows it; else the meta charset, or
    // Windows-1252 when that is unknown too, is used uncertain.
    const bool certain = known != Known::Unknown;
    if (!certain)
        known = Decoder(MetaCharset(body), name);
    return {DecodeAs(known, name, body), Canonical(known, name), certain};
}

QByteArray ElementCharset(QByteArrayView charset, QByteArrayView httpEquiv, QByteArrayView content)
{
    // An empty charset attribute names nothing, so the http-equiv form still gets its turn.
    if (!charset.isNull())
        if (QByteArray label = NamedInPage(charset); !label.isEmpty())
            return label;
    // http-equiv must equal "content-type" in full, in any case, with no trimming.
    if (httpEquiv.isNull() || content.isNull() || httpEquiv.compare("content-type", Qt::CaseInsensitive) != 0)
        return {};
    return NamedInPage(CharsetOf(content));
}

std::optional<Decoded> ChangeEncoding(QByteArrayView page, const Decoded &was, QByteArrayView charset)
{
    QByteArray label;
    // NamedInPage returns empty for an unknown name, which Decoder classifies as Unknown, and maps
    // UTF-16 to "utf-8".
    const Known known = Decoder(NamedInPage(charset), label);
    if (was.certain || known == Known::Unknown)
        return std::nullopt;
    const QByteArray encoding = Canonical(known, label);
    // Encodings are compared by canonical name, so a meta naming "latin1" on a page read as
    // "windows-1252" changes nothing.
    if (encoding == was.encoding)
        return std::nullopt;
    return Decoded{DecodeAs(known, label, Body(page)), encoding, true};
}

} // namespace PageCharset
