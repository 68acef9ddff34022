/*
 * Converts between Qt strings and Windows-1252 bytes through one table for bytes 0x80–0x9F, which
 * CodePageByte also searches backwards to encode. Decoding never fails and keeps one character per
 * byte. Cp1252 refuses a whole text at its first unit without a byte, ToCp1252 puts '?' there, and
 * ToCp1252Html writes a numeric reference. Unfit, SameName and Either serve messages and name
 * matching.
 */
#include "platform/Text.h"

#include <QList>
#include <QStringList>

namespace {
// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined, which
// map to the C1 control of the same number like the system converter does.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The character's byte in the code page, or nothing.
std::optional<char> CodePageByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // A C1 control keeps its own number only where the table's slot is undefined: U+0081 gives
    // byte 0x81, but U+0080 has none, as byte 0x80 means U+20AC.
    if (c >= 0x80 && c <= 0x9F)
        return kHigh[c - 0x80] ? std::nullopt : std::optional(static_cast<char>(c));
    // Reverse lookup: U+20AC is found at slot 0 and gives byte 0x80.
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == c)
            return static_cast<char>(0x80 + k);
    return std::nullopt;
}
} // namespace

namespace Text {

QString FromCp1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80])
            d[i] = QChar(kHigh[b - 0x80]);
        else
            d[i] = QChar(b);
    }
    return out;
}

std::optional<QByteArray> Cp1252(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    // Works per UTF-16 unit, so a character beyond U+FFFF, held as two surrogates, has no byte and
    // refuses the whole text.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const std::optional<char> b = CodePageByte(text[i].unicode());
        if (!b)
            return std::nullopt;
        out[i] = *b;
    }
    return out;
}

QByteArray ToCp1252(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = CodePageByte(text[i].unicode()).value_or('?');
    return out;
}

QByteArray ToCp1252Html(QStringView text)
{
    QByteArray out;
    for (const char32_t c : text.toUcs4()) {
        // The three markup characters are tested before the byte lookup, as each has a byte of its
        // own; a code point such as U+1F600 becomes "&#128512;".
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (const std::optional<char> b = c <= 0xFFFF ? CodePageByte(char16_t(c)) : std::nullopt)
            out += *b;
        else
            out += "&#" + QByteArray::number(uint(c)) + ';';
    }
    return out;
}

QStringList Unfit(QStringView text)
{
    QStringList out;
    // Each code point is tested on its own, so an emoji is listed once, not as two surrogates.
    for (const uint code : text.toUcs4()) {
        const char32_t c = code;
        const QString one = QString::fromUcs4(&c, 1);
        if (!Cp1252(one) && !out.contains(one))
            out << one;
    }
    return out;
}

namespace {
// Only A–Z are lowered, so bytes and units outside ASCII must match exactly.
template <typename C> C AsciiLower(C c) { return c >= C('A') && c <= C('Z') ? C(c + ('a' - 'A')) : c; }

template <typename C> bool SameAscii(const C *a, const C *b, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}
} // namespace

bool SameName(QStringView a, QStringView b) { return a.size() == b.size() && SameAscii(a.utf16(), b.utf16(), a.size()); }

bool SameName(QByteArrayView a, QByteArrayView b) { return a.size() == b.size() && SameAscii(a.data(), b.data(), a.size()); }

QString Either(const QStringList &items)
{
    // No items give an empty text and one item gives itself; {"a", "b"} gives "a, or b".
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(", or ") + items.last();
}

} // namespace Text
