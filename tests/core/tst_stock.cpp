/*
 * Tests the stock set store: saving and reading the 201-slot table of stock records to one file
 * per set in the app folder, lookups by symbol over that table, and clearing and removing slots.
 * Most tests fill the global Stocks table, call SaveStocks or ReadStocks, and then compare either
 * the file's bytes or the table read back. The overloads that take a set number and a StockTable
 * work on a table apart from the open set. The globals CurrentSet, StockCount, StockIndex and
 * CurrentSymbol are shared with Stock's functions and checked after calls. Failures are caused by
 * putting a folder where a set file should be, and the error log and the box record are then read
 * through TestEnv and Dialogs.
 */
#include "common/TestEnv.h"
#include "common/TestRegistry.h"
#include "core/AppFolder.h"
#include "core/Misc.h"
#include "core/Stock.h"
#include "core/ViewState.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

using tw::test::TestEnv;

namespace {

// Every field distinct, so a field read into the wrong place shows.
StockRecord Filled(const QByteArray &symbol, float seed = 1.5f)
{
    StockRecord r;
    int n = 0;
    // t appends a running count to the symbol, so each text field differs from every other field
    // of the record and from the same field of a record with another symbol.
    auto t = [&] { return symbol + '#' + QByteArray::number(++n) + "\xe9"; };
    r.Spare1 = t(); r.Symbol = symbol; r.Name = t(); r.Recommendation = seed;
    r.LastSale = t(); r.PChange = t(); r.DChange = t(); r.TodayHigh = t(); r.TodayLow = t();
    r.Volume = t(); r.Ask = t(); r.Bid = t(); r.LTS = t(); r.pe = t(); r.DPS = t(); r.Opens = t();
    r.PreClose = t(); r.High52 = t(); r.Low52 = t(); r.EPS = t(); r.Exchange = t(); r.industry = t();
    // The floats come from seed as well: seed 1.5 gives Recommendation 1.5, LowAlert -1.5 and
    // HighAlert 1500.
    r.LastUpdate = t(); r.LowAlert = -seed; r.HighAlert = seed * 1000; r.Spare2 = t();
    r.MarketCap = t(); r.AvgVolume = t(); r.Div = t(); r.Yield = t();
    return r;
}

// A record with only Symbol and Name set and every other field at its default, which is what the
// empty-record byte counts in these tests assume.
StockRecord Named(const QByteArray &symbol, const QByteArray &name = {})
{
    StockRecord r;
    r.Symbol = symbol;
    r.Name = name;
    return r;
}

// Symbol "IBM", Name "IBM Corp", LowAlert 10.5, everything else empty: the
// first 77 bytes of its set file, then 200 empty records of 66 bytes.
QByteArray IbmImage()
{
    // 13277 is 13266 for 201 empty records of 66 bytes, plus 3 bytes of symbol text and 8 of name
    // text in the first record; the zero fill stands for the empty lengths and zero floats.
    QByteArray image(13277, '\0');
    const QByteArray head = QByteArray::fromHex("0000030049424D080049424D20436F7270");
    image.replace(0, head.size(), head);
    image[61] = '\x28'; // 10.5f = 41 28 00 00, little-endian from offset 59
    image[62] = '\x41';
    return image;
}

// Reads the whole file of the given set through the same path function Stock uses.
QByteArray SetFileBytes(int set = 0) { return TestEnv::ReadAll(Stock::StockSetFile(int16_t(set))); }

} // namespace

class tst_stock : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    // QtTest calls init before and cleanup after each test function, so each one runs with a new
    // TestEnv.
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void fileNames()
    {
        // Set files are named by number alone with no padding: 0 gives Set0.dat and 20 gives
        // Set20.dat.
        QCOMPARE(Stock::StockSetFile(0), AppFolder + QStringLiteral("/Set0.dat"));
        QCOMPARE(Stock::StockSetFile(20), AppFolder + QStringLiteral("/Set20.dat"));
    }

    void savedImage()
    {
        QVERIFY(Stock::SaveStocks());
        // An all-empty table still writes every record, 201 times 66 zero bytes, so empty texts
        // and zero floats are written rather than skipped.
        QCOMPARE(SetFileBytes(), QByteArray(13266, '\0'));

        // Filling slot 0 adds only its 11 text bytes, while the other 200 records stay at 66 bytes
        // each.
        Stocks[0] = Named("IBM", "IBM Corp");
        Stocks[0].LowAlert = 10.5f;
        QVERIFY(Stock::SaveStocks());
        QCOMPARE(SetFileBytes(), IbmImage());
    }

    void savesToTheOpenSet()
    {
        // SaveStocks with no arguments writes to the set named by CurrentSet, so set 0's file must
        // not appear.
        CurrentSet = 12;
        Stocks[0] = Named("IBM");
        QVERIFY(Stock::SaveStocks());
        QVERIFY(!QFile::exists(Stock::StockSetFile(0)));
        // 13266 plus the 3 bytes of the symbol.
        QCOMPARE(SetFileBytes(12).size(), 13266 + 3);
    }

    // Another set read, edited and saved beside the open one: the open set,
    // its number and its count stay as they were, and the bytes are the
    // same codec's.
    void otherSetBesideTheOpenOne()
    {
        CurrentSet = 2;
        Stocks[0] = Named("OPEN");
        StockCount = 1;
        // A copy of the open table, used to show that the save and read of set 9 touch none of it.
        const auto open = Stocks;

        Stock::StockTable table;
        table[0] = Named("IBM", "IBM Corp");
        table[0].LowAlert = 10.5f;
        table[1] = Filled("MSFT");
        QVERIFY(Stock::SaveStocks(9, table));
        // Only the first record is compared, since slot 1 holds MSFT here while the IBM image has
        // that slot empty.
        QCOMPARE(SetFileBytes(9).left(77), IbmImage().left(77));
        // Clearing the table after the save must not reach the file, and the read-back below still
        // finds the full MSFT record; the two-argument ClearStock also keeps MarketCap.
        Stock::ClearStock(table, 1);
        QCOMPARE(table[1].Symbol, QByteArray());
        QVERIFY(!table[1].MarketCap.isEmpty());
        // Slot 201 lies outside the table and is ignored.
        Stock::ClearStock(table, 201);

        Stock::StockTable back;
        // The table is prefilled with junk so that any slot the read left alone would show.
        back.fill(Filled("JUNK"));
        QVERIFY(Stock::ReadStocks(9, back));
        QCOMPARE(back[0], table[0]);
        QCOMPARE(back[1], Filled("MSFT"));
        // CountStocks counts the slots of the given table that hold a symbol, 2 here.
        QCOMPARE(Stock::CountStocks(back), int16_t(2));
        QVERIFY(Stocks == open);
        QCOMPARE(CurrentSet, int16_t(2));
        QCOMPARE(StockCount, int16_t(1));
        QVERIFY(!QFile::exists(Stock::StockSetFile(2)));
    }

    void roundTrip()
    {
        Stocks[0] = Filled("IBM", 2.25f);
        Stocks[1] = Filled("MSFT", -0.0f);
        Stocks[1].Name = QByteArray(300, 'n'); // needs the high byte of the length
        // 3.4e38f times 1000 exceeds the float range, so this HighAlert is infinity and must
        // survive the round trip; seed -0.0f gives LowAlert 0.0 and HighAlert -0.0.
        Stocks[200] = Filled("LAST", 3.4e38f);
        const auto saved = Stocks;
        QVERIFY(Stock::SaveStocks());
        Stocks.fill(Filled("JUNK"));
        QVERIFY(Stock::ReadStocks());
        QVERIFY(Stocks == saved);
        // The count is the number of slots that hold a symbol, 3, not one past the highest used
        // slot, which would be 201.
        QCOMPARE(StockCount, int16_t(3));
    }

    void overlongTextIsCutNotCorrupting()
    {
        // 70000 does not fit a 16-bit length, so the name is cut to 65535 bytes. The length and
        // the text written agree, so the next record still starts where the read expects it.
        Stocks[0] = Named("IBM", QByteArray(70000, 'x'));
        Stocks[1] = Filled("MSFT");
        QVERIFY(Stock::SaveStocks());
        const StockRecord second = Stocks[1];
        QVERIFY(Stock::ReadStocks());
        QCOMPARE(Stocks[0].Name, QByteArray(65535, 'x'));
        QVERIFY(Stocks[1] == second);
        QCOMPARE(StockCount, int16_t(2));
    }

    void readMissingCreatesEmptyFile()
    {
        // A missing set file is created empty and the read succeeds, clearing every slot and the
        // count left over from before.
        CurrentSet = 7;
        Stocks.fill(Filled("OLD"));
        StockCount = 201;
        QVERIFY(Stock::ReadStocks());
        QVERIFY(QFile::exists(Stock::StockSetFile(7)));
        QCOMPARE(SetFileBytes(7).size(), 0);
        QCOMPARE(StockCount, int16_t(0));
        for (const StockRecord &r : Stocks)
            QVERIFY(r == StockRecord{});
    }

    void readTenRecords()
    {
        for (int i = 0; i < 10; ++i)
            Stocks[i] = Filled("S" + QByteArray::number(i), float(i));
        const auto saved = Stocks;
        QVERIFY(Stock::SaveStocks());
        QByteArray image = SetFileBytes();
        // The ten filled records come first and the 191 empty ones after them are 66 bytes each,
        // so cutting 191 times 66 bytes leaves exactly the filled ones.
        image.chop(191 * 66); // only the ten written records are left
        TestEnv::WriteAll(Stock::StockSetFile(0), image);

        Stocks.fill(Filled("JUNK"));
        QVERIFY(Stock::ReadStocks());
        // Slots beyond the end of the data come back empty instead of keeping the junk.
        QVERIFY(Stocks == saved);
        QCOMPARE(StockCount, int16_t(10));
    }

    void bytesAfterLastRecordIgnored()
    {
        // Bytes after the 201st record are not read into anything.
        TestEnv::WriteAll(Stock::StockSetFile(0), IbmImage() + QByteArray(500, '\xff'));
        QVERIFY(Stock::ReadStocks());
        QCOMPARE(StockCount, int16_t(1));
        QCOMPARE(Stocks[0].Name, QByteArray("IBM Corp"));
        QVERIFY(Stocks[200] == StockRecord{});
    }

    void saveLeavesExactlyTheNewImage()
    {
        TestEnv::WriteAll(Stock::StockSetFile(0), IbmImage() + QByteArray(20000, '\xff'));
        QVERIFY(Stock::ReadStocks());
        QVERIFY(Stock::SaveStocks());
        // The save cuts the file to the new image, so the 20000 trailing bytes are gone rather
        // than left behind it.
        QCOMPARE(SetFileBytes(), IbmImage());
    }

    void fileCutInsideRecord_data()
    {
        // Each row cuts a saved file at a byte count and gives the fields that the read must yield
        // for slot 0.
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("symbol");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<float>("recommendation");
        QTest::addColumn<float>("lowAlert");
        QTest::addColumn<float>("highAlert");
        QTest::addColumn<QByteArray>("marketCap");
        // Offsets: Symbol 2-6, Name 7-16, Recommendation 17-20, LowAlert 59-62,
        // HighAlert 63-66, Spare2 67-68, MarketCap 69-72.
        QTest::newRow("empty file") << 0 << QByteArray() << QByteArray() << 0.f << 0.f << 0.f << QByteArray();
        QTest::newRow("inside first length") << 1 << QByteArray() << QByteArray() << 0.f << 0.f << 0.f << QByteArray();
        // At 6 the symbol's last byte is missing, so the symbol stays empty: a field is taken only
        // once all its bytes are there.
        QTest::newRow("inside symbol") << 6 << QByteArray() << QByteArray() << 0.f << 0.f << 0.f << QByteArray();
        QTest::newRow("after symbol") << 7 << QByteArray("IBM") << QByteArray() << 0.f << 0.f << 0.f << QByteArray();
        // Seven bytes of the name are there: enough for a Single, but the
        // data is over and nothing after the cut is read.
        QTest::newRow("inside name") << 16 << QByteArray("IBM") << QByteArray() << 0.f << 0.f << 0.f << QByteArray();
        QTest::newRow("after name") << 17 << QByteArray("IBM") << QByteArray("IBM Corp") << 0.f << 0.f << 0.f << QByteArray();
        QTest::newRow("after recommendation") << 21 << QByteArray("IBM") << QByteArray("IBM Corp") << 2.5f << 0.f << 0.f << QByteArray();
        // 61 falls within LowAlert at 59-62, so LowAlert stays zero while Recommendation is kept.
        QTest::newRow("inside low alert") << 61 << QByteArray("IBM") << QByteArray("IBM Corp") << 2.5f << 0.f << 0.f << QByteArray();
        QTest::newRow("after low alert") << 63 << QByteArray("IBM") << QByteArray("IBM Corp") << 2.5f << 10.5f << 0.f << QByteArray();
        // At 72 HighAlert is complete but MarketCap lacks its last byte.
        QTest::newRow("inside market cap") << 72 << QByteArray("IBM") << QByteArray("IBM Corp") << 2.5f << 10.5f << 20.f << QByteArray();
        QTest::newRow("after market cap") << 73 << QByteArray("IBM") << QByteArray("IBM Corp") << 2.5f << 10.5f << 20.f << QByteArray("1B");
    }

    void fileCutInsideRecord()
    {
        QFETCH(int, size);
        Stocks[0] = Named("IBM", "IBM Corp");
        Stocks[0].Recommendation = 2.5f;
        Stocks[0].LowAlert = 10.5f;
        Stocks[0].HighAlert = 20.f;
        Stocks[0].MarketCap = "1B";
        Stocks[1] = Filled("MSFT");
        QVERIFY(Stock::SaveStocks());
        // Every cut is at most 73 bytes, inside slot 0's 79-byte record, so slot 1 is never
        // reached.
        TestEnv::WriteAll(Stock::StockSetFile(0), SetFileBytes().left(size));

        QVERIFY(Stock::ReadStocks());
        const StockRecord &r = Stocks[0];
        QTEST(r.Symbol, "symbol");
        QTEST(r.Name, "name");
        QTEST(r.Recommendation, "recommendation");
        QTEST(r.LowAlert, "lowAlert");
        QTEST(r.HighAlert, "highAlert");
        QTEST(r.MarketCap, "marketCap");
        // Nothing of MSFT in slot 1 is read, and the cut record counts only when its symbol came
        // through.
        QVERIFY(Stocks[1] == StockRecord{});
        QCOMPARE(StockCount, int16_t(r.Symbol.isEmpty() ? 0 : 1));
    }

    void fileFailures_data()
    {
        QTest::addColumn<bool>("folderMissing");
        QTest::newRow("set file is a folder") << false;
        // The error log lives in the same folder, so nothing can be logged.
        QTest::newRow("data folder missing") << true;
    }

    // A failed read or save is logged without a box, reported, and leaves
    // the table, its count and the disk as they were; the save's block names
    // the file and why. Where the log cannot be written either, a box tells
    // each: the read as any error the log cannot keep, the save with its
    // file and reason.
    void fileFailures()
    {
        QFETCH(bool, folderMissing);
        Misc::NewRun();
        if (folderMissing)
            AppFolder = env->root() + QStringLiteral("/gone");
        else
            QVERIFY(QDir().mkpath(Stock::StockSetFile(0)));
        Stocks[4] = Filled("IBM");
        StockCount = 5;
        const auto before = Stocks;

        QVERIFY(!Stock::ReadStocks());
        QVERIFY(Stocks == before);
        QCOMPARE(StockCount, int16_t(5));
        QVERIFY(!Stock::SaveStocks());
        // The start of the save's report, with the path in the platform's separators.
        const QString saveTold = QStringLiteral("The stock set \"") + QDir::toNativeSeparators(Stock::StockSetFile(0))
                               + QStringLiteral("\" could not be saved: ");
        if (folderMissing) {
            // One box for the read and one for the save, each adding that the log failed too.
            QCOMPARE(Dialogs::Log().size(), 2);
            for (const Dialogs::Shown &box : Dialogs::Log())
                QVERIFY2(box.text.contains(QStringLiteral("\r\nThe error log could not be written either: ")),
                         qPrintable(box.text));
            QVERIFY2(Dialogs::Log()[1].text.startsWith(saveTold), qPrintable(Dialogs::Log()[1].text));
            // The failed save does not create the missing folder.
            QVERIFY(!QFileInfo::exists(AppFolder));
            return;
        }
        QVERIFY(Dialogs::Log().isEmpty());
        const QByteArray log = env->ErrorLog();
        QCOMPARE(env->ErrorBlocks(), 2);
        // The read and the save each log error number 75.
        QCOMPARE(log.count("Number:        75\r\n"), 2);
        QVERIFY(log.contains("Where: Stocks_ReadStocks\r\n"));
        QVERIFY(log.contains("Where: Stocks_SaveStocks\r\n"));
        // The log is written in CP1252, so the expected text is converted the same way.
        QVERIFY2(log.contains("Description:   " + Text::ToCp1252(saveTold)), log.constData());
        QVERIFY(QFileInfo(Stock::StockSetFile(0)).isDir());
    }

    void findStock_data()
    {
        QTest::addColumn<QByteArray>("symbol");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("slot");
        QTest::newRow("slot 0") << QByteArray("IBM") << 3 << 0;
        QTest::newRow("absent is not slot 0") << QByteArray("XYZ") << 3 << int(Stock::NotFound);
        QTest::newRow("case matters") << QByteArray("ibm") << 3 << int(Stock::NotFound);
        QTest::newRow("first of two") << QByteArray("MSFT") << 3 << 1;
        // FindStock searches slots 0 through StockCount inclusive: GE in slot 5 is found with a
        // count of 5 but not with 4.
        QTest::newRow("slot at count") << QByteArray("GE") << 5 << 5;
        QTest::newRow("slot past count") << QByteArray("GE") << 4 << int(Stock::NotFound);
        QTest::newRow("slot 200") << QByteArray("LAST") << 200 << 200;
        // Even with a count of 201, which would reach past slot 200, an absent symbol gives
        // NotFound.
        QTest::newRow("full set, absent") << QByteArray("XYZ") << 201 << int(Stock::NotFound);
        // An empty symbol finds nothing, even though slot 3, within the searched range, has an
        // empty symbol.
        QTest::newRow("no symbol is no free slot") << QByteArray() << 3 << int(Stock::NotFound);
    }

    void findStock()
    {
        QFETCH(QByteArray, symbol);
        QFETCH(int, count);
        Stocks[0] = Named("IBM");
        Stocks[1] = Named("MSFT");
        Stocks[2] = Named("MSFT");
        Stocks[5] = Named("GE");
        Stocks[200] = Named("LAST");
        StockCount = int16_t(count);
        QTEST(int(Stock::FindStock(symbol)), "slot");
    }

    void stockDetails()
    {
        StockRecord r = Filled("IBM");
        r.Name = "Name"; r.DChange = "DChange"; r.PChange = "PChange"; r.Volume = "Volume";
        r.TodayHigh = "TodayHigh"; r.TodayLow = "TodayLow"; r.Bid = "Bid"; r.Ask = "Ask"; r.LTS = "LTS";
        r.Opens = "Opens"; r.PreClose = "PreClose"; r.High52 = "High52"; r.Low52 = "Low52"; r.EPS = "EPS";
        r.pe = "pe"; r.DPS = "DPS"; r.Exchange = "Exchange"; r.industry = "industry"; r.LastUpdate = "LastUpdate";
        Stocks[7] = r;
        // The details line joins 19 fields with semicolons in this fixed order, which is not the
        // record's field order. It leaves out Symbol, LastSale, the floats and every field after
        // LastUpdate.
        QCOMPARE(Stock::StockDetails("IBM"),
                 QByteArray("Name;DChange;PChange;Volume;TodayHigh;TodayLow;Bid;Ask;LTS;Opens;PreClose;"
                            "High52;Low52;EPS;pe;DPS;Exchange;industry;LastUpdate"));
        // A hit also sets StockIndex to the slot found.
        QCOMPARE(StockIndex, int16_t(7));

        QCOMPARE(Stock::StockDetails("ibm"), QByteArray());
        // A miss, here caused by letter case, leaves StockIndex at its last value.
        QCOMPARE(StockIndex, int16_t(7));
    }

    // Slot 200 is beyond the reach of the details line and the last price,
    // but not of the other lookups.
    void lookupsAtTheLastSlots()
    {
        Stocks[199] = Named("NEXT", "Next Inc");
        Stocks[199].LastSale = "7.25";
        Stocks[200] = Named("LAST", "Last Inc");
        Stocks[200].LastSale = "12.5";
        Stocks[200].Recommendation = 1.5f;
        // StockCount 200 puts slot 200 inside FindStock's range, so the misses below come from the
        // functions' own limits.
        StockCount = 200;
        StockIndex = 3;

        QCOMPARE(Stock::StockDetails("LAST"), QByteArray());
        QCOMPARE(StockIndex, int16_t(3));
        QCOMPARE(Stock::GetLastPrice("LAST"), QByteArray());
        QCOMPARE(Stock::GetRecommendation("LAST"), 1.5f);
        QCOMPARE(Stock::FindStock("LAST"), int16_t(200));
        CurrentSymbol = "LAST";
        QCOMPARE(Stock::CurrentStockName(), QByteArray("Last Inc"));

        QVERIFY(Stock::StockDetails("NEXT").startsWith("Next Inc;"));
        QCOMPARE(StockIndex, int16_t(199));
        QCOMPARE(Stock::GetLastPrice("NEXT"), QByteArray("7.25"));
    }

    void lastPriceAndRecommendationOfAbsentStock()
    {
        Stocks[0] = Named("IBM");
        Stocks[0].LastSale = "12.5";
        Stocks[0].Recommendation = 2.f;
        QCOMPARE(Stock::GetLastPrice("IBM"), QByteArray("12.5"));
        QCOMPARE(Stock::GetLastPrice("XYZ"), QByteArray());
        // An absent stock gives an empty price and a zero recommendation.
        QCOMPARE(Stock::GetRecommendation("XYZ"), 0.f);
    }

    void currentStockName_data()
    {
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("name") << QByteArray("IBM") << QByteArray("IBM Corp") << QByteArray("IBM Corp");
        QTest::newRow("two-character name") << QByteArray("IBM") << QByteArray("IB") << QByteArray("IB");
        // A name shorter than two characters falls back to the symbol.
        QTest::newRow("one-character name") << QByteArray("IBM") << QByteArray("I") << QByteArray("IBM");
        QTest::newRow("no name") << QByteArray("IBM") << QByteArray() << QByteArray("IBM");
        QTest::newRow("absent") << QByteArray("XYZ") << QByteArray("IBM Corp") << QByteArray();
        // An empty current symbol gives an empty name even though no slot is missing a name.
        QTest::newRow("no current symbol") << QByteArray() << QByteArray("IBM Corp") << QByteArray();
    }

    void currentStockName()
    {
        QFETCH(QByteArray, current);
        QFETCH(QByteArray, name);
        Stocks[0] = Named("GE", "General");
        Stocks[1] = Named("IBM", name);
        StockCount = 2;
        CurrentSymbol = current;
        QTEST(Stock::CurrentStockName(), "expected");
    }

    void clearStockKeepsLastFourFields()
    {
        Stocks[3] = Filled("IBM");
        const StockRecord before = Stocks[3];
        // This overload clears a slot of the open table.
        Stock::ClearStock(3);
        StockRecord expected;
        // Everything is reset except the last four fields, which keep their values.
        expected.MarketCap = before.MarketCap;
        expected.AvgVolume = before.AvgVolume;
        expected.Div = before.Div;
        expected.Yield = before.Yield;
        QVERIFY(Stocks[3] == expected);
    }

    void clearStockOutsideTable()
    {
        Stocks.fill(Filled("IBM"));
        const auto before = Stocks;
        // Both ends of the int16_t range and one past each end of the table are ignored.
        for (int16_t slot : {int16_t(-1), int16_t(201), int16_t(32767), int16_t(-32768)})
            Stock::ClearStock(slot);
        QVERIFY(Stocks == before);
    }

    // Deleting a stock: the others close up keeping every field, saved
    // and read back. One-letter tickers are stocks like any other; a slot
    // whose symbol is blanks only is free. A free slot, or one outside the
    // table, removes nothing.
    void deleteAndCompact()
    {
        const QList<QByteArray> symbols{"AA", "BB", "CC", "DD", "EE", "F", "GG"};
        for (int i = 0; i < symbols.size(); ++i)
            Stocks[i] = Filled(symbols[i], float(i));
        Stocks[10] = Filled("HH");
        Stocks[11] = Filled("  ");
        Stocks[12] = Filled("X");
        const auto before = Stocks;
        StockCount = 10;

        // Slot 8 is empty by default and slot 11 has a blank symbol, so both count as free; -1 and
        // 201 lie outside the table.
        for (int16_t slot : {int16_t(-1), int16_t(8), int16_t(11), int16_t(201)}) {
            QVERIFY(!Stock::RemoveStock(Stocks, slot));
            QVERIFY(Stocks == before);
        }
        QVERIFY(Stock::RemoveStock(Stocks, 3));
        // RemoveStock leaves StockCount as it was; the count drops to 8 only when the file is read
        // back.
        QCOMPARE(StockCount, int16_t(10));
        // After slot 3 is removed, every occupied slot moves to the front in order. The
        // blank-symbol slot 11 is dropped along with the empty slots between.
        const int kept[] = {0, 1, 2, 4, 5, 6, 10, 12};
        for (int i = 0; i < int(std::size(kept)); ++i)
            QVERIFY2(Stocks[i] == before[kept[i]], qPrintable(QString::number(i)));
        for (int i = int(std::size(kept)); i < Stock::StockSlots; ++i)
            QVERIFY2(Stocks[i] == StockRecord{}, qPrintable(QString::number(i)));

        QVERIFY(Stock::SaveStocks());
        QVERIFY(Stock::ReadStocks());
        QCOMPARE(StockCount, int16_t(8));
        // The one-letter symbols F and X are found at their new slots, 4 and 7.
        QCOMPARE(Stock::FindStock("F"), int16_t(4));
        QCOMPARE(Stock::FindStock("X"), int16_t(7));
    }

    // After a read that failed, the file the program could not read is not
    // written over, whatever memory holds, until a read of it succeeds.
    void noSaveOverAnUnreadFile_data()
    {
        QTest::addColumn<bool>("openSet");
        QTest::newRow("the open set") << true;
        QTest::newRow("another set") << false;
    }
    void noSaveOverAnUnreadFile()
    {
        QFETCH(bool, openSet);
        CurrentSet = 3;
        const int16_t set = openSet ? int16_t(3) : int16_t(7);
        Stock::StockTable table{};
        table[0] = Filled("IBM");
        // The set is first written in full so there is a file to protect.
        QVERIFY(Stock::SaveStocks(set, table));
        const QByteArray file = SetFileBytes(set);

        // Unreadable for a moment (a folder in its place), then back.
        const QString path = Stock::StockSetFile(set);
        QVERIFY(QFile::rename(path, path + QStringLiteral(".away")));
        QVERIFY(QDir().mkpath(path));
        Stock::StockTable other{};
        other[0] = Filled("OTHER");
        Stocks = other;
        QVERIFY(openSet ? !Stock::ReadStocks() : !Stock::ReadStocks(set, other));
        QVERIFY(QDir().rmdir(path));
        QVERIFY(QFile::rename(path + QStringLiteral(".away"), path));

        // The saves are refused even with the file back in place, and its bytes stay those of the
        // first save.
        QVERIFY(openSet ? !Stock::SaveStocks() : !Stock::SaveStocks(set, other));
        QCOMPARE(SetFileBytes(set), file);
        // Read again: saves go through once more.
        Stock::StockTable &read = openSet ? Stocks : other;
        QVERIFY(openSet ? Stock::ReadStocks() : Stock::ReadStocks(set, other));
        QCOMPARE(read[0], table[0]);
        read[1] = Filled("MSFT");
        QVERIFY(openSet ? Stock::SaveStocks() : Stock::SaveStocks(set, read));
        // file is the IBM record followed by 200 empty records of 66 bytes, so dropping 66 times
        // 200 bytes compares only the IBM record, which must be unchanged. MSFT in slot 1 makes
        // the whole file differ.
        QCOMPARE(SetFileBytes(set).left(file.size() - 66 * 200), file.left(file.size() - 66 * 200));
        QVERIFY(SetFileBytes(set) != file);
    }
};

TW_TEST(tst_stock)
#include "tst_stock.moc"
