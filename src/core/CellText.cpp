#include "core/CellText.h"

#include "core/Misc.h"

#include <algorithm>
#include <cstring>

namespace CellText {

QByteArray Of(QByteArray cell, Blanks blanks)
{
    const QByteArray text = Misc::CleanHTML(cell, false, true, false);
    return blanks == Blanks::Trim ? Trim(text) : text;
}

QByteArray Trim(const QByteArray &text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    return text.mid(b, e - b);
}

namespace {

// One character of a page as a browser shows it: a blank of any kind, or the
// bytes a character stands for here. Pages are in the code page or in UTF-8;
// a character from a reference is its code page byte below 0x100 and UTF-8
// above, so it meets the same character written out.
struct Shown {
    qsizetype length = 0; // page bytes it takes, 0 at the end
    bool blank = false;
    int size = 0; // bytes of the character
    char bytes[4] = {};
};

bool IsBlank(char32_t c)
{
    return c == 0x20 || c == 0x09 || c == 0x0A || c == 0x0C || c == 0x0D || c == 0xA0 || c == 0x1680
           || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
           || c == 0x3000;
}

void SetCharacter(Shown &s, char32_t c)
{
    if (IsBlank(c)) {
        s.blank = true;
    } else if (c < 0x100) {
        // 0x80..0x9F: pages in the code page number its dashes and quotes by
        // their bytes there, as browsers read them.
        s.bytes[s.size++] = char(c);
    } else if (c < 0x800) {
        s.bytes[s.size++] = char(0xC0 | (c >> 6));
        s.bytes[s.size++] = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s.bytes[s.size++] = char(0xE0 | (c >> 12));
        s.bytes[s.size++] = char(0x80 | ((c >> 6) & 0x3F));
        s.bytes[s.size++] = char(0x80 | (c & 0x3F));
    } else {
        s.bytes[s.size++] = char(0xF0 | (c >> 18));
        s.bytes[s.size++] = char(0x80 | ((c >> 12) & 0x3F));
        s.bytes[s.size++] = char(0x80 | ((c >> 6) & 0x3F));
        s.bytes[s.size++] = char(0x80 | (c & 0x3F));
    }
}

// The length of the character reference t starts with, 0 for none. As a
// browser reads them: the common names in any case and without their
// semicolon, a number takes every digit that follows.
qsizetype Reference(QByteArrayView t, char32_t &code)
{
    if (t.size() < 3 || t[0] != '&')
        return 0;
    qsizetype n = 0;
    if (t[1] == '#') {
        const bool hex = (t[2] | 0x20) == 'x';
        const qsizetype from = hex ? 3 : 2;
        uint32_t value = 0;
        for (n = from; n < t.size(); ++n) {
            const char c = t[n];
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
                d = (c | 0x20) - 'a' + 10;
            else
                break;
            value = std::min<uint32_t>(value * (hex ? 16 : 10) + uint32_t(d), 0x110000);
        }
        if (n == from)
            return 0;
        code = value == 0 || value > 0x10FFFF ? 0xFFFD : char32_t(value);
    } else {
        static constexpr std::pair<QByteArrayView, char32_t> names[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
        for (const auto &[name, c] : names) {
            if (t.size() > name.size() && t.sliced(1, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
                n = 1 + name.size();
                code = c;
                break;
            }
        }
        if (n == 0)
            return 0;
    }
    return n < t.size() && t[n] == ';' ? n + 1 : n;
}

// The length of a whole UTF-8 sequence of two bytes or more that t starts
// with, 0 for none.
qsizetype Utf8At(QByteArrayView t, char32_t &code)
{
    const auto lead = uchar(t[0]);
    const int n = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (n == 0 || t.size() < n)
        return 0;
    char32_t c = lead & (0x7F >> n);
    for (int i = 1; i < n; ++i) {
        if ((uchar(t[i]) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (uchar(t[i]) & 0x3F);
    }
    code = c;
    return n;
}

Shown ShownAt(QByteArrayView t)
{
    Shown s;
    if (t.isEmpty())
        return s;
    char32_t code = 0;
    if (const qsizetype n = Reference(t, code)) {
        s.length = n;
        SetCharacter(s, code);
    } else if (const qsizetype m = Utf8At(t, code)) {
        s.length = m;
        s.blank = IsBlank(code);
        if (!s.blank)
            for (s.size = 0; s.size < m; ++s.size)
                s.bytes[s.size] = t[s.size];
    } else {
        // A lone 0xA0 is the code page's no-break space.
        s.length = 1;
        SetCharacter(s, uchar(t[0]));
    }
    return s;
}

bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

// The length of the tag t starts with ("<b>", "</FONT>", a cut "</table"),
// 0 for none. A tag of the page runs to its ">"; one the label holds may
// end where the label ends.
qsizetype TagLength(QByteArrayView t, bool mayBeCut)
{
    const qsizetype name = t.size() > 1 && t[1] == '/' ? 2 : 1;
    if (t.size() <= name || t[0] != '<' || !IsNameStart(t[name]))
        return 0;
    const qsizetype close = t.indexOf('>', name);
    return close >= 0 ? close + 1 : mayBeCut ? t.size() : 0;
}

bool IsClosingTag(QByteArrayView t) { return t.size() > 1 && t[1] == '/'; }

// The page bytes the label's tag takes where t starts, -1 when t starts with
// no such tag. Tags compare as a browser reads them: by their name in any
// case, whatever attributes the page's tag carries; a cut tag of the label
// ("</table") by its letters alone, as a plain search would.
qsizetype TagAt(QByteArrayView t, QByteArrayView tag)
{
    qsizetype n = IsClosingTag(tag) ? 2 : 1;
    while (n < tag.size() && IsNameChar(tag[n]))
        ++n;
    if (t.size() < n || t.first(n).compare(tag.first(n), Qt::CaseInsensitive) != 0)
        return -1;
    if (n == tag.size())
        return n;
    if (n < t.size() && IsNameChar(t[n]))
        return -1;
    const qsizetype length = TagLength(t, false);
    return length > 0 ? length : -1;
}

// Where the label (in its shown form) ends when the page shows it from
// position at on, -1 when it does not.
qsizetype ShowsAt(QByteArrayView page, QByteArrayView label, qsizetype at)
{
    QByteArrayView t = page.sliced(at);
    for (qsizetype j = 0; j < label.size();) {
        if (const qsizetype tagLength = TagLength(label.sliced(j), true)) {
            const QByteArrayView tag = label.sliced(j, tagLength);
            // Between the label's text and a tag it holds after it
            // ("Cap<br>"), blanks and closing tags show as nothing:
            // "Cap</FONT> <BR>" is what a browser shows as "Cap<br>".
            const bool afterText = j > 0 && label[j - 1] != '>';
            qsizetype m;
            while ((m = TagAt(t, tag)) < 0) {
                const Shown s = ShownAt(t);
                qsizetype skip = 0;
                if (afterText && s.blank)
                    skip = s.length;
                else if (afterText && IsClosingTag(t))
                    skip = TagLength(t, false);
                if (skip == 0)
                    return -1;
                t = t.sliced(skip);
            }
            t = t.sliced(m);
            j += tagLength;
            // Between a tag the label holds before its text and the text
            // ("<b>Upgrades"), blanks and opening tags show as nothing.
            if (j < label.size() && TagLength(label.sliced(j), true) == 0) {
                while (true) {
                    const Shown s = ShownAt(t);
                    const qsizetype skip = s.blank ? s.length : IsClosingTag(t) ? 0 : TagLength(t, false);
                    if (skip == 0)
                        break;
                    t = t.sliced(skip);
                }
            }
            continue;
        }
        Shown s = ShownAt(t);
        if (label[j] == ' ') {
            if (!s.blank)
                return -1;
            while (s.blank) {
                t = t.sliced(s.length);
                s = ShownAt(t);
            }
            ++j;
            continue;
        }
        if (s.length == 0 || s.blank || label.size() - j < s.size
            || label.sliced(j, s.size) != QByteArrayView(s.bytes, s.size))
            return -1;
        t = t.sliced(s.length);
        j += s.size;
    }
    return page.size() - t.size();
}

// The next place at or after from where c stands, page.size() for none.
qsizetype Next(QByteArrayView page, char c, qsizetype from)
{
    if (from >= page.size())
        return page.size();
    const void *hit = std::memchr(page.data() + from, c, size_t(page.size() - from));
    return hit ? static_cast<const char *>(hit) - page.data() : page.size();
}

} // namespace

QByteArray Label(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    bool blank = false;
    while (!text.isEmpty()) {
        const Shown s = ShownAt(text);
        text = text.sliced(s.length);
        if (s.blank) {
            blank = true;
            continue;
        }
        if (blank && !out.isEmpty())
            out += ' ';
        blank = false;
        out.append(s.bytes, s.size);
    }
    return out;
}

QByteArray LabelOf(QByteArray cell) { return Label(Misc::CleanHTML(cell, false, false, false)); }

qsizetype FindLabel(QByteArrayView shown, std::span<const QByteArrayView> labels)
{
    qsizetype i = 0;
    for (const QByteArrayView label : labels) {
        if (shown == label)
            return i;
        ++i;
    }
    return -1;
}

qsizetype FindShown(QByteArrayView page, QByteArrayView label, qsizetype from, qsizetype *end)
{
    const QByteArray want = Label(label);
    if (want.isEmpty() || from < 0)
        return -1;
    // A place to try starts with the label's first byte or, unless that
    // starts a tag, with a reference.
    const char first = want[0];
    const bool byReference = first != '&' && TagLength(want, true) == 0;
    qsizetype nextFirst = Next(page, first, from), nextAmp = byReference ? Next(page, '&', from) : page.size();
    while (true) {
        const qsizetype at = std::min(nextFirst, nextAmp);
        if (at >= page.size())
            return -1;
        if (const qsizetype e = ShowsAt(page, want, at); e >= 0) {
            if (end)
                *end = e;
            return at;
        }
        if (at == nextFirst)
            nextFirst = Next(page, first, at + 1);
        if (at == nextAmp)
            nextAmp = Next(page, '&', at + 1);
    }
}

} // namespace CellText
