/*
 * Formats quote prices and volumes according to the stored "Fractions" and "Volume" settings, each
 * checked through ModeOn, which accepts only a value that parses as the number 1.
 */
#include "collect/PriceText.h"

#include "core/Misc.h"
#include "core/ViewState.h"
#include "platform/Text.h"
#include "platform/Vb.h"

#include <cmath>

namespace PriceText {

bool ModeOn(const RegVariant &mode)
{
    bool ok = false;
    const double v = Vb::ParseNumber(mode.ToText(), &ok);
    return ok && v == 1;
}

QByteArray Price(QByteArray text) { return ModeOn(FractionsMode) ? Misc::FormatP(text, false) : text; }

QByteArray Volume(const QByteArray &text)
{
    if (!ModeOn(VolumeMode))
        return text;
    bool ok = false;
    const double v = Vb::ParseNumber(Text::FromCp1252(text), &ok);
    if (!ok)
        return text;
    const double whole = std::round(v); // the pattern rounds halves away from zero
    if (whole == 0)
        return {};
    // The sign is added after grouping; a "-" among the digits would be counted as one, so "-123"
    // would become "-,123".
    QByteArray digits = QByteArray::number(std::abs(whole), 'f', 0);
    // Inserting commas from the right: "1234567" gets a comma before index 4, then before index 1,
    // giving "1,234,567".
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, ',');
    return whole < 0 ? "-" + digits : digits;
}

} // namespace PriceText
