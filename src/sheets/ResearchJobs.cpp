// Per-stock downloaders of the research pages: splits, upgrades, downgrades,
// momentum rating and broker reports from the broker research site, short
// interest from the exchange site (all over the socket), and the company
// profile over the transfer control. Each is a row over the shared jobs.
#include "sheets/ResearchJobs.h"

#include "collect/SheetCache.h"
#include "collect/StockJobs.h"
#include "core/Hosts.h"
#include "core/MainView.h"
#include "core/Misc.h"

using StockJobs::Failure;
using StockJobs::ShortAnswer;
using StockJobs::SocketPage;

namespace {

// One size threshold for all six socket pages below and for the profile download in UpdateProfile,
// so every research page counts a short answer as no data in the same way.
constexpr qint64 Minimum = 2500;

// The words carry their own leading space: symbol "IBM" with " Splits History" gives "Updating IBM
// Splits History".
QString Updating(const QByteArray &symbol, const char *words)
{
    return QStringLiteral("Updating ") + QString::fromLatin1(symbol) + QLatin1String(words);
}

// The research site names the stock in lower case.
QString Lower(const char *path, const QByteArray &symbol)
{
    // Lower-cases before SheetCache::ForUrl, so "IBM" with the splits path ends in "symbol="
    // followed by ForUrl("ibm").
    return QLatin1String(path) + SheetCache::ForUrl(symbol.toLower());
}

// One research page per stock. A whole answer under the minimum is the
// site's "no data for this symbol" page, so the stock's older page goes.
SocketPage Research(const char *site, QString (*path)(const QByteArray &), const char *suffix,
                    QString (*status)(const QByteArray &), Failure failure = Failure::Quiet)
{
    // Only the failure mode differs per call: it stays Quiet unless the caller passes one, and
    // only ShortInterest passes Failure::Told.
    return {.site = site,
            .path = path,
            .suffix = suffix,
            .status = status,
            .minimum = Minimum,
            .failure = failure,
            .shortAnswer = ShortAnswer::IsNoData};
}

// Each suffix is the cache file that the matching sheet reader opens through StockPage (here
// "_sp.Sh" for the Split sheet), so the two must stay equal. The lambdas capture nothing, so they
// convert to the plain function pointers that Research takes.
const SocketPage Splits = Research(
    "BrokerReportSite", [](const QByteArray &s) { return Lower("/splits/splits-single-company.asp?symbol=", s); },
    "_sp.Sh", [](const QByteArray &s) { return Updating(s, " Splits History"); });
const SocketPage Upgrades = Research(
    "BrokerReportSite", [](const QByteArray &s) { return Lower("/upgrades-single-company.asp?symbol=", s); },
    "_uph.Sh", [](const QByteArray &s) { return Updating(s, " Upgrades History"); });
const SocketPage Downgrades = Research(
    "BrokerReportSite", [](const QByteArray &s) { return Lower("/downgrades-single-company.asp?symbol=", s); },
    "_dnh.Sh", [](const QByteArray &s) { return Updating(s, " Downgrades History"); });
const SocketPage Momentum = Research(
    "BrokerReportSite", [](const QByteArray &s) { return Lower("/momentum-rating-single-company.asp?symbol=", s); },
    "_mr.Sh", [](const QByteArray &s) { return Updating(s, " Momentum Rating"); });
const SocketPage BrokerReports = Research(
    "BrokerReportSite", [](const QByteArray &s) { return Lower("/reports-single-company.asp?symbol=", s); },
    "_brp.Sh", [](const QByteArray &s) { return Updating(s, " Broker Reports"); });
// The exchange site takes the symbol upper-cased, and it appears twice in the query, as both kind
// value and selection.
const SocketPage ShortInterest = Research(
    "ExchangeSite",
    [](const QByteArray &s) {
        const QString sym = SheetCache::ForUrl(s.toUpper());
        return QStringLiteral("/asp/quotes_full.asp?kind=shortint&symbol=") + sym + QStringLiteral("%60&selected=")
               + sym + QStringLiteral("%60");
    },
    "_SI.Sh", [](const QByteArray &s) { return Updating(s, " Short Interest "); }, Failure::Told);

// Unlike the socket pages, which hand a site key and a path to StockJobs, the profile address is
// built whole through Hosts::Url, because DownloadURL takes a full address.
QString ProfileAddress(const QByteArray &symbol)
{
    return Hosts::Url(QStringLiteral("ProfileSite"),
                      QStringLiteral("/cgi-bin/brand_newsalert_mlist.cgi?symbol=") + SheetCache::ForUrl(symbol.toUpper()));
}

} // namespace

namespace ResearchJobs {

// Each Update and its Pages function below pass the same SocketPage constant, so the page list
// asked for ahead matches what is fetched.
void UpdateSplit(MainView &main) { StockJobs::FetchSocketPages(main, Splits); }
void UpdateUPH(MainView &main) { StockJobs::FetchSocketPages(main, Upgrades); }
void UpdateDNH(MainView &main) { StockJobs::FetchSocketPages(main, Downgrades); }
void UpdateNMR(MainView &main) { StockJobs::FetchSocketPages(main, Momentum); }
void UpdateBRP(MainView &main) { StockJobs::FetchSocketPages(main, BrokerReports); }
void UpdateSI(MainView &main) { StockJobs::FetchSocketPages(main, ShortInterest); }

MainView::Pages SplitPages(const MainView &main) { return StockJobs::SocketPages(main, Splits); }
MainView::Pages UPHPages(const MainView &main) { return StockJobs::SocketPages(main, Upgrades); }
MainView::Pages DNHPages(const MainView &main) { return StockJobs::SocketPages(main, Downgrades); }
MainView::Pages NMRPages(const MainView &main) { return StockJobs::SocketPages(main, Momentum); }
MainView::Pages BRPPages(const MainView &main) { return StockJobs::SocketPages(main, BrokerReports); }
MainView::Pages SIPages(const MainView &main) { return StockJobs::SocketPages(main, ShortInterest); }
// The profile comes over the Inet transport, built from the same ProfileAddress that UpdateProfile
// downloads, so both lists agree.
MainView::Pages ProfilePages(const MainView &main)
{
    return StockJobs::StockPages(main, MainView::Transport::Inet, ProfileAddress);
}

void UpdateProfile(MainView &main)
{
    try {
        // Kept alive for the whole loop, since it is scoped to the try block, and released before
        // the catch runs.
        const StockJobs::Ahead ahead(main, ProfilePages(main));
        StockJobs::ForEachStock(main, [&main](const QByteArray &symbol) {
            // A symbol the cache cannot use is skipped, and returning true still moves on to the
            // next stock.
            if (!SheetCache::UsableSymbol(symbol))
                return true;
            // The minimum and ShortAnswer::IsNoData match the socket pages, so a short profile
            // answer counts as no data in the same way.
            main.DownloadURL(SheetCache::StockPage(symbol, QStringLiteral("_P.Sh")), ProfileAddress(symbol),
                             main.BaseCaption + QStringLiteral("    ") + Updating(symbol, " Profile"), Minimum,
                             ShortAnswer::IsNoData);
            // Lets the window process its events between stocks during a long run.
            Misc::DoEvents();
            return true;
        });
    } catch (...) {
        // a failing step ends the job
    }
}

} // namespace ResearchJobs
