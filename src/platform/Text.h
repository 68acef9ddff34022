#pragma once
// Windows-1252 is the code page of every 8-bit text the program keeps (pages,
// set files, settings). Text stays bytes until it reaches the screen.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Text {

QString FromCp1252(QByteArrayView bytes);
// The one test of whether a text fits the code page: its bytes, or nothing
// when a character has no byte there. Every text the user typed reaches
// the code page through it (or through Vb::BoxText, which names the box).
std::optional<QByteArray> Cp1252(QStringView text);
// For text made from the code page's bytes (captions, cells, symbols read
// from a file), which always fits: characters without a byte become '?'.
QByteArray ToCp1252(QStringView text);
// Text for an HTML page kept in the code page: each character's byte where
// it has one, else a decimal character reference ("&#21320;"), and "&",
// "<" and ">" as references.
QByteArray ToCp1252Html(QStringView text);
// The characters of the text that have no byte in the code page, each once,
// in order (an emoji is one character).
QStringList Unfit(QStringView text);

// Whether two names (of files, symbols, labels, keys) are the same without
// regard to letter case, in ASCII alone: whatever the desktop's locale (a
// Turkish one lowers "I" to a dotless "ı"), and no letter of another
// alphabet passes for an ASCII one (the long "ſ" for "s").
bool SameName(QStringView a, QStringView b);
bool SameName(QByteArrayView a, QByteArrayView b);

// Choices told in a message: "a", "a, or b", "a, b, or c".
QString Either(const QStringList &items);

// What a refusal tells of a text the desktop reads otherwise, for numbers
// and dates alike: the desktop's readings joined by "or", and for each
// reading, the program's last, the form to type for it ("9125 for 9125,
// or 9.1250 for 9,125").
struct Readings {
    QString desktop, offers;
};
template <class T, class Shown, class Form>
Readings TellReadings(const std::vector<T> &desktop, const std::optional<T> &program, Shown shown, Form form)
{
    QStringList readings, offers;
    for (const T &v : desktop) {
        readings << shown(v);
        offers << QStringLiteral("%1 for %2").arg(form(v), shown(v));
    }
    if (program)
        offers << QStringLiteral("%1 for %2").arg(form(*program), shown(*program));
    return {readings.join(QStringLiteral(" or ")), Either(offers)};
}

} // namespace Text
