/*
 * Defines each per-stock job of an Update as an address builder plus a walk. The socket jobs
 * (insider trades, estimates, options) are SocketPage rows handed to StockJobs. The annual,
 * quarterly and news jobs walk the stocks themselves and fetch through DownloadURL. Each job's
 * *Pages function builds the same addresses in the same order as its walk, so the pages started
 * early are the ones it then asks for. The news job also cuts headlines from each fetched page on
 * a ReadAhead worker.
 */
#include "collect/StockPageJobs.h"

#include "collect/Headlines.h"
#include "collect/SheetCache.h"
#include "collect/StockJobs.h"
#include "core/Hosts.h"
#include "core/MainView.h"
#include "core/Misc.h"
#include "core/PageTree.h"
#include "core/ReadAhead.h"
#include "core/Stock.h"

#include <QFile>

#include <optional>
#include <utility>

namespace StockPageJobs {

using StockJobs::Ahead;
using StockJobs::FetchSocketPages;
using StockJobs::ForEachStock;
using StockJobs::SocketPage;
using StockJobs::SocketPages;
using StockJobs::StockPages;
using Transport = MainView::Transport;

namespace {

QString Sym(const QByteArray &symbol) { return QString::fromLatin1(symbol); }
// {l}: the symbol's first letter in lower case.
QString Initial(const QByteArray &symbol) { return SheetCache::ForUrl(symbol.left(1).toLower()); }

// Both this page and EstimatePage file a stock under its lower-case first letter: for "IBM" the
// path is /t/i/IBM.html.
const SocketPage InsiderPage{.site = "BusinessNewsPortal",
                          .path = [](const QByteArray &s) {
                              return QStringLiteral("/t/") + Initial(s) + u'/' + SheetCache::ForUrl(s)
                                     + QStringLiteral(".html");
                          },
                          .suffix = "_it.Sh",
                          .status = [](const QByteArray &s) {
                              return QStringLiteral("Updating ") + Sym(s) + QStringLiteral(" Insider Trades");
                          },
                          .minimum = 2500};

const SocketPage EstimatePage{.site = "BusinessNewsPortal",
                           .path = [](const QByteArray &s) {
                               return QStringLiteral("/z/a/") + Initial(s) + u'/' + SheetCache::ForUrl(s)
                                      + QStringLiteral(".html");
                           },
                           .suffix = "_ee.Sh",
                           .status = [](const QByteArray &s) {
                               return QStringLiteral("Updating ") + Sym(s)
                                      + QStringLiteral(" Earnings Estimates & Recommendations");
                           },
                           .minimum = 2500};

const SocketPage OptionPage{.site = "OptionsExchangeSite",
                         .path = [](const QByteArray &s) {
                             // The ticker is upper-cased before encoding, so "ibm" asks for
                             // TICKER=IBM.
                             return QStringLiteral("/QuoteTable.dat?TICKER=") + SheetCache::ForUrl(s.toUpper());
                         },
                         .suffix = "_op.Sh",
                         .status = [](const QByteArray &s) {
                             return QStringLiteral("Getting ") + Sym(s) + QStringLiteral(" Call/Put Options");
                         },
                         .minimum = 1000};

QString AnnualAddress(const QString &kind, const QByteArray &symbol)
{
    // Only "ABS" asks for type 8; every other kind, "AIS" included, asks for type 10.
    const QString type = kind == QLatin1String("ABS") ? QStringLiteral("8") : QStringLiteral("10");
    return Hosts::Url(QStringLiteral("ResearchSite"), QStringLiteral("/cgi-bin/AW/ZREPORT/DoInquiry?ticker=")
                                                          + SheetCache::ForUrl(symbol) + QStringLiteral("&type=") + type);
}

QString QRAddress(const QByteArray &symbol)
{
    return Hosts::Url(QStringLiteral("FilingsSite"), QStringLiteral("/brand/yahoo/search/?sym=") + SheetCache::ForUrl(symbol));
}

QString NewsAddress(const QByteArray &symbol)
{
    return Hosts::Url(QStringLiteral("QuotePortal"), QStringLiteral("/q?s=") + SheetCache::ForUrl(symbol));
}

} // namespace

void UpdateIT(MainView &m) { FetchSocketPages(m, InsiderPage); }
void UpdateEE(MainView &m) { FetchSocketPages(m, EstimatePage); }
void UpdateOptions(MainView &m) { FetchSocketPages(m, OptionPage); }

MainView::Pages ITPages(const MainView &m) { return SocketPages(m, InsiderPage); }
MainView::Pages EEPages(const MainView &m) { return SocketPages(m, EstimatePage); }
MainView::Pages OptionsPages(const MainView &m) { return SocketPages(m, OptionPage); }
MainView::Pages AnnualPages(const MainView &m, const QString &kind)
{
    // kind is captured by reference; the lambda runs only inside StockPages, while kind is alive.
    return StockPages(m, Transport::Inet, [&kind](const QByteArray &s) { return AnnualAddress(kind, s); });
}
MainView::Pages QRPages(const MainView &m) { return StockPages(m, Transport::Inet, QRAddress); }
MainView::Pages NewsPages(const MainView &m) { return StockPages(m, Transport::Inet, NewsAddress); }

void UpdateAnnual(MainView &m, const QString &kind, const QString &suffix)
{
    try {
        const Ahead ahead(m, AnnualPages(m, kind));
        ForEachStock(m, [&](const QByteArray &symbol) {
            if (!SheetCache::UsableSymbol(symbol))
                return true;
            // suffix only ends the caption; the cache file's suffix is built from kind below.
            const QString status = m.BaseCaption + QStringLiteral("    Getting ") + Sym(symbol) + suffix;
            m.setWindowTitle(status);
            // ForEachStock tests the stop only between stocks of the open set, not in single-stock
            // mode; this test covers that case and restores the caption before ending.
            if (m.AbortFlag == -1) {
                m.setWindowTitle(m.BaseCaption);
                return false;
            }
            // The cache name is "_" + kind + ".Sh", so "ABS" stores to the stock's "_ABS.Sh" page,
            // a kind SheetCache::StockKinds lists; a kind it does not list gives an empty path.
            m.DownloadURL(SheetCache::StockPage(symbol, u'_' + kind + QStringLiteral(".Sh")), AnnualAddress(kind, symbol),
                          status, 1000);
            return true;
        });
        // After the walk the caption goes back to BaseCaption outside single-stock mode or after a
        // stop; in single-stock mode without a stop it keeps the last stock's status.
        if (m.SingleStockMode != -1 || m.AbortFlag == -1)
            m.setWindowTitle(m.BaseCaption);
    } catch (...) {
        m.setWindowTitle(m.BaseCaption);
    }
}

void UpdateQR(MainView &m)
{
    try {
        const Ahead ahead(m, QRPages(m));
        ForEachStock(m, [&m](const QByteArray &symbol) {
            if (!SheetCache::UsableSymbol(symbol))
                return true;
            const QString file = SheetCache::StockPage(symbol, QStringLiteral("_qr.Sh"));
            m.DownloadURL(file, QRAddress(symbol),
                          m.BaseCaption + QStringLiteral("    Getting ") + Sym(symbol)
                              + QStringLiteral(" Quarterly Report. "),
                          1000);
            // Lets queued window events run between stocks.
            Misc::DoEvents();
            return true;
        });
    } catch (...) {
    }
}

void UpdateNews(MainView &m)
{
    // A stock's page is parsed on a worker while the next stocks' pages
    // are fetched (news pages run to a megabyte and more). The stock's
    // headlines are replaced only by a page that gave headlines: a failed
    // fetch keeps the older ones.
    struct Fetched {
        QByteArray symbol;
        QByteArray bytes;
    };
    // Runs for each page handed to Add: only a page that yielded headlines replaces the stock's
    // ".txt" file, so a page without them leaves the older file.
    ReadAhead<Fetched> ahead([](const Fetched &f) {
        if (const std::optional<QByteArray> lines = Headlines::FromPage(f.bytes))
            SheetCache::Store(SheetCache::StockFile(SheetCache::Folder::News, f.symbol, QStringLiteral(".txt")),
                              *lines);
    });
    try {
        const Ahead fetching(m, NewsPages(m));
        ForEachStock(m, [&](const QByteArray &symbol) {
            if (!SheetCache::UsableSymbol(symbol))
                return true;
            // The fetched page is read only when this fetch stored it.
            const QString page = SheetCache::News(QStringLiteral("Temp.htm"));
            // Removed before each fetch, so Temp.htm never still holds an earlier stock's page
            // after this fetch fails.
            QFile::remove(page);
            if (m.DownloadURL(page, NewsAddress(symbol),
                              m.BaseCaption + QStringLiteral("    Getting ") + Sym(symbol)
                                  + QStringLiteral(" Latest News..."))) {
                // std::exchange takes the stored bytes and leaves StoredPage empty, so the next
                // stock's fetch cannot hand over this page again.
                const Fetched f{symbol, std::exchange(m.StoredPage, {})};
                ahead.Add(f, f.bytes);
            }
            Misc::DoEvents();
            return true;
        });
        // Reached only when the walk ends without a throw; a throw skips it and goes straight to
        // the caption reset.
        ahead.Finish();
        if (m.SingleStockMode != -1)
            m.setWindowTitle(m.BaseCaption);
    } catch (...) {
        m.setWindowTitle(m.BaseCaption);
    }
}

} // namespace StockPageJobs
