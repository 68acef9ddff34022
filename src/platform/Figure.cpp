/*
 * Reads figures out of cell texts. Of first tries Vb::ParseNumber on the whole text. Only when
 * that fails does it strip one sign, a "$" and a trailing "%", then try a fraction and then the
 * plain parser again. Reads is a separate shape test: digits with figure marks, and at most three
 * trailing letters.
 */
#include "platform/Figure.h"

#include "platform/Vb.h"

namespace Figure {

namespace {

bool AllDigits(QStringView s)
{
    // An empty part is not digits, so "/4" with nothing before the slash, or "3/" with nothing
    // after it, is no fraction.
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// A price in fractions: "14 7/8", "7/8"; unsigned. The whole part may
// carry digit groups ("1,025 1/4"), as a plain number may.
std::optional<double> Fraction(QStringView s)
{
    const qsizetype slash = s.indexOf(u'/');
    if (slash < 0)
        return std::nullopt;
    // Only a blank before the slash splits off a whole part. In "1,025 1/4" the whole is "1,025",
    // read as 1025, the numerator is "1" and the denominator "4", giving 1025.25.
    const qsizetype space = s.first(slash).lastIndexOf(u' ');
    const QStringView whole = space < 0 ? QStringView() : s.first(space).trimmed();
    const QString wholeDigits = whole.toString().remove(u',');
    const QStringView num = s.sliced(space + 1, slash - space - 1);
    const QStringView den = s.sliced(slash + 1);
    const bool wholeOk = space < 0 || (!whole.startsWith(u',') && AllDigits(wholeDigits));
    if (!wholeOk || !AllDigits(num) || !AllDigits(den))
        return std::nullopt;
    const double d = den.toDouble();
    // A zero denominator makes the text no figure rather than an infinity.
    if (d == 0)
        return std::nullopt;
    return (whole.isEmpty() ? 0.0 : wholeDigits.toDouble()) + num.toDouble() / d;
}

} // namespace

std::optional<double> Of(const QString &text)
{
    bool ok = false;
    const double plain = Vb::ParseNumber(text, &ok);
    if (ok)
        return plain;
    QStringView s = QStringView(text).trimmed();
    bool negative = false;
    if (s.startsWith(u'+') || s.startsWith(u'-')) {
        negative = s.front() == u'-';
        s = s.sliced(1).trimmed();
    }
    if (s.startsWith(u'$'))
        s = s.sliced(1);
    // The "%" is dropped without scaling, so a "5%" that reaches this point gives 5.
    if (s.endsWith(u'%'))
        s = s.chopped(1).trimmed();
    if (s.isEmpty() || s.front() < u'0' || s.front() > u'9') // no second sign
        return std::nullopt;
    std::optional<double> v = Fraction(s);
    if (!v) {
        const double d = Vb::ParseNumber(s.toString(), &ok);
        if (!ok)
            return std::nullopt;
        v = d;
    }
    return negative ? -*v : *v;
}

bool Reads(const QString &text)
{
    const QStringView s = QStringView(text).trimmed();
    // No figure of a page is longer; a long text is read no further.
    if (s.isEmpty() || s.size() > 40)
        return false;
    qsizetype end = s.size();
    const auto letter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    // Counts trailing letters by walking end back. "12.3B" leaves "12.3" to check, and a fourth
    // trailing letter rejects the text.
    while (end > 0 && letter(s[end - 1]))
        if (s.size() - --end > 3)
            return false;
    bool digit = false;
    for (QChar c : s.first(end)) {
        switch (c.unicode()) {
        case u'0': case u'1': case u'2': case u'3': case u'4':
        case u'5': case u'6': case u'7': case u'8': case u'9':
            digit = true;
            break;
        case u' ': case u',': case u'.': case u'+': case u'-': case u'$':
        case u'%': case u'(': case u')': case u'/': case u':':
            break;
        default:
            return false;
        }
    }
    // Marks alone, such as "$" or "--", need at least one digit to read as a figure.
    return digit;
}

} // namespace Figure
