// Every report and summary section of the sample site's pages reads the
// same from the pages rewritten each way a browser shows alike (tag case,
// attribute quotes, line breaks between tags, "<br />", character
// references, comments, and the real rewriters HTML Tidy and xmllint),
// compared by what a browser shows of them. A page that lacks a label, or
// says it in another word, still gives nothing.
#include "ReportFixture.h"
#include "common/SampleSite.h"
#include "common/TestRegistry.h"
#include "core/CellText.h"
#include "reports/EarningsRows.h"
#include "reports/Reports.h"
#include "reports/ResearchRows.h"
#include "reports/StatementRows.h"
#include "reports/Summery.h"
#include "reports/TradeRows.h"

#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <optional>

using tw::test::ReportFixture;
using tw::test::TestEnv;
using ReportPage::Renderer;

namespace {

// --- the page rewrites, one routine per rule ---

// A page cut into what a rewriter treats apart.
struct Token {
    enum Kind { Text, Tag, Comment, Declaration } kind;
    QByteArray bytes;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

QList<Token> Tokens(const QByteArray &page)
{
    QList<Token> out;
    for (qsizetype i = 0; i < page.size();) {
        if (page.sliced(i).startsWith("<!--")) {
            const qsizetype end = page.indexOf("-->", i + 4);
            const qsizetype stop = end < 0 ? page.size() : end + 3;
            out.append({Token::Comment, page.mid(i, stop - i)});
            i = stop;
        } else if (page[i] == '<' && i + 1 < page.size() && (IsLetter(page[i + 1]) || page[i + 1] == '/' || page[i + 1] == '!')) {
            // Up to the ">" outside a quoted value.
            qsizetype j = i + 1;
            char quote = 0;
            for (; j < page.size(); ++j) {
                const char c = page[j];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if ((c == '"' || c == '\'') && page[j - 1] == '=') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            const qsizetype stop = std::min(j + 1, page.size());
            out.append({page[i + 1] == '!' ? Token::Declaration : Token::Tag, page.mid(i, stop - i)});
            i = stop;
        } else {
            qsizetype next = page.indexOf('<', i + 1);
            if (next < 0)
                next = page.size();
            if (!out.isEmpty() && out.last().kind == Token::Text)
                out.last().bytes += page.mid(i, next - i);
            else
                out.append({Token::Text, page.mid(i, next - i)});
            i = next;
        }
    }
    return out;
}

QByteArray Joined(const QList<Token> &tokens)
{
    QByteArray out;
    for (const Token &t : tokens)
        out += t.bytes;
    return out;
}

struct Attribute {
    QByteArray name;
    std::optional<QByteArray> value; // as written, references and all
    char quote = 0;
};
struct Tag {
    QByteArray name;
    bool closing = false;
    bool empty = false; // written "<br/>"
    QList<Attribute> attributes;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

Tag ParseTag(const QByteArray &bytes)
{
    Tag t;
    qsizetype i = 1;
    t.closing = bytes.size() > 1 && bytes[1] == '/';
    if (t.closing)
        ++i;
    const qsizetype end = bytes.endsWith('>') ? bytes.size() - 1 : bytes.size();
    const qsizetype nameStart = i;
    while (i < end && !IsSpace(bytes[i]) && bytes[i] != '/')
        ++i;
    t.name = bytes.mid(nameStart, i - nameStart);
    while (i < end) {
        while (i < end && IsSpace(bytes[i]))
            ++i;
        if (i < end && bytes[i] == '/') {
            t.empty = true;
            ++i;
            continue;
        }
        if (i >= end)
            break;
        Attribute a;
        const qsizetype s = i;
        while (i < end && !IsSpace(bytes[i]) && bytes[i] != '=' && bytes[i] != '>')
            ++i;
        a.name = bytes.mid(s, i - s);
        qsizetype j = i;
        while (j < end && IsSpace(bytes[j]))
            ++j;
        if (j < end && bytes[j] == '=') {
            ++j;
            while (j < end && IsSpace(bytes[j]))
                ++j;
            if (j < end && (bytes[j] == '"' || bytes[j] == '\'')) {
                a.quote = bytes[j];
                const qsizetype close = bytes.indexOf(a.quote, j + 1);
                const qsizetype stop = close < 0 ? end : close;
                a.value = bytes.mid(j + 1, stop - j - 1);
                i = std::min(stop + 1, end);
            } else {
                const qsizetype v = j;
                while (j < end && !IsSpace(bytes[j]))
                    ++j;
                a.value = bytes.mid(v, j - v);
                i = j;
            }
        }
        t.attributes.append(a);
    }
    return t;
}

QByteArray Written(const Tag &t)
{
    QByteArray out = t.closing ? "</" + t.name : "<" + t.name;
    for (const Attribute &a : t.attributes) {
        out += ' ' + a.name;
        if (a.value)
            out += '=' + (a.quote ? a.quote + *a.value + a.quote : *a.value);
    }
    return out + (t.empty ? " />" : ">");
}

// Each tag of the page as `change` leaves it; text, comments and
// declarations stay.
QByteArray EachTag(const QByteArray &page, const std::function<void(Tag &)> &change)
{
    QList<Token> tokens = Tokens(page);
    for (Token &t : tokens)
        if (t.kind == Token::Tag) {
            Tag tag = ParseTag(t.bytes);
            change(tag);
            t.bytes = Written(tag);
        }
    return Joined(tokens);
}

// Tag and attribute names spelled by `spell`.
QByteArray NamesSpelled(const QByteArray &page, QByteArray (*spell)(const QByteArray &))
{
    return EachTag(page, [spell](Tag &t) {
        t.name = spell(t.name);
        for (Attribute &a : t.attributes)
            a.name = spell(a.name);
    });
}
QByteArray Lower(const QByteArray &name) { return name.toLower(); }
QByteArray Upper(const QByteArray &name) { return name.toUpper(); }
QByteArray Capital(const QByteArray &name) { return name.left(1).toUpper() + name.mid(1).toLower(); }

// Every attribute value in these quotes.
QByteArray Quoted(const QByteArray &page, char quote)
{
    return EachTag(page, [quote](Tag &t) {
        for (Attribute &a : t.attributes)
            if (a.value)
                a.quote = quote;
    });
}

// The empty elements written as XHTML writes them.
QByteArray EmptyTagsClosed(const QByteArray &page)
{
    return EachTag(page, [](Tag &t) {
        const QByteArray name = t.name.toLower();
        if (!t.closing && (name == "br" || name == "hr" || name == "img" || name == "meta" || name == "input"))
            t.empty = true;
    });
}

// `between` put between every two adjacent tags.
QByteArray BetweenTags(const QByteArray &page, const QByteArray &between)
{
    const QList<Token> tokens = Tokens(page);
    QByteArray out;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (i > 0 && tokens[i].kind == Token::Tag && tokens[i - 1].kind == Token::Tag)
            out += between;
        out += tokens[i].bytes;
    }
    return out;
}

// --- character references ---

enum class Form { Named, Decimal, Hex, Character };

// The reference (or the character) at t: its code and length; 0 for a
// plain byte.
qsizetype ReferenceAt(QByteArrayView t, uint &code)
{
    static const QHash<QByteArray, uint> names = {{"amp", '&'},    {"lt", '<'},      {"gt", '>'},
                                                  {"quot", '"'},   {"apos", '\''},   {"nbsp", 0xA0},
                                                  {"middot", 0xB7}, {"copy", 0xA9}};
    if (t.isEmpty() || t[0] != '&')
        return 0;
    const qsizetype semi = t.indexOf(';');
    if (semi < 2 || semi > 10)
        return 0;
    const QByteArray body = t.sliced(1, semi - 1).toByteArray();
    bool ok = false;
    if (body.startsWith("#x") || body.startsWith("#X"))
        code = body.mid(2).toUInt(&ok, 16);
    else if (body.startsWith('#'))
        code = body.mid(1).toUInt(&ok, 10);
    else if (names.contains(body.toLower())) {
        code = names.value(body.toLower());
        ok = true;
    }
    return ok ? semi + 1 : 0;
}

QByteArray NameOf(uint code)
{
    switch (code) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case 0xA0: return "&nbsp;";
    case 0xB7: return "&middot;";
    case 0xA9: return "&copy;";
    default: return {};
    }
}

// Text (or an attribute value) with its references, and in the numbered
// forms its punctuation too, spelled in that form.
QByteArray Spelled(QByteArrayView text, Form form)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size();) {
        uint code = uchar(text[i]);
        qsizetype n = ReferenceAt(text.sliced(i), code);
        const bool reference = n > 0;
        if (!reference)
            n = 1;
        const bool letter = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
        const bool blank = code == ' ' || code == '\t' || code == '\r' || code == '\n';
        switch (form) {
        case Form::Named: {
            const QByteArray name = NameOf(code);
            out += reference && !name.isEmpty() ? name : text.sliced(i, n).toByteArray();
            break;
        }
        case Form::Decimal:
        case Form::Hex:
            if (reference || (!letter && !blank && code < 0x80))
                out += form == Form::Hex ? "&#x" + QByteArray::number(code, 16).toUpper() + ';'
                                         : "&#" + QByteArray::number(code) + ';';
            else
                out += text.sliced(i, n).toByteArray();
            break;
        case Form::Character:
            // Markup stays markup: "<" and ">" keep their references, and
            // so does an "&" that would start one.
            if (!reference || code == '<' || code == '>' || code > 0xFF)
                out += text.sliced(i, n).toByteArray();
            else if (code == '&' && i + n < text.size() && (IsLetter(text[i + n]) || text[i + n] == '#'))
                out += "&amp;";
            else
                out += char(code);
            break;
        }
        i += n;
    }
    return out;
}

// Every reference of the text and the attribute values in that form.
QByteArray ReferencesSpelled(const QByteArray &page, Form form)
{
    QList<Token> tokens = Tokens(page);
    for (Token &t : tokens) {
        if (t.kind == Token::Text) {
            t.bytes = Spelled(t.bytes, form);
        } else if (t.kind == Token::Tag && form != Form::Character) {
            Tag tag = ParseTag(t.bytes);
            for (Attribute &a : tag.attributes)
                if (a.value && a.quote)
                    a.value = Spelled(*a.value, form);
            t.bytes = Written(tag);
        }
    }
    return Joined(tokens);
}

// The page as a program rewrites it; none when the program is missing or
// gave nothing.
std::optional<QByteArray> ThroughProgram(const QString &program, const QStringList &arguments, const QByteArray &page)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForStarted(60000))
        return std::nullopt;
    p.write(page);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000))
        return std::nullopt;
    const QByteArray out = p.readAllStandardOutput();
    return out.isEmpty() ? std::nullopt : std::optional(out);
}

struct Rewrite {
    const char *name;
    std::function<std::optional<QByteArray>(const QByteArray &)> apply;
};

const QList<Rewrite> &Rewrites()
{
    const auto plain = [](QByteArray (*f)(const QByteArray &)) {
        return [f](const QByteArray &page) -> std::optional<QByteArray> { return f(page); };
    };
    static const QList<Rewrite> rewrites{
        {"tag names in lower case", plain([](const QByteArray &p) { return NamesSpelled(p, Lower); })},
        {"tag names in upper case", plain([](const QByteArray &p) { return NamesSpelled(p, Upper); })},
        {"tag names in mixed case", plain([](const QByteArray &p) { return NamesSpelled(p, Capital); })},
        {"values quoted with \"", plain([](const QByteArray &p) { return Quoted(p, '"'); })},
        {"values quoted with '", plain([](const QByteArray &p) { return Quoted(p, '\''); })},
        {"line breaks between tags", plain([](const QByteArray &p) { return BetweenTags(p, "\r\n    "); })},
        {"<br />", plain(EmptyTagsClosed)},
        {"named references", plain([](const QByteArray &p) { return ReferencesSpelled(p, Form::Named); })},
        {"decimal references", plain([](const QByteArray &p) { return ReferencesSpelled(p, Form::Decimal); })},
        {"hex references", plain([](const QByteArray &p) { return ReferencesSpelled(p, Form::Hex); })},
        {"references as characters", plain([](const QByteArray &p) { return ReferencesSpelled(p, Form::Character); })},
        {"a comment between tags", plain([](const QByteArray &p) { return BetweenTags(p, "<!-- x -->"); })},
        {"tidy -asxhtml",
         [](const QByteArray &p) { return ThroughProgram(QStringLiteral("tidy"), {QStringLiteral("-q"), QStringLiteral("-asxhtml")}, p); }},
        {"tidy --wrap 40",
         [](const QByteArray &p) {
             return ThroughProgram(QStringLiteral("tidy"), {QStringLiteral("-q"), QStringLiteral("--wrap"), QStringLiteral("40")}, p);
         }},
        {"xmllint --html --format",
         [](const QByteArray &p) {
             return ThroughProgram(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--format"), QStringLiteral("-")}, p);
         }},
    };
    return rewrites;
}

// A stored page rewritten: an HTML body only, a reply's head as it came.
std::optional<QByteArray> Rewritten(const QByteArray &stored, const Rewrite &rewrite)
{
    qsizetype body = 0;
    if (stored.startsWith("HTTP/")) {
        body = stored.indexOf("\r\n\r\n") + 4;
        // The option chain is plain text, which no rewriter touches.
        if (!stored.left(body).toLower().contains("content-type: text/html"))
            return stored;
    }
    const std::optional<QByteArray> out = rewrite.apply(stored.mid(body));
    if (!out)
        return std::nullopt;
    return stored.left(body) + *out;
}

// --- what a browser shows ---

// The texts a browser shows of report markup, each cell, heading, row and
// line apart (references decoded, blanks collapsed), empty ones left out.
QByteArrayList Shown(const QByteArray &html)
{
    static const QList<QByteArray> apart = {"td", "th", "tr", "table", "br", "p", "hr", "center", "div",
                                            "h1", "h2", "h3", "title", "li"};
    QByteArrayList parts;
    QByteArray text;
    const auto flush = [&] {
        const QByteArray shown = CellText::Label(text);
        if (!shown.isEmpty())
            parts << shown;
        text.clear();
    };
    for (qsizetype i = 0; i < html.size();) {
        const qsizetype close = html[i] == '<' ? html.indexOf('>', i) : -1;
        if (close < 0) {
            text += html[i++];
            continue;
        }
        QByteArray name = html.mid(i + 1, close - i - 1).toLower();
        if (name.startsWith('/'))
            name.remove(0, 1);
        for (qsizetype k = 0; k < name.size(); ++k)
            if (!IsLetter(name[k]) && !(name[k] >= '0' && name[k] <= '9')) {
                name.truncate(k);
                break;
            }
        if (apart.contains(name))
            flush();
        i = close + 1;
    }
    flush();
    return parts;
}

// --- the views ---

struct SitePage {
    const char *suffix;
    const char *path; // %1 the symbol, %2 in lower case, %3 its first letter in lower case
    bool whole;       // stored with the reply's head
};
const SitePage kPages[] = {
    {"_ee.Sh", "/z/a/%3/%1.html", true},
    {"_op.Sh", "/QuoteTable.dat?TICKER=%1", true},
    {"_it.Sh", "/t/%3/%1.html", true},
    {"_qr.Sh", "/brand/yahoo/search/?sym=%1", false},
    {"_SI.Sh", "/asp/quotes_full.asp?kind=shortint&symbol=%1%60&selected=%1%60", true},
    {"_sp.Sh", "/splits/splits-single-company.asp?symbol=%2", true},
    {"_uph.Sh", "/upgrades-single-company.asp?symbol=%2", true},
    {"_dnh.Sh", "/downgrades-single-company.asp?symbol=%2", true},
    {"_mr.Sh", "/momentum-rating-single-company.asp?symbol=%2", true},
    {"_brp.Sh", "/reports-single-company.asp?symbol=%2", true},
    {"_ABS.Sh", "/cgi-bin/AW/ZREPORT/DoInquiry?ticker=%1&type=8", false},
    {"_AIS.Sh", "/cgi-bin/AW/ZREPORT/DoInquiry?ticker=%1&type=10", false},
    {"_P.Sh", "/cgi-bin/brand_newsalert_mlist.cgi?symbol=%1", false},
};
const char *const kSymbols[] = {"IBM", "BRK.A"};

using Pages = QHash<QByteArray, QByteArray>; // suffix -> stored page
using Views = QList<std::pair<QByteArray, QByteArrayList>>; // name -> what it shows

// Every report of a stock's pages and every section of its summary page.
Views ViewsOf(const QByteArray &symbol, const Pages &pages)
{
    for (auto it = pages.begin(); it != pages.end(); ++it)
        ReportFixture::Cache(QString::fromLatin1(symbol + it.key()), it.value());
    Views views;
    Reports r;
    using Writer = void (Reports::*)(const QByteArray &);
    const struct {
        const char *name;
        Writer writer;
        const char *file; // %1 the symbol
    } reports[] = {
        {"EC report", &Reports::H_EC, "Earnings/%1 Consensus EPS Trend.Htm"},
        {"ER report", &Reports::H_ER, "Earnings/%1Earnings Estimates.htm"},
        {"EH report", &Reports::H_EH, "Earnings/%1 Earnings History.Htm"},
        {"EG report", &Reports::H_EG, "Earnings/%1 Earnings Growth.Htm"},
        {"calls report", &Reports::H_Calls, "Options/%1 Calls.htm"},
        {"puts report", &Reports::H_Puts, "Options/%1 Puts.htm"},
        {"insiders report", &Reports::H_IT, "Insiders Traders/%1.htm"},
        {"filings report", &Reports::H_QR, "Quarterly Reports/%1 Quarterly Reports.htm"},
        {"short interest report", &Reports::H_SI, "Misc/%1 Short Interest.Htm"},
        {"balance sheet report", &Reports::H_ABS, "Annual Balance Sheet/%1.htm"},
        {"income statement report", &Reports::H_AIS, "Annual Income statement/%1.htm"},
    };
    for (const auto &report : reports) {
        (r.*report.writer)(symbol);
        const QString file = ReportFixture::Report(QString::fromLatin1(report.file).arg(QLatin1String(symbol)));
        views.append({report.name, Shown(ReportFixture::MaskStamp(TestEnv::ReadAll(file)))});
    }
    // Every section of a stock's pages; the page's title block first.
    CurrentSymbol = symbol;
    std::array<uint8_t, 19> flags{};
    flags.fill(1);
    flags[1] = flags[2] = 0; // the analyst bar and the prices are the open set's
    Summery summery;
    if (!summery.GanarateHTML(flags))
        return views;
    const QByteArray page = TestEnv::ReadAll(ReportFixture::Report(QStringLiteral("Summary/") + QString::fromLatin1(symbol)
                                                                   + QStringLiteral(".htm")));
    // Each section starts a line of its own.
    const QByteArray start = "\r\n<P><CENTER>";
    for (qsizetype at = page.indexOf(start); at >= 0;) {
        const qsizetype next = page.indexOf(start, at + start.size());
        const QByteArray section = page.mid(at, next < 0 ? -1 : next - at);
        const QByteArrayList shown = Shown(section);
        if (!section.contains("Made By:"))
            views.append({(shown.isEmpty() ? QByteArray("empty") : shown.first()) + " section", shown});
        at = next;
    }
    return views;
}

// Where two views part, for the message.
QByteArray FirstDifference(const QByteArrayList &want, const QByteArrayList &got)
{
    qsizetype i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i])
        ++i;
    return "at text " + QByteArray::number(i) + ": \"" + want.value(i) + "\" read \"" + got.value(i) + '"';
}

} // namespace

class tst_rewrittenpages : public QObject {
    Q_OBJECT
    ReportFixture f;
    QHash<QByteArray, Pages> site_; // symbol -> its pages as the site serves them

private Q_SLOTS:
    void initTestCase()
    {
        tw::test::SampleSite site;
        QVERIFY(site.port());
        for (const char *symbol : kSymbols) {
            const QString sym = QString::fromLatin1(symbol);
            for (const SitePage &p : kPages) {
                const QByteArray path = QString::fromLatin1(p.path)
                                            .replace(QStringLiteral("%1"), sym)
                                            .replace(QStringLiteral("%2"), sym.toLower())
                                            .replace(QStringLiteral("%3"), sym.left(1).toLower())
                                            .toLatin1();
                const QByteArray page = site.stored(path, p.whole);
                QVERIFY2(page.size() > 200, path.constData());
                site_[symbol][p.suffix] = page;
            }
        }
    }
    void init()
    {
        f.Start(false);
        ReportFixture::AddStock("BRK.A", "Berkshire Hathaway");
    }
    void cleanup() { f.Stop(); }

    // Each rewrite alone, of every page of both stocks: every report and
    // every summary section shows what the plain pages give.
    void sameViews_data()
    {
        QTest::addColumn<int>("rewrite");
        for (int i = 0; i < Rewrites().size(); ++i)
            QTest::newRow(Rewrites()[i].name) << i;
    }
    void sameViews()
    {
        QFETCH(int, rewrite);
        const Rewrite &how = Rewrites()[rewrite];
        QByteArrayList differing;
        int compared = 0;
        for (const char *symbol : kSymbols) {
            const Pages &plain = site_[symbol];
            Pages rewritten;
            for (auto it = plain.begin(); it != plain.end(); ++it) {
                const std::optional<QByteArray> page = Rewritten(it.value(), how);
                QVERIFY2(page, "the rewriter is not installed (tools/deps.sh) or gave nothing");
                rewritten[it.key()] = *page;
            }
            const Views want = ViewsOf(symbol, plain);
            const Views got = ViewsOf(symbol, rewritten);
            // The plain pages fill every report and section: eleven
            // reports, the summary's title and seventeen sections.
            QCOMPARE(want.size(), 11 + 1 + 17);
            for (const auto &[name, shown] : want)
                QVERIFY2(shown.size() > 3, (symbol + QByteArray(": ") + name).constData());
            QCOMPARE(got.size(), want.size());
            for (qsizetype i = 0; i < want.size(); ++i) {
                ++compared;
                if (got[i].second != want[i].second)
                    differing << symbol + QByteArray(" ") + want[i].first + ' '
                                     + FirstDifference(want[i].second, got[i].second);
            }
        }
        QVERIFY2(differing.isEmpty(), (QByteArray::number(differing.size()) + " of " + QByteArray::number(compared)
                                       + " views differ:\n" + differing.join('\n'))
                                          .constData());
    }

    // A page that lacks a label, or says it in another word, still gives
    // nothing, however it is written.
    void labelsStillMissed_data()
    {
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QByteArray>("instead"); // empty: the page lacks it
        QTest::addColumn<int>("reader");
        const auto row = [](const char *name, const char *suffix, const char *label, const char *instead, int reader) {
            QTest::newRow(name) << QByteArray(suffix) << QByteArray(label) << QByteArray(instead) << reader;
        };
        row("earnings history in another word", "_ee.Sh", "Earnings History", "Earnings Record", 0);
        row("no consensus trend", "_ee.Sh", "Consensus EPS Trend", "", 1);
        row("insider trades in another word", "_it.Sh", "Insider Trades", "Insider Deals", 2);
        row("filings without their sort line", "_qr.Sh", "Sort By", "", 3);
        row("short interest in another word", "_SI.Sh", "Days to Cover", "Days to Repay", 4);
        row("splits without their marker", "_sp.Sh", "begin splits", "start splits", 5);
        row("momentum without its sells", "_mr.Sh", "Sells", "", 6);
        row("balance sheet in another word", "_ABS.Sh", "Annual Balance Sheet", "Yearly Balance Sheet", 7);
        row("no income statement heading", "_AIS.Sh", "Annual Income Statement", "", 8);
    }
    void labelsStillMissed()
    {
        QFETCH(QByteArray, suffix);
        QFETCH(QByteArray, label);
        QFETCH(QByteArray, instead);
        QFETCH(int, reader);
        // What the reader gives; none for nothing.
        const auto read = [reader](const QByteArray &page) -> std::optional<QByteArray> {
            const auto whole = [](const TradeRows::Walked &w) { return w.whole ? std::optional(w.rows) : std::nullopt; };
            const auto some = [](const QByteArray &rows) { return rows.isEmpty() ? std::nullopt : std::optional(rows); };
            switch (reader) {
            case 0: return EarningsRows::Rows(EarningsRows::Table::History, Renderer::Summary, page);
            case 1: return EarningsRows::Rows(EarningsRows::Table::Trend, Renderer::Summary, page);
            case 2: return whole(TradeRows::Insiders(Renderer::Summary, page));
            case 3: return whole(TradeRows::Filings(Renderer::Summary, page));
            case 4: return whole(TradeRows::ShortInterest(page, "</tr>"));
            case 5: return some(ResearchRows::Splits(page));
            case 6: {
                const QByteArray body = ResearchRows::Momentum(page);
                return body == ResearchRows::NoData ? std::nullopt : std::optional(body);
            }
            case 7: return some(StatementRows::Balance(page, Renderer::Summary));
            default: return some(StatementRows::Income(page, Renderer::Summary));
            }
        };
        const QByteArray plain = site_["IBM"][suffix];
        QVERIFY(read(plain));
        QVERIFY(plain.contains(label));
        const QByteArray page = QByteArray(plain).replace(label, instead);
        QVERIFY2(!read(page), read(page).value_or("").left(300).constData());
        for (const Rewrite &how : Rewrites()) {
            const std::optional<QByteArray> rewritten = Rewritten(page, how);
            QVERIFY2(rewritten, how.name);
            QVERIFY2(!read(*rewritten), how.name);
        }
    }
};

TW_TEST(tst_rewrittenpages)
#include "tst_rewrittenpages.moc"
