/*
 * Converts between numbers and text by the program's runtime rules: banker's rounding,
 * range-checked 16- and 32-bit whole numbers, lenient reading of typed figures, and printing with
 * a point as the decimal mark. ParseNumber is the one reader. CDbl turns its failure into Type
 * mismatch, and ReadInt turns both that failure and CInt's Overflow into no value. The printers
 * write through General or to_chars, so ParseNumber can read their output back whatever the
 * desktop locale.
 */
#include "platform/Vb.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Vb {

double RoundHalfEven(double v)
{
    // For example, 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, as long as nothing has changed the
    // floating-point rounding mode.
    return std::nearbyint(v); // default rounding mode is to-nearest-even
}

int16_t CInt(double v)
{
    // NaN fails every comparison, so without this test it would pass the range test below and
    // reach the cast.
    if (std::isnan(v))
        throw VbError::Overflow();
    const double r = RoundHalfEven(v);
    // The range is tested after rounding: 32767.4 rounds to 32767 and fits, while 32767.5 rounds
    // to 32768 and overflows.
    if (r < -32768.0 || r > 32767.0)
        throw VbError::Overflow();
    return static_cast<int16_t>(r);
}

int32_t CLng(double v)
{
    if (std::isnan(v))
        throw VbError::Overflow();
    const double r = RoundHalfEven(v);
    if (r < -2147483648.0 || r > 2147483647.0)
        throw VbError::Overflow();
    return static_cast<int32_t>(r);
}

double ParseNumber(const QString &input, bool *ok)
{
    *ok = false;
    const QString t = input.trimmed();
    if (t.isEmpty())
        return 0;
    qsizetype i = 0;
    bool negative = false;
    // Blanks may follow the sign, so "- 5" reads as -5.
    if (t[i] == u'+' || t[i] == u'-') {
        negative = t[i] == u'-';
        ++i;
        while (i < t.size() && t[i] == u' ')
            ++i;
    }
    if (i + 1 < t.size() && t[i] == u'&' && (t[i + 1] == u'H' || t[i + 1] == u'h' || t[i + 1] == u'O' || t[i + 1] == u'o')) {
        const int base = (t[i + 1] == u'H' || t[i + 1] == u'h') ? 16 : 8;
        bool good = false;
        // "&HFF" gives 255. A bare "&H" leaves an empty remainder, which toLongLong fails, so ok
        // stays false.
        const qlonglong v = t.mid(i + 2).toLongLong(&good, base);
        if (!good)
            return 0;
        *ok = true;
        return negative ? -double(v) : double(v);
    }
    QByteArray digits;
    bool sawDigit = false, sawPoint = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            digits.append(char(c.unicode()));
            sawDigit = true;
        } else if (c == u',' && !sawPoint) {
            // thousands separator: ignored where the runtime accepts it
        } else if (c == u'.' && !sawPoint) {
            digits.append('.');
            sawPoint = true;
        } else {
            // The scan stops at the first other character. Unless that character starts a valid
            // exponent, the check against the text's end rejects the text, so "12abc" does not
            // read.
            break;
        }
    }
    if (!sawDigit)
        return 0;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E' || t[i] == u'd' || t[i] == u'D')) {
        qsizetype j = i + 1;
        QByteArray exp = "e";
        if (j < t.size() && (t[j] == u'+' || t[j] == u'-'))
            exp.append(char(t[j++].unicode()));
        qsizetype start = j;
        while (j < t.size() && t[j].isDigit() && t[j].unicode() < 128)
            exp.append(char(t[j++].unicode()));
        if (j == start)
            return 0;
        digits.append(exp);
        i = j;
    }
    if (i != t.size())
        return 0;
    bool good = false;
    const double v = digits.toDouble(&good);
    // An exponent past a double's range, such as "1e400", is rejected rather than read as
    // infinity.
    if (!good || std::isinf(v))
        return 0;
    *ok = true;
    return negative ? -v : v;
}

double CDbl(const QString &text)
{
    bool ok = false;
    const double v = ParseNumber(text, &ok);
    if (!ok)
        throw VbError::TypeMismatch();
    return v;
}

std::optional<int16_t> ReadInt(const QString &text)
{
    bool ok = false;
    const double v = ParseNumber(text, &ok);
    if (!ok)
        return std::nullopt;
    try {
        // CInt's Overflow is caught here, so "40000" gives no value instead of throwing.
        return CInt(v);
    } catch (const VbError &) {
        return std::nullopt;
    }
}

namespace {

// printf's "%.*G" as the C locale writes it, whatever locale the desktop
// set: the program reads its own figures back with ParseNumber, which
// knows only the point.
QString General(double v, int digits)
{
    char buf[64];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
    // to_chars writes no terminator, so the length is taken from r.ptr.
    QString out = QString::fromLatin1(buf, r.ptr - buf);
    if (!std::isfinite(v))
        return out.toUpper();
    out.replace(u'e', u'E');
    return out;
}

} // namespace

QString SingleToString(float v) { return General(double(v), 7); }

QString DoubleToString(double v) { return General(v, 15); }

QString SingleToBoxString(float v)
{
    if (!std::isfinite(v))
        return SingleToString(v);
    // Nine digits name every Single; seventeen every double, so the last
    // form reads back whatever rounding the double takes on the way.
    for (const int digits : {7, 8, 9}) {
        const QString form = General(double(v), digits);
        bool ok = false;
        const double back = ParseNumber(form, &ok);
        if (ok && float(back) == v)
            return form;
    }
    return General(double(v), 17);
}

QString FixedString(double v)
{
    if (!std::isfinite(v))
        return General(v, 15);
    // The largest double has 309 whole digits; the smallest fixed form
    // reaches 1074 decimals.
    char buf[1100];
    // With no precision, fixed form gives the shortest digits that read back as the same double.
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return QString::fromLatin1(buf, r.ptr - buf);
}

} // namespace Vb
