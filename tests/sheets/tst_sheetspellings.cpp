// Every stock sheet drawn from the sample site's page written another way
// that a browser shows alike (tags in another case, other quotes, line
// breaks between tags, "<br />", references in every form, comments, and the
// real rewriters HTML Tidy and xmllint) is the sheet of the plain page.
#include "SheetFixture.h"
#include "common/SheetWalk.h"
#include "common/TestRegistry.h"

#include <QHash>
#include <QProcess>
#include <QTest>
#include <optional>

using tw::test::SheetFixture;

using Filler = void (frmMain::*)();
Q_DECLARE_METATYPE(Filler)

namespace {

// --- the rewrites, each a way of writing the same page ---

// A page stored with its reply's head keeps the head as it came.
std::pair<QByteArray, QByteArray> HeadAndBody(const QByteArray &page)
{
    if (!page.startsWith("HTTP/"))
        return {QByteArray(), page};
    const qsizetype at = page.indexOf("\r\n\r\n");
    return {page.left(at + 4), page.mid(at + 4)};
}

bool Letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A page as its pieces: text, tags and comments.
struct Piece {
    enum Kind { Text, Tag, Comment } kind;
    QByteArray bytes;
};

QList<Piece> Pieces(const QByteArray &html)
{
    QList<Piece> out;
    qsizetype from = 0;
    const auto text = [&](qsizetype to) {
        if (to > from)
            out.append({Piece::Text, html.mid(from, to - from)});
    };
    for (qsizetype i = 0; i < html.size();) {
        if (html[i] != '<' || i + 1 >= html.size()) {
            ++i;
            continue;
        }
        qsizetype end;
        Piece::Kind kind = Piece::Tag;
        if (html.mid(i, 4) == "<!--") {
            const qsizetype e = html.indexOf("-->", i + 4);
            end = e < 0 ? html.size() : e + 3;
            kind = Piece::Comment;
        } else if (Letter(html[i + 1]) || html[i + 1] == '/' || html[i + 1] == '!' || html[i + 1] == '?') {
            // A quote opens only after "=": a value may hold ">".
            char quote = 0;
            end = i + 1;
            for (char last = 0; end < html.size(); ++end) {
                const char c = html[end];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if ((c == '"' || c == '\'') && last == '=') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
                if (!Blank(c))
                    last = c;
            }
            end = std::min(end + 1, html.size());
        } else {
            ++i;
            continue;
        }
        text(i);
        out.append({kind, html.mid(i, end - i)});
        from = i = end;
    }
    text(html.size());
    return out;
}

QByteArray Join(const QList<Piece> &pieces)
{
    QByteArray out;
    for (const Piece &p : pieces)
        out += p.bytes;
    return out;
}

// A tag's parts, to write it again another way.
struct Tag {
    struct Attribute {
        QByteArray name, value;
        bool hasValue = false;
        char quote = 0; // 0: none
    };
    bool closing = false;
    QByteArray name;
    QList<Attribute> attributes;
    bool empty = false; // written "<br />"
};

std::optional<Tag> ParseTag(const QByteArray &t)
{
    Tag tag;
    qsizetype i = 1;
    if (t.size() > 1 && t[1] == '/') {
        tag.closing = true;
        ++i;
    }
    if (i >= t.size() || !Letter(t[i]))
        return std::nullopt; // a declaration
    const qsizetype nameStart = i;
    while (i < t.size() && !Blank(t[i]) && t[i] != '>' && t[i] != '/')
        ++i;
    tag.name = t.mid(nameStart, i - nameStart);
    while (true) {
        while (i < t.size() && (Blank(t[i]) || t[i] == '/')) {
            if (t[i] == '/')
                tag.empty = true;
            ++i;
        }
        if (i >= t.size() || t[i] == '>')
            break;
        tag.empty = false;
        Tag::Attribute a;
        const qsizetype start = i;
        while (i < t.size() && !Blank(t[i]) && t[i] != '=' && t[i] != '>')
            ++i;
        a.name = t.mid(start, i - start);
        if (i < t.size() && t[i] == '=') {
            a.hasValue = true;
            ++i;
            if (t[i] == '"' || t[i] == '\'') {
                a.quote = t[i];
                const qsizetype close = t.indexOf(a.quote, i + 1);
                a.value = t.mid(i + 1, close - i - 1);
                i = close + 1;
            } else {
                const qsizetype s = i;
                while (i < t.size() && !Blank(t[i]) && t[i] != '>')
                    ++i;
                a.value = t.mid(s, i - s);
            }
        }
        tag.attributes.append(a);
    }
    return tag;
}

QByteArray WriteTag(const Tag &tag)
{
    QByteArray out = tag.closing ? "</" + tag.name : "<" + tag.name;
    for (const Tag::Attribute &a : tag.attributes) {
        out += ' ' + a.name;
        if (a.hasValue)
            out += '=' + (a.quote ? QByteArray(1, a.quote) : QByteArray()) + a.value
                   + (a.quote ? QByteArray(1, a.quote) : QByteArray());
    }
    return out + (tag.empty ? " />" : ">");
}

// Each tag of the page, changed.
template<class Change>
QByteArray EachTag(const QByteArray &html, Change change)
{
    QList<Piece> pieces = Pieces(html);
    for (Piece &p : pieces) {
        if (p.kind != Piece::Tag)
            continue;
        if (std::optional<Tag> tag = ParseTag(p.bytes)) {
            change(*tag);
            p.bytes = WriteTag(*tag);
        }
    }
    return Join(pieces);
}

enum class Case { Lower, Upper, Mixed };
QByteArray InCase(QByteArray word, Case c)
{
    for (qsizetype i = 0; i < word.size(); ++i) {
        const bool upper = c == Case::Upper || (c == Case::Mixed && i % 2 == 0);
        if (upper && word[i] >= 'a' && word[i] <= 'z')
            word[i] = char(word[i] - 'a' + 'A');
        else if (!upper && word[i] >= 'A' && word[i] <= 'Z')
            word[i] = char(word[i] - 'A' + 'a');
    }
    return word;
}

QByteArray TagCase(const QByteArray &html, Case c)
{
    return EachTag(html, [c](Tag &t) {
        t.name = InCase(t.name, c);
        for (Tag::Attribute &a : t.attributes)
            a.name = InCase(a.name, c);
    });
}

QByteArray Quoted(const QByteArray &html, char quote)
{
    return EachTag(html, [quote](Tag &t) {
        for (Tag::Attribute &a : t.attributes) {
            if (!a.hasValue)
                continue;
            a.value.replace(quote, quote == '"' ? "&quot;" : "&#39;");
            a.quote = quote;
        }
    });
}

QByteArray EmptyTagsClosed(const QByteArray &html)
{
    return EachTag(html, [](Tag &t) {
        static const QByteArrayList empty{"br", "hr", "img", "input", "meta", "link"};
        if (!t.closing && empty.contains(t.name.toLower()))
            t.empty = true;
    });
}

// Between every two adjacent tags (or comments): what `between` holds.
QByteArray BetweenTags(const QByteArray &html, const QByteArray &between)
{
    const QList<Piece> pieces = Pieces(html);
    QByteArray out;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0 && pieces[i].kind != Piece::Text && pieces[i - 1].kind != Piece::Text)
            out += between;
        out += pieces[i].bytes;
    }
    return out;
}

// The character references of a text and its punctuation, in one form.
enum class Form { Named, Decimal, Hex, Character };

// The character a reference at the text's start stands for, and its length.
std::pair<int, qsizetype> ReferenceAt(QByteArrayView t)
{
    static const std::pair<QByteArrayView, int> names[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&nbsp;", 0xA0}};
    for (const auto &[name, c] : names)
        if (t.startsWith(name))
            return {c, name.size()};
    if (t.startsWith("&#")) {
        const qsizetype semi = t.indexOf(';');
        if (semi > 2) {
            const bool hex = t[2] == 'x' || t[2] == 'X';
            bool ok = false;
            const int c = t.sliced(hex ? 3 : 2, semi - (hex ? 3 : 2)).toByteArray().toInt(&ok, hex ? 16 : 10);
            if (ok)
                return {c, semi + 1};
        }
    }
    return {-1, 0};
}

QByteArray Spelled(int c, Form form, bool followedByName)
{
    if (form == Form::Decimal)
        return "&#" + QByteArray::number(c) + ';';
    if (form == Form::Hex)
        return "&#x" + QByteArray::number(c, 16).toUpper() + ';';
    switch (c) {
    case '<': return "&lt;";
    case '>': return form == Form::Named ? "&gt;" : ">";
    case '&': return form == Form::Named || followedByName ? "&amp;" : "&";
    case '"': return form == Form::Named ? "&quot;" : "\"";
    case '\'': return form == Form::Named ? "&apos;" : "'";
    case 0xA0: return form == Form::Named ? "&nbsp;" : "\xA0";
    default: return QByteArray(1, char(c));
    }
}

QByteArray Respelled(const QByteArray &text, Form form, bool inValue)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size();) {
        int c = uchar(text[i]);
        qsizetype n = 1;
        if (c == '&') {
            const auto [code, length] = ReferenceAt(QByteArrayView(text).sliced(i));
            if (length > 0) {
                c = code;
                n = length;
            }
        }
        const bool plain = Letter(char(c)) || (c >= '0' && c <= '9') || Blank(char(c));
        // An address's "&" parts its parameters as it stands.
        if (plain || (inValue && c == '&' && n == 1)) {
            out += char(c);
        } else {
            const bool followedByName = i + n < text.size() && (Letter(text[i + n]) || text[i + n] == '#');
            out += Spelled(c, form, followedByName);
        }
        i += n;
    }
    return out;
}

QByteArray References(const QByteArray &html, Form form)
{
    QList<Piece> pieces = Pieces(html);
    for (Piece &p : pieces) {
        if (p.kind == Piece::Text) {
            p.bytes = Respelled(p.bytes, form, false);
        } else if (p.kind == Piece::Tag) {
            if (std::optional<Tag> tag = ParseTag(p.bytes)) {
                for (Tag::Attribute &a : tag->attributes)
                    if (a.hasValue)
                        a.value = Respelled(a.value, form == Form::Character ? Form::Named : form, true)
                                      .replace(a.quote ? a.quote : '"', a.quote == '\'' ? "&#39;" : "&quot;");
                p.bytes = WriteTag(*tag);
            }
        }
    }
    return Join(pieces);
}

// The page through a real rewriter; empty when it could not run.
QByteArray Rewriter(const QString &program, const QStringList &args, const QByteArray &html)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(60000))
        return {};
    p.write(html);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000))
        return {};
    return p.readAllStandardOutput();
}

struct Rewrite {
    const char *name;
    std::function<QByteArray(const QByteArray &)> write;
};

const QList<Rewrite> &Rewrites()
{
    static const QList<Rewrite> rewrites{
        {"tags in lower case", [](const QByteArray &h) { return TagCase(h, Case::Lower); }},
        {"tags in capitals", [](const QByteArray &h) { return TagCase(h, Case::Upper); }},
        {"tags in mixed case", [](const QByteArray &h) { return TagCase(h, Case::Mixed); }},
        {"values in double quotes", [](const QByteArray &h) { return Quoted(h, '"'); }},
        {"values in single quotes", [](const QByteArray &h) { return Quoted(h, '\''); }},
        {"line breaks between tags", [](const QByteArray &h) { return BetweenTags(h, "\r\n    "); }},
        {"empty tags closed", EmptyTagsClosed},
        {"named references", [](const QByteArray &h) { return References(h, Form::Named); }},
        {"decimal references", [](const QByteArray &h) { return References(h, Form::Decimal); }},
        {"hex references", [](const QByteArray &h) { return References(h, Form::Hex); }},
        {"characters for references", [](const QByteArray &h) { return References(h, Form::Character); }},
        {"comments between tags", [](const QByteArray &h) { return BetweenTags(h, "<!-- a note -->"); }},
        {"tidy -asxhtml", [](const QByteArray &h) { return Rewriter(QStringLiteral("tidy"), {"-q", "-asxhtml"}, h); }},
        {"tidy --wrap 40", [](const QByteArray &h) { return Rewriter(QStringLiteral("tidy"), {"-q", "--wrap", "40"}, h); }},
        {"xmllint --html --format",
         [](const QByteArray &h) { return Rewriter(QStringLiteral("xmllint"), {"--html", "--format", "-"}, h); }},
    };
    return rewrites;
}

// The stored page rewritten, its reply's head as it came.
QByteArray Rewritten(const QByteArray &page, const Rewrite &rewrite)
{
    const auto [head, body] = HeadAndBody(page);
    const QByteArray written = rewrite.write(body);
    return written.isEmpty() ? QByteArray() : head + written;
}

// --- the sheets ---

struct StockSheet {
    const char *name;
    Filler fill;
    const char *page;
};

const StockSheet kSheets[] = {
    {"balance sheet", &frmMain::FG_ABS, "ZETA_ABS.Sh"},
    {"income statement", &frmMain::FG_AIS, "ZETA_AIS.Sh"},
    {"earnings growth", &frmMain::FG_EG, "ZETA_ee.Sh"},
    {"earnings history", &frmMain::FG_EH, "ZETA_ee.Sh"},
    {"earnings estimates", &frmMain::FG_ER, "ZETA_ee.Sh"},
    {"consensus trend", &frmMain::FG_EC, "ZETA_ee.Sh"},
    {"insider trades", &frmMain::FG_IT, "ZETA_it.Sh"},
    {"filings", &frmMain::FG_QR, "ZETA_qr.Sh"},
    {"calls", &frmMain::FG_Call, "ZETA_op.Sh"},
    {"puts", &frmMain::FG_Put, "ZETA_op.Sh"},
    {"options", &frmMain::FG_Options, "ZETA_op.Sh"},
    {"splits", &frmMain::FG_Split, "ZETA_sp.Sh"},
    {"upgrades", &frmMain::FG_UPH, "ZETA_uph.Sh"},
    {"downgrades", &frmMain::FG_DNH, "ZETA_dnh.Sh"},
    {"momentum", &frmMain::FG_NMR, "ZETA_mr.Sh"},
    {"broker reports", &frmMain::FG_BRP, "ZETA_brp.Sh"},
    {"profile", &frmMain::FG_Profile, "ZETA_P.Sh"},
    {"short interest", &frmMain::FG_SI, "ZETA_SI.Sh"},
};

} // namespace

class tst_sheetspellings : public QObject {
    Q_OBJECT
    SheetFixture f;

    // The sheet drawn from the page, as text.
    QStringList Drawn(Filler fill, const QString &file, const QByteArray &page)
    {
        f.FillOverOther(fill, file, page);
        return SheetFixture::Dump(f.fg(), f.base());
    }

private Q_SLOTS:
    void initTestCase() { f.Start(); }
    void cleanupTestCase() { f.Stop(); }

    // The table below holds every stock sheet a user can open, and every
    // rewrite changes a page that has what it rewrites.
    void everyStockSheet()
    {
        for (const Filler fill : tw::test::kStockSheets)
            QVERIFY(std::any_of(std::begin(kSheets), std::end(kSheets), [fill](const StockSheet &s) { return s.fill == fill; }));
        for (const Rewrite &r : Rewrites()) {
            bool changed = false;
            for (const StockSheet &s : kSheets) {
                const QByteArray page = SheetFixture::Fixture(QString::fromLatin1(s.page));
                changed = changed || Rewritten(page, r) != page;
            }
            QVERIFY2(changed, r.name);
        }
    }

    void rewritten_data()
    {
        QTest::addColumn<Filler>("fill");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("rewrite");
        for (const StockSheet &s : kSheets)
            for (int r = 0; r < Rewrites().size(); ++r)
                QTest::addRow("%s, %s", s.name, Rewrites()[r].name) << s.fill << QString::fromLatin1(s.page) << r;
    }
    void rewritten()
    {
        QFETCH(Filler, fill);
        QFETCH(QString, file);
        QFETCH(int, rewrite);
        const QByteArray plain = SheetFixture::Fixture(file);
        static QHash<QString, QByteArray> written; // the rewriters run once a page
        const QString key = file + QString::number(rewrite);
        if (!written.contains(key))
            written.insert(key, Rewritten(plain, Rewrites()[rewrite]));
        const QByteArray page = written.value(key);
        QVERIFY2(!page.isEmpty(), "the rewriter did not run");
        const QStringList want = Drawn(fill, file, plain);
        const QStringList got = Drawn(fill, file, page);
        for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i)
            QVERIFY2(got.value(i) == want.value(i), qPrintable(QStringLiteral("line %1:\n  got  %2\n  want %3")
                                                                   .arg(i)
                                                                   .arg(got.value(i), want.value(i))));
    }

    // A page that really lacks a label, or shows it in other words, still
    // fails however it is written.
    void stillFails_data()
    {
        QTest::addColumn<Filler>("fill");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<int>("rewrite");
        const struct {
            const char *name;
            Filler fill;
            const char *page, *from, *to;
        } cases[] = {
            {"earnings growth, heading in small letters", &frmMain::FG_EG, "ZETA_ee.Sh", "Earnings Growth", "Earnings growth"},
            {"estimates, no label table", &frmMain::FG_ER, "ZETA_ee.Sh", "Earnings Estimates<br>", "Estimates<br>"},
            {"insider trades, other words", &frmMain::FG_IT, "ZETA_it.Sh", "Insider Trades", "Insider Deals"},
            {"filings, no sort table", &frmMain::FG_QR, "ZETA_qr.Sh", "Sort By", "Sorted"},
            {"splits, no end marker", &frmMain::FG_Split, "ZETA_sp.Sh", "end splits", "end"},
            {"momentum, no sells", &frmMain::FG_NMR, "ZETA_mr.Sh", "Sells", "Sales"},
            {"profile, one rule", &frmMain::FG_Profile, "ZETA_P.Sh", "worldwide.<hr>", "worldwide."},
            {"short interest, no cover", &frmMain::FG_SI, "ZETA_SI.Sh", "Cover", "Cov"},
            {"balance sheet, no heading", &frmMain::FG_ABS, "ZETA_ABS.Sh", "Annual Balance Sheet", "Balance"},
        };
        for (const auto &c : cases)
            for (int r = 0; r < Rewrites().size(); ++r)
                QTest::addRow("%s, %s", c.name, Rewrites()[r].name)
                    << c.fill << QString::fromLatin1(c.page) << QByteArray(c.from) << QByteArray(c.to) << r;
    }
    void stillFails()
    {
        QFETCH(Filler, fill);
        QFETCH(QString, file);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(int, rewrite);
        const QByteArray plain = SheetFixture::Fixture(file).replace(from, to);
        const QByteArray page = Rewritten(plain, Rewrites()[rewrite]);
        QVERIFY2(!page.isEmpty(), "the rewriter did not run");
        const QStringList want = Drawn(fill, file, plain);
        QCOMPARE(f.fg()->Rows(), 1); // the sheet's message
        QCOMPARE(Drawn(fill, file, page), want);
    }
};

TW_TEST(tst_sheetspellings)
#include "tst_sheetspellings.moc"
