// The summary page and its options window: the saved choice, the sections
// in page order, the Latest Prices table, the profile, the analyst bar and
// the chart.
#include "ReportFixture.h"
#include "common/StandInOpener.h"
#include "common/TestRegistry.h"
#include "core/Hosts.h"
#include "platform/Ras.h"
#include "reports/SummaryOpt.h"
#include "reports/Summery.h"

#include <QCheckBox>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using tw::test::ReportFixture;
using tw::test::StandInOpener;
using tw::test::TestEnv;

namespace {

// Turns 1-based box positions into the 19 flags the page builder takes, so position p sets
// flags[p-1]: Only({1, 19}) gives flags[0] and flags[18] set and the rest 0. Positions must lie in
// 1..19.
std::array<uint8_t, 19> Only(std::initializer_list<int> positions)
{
    std::array<uint8_t, 19> flags{};
    for (int p : positions)
        flags[size_t(p - 1)] = 1;
    return flags;
}

// The page file for IBM only; tests that change the symbol build the path from that symbol
// themselves.
QString SummaryFile() { return ReportFixture::Report(QStringLiteral("Summary/IBM.htm")); }

// The page built from these flags.
QByteArray Page(std::initializer_list<int> positions)
{
    // Builds with a fresh builder each time, so no earlier call's state carries over.
    Summery summery;
    // A failed build yields an empty array, so a test's contains() checks fail instead of reading
    // a page left by an earlier build.
    if (!summery.GanarateHTML(Only(positions)))
        return {};
    return TestEnv::ReadAll(SummaryFile());
}

} // namespace

// Each slot drives either the options window with real mouse and key events or the page builder
// directly, then checks the written page, the saved choice, the message log and the files handed
// to be opened.
class tst_summary : public QObject {
    Q_OBJECT
    ReportFixture f;

    // Shows the window and waits until it is exposed, so the mouse clicks that follow land on it;
    // if exposure never comes it only warns, and the clicks then fail the test.
    SummaryOpt *Open()
    {
        SummaryOpt *w = SummaryOpt::Load();
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("options window not exposed");
        return w;
    }
    // On a box, its tick mark (a click right of its caption misses it).
    static void Click(QCheckBox *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }
    // A push button reacts anywhere on its face, so its centre is used.
    static void Click(QPushButton *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

private Q_SLOTS:
    // Fixed per test so the page's numbers come out in one known format whatever the machine's
    // locale.
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        f.Start(false);
        // The page file is named after the current symbol, which SummaryFile() assumes is IBM.
        CurrentSymbol = "IBM";
    }
    // A window left open by a test is deleted here, so the next test's Open() gets a freshly
    // loaded one.
    void cleanup()
    {
        if (SummaryOpt *w = SummaryOpt::Loaded())
            delete w;
        f.Stop();
        // Restores the locale init() replaced, for the next test and any code after this suite.
        QLocale::setDefault(QLocale::system());
    }

    // Ticking 0 and 18 is what Generate saves, and what a reopened window
    // shows; the window closes once the page is open.
    void choiceIsKept()
    {
        SummaryOpt *w = Open();
        Click(w->chk[0]);
        Click(w->chk[18]);
        // The QPointer goes null once the window is deleted, which is how the close is seen.
        QPointer<SummaryOpt> guard(w);
        Click(w->cndGenerate);
        // One value per box between commas, with a comma before the first and after the last;
        // ticked boxes give 1.
        QCOMPARE(f.env->Get(QStringLiteral("SummaryOpt")), QStringLiteral(",1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,"));
        // Shell::Opened() lists the files handed on to be shown; exactly one, the page.
        QCOMPARE(Shell::Opened(), QStringList{SummaryFile()});
        QTRY_VERIFY(!guard);
        w = Open();
        // The reopened window reads the saved string back into all 19 boxes.
        for (int i = 0; i < 19; ++i)
            QCOMPARE(w->chk[size_t(i)]->isChecked(), i == 0 || i == 18);
    }

    void noBoxTicked()
    {
        SummaryOpt *w = Open();
        Click(w->cndGenerate);
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(Dialogs::Log()[0].text, QStringLiteral("You have to select at least one option."));
        // The title is an empty string, and the next line checks it is not a null one.
        QCOMPARE(Dialogs::Log()[0].title, QStringLiteral(""));
        QVERIFY(!Dialogs::Log()[0].title.isNull());
        QCOMPARE(Dialogs::Log()[0].flags, int(Dialogs::vbInformation));
        // After the refusal the first box stands ticked, which is why the second Generate below
        // succeeds.
        QVERIFY(w->chk[0]->isChecked());
        // Neither the page nor the choice is written when nothing was ticked.
        QVERIFY(!QFile::exists(SummaryFile()));
        QVERIFY(!f.env->Has(QStringLiteral("SummaryOpt")));
        QCOMPARE(SummaryOpt::Loaded(), w);
        // The second Generate builds the profile block alone.
        Click(w->cndGenerate);
        const QByteArray page = TestEnv::ReadAll(SummaryFile());
        QVERIFY(page.contains("<U>Profile:</U>"));
        QVERIFY(!page.contains("Latest Prices"));
    }

    // A page that cannot be written: one message, nothing opened, and the
    // window stays for another try.
    void failedWriteKeepsWindow()
    {
        // A folder at the page's path means the page file cannot be created.
        QDir().mkpath(SummaryFile());
        SummaryOpt *w = Open();
        Click(w->chk[2]);
        Click(w->cndGenerate);
        QCOMPARE(Dialogs::Log().size(), 1);
        QVERIFY(Shell::Opened().isEmpty());
        // Gives any queued close a chance to run before checking the window is still there.
        QTest::qWait(10);
        QCOMPARE(SummaryOpt::Loaded(), w);
        QVERIFY(w->isVisible());
    }

    // Esc and the close box are Cancel: the ticks are neither saved nor
    // shown at the next opening.
    void escapeAndCloseBoxCancel_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("close box") << false;
    }
    void escapeAndCloseBoxCancel()
    {
        QFETCH(bool, escape);
        SummaryOpt *w = Open();
        Click(w->chk[3]);
        QVERIFY(w->chk[3]->isChecked());
        QPointer<SummaryOpt> guard(w);
        if (escape)
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : static_cast<QWidget *>(w), Qt::Key_Escape);
        else
            w->close(); // what the close box sends
        QTRY_VERIFY(!guard);
        QVERIFY(!SummaryOpt::Loaded());
        // A cancelled window stores no choice, so the tick on box 3 is not shown on reopening.
        QVERIFY(!f.env->Has(QStringLiteral("SummaryOpt")));
        w = Open();
        QVERIFY(!w->chk[3]->isChecked());
        QVERIFY(!QFile::exists(SummaryFile()));
    }

    // A stock whose symbol cannot be part of a file name: the user is told.
    void unusableSymbolSaysSo()
    {
        // The slash keeps the symbol from forming a file name; the message quotes it.
        CurrentSymbol = "BRK/B";
        SummaryOpt *w = Open();
        Click(w->chk[2]);
        Click(w->cndGenerate);
        QCOMPARE(Dialogs::Log().size(), 1);
        QVERIFY(Dialogs::Log()[0].text.contains(QStringLiteral("\"BRK/B\"")));
        QVERIFY(Shell::Opened().isEmpty());
    }

    // The page is written but no program shows it (the desktop's opener
    // exits with 3): one message says where, and the window closes as after
    // any written page.
    void openFailureSaysWhere()
    {
        const StandInOpener opener("exit 3");
        SummaryOpt *w = Open();
        Click(w->chk[2]);
        QPointer<SummaryOpt> guard(w);
        Click(w->cndGenerate);
        // The opener runs as a separate process, so the message can arrive late; hence the long
        // wait.
        QTRY_COMPARE_WITH_TIMEOUT(Dialogs::Log().size(), 1, 60000);
        QCOMPARE(Dialogs::Log()[0].text, QStringLiteral("No program could show the page. It was written to:\r\n")
                                             + QDir::toNativeSeparators(SummaryFile()));
        QVERIFY(TestEnv::ReadAll(SummaryFile()).contains("<HTML>"));
        QCOMPARE(opener.Handed(), QStringList{SummaryFile()});
        QTRY_VERIFY(!guard);
        // Once no opener process is being watched, no later message can arrive; the next line
        // checks none did.
        QTRY_COMPARE_WITH_TIMEOUT(Shell::Watching(), 0, 60000);
        QCOMPARE(Dialogs::Log().size(), 1);
    }

    // Every section ticked, with balance sheet, income statement and profile
    // pages cached: the sections in page order, each box to its place.
    void wholePage()
    {
        // Balance sheet and income statement pages come from stored samples; the profile page is
        // given inline.
        f.CachePage(QStringLiteral("IBM_ABS.Sh"), QStringLiteral("IBM_ABS.Sh"));
        f.CachePage(QStringLiteral("AIS.Sh"), QStringLiteral("IBM_AIS.Sh"));
        ReportFixture::Cache(QStringLiteral("IBM_P.Sh"),
                             "<html><body><hr>Acme makes things. It sells them.<hr></body></html>");
        // A nonzero recommendation makes the analyst section appear; analystBar shows that 0.4
        // gives none.
        Stocks[0].Recommendation = 2.5f;
        Stocks[0].LastSale = "101 1/4";
        Stocks[0].industry = "Computers & Peripherals";
        // One active connection makes the chart cell an image rather than the offline notice.
        Ras::SetActive(1);
        SummaryOpt *w = Open();
        for (QCheckBox *box : w->chk)
            Click(box);
        Click(w->cndGenerate);
        const QByteArray page = TestEnv::ReadAll(SummaryFile());
        QByteArray masked = page;
        // The chart host is replaced so the golden page does not depend on the host settings.
        masked.replace(Hosts::Host(QStringLiteral("ChartImageHost")).toLatin1(), "CHARTHOST");
        QVERIFY(ReportFixture::MatchesGolden(masked, QStringLiteral("Summary_all.htm")));
        const char *order[] = {"Profile:", "Analyst's Recommendation", "Latest Prices", "Annual Balance Sheet",
                               "Annual Income Statement", "Earning Growth", "Earning History", "Earning Estimates",
                               "Consensus EPS Trade", "Split History", "Upgrades History", "Downgrades History",
                               "Momentum Rating", "Broker Reports", "Insider Trader", "Quarterly Reports", "Calls",
                               "Puts", "Short Interest"};
        // Each headline must come strictly after the one before, so a missing section or one out
        // of order fails and names the headline.
        qsizetype at = 0;
        for (const char *headline : order) {
            const qsizetype next = page.indexOf(QByteArray("<U>") + headline + "</U>", at);
            QVERIFY2(next > at, headline);
            at = next;
        }
    }

    void latestPrices()
    {
        // Box 3 alone gives the Latest Prices table; with no price data its right-hand cells hold
        // only a space.
        const QByteArray page = Page({3});
        QVERIFY(page.contains(
            "<TR><TD WIDTH=\"25%\" nowrap><b><FONT COLOR=\"#000080\" face=\"Arial\" size=\"2\">&nbsp;Symbol:</FONT></b>"
            "</TD><TD WIDTH=\"25%\" nowrap><Font face=\"Arial\" size=\"2\">&nbsp;IBM</Font></TD><TD WIDTH=\"25%\"><b>"
            "<Font color=\"#000080\" face=\"Arial\" size=\"2\">&nbsp;</Font><b></td><td WIDTH=\"25%\"><Font "
            "face=\"Arial\" size=\"2\">&nbsp;</Font></td></TR>\r\n"));
        QVERIFY(!page.contains("Profile:"));
    }

    void profile_data()
    {
        // A null page means nothing is cached, which differs from an empty cached page.
        QTest::addColumn<QByteArray>("page"); // null: none cached
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("sentences") << QByteArray("<html><body><hr>Acme makes things. It sells them.<hr></body></html>")
                                   << QByteArray("Acme makes things.<BR>It sells them.");
        QTest::newRow("no page") << QByteArray() << QByteArray("No Data Available.");
        // With no rule the profile text is empty.
        QTest::newRow("no rule") << QByteArray("<html><body>Acme</body></html>") << QByteArray();
        // An "hr" in an address is no rule: the text stands between the
        // first two rules.
        QTest::newRow("link before the rule")
            << QByteArray("<a href=\"/p\">Home</a><hr> Acme & <b>Sons</b> Inc. of Ohio<hr>")
            << QByteArray("Acme &amp; Sons Inc.<BR>of Ohio");
        QTest::newRow("markup in the text") << QByteArray("<hr>5 &lt; 6 \"quoted\"<hr>")
                                            << QByteArray("5 &lt; 6 &quot;quoted&quot;");
    }
    void profile()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, text);
        if (!page.isNull())
            ReportFixture::Cache(QStringLiteral("IBM_P.Sh"), page);
        // Box 1 builds the profile block alone.
        const QByteArray summary = Page({1});
        QVERIFY2(summary.contains("<FONT SIZE=-1 Face=\"Times New Roman\">&nbsp;" + text + "</FONT></TD>\r\n"),
                 summary.constData());
    }

    void analystBar_data()
    {
        QTest::addColumn<float>("recommendation");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("last");
        // In every row the two widths add up to 110%, and the first shrinks as the recommendation
        // rises.
        QTest::newRow("1.4 strong buy") << 1.4f << QByteArray("104%") << QByteArray("6%");
        QTest::newRow("4.6 sell") << 4.6f << QByteArray("13%") << QByteArray("97%");
        QTest::newRow("2.5 to even") << 2.5f << QByteArray("81%") << QByteArray("29%");
        QTest::newRow("3.5 to even") << 3.5f << QByteArray("36%") << QByteArray("74%");
        // A recommendation of 0.4 leaves the analyst section out altogether.
        QTest::newRow("0.4 none") << 0.4f << QByteArray() << QByteArray();
    }
    void analystBar()
    {
        QFETCH(float, recommendation);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, last);
        Stocks[0].Recommendation = recommendation;
        const QByteArray page = Page({2});
        if (first.isEmpty()) {
            QVERIFY(!page.contains("Analyst's Recommendation"));
            return;
        }
        QVERIFY(page.contains("<tr><td width=\"" + first + "\" bgcolor=\"#0000FF\" background=\"../../../bar.jpg\">"));
        QVERIFY(page.contains("<td width=\"" + last
                              + "\" bgcolor=\"#0000FF\" background=\"../../../bar.jpg\">&nbsp;</td></tr></TABLE>"));
    }

    void chart_data()
    {
        QTest::addColumn<QByteArray>("symbol");
        QTest::addColumn<int>("connections");
        QTest::addColumn<QByteArray>("cell");
        QTest::newRow("offline") << QByteArray("IBM") << 0
                                 << QByteArray("<FONT Size=-2>Connect to the Internet to view IBM chart</FONT>");
        QTest::newRow("online") << QByteArray("IBM") << 1
                                << QByteArray("<img border=\"0\" src=\"http://CHARTHOST/c/3m/i/IBM.gif\">");
        // The caret is written as %5E in the path; the folder before the file is the symbol's
        // first character, lowercase "i" for IBM.
        QTest::newRow("online, caret") << QByteArray("^DJI") << 1
                                       << QByteArray("<img border=\"0\" src=\"http://CHARTHOST/c/3m/%5E/%5EDJI.gif\">");
    }
    void chart()
    {
        QFETCH(QByteArray, symbol);
        QFETCH(int, connections);
        QFETCH(QByteArray, cell);
        Stocks[0].Symbol = symbol;
        CurrentSymbol = symbol;
        // The connection count decides whether the chart cell holds the image or the offline
        // notice.
        Ras::SetActive(int16_t(connections));
        Summery summery;
        QVERIFY(summery.GanarateHTML(Only({1})));
        // The page file takes the symbol's name, so the ^DJI page is read from its own file.
        QByteArray page = TestEnv::ReadAll(
            ReportFixture::Report(QStringLiteral("Summary/") + QString::fromLatin1(symbol) + QStringLiteral(".htm")));
        page.replace(Hosts::Host(QStringLiteral("ChartImageHost")).toLatin1(), "CHARTHOST");
        QVERIFY2(page.contains("BGCOLOR=\"#fffddd\">" + cell + "&nbsp;</TD>"), page.constData());
    }

    // Statements without a cached page say so inside their sections; a page
    // without the anchor gives an empty section.
    void statementsWithoutData()
    {
        // The text a statement section holds when it has no cached page.
        const QByteArray missing = "CELLPADDING=0>\r\nNo Data Available.\r\n</TABLE>";
        // Boxes 4 and 5 are the balance sheet and income statement; with neither page cached, both
        // sections say so.
        QCOMPARE(int(Page({4, 5}).count(missing)), 2);
        // A cached balance sheet without the table leaves only the income statement missing, and
        // gives an empty balance sheet section.
        ReportFixture::Cache(QStringLiteral("IBM_ABS.Sh"), "<html>no table</html>");
        QCOMPARE(int(Page({4, 5}).count(missing)), 1);
        QVERIFY(Page({4}).contains("CELLPADDING=0>\r\n\r\n</TABLE>"));
    }

    // A symbol that may not become a file name builds no page.
    void unusableSymbol()
    {
        // A symbol that would lead out of the report folder must build nothing.
        CurrentSymbol = "../IBM";
        Summery summery;
        QVERIFY(!summery.GanarateHTML(Only({3})));
        QVERIFY(Shell::Opened().isEmpty());
        // Not even a partial page is left in the report folder.
        QCOMPARE(QDir(ReportFixture::Report({})).entryList(QDir::Files), QStringList());
    }
};

// Registers the suite with the test runner.
TW_TEST(tst_summary)
#include "tst_summary.moc"
