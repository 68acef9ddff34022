/*
 * Tests the set list logic without any window. ApplyEdits turns a stored stock table, a list of
 * add, remove and rename edits, and the alerts typed per symbol into the new table. AlertValue
 * parses one typed alert, and AlertsBySymbol collects the alerts already stored. Data rows
 * describe tables, edits and typed alerts as short strings that TableOf and the parsing loop turn
 * into the real types. Results are checked slot by slot, including that every carried-over record
 * keeps all its other fields.
 */
#include "common/TestRegistry.h"
#include "portfolio/SetList.h"

#include <QTest>
#include <limits>
#include <optional>

using SetList::Alerts;

// This lets std::optional<float> be a QTest data column.
Q_DECLARE_METATYPE(std::optional<float>)

namespace {

// A stock with quote fields, alerts and the four fields ClearStock keeps.
StockRecord Quoted(const QByteArray &symbol, float low = 0, float high = 0)
{
    // Each field set here is non-default, so a carried record can be told apart from a new one,
    // whose Name and LastSale are empty.
    StockRecord r;
    r.Symbol = symbol;
    r.Name = symbol + " Corp";
    r.LastSale = "10";
    r.Recommendation = 2;
    r.LowAlert = low;
    r.HighAlert = high;
    r.MarketCap = "1B";
    return r;
}

// "AAA", "BBB:1:2" (alerts 1 and 2), ... into slots 0.. of a table.
Stock::StockTable TableOf(const QStringList &stocks)
{
    Stock::StockTable t{};
    for (int i = 0; i < stocks.size(); ++i) {
        // A missing alert part gives an empty string, which toFloat turns into 0. An empty entry
        // makes a record with an empty symbol but its other fields set.
        const QStringList p = stocks[i].split(u':');
        t[size_t(i)] = Quoted(p[0].toLatin1(), p.value(1).toFloat(), p.value(2).toFloat());
    }
    return t;
}

} // namespace

class tst_setlist : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void applyEdits_data()
    {
        QTest::addColumn<QStringList>("before"); // the set as stored
        QTest::addColumn<QStringList>("edits");  // "+AAA" add, "-AAA" (or "-AAA#1", the second AAA) remove, "AAA>BBB" rename
        QTest::addColumn<QStringList>("typed");  // "AAA=low:high", either side empty when not typed
        QTest::addColumn<QStringList>("after");  // symbol:low:high per slot
        QTest::addColumn<QList<int>>("from");    // per slot, the stored slot whose record it keeps; -1: a new stock

        // five holds alerts only for BBB and CCC; fiveAfter is the same set with the zero alerts
        // spelt out.
        const QStringList five{"AAA", "BBB:1:2", "CCC:9.5:20", "DDD", "EEE"};
        const QStringList fiveAfter{"AAA:0:0", "BBB:1:2", "CCC:9.5:20", "DDD:0:0", "EEE:0:0"};
        QTest::newRow("unchanged") << five << QStringList{} << QStringList{} << fiveAfter << QList<int>{0, 1, 2, 3, 4};
        // The stocks below the removed one move up with everything known
        // of them.
        QTest::newRow("second removed") << five << QStringList{"-BBB"} << QStringList{}
                                        << QStringList{"AAA:0:0", "CCC:9.5:20", "DDD:0:0", "EEE:0:0"}
                                        << QList<int>{0, 2, 3, 4};
        QTest::newRow("first and last removed") << five << QStringList{"-AAA", "-EEE"} << QStringList{}
                                                << QStringList{"BBB:1:2", "CCC:9.5:20", "DDD:0:0"} << QList<int>{1, 2, 3};
        // "-AAA#1" removes the second AAA. The first AAA keeps its slot and its alerts 1:2.
        QTest::newRow("the second of two equal symbols removed")
            << QStringList{"AAA:1:2", "BBB", "AAA:3:4", "CCC"} << QStringList{"-AAA#1"} << QStringList{}
            << QStringList{"AAA:1:2", "BBB:0:0", "CCC:0:0"} << QList<int>{0, 1, 3};
        QTest::newRow("a stock no longer there") << five << QStringList{"-ZZZ", "ZZZ>YYY"} << QStringList{}
                                                 << fiveAfter << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("a free slot closes up") << QStringList{"AAA", "", "BBB"} << QStringList{} << QStringList{}
                                               << QStringList{"AAA:0:0", "BBB:0:0"} << QList<int>{0, 2};
        QTest::newRow("renamed: a new symbol has no alerts")
            << five << QStringList{"CCC>CCX"} << QStringList{}
            << QStringList{"AAA:0:0", "BBB:1:2", "CCX:0:0", "DDD:0:0", "EEE:0:0"} << QList<int>{0, 1, -1, 3, 4};
        // DDD renamed to BBB takes BBB's stored alerts 1:2 but, with from -1, none of BBB's other
        // fields.
        QTest::newRow("renamed to a listed symbol takes its alerts")
            << five << QStringList{"DDD>BBB"} << QStringList{}
            << QStringList{"AAA:0:0", "BBB:1:2", "CCC:9.5:20", "BBB:1:2", "EEE:0:0"} << QList<int>{0, 1, 2, -1, 4};
        QTest::newRow("renamed to itself") << five << QStringList{"CCC>CCC"} << QStringList{} << fiveAfter
                                           << QList<int>{0, 1, 2, 3, 4};
        // The re-added BBB goes to the end and gets back its stored alerts, while its quote fields
        // are cleared.
        QTest::newRow("removed and added again")
            << five << QStringList{"-BBB", "+BBB"} << QStringList{}
            << QStringList{"AAA:0:0", "CCC:9.5:20", "DDD:0:0", "EEE:0:0", "BBB:1:2"} << QList<int>{0, 2, 3, 4, -1};
        // Adding a symbol already listed does nothing, and the second +FFF adds no second FFF.
        QTest::newRow("added twice") << five << QStringList{"+AAA", "+FFF", "+FFF"} << QStringList{}
                                     << fiveAfter + QStringList{"FFF:0:0"} << QList<int>{0, 1, 2, 3, 4, -1};
        // "IBM=3:" types only the low alert; the untyped high stays 0.
        QTest::newRow("added to an empty set") << QStringList{} << QStringList{"+IBM"} << QStringList{"IBM=3:"}
                                               << QStringList{"IBM:3:0"} << QList<int>{-1};
        // What was typed for a stock goes with it, wherever it now stands.
        QTest::newRow("typed for a stock that moved up")
            << five << QStringList{"-BBB"} << QStringList{"CCC=7:"}
            << QStringList{"AAA:0:0", "CCC:7:20", "DDD:0:0", "EEE:0:0"} << QList<int>{0, 2, 3, 4};
        // A typed 0 replaces the stored 9.5, unlike an untyped side, which keeps the stored alert.
        QTest::newRow("zero typed removes") << five << QStringList{} << QStringList{"CCC=0:25"}
                                            << QStringList{"AAA:0:0", "BBB:1:2", "CCC:0:25", "DDD:0:0", "EEE:0:0"}
                                            << QList<int>{0, 1, 2, 3, 4};
        // Alerts typed for a stock that was removed are dropped with it.
        QTest::newRow("typed for a removed stock") << five << QStringList{"-BBB", "-CCC", "-DDD", "-EEE"}
                                                   << QStringList{"DDD=7:8"} << QStringList{"AAA:0:0"} << QList<int>{0};
        QTest::newRow("all removed") << five << QStringList{"-AAA", "-BBB", "-CCC", "-DDD", "-EEE"} << QStringList{}
                                     << QStringList{} << QList<int>{};
    }
    void applyEdits()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, after);
        QFETCH(QList<int>, from);

        Stock::StockTable table = TableOf(before);
        const Stock::StockTable old = table;
        QList<SetList::Edit> list;
        for (const QString &e : edits) {
            if (e.contains(u'>')) {
                // A rename takes the old and new symbols from either side of '>', with occurrence
                // 0.
                list.append({SetList::Edit::Rename, e.section(u'>', 0, 0).toLatin1(), e.section(u'>', 1).toLatin1(), 0});
                continue;
            }
            // For "-AAA#1", mid(1) gives "AAA#1", the symbol is "AAA" and the section after '#'
            // gives occurrence 1. Without '#' that section is empty and toInt gives 0.
            const QString symbol = e.mid(1).section(u'#', 0, 0);
            list.append({e.startsWith(u'+') ? SetList::Edit::Add : SetList::Edit::Remove, symbol.toLatin1(), {},
                         e.section(u'#', 1).toInt()});
        }
        QHash<QByteArray, SetList::TypedAlerts> alerts;
        for (const QString &t : typed) {
            const QStringList v = t.section(u'=', 1).split(u':');
            // An empty side of "low:high" parses to an empty optional, meaning not typed.
            alerts.insert(t.section(u'=', 0, 0).toLatin1(), {SetList::AlertValue(v[0]), SetList::AlertValue(v[1])});
        }
        SetList::ApplyEdits(table, list, alerts);

        for (int i = 0; i < Stock::StockSlots; ++i) {
            const StockRecord &r = table[size_t(i)];
            // Slots past the expected list must be fully default records, so removed or closed-up
            // stocks leave nothing behind.
            if (i >= after.size()) {
                QVERIFY2(r == StockRecord{}, qPrintable(QString::number(i)));
                continue;
            }
            const QStringList p = after[i].split(u':');
            QCOMPARE(r.Symbol, p[0].toLatin1());
            QCOMPARE(r.LowAlert, p[1].toFloat());
            QCOMPARE(r.HighAlert, p[2].toFloat());
            // from names the stored slot. The record must equal that slot's old record in every
            // field once the alerts are set aside.
            if (from[i] >= 0) {
                // Every field kept, the alerts aside.
                StockRecord kept = old[size_t(from[i])];
                kept.LowAlert = r.LowAlert;
                kept.HighAlert = r.HighAlert;
                QVERIFY2(r == kept, qPrintable(after[i]));
            } else {
                // A stock with no stored record starts with empty quote fields.
                QCOMPARE(r.LastSale, QByteArray());
                QCOMPARE(r.Name, QByteArray());
                QCOMPARE(r.Recommendation, 0.0f);
            }
        }
    }

    // Stocks added past the table's 201 slots are not stored, nor are the
    // alerts typed for them.
    void addedPastTheTable()
    {
        QStringList full;
        for (int i = 0; i < Stock::StockSlots; ++i)
            full << "S" + QString::number(i);
        // S0 to S200 fill every slot.
        Stock::StockTable table = TableOf(full);
        const Stock::StockTable old = table;
        // S202 has typed alerts, yet neither it nor S201 is stored, so the table stays equal to
        // old.
        SetList::ApplyEdits(table, {{SetList::Edit::Add, "S201", {}, 0}, {SetList::Edit::Add, "S202", {}, 0}},
                            {{"S202", {5.0f, 6.0f}}});
        QVERIFY(table == old);
        QCOMPARE(Stock::CountStocks(table), int16_t(201));
    }

    void alertValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<float>>("value");
        QTest::newRow("empty") << "" << std::optional<float>();
        QTest::newRow("blank") << " " << std::optional<float>();
        QTest::newRow("letter after digits") << "12x" << std::optional<float>();
        QTest::newRow("price") << "9.5" << std::optional<float>(9.5f);
        QTest::newRow("blanks around") << " 20 " << std::optional<float>(20.0f);
        // The comma groups thousands, so "1,250.75" reads as 1250.75.
        QTest::newRow("thousands") << "1,250.75" << std::optional<float>(1250.75f);
        QTest::newRow("zero") << "0" << std::optional<float>(0.0f);
        QTest::newRow("negative") << "-3" << std::optional<float>(-3.0f);
        QTest::newRow("no whole part") << ".75" << std::optional<float>(0.75f);
        // 1e39 is past the float range and gives no value rather than infinity.
        QTest::newRow("beyond a single") << "1e39" << std::optional<float>();
        // A comma only groups digits.
        QTest::newRow("decimal comma") << "12,5" << std::optional<float>();
        // "12,5", "1,2345" and "1," all give no value, while "1,250" groups three digits.
        QTest::newRow("four digits after a comma") << "1,2345" << std::optional<float>();
        QTest::newRow("comma on the way to a group") << "1," << std::optional<float>();
        // A value that underflows a float is refused as well, rather than read as zero.
        QTest::newRow("too small for a single") << "1e-300" << std::optional<float>();
    }
    void alertValue()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<float>, value);
        QCOMPARE(SetList::AlertValue(text), value);
    }

    void alertsBySymbolTakesTheFirstSlot()
    {
        // AAA appears in slots 0 and 2, and the first slot's alerts 1:2 win. The default slots
        // past slot 2 add no empty-symbol key, which leaves two entries.
        const auto alerts = SetList::AlertsBySymbol(TableOf({"AAA:1:2", "BBB", "AAA:3:4"}));
        QCOMPARE(alerts.size(), 2);
        QCOMPARE(alerts.value("AAA").Low, 1.0f);
        QCOMPARE(alerts.value("AAA").High, 2.0f);
        QVERIFY(!alerts.contains(""));
    }
};

TW_TEST(tst_setlist)
#include "tst_setlist.moc"
