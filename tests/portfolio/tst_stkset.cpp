/*
 * Drives the stock-set editor the way a user would, with clicks, double clicks, typed text and
 * queued dialog replies, and checks three things: what the editor shows, what it writes to the set
 * files, and how the main window's menus, symbol bar, tree, price grid and ticker follow. Helpers
 * at the top write and read set files directly, so each test starts from known contents and
 * compares the results with what is on disk. Every test runs between init, which starts the
 * fixture and shows the main window, and cleanup, which deletes any editor left open, unloads
 * Options and stops the fixture. Dialog input and answers are queued before the action that asks
 * for them, and the dialog log is read afterwards.
 */
#include "AlertBoxCases.h"
#include "collect/PriceText.h"
#include "common/DesktopLocale.h"
#include "common/SampleSite.h"
#include "common/TestEnv.h"
#include "core/AppFolder.h"
#include "common/TestRegistry.h"
#include "common/UserInput.h"
#include "core/Hosts.h"
#include "core/Settings.h"
#include "core/Stock.h"
#include "core/ViewState.h"
#include "platform/Artwork.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Help.h"
#include "platform/NewsTicker.h"
#include "platform/Shell.h"
#include "platform/TreeView.h"
#include "platform/Text.h"
#include "portfolio/StkSet.h"
#include "shell/Options.h"
#include "shell/MainFixture.h"
#include "shell/MouseEvents.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using tw::test::MainFixture;
using tw::test::TestEnv;

namespace {

// Writes a set file: "AAA", or "CCC:9.5:20" for a stock with alerts; every
// stock has quote fields. The open set is read again, as it is in memory
// whenever its file was written.
void WriteSet(int set, const QStringList &stocks)
{
    // The table is value-initialised, so every slot past stocks.size() keeps an empty symbol.
    // Callers stay within the table's slots; fullSetRefusesAnother fills exactly Stock::StockSlots
    // of them.
    Stock::StockTable t{};
    for (int i = 0; i < stocks.size(); ++i) {
        // "CCC:9.5:20" splits into "CCC", "9.5" and "20". For a plain "AAA" only p[0] exists, and
        // p.value(1) and p.value(2) return empty strings whose toFloat() is 0, so that stock gets
        // both alerts at 0.
        const QStringList p = stocks[i].split(u':');
        StockRecord &r = t[size_t(i)];
        r.Symbol = p[0].toLatin1();
        r.Name = r.Symbol + " Corp";
        // Every stock gets the same quote fields, so later tests can check that LastSale "12.5",
        // Name "<symbol> Corp" and Recommendation 2 survive removals and Apply.
        r.LastSale = "12.5";
        r.PChange = "+1.0%";
        r.Recommendation = 2;
        r.LowAlert = p.value(1).toFloat();
        r.HighAlert = p.value(2).toFloat();
    }
    // Inside a void helper, QVERIFY returns only from WriteSet on failure; the failure is still
    // recorded for the running test.
    QVERIFY(Stock::SaveStocks(int16_t(set), t));
    // Rereading keeps Stocks equal to the file just written, so main-window clicks and reloads in
    // the test see the new symbols and not the ones read before.
    if (set == CurrentSet)
        QVERIFY(Stock::ReadStocks());
}

Stock::StockTable ReadSet(int set)
{
    // The caller gets whatever ReadStocks leaves in a table that started empty; its result is not
    // checked here.
    Stock::StockTable t{};
    Stock::ReadStocks(int16_t(set), t);
    return t;
}

QStringList Items(const QListWidget *list)
{
    // Row texts in display order, ready to compare with a QStringList.
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QStringList Symbols(const Stock::StockTable &t)
{
    // Empty slots are skipped, so only the filled symbols are returned; checks on the slot just
    // after the last stock are made separately, as in removeAndApply.
    QStringList out;
    for (const StockRecord &r : t)
        if (!r.Symbol.isEmpty())
            out << QString::fromLatin1(r.Symbol);
    return out;
}

} // namespace

// Each private slot is one Qt Test case. Between cases, w holds the editor that the last Open call
// found.
class tst_stkset : public QObject {
    Q_OBJECT
    MainFixture f;
    // QPointer becomes null when the editor is deleted, so checks such as "w && w->isVisible()"
    // stay valid after a close, and deleting it in cleanup does nothing when no editor is left.
    QPointer<StkSet> w;

    // The editor as the user opens it: a click on the Stocks button.
    StkSet *Open()
    {
        // Picture1[4] is the label the tests click as the Stocks button, and the click lands on
        // its centre.
        QLabel *stocks = f.main->Picture1[4];
        QTest::mouseClick(stocks, Qt::LeftButton, Qt::NoModifier, stocks->rect().center());
        // Open returns null if Loaded() has no editor or the window is not exposed in time, so
        // QVERIFY(Open()) fails the test in either case.
        w = StkSet::Loaded();
        return w && QTest::qWaitForWindowExposed(w) ? w.data() : nullptr;
    }
    void ClickItem(QListWidget *list, int row)
    {
        // Item views take mouse events on their viewport, so the click goes to the centre of the
        // row's visual rect inside it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(row)).center());
    }
    void DoubleClickItem(QListWidget *list, int row)
    {
        // The single click selects the row first, as a real mouse does before a double click
        // arrives.
        ClickItem(list, row);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                           list->visualItemRect(list->item(row)).center());
    }
    // In these tests, index 0 adds a symbol, 1 removes the selected one, 2 looks up a symbol and 3
    // renames the selected one. The point (3, 3) lies inside each label.
    void Action(int i) { QTest::mouseClick(w->lblAction[i], Qt::LeftButton, Qt::NoModifier, QPoint(3, 3)); }
    void Click(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    // A click focuses the box, select-all plus Delete empties it, and keyClicks types key by key,
    // so any per-key handling sees every character and the box ends up holding exactly text.
    void Type(QLineEdit *box, const QString &text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // The boxes shown so far, as "title: text".
    static QStringList Boxes()
    {
        // Input prompts are logged too, which is why addSymbol drops the first entry. An entry
        // reads, for example, "Numbers only: Please type numbers in \"Low\".".
        QStringList out;
        for (const Dialogs::Shown &s : Dialogs::Log())
            out << s.title + QStringLiteral(": ") + s.text;
        return out;
    }
    // Used with QTRY_VERIFY, which keeps processing events until the editor is gone.
    static bool Unloaded() { return !StkSet::Loaded(); }
    QStringList Bar() const
    {
        // One entry per lblSbl row in order; rows with no stock give empty strings, as in the
        // trailing "", "" of removalKeepsTheQuotesOfTheStocksThatStay.
        QStringList out;
        for (const QLabel *row : f.main->lblSbl)
            out << row->text();
        return out;
    }
    // The ticker is found by its object name, and its current text is returned as bytes.
    QByteArray Ticker() const { return f.main->findChild<NewsTicker *>(QStringLiteral("NewsTicker1"))->Text(); }
    bool TreeHas(const QString &text) const
    {
        // Tree nodes are numbered from 1 to Count() inclusive.
        for (int i = 1; i <= f.main->TreeView1->Count(); ++i)
            if (f.main->TreeView1->Node(i)->Text() == text)
                return true;
        return false;
    }

private Q_SLOTS:
    void init()
    {
        // Every test starts with the main window shown and exposed, so mouse clicks hit real
        // widget geometry.
        f.Start();
        f.main->ShowWindow();
        QVERIFY(QTest::qWaitForWindowExposed(f.main));
    }
    void cleanup()
    {
        // The editor is deleted before Options is unloaded and the fixture stops.
        delete w;
        Options::Unload();
        f.Stop();
    }

    // A fresh user: the 21 sets are "Group0" to "Group20" in the editor and
    // the set menu. The editor opens with set 0 chosen while the main window
    // keeps its set.
    void opensOnSetZero()
    {
        // Set 5 is opened in the main window so that the editor starting on set 0 can be told
        // apart from following the main window.
        WriteSet(0, {"AAA", "BBB"});
        WriteSet(5, {"FIVE"});
        f.main->mnuSet_Click(5);
        QVERIFY(Open());
        QVERIFY(w->isVisible());
        QCOMPARE(w->parentWidget(), f.main);
        QCOMPARE(w->windowTitle(), QString());
        QCOMPARE(w->Pic->pixmap().toImage(), Artwork::Picture(QStringLiteral("Investor")).toImage());
        QStringList names;
        // The loop runs from 0 to 20 inclusive, which gives the 21 names "Group0" to "Group20".
        for (int i = 0; i <= 20; ++i) {
            names << QStringLiteral("Group%1").arg(i);
            QCOMPARE(f.main->mnuSet[i]->text(), names.last());
        }
        QCOMPARE(Items(w->lstSets), names);
        // The editor shows set 0 while CurrentSet stays 5 and Stocks still holds FIVE: choosing in
        // the editor does not touch the open set.
        QCOMPARE(w->lstSets->currentRow(), 0);
        QCOMPARE(Items(w->lstStk), QStringList({"AAA", "BBB"}));
        QVERIFY(w->lblAction[0]->isEnabled() && w->lblAction[1]->isEnabled());
        // Apply starts disabled; an edit, or a click that refills the alert boxes, enables it.
        QVERIFY(!w->cmdApply->isEnabled());
        QCOMPARE(CurrentSet, int16_t(5));
        QCOMPARE(Stocks[0].Symbol, QByteArray("FIVE"));

        // One editor at a time, also by the double click on "Groups".
        QLabel *groups = f.main->Panel1[1];
        // Panel1[1] is the label that shows the set's name; double clicking it is the second way
        // to ask for the editor.
        QTest::mouseDClick(groups, Qt::LeftButton, Qt::NoModifier, groups->rect().center());
        // Open's result is not checked here; only the count of StkSet windows below matters.
        Open();
        int editors = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            editors += top->inherits("StkSet");
        QCOMPARE(editors, 1);
    }

    // A set's new name is stored at once, and the set menu takes it at once.
    void renameSet()
    {
        QVERIFY(Open());
        // An empty input means the prompt was cancelled, so the setting for Group3 stays without
        // text.
        Dialogs::QueueInput(QString()); // cancelled: nothing changes
        DoubleClickItem(w->lstSets, 3);
        QCOMPARE(Settings::GetGroup(QStringLiteral("Group3")).ToText(), QString());

        Dialogs::QueueInput(QStringLiteral("Tech"));
        // Apply is enabled by hand so the check below can show that the rename, stored at once,
        // leaves nothing pending for Apply.
        w->cmdApply->setEnabled(true);
        DoubleClickItem(w->lstSets, 3);
        // The last log entry is the rename prompt; its default text is the set's current name.
        const Dialogs::Shown asked = Dialogs::Log().last();
        QVERIFY(asked.input);
        QCOMPARE(asked.text, QStringLiteral("Enter New Name For This Set"));
        QCOMPARE(asked.title, QStringLiteral("New Set Name"));
        QCOMPARE(asked.defaultText, QStringLiteral("Group3"));
        QCOMPARE(Settings::GetGroup(QStringLiteral("Group3")).ToText(), QStringLiteral("Tech"));
        QCOMPARE(w->lstSets->item(3)->text(), QStringLiteral("Tech"));
        QCOMPARE(w->lstSets->currentRow(), 3);
        QCOMPARE(w->ChosenSet(), int16_t(3));
        QVERIFY(!w->cmdApply->isEnabled());
        QCOMPARE(f.main->mnuSet[3]->text(), QStringLiteral("Tech"));

        // OK opens the chosen set, which is set 3 after the rename, so the name panel shows
        // "Tech".
        Click(w->cmdOK);
        QTRY_VERIFY(Unloaded());
        QCOMPARE(f.main->mnuSet[3]->text(), QStringLiteral("Tech"));
        QCOMPARE(f.main->Panel1[1]->text(), QStringLiteral("Tech"));
    }

    // A set renamed, then Apply and Cancel: the Sets menu, and for the open
    // set the command bar and the tree's stocks root, show the new name
    // without waiting for OK.
    void renamedSetShowsAtOnce_data()
    {
        QTest::addColumn<int>("set");
        // Row 0 is the set the main window has open; row 3 is a set that is not open.
        QTest::newRow("the open set") << 0;
        QTest::newRow("another set") << 3;
    }
    void renamedSetShowsAtOnce()
    {
        QFETCH(int, set);
        WriteSet(0, {"AAA"});
        f.main->mnuSet_Click(0);
        // Before the rename, the stocks root in the tree reads "Stocks-" followed by the open
        // set's name.
        QCOMPARE(f.main->TreeView1->Find(QStringLiteral("All"))->Text(), QStringLiteral("Stocks-Group0"));
        QVERIFY(Open());
        Dialogs::QueueInput(QStringLiteral("Tech"));
        // After a rename the renamed row stays chosen, so BBB is added to that set and Apply
        // writes it.
        DoubleClickItem(w->lstSets, set);
        Dialogs::QueueInput(QStringLiteral("BBB"));
        Action(0);
        Click(w->cmdApply);
        Click(w->cmdCancel);
        QTRY_VERIFY(Unloaded());

        // Cancel leaves the main window on set 0 even though another set was chosen and applied.
        QCOMPARE(CurrentSet, int16_t(0));
        QCOMPARE(f.main->mnuSet[set]->text(), QStringLiteral("Tech"));
        // Trace: with set 0 the panel and tree root show "Tech"; with set 3 they keep "Group0",
        // while mnuSet[3] still reads "Tech".
        const QString open = set == 0 ? QStringLiteral("Tech") : QStringLiteral("Group0");
        QCOMPARE(f.main->Panel1[1]->text(), open);
        QCOMPARE(f.main->TreeView1->Find(QStringLiteral("All"))->Text(), QStringLiteral("Stocks-") + open);
        QVERIFY(f.main->mnuSet[0]->isChecked());
    }

    void addSymbol_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("box"); // "" for none
        const QString bad = QStringLiteral("Invalid stock symbol");
        // Lower-case input is stored in capitals, and the duplicate check ignores case, so "ibm"
        // meets "IBM".
        QTest::newRow("new, in capitals") << "msft" << QStringList{"IBM", "MSFT"} << "";
        QTest::newRow("already listed") << "ibm" << QStringList{"IBM"} << "Duplicate stock symbol: You already have this symbol, Please try again";
        // A dot and a leading caret are accepted; a slash, a backslash with "..", an asterisk or
        // an inner blank gets the "Invalid stock symbol" box.
        QTest::newRow("class share") << "BRK.A" << QStringList{"IBM", "BRK.A"} << "";
        QTest::newRow("index") << "^DJI" << QStringList{"IBM", "^DJI"} << "";
        QTest::newRow("path separator") << "A/B" << QStringList{"IBM"} << bad;
        QTest::newRow("parent folder") << "..\\X" << QStringList{"IBM"} << bad;
        QTest::newRow("wildcard") << "X*" << QStringList{"IBM"} << bad;
        QTest::newRow("blank inside") << "A B" << QStringList{"IBM"} << bad;
        // An empty input is a cancelled prompt: nothing is added and no box follows.
        QTest::newRow("cancelled") << "" << QStringList{"IBM"} << "";
    }
    void addSymbol()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, list);
        QFETCH(QString, box);
        WriteSet(0, {"IBM"});
        QVERIFY(Open());
        Dialogs::QueueInput(typed);
        Action(0);
        // The first log entry is always the symbol prompt; Boxes().mid(1) keeps only what was
        // shown after it.
        QCOMPARE(Dialogs::Log().first().text, QStringLiteral("Type Stock Symbol"));
        QCOMPARE(Dialogs::Log().first().title, QStringLiteral("Stock Symbol"));
        const QStringList boxes = Boxes().mid(1);
        QCOMPARE(Items(w->lstStk), list);
        // Apply is enabled only when a symbol was added, which is when the list grew from 1 to 2.
        QCOMPARE(w->cmdApply->isEnabled(), list.size() == 2);
        if (box.isEmpty())
            QVERIFY(boxes.isEmpty());
        else
            QVERIFY2(boxes.size() == 1 && boxes[0].startsWith(box), qPrintable(boxes.join(u'|')));
    }

    void fullSetRefusesAnother()
    {
        QStringList many;
        // One symbol for every slot of the table; the list then holds 201 entries, the number the
        // refusal message names.
        for (int i = 0; i < Stock::StockSlots; ++i)
            many << QStringLiteral("S%1").arg(i);
        WriteSet(0, many);
        QVERIFY(Open());
        QCOMPARE(w->lstStk->count(), 201);
        Dialogs::QueueInput(QStringLiteral("ONE"));
        Action(0);
        QCOMPARE(w->lstStk->count(), 201);
        // Boxes holds only the refusal and no symbol prompt is logged, so a full set is refused
        // before the prompt is shown.
        QCOMPARE(Boxes(), QStringList{"Stock set full: A stock set holds at most 201 symbols."});
    }

    void renameSymbol_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byDoubleClick");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<bool>("refused");
        QTest::newRow("in capitals") << "ccx" << false << QStringList{"AAA", "BBB", "CCX"} << false;
        QTest::newRow("by double click") << "ccx" << true << QStringList{"AAA", "BBB", "CCX"} << false;
        // Unlike adding, renaming to a symbol already listed is accepted here, leaving AAA twice.
        QTest::newRow("to a listed one") << "AAA" << false << QStringList{"AAA", "BBB", "AAA"} << false;
        // The same characters refused when adding are refused when renaming, and the list keeps
        // CCC.
        QTest::newRow("path separator") << "A/B" << true << QStringList{"AAA", "BBB", "CCC"} << true;
        QTest::newRow("parent folder") << "..\\X" << false << QStringList{"AAA", "BBB", "CCC"} << true;
        QTest::newRow("wildcard") << "X*" << false << QStringList{"AAA", "BBB", "CCC"} << true;
        QTest::newRow("index") << "^DJI" << false << QStringList{"AAA", "BBB", "^DJI"} << false;
    }
    void renameSymbol()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byDoubleClick);
        QFETCH(QStringList, list);
        QFETCH(bool, refused);
        WriteSet(0, {"AAA", "BBB", "CCC"});
        QVERIFY(Open());
        Dialogs::QueueInput(typed);
        if (byDoubleClick) {
            DoubleClickItem(w->lstStk, 2);
        } else {
            ClickItem(w->lstStk, 2);
            // Apply is disabled after the click's refill, so the Action(3) path shows whether the
            // rename itself enables it.
            w->cmdApply->setEnabled(false);
            Action(3);
        }
        // The first log entry is the rename prompt, whose default text is the selected symbol.
        const Dialogs::Shown asked = Dialogs::Log().first();
        QCOMPARE(asked.text, QStringLiteral("Enter New Name For This Symbol"));
        QCOMPARE(asked.title, QStringLiteral("New Stock Symbol"));
        QCOMPARE(asked.defaultText, QStringLiteral("CCC"));
        QCOMPARE(Items(w->lstStk), list);
        QCOMPARE(w->lstStk->currentRow(), 2);
        // A refused name adds the invalid-symbol box as a second log entry.
        QCOMPARE(Dialogs::Log().size(), refused ? 2 : 1);
        // On the double-click path the first click's refill has already enabled Apply, so it stays
        // enabled even when the rename is refused.
        if (!refused || byDoubleClick)
            QVERIFY(w->cmdApply->isEnabled()); // by the click's refill, or the rename
        else
            QVERIFY(!w->cmdApply->isEnabled());
    }

    // Remove the second of five and Apply: the rest move up keeping their
    // alerts and quotes, the open set is reloaded.
    void removeAndApply()
    {
        WriteSet(0, {"AAA", "BBB:1:2", "CCC:9.5:20", "DDD", "EEE"});
        f.main->mnuSet_Click(0);
        QVERIFY(Open());
        // Row 1 is BBB, whose low alert of 1 fills the first box.
        ClickItem(w->lstStk, 1);
        QCOMPARE(w->txtAlert[0]->text(), QStringLiteral("1"));
        Action(1);
        // Removing clears the selection and both alert boxes, so no alert is left pointing at a
        // removed stock.
        QCOMPARE(Items(w->lstStk), QStringList({"AAA", "CCC", "DDD", "EEE"}));
        QCOMPARE(w->lstStk->currentRow(), -1);
        QCOMPARE(w->txtAlert[0]->text(), QString());
        QCOMPARE(w->txtAlert[1]->text(), QString());
        QVERIFY(w->cmdApply->isEnabled());
        // Apply disables itself and leaves the editor open.
        Click(w->cmdApply);
        QVERIFY(!w->cmdApply->isEnabled());
        QVERIFY(w->isVisible());

        const Stock::StockTable t = ReadSet(0);
        QCOMPARE(Symbols(t), QStringList({"AAA", "CCC", "DDD", "EEE"}));
        // Five stocks closed up to four leave slot 4 empty.
        QCOMPARE(t[4].Symbol, QByteArray());
        // CCC moved from slot 2 to slot 1 and kept its 9.5 and 20 alerts and its quote fields.
        QCOMPARE(t[1].LowAlert, 9.5f);
        QCOMPARE(t[1].HighAlert, 20.0f);
        QCOMPARE(t[1].LastSale, QByteArray("12.5"));
        QCOMPARE(t[1].Name, QByteArray("CCC Corp"));
        QCOMPARE(t[3].Recommendation, 2.0f);
        QCOMPARE(t[0].LastSale, QByteArray("12.5"));
        // The open set is reloaded, so StockCount and Stocks match the file.
        QCOMPARE(StockCount, int16_t(4));
        QCOMPARE(Stocks[1].Symbol, QByteArray("CCC"));
    }

    // The boxes show and write the selected symbol's alerts.
    void alertBoxes()
    {
        WriteSet(0, {"AAA", "BBB:1:2", "CCC:9.5:20"});
        QVERIFY(Open());
        ClickItem(w->lstStk, 2);
        // An alert of 20.0 shows as "20", without decimals.
        QCOMPARE(w->txtAlert[0]->text(), QStringLiteral("9.5"));
        QCOMPARE(w->txtAlert[1]->text(), QStringLiteral("20"));
        QVERIFY(w->cmdApply->isEnabled());

        // Letters stay as typed until Apply reads them and refuses the box.
        const QByteArray file = TestEnv::ReadAll(Stock::StockSetFile(0));
        // Letters are not filtered as they are typed, and no box appears before Apply.
        tw::test::TypeOver(w->txtAlert[0], QStringLiteral("12x"));
        QCOMPARE(w->txtAlert[0]->text(), QStringLiteral("12x"));
        QVERIFY(Boxes().isEmpty());
        Type(w->txtAlert[1], QStringLiteral("31.25"));
        Click(w->cmdApply);
        // The box names the "Low" field, uses the vbInformation flag and puts focus back on the
        // box.
        QCOMPARE(Boxes(), QStringList{"Numbers only: Please type numbers in \"Low\"."});
        QCOMPARE(Dialogs::Log()[0].flags, int(Dialogs::vbInformation));
        QCOMPARE(w->txtAlert[0]->text(), QStringLiteral("12x"));
        QVERIFY(w->txtAlert[0]->hasFocus());
        // The whole Apply is refused: the 31.25 typed in the other box is not written either.
        QCOMPARE(TestEnv::ReadAll(Stock::StockSetFile(0)), file);
        tw::test::TypeOver(w->txtAlert[0], QString());
        Click(w->cmdApply);

        const Stock::StockTable t = ReadSet(0);
        // An empty box keeps the stored 9.5 instead of writing 0.
        QCOMPARE(t[2].LowAlert, 9.5f); // empty box: unchanged
        QCOMPARE(t[2].HighAlert, 31.25f);
        // BBB was never chosen, so its alerts are unchanged.
        QCOMPARE(t[1].LowAlert, 1.0f);
        QCOMPARE(t[2].LastSale, QByteArray("12.5"));

        // Another set chosen: the boxes no longer speak for CCC.
        ClickItem(w->lstSets, 1);
        QCOMPARE(w->txtAlert[0]->text(), QString());
        QCOMPARE(w->txtAlert[1]->text(), QString());
    }

    // Apply brings the editor's own changes to the set as it is on disk: a
    // stock removed in the main window meanwhile stays removed.
    void applyOntoTheSetOnDisk()
    {
        WriteSet(0, {"AAA", "BBB", "CCC"});
        f.main->mnuSet_Click(0);
        QVERIFY(Open());
        QCOMPARE(Items(w->lstStk), QStringList({"AAA", "BBB", "CCC"}));
        // Node "ID1" is the second stock, BBB, and clicking it makes BBB current.
        f.main->TreeView1_NodeClick(f.main->TreeView1->Find(QStringLiteral("ID1")));
        QCOMPARE(CurrentSymbol, QByteArray("BBB"));
        // The Yes answer is queued for the confirmation that mnuTree[6] asks before it removes the
        // current stock from the open set.
        Dialogs::QueueAnswer(Dialogs::vbYes);
        f.main->mnuTree[6]->trigger();
        QCOMPARE(Symbols(ReadSet(0)), QStringList({"AAA", "CCC"}));

        Dialogs::QueueInput(QStringLiteral("DDD"));
        // The editor still lists BBB, but Apply works on the set as read from disk, so BBB is not
        // brought back.
        Action(0);
        ClickItem(w->lstStk, 0);
        Type(w->txtAlert[1], QStringLiteral("40"));
        Click(w->cmdApply);
        const Stock::StockTable t = ReadSet(0);
        QCOMPARE(Symbols(t), QStringList({"AAA", "CCC", "DDD"}));
        // AAA's high alert is written; its low alert was not typed and keeps its stored value.
        QCOMPARE(t[0].HighAlert, 40.0f);
        QCOMPARE(t[1].LastSale, QByteArray("12.5")); // untouched by the editor
        // After Apply the editor's list follows the file.
        QCOMPARE(Items(w->lstStk), QStringList({"AAA", "CCC", "DDD"}));
        QCOMPARE(StockCount, int16_t(3));
    }

    // Alerts typed for one stock stay with it while others are chosen, and
    // are written for each at Apply.
    void typedAlertsStayWithTheirStock()
    {
        WriteSet(0, {"AAA:1:2", "BBB", "CCC"});
        QVERIFY(Open());
        ClickItem(w->lstStk, 0);
        Type(w->txtAlert[0], QStringLiteral("5"));
        ClickItem(w->lstStk, 2);
        Type(w->txtAlert[1], QStringLiteral("30"));
        ClickItem(w->lstStk, 1);
        // BBB's alerts are stored as 0, so its box shows "0" and not an empty string.
        QCOMPARE(w->txtAlert[0]->text(), QStringLiteral("0"));
        ClickItem(w->lstStk, 0);
        // Going back to AAA shows its typed 5 and its untouched high alert of 2.
        QCOMPARE(w->txtAlert[0]->text(), QStringLiteral("5"));
        QCOMPARE(w->txtAlert[1]->text(), QStringLiteral("2"));
        Click(w->cmdApply);
        const Stock::StockTable t = ReadSet(0);
        QCOMPARE(t[0].LowAlert, 5.0f);
        // AAA is written with low 5 and high 2, exactly as typed and as stored.
        QCOMPARE(t[0].HighAlert, 2.0f);
        QCOMPARE(t[1].LowAlert, 0.0f);
        QCOMPARE(t[1].HighAlert, 0.0f);
        QCOMPARE(t[2].LowAlert, 0.0f);
        // CCC keeps its stored low of 0 and gets the typed 30 as its high.
        QCOMPARE(t[2].HighAlert, 30.0f);
    }

    // An alert typed for a stock is kept as typed or refused at Apply and
    // OK, even after another stock was chosen: the stock comes back into
    // view, the box is named and focused, and the set stays as it was.
    void applyRefusesAlertsItCannotKeep_data() { tw::test::AlertBoxCases(2.0f); }
    // The rows come from AlertBoxCases and give the box index, the text typed or pasted, the field
    // named by a refusal (empty when accepted) and the value kept when accepted.
    void applyRefusesAlertsItCannotKeep()
    {
        // A point-decimal desktop's rules; tst_desktoplocale has the comma's.
        const tw::test::PointDecimalDesktop desktop;
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(QString, refused);
        QFETCH(float, kept);
        // AAA starts with low 1 and high 2; the snapshot proves that a refusal leaves the file
        // alone.
        WriteSet(0, {"AAA:1:2", "BBB", "CCC"});
        const QByteArray file = TestEnv::ReadAll(Stock::StockSetFile(0));
        QVERIFY(Open());
        ClickItem(w->lstStk, 0);
        QLineEdit *typedBox = w->txtAlert[box];
        tw::test::TypeOrPaste(typedBox, typed, pasted);
        // The box holds exactly what was typed or pasted, so any refusal can only come at Apply.
        QCOMPARE(typedBox->text(), typed);
        // Another stock is chosen before Apply, so a refusal has to bring AAA back into view.
        ClickItem(w->lstStk, 2);
        Click(w->cmdApply);
        if (refused.isEmpty()) {
            QVERIFY(Boxes().isEmpty());
            const StockRecord saved = ReadSet(0)[0];
            QCOMPARE(box == 0 ? saved.LowAlert : saved.HighAlert, kept);
            // Trace: when box 0 is typed, HighAlert must stay 2.0; when box 1 is typed, LowAlert
            // must stay 1.0.
            QCOMPARE(box == 0 ? saved.HighAlert : saved.LowAlert, box == 0 ? 2.0f : 1.0f);
            return;
        }
        const QString message = QStringLiteral("Numbers only: Please type numbers in \"%1\".").arg(refused);
        QCOMPARE(Boxes(), QStringList{message});
        // The refusal brings back AAA's row, keeps the typed text, focuses the box and leaves
        // Apply enabled, so the change is still pending.
        QCOMPARE(w->lstStk->currentRow(), 0);
        QCOMPARE(typedBox->text(), typed);
        QVERIFY(typedBox->hasFocus());
        QVERIFY(w->cmdApply->isEnabled());
        QCOMPARE(TestEnv::ReadAll(Stock::StockSetFile(0)), file);
        // OK runs the same check: the same box appears a second time, the editor stays open and
        // the file is unchanged.
        Click(w->cmdOK);
        QCOMPARE(Boxes(), QStringList({message, message}));
        QVERIFY(w && w->isVisible());
        QCOMPARE(TestEnv::ReadAll(Stock::StockSetFile(0)), file);
    }

    // Typing before any stock is chosen writes no stock's alerts.
    void noStockSelected()
    {
        WriteSet(0, {"AAA:1:2", "BBB"});
        QVERIFY(Open());
        // No row is selected, so the typed 5 belongs to no stock.
        Type(w->txtAlert[0], QStringLiteral("5"));
        Click(w->cmdApply);
        const Stock::StockTable t = ReadSet(0);
        // Neither stock's stored low alert changes after Apply.
        QCOMPARE(t[0].LowAlert, 1.0f);
        QCOMPARE(t[1].LowAlert, 0.0f);
    }

    void lookUp()
    {
        QVERIFY(Open());
        // A cancelled prompt opens nothing.
        Dialogs::QueueInput(QString());
        Action(2);
        QVERIFY(Shell::Opened().isEmpty());
        // The name is percent-encoded into the query: each space becomes %20 and the ampersand
        // %26.
        Dialogs::QueueInput(QStringLiteral("Acme & Sons"));
        Action(2);
        QCOMPARE(Dialogs::Log().last().text, QStringLiteral("Insert a company name or any part of it."));
        QCOMPARE(Dialogs::Log().last().title, QStringLiteral("Finding Symbol"));
        QCOMPARE(Shell::Opened(), QStringList{Hosts::Url(QStringLiteral("QuoteHost"), QStringLiteral("/l?s=Acme%20%26%20Sons"))});
        QVERIFY(Shell::Opened()[0].startsWith(QStringLiteral("http://")));
        QVERIFY(Shell::Opened()[0].endsWith(QStringLiteral("/l?s=Acme%20%26%20Sons")));
        // Looking up adds nothing to the list; no set was written in this test, so set 0 lists no
        // stocks.
        QCOMPARE(w->lstStk->count(), 0);
    }

    // OK brings the main window onto the chosen set and rereads the names.
    void okOpensTheChosenSet()
    {
        WriteSet(2, {"TWO", "DEUX"});
        WriteSet(5, {"FIVE"});
        f.main->mnuSet_Click(5);
        QVERIFY(Open());
        // Choosing set 2 shows its stocks while the main window stays on set 5 with FIVE.
        ClickItem(w->lstSets, 2);
        QCOMPARE(Items(w->lstStk), QStringList({"TWO", "DEUX"}));
        QCOMPARE(CurrentSet, int16_t(5));
        QCOMPARE(Stocks[0].Symbol, QByteArray("FIVE"));
        // Group7's name is changed behind the editor, so the "Seven" menu text after OK shows that
        // OK rereads the names.
        Settings::SetGroup(QStringLiteral("Group7"), QStringLiteral("Seven"));

        Click(w->cmdOK);
        QTRY_VERIFY(Unloaded());
        QCOMPARE(CurrentSet, int16_t(2));
        // LastGroup records the set opened by OK.
        QCOMPARE(f.env->Get(QStringLiteral("LastGroup")), QStringLiteral("2"));
        // Only the chosen set's menu item stays checked.
        for (int i = 0; i <= 20; ++i)
            QCOMPARE(f.main->mnuSet[i]->isChecked(), i == 2);
        QCOMPARE(f.main->mnuSet[7]->text(), QStringLiteral("Seven"));
        QCOMPARE(f.main->lblSbl[0]->text(), QStringLiteral("TWO"));
        QCOMPARE(f.main->lblSbl[1]->text(), QStringLiteral("DEUX"));
        QVERIFY(TreeHas(QStringLiteral("TWO")));
        QVERIFY(!TreeHas(QStringLiteral("FIVE")));
        QCOMPARE(Symbols(ReadSet(2)), QStringList({"TWO", "DEUX"}));
    }

    // Cancel after editing, choosing and even applying another set: the
    // main window and the open set are as they were.
    void cancelLeavesTheOpenSet()
    {
        WriteSet(2, {"TWO"});
        WriteSet(5, {"FIVE"});
        f.main->mnuSet_Click(5);
        // A copy of the open set's table, compared after Apply and after Cancel.
        const Stock::StockTable open = Stocks;
        QVERIFY(Open());
        ClickItem(w->lstSets, 2);
        Dialogs::QueueInput(QStringLiteral("NEW"));
        Action(0);
        // Apply writes set 2 but leaves Stocks alone, because set 2 is not the open set.
        Click(w->cmdApply);
        QCOMPARE(Symbols(ReadSet(2)), QStringList({"TWO", "NEW"}));
        QVERIFY(Stocks == open);
        Dialogs::QueueInput(QStringLiteral("MORE"));
        Action(0);
        // Cancel drops MORE, which was not applied, while the NEW already applied stays on disk.
        Click(w->cmdCancel);
        QTRY_VERIFY(Unloaded());
        QCOMPARE(Symbols(ReadSet(2)), QStringList({"TWO", "NEW"}));
        QCOMPARE(CurrentSet, int16_t(5));
        QVERIFY(Stocks == open);
        // LastGroup and the checked menu item still name set 5.
        QCOMPARE(f.env->Get(QStringLiteral("LastGroup")), QStringLiteral("5"));
        QVERIFY(f.main->mnuSet[5]->isChecked());
        QCOMPARE(f.main->lblSbl[0]->text(), QStringLiteral("FIVE"));
    }

    // Apply on the open set reloads it; the Esc key is Cancel.
    void applyToTheOpenSetAndEsc()
    {
        WriteSet(0, {"AAA"});
        f.main->mnuSet_Click(0);
        QVERIFY(Open());
        Dialogs::QueueInput(QStringLiteral("BBB"));
        Action(0);
        Click(w->cmdApply);
        // Apply on the open set reloads it, so BBB is in Stocks before the editor closes.
        QCOMPARE(Stocks[1].Symbol, QByteArray("BBB"));
        QCOMPARE(StockCount, int16_t(2));
        // Esc sent to the list closes the editor like Cancel, and what was applied stays written.
        QTest::keyClick(w->lstStk, Qt::Key_Escape);
        QTRY_VERIFY(Unloaded());
        QCOMPARE(Symbols(ReadSet(0)), QStringList({"AAA", "BBB"}));
    }

    // The current stock removed from the open set, by Apply or by OK,
    // leaves at once the symbol bar (the stocks before it stay in view),
    // the tree, the price list and the ticker, and is current no more.
    void removingTheCurrentStockLeavesEveryList_data()
    {
        // Each row picks the closing button and the mnuTicker item shown; the row names tell what
        // each item shows.
        QTest::addColumn<bool>("ok");    // OK, else Apply
        QTest::addColumn<int>("ticker"); // the Ticker menu item on show
        QTest::newRow("Apply, its headlines") << false << 0;
        QTest::newRow("Apply, all prices") << false << 4;
        QTest::newRow("OK, its price") << true << 1;
    }
    void removingTheCurrentStockLeavesEveryList()
    {
        QFETCH(bool, ok);
        QFETCH(int, ticker);
        QStringList set;
        // Nine stocks, S0 to S8, which is more than the bar's seven rows, so the bar can scroll.
        for (int i = 0; i < 9; ++i)
            set << QStringLiteral("S%1").arg(i);
        WriteSet(0, set);
        f.main->mnuSet_Click(0);
        // The price list is shown, so CurrentView starts as "Current".
        f.main->FG_Current();
        // S1's node brings the bar to S1 to S7; then S3's row is chosen.
        TreeNode *node = f.main->TreeView1->Find(QStringLiteral("ID1"));
        QVERIFY(node);
        // The node is scrolled into view so its rect can be clicked.
        f.main->TreeView1->EnsureVisible(node);
        QTest::mouseClick(f.main->TreeView1->viewport(), Qt::LeftButton, Qt::NoModifier,
                          f.main->TreeView1->visualItemRect(node).center());
        QCOMPARE(Bar(), QStringList({"S1", "S2", "S3", "S4", "S5", "S6", "S7"}));
        // img[2] is the third bar row, which holds S3 once the bar starts at S1.
        QTest::mouseClick(f.main->img[2], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(CurrentSymbol, QByteArray("S3"));
        f.main->mnuTicker[ticker]->trigger();
        QVERIFY(Ticker().contains("S3"));

        QVERIFY(Open());
        // The editor lists the set in file order, so row 3 is S3.
        ClickItem(w->lstStk, 3);
        Action(1);
        Click(ok ? w->cmdOK : w->cmdApply);
        if (ok)
            QTRY_VERIFY(Unloaded());
        QCOMPARE(Symbols(ReadSet(0)), QStringList({"S0", "S1", "S2", "S4", "S5", "S6", "S7", "S8"}));

        QCOMPARE(CurrentSymbol, QByteArray());
        // The bar keeps its start at S1 and fills its seventh row with S8.
        QCOMPARE(Bar(), QStringList({"S1", "S2", "S4", "S5", "S6", "S7", "S8"}));
        // No row is bold, so no bar row is marked as current.
        for (QLabel *row : f.main->lblSbl)
            QVERIFY(!row->font().bold());
        QVERIFY(!TreeHas(QStringLiteral("S3")));
        QVERIFY(TreeHas(QStringLiteral("S4")));
        QCOMPARE(CurrentView, QStringLiteral("Current"));
        QStringList listed;
        // Grid rows are read from row 2 onward.
        for (int r = 2; r < f.main->FG->Rows(); ++r)
            listed << f.main->FG->RowData(r);
        // The stocks that moved up keep their quotes, so the list keeps them.
        QCOMPARE(listed, QStringList({"S0", "S1", "S2", "S4", "S5", "S6", "S7", "S8"}));
        QVERIFY(!Ticker().contains("S3"));
        // The "all prices" ticker still shows the other stocks, S8 among them; the items tied to
        // S3 end empty.
        if (ticker == 4)
            QVERIFY(Ticker().contains("S8"));
        else
            QCOMPARE(Ticker(), QByteArray());
    }

    // Quotes from an Update, then the third of six removed: the five that
    // stay keep their quote fields byte for byte in the set file, the price
    // list shows them with their prices and the bar starts at the first.
    void removalKeepsTheQuotesOfTheStocksThatStay_data()
    {
        QTest::addColumn<bool>("ok"); // OK, else Apply
        QTest::newRow("Apply") << false;
        QTest::newRow("OK") << true;
    }
    void removalKeepsTheQuotesOfTheStocksThatStay()
    {
        QFETCH(bool, ok);
        // The sample site must be listening and pointSettingsHere must succeed before the Update
        // runs.
        tw::test::SampleSite site;
        QVERIFY(site.port() && site.pointSettingsHere());
        // The DataSheet cache folder is created before the Update runs.
        QVERIFY(QDir().mkpath(AppFolder + QStringLiteral("/Cache/DataSheet")));
        const QList<QByteArray> six{"IBM", "MSFT", "ORCL", "INTC", "CSCO", "F"};
        // Only symbols are saved, so every quote field checked below comes from the Update.
        Stock::StockTable bare{};
        for (int i = 0; i < six.size(); ++i)
            bare[size_t(i)].Symbol = six[i];
        QVERIFY(Stock::SaveStocks(0, bare));
        f.main->mnuSet_Click(0);
        // The analysts' ratings and the prices.
        Options *o = Options::Instance();
        // All update boxes are cleared, then the first two are checked: ratings and prices, as the
        // comment above says.
        for (QCheckBox *box : o->chkUpdate)
            box->setCheckState(Qt::Unchecked);
        o->chkUpdate[0]->setCheckState(Qt::Checked);
        o->chkUpdate[1]->setCheckState(Qt::Checked);
        f.main->RunUpdate();
        // The run can take up to 60 seconds to finish.
        QTRY_VERIFY_WITH_TIMEOUT(!f.main->UpdateRunning(), 60000);
        // Boxes shown during the run are cleared, so the check after the removal sees only the
        // editor's.
        Dialogs::Log().clear(); // what the run said
        const Stock::StockTable quoted = ReadSet(0);
        for (int i = 0; i < six.size(); ++i) {
            // Each of the six must have a price, a name longer than one character and a rating
            // before the removal means anything.
            QVERIFY2(!quoted[size_t(i)].LastSale.isEmpty() && quoted[size_t(i)].Name.size() > 1
                         && quoted[size_t(i)].Recommendation > 0,
                     six[i].constData());
        }

        // What the file must hold after: the five as they were, closed up.
        Stock::StockTable want = quoted;
        // Index 2 is ORCL.
        QVERIFY(Stock::RemoveStock(want, 2));
        // Saving to set 9 gives the exact bytes expected, which are then compared with set 0's
        // file after the editor's removal.
        QVERIFY(Stock::SaveStocks(9, want));
        const QByteArray wanted = TestEnv::ReadAll(Stock::StockSetFile(9));
        QVERIFY(!wanted.isEmpty());

        f.main->FG_Current();
        QVERIFY(Open());
        // Row 2 in the editor is ORCL, the same stock removed from the expected table.
        ClickItem(w->lstStk, 2);
        Action(1);
        Click(ok ? w->cmdOK : w->cmdApply);
        if (ok)
            QTRY_VERIFY(Unloaded());
        QVERIFY(Boxes().isEmpty());
        QCOMPARE(TestEnv::ReadAll(Stock::StockSetFile(0)), wanted);

        // The price column is found by its "Last Sale" header in row 0; if the header repeats, the
        // last match wins.
        int priceCol = -1;
        for (int c = 0; c < f.main->FG->Cols(); ++c)
            if (f.main->FG->TextMatrix(0, c) == QLatin1String("Last Sale"))
                priceCol = c;
        QVERIFY(priceCol > 0);
        QStringList listed, prices, wantedPrices;
        for (int r = 2; r < f.main->FG->Rows(); ++r) {
            listed << f.main->FG->RowData(r);
            prices << f.main->FG->TextMatrix(r, priceCol);
        }
        for (int i = 0; i < 5; ++i)
            wantedPrices << Text::FromCp1252(PriceText::Price(want[size_t(i)].LastSale));
        QCOMPARE(listed, QStringList({"IBM", "MSFT", "INTC", "CSCO", "F"}));
        QCOMPARE(prices, wantedPrices);
        // Five stocks fill the first five of the bar's seven rows, and the last two are empty.
        QCOMPARE(Bar(), QStringList({"IBM", "MSFT", "INTC", "CSCO", "F", "", ""}));
        for (int i = 0; i < 5; ++i)
            QVERIFY2(!f.main->img[i]->isHidden(), qPrintable(Bar()[i])); // its rating drawn
    }

    // The set editor removing the stock whose sheet is on show gives the
    // grid back to the price list; removing another leaves the sheet.
    void removedStocksSheetLeavesTheGrid_data()
    {
        QTest::addColumn<int>("row"); // the editor's row removed
        QTest::addColumn<QString>("view");
        QTest::newRow("the sheet's stock") << 1 << "Current";
        QTest::newRow("another stock") << 2 << "SI";
    }
    void removedStocksSheetLeavesTheGrid()
    {
        QFETCH(int, row);
        QFETCH(QString, view);
        WriteSet(0, {"AAA", "BBB", "CCC"});
        f.main->mnuSet_Click(0);
        // img[1] is BBB's bar row, and FG_SI then shows its sheet, so CurrentView is "SI".
        QTest::mouseClick(f.main->img[1], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(CurrentSymbol, QByteArray("BBB"));
        f.main->FG_SI();
        QCOMPARE(CurrentView, QStringLiteral("SI"));
        QVERIFY(Open());
        // Row 1 removes BBB, the sheet's stock: the view goes back to "Current" and no stock is
        // current. Row 2 removes CCC and leaves the sheet and BBB.
        ClickItem(w->lstStk, row);
        Action(1);
        Click(w->cmdApply);
        QCOMPARE(CurrentView, view);
        QCOMPARE(CurrentSymbol, row == 1 ? QByteArray() : QByteArray("BBB"));
        if (row == 1) {
            // Grid rows 2 and 3 list the two stocks that remain.
            QCOMPARE(f.main->FG->RowData(2), QStringLiteral("AAA"));
            QCOMPARE(f.main->FG->RowData(3), QStringLiteral("CCC"));
        }
    }

    // While an Update run walks the open set, nothing is written and the
    // user is told; OK leaves the window open.
    void refusedDuringARun()
    {
        WriteSet(0, {"AAA"});
        const QByteArray file = TestEnv::ReadAll(Stock::StockSetFile(0));
        QVERIFY(Open());
        Dialogs::QueueInput(QStringLiteral("BBB"));
        Action(0);
        // While lblDesc[0] reads "Stop", Apply and OK both refuse to write.
        f.main->lblDesc[0]->setText(QStringLiteral("Stop"));
        Click(w->cmdApply);
        // Apply stays enabled, so the added BBB is still pending.
        QVERIFY(w->cmdApply->isEnabled());
        Click(w->cmdOK);
        // A short wait lets any close take place before the check that the editor is still
        // visible.
        QTest::qWait(50);
        QVERIFY(w && w->isVisible());
        // Three boxes: the symbol prompt, Apply's refusal and OK's identical refusal.
        QCOMPARE(Boxes().size(), 3);
        QVERIFY(Boxes()[1].startsWith(QStringLiteral("Stock set not saved: An update is running.")));
        QCOMPARE(Boxes()[2], Boxes()[1]);
        QCOMPARE(TestEnv::ReadAll(Stock::StockSetFile(0)), file);

        // With the label back to "Update", the same OK writes BBB and closes the editor.
        f.main->lblDesc[0]->setText(QStringLiteral("Update"));
        Click(w->cmdOK);
        QTRY_VERIFY(Unloaded());
        QCOMPARE(Symbols(ReadSet(0)), QStringList({"AAA", "BBB"}));
    }

    void help()
    {
        QVERIFY(Open());
        Click(w->cmdHelp);
        // One click sends one request, with window type ">Small" and context id 1006.
        QCOMPARE(Help::Requests().size(), 1);
        QCOMPARE(Help::Requests()[0].windowType, QStringLiteral(">Small"));
        QCOMPARE(Help::Requests()[0].contextId, 1006);
    }

    // The action labels: red under the pointer, green while pressed, blue
    // again on release and when the pointer is over the window.
    void actionLabelColours()
    {
        QVERIFY(Open());
        // The colour is read from each label's WindowText palette role.
        const auto colour = [this](int i) { return w->lblAction[i]->palette().color(QPalette::WindowText); };
        const QColor blue(0, 0, 255), red(255, 0, 0), green(0, 255, 0);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(colour(i), blue);
        tw::test::SendMouse(w->lblAction[2], QEvent::MouseMove, Qt::NoButton);
        QCOMPARE(colour(2), red);
        // Only one label is red at a time: moving onto label 1 turns label 2 back to blue.
        tw::test::SendMouse(w->lblAction[1], QEvent::MouseMove, Qt::NoButton);
        QCOMPARE(colour(1), red);
        QCOMPARE(colour(2), blue);
        // A press turns the label green and returns the previously red label to blue.
        tw::test::SendMouse(w->lblAction[3], QEvent::MouseButtonPress, Qt::LeftButton);
        QCOMPARE(colour(3), green);
        QCOMPARE(colour(1), blue);
        tw::test::SendMouse(w->lblAction[3], QEvent::MouseButtonRelease, Qt::RightButton);
        QCOMPARE(colour(3), blue);
        tw::test::SendMouse(w->lblAction[0], QEvent::MouseMove, Qt::NoButton);
        // Moving over the window itself, at (1, 1), returns every label to blue.
        tw::test::SendMouse(w, QEvent::MouseMove, Qt::NoButton, QPointF(1, 1));
        QCOMPARE(colour(0), blue);
        QVERIFY(Dialogs::Log().isEmpty()); // a right-button release is no click
    }
};

// tst_stkset.moc is included after this line because Q_OBJECT is declared in this source file, so
// moc's output for the class must be compiled here.
TW_TEST(tst_stkset)
#include "tst_stkset.moc"
