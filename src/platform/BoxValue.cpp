#include "platform/BoxValue.h"

#include "platform/Dialogs.h"
#include "platform/Text.h"
#include "platform/Vb.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <QStringList>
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

// The number the desktop's own rules read in a typed text, where its
// decimal mark is the comma and the text holds one.
std::optional<double> DesktopReading(const QString &text)
{
    const QLocale desktop;
    if (desktop.decimalPoint() != QLatin1String(",") || !text.contains(u','))
        return std::nullopt;
    bool ok = false;
    const double v = desktop.toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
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

std::optional<float> Vb::SingleBoxValue(const QString &text)
{
    const std::optional<double> v = NumberBoxValue(text);
    if (!v || !(std::fabs(*v) <= double(std::numeric_limits<float>::max())))
        return std::nullopt;
    const float f = float(*v);
    if (f == 0 && *v != 0)
        return std::nullopt;
    return f;
}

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
    const std::optional<QString> form = PointForm(text);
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
