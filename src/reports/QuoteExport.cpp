#include "reports/QuoteExport.h"

#include "core/Hosts.h"
#include "core/Misc.h"
#include "core/Stock.h"
#include "platform/Figure.h"
#include "platform/Text.h"
#include "platform/Vb.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace QuoteExport {

namespace {

QByteArray Two(int n) { return QByteArray::number(n).rightJustified(2, '0'); }

QByteArray MmDdYy(const QDate &date) { return Two(date.month()) + '/' + Two(date.day()) + '/' + Two(date.year() % 100); }

QByteArray FourDecimals(QByteArray price) { return Misc::FormatP(price, true); }
QByteArray TwoDecimals(QByteArray price) { return Misc::FormatP(price, false); }

// Volume / 100 as a whole number; an empty field for 0 and for a volume that
// is no number.
QByteArray Hundreds(const QByteArray &volume)
{
    bool ok = false;
    const double v = Vb::ParseNumber(QString::fromLatin1(volume), &ok);
    const long long h = ok ? std::llround(v / 100) : 0;
    return h == 0 ? QByteArray() : QByteArray::number(h);
}

QByteArray Quoted(const QByteArray &text) { return '"' + text + '"'; }

QList<QByteArray> Details(const StockRecord &s)
{
    return {s.Symbol, s.Name,   s.DChange, s.PChange,  s.Volume, s.TodayHigh, s.TodayLow,
            s.Bid,    s.Ask,    s.LTS,     s.Opens,    s.PreClose, s.High52,  s.Low52,
            s.EPS,    s.pe,     s.DPS,     s.Exchange, s.industry, s.LastUpdate};
}

// A price or change with no whole part ("1/8", "-5/8", "- 1/4") is taken
// by spreadsheets for a date or a text; with its whole part ("0 1/8",
// "-0 5/8", "-0 1/4") it is the same figure and they read a number.
QByteArray WithWholePart(const QByteArray &field)
{
    static const QRegularExpression bare(QStringLiteral("^([+-]?) *(\\d+/\\d+)$"));
    const QString text = QString::fromLatin1(field);
    const QRegularExpressionMatch m = bare.match(text);
    if (!m.hasMatch() || !Figure::Of(text))
        return field;
    return (m.captured(1) + QStringLiteral("0 ") + m.captured(2)).toLatin1();
}

// The fields of the delimited kinds (comma, tab, Excel, the clipboard):
// every figure between the name and the exchange written as a number.
QList<QByteArray> DelimitedFields(const StockRecord &s)
{
    QList<QByteArray> fields = Details(s);
    for (qsizetype i = 2; i <= 16; ++i)
        fields[i] = WithWholePart(fields[i]);
    return fields;
}

const char *const DetailTags[20] = {"Symbol", "Name", "DChange", "PChange", "Volume", "TodayHigh", "TodayLow",
                                    "Bid", "Ask", "LTS", "Opens", "PreClose", "High52", "Low52",
                                    "EPS", "pe", "DPS", "Exchange", "industry", "LastUpdate"};

// The document declares no encoding, so it must be ASCII to be read as
// XML: characters of the code page above 127 become numeric references, and
// control characters XML has no place for are dropped.
QByteArray XmlEscape(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : Text::FromCp1252(text)) {
        const char16_t u = c.unicode();
        if (u == '&')
            out += "&amp;";
        else if (u == '<')
            out += "&lt;";
        else if (u == '>')
            out += "&gt;";
        else if (u == '\t' || u == '\r' || u == '\n' || (u >= 0x20 && u < 0x7f))
            out += char(u);
        else if (u > 0x9f)
            out += "&#" + QByteArray::number(u) + ';';
    }
    return out;
}

// A field of the comma and Excel kinds as an RFC 4180 reader takes it: in
// double quotes, its own doubled, when it holds a comma, a quote or a line
// break. In the Excel kind a text that would start a formula (=, +, - or @
// followed by more than blanks) is shown as text through a leading
// apostrophe; a lone sign (the "-" of an unknown exchange) starts none, and
// what the grid sorts as a number ("- 1/4", "+1.5E-2") stays a number.
QByteArray CsvField(QByteArray field, bool excel)
{
    const auto startsFormula = [](const QByteArray &text) {
        return !text.isEmpty() && QByteArrayView("=+-@").contains(text[0])
               && std::any_of(text.begin() + 1, text.end(), [](char c) { return c != ' '; });
    };
    if (excel && startsFormula(field) && !Figure::Of(Text::FromCp1252(field)))
        field.prepend('\'');
    if (field.contains(',') || field.contains('"') || field.contains('\r') || field.contains('\n'))
        field = '"' + field.replace('"', "\"\"") + '"';
    return field;
}

QByteArray CsvLine(const StockRecord &s, bool excel)
{
    QByteArrayList fields;
    for (const QByteArray &field : DelimitedFields(s))
        fields << CsvField(field, excel);
    return fields.join(',');
}

QByteArray XmlStock(const StockRecord &s)
{
    QByteArray out = "        <Stock>\r\n";
    const QList<QByteArray> values = Details(s);
    for (int i = 0; i < 20; ++i) {
        QByteArray value = values[i];
        if (i == 18) {
            value.replace("&", " and ");
            value = Quoted(XmlEscape(value));
        } else {
            value = XmlEscape(value);
        }
        out += QByteArray("                <") + DetailTags[i] + '>' + value + "</" + DetailTags[i] + ">\r\n";
    }
    return out + "        </Stock>\r\n";
}

QByteArray Line(int16_t kind, const StockRecord &s, const QDate &today)
{
    switch (kind) {
    case 0: return CsvLine(s, false) + "\r\n";
    case 7: return CsvLine(s, true) + '\r';
    case 1:
    case 14: return DelimitedFields(s).join('\t') + "\r\n";
    case 2:
        return Quoted(s.Symbol) + ',' + Quoted(FourDecimals(s.LastSale)) + ',' + Quoted(ExportDate(s.LastUpdate, today))
               + "\r\n";
    case 3:
        return QList<QByteArray>{s.Symbol, Hundreds(s.Volume), FourDecimals(s.TodayHigh), FourDecimals(s.TodayLow),
                                 FourDecimals(s.LastSale), FourDecimals(s.DChange), ExportDate(s.LastUpdate, today)}
                   .join(' ')
               + "\r\n";
    case 4:
        return QList<QByteArray>{s.Symbol, "d", ExportDate(s.LastUpdate, today), FourDecimals(s.Opens),
                                 FourDecimals(s.TodayHigh), FourDecimals(s.TodayLow), FourDecimals(s.LastSale),
                                 Hundreds(s.Volume), "0"}
                   .join(',')
               + "\r\n";
    case 5: return s.Symbol + "        " + TwoDecimals(s.LastSale) + "\r\n";
    case 6:
        return Quoted(s.Symbol) + ',' + Quoted(ExportDate(s.LastUpdate, today)) + ',' + Quoted(TwoDecimals(s.LastSale))
               + "\r\n";
    case 15: return XmlStock(s);
    default: return {};
    }
}

} // namespace

std::optional<FileFormat> FileFormatOf(int16_t kind)
{
    const QString text = QStringLiteral("Text File");
    const QString txt = QStringLiteral("txt");
    switch (kind) {
    case 0: return FileFormat{QStringLiteral("Comma-Delimited"), txt, text};
    case 1: return FileFormat{QStringLiteral("Tab-Delimited.txt"), txt, text};
    case 2: return FileFormat{QStringLiteral("Quicken pre 5.0"), txt, text};
    case 3: return FileFormat{QStringLiteral("Quicken 5.0 or later"), txt, text};
    case 4: return FileFormat{QStringLiteral("MetaStock"), txt, text};
    case 5: return FileFormat{QStringLiteral("Quote Link"), txt, text};
    case 6: return FileFormat{QStringLiteral("Prodigy Quotetrack"), txt, text};
    case 7: return FileFormat{QStringLiteral("Excel"), QStringLiteral("csv"), QStringLiteral("Excel File")};
    case 15: return FileFormat{QStringLiteral("Stocks.XML"), QStringLiteral("xml"), QStringLiteral("XML File")};
    default: return std::nullopt;
    }
}

QByteArray ExportDate(const QByteArray &lastUpdate, const QDate &today)
{
    // The leftmost date the text names, in any of the forms the quote pages
    // and lists write: "Jun 12", "June 12, 2003", "12 Jun", "5-Dec-03",
    // "6/2/2000", "6/12", "2004-03-09". A time of day ("4:01pm", "4 PM ET",
    // "4.01pm", "16:01:05") is never read as one, and a day a month lacks is
    // no date.
    static const QString month = QStringLiteral("\\b(?<name>jan(uary)?|feb(ruary)?|mar(ch)?|apr(il)?|may|june?|july?"
                                                "|aug(ust)?|sep(t|tember)?|oct(ober)?|nov(ember)?|dec(ember)?)\\b");
    static const QString dayNumber = QStringLiteral("(?<day>\\d{1,2})(st|nd|rd|th)?\\b(?![:.]\\d)");
    static const QString noNumberBefore = QStringLiteral("(?<![\\d/.:-])");
    static const QRegularExpression forms[] = {
        // A year of two digits follows a comma, an apostrophe or a dash
        // ("Dec 5, 04", "Dec 5 '04"), never bare blanks, and is no hour
        // ("Dec 5, 10 PM").
        QRegularExpression(month + "\\.?(\\s+|-)" + dayNumber
                               + "((,\\s*'?|\\s*'|-|\\s+(?=\\d{4}))(?<year>\\d{4}|\\d{2})\\b(?![:.]\\d)"
                                 "(?!\\s*[ap](\\.?m)?\\b))?",
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(noNumberBefore + dayNumber + "(\\s+|-)" + month
                               + "(\\.?(,?\\s+|-)(?<year>\\d{4}|\\d{2})\\b(?![:.]\\d))?",
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(noNumberBefore + "(?<month>\\d{1,2})/(?<day>\\d{1,2})(/(?<year>\\d{4}|\\d{2}))?(?![\\d/]|[:.]\\d)"),
        QRegularExpression(noNumberBefore + "(?<year>\\d{4})-(?<month>\\d{1,2})-(?<day>\\d{1,2})(?![\\d-]|[:.]\\d)"),
    };
    static const QRegularExpression weekday(
        QStringLiteral("\\b(mon(day)?|tue(s(day)?)?|wed(nesday)?|thu(r(s(day)?)?)?|fri(day)?|sat(urday)?|sun(day)?)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QStringList monthNames = {"jan", "feb", "mar", "apr", "may", "jun",
                                           "jul", "aug", "sep", "oct", "nov", "dec"};
    static const QStringList dayNames = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

    // A match as a date: a year of two digits is of this century; without
    // one, the latest such day not after the day of the run (a quote of
    // "Dec 31" read on 2 January is of the year before).
    const auto dateOf = [&today](const QRegularExpressionMatch &m) -> std::optional<QDate> {
        const int monthNumber = m.hasCaptured(u"name")
                                    ? int(monthNames.indexOf(m.captured(u"name").left(3).toLower())) + 1
                                    : m.captured(u"month").toInt();
        const int day = m.captured(u"day").toInt();
        if (m.hasCaptured(u"year")) {
            const QString year = m.captured(u"year");
            const QDate date(year.size() == 2 ? 2000 + year.toInt() : year.toInt(), monthNumber, day);
            return date.isValid() ? std::optional(date) : std::nullopt;
        }
        for (int year = today.year(); year > today.year() - 9; --year)
            if (const QDate date(year, monthNumber, day); date.isValid() && date <= today)
                return date;
        return std::nullopt;
    };

    const QString text = QString::fromLatin1(lastUpdate);
    std::optional<QDate> named;
    qsizetype at = text.size();
    for (const QRegularExpression &form : forms) {
        for (QRegularExpressionMatchIterator it = form.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.capturedStart() >= at)
                break;
            if (const std::optional<QDate> date = dateOf(m)) {
                named = date;
                at = m.capturedStart();
                break;
            }
        }
    }
    if (named)
        return MmDdYy(*named);
    // A weekday alone is the last such day up to today.
    if (const QRegularExpressionMatch w = weekday.match(text); w.hasMatch()) {
        const int day = int(dayNames.indexOf(w.captured(1).left(3).toLower())) + 1;
        return MmDdYy(today.addDays(-((today.dayOfWeek() - day + 7) % 7)));
    }
    return MmDdYy(today);
}

QByteArray Text(int16_t kind, const QDate &today)
{
    if (kind < 0 || (kind > 7 && kind < 14) || kind > 15)
        return {};
    QByteArray text;
    if (kind == 5)
        text = MmDdYy(today) + "\r\n";
    if (kind == 15)
        text = "<?xml version=\"1.0\"?>\r\n<!--  Made By Tickerwatch 5.01 - " + Hosts::MakerHomePage().toLatin1()
               + " -->\r\n    <Stocks>\r\n";
    for (int i = 0; i < StockCount && i < Stock::StockSlots; ++i) {
        const StockRecord &s = Stocks[size_t(i)];
        if (Stock::IsFreeSlot(s.Symbol) && kind != 5)
            break;
        text += Line(kind, s, today);
    }
    if (kind == 15)
        text += "</Stocks>";
    return text;
}

} // namespace QuoteExport
