// Every reader of an HTML page over the pages a full Update fetches from the
// sample site, next to Gumbo's bare parse of the same bytes: the bare parse,
// the page tree's construction (decode, parse, tree), the readers over an
// already-built tree (per folder of readers and in all), and their ratios;
// then the same over the pages with each table's data rows ten times over.
// Where the page tree is not there (the code before it), the readers read the
// page bytes as they did then, next to the same bare parse.
//
// TW_BENCH_READERS_RUNS sets the runs (default 5; the median and the best
// are reported), TW_BENCH_READERS_SYMBOLS the stocks ("ZETA,IBM,KO"),
// TW_BENCH_READERS_LIST=1 prints each page with its readers and times, and
// TW_BENCH_READERS_DUMP=folder writes the pages and their tenfold forms there.
#include "Bench.h"
#include "SampleRun.h"

#include "collect/Headlines.h"
#include "collect/QuotePage.h"
#include "collect/UpdateJobs.h"
#include "core/AppFolder.h"
#include "core/Settings.h"
#include "core/Stock.h"
#include "market/MarketReaders.h"
#include "navtree/TreeTables.h"
#include "platform/Vb.h"
#include "reports/EarningsRows.h"
#include "reports/ResearchRows.h"
#include "reports/StatementRows.h"
#include "reports/TradeRows.h"
#include "sheets/SheetReaders.h"
#include "shell/Options.h"
#include "shell/frmMain.h"

#if __has_include("core/PageTree.h")
#define TW_BENCH_PAGE_TREE 1
#include "core/PageCharset.h"
#include "core/PageTree.h"
#else
#define TW_BENCH_PAGE_TREE 0
#endif
#include "platform/Text.h"

#include <gumbo.h>

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

using SheetTable = SheetFrame::SheetTable;

// One reader of a page: answers what it read (rows, or bytes of rows), so
// the tenfold pages show it read them all.
struct Reader {
    const char *group; // the folder of src/ it lives in
    QString name;
    std::function<qsizetype(const QByteArray &page)> read;
};

struct Page {
    QString name; // the cache file, or the address of a page the run reads once
    QByteArray bytes; // as the program stores it
    QList<Reader> readers;
    QByteArray utf8; // the body as Gumbo is given it
};

// A sheet or market reader: page, (name,) table.
using SheetRead = void (*)(QByteArray &, const QByteArray &, SheetTable &);
Reader Sheet(const QString &name, SheetRead read, const QByteArray &stock)
{
    return {"sheets", name, [read, stock](const QByteArray &bytes) {
                QByteArray page = bytes;
                SheetTable t;
                read(page, stock, t);
                return qsizetype(t.Rows());
            }};
}
Reader Market(const QString &name, std::function<void(QByteArray &, SheetTable &)> read)
{
    return {"market", name, [read = std::move(read)](const QByteArray &bytes) {
                QByteArray page = bytes;
                SheetTable t;
                read(page, t);
                return qsizetype(t.Rows());
            }};
}
Reader ReportRows(const QString &name, std::function<qsizetype(const QByteArray &)> read)
{
    return {"reports", name, std::move(read)};
}

bool Same(const QString &a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// The readers of a page the run keeps in the cache, by its file name
// (each sheet filler and report names the file it reads).
QList<Reader> ReadersOfFile(const QString &file)
{
    QList<Reader> out;
    const QString lower = file.toLower();
    // A stock's pages: "SYMBOL_suffix.Sh".
    for (int slot = 0; slot < StockCount; ++slot) {
        const QByteArray symbol = Stocks[size_t(slot)].Symbol;
        const QString prefix = QString::fromLatin1(symbol).toLower() + u'_';
        if (!lower.startsWith(prefix))
            continue;
        const QString suffix = lower.mid(prefix.size() - 1);
        const QByteArray stock = Stocks[size_t(slot)].Name;
        using R = ReportPage::Renderer;
        const auto both = [&out](const QString &name, std::function<qsizetype(const QByteArray &, R)> read) {
            for (R r : {R::Report, R::Summary})
                out << ReportRows(name + (r == R::Report ? QStringLiteral(" report") : QStringLiteral(" section")),
                              [read, r](const QByteArray &p) { return read(p, r); });
        };
        if (suffix == QLatin1String("_ais.sh")) {
            out << Sheet(QStringLiteral("ReadAIS"), SheetReaders::ReadAIS, stock);
            both(QStringLiteral("StatementRows::Income"),
                 [](const QByteArray &p, R r) { return StatementRows::Income(p, r).size(); });
        } else if (suffix == QLatin1String("_abs.sh")) {
            out << Sheet(QStringLiteral("ReadABS"), SheetReaders::ReadABS, stock);
            both(QStringLiteral("StatementRows::Balance"),
                 [](const QByteArray &p, R r) { return StatementRows::Balance(p, r).size(); });
        } else if (suffix == QLatin1String("_it.sh")) {
            out << Sheet(QStringLiteral("ReadIT"), SheetReaders::ReadIT, stock);
            both(QStringLiteral("TradeRows::Insiders"),
                 [](const QByteArray &p, R r) { return TradeRows::Insiders(r, p).rows.size(); });
        } else if (suffix == QLatin1String("_qr.sh")) {
            out << Sheet(QStringLiteral("ReadQR"), SheetReaders::ReadQR, stock);
            both(QStringLiteral("TradeRows::Filings"),
                 [](const QByteArray &p, R r) { return TradeRows::Filings(r, p).rows.size(); });
        } else if (suffix == QLatin1String("_ee.sh")) {
            out << Sheet(QStringLiteral("ReadEG"), SheetReaders::ReadEG, stock)
                << Sheet(QStringLiteral("ReadEH"), SheetReaders::ReadEH, stock)
                << Sheet(QStringLiteral("ReadER"), SheetReaders::ReadER, stock)
                << Sheet(QStringLiteral("ReadEC"), SheetReaders::ReadEC, stock);
            using T = EarningsRows::Table;
            for (T table : {T::Trend, T::Estimates, T::History, T::Growth})
                both(QStringLiteral("EarningsRows::Rows %1").arg(int(table)), [table](const QByteArray &p, R r) {
                    return EarningsRows::Rows(table, r, p).value_or(QByteArray()).size();
                });
        } else if (suffix == QLatin1String("_p.sh")) {
            out << Sheet(QStringLiteral("ReadProfile"), SheetReaders::ReadProfile, stock);
            // The tree's tool tip; the summary's profile section takes the same text.
            out << Reader{"navtree", QStringLiteral("ProfileTip"),
                          [](const QByteArray &p) { return NavTree::ProfileTip(p).size(); }};
        } else if (suffix == QLatin1String("_si.sh")) {
            out << Sheet(QStringLiteral("ReadSI"), SheetReaders::ReadSI, stock);
            for (const char *rowEnd : {"</TR>\r\n<TR>", "</tr>\r\n<tr>"})
                out << ReportRows(QStringLiteral("TradeRows::ShortInterest"), [rowEnd](const QByteArray &p) {
                    return TradeRows::ShortInterest(p, rowEnd).rows.size();
                });
        } else if (suffix == QLatin1String("_sp.sh")) {
            out << Sheet(QStringLiteral("ReadSplit"), SheetReaders::ReadSplit, stock)
                << ReportRows(QStringLiteral("ResearchRows::Splits"),
                          [](const QByteArray &p) { return ResearchRows::Splits(p).size(); });
        } else if (suffix == QLatin1String("_uph.sh") || suffix == QLatin1String("_dnh.sh")) {
            const bool up = suffix == QLatin1String("_uph.sh");
            out << Sheet(up ? QStringLiteral("ReadUPH") : QStringLiteral("ReadDNH"),
                         up ? SheetReaders::ReadUPH : SheetReaders::ReadDNH, stock)
                << ReportRows(QStringLiteral("ResearchRows::RatingChanges"), [up](const QByteArray &p) {
                       return ResearchRows::RatingChanges(p, up ? "Upgrades" : "Downgrades").size();
                   });
        } else if (suffix == QLatin1String("_brp.sh")) {
            out << Sheet(QStringLiteral("ReadBRP"), SheetReaders::ReadBRP, stock)
                << ReportRows(QStringLiteral("ResearchRows::Broker"),
                          [](const QByteArray &p) { return ResearchRows::Broker(p).size(); });
        } else if (suffix == QLatin1String("_mr.sh")) {
            out << Sheet(QStringLiteral("ReadNMR"), SheetReaders::ReadNMR, stock)
                << ReportRows(QStringLiteral("ResearchRows::Momentum"),
                          [](const QByteArray &p) { return ResearchRows::Momentum(p).size(); });
        }
        return out;
    }

    // The market lists.
    using namespace MarketReaders;
    for (Action a : {Action::Upgrades, Action::Downgrades, Action::Coverage})
        if (Same(file, Profile(a).file))
            out << Market(QStringLiteral("ReadActions %1").arg(QLatin1String(Profile(a).view)),
                          [a](QByteArray &p, SheetTable &t) { ReadActions(a, p, t); });
    for (IpoCalendar c : {IpoCalendar::Registrations, IpoCalendar::Pricings, IpoCalendar::Gainers,
                          IpoCalendar::Losers, IpoCalendar::Withdrawals})
        if (Same(file, Profile(c).file))
            out << Market(QStringLiteral("ReadIpoCalendar %1").arg(QLatin1String(Profile(c).view)),
                          [c](QByteArray &p, SheetTable &t) { ReadIpoCalendar(c, p, t); });
    for (int mode = 0; FindSplitsList(mode); ++mode)
        if (Same(file, FindSplitsList(mode)->file))
            out << Market(QStringLiteral("ReadSplits %1").arg(mode),
                          [mode](QByteArray &p, SheetTable &t) { ReadSplits(mode, p, t); });
    if (QFileInfo(file).suffix().compare(QLatin1String("sh"), Qt::CaseInsensitive) == 0)
        if (const FundList *list = FindFundList(QFileInfo(file).completeBaseName()))
            out << Market(QStringLiteral("ReadFunds %1").arg(QLatin1String(list->key)),
                          [list](QByteArray &p, SheetTable &t) { ReadFunds(*list, p, t); });
    // The cache writes "BrPG_Q.Sh" where the list's filler names "brPG_Q.Sh".
    for (const QString &list : {file, QStringLiteral("br") + file.mid(2)}) {
        const QByteArray title = MoverTitle(list);
        if (title.isEmpty())
            continue;
        if (IsScreenerFile(list))
            out << Market(QStringLiteral("ReadScreener"),
                          [list, title](QByteArray &p, SheetTable &t) { ReadScreener(list, title, p, t); });
        else
            out << Market(QStringLiteral("ReadMovers"),
                          [list, title](QByteArray &p, SheetTable &t) { ReadMovers(list, title, p, t); });
        break;
    }
    // The most active lists the tree opens with their titles.
    for (const NavTree::FixedNode &node : NavTree::HeadNodes())
        if (node.action.kind == NavTree::Kind::MostActive && node.action.text && Same(file, node.action.text)
            && !IsScreenerFile(file)) {
            const QString list = QString::fromLatin1(node.action.text);
            const QByteArray title = node.action.title;
            out << Market(QStringLiteral("ReadScreener"),
                          [list, title](QByteArray &p, SheetTable &t) { ReadScreener(list, title, p, t); });
            break;
        }
    if (Same(file, "25_surp.Sh"))
        out << Market(QStringLiteral("ReadSurprises"), [](QByteArray &p, SheetTable &t) { ReadSurprises(p, t); });
    if (Same(file, "mwwinners.Sh") || Same(file, "mwlosers.Sh")) {
        const QByteArray title = Same(file, "mwwinners.Sh") ? "Percentage Winners" : "Percentage Losers";
        out << Market(QStringLiteral("ReadPercentMovers"),
                      [title](QByteArray &p, SheetTable &t) { ReadPercentMovers(title, p, t); });
    }
    if (Same(file, "M_BRP.Sh"))
        for (int mode : {0, 1})
            out << Market(QStringLiteral("ReadBrokerReports %1").arg(mode),
                          [mode](QByteArray &p, SheetTable &t) { ReadBrokerReports(mode, p, t); });
    if (Same(file, "IPO_lts.sh"))
        out << Market(QStringLiteral("ReadIpoLatest"), [](QByteArray &p, SheetTable &t) { ReadIpoLatest(p, t); });
    if (Same(file, "IPO_News.sh"))
        out << Market(QStringLiteral("ReadIpoNews"), [](QByteArray &p, SheetTable &t) { ReadIpoNews(p, t); });
    if (Same(file, "Market.Sh"))
        out << Market(QStringLiteral("ReadWorldMarkets"), [](QByteArray &p, SheetTable &t) { ReadWorldMarkets(p, t); });
    if (Same(file, "OptSum.Sh"))
        for (int mode : {0, 1, 2})
            out << Market(QStringLiteral("ReadOptionSummary %1").arg(mode),
                          [mode](QByteArray &p, SheetTable &t) { ReadOptionSummary(mode, p, t); });
    if (Same(file, "US.Sh"))
        out << Reader{"market", QStringLiteral("ParseUS"), [](const QByteArray &p) {
                          std::array<MarketIndexRecord, Stock::USMarketSlots> records{};
                          return qsizetype(ParseUS(p, records));
                      }};
    return out;
}

// The readers of a page the run reads once and deletes (the quote page, the
// news page, the recommendation report), by the address asked for.
QList<Reader> ReadersOfAddress(const QByteArray &target)
{
    if (target.startsWith("/q?s=") && target.endsWith("&d=t"))
        return {{"collect", QStringLiteral("QuotePage::Read"), [](const QByteArray &p) {
                     StockRecord record;
                     return QuotePage::Read(p, record).size() + record.LastSale.size();
                 }}};
    if (target.startsWith("/q?s="))
        return {{"collect", QStringLiteral("Headlines::FromPage"),
                 [](const QByteArray &p) { return Headlines::FromPage(p).value_or(QByteArray()).size(); }}};
    if (target.startsWith("/cgi-bin/ShowFreeCompRep"))
        return {{"collect", QStringLiteral("QuotePage::Recommendation"),
                 [](const QByteArray &p) { return qsizetype(QuotePage::Recommendation(p).value_or(-1) * 10); }}};
    return {};
}

// The target of a logged request ("/q?s=zeta&d=t"), its host dropped.
QByteArray Target(const QByteArray &request)
{
    QByteArray target = request.mid(4, request.indexOf(" HTTP/") - 4);
    if (target.startsWith("http://"))
        target = target.mid(target.indexOf('/', 7));
    return target;
}

QByteArray HeadOf(const QByteArray &reply) { return reply.left(reply.indexOf("\r\n\r\n") + 4); }
QByteArray BodyOf(const QByteArray &page)
{
    return page.startsWith("HTTP/") ? page.mid(page.indexOf("\r\n\r\n") + 4) : page;
}
bool IsHtml(const QByteArray &reply) { return HeadOf(reply).toLower().contains("content-type: text/html"); }

// The body as the page tree gives it to Gumbo: decoded as a browser decodes
// it, in UTF-8. Before the tree, the sample pages' one encoding,
// Windows-1252 (they declare no other).
QByteArray Utf8Body(const QByteArray &page)
{
#if TW_BENCH_PAGE_TREE
    return PageCharset::Decode(page).text.toUtf8();
#else
    return Text::FromCp1252(BodyOf(page)).toUtf8();
#endif
}

GumboOptions ParseOptions()
{
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0; // as the page tree parses
    return options;
}

// --- the tenfold pages ---

int OwnCells(const GumboNode *row)
{
    int n = 0;
    const GumboVector &children = row->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto *c = static_cast<const GumboNode *>(children.data[i]);
        n += c->type == GUMBO_NODE_ELEMENT && (c->v.element.tag == GUMBO_TAG_TD || c->v.element.tag == GUMBO_TAG_TH);
    }
    return n;
}
bool HasTd(const GumboNode *row)
{
    const GumboVector &children = row->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto *c = static_cast<const GumboNode *>(children.data[i]);
        if (c->type == GUMBO_NODE_ELEMENT && c->v.element.tag == GUMBO_TAG_TD)
            return true;
    }
    return false;
}
// Whether a row of several cells stands inside the node.
bool HoldsWideRow(const GumboNode *node)
{
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
        return false;
    const GumboVector &children = node->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto *c = static_cast<const GumboNode *>(children.data[i]);
        if (c->type != GUMBO_NODE_ELEMENT)
            continue;
        if ((c->v.element.tag == GUMBO_TAG_TR && OwnCells(c) >= 2) || HoldsWideRow(c))
            return true;
    }
    return false;
}

// The data rows: a row of several cells, one a data cell (td), and no such
// row inside it. A row of one cell is a title, a date or a spacer; a data
// row may hold a table of one-cell rows in a cell (a mover's name), while a
// layout row holds whole tables of data rows and is not one. Each as its place in the bytes, start tag to
// end tag; a row whose tags the parser made up is left alone.
void GumboDataRows(const GumboNode *node, const char *base, QList<std::pair<qsizetype, qsizetype>> &rows)
{
    if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE && node->type != GUMBO_NODE_DOCUMENT)
        return;
    const GumboVector &children =
        node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
    if (node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_TR && HasTd(node)
        && OwnCells(node) >= 2 && !HoldsWideRow(node)) {
        const GumboElement &e = node->v.element;
        if (e.original_tag.length && e.original_end_tag.length)
            rows.append({e.original_tag.data - base, e.original_end_tag.data + e.original_end_tag.length - base});
        return;
    }
    for (unsigned i = 0; i < children.length; ++i)
        GumboDataRows(static_cast<const GumboNode *>(children.data[i]), base, rows);
}

// The page with each data row of each table ten times over; the head (when
// the page has one) as it was, but for its length.
QByteArray Tenfold(const QByteArray &page)
{
    const QByteArray body = BodyOf(page);
    QByteArray head = page.left(page.size() - body.size());
    const GumboOptions options = ParseOptions();
    GumboOutput *out = gumbo_parse_with_options(&options, body.constData(), size_t(body.size()));
    QList<std::pair<qsizetype, qsizetype>> rows;
    GumboDataRows(out->document, body.constData(), rows);
    gumbo_destroy_output(&options, out);
    std::sort(rows.begin(), rows.end());
    QByteArray grown;
    qsizetype at = 0;
    for (const auto &[from, to] : rows) {
        if (from < at)
            continue; // never inside a row already repeated
        grown += body.mid(at, to - at);
        for (int i = 1; i < 10; ++i)
            grown += body.mid(from, to - from);
        at = to;
    }
    grown += body.mid(at);
    if (const qsizetype length = head.toLower().indexOf("\ncontent-length:"); length >= 0) {
        const qsizetype end = head.indexOf("\r\n", length + 1);
        head.replace(length + 1, end - length - 1, "Content-Length: " + QByteArray::number(grown.size()));
    }
    return head + grown;
}

int CountRows(const QByteArray &utf8)
{
    const GumboOptions options = ParseOptions();
    GumboOutput *out = gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size()));
    int n = 0;
    std::function<void(const GumboNode *)> walk = [&](const GumboNode *node) {
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
            return;
        n += node->v.element.tag == GUMBO_TAG_TR;
        const GumboVector &children = node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i)
            walk(static_cast<const GumboNode *>(children.data[i]));
    };
    walk(out->root);
    gumbo_destroy_output(&options, out);
    return n;
}

// --- timing ---

double Ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

struct ReadersRun {
    double parse = 0, tree = 0, readers = 0;
    std::map<std::string, double> groups, byReader;
    std::vector<double> pageParse, pageReaders;
    std::vector<QStringList> answers; // each page's readers, with what each answered
    int failures = 0;
};

// One pass over every page: its bare parse, its tree built, and its readers
// over the tree already built (before the tree: over the page bytes).
ReadersRun Pass(const QList<Page> &pages)
{
    ReadersRun r;
    const GumboOptions options = ParseOptions();
    for (const Page &p : pages) {
        QElapsedTimer t;
        t.start();
        GumboOutput *out = gumbo_parse_with_options(&options, p.utf8.constData(), size_t(p.utf8.size()));
        gumbo_destroy_output(&options, out);
        const double parse = Ms(t);
        r.parse += parse;
        r.pageParse.push_back(parse);
#if TW_BENCH_PAGE_TREE
        t.restart();
        {
            const PageTree built(p.bytes);
        }
        r.tree += Ms(t);
        PageTree::Of(p.bytes); // the tree the readers ask for, built
#endif
        double readers = 0;
        QStringList answers;
        for (const Reader &reader : p.readers) {
            qsizetype answer = -1;
            t.restart();
            try {
                answer = reader.read(p.bytes);
            } catch (const VbError &) {
                ++r.failures;
            } catch (const std::exception &) {
                ++r.failures;
            }
            const double ms = Ms(t);
            answers << QStringLiteral("%1=%2").arg(reader.name).arg(answer);
            readers += ms;
            r.groups[reader.group] += ms;
            r.byReader[reader.name.toStdString()] += ms;
        }
        r.readers += readers;
        r.pageReaders.push_back(readers);
        r.answers.push_back(answers);
    }
    return r;
}

struct Figure {
    double median = 0, best = 0;
};
Figure FigureOf(const std::vector<ReadersRun> &runs, const std::function<double(const ReadersRun &)> &value)
{
    std::vector<double> v;
    for (const ReadersRun &r : runs)
        v.push_back(value(r));
    return {bench::median(v), v.empty() ? 0 : *std::min_element(v.begin(), v.end())};
}

void Report(const QString &what, const Figure &f, const QString &unit = QStringLiteral("ms"))
{
    std::printf("%s: %.3f %s (median; best %.3f)\n", qPrintable(what), f.median, qPrintable(unit), f.best);
    std::fflush(stdout);
}

// Times the readers over the pages; the figures named after `set`.
void Measure(const QString &set, const QList<Page> &pages, int runs, bool list)
{
    qsizetype bytes = 0;
    int readers = 0;
    for (const Page &p : pages) {
        bytes += p.bytes.size();
        readers += int(p.readers.size());
    }
    const QString n = QStringLiteral("readers.") + set;
    bench::report(n + QStringLiteral(".pages"), double(pages.size()), QStringLiteral("pages"));
    bench::report(n + QStringLiteral(".bytes"), double(bytes), QStringLiteral("bytes"));
    bench::report(n + QStringLiteral(".reader_calls"), double(readers), QStringLiteral("calls a pass"));

    Pass(pages); // warm
    std::vector<ReadersRun> all;
    for (int i = 0; i < runs; ++i)
        all.push_back(Pass(pages));

    const Figure parse = FigureOf(all, [](const ReadersRun &r) { return r.parse; });
    const Figure read = FigureOf(all, [](const ReadersRun &r) { return r.readers; });
    Report(n + QStringLiteral(".bare_parse"), parse);
#if TW_BENCH_PAGE_TREE
    const Figure tree = FigureOf(all, [](const ReadersRun &r) { return r.tree; });
    Report(n + QStringLiteral(".page_tree"), tree);
    const QString over = n + QStringLiteral(".readers_over_tree");
#else
    const QString over = n + QStringLiteral(".readers_over_bytes"); // no tree before it
#endif
    Report(over, read);
    for (const auto &[group, ms] : all.front().groups)
        Report(over + u'.' + QString::fromStdString(group),
               FigureOf(all, [g = group](const ReadersRun &r) { return r.groups.at(g); }));
    bench::report(n + QStringLiteral(".ratio_readers_to_parse"), read.median / parse.median,
                  QStringLiteral("x (target <= 2 over the tree; best over best %1)")
                      .arg(read.best / parse.best, 0, 'f', 3));
#if TW_BENCH_PAGE_TREE
    bench::report(n + QStringLiteral(".ratio_tree_and_readers_to_parse"), (tree.median + read.median) / parse.median,
                  QStringLiteral("x (best over best %1)").arg((tree.best + read.best) / parse.best, 0, 'f', 3));
#endif
    bench::report(n + QStringLiteral(".reader_failures"), double(all.front().failures),
                  QStringLiteral("calls a pass that raised"));

    if (list) {
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const QStringList &names = all.back().answers[size_t(i)];
            std::printf("  %-32s %9lld bytes  parse %8.3f ms  readers %8.3f ms  %s\n", qPrintable(pages[i].name),
                        qlonglong(pages[i].bytes.size()), all.back().pageParse[size_t(i)],
                        all.back().pageReaders[size_t(i)], qPrintable(names.join(QStringLiteral(", "))));
        }
        for (const auto &[name, ms] : all.back().byReader)
            std::printf("  reader %-40s %8.3f ms\n", name.c_str(), ms);
    }
}

// A full Update of the stocks, every box ticked; the pages it stored and
// read, each with its readers, and how many HTML pages it fetched.
QList<Page> FetchPages(int &htmlFetched, int &requests)
{
    QList<Page> pages;
    QTemporaryDir dir;
    const QString log = dir.path() + QStringLiteral("/requests.log");
    QProcess site;
    QList<QByteArray> symbols = qgetenv("TW_BENCH_READERS_SYMBOLS").split(',');
    symbols.removeAll(QByteArray());
    if (symbols.isEmpty())
        symbols = {"ZETA", "IBM", "KO"};
    const quint16 port = bench::StartSampleRun(dir, site, log, symbols);
    if (!port) {
        std::printf("readers: the sample site did not start\n");
        return pages;
    }
    Settings::Set(QStringLiteral("US"), QStringLiteral("0"));
    for (int i = 0; i < UpdateJobs::BoxCount; ++i)
        Options::Instance()->chkUpdate[i]->setCheckState(Qt::Checked);
    frmMain::Instance()->RunUpdate();

    // The pages kept in the cache.
    QStringList unread;
    const QString cache = AppFolder + QStringLiteral("/Cache");
    for (QDirIterator it(cache, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        const QString file = it.fileName();
        Page p{file, {}, ReadersOfFile(file), {}};
        QFile f(path);
        if (p.readers.isEmpty() || !f.open(QIODevice::ReadOnly)) {
            unread << file;
            continue;
        }
        p.bytes = f.readAll();
        pages << p;
    }
    std::sort(pages.begin(), pages.end(), [](const Page &a, const Page &b) { return a.name < b.name; });

    // Every address fetched again: the HTML pages counted, and those the run
    // read once and deleted kept as the transfer control stores them (the
    // body).
    const QList<QByteArray> logged = bench::LoggedRequests(log);
    requests = int(logged.size());
    const QString replies = dir.path() + QStringLiteral("/replies");
    QDir().mkpath(replies);
    bench::PlainClient(port, logged, replies);
    htmlFetched = 0;
    for (qsizetype i = 0; i < logged.size(); ++i) {
        QFile f(replies + QStringLiteral("/page%1").arg(i));
        const QByteArray reply = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        if (!IsHtml(reply))
            continue;
        ++htmlFetched;
        const QByteArray target = Target(logged[i]);
        if (const QList<Reader> readers = ReadersOfAddress(target); !readers.isEmpty())
            pages << Page{QString::fromLatin1(target), BodyOf(reply), readers, {}};
    }
    bench::EndSampleRun(site);
    if (qEnvironmentVariableIntValue("TW_BENCH_READERS_LIST"))
        std::printf("readers: cache files without a reader here: %s\n", qPrintable(unread.join(QStringLiteral(" "))));
    return pages;
}

} // namespace

TW_BENCH(readers)
{
    int htmlFetched = 0, requests = 0;
    QList<Page> pages = FetchPages(htmlFetched, requests);
    if (pages.isEmpty())
        return;
    bench::report(QStringLiteral("readers.requests"), double(requests), QStringLiteral("requests"));
    bench::report(QStringLiteral("readers.html_replies"), double(htmlFetched), QStringLiteral("pages"));
    const int runs = qMax(1, qEnvironmentVariableIsSet("TW_BENCH_READERS_RUNS")
                                 ? qEnvironmentVariableIntValue("TW_BENCH_READERS_RUNS")
                                 : 5);
    const bool list = qEnvironmentVariableIntValue("TW_BENCH_READERS_LIST") != 0;
    const QString dump = qEnvironmentVariable("TW_BENCH_READERS_DUMP");

    QList<Page> tenfold = pages;
    int rows = 0, grownRows = 0;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        pages[i].utf8 = Utf8Body(pages[i].bytes);
        tenfold[i].bytes = Tenfold(pages[i].bytes);
        tenfold[i].utf8 = Utf8Body(tenfold[i].bytes);
        rows += CountRows(pages[i].utf8);
        grownRows += CountRows(tenfold[i].utf8);
        if (!dump.isEmpty()) {
            QDir().mkpath(dump);
            const QString name = QString(pages[i].name).replace(u'/', u'_').replace(u'?', u'_');
            bench::writeFile(dump + u'/' + name, pages[i].bytes);
            bench::writeFile(dump + u'/' + name + QStringLiteral(".x10"), tenfold[i].bytes);
        }
    }
    bench::report(QStringLiteral("readers.table_rows"), double(rows), QStringLiteral("rows"));
    bench::report(QStringLiteral("readers.tenfold.table_rows"), double(grownRows),
                  QStringLiteral("rows (%1x)").arg(double(grownRows) / qMax(1, rows), 0, 'f', 2));

    Measure(QStringLiteral("sample"), pages, runs, list);
    Measure(QStringLiteral("tenfold"), tenfold, runs, list);
}
