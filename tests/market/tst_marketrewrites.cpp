// Every market list and sheet of a whole Update of the sample site, read
// again from its pages rewritten the ways a browser shows alike (tag names
// in any case, attribute values quoted either way, line breaks between
// tags, empty tags as "<br />", references in every spelling, comments
// between tags, and the real rewriters HTML Tidy and xmllint): each shows
// the same grid as from the plain pages, cells compared with their blanks
// collapsed. A page that really lacks a list's label, or writes it as
// another word, still gives the list's message.
#include "collect/UpdateFixture.h"
#include "common/SheetWalk.h"
#include "common/TestRegistry.h"
#include "market/MarketReaders.h"
#include "sheets/SheetFixture.h"

#include <QProcess>

#include <memory>
#include <vector>

using namespace tw::test;

namespace {

// --- the rewrites of one page ---

// One attribute of a tag as the page writes it.
struct Attribute {
    QByteArray name;
    QByteArray value; // as written, references and all
    bool hasValue = false;
};

struct Tag {
    bool closing = false;
    QByteArray name;
    QList<Attribute> attributes;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The tag that t starts with and its length; 0 for none.
qsizetype ReadTag(QByteArrayView t, Tag &tag)
{
    tag = {};
    qsizetype i = 1;
    if (i < t.size() && t[i] == '/') {
        tag.closing = true;
        ++i;
    }
    if (i >= t.size() || !IsLetter(t[i]))
        return 0;
    const qsizetype nameStart = i;
    while (i < t.size() && !IsBlank(t[i]) && t[i] != '>' && t[i] != '/')
        ++i;
    tag.name = t.sliced(nameStart, i - nameStart).toByteArray();
    while (i < t.size()) {
        while (i < t.size() && (IsBlank(t[i]) || t[i] == '/'))
            ++i;
        if (i >= t.size())
            return 0;
        if (t[i] == '>')
            return i + 1;
        Attribute a;
        const qsizetype start = i;
        while (i < t.size() && !IsBlank(t[i]) && t[i] != '>' && t[i] != '=' && t[i] != '/')
            ++i;
        a.name = t.sliced(start, i - start).toByteArray();
        qsizetype j = i;
        while (j < t.size() && IsBlank(t[j]))
            ++j;
        if (j < t.size() && t[j] == '=') {
            ++j;
            while (j < t.size() && IsBlank(t[j]))
                ++j;
            a.hasValue = true;
            if (j < t.size() && (t[j] == '"' || t[j] == '\'')) {
                const qsizetype close = t.indexOf(t[j], j + 1);
                if (close < 0)
                    return 0;
                a.value = t.sliced(j + 1, close - j - 1).toByteArray();
                i = close + 1;
            } else {
                const qsizetype start = j;
                while (j < t.size() && !IsBlank(t[j]) && t[j] != '>')
                    ++j;
                a.value = t.sliced(start, j - start).toByteArray();
                i = j;
            }
        }
        tag.attributes << a;
    }
    return 0;
}

// The characters that have a name here, as the pages and the rewrites use
// them.
constexpr std::pair<const char *, uint> kNames[] = {{"quot", 34}, {"amp", 38},     {"apos", 39},  {"lt", 60},
                                                   {"gt", 62},   {"nbsp", 160},   {"copy", 169}, {"middot", 183},
                                                   {"raquo", 187}};

// The character reference t starts with: its code and length; 0 for none.
qsizetype ReadReference(QByteArrayView t, uint &code)
{
    const qsizetype semicolon = t.indexOf(';');
    if (t.size() < 3 || t[0] != '&' || semicolon < 0 || semicolon > 10)
        return 0;
    const QByteArrayView body = t.sliced(1, semicolon - 1);
    bool ok = false;
    if (body.startsWith('#'))
        code = (body.size() > 1 && (body[1] | 0x20) == 'x') ? body.sliced(2).toUInt(&ok, 16) : body.sliced(1).toUInt(&ok);
    for (const auto &[name, c] : kNames)
        if (body == name) {
            code = c;
            ok = true;
        }
    return ok ? semicolon + 1 : 0;
}

enum class Spelling { Named, Decimal, Hex, Character };

// Text (or an attribute's value) with every character reference, and for
// numbers every punctuation character, spelled one way. Letters, digits and
// blanks stay; so do the references that would read as markup when written
// out as their character.
QByteArray SpellCharacters(QByteArrayView text, Spelling spelling, bool inAttribute)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size();) {
        uint code = uchar(text[i]);
        qsizetype n = ReadReference(text.sliced(i), code);
        const bool reference = n > 0;
        if (!reference)
            n = 1;
        i += n;
        const char c = char(code);
        if (code < 0x100 && (IsLetter(c) || (c >= '0' && c <= '9') || IsBlank(c))) {
            out += c;
            continue;
        }
        const bool markup = code == '&' || code == '<' || code == '>' || (inAttribute && code == '"');
        switch (spelling) {
        case Spelling::Decimal: out += "&#" + QByteArray::number(code) + ';'; break;
        case Spelling::Hex: out += "&#x" + QByteArray::number(code, 16).toUpper() + ';'; break;
        case Spelling::Named:
        case Spelling::Character: {
            const char *name = nullptr;
            for (const auto &[nm, value] : kNames)
                if (value == code)
                    name = nm;
            if (spelling == Spelling::Named ? name != nullptr : markup)
                out += '&' + QByteArray(name ? name : "amp") + ';';
            else if (code < 0x100)
                out += c;
            else
                out += "&#" + QByteArray::number(code) + ';';
            break;
        }
        }
        Q_UNUSED(reference);
    }
    return out;
}

// A page's pieces: text, tags and comments (declarations count as comments).
struct Piece {
    enum Kind { Text, TagPiece, Comment } kind;
    QByteArray bytes;
    Tag tag;
};

QList<Piece> Pieces(QByteArrayView page)
{
    QList<Piece> out;
    QByteArray text;
    const auto flush = [&] {
        if (!text.isEmpty())
            out << Piece{Piece::Text, text, {}};
        text.clear();
    };
    for (qsizetype i = 0; i < page.size();) {
        const QByteArrayView t = page.sliced(i);
        if (t.startsWith("<!") || t.startsWith("<?")) {
            const QByteArrayView close = t.startsWith("<!--") ? "-->" : ">";
            const qsizetype end = t.indexOf(close);
            const qsizetype n = end < 0 ? t.size() : end + close.size();
            flush();
            out << Piece{Piece::Comment, t.first(n).toByteArray(), {}};
            i += n;
            continue;
        }
        Tag tag;
        if (t[0] == '<') {
            if (const qsizetype n = ReadTag(t, tag)) {
                flush();
                out << Piece{Piece::TagPiece, t.first(n).toByteArray(), tag};
                i += n;
                continue;
            }
        }
        text += t[0];
        ++i;
    }
    flush();
    return out;
}

bool IsEmptyTag(const QByteArray &name)
{
    const QByteArray n = name.toLower();
    return n == "br" || n == "img" || n == "hr" || n == "meta" || n == "input" || n == "link";
}

// How one rewrite writes a tag: its names, its quotes, its end.
struct TagStyle {
    QByteArray (*names)(const QByteArray &) = nullptr; // null: as written
    char quote = 0;                                    // 0: as written
    bool slashEmpty = false;                           // "<br />"
    bool spellValues = false;
    Spelling spelling = Spelling::Named;
};

QByteArray Lower(const QByteArray &s) { return s.toLower(); }
QByteArray Upper(const QByteArray &s) { return s.toUpper(); }
QByteArray Mixed(const QByteArray &s)
{
    QByteArray out = s.toLower();
    for (qsizetype i = 0; i < out.size(); i += 2)
        if (out[i] >= 'a' && out[i] <= 'z')
            out[i] = char(out[i] - 'a' + 'A');
    return out;
}

QByteArray WriteTag(const Tag &tag, const TagStyle &style, const QByteArray &asWritten)
{
    if (!style.names && !style.quote && !style.slashEmpty && !style.spellValues)
        return asWritten;
    const auto name = [&style](const QByteArray &n) { return style.names ? style.names(n) : n; };
    QByteArray out = (tag.closing ? "</" : "<") + name(tag.name);
    for (const Attribute &a : tag.attributes) {
        out += ' ' + name(a.name);
        if (!a.hasValue)
            continue;
        QByteArray value = style.spellValues ? SpellCharacters(a.value, style.spelling, true) : a.value;
        char quote = style.quote ? style.quote : '"';
        if (quote == '\'' && value.contains('\''))
            quote = '"';
        if (quote == '"')
            value.replace("\"", "&quot;");
        out += '=' + (quote + value + quote);
    }
    return out + (style.slashEmpty && !tag.closing && IsEmptyTag(tag.name) ? " />" : ">");
}

// A socket page keeps the reply's head as it came; the rewrites change its
// body.
std::pair<QByteArray, QByteArray> HeadAndBody(const QByteArray &page)
{
    if (!page.startsWith("HTTP/"))
        return {{}, page};
    const qsizetype end = page.indexOf("\r\n\r\n");
    return {page.first(end + 4), page.sliced(end + 4)};
}

struct Rewrite {
    const char *name;
    TagStyle tags{};
    const char *between = nullptr; // put between every two adjacent tags
    bool spellText = false;
    Spelling spelling = Spelling::Named;
    QStringList program{}; // a real rewriter: program and arguments
};

const QList<Rewrite> &Rewrites()
{
    static const QList<Rewrite> rewrites{
        {.name = "tag names in lower case", .tags = {.names = Lower}},
        {.name = "tag names in capitals", .tags = {.names = Upper}},
        {.name = "tag names in mixed case", .tags = {.names = Mixed}},
        {.name = "attribute values in double quotes", .tags = {.quote = '"'}},
        {.name = "attribute values in single quotes", .tags = {.quote = '\''}},
        {.name = "a line break and indentation between tags", .between = "\r\n    "},
        {.name = "empty tags as <br />", .tags = {.slashEmpty = true}},
        {.name = "references named", .tags = {.spellValues = true, .spelling = Spelling::Named}, .spellText = true,
         .spelling = Spelling::Named},
        {.name = "references and punctuation in decimal", .tags = {.spellValues = true, .spelling = Spelling::Decimal},
         .spellText = true, .spelling = Spelling::Decimal},
        {.name = "references and punctuation in hex", .tags = {.spellValues = true, .spelling = Spelling::Hex},
         .spellText = true, .spelling = Spelling::Hex},
        {.name = "references as the character", .tags = {.spellValues = true, .spelling = Spelling::Character},
         .spellText = true, .spelling = Spelling::Character},
        {.name = "a comment between tags", .between = "<!-- x -->"},
        {.name = "tidy -asxhtml", .program = {"tidy", "-q", "-asxhtml"}},
        {.name = "tidy --wrap 40", .program = {"tidy", "-q", "--wrap", "40"}},
        {.name = "xmllint --html --format", .program = {"xmllint", "--html", "--format", "-"}},
    };
    return rewrites;
}

// The bodies through a real rewriter, a few side by side; empty when it
// could not run.
QList<QByteArray> RunRewriter(const QStringList &program, const QList<QByteArray> &bodies, QString &error)
{
    QList<QByteArray> out;
    constexpr qsizetype side = 8;
    for (qsizetype first = 0; first < bodies.size(); first += side) {
        std::vector<std::unique_ptr<QProcess>> running;
        for (qsizetype i = first; i < std::min(first + side, bodies.size()); ++i) {
            auto &p = running.emplace_back(std::make_unique<QProcess>());
            p->start(program.first(), program.mid(1));
            if (!p->waitForStarted(60000)) {
                error = program.first() + QStringLiteral(" did not start (tools/deps.sh installs it)");
                return {};
            }
            p->write(bodies[i]);
            p->closeWriteChannel();
        }
        for (const auto &p : running) {
            p->waitForFinished(120000);
            // tidy exits with 1 after warnings, its page written all the same.
            if (p->exitStatus() != QProcess::NormalExit || p->exitCode() > 1) {
                error = program.join(u' ') + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p->readAllStandardError());
                return {};
            }
            out << p->readAllStandardOutput();
        }
    }
    return out;
}

// The pages rewritten; none when a rewriter could not run.
QList<QByteArray> Apply(const Rewrite &r, const QList<QByteArray> &pages, QString &error)
{
    QList<QByteArray> heads, bodies;
    for (const QByteArray &page : pages) {
        const auto [head, body] = HeadAndBody(page);
        heads << head;
        bodies << body;
    }
    if (!r.program.isEmpty()) {
        const QList<QByteArray> out = RunRewriter(r.program, bodies, error);
        if (out.size() != pages.size())
            return {};
        QList<QByteArray> whole;
        for (qsizetype i = 0; i < out.size(); ++i)
            whole << heads[i] + out[i];
        return whole;
    }
    QList<QByteArray> whole;
    for (qsizetype k = 0; k < pages.size(); ++k) {
        QByteArray out = heads[k];
        const QList<Piece> pieces = Pieces(bodies[k]);
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const Piece &p = pieces[i];
            switch (p.kind) {
            case Piece::Comment: out += p.bytes; break;
            case Piece::Text: out += r.spellText ? SpellCharacters(p.bytes, r.spelling, false) : p.bytes; break;
            case Piece::TagPiece:
                if (r.between && i > 0 && pieces[i - 1].kind == Piece::TagPiece)
                    out += r.between;
                out += WriteTag(p.tag, r.tags, p.bytes);
                break;
            }
        }
        whole << out;
    }
    return whole;
}

// The market pages of the cache, each resolved as the program resolves it.
// The fund lists read alike: those of the tree's keys stand for them.
QStringList MarketPages()
{
    QStringList out;
    for (const SheetCache::FixedName &n : SheetCache::FixedNames()) {
        const QString key = n.name.section(u'.', 0, 0);
        const bool otherFund = MarketReaders::FindFundList(key)
                               && std::none_of(std::begin(kMarketKeys), std::end(kMarketKeys),
                                               [&key](const char *k) { return key == QLatin1String(k); });
        if (n.folder == SheetCache::Folder::DataSheet && !n.working && !otherFund
            && QFileInfo(SheetCache::DataSheet(n.name)).isFile())
            out << SheetCache::DataSheet(n.name);
    }
    return out;
}

} // namespace

class tst_marketrewrites : public QObject {
    Q_OBJECT
    UpdateFixture f;
    QMap<QString, QByteArray> plain;        // page path -> bytes after the Update
    QMap<QByteArray, QStringList> plainViews; // tree key -> grid
    QByteArray inCache;                     // the rewrite the cache holds now

    // The grid of a tree key as text, each row's blanks collapsed. The US
    // table is drawn from US.dat, made afresh from the cached US page.
    QStringList View(const QByteArray &key)
    {
        if (key == "US") {
            QFile::remove(Stock::USFile());
            f.m->Parse_US();
        }
        f.Open(QString::fromLatin1(key));
        QStringList rows = SheetFixture::Dump(f.m->FG, f.m->BaseRowHeight);
        for (QString &row : rows)
            row = row.simplified();
        return rows;
    }

    // The plain pages in the cache, those named changed as given.
    void WriteCache(const QByteArray &rewrite, const QMap<QString, QByteArray> &changed = {})
    {
        for (auto it = plain.cbegin(); it != plain.cend(); ++it)
            TestEnv::WriteAll(it.key(), changed.value(it.key(), it.value()));
        inCache = rewrite;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(f.Init(4000));
        f.FullUpdate();
        QCOMPARE(f.m->PagesFailed, 0);
        f.m->initTree();
        for (const QString &path : MarketPages())
            plain.insert(path, TestEnv::ReadAll(path));
        QVERIFY(plain.size() > 30);
        for (const char *key : kMarketKeys) {
            const QStringList view = View(key);
            // Every list shows rows of the site, not its message.
            QVERIFY2(view.size() > 4, key);
            plainViews.insert(key, view);
        }
        inCache = "plain";
    }
    void cleanupTestCase() { f.Cleanup(); }

    void sameView_data()
    {
        QTest::addColumn<int>("rewrite");
        QTest::addColumn<QByteArray>("key");
        for (qsizetype r = 0; r < Rewrites().size(); ++r)
            for (const char *key : kMarketKeys)
                QTest::addRow("%s, %s", Rewrites()[r].name, key) << int(r) << QByteArray(key);
    }
    void sameView()
    {
        QFETCH(int, rewrite);
        QFETCH(QByteArray, key);
        const Rewrite &r = Rewrites()[rewrite];
        if (inCache != r.name) {
            QString error;
            const QList<QByteArray> pages = Apply(r, plain.values(), error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QMap<QString, QByteArray> changed;
            for (qsizetype i = 0; i < pages.size(); ++i)
                changed.insert(plain.keys()[i], pages[i]);
            WriteCache(r.name, changed);
        }
        QCOMPARE(View(key), plainViews.value(key));
    }

    // A rewritten page that lacks the label a list is cut at, or shows it
    // as another word, gives the list's message as the plain page does;
    // the US table keeps the record of an index whose label is not there.
    void missingLabel_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QByteArray>("instead");
        QTest::addColumn<QString>("message"); // empty: the US table's first index has no figures
        const struct {
            const char *key, *file, *label, *instead, *message;
        } cases[] = {
            {"up", "Upgrade.Sh", "<b>Upgrades</b>", "<b>Upgraded</b>",
             "Tickerwatch do not have additional information for Upgardes"},
            {"pg", "brPG_Q.Sh", "Show next 25", "Next 25", "No data for: Largest % Gain in Price (NASDAQ)"},
            {"pg", "brPG_Q.Sh", "P/E<BR>Ratio", "P/E Ratio", "No data for: Largest % Gain in Price (NASDAQ)"},
            {"brdt", "BrDT_Q.Sh", "Go To", "Go to", "No data for: Most Active By Volume Traded"},
            {"W_Market", "Market.Sh", "<b>Europe</b>", "<b>Eu</b>", "No Data were found"},
            {"ipo_last", "IPO_lts.sh", "Latest Filings", "Latest Filed", "Tickerwatch do not have Latest IPO Events informain."},
            {"ipo_price", "IPO_Prc.sh", "More Info", "More", "Tickerwatch do not have IPO Prices informain."},
            {"OptSum_G", "OptSum.Sh", "Option Gainers", "Option Winners", "Tickerwatch do not have Options market informain."},
            {"SP_C", "FMS_Tech.Sh", "The Most Splits", "Most Splits", "Data is not available, connect to Internet, and update again ."},
            {"US", "US.Sh", "30 Industrials", "30 Industrial", ""},
        };
        for (const char *rewrite : {"tag names in lower case", "tidy -asxhtml", "xmllint --html --format"})
            for (const auto &c : cases)
                QTest::addRow("%s, %s as %s", rewrite, c.key, c.instead)
                    << QByteArray(c.key) << QString::fromLatin1(c.file) << QByteArray(c.label) << QByteArray(c.instead)
                    << QString::fromLatin1(c.message);
    }
    void missingLabel()
    {
        QFETCH(QByteArray, key);
        QFETCH(QString, file);
        QFETCH(QByteArray, label);
        QFETCH(QByteArray, instead);
        QFETCH(QString, message);
        const QString rewrite = QString::fromLatin1(QTest::currentDataTag()).section(u',', 0, 0);
        const auto r = std::find_if(Rewrites().begin(), Rewrites().end(),
                                    [&](const Rewrite &w) { return QLatin1String(w.name) == rewrite; });
        QVERIFY(r != Rewrites().end());
        const QString path = SheetCache::DataSheet(file);
        QVERIFY2(plain.value(path).contains(label), qPrintable(path));
        QString error;
        const QList<QByteArray> page = Apply(*r, {QByteArray(plain.value(path)).replace(label, instead)}, error);
        QVERIFY2(error.isEmpty() && page.size() == 1, qPrintable(error));
        WriteCache("changed", {{path, page.first()}});
        View(key);
        if (message.isEmpty()) {
            // The first index has no figures, the next one its own.
            QCOMPARE(f.m->FG->TextMatrix(3, 1), QStringLiteral("30 Industrials"));
            QCOMPARE(f.m->FG->TextMatrix(3, 4), QString());
            QCOMPARE(f.m->FG->TextMatrix(4, 1), QStringLiteral("20 Transportation"));
            QVERIFY(!f.m->FG->TextMatrix(4, 4).isEmpty());
        } else {
            QCOMPARE(f.m->FG->Rows(), 1);
            QCOMPARE(f.m->FG->TextMatrix(0, 0), message);
        }
    }
};

TW_TEST(tst_marketrewrites)
#include "tst_marketrewrites.moc"
