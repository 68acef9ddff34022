// Text routines of the readers: a cache file read whole, and the price and
// number forms pages write, read one way everywhere. Pages are Windows-1252
// bytes and stay bytes. (HTML pages themselves are read through their tree,
// core/PageTree.)
#include "core/Misc.h"

#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "platform/Vb.h"

#include <QFile>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace Misc {

namespace {

// A quote field part read as a 16-bit whole number: blanks, a sign,
// separators, halves to the even neighbour; throws on anything else.
int16_t ReadInt16(QByteArrayView part)
{
    return Vb::CInt(Vb::CDbl(QString::fromLatin1(part)));
}

double Divide(double num, double den)
{
    if (den == 0)
        throw num == 0 ? VbError::Overflow() : VbError::DivisionByZero();
    return num / den;
}

// Fixed decimals, halves away from zero. The value is first taken to 15
// significant digits as the runtime's formatting does, so 1.005 rounds to
// 1.01 and not to the binary neighbour's 1.00. Negative values keep their
// minus sign (callers show signed changes); a value that rounds to zero
// prints without one.
QByteArray FormatFixed(double value, int decimals, bool grouped)
{
    // d.dddddddddddddde+XX, with the point whatever the desktop's locale
    char buf[40];
    const std::to_chars_result written =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    char digits[15];
    digits[0] = buf[0];
    std::memcpy(digits + 1, buf + 2, 14);
    const char *exponent = std::find(buf, written.ptr, 'e') + 1;
    if (*exponent == '+')
        ++exponent;
    int intDigits = 0;
    std::from_chars(exponent, written.ptr, intDigits);
    ++intDigits;
    const int keep = intDigits + decimals; // significant digits that stay

    QByteArray d; // digits from 10^(intDigits-1) down to 10^-decimals
    if (keep > 0) {
        d.append(digits, qMin(keep, 15));
        if (keep > 15)
            d.append(keep - 15, '0');
    }
    if (keep >= 0 && keep < 15 && digits[keep] >= '5') {
        qsizetype i = d.size() - 1;
        while (i >= 0 && d[i] == '9')
            d[i--] = '0';
        if (i >= 0) {
            ++d[i];
        } else {
            d.prepend('1');
            ++intDigits;
        }
    }
    if (d.isEmpty()) { // far below the last decimal
        d = QByteArray(1 + decimals, '0');
        intDigits = 1;
    }

    QByteArray intPart, fracPart;
    if (intDigits <= 0) {
        intPart = "0";
        fracPart = QByteArray(-intDigits, '0') + d;
    } else {
        intPart = d.left(intDigits);
        fracPart = d.mid(intDigits);
    }
    QByteArray out;
    out.reserve(intPart.size() * 4 / 3 + decimals + 3);
    if (value < 0 && d.count('0') != d.size())
        out.append('-');
    for (qsizetype i = 0; i < intPart.size(); ++i) {
        if (grouped && i > 0 && (intPart.size() - i) % 3 == 0)
            out.append(',');
        out.append(intPart[i]);
    }
    if (decimals > 0)
        out.append('.').append(fracPart);
    return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

QByteArray ReadFile(const QString &path)
{
    // A cache page a power loss cut short reads as none.
    return SaveFile::ReadWhole(path).value_or(QByteArray());
}

namespace {

// How FormatP reads a price text: either the text stands as it is (a plain
// number, or "0" for nothing or a text not ending in a digit), or a value is
// worked out (a fraction, a number opening with its point) that the screen
// shows rounded. Throws where FormatP fails.
struct PriceRead {
    enum Form { AsIs, Point, Mixed, Bare } form = AsIs;
    QByteArray text; // AsIs
    double value = 0;
};

PriceRead ReadPrice(QByteArray &price)
{
    if (price.isEmpty())
        return {PriceRead::AsIs, "0"};
    if (price == "+" || price == "-") // a bare sign is an unreadable field, not "0"
        throw VbError::InvalidCall();
    const char last = price.back();
    if (price.size() >= 2 && (price[0] == '+' || price[0] == '-') && price[1] == ' ')
        price.remove(1, 1); // "- 1/4" -> "-1/4", in the caller's text too
    if (!IsDigit(last))
        return {PriceRead::AsIs, "0"};
    const qsizetype slash = price.indexOf('/');
    if (slash < 0) {
        if (!price.startsWith('.'))
            return {PriceRead::AsIs, price};
        return {PriceRead::Point, {}, Vb::CDbl(QString::fromLatin1("0" + price))};
    }
    const QByteArrayView p(price);
    const int16_t den = ReadInt16(p.sliced(slash + 1));
    const qsizetype space = price.indexOf(' ');
    if (space >= 0) {
        const int16_t whole = ReadInt16(p.first(space));
        if (space > slash)
            throw VbError::InvalidCall();
        const int16_t num = ReadInt16(p.sliced(space, slash - space));
        const double frac = Divide(num, den);
        // The sign is the text's: "-0 5/8" has a whole part of 0 and is negative.
        const bool negative = p.first(space).trimmed().startsWith('-');
        return {PriceRead::Mixed, {}, negative ? whole - frac : whole + frac};
    }
    const int16_t num = ReadInt16(p.first(slash));
    return {PriceRead::Bare, {}, Divide(num, den)};
}

} // namespace

QByteArray FormatP(QByteArray &price, bool fourDecimals)
{
    try {
        const PriceRead r = ReadPrice(price);
        const int decimals = fourDecimals ? 4 : 2;
        switch (r.form) {
        case PriceRead::AsIs: return r.text;
        case PriceRead::Point: return FormatFixed(r.value, 2, false);
        case PriceRead::Mixed: return FormatFixed(r.value, decimals, false);
        case PriceRead::Bare: return FormatFixed(r.value, decimals, true);
        }
        return {};
    } catch (const VbError &e) {
        ErrorTraping(e, QStringLiteral("Misc_FormatP"), false);
        return {};
    }
}

std::optional<double> PriceValue(QByteArray price)
{
    try {
        const PriceRead r = ReadPrice(price);
        if (r.form != PriceRead::AsIs)
            return r.value;
        bool ok = false;
        const double v = Vb::ParseNumber(Text::FromCp1252(r.text), &ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    } catch (const VbError &e) {
        ErrorTraping(e, QStringLiteral("Misc_FormatP"), false);
        return std::nullopt;
    }
}

namespace {
// A value that is not a number becomes the number 0 in the caller's variable
// as well, so it reads as a number from then on.
template <typename T>
double ToNumberOf(T &value, const QString &text, const T &zero)
{
    bool ok = false;
    const double v = Vb::ParseNumber(text, &ok);
    if (!ok)
        value = zero;
    return ok ? v : 0;
}
} // namespace

double ToNumber(QByteArray &value)
{
    return ToNumberOf(value, QString::fromLatin1(value), QByteArray("0"));
}

double ToNumber(QString &value)
{
    return ToNumberOf(value, value, QStringLiteral("0"));
}

} // namespace Misc
