#include "core/CellText.h"

#include "core/Misc.h"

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

// The length of the blank, tab or no-break space t starts with, 0 for none.
// A reference reads as a browser reads it: "&nbsp" needs no semicolon, and
// a number takes every digit that follows.
qsizetype BlankAt(QByteArrayView t)
{
    if (t.isEmpty())
        return 0;
    if (t[0] == ' ' || t[0] == '\t' || t[0] == '\xA0')
        return 1;
    if (t.startsWith("\xC2\xA0"))
        return 2;
    if (t[0] != '&' || t.size() < 2)
        return 0;
    qsizetype n = 0;
    if (t.size() >= 5 && t.sliced(1, 4).compare("nbsp", Qt::CaseInsensitive) == 0) {
        n = 5;
    } else if (t[1] == '#') {
        const bool hex = t.size() > 2 && (t[2] | 0x20) == 'x';
        const auto digit = [hex](char c) {
            return (c >= '0' && c <= '9') || (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f');
        };
        const qsizetype from = hex ? 3 : 2;
        for (n = from; n < t.size() && digit(t[n]); ++n) {
        }
        bool ok = false;
        if (t.sliced(from, n - from).toUInt(&ok, hex ? 16 : 10) != 0xA0 || !ok)
            return 0;
    } else {
        return 0;
    }
    return n < t.size() && t[n] == ';' ? n + 1 : n;
}

// The same at t's end.
qsizetype BlankBefore(QByteArrayView t)
{
    if (t.endsWith("\xC2\xA0"))
        return 2;
    if (!t.isEmpty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\xA0'))
        return 1;
    const qsizetype amp = t.lastIndexOf('&');
    return amp >= 0 && BlankAt(t.sliced(amp)) == t.size() - amp ? t.size() - amp : 0;
}

} // namespace

QByteArray TrimNoBreak(const QByteArray &text)
{
    QByteArrayView t(text);
    while (const qsizetype n = BlankAt(t))
        t = t.sliced(n);
    while (const qsizetype n = BlankBefore(t))
        t = t.chopped(n);
    return t.toByteArray();
}

} // namespace CellText
