#pragma once
// What the page jobs of the Update run share: the walk over the stocks a
// per-stock job covers, one page per stock over the socket or the transfer
// control, and one whole-market page. Every job of the run is a row over
// these, so the stop test and the symbol check live here, and each row
// names its size rule for the transports.
#include "core/MainView.h"
#include "platform/HttpPage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace StockJobs {

// The stocks a per-stock job covers: CurrentSymbol alone in single-stock
// mode, else the open set in order, ending at a stop. turn answers false to
// end the job.
void ForEachStock(const MainView &m, const std::function<bool(const QByteArray &)> &turn);

// The pages of a per-stock job over a transport, in ForEachStock's order:
// each usable symbol's address (SheetCache::UsableSymbol).
MainView::Pages StockPages(const MainView &m, MainView::Transport transport,
                           const std::function<QString(const QByteArray &)> &address);

// A job's pages on their way while it runs (MainView::FetchAhead); those it
// did not ask for are given up when it ends.
class Ahead {
public:
    Ahead(MainView &m, const MainView::Pages &pages) : held_(m.FetchAhead(pages)) {}

private:
    std::shared_ptr<void> held_;
};

// What a whole answer under a job's minimum is.
using ShortAnswer = HttpPage::ShortAnswer;
// Whether a failure that ends a job is shown to the user first.
enum class Failure { Quiet, Told };

// One page per stock over the socket: a row of a socket job.
struct SocketPage {
    const char *site;
    QString (*path)(const QByteArray &symbol); // path and query, the symbol encoded with SheetCache::ForUrl
    const char *suffix;                        // the stock's page of this kind (SheetCache::StockPage)
    QString (*status)(const QByteArray &symbol);
    qint64 minimum;
    Failure failure = Failure::Quiet;
    ShortAnswer shortAnswer = ShortAnswer::KeepsOlderPage;
};
// Each stock's page in turn; a failing step ends the job, the run goes on.
void FetchSocketPages(MainView &m, const SocketPage &p);
// The pages FetchSocketPages asks for.
MainView::Pages SocketPages(const MainView &m, const SocketPage &p);

// A whole-market page over the transfer control; nothing after a stop.
void FetchMarketPage(MainView &m, const char *site, const QString &path, const QString &name, const QString &status,
                     qint64 minimum = 0);

} // namespace StockJobs
