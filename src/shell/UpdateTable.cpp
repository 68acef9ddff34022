/*
 * Builds the fixed, ordered list of Update jobs and hands it out. Each row pairs a box number with
 * a call into the main window, and many rows also carry a function listing the pages the job will
 * ask for. Build appends the rows in run order. Most box numbers are written here, but the mover
 * and screener rows take theirs from their list entries and the fund rows take theirs from a
 * running counter. Table builds the list on its first call and returns that same vector on every
 * later call.
 */
#include "shell/UpdateTable.h"

#include "collect/StockPageJobs.h"
#include "collect/UpdateJobs.h"
#include "market/MarketReaders.h"
#include "sheets/ResearchJobs.h"
#include "shell/frmMain.h"

namespace UpdateJobs {

namespace {

// A row made without a page function keeps pages at its nullptr default, so the run has nothing to
// fetch for it ahead of time. The box is narrowed to int16_t.
template <typename F> Job Row(int box, F f) { return Job{int16_t(box), std::function<void(frmMain &)>(f)}; }
// The page function may be a lambda or a free function such as StockPageJobs::NewsPages; both are
// wrapped into the std::function the Job holds.
template <typename F, typename P> Job Row(int box, F f, P pages)
{
    return Job{int16_t(box), std::function<void(frmMain &)>(f), std::function<MainView::Pages(const frmMain &)>(pages)};
}

std::vector<Job> Build()
{
    std::vector<Job> t;
    t.push_back(Row(0, [](frmMain &m) { m.UpdateRec(); }, [](const frmMain &m) { return m.RecPages(); }));
    t.push_back(Row(1, [](frmMain &m) { m.UpdatePrices(); }, [](const frmMain &m) { return m.PricePages(); }));
    t.push_back(Row(2, [](frmMain &m) { m.UpdateNews(); }, StockPageJobs::NewsPages));
    // The two annual rows share UpdateAnnual and AnnualPages and differ only in the sheet code
    // ("ABS" or "AIS"). A row's job and its page function must be given the same code.
    t.push_back(Row(
        3, [](frmMain &m) { m.UpdateAnnual(QStringLiteral("ABS"), QStringLiteral("   Updating Annual Balance Sheet...")); },
        [](const frmMain &m) { return StockPageJobs::AnnualPages(m, QStringLiteral("ABS")); }));
    t.push_back(Row(
        4,
        [](frmMain &m) { m.UpdateAnnual(QStringLiteral("AIS"), QStringLiteral("   Updating Annual Income Statement...")); },
        [](const frmMain &m) { return StockPageJobs::AnnualPages(m, QStringLiteral("AIS")); }));
    t.push_back(Row(5, [](frmMain &m) { m.UpdateEE(); }, StockPageJobs::EEPages));
    t.push_back(Row(6, [](frmMain &m) { m.UpdateQR(); }, StockPageJobs::QRPages));
    t.push_back(Row(7, [](frmMain &m) { m.UpdateIT(); }, StockPageJobs::ITPages));
    t.push_back(Row(8, [](frmMain &m) { m.UpdateOptions(); }, StockPageJobs::OptionsPages));
    t.push_back(Row(9, [](frmMain &m) { m.UpdateSplit(); }, ResearchJobs::SplitPages));
    t.push_back(Row(10, [](frmMain &m) { m.UpdateUPH(); }, ResearchJobs::UPHPages));
    t.push_back(Row(11, [](frmMain &m) { m.UpdateDNH(); }, ResearchJobs::DNHPages));
    t.push_back(Row(12, [](frmMain &m) { m.UpdateNMR(); }, ResearchJobs::NMRPages));
    t.push_back(Row(13, [](frmMain &m) { m.UpdateBRP(); }, ResearchJobs::BRPPages));
    t.push_back(Row(14, [](frmMain &m) { m.UpdateProfile(); }, ResearchJobs::ProfilePages));
    t.push_back(Row(15, [](frmMain &m) { m.UpdateSurp(); }));
    t.push_back(Row(16, [](frmMain &m) { m.UpdateWinners(); }));
    t.push_back(Row(17, [](frmMain &m) { m.UpdateLosers(); }));
    t.push_back(Row(18, [](frmMain &m) { m.UpdateUpDown(); }));
    t.push_back(Row(19, [](frmMain &m) { m.UpdateAdvise(); }));
    // Each mover entry gives its own box. The entry is captured by value, so the lambda still
    // holds its fields after Build returns.
    for (const MarketList &l : Movers())
        t.push_back(Row(l.box, [l](frmMain &m) {
            m.UpdateBigMovers(l.code, l.key, l.exchange, l.title);
        }));
    t.push_back(Row(50, [](frmMain &m) { m.UpdateUSMarket(); }));
    t.push_back(Row(51, [](frmMain &m) { m.UpdateWMarket(); }));
    t.push_back(Row(52, [](frmMain &m) { m.Update_IPO_Last(); }));
    t.push_back(Row(53, [](frmMain &m) { m.Update_IPO_News(); }));
    t.push_back(Row(54, [](frmMain &m) { m.Update_IPO_Gain(); }));
    t.push_back(Row(55, [](frmMain &m) { m.Update_IPO_Loss(); }));
    t.push_back(Row(56, [](frmMain &m) { m.Update_IPO_Reg(); }));
    t.push_back(Row(57, [](frmMain &m) { m.Update_IPO_Price(); }));
    t.push_back(Row(58, [](frmMain &m) { m.Update_IPO_With(); }));
    t.push_back(Row(60, [](frmMain &m) { m.Update_OptSum(); }));
    // Boxes 61 to 82: the fund lists in their order.
    int box = 61;
    // The order of FundLists fixes the fund boxes: the first list gets 61, the next 62, and so on.
    // Each key is converted to a QString once here and captured by value, so the job does not
    // convert it on every run.
    for (const MarketReaders::FundList &list : MarketReaders::FundLists()) {
        const QString key = QString::fromLatin1(list.key);
        t.push_back(Row(box++, [key](frmMain &m) { m.UpdateFunds(key); }));
    }
    // Five splits-calendar pages take boxes 83 to 87, page 0 at 83. The page number is captured by
    // value.
    for (int page = 0; page < 5; ++page)
        t.push_back(Row(83 + page, [page](frmMain &m) { m.UpdateSplitsCalendar(int16_t(page)); }));
    t.push_back(Row(88, [](frmMain &m) { m.UpdateSI(); }, ResearchJobs::SIPages));
    // Screener rows take their boxes from their entries, as the mover rows do.
    for (const MarketList &l : Screener())
        t.push_back(Row(l.box, [l](frmMain &m) {
            m.UpdateScreener(l.code, l.key, l.exchange, l.title);
        }));
    t.push_back(Row(98, [](frmMain &m) { m.Update_M_BRP(); }));
    return t;
}

} // namespace

// The function-local static is built on the first call only. Any later change to the mover,
// screener or fund lists does not reach a table that has already been built.
const std::vector<Job> &Table()
{
    static const std::vector<Job> table = Build();
    return table;
}

} // namespace UpdateJobs
