#include "platform/BoxValue.h"

#include "platform/Dialogs.h"
#include "platform/Text.h"
#include "platform/Vb.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <QWidget>
#include <cmath>
#include <limits>

int Vb::BoxValue(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void Vb::SetBoxValue(QCheckBox *box, int value)
{
    switch (value) {
    case 0:
    case 1:
        box->setCheckState(value ? Qt::Checked : Qt::Unchecked);
        box->setTristate(false);
        break;
    case 2:
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        break;
    default:
        throw VbError(380, QStringLiteral("Invalid property value"));
    }
}

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The marks a keyboard types for a desktop's digit-group mark: a blank or
// a no-break space for the narrow one (French, Swedish), an apostrophe for
// the typographic one (Swiss).
constexpr char16_t kBlanks[] = u" \u00a0\u202f";
constexpr char16_t kApostrophes[] = u"'\u2019";

// Whether a text's first digit group is zeros alone ("0.125" on a German
// desktop, "0 125" on a French one): Qt reads 125 in it, but nobody groups
// digits so, and a user of that desktop means no thousands by it.
bool LeadsWithZeroGroup(const QString &text, const QLocale &desktop)
{
    QStringView t(text);
    for (const QString &sign : {desktop.negativeSign(), desktop.positiveSign(), QStringLiteral("-"), QStringLiteral("+")})
        if (!sign.isEmpty() && t.startsWith(sign)) {
            t = t.mid(sign.size());
            break;
        }
    qsizetype zeros = 0;
    while (zeros < t.size() && t[zeros].isDigit() && t[zeros].digitValue() == 0)
        ++zeros;
    const QString group = desktop.groupSeparator();
    return zeros > 0 && !group.isEmpty() && t.mid(zeros).startsWith(group);
}

// The number the desktop's own rules read in a typed text, whatever marks
// it holds: the desktop's digits, decimal sign and digit-group mark, that
// mark also as a keyboard types it. None where the desktop reads none.
std::optional<double> DesktopReading(const QString &text)
{
    const QLocale desktop;
    QString t = text.trimmed();
    const QString group = desktop.groupSeparator();
    for (const QStringView alike : {QStringView(kBlanks), QStringView(kApostrophes)}) {
        if (group.size() != 1 || !alike.contains(group[0]))
            continue;
        for (QChar &c : t)
            if (alike.contains(c))
                c = group[0];
    }
    if (LeadsWithZeroGroup(t, desktop))
        return std::nullopt;
    bool ok = false;
    const double v = desktop.toDouble(t, &ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// The program's reading: commas only between a digit and three digits.
std::optional<double> GroupedReading(const QString &text)
{
    for (qsizetype i = text.indexOf(u','); i >= 0; i = text.indexOf(u',', i + 1)) {
        qsizetype after = 0;
        while (i + 1 + after < text.size() && IsDigit(text[i + 1 + after]))
            ++after;
        if (i == 0 || !IsDigit(text[i - 1]) || after != 3)
            return std::nullopt;
    }
    bool ok = false;
    const double v = Vb::ParseNumber(text, &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<float> Single(std::optional<double> v)
{
    if (!v || !(std::fabs(*v) <= double(std::numeric_limits<float>::max())))
        return std::nullopt;
    const float f = float(*v);
    if (f == 0 && *v != 0)
        return std::nullopt;
    return f;
}

// The text FillBox put in a box, beside the box.
const char *const kFilled = "twFilledText";

} // namespace

std::optional<double> Vb::NumberBoxValue(const QString &text)
{
    const std::optional<double> v = GroupedReading(text);
    if (!v)
        return std::nullopt;
    const std::optional<double> desktop = DesktopReading(text);
    if (desktop && *desktop != *v)
        return std::nullopt;
    return v;
}

std::optional<QString> Vb::PointForm(const QString &text)
{
    const std::optional<double> desktop = DesktopReading(text);
    if (!desktop || GroupedReading(text) == desktop)
        return std::nullopt;
    return DoubleToString(*desktop);
}

std::optional<float> Vb::SingleBoxValue(const QString &text) { return Single(NumberBoxValue(text)); }

void Vb::FillBox(QLineEdit *box, const QString &text)
{
    box->setText(text);
    box->setProperty(kFilled, text);
}

QString Vb::BoxForm(float v, const QString &formatted)
{
    // Read as a filled box is read: what the user leaves is taken so.
    const std::optional<float> back = Single(GroupedReading(formatted));
    return back && *back == v ? formatted : SingleToBoxString(v);
}

bool Vb::ShowsFilled(const QLineEdit *box)
{
    const QVariant filled = box->property(kFilled);
    return filled.isValid() && filled.toString() == box->text();
}

std::optional<double> Vb::NumberBoxValue(const QLineEdit *box)
{
    return ShowsFilled(box) ? GroupedReading(box->text()) : NumberBoxValue(box->text());
}

std::optional<float> Vb::SingleBoxValue(const QLineEdit *box) { return Single(NumberBoxValue(box)); }

void Vb::RefuseNumber(QLineEdit *box, const QString &name, const QString &low, const QString &high)
{
    if (RefuseOtherForm(box, name))
        return;
    Dialogs::MsgBox(QStringLiteral("Please type a number from %1 to %2 in \"%3\".").arg(low, high, name),
                    Dialogs::vbExclamation, QStringLiteral("Number out of range"));
    box->setFocus();
}

void Vb::RefuseNumber(QLineEdit *box, const QString &name)
{
    if (RefuseOtherForm(box, name))
        return;
    Dialogs::MsgBox(QStringLiteral("Please type numbers in \"%1\".").arg(name), Dialogs::vbInformation,
                    QStringLiteral("Numbers only"));
    box->setFocus();
}

bool Vb::RefuseOtherForm(QLineEdit *box, const QString &name)
{
    const QString text = box->text();
    const std::optional<QString> form = ShowsFilled(box) ? std::nullopt : PointForm(text);
    if (!form)
        return false;
    QString message = QStringLiteral("Please type %1 in \"%2\", with a point before the decimals and no comma.")
                          .arg(*form, name);
    if (const std::optional<double> program = GroupedReading(text))
        message += QStringLiteral("\r\n\"%1\" would be read as %2.").arg(text.trimmed(), DoubleToString(*program));
    Dialogs::MsgBox(message, Dialogs::vbExclamation, QStringLiteral("Numbers only"));
    box->setFocus();
    return true;
}

std::optional<QByteArray> Vb::BoxText(const QString &text, const QString &name, QWidget *box)
{
    std::optional<QByteArray> bytes = Text::Cp1252(text);
    if (bytes)
        return bytes;
    Dialogs::MsgBox(QStringLiteral("The text in \"%1\" holds characters that the program cannot store or send: %2"
                                   "\r\nPlease type it without them.")
                        .arg(name, Text::Unfit(text).join(u' ')),
                    Dialogs::vbExclamation, QStringLiteral("Characters not supported"));
    if (box)
        box->setFocus();
    return std::nullopt;
}
