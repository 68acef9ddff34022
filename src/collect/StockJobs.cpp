/*
 * Runs the page jobs of an Update over the stocks they cover. StockPages turns the usable symbols
 * from ForEachStock into the list MainView::FetchAhead starts early, and FetchSocketPages holds
 * that list while it fetches each usable symbol's page over the socket.
 */
#include "collect/StockJobs.h"

#include "collect/SheetCache.h"
#include "core/Hosts.h"
#include "core/Stock.h"
#include "core/ViewState.h"
#include "platform/Dialogs.h"
#include "platform/Vb.h"
#include "platform/Winsock.h"
#include "core/MainView.h"

namespace StockJobs {

void ForEachStock(const MainView &m, const std::function<bool(const QByteArray &)> &turn)
{
    // Single-stock mode (-1) covers CurrentSymbol alone: there is no stop test, and turn's answer
    // is not looked at.
    if (m.SingleStockMode == -1) {
        turn(CurrentSymbol);
        return;
    }
    // Bounded by both StockCount and Stock::StockSlots, so a count above the slot count never
    // indexes past Stocks.
    for (int i = 0; i < StockCount && i < Stock::StockSlots; ++i) {
        if (m.AbortFlag == -1)
            return;
        if (!turn(Stocks[size_t(i)].Symbol))
            return;
    }
}

MainView::Pages StockPages(const MainView &m, MainView::Transport transport,
                           const std::function<QString(const QByteArray &)> &address)
{
    MainView::Pages pages{transport, {}};
    ForEachStock(m, [&](const QByteArray &symbol) {
        // This is the same skip FetchSocketPages makes, so the early list keeps the fetch order.
        if (SheetCache::UsableSymbol(symbol))
            pages.urls.append(address(symbol));
        return true;
    });
    return pages;
}

MainView::Pages SocketPages(const MainView &m, const SocketPage &p)
{
    return StockPages(m, MainView::Transport::Socket,
                      [&p](const QByteArray &symbol) { return Hosts::Url(QLatin1String(p.site), p.path(symbol)); });
}

void FetchSocketPages(MainView &m, const SocketPage &p)
{
    try {
        m.Winsock1->Close();
        m.SocketBusy = 0;
        // Held through the whole walk; leaving the try block, normally or by a throw, releases it.
        const Ahead ahead(m, SocketPages(m, p));
        ForEachStock(m, [&m, &p](const QByteArray &symbol) {
            if (!SheetCache::UsableSymbol(symbol))
                return true;
            const QString file = SheetCache::StockPage(symbol, QLatin1String(p.suffix));
            m.SocketFetch(QLatin1String(p.site), p.path(symbol), file, p.status(symbol), p.minimum, p.shortAnswer);
            return true;
        });
    } catch (const VbError &e) {
        if (p.failure == Failure::Told)
            Dialogs::MsgBox(e.description + u'\t' + QString::number(double(e.number)), Dialogs::vbOKOnly);
    } catch (...) {
        // a failing step ends the job
    }
}

void FetchMarketPage(MainView &m, const char *site, const QString &path, const QString &name, const QString &status,
                     qint64 minimum)
{
    try {
        if (m.AbortFlag == -1)
            return;
        const QString file = SheetCache::DataSheet(name);
        m.DownloadURL(file, Hosts::Url(QLatin1String(site), path), m.BaseCaption + status, minimum);
    } catch (...) {
    }
}

} // namespace StockJobs
