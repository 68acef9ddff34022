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
using StockJobs::StockAddresses;
using Transport = MainView::Transport;

namespace {

QString Sym(const QByteArray &symbol) { return QString::fromLatin1(symbol); }
// {l}: the symbol's first letter in lower case.
QString Initial(const QByteArray &symbol) { return SheetCache::ForUrl(symbol.left(1).toLower()); }

} // namespace

void UpdateIT(MainView &m)
{
    FetchSocketPages(m, {.site = "BusinessNewsPortal",
                         .path = [](const QByteArray &s) {
                             return QStringLiteral("/t/") + Initial(s) + u'/' + SheetCache::ForUrl(s)
                                    + QStringLiteral(".html");
                         },
                         .suffix = "_it.Sh",
                         .status = [](const QByteArray &s) {
                             return QStringLiteral("Updating ") + Sym(s) + QStringLiteral(" Insider Trades");
                         },
                         .minimum = 2500});
}

void UpdateEE(MainView &m)
{
    FetchSocketPages(m, {.site = "BusinessNewsPortal",
                         .path = [](const QByteArray &s) {
                             return QStringLiteral("/z/a/") + Initial(s) + u'/' + SheetCache::ForUrl(s)
                                    + QStringLiteral(".html");
                         },
                         .suffix = "_ee.Sh",
                         .status = [](const QByteArray &s) {
                             return QStringLiteral("Updating ") + Sym(s)
                                    + QStringLiteral(" Earnings Estimates & Recommendations");
                         },
                         .minimum = 2500});
}

void UpdateOptions(MainView &m)
{
    FetchSocketPages(m, {.site = "OptionsExchangeSite",
                         .path = [](const QByteArray &s) {
                             return QStringLiteral("/QuoteTable.dat?TICKER=") + SheetCache::ForUrl(s.toUpper());
                         },
                         .suffix = "_op.Sh",
                         .status = [](const QByteArray &s) {
                             return QStringLiteral("Getting ") + Sym(s) + QStringLiteral(" Call/Put Options");
                         },
                         .minimum = 1000});
}

void UpdateAnnual(MainView &m, const QString &kind, const QString &suffix)
{
    try {
        const QString type = kind == QLatin1String("ABS") ? QStringLiteral("8") : QStringLiteral("10");
        const auto address = [&type](const QByteArray &symbol) {
            return Hosts::Url(QStringLiteral("ResearchSite"), QStringLiteral("/cgi-bin/AW/ZREPORT/DoInquiry?ticker=")
                                                                  + SheetCache::ForUrl(symbol) + QStringLiteral("&type=")
                                                                  + type);
        };
        const Ahead ahead(m, Transport::Inet, StockAddresses(m, address));
        ForEachStock(m, [&](const QByteArray &symbol) {
            if (!SheetCache::UsableSymbol(symbol))
                return true;
            const QString status = m.BaseCaption + QStringLiteral("    Getting ") + Sym(symbol) + suffix;
            m.setWindowTitle(status);
            if (m.AbortFlag == -1) {
                m.setWindowTitle(m.BaseCaption);
                return false;
            }
            m.DownloadURL(SheetCache::StockPage(symbol, u'_' + kind + QStringLiteral(".Sh")), address(symbol), status,
                          1000);
            return true;
        });
        if (m.SingleStockMode != -1 || m.AbortFlag == -1)
            m.setWindowTitle(m.BaseCaption);
    } catch (...) {
        m.setWindowTitle(m.BaseCaption);
    }
}

void UpdateQR(MainView &m)
{
    try {
        const auto address = [](const QByteArray &symbol) {
            return Hosts::Url(QStringLiteral("FilingsSite"),
                              QStringLiteral("/brand/yahoo/search/?sym=") + SheetCache::ForUrl(symbol));
        };
        const Ahead ahead(m, Transport::Inet, StockAddresses(m, address));
        ForEachStock(m, [&m, &address](const QByteArray &symbol) {
            if (!SheetCache::UsableSymbol(symbol))
                return true;
            const QString file = SheetCache::StockPage(symbol, QStringLiteral("_qr.Sh"));
            m.DownloadURL(file, address(symbol),
                          m.BaseCaption + QStringLiteral("    Getting ") + Sym(symbol)
                              + QStringLiteral(" Quarterly Report. "),
                          1000);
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
    ReadAhead<Fetched> ahead([](const Fetched &f) {
        if (const std::optional<QByteArray> lines = Headlines::FromPage(f.bytes))
            SheetCache::Store(SheetCache::StockFile(SheetCache::Folder::News, f.symbol, QStringLiteral(".txt")),
                              *lines);
    });
    try {
        const auto address = [](const QByteArray &symbol) {
            return Hosts::Url(QStringLiteral("QuotePortal"), QStringLiteral("/q?s=") + SheetCache::ForUrl(symbol));
        };
        const Ahead fetching(m, Transport::Inet, StockAddresses(m, address));
        ForEachStock(m, [&](const QByteArray &symbol) {
            if (!SheetCache::UsableSymbol(symbol))
                return true;
            // The fetched page is read only when this fetch stored it.
            const QString page = SheetCache::News(QStringLiteral("Temp.htm"));
            QFile::remove(page);
            if (m.DownloadURL(page, address(symbol),
                              m.BaseCaption + QStringLiteral("    Getting ") + Sym(symbol)
                                  + QStringLiteral(" Latest News..."))) {
                const Fetched f{symbol, std::exchange(m.StoredPage, {})};
                ahead.Add(f, f.bytes);
            }
            Misc::DoEvents();
            return true;
        });
        ahead.Finish();
        if (m.SingleStockMode != -1)
            m.setWindowTitle(m.BaseCaption);
    } catch (...) {
        m.setWindowTitle(m.BaseCaption);
    }
}

} // namespace StockPageJobs
