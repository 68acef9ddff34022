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
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <langinfo.h>
#include <limits>
#include <vector>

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

// A text with the marks a keyboard types for a desktop's digit-group mark
// written as that mark.
QString AsTyped(const QString &text, QChar group)
{
    QString t = text.trimmed();
    for (const QStringView alike : {QStringView(kBlanks), QStringView(kApostrophes)}) {
        if (!alike.contains(group))
            continue;
        for (QChar &c : t)
            if (alike.contains(c))
                c = group;
    }
    return t;
}

// Qt's reading of a typed text on the desktop: its digits, decimal sign and
// digit-group mark, that mark also as a keyboard types it.
std::optional<double> QtReading(const QString &text)
{
    const QLocale desktop;
    const QString group = desktop.groupSeparator();
    const QString t = group.size() == 1 ? AsTyped(text, group[0]) : text.trimmed();
    if (LeadsWithZeroGroup(t, desktop))
        return std::nullopt;
    bool ok = false;
    const double v = desktop.toDouble(t, &ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// A desktop's marks for numbers: the decimal sign, the digit-group mark
// (none: it groups no digits) and the sizes of its groups from the right,
// the last repeating.
struct Marks {
    QChar decimal;
    QChar group;
    std::vector<int> sizes;
};

// The C library's marks, of the locale in force: Qt set it from the
// desktop at start, and it is read, never changed. Its own grouping where
// it has one; a thousands mark without one groups by threes, as its users
// write it.
Marks CLibraryMarks()
{
    const auto wide = [](nl_item item) {
        const auto c = char32_t(uint32_t(reinterpret_cast<uintptr_t>(nl_langinfo(item))));
        return c > 0 && c <= 0xffff ? QChar(char16_t(c)) : QChar();
    };
    Marks m{wide(_NL_NUMERIC_DECIMAL_POINT_WC), wide(_NL_NUMERIC_THOUSANDS_SEP_WC), {}};
    for (const char *g = nl_langinfo(GROUPING); *g > 0 && *g != CHAR_MAX; ++g)
        m.sizes.push_back(*g);
    if (m.sizes.empty())
        m.sizes.push_back(3);
    return m;
}

// The number a text is with a desktop's marks: digits (any script's) in
// groups of the marks' sizes after the first group, then decimals. A first
// group of zeros alone is no grouping (LeadsWithZeroGroup).
std::optional<double> MarkedReading(const QString &text, const Marks &m)
{
    if (m.decimal.isNull())
        return std::nullopt;
    const QString t = m.group.isNull() ? text.trimmed() : AsTyped(text, m.group);
    qsizetype i = 0;
    QByteArray digits;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+' || t[i] == u'\u2212')) {
        if (t[i] != u'+')
            digits += '-';
        ++i;
    }
    std::vector<qsizetype> groups{0};
    bool zerosOnly = true;
    for (; i < t.size(); ++i) {
        if (t[i].isDigit()) {
            digits += char('0' + t[i].digitValue());
            zerosOnly = zerosOnly && t[i].digitValue() == 0;
            ++groups.back();
        } else if (!m.group.isNull() && t[i] == m.group && groups.back() > 0) {
            if (groups.size() == 1 && zerosOnly)
                return std::nullopt;
            groups.push_back(0);
        } else {
            break;
        }
    }
    // Each group after the first as long as the sizes say, the first no
    // longer.
    for (size_t k = groups.size(); k-- > 0;) {
        const size_t fromRight = groups.size() - 1 - k;
        const int size = m.sizes[std::min(fromRight, m.sizes.size() - 1)];
        if (groups.size() > 1 && (k > 0 ? groups[k] != size : groups[k] > size))
            return std::nullopt;
    }
    bool any = groups.size() > 1 || groups[0] > 0;
    if (i < t.size() && t[i] == m.decimal) {
        digits += '.';
        for (++i; i < t.size() && t[i].isDigit(); ++i) {
            digits += char('0' + t[i].digitValue());
            any = true;
        }
    }
    if (!any || i != t.size())
        return std::nullopt;
    bool ok = false;
    const double v = digits.toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// The marks the desktop's users may write numbers with: the C library's,
// Qt's grouped by threes from four digits on (Qt reads "1.000" in Spain as
// no number, its minimum grouping being two groups, where the C library and
// a Spanish user read a thousand), and on a desktop with a decimal comma
// the point as a digit-group mark (a Portuguese user writes a thousand
// "1.000" too, though Qt and the C library group there with a blank).
std::vector<Marks> DesktopMarks()
{
    std::vector<Marks> out{CLibraryMarks()};
    const QLocale desktop;
    const QChar qtDecimal = desktop.decimalPoint().size() == 1 ? desktop.decimalPoint()[0] : QChar();
    if (!qtDecimal.isNull() && desktop.groupSeparator().size() == 1)
        out.push_back({qtDecimal, desktop.groupSeparator()[0], {3}});
    if (qtDecimal == u',' || out[0].decimal == u',')
        out.push_back({u',', u'.', {3}});
    return out;
}

// Every number the desktop's users may mean by a typed text, whatever
// marks it holds: Qt's reading and the readings with DesktopMarks.
std::vector<double> DesktopReadings(const QString &text)
{
    std::vector<double> out;
    const auto add = [&out](std::optional<double> v) {
        if (v && std::find(out.begin(), out.end(), *v) == out.end())
            out.push_back(*v);
    };
    add(QtReading(text));
    for (const Marks &m : DesktopMarks())
        add(MarkedReading(text, m));
    return out;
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

// The desktop's readings of a text that are not the program's.
std::vector<double> OtherReadings(const QString &text, std::optional<double> program)
{
    std::vector<double> out = DesktopReadings(text);
    out.erase(std::remove_if(out.begin(), out.end(), [&](double v) { return program && v == *program; }), out.end());
    return out;
}

// A number as the desktop writes it, without digit groups and in fixed
// notation whatever its size: what its users read as that number. Where
// Qt does not know the desktop, with the C library's decimal sign.
QString DesktopForm(double v)
{
    QLocale desktop;
    if (desktop.language() == QLocale::C) {
        QString form = Vb::FixedString(v);
        const QChar decimal = CLibraryMarks().decimal;
        return decimal.isNull() ? form : form.replace(u'.', decimal);
    }
    desktop.setNumberOptions(QLocale::OmitGroupSeparator);
    return desktop.toString(v, 'f', QLocale::FloatingPointShortest);
}

// The text to type for a number: its fixed form in the program's, with
// zeros after its decimals until the desktop reads it no other way
// ("9.1250" for nine and an eighth on a German desktop, where "9.125" is
// 9125).
QString TypeForm(double v)
{
    const QString plain = Vb::FixedString(v);
    QString form = plain;
    for (int zeros = 0; zeros < 8; ++zeros) {
        if (Vb::NumberBoxValue(form) == v)
            return form;
        form += form.contains(u'.') ? QStringLiteral("0") : QStringLiteral(".0");
    }
    return plain;
}

// A mark of the desktop's by its name, or itself.
QString MarkWord(QChar mark)
{
    if (mark == u'.')
        return QStringLiteral("point");
    if (mark == u',')
        return QStringLiteral("comma");
    if (QStringView(kBlanks).contains(mark))
        return QStringLiteral("blank");
    if (QStringView(kApostrophes).contains(mark))
        return QStringLiteral("'");
    return QString(mark);
}

// How to type a number for the program, told in the words of the
// desktop's own marks: "with a point before the decimals, not a comma,
// and no point between digit groups" on a German desktop, "... and no '
// between digit groups" on a Swiss one.
QString ProgramsForm()
{
    QStringList decimals, groups;
    for (const Marks &m : DesktopMarks()) {
        if (!m.decimal.isNull() && m.decimal != u'.' && !decimals.contains(MarkWord(m.decimal)))
            decimals << MarkWord(m.decimal);
        if (!m.group.isNull() && !groups.contains(MarkWord(m.group)))
            groups << MarkWord(m.group);
    }
    QString rule = QStringLiteral("with a point before the decimals");
    if (!decimals.isEmpty())
        rule += QStringLiteral(", not a %1,").arg(decimals.join(QStringLiteral(" or a ")));
    if (!groups.isEmpty())
        rule += QStringLiteral(" and no %1 between digit groups").arg(groups.join(QStringLiteral(" or ")));
    return rule;
}

// A refusal of a text the desktop reads otherwise: it presumes neither
// reading, naming each and the text to type for it. A text the program
// reads as no number and the desktop as one is told that one's form alone.
QString OtherFormMessage(const QString &text, const QString &name, std::optional<double> program,
                         const std::vector<double> &desktop)
{
    if (!program && desktop.size() == 1)
        return QStringLiteral("Please type %1 in \"%2\", %3.").arg(TypeForm(desktop[0]), name, ProgramsForm());
    const Text::Readings told = Text::TellReadings(
        desktop, program, [](double v) { return DesktopForm(v); }, [](double v) { return TypeForm(v); });
    return QStringLiteral("\"%1\" in \"%2\" reads as %3 on this desktop and as %4 in this program.\r\n"
                          "Please type %5, %6.")
        .arg(text.trimmed(), name, told.desktop, program ? DesktopForm(*program) : QStringLiteral("no number"),
             told.offers, ProgramsForm());
}

// The text FillBox put in a box, beside the box.
const char *const kFilled = "twFilledText";

} // namespace

std::optional<double> Vb::NumberBoxValue(const QString &text)
{
    const std::optional<double> v = GroupedReading(text);
    if (!v || !OtherReadings(text, v).empty())
        return std::nullopt;
    return v;
}

bool Vb::ReadsOtherwise(const QString &text) { return !OtherReadings(text, GroupedReading(text)).empty(); }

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

Vb::BoxContent Vb::ContentOf(const QLineEdit *box)
{
    const QVariant filled = box->property(kFilled);
    return {box->text(), filled.isValid() ? std::optional<QString>(filled.toString()) : std::nullopt};
}

bool Vb::BoxContent::ShowsFilled() const { return filled && *filled == text; }

bool Vb::ShowsFilled(const QLineEdit *box) { return ContentOf(box).ShowsFilled(); }

std::optional<double> Vb::NumberBoxValue(const BoxContent &content)
{
    return content.ShowsFilled() ? GroupedReading(content.text) : NumberBoxValue(content.text);
}

std::optional<float> Vb::SingleBoxValue(const BoxContent &content) { return Single(NumberBoxValue(content)); }

std::optional<double> Vb::NumberBoxValue(const QLineEdit *box) { return NumberBoxValue(ContentOf(box)); }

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
    if (ShowsFilled(box))
        return false;
    const QString text = box->text();
    const std::optional<double> program = GroupedReading(text);
    const std::vector<double> desktop = OtherReadings(text, program);
    if (desktop.empty())
        return false;
    Dialogs::MsgBox(OtherFormMessage(text, name, program, desktop), Dialogs::vbExclamation,
                    QStringLiteral("Numbers only"));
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
