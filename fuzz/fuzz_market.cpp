// The market list readers: any page gives a table whose cells all lie
// inside it, or a failure the frame turns into the list's message; the US
// market page parse takes only the page's own text.
#include "FuzzCommon.h"
#include "market/MarketReaders.h"
#include "platform/Vb.h"

#include <functional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Setup();
    const QByteArray input = fuzz::Bytes(data, size);
    using MarketReaders::SheetTable;
    using Read = std::function<void(QByteArray &, SheetTable &)>;
    // Each reader, and the column where its list keeps a link's address
    // (-1: none; -2: the row's last text, after the headline's parts).
    const struct {
        Read read;
        int address;
    } readers[] = {
        {[](QByteArray &p, SheetTable &t) { MarketReaders::ReadActions(MarketReaders::Action::Upgrades, p, t); }, -1},
        {[](QByteArray &p, SheetTable &t) { MarketReaders::ReadActions(MarketReaders::Action::Coverage, p, t); }, -1},
        {[](QByteArray &p, SheetTable &t) { MarketReaders::ReadSurprises(p, t); }, -1},
        {[](QByteArray &p, SheetTable &t) { MarketReaders::ReadPercentMovers("Percentage Winners", p, t); }, -1},
        {[](QByteArray &p, SheetTable &t) { MarketReaders::ReadMovers(QStringLiteral("br52-WPH_Q.Sh"), "T", p, t); }, 9},
        {[](QByteArray &p, SheetTable &t) { MarketReaders::ReadScreener(QStringLiteral("BrDT_Q.Sh"), "T", p, t); }, -1},
        {[](QByteArray &p, SheetTable &t) { MarketReaders::ReadBrokerReports(0, p, t); }, -1},
        {[](QByteArray &p, SheetTable &t) { MarketReaders::ReadBrokerReports(1, p, t); }, -1},
        {[](QByteArray &p, SheetTable &t) { MarketReaders::ReadIpoCalendar(MarketReaders::IpoCalendar::Registrations, p, t); }, -1},
        {[](QByteArray &p, SheetTable &t) { MarketReaders::ReadIpoCalendar(MarketReaders::IpoCalendar::Pricings, p, t); }, -1},
        {[](QByteArray &p, SheetTable &t) { MarketReaders::ReadIpoCalendar(MarketReaders::IpoCalendar::Withdrawals, p, t); }, -1},
        {[](QByteArray &p, SheetTable &t) { MarketReaders::ReadIpoLatest(p, t); }, -1},
        {[](QByteArray &p, SheetTable &t) { MarketReaders::ReadIpoNews(p, t); }, -2},
        {[](QByteArray &p, SheetTable &t) { MarketReaders::ReadFunds(MarketReaders::FundLists()[4], p, t); }, -1},
        {[](QByteArray &p, SheetTable &t) { MarketReaders::ReadWorldMarkets(p, t); }, -1},
        {[](QByteArray &p, SheetTable &t) { MarketReaders::ReadOptionSummary(1, p, t); }, -1},
        {[](QByteArray &p, SheetTable &t) { MarketReaders::ReadSplits(3, p, t); }, -1},
        {[](QByteArray &p, SheetTable &t) { MarketReaders::ReadSplits(4, p, t); }, -1},
    };
    for (const auto &reader : readers) {
        QByteArray page = input;
        SheetTable t;
        try {
            reader.read(page, t);
        } catch (const VbError &) {
        }
        if (!t.IsSetUp())
            continue;
        // An address is kept percent-encoded as UTF-8, so a byte of the page
        // may take nine ("%E2%82%AC"); every other cell holds the page's own
        // text.
        fuzz::CheckTable(t, 9 * input.size() + 64);
        for (int r = 0; r < t.Rows(); ++r) {
            int address = reader.address;
            for (int c = t.Cols() - 1; address == -2 && c >= 0; --c)
                if (!t.Text(r, c).isEmpty())
                    address = c;
            for (int c = 0; c < t.Cols(); ++c)
                TW_FUZZ_CHECK(c == address || t.Text(r, c).size() <= input.size() + 64);
        }
    }
    // The US page parse: every record it takes comes from the page.
    std::array<MarketIndexRecord, Stock::USMarketSlots> records{};
    const int found = MarketReaders::ParseUS(input, records);
    TW_FUZZ_CHECK(found >= 0 && found <= Stock::USMarketSlots);
    for (const MarketIndexRecord &r : records)
        TW_FUZZ_CHECK(r.LastTrade.size() <= input.size() && r.Change.size() <= input.size());
    return 0;
}
