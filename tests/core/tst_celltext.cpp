// Labels as a browser shows them: the shown text of page bytes, and where a
// page shows a label, in the page's own positions.
#include "common/LabelSpelling.h"
#include "common/TestRegistry.h"
#include "core/CellText.h"

#include <QTest>

class tst_celltext : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void label_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("plain") << QByteArray("Total Assets") << QByteArray("Total Assets");
        QTest::newRow("named references") << QByteArray("Gold &amp; Silver &quot;A&quot; &apos;B&#39; &lt;x&gt;")
                                          << QByteArray("Gold & Silver \"A\" 'B' <x>");
        QTest::newRow("names in capitals, no semicolon") << QByteArray("A&AMP;B&NBSP;C&ampD&nbspE")
                                                         << QByteArray("A&B C&D E");
        QTest::newRow("decimal and hex numbers") << QByteArray("P&#47;E &#x2f; &#X2F;") << QByteArray("P/E / /");
        QTest::newRow("the code page's numbered dashes") << QByteArray("a&#150;b") << QByteArray("a\x96" "b");
        QTest::newRow("a character past the code page, as UTF-8") << QByteArray("&#8364;") << QByteArray("\xE2\x82\xAC");
        QTest::newRow("not a reference") << QByteArray("AT&T & &x; &#; &#xZ;") << QByteArray("AT&T & &x; &#; &#xZ;");
        QTest::newRow("blank runs of every kind, none at the ends")
            << QByteArray(" \t30\r\n\xA0&nbsp;&#160;&#xA0;\xC2\xA0Industrials\xE2\x80\x87&#8239;&#x202F; ")
            << QByteArray("30 Industrials");
        QTest::newRow("the other Unicode blanks")
            << QByteArray("a\xE2\x80\x80" "b\xE2\x80\x8A" "c\xE3\x80\x80" "d\xE1\x9A\x80" "e\xE2\x81\x9F" "f&#x2028;g")
            << QByteArray("a b c d e f g");
        // A UTF-8 letter whose second byte is 0xA0 is a letter, not a blank.
        QTest::newRow("UTF-8 a grave") << QByteArray("Voil\xC3\xA0 X") << QByteArray("Voil\xC3\xA0 X");
        QTest::newRow("zero-width space is no blank") << QByteArray("a\xE2\x80\x8B" "b") << QByteArray("a\xE2\x80\x8B" "b");
        QTest::newRow("only blanks") << QByteArray("&nbsp; \t") << QByteArray("");
        QTest::newRow("number out of range") << QByteArray("&#99999999999;x") << QByteArray("\xEF\xBF\xBDx");
    }
    void label()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, shown);
        QCOMPARE(CellText::Label(bytes), shown);
    }

    void labelOf() { QCOMPARE(CellText::LabelOf("<td><b>Assets</b>&nbsp;<i></i>"), QByteArray("Assets")); }

    void findShown_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<qsizetype>("from");
        QTest::addColumn<qsizetype>("at");  // -1: not found
        QTest::addColumn<qsizetype>("end"); // where the label's bytes end
        QTest::newRow("plain") << QByteArray("<td>Last Trade</td>") << QByteArray("Last") << qsizetype(0)
                               << qsizetype(4) << qsizetype(8);
        QTest::newRow("a reference first") << QByteArray("x&#80;/E y") << QByteArray("P/E") << qsizetype(0)
                                           << qsizetype(1) << qsizetype(8);
        QTest::newRow("blank runs inside") << QByteArray("<b>Gold\r\n &amp;&nbsp;Silver</b>")
                                           << QByteArray("Gold & Silver") << qsizetype(0) << qsizetype(3)
                                           << qsizetype(27);
        QTest::newRow("no blank where the label has one") << QByteArray("GoldSilver") << QByteArray("Gold Silver")
                                                          << qsizetype(0) << qsizetype(-1) << qsizetype(-1);
        QTest::newRow("a blank where the label has none") << QByteArray("La\r\nst") << QByteArray("Last")
                                                          << qsizetype(0) << qsizetype(-1) << qsizetype(-1);
        QTest::newRow("blanks before the label's tag") << QByteArray("Mkt Cap&nbsp; <br>1") << QByteArray("Cap<br>")
                                                       << qsizetype(0) << qsizetype(4) << qsizetype(18);
        // Between the text and a tag the label holds, closing tags show as
        // nothing; its tags go by their name in any case.
        QTest::newRow("a font closed before the label's tag")
            << QByteArray("<td><FONT FACE=\"Arial\">Earnings Estimates</FONT><br><table>")
            << QByteArray("Earnings Estimates<br>") << qsizetype(0) << qsizetype(23) << qsizetype(52);
        QTest::newRow("a link closed, a blank, the tag in capitals")
            << QByteArray("<td><a href=\"#e\">Mkt Cap</a>&nbsp;<BR>1") << QByteArray("Cap<br>") << qsizetype(0)
            << qsizetype(21) << qsizetype(38);
        QTest::newRow("the label's tag with attributes") << QByteArray("Yield<BR CLEAR=all>") << QByteArray("Yield<br>")
                                                         << qsizetype(0) << qsizetype(0) << qsizetype(19);
        QTest::newRow("tags opened inside the label's own") << QByteArray("<b><FONT>Upgrades</FONT></b>")
                                                            << QByteArray("<b>Upgrades</b>") << qsizetype(0)
                                                            << qsizetype(0) << qsizetype(28);
        QTest::newRow("blanks inside the label's own tags") << QByteArray("x<B>&nbsp;Upgrades&nbsp;</B>")
                                                            << QByteArray("<b>Upgrades</b>") << qsizetype(0)
                                                            << qsizetype(1) << qsizetype(28);
        QTest::newRow("a cut tag in capitals") << QByteArray("x</TABLE>") << QByteArray("</table") << qsizetype(0)
                                               << qsizetype(1) << qsizetype(8);
        QTest::newRow("a link is no bold tag") << QByteArray("<a href=\"u\">Upgrades</a>")
                                               << QByteArray("<b>Upgrades</b>") << qsizetype(0) << qsizetype(-1)
                                               << qsizetype(-1);
        QTest::newRow("another tag name") << QByteArray("Cap<bra>") << QByteArray("Cap<br>") << qsizetype(0)
                                          << qsizetype(-1) << qsizetype(-1);
        QTest::newRow("text before the label's tag") << QByteArray("Cap x<br>") << QByteArray("Cap<br>") << qsizetype(0)
                                                     << qsizetype(-1) << qsizetype(-1);
        QTest::newRow("a written tag is no tag") << QByteArray("Cap&lt;br&gt;") << QByteArray("Cap<br>")
                                                 << qsizetype(0) << qsizetype(-1) << qsizetype(-1);
        QTest::newRow("searched from a place") << QByteArray("Vol1 Vol2") << QByteArray("Vol") << qsizetype(1)
                                               << qsizetype(5) << qsizetype(8);
        QTest::newRow("label written as a reference in the table") << QByteArray("Estimates &#38; Revenue")
                                                                    << QByteArray("Estimates &amp;") << qsizetype(0)
                                                                    << qsizetype(0) << qsizetype(15);
        QTest::newRow("past character 32767") << QByteArray(40000, 'x') + "Recent&nbsp;News"
                                              << QByteArray("Recent News") << qsizetype(0) << qsizetype(40000)
                                              << qsizetype(40016);
        QTest::newRow("missing") << QByteArray("<td>Ask</td>") << QByteArray("Bid") << qsizetype(0) << qsizetype(-1)
                                 << qsizetype(-1);
        QTest::newRow("from past the end") << QByteArray("Bid") << QByteArray("Bid") << qsizetype(4) << qsizetype(-1)
                                           << qsizetype(-1);
    }
    void findShown()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, label);
        QFETCH(qsizetype, from);
        QFETCH(qsizetype, at);
        QFETCH(qsizetype, end);
        qsizetype e = -1;
        QCOMPARE(CellText::FindShown(page, label, from, &e), at);
        if (at >= 0)
            QCOMPARE(e, end);
    }

    // Every spelling the reader tests use shows the label it spells, and the
    // label is found in it: where its text starts, or at a tag it holds
    // before its text, through a tag it holds after.
    void spellingsShowTheLabel()
    {
        for (const tw::test::LabelSpelling &s : tw::test::LabelSpellings()) {
            for (const QByteArrayView label : {"Liabilities & Shareholder's Equity", "Volume in 000's", "P/E"}) {
                const QByteArray spelled = tw::test::Spell(label, s);
                QVERIFY2(spelled != label, s.name);
                QCOMPARE(CellText::LabelOf("<td>" + spelled), label.toByteArray());
                const qsizetype at = 4 + qsizetype(qstrlen(s.before) + qstrlen(s.open));
                QCOMPARE(CellText::FindShown("<td>" + spelled + "</td>", label), at);
            }
            // Labels holding tags, with the last word of their text.
            const std::pair<QByteArrayView, QByteArrayView> tagged[] = {
                {"Earnings Estimates<br>", "Estimates"}, {"<b>Upgrades</b>", "Upgrades"}, {"Coverage</b>", "Coverage"}};
            for (const auto &[label, word] : tagged) {
                // The label's own closing tag may meet one of the tags
                // around: the label ends there or at its own.
                const QByteArray page = "<td>" + tw::test::Spell(label, s) + "</td>";
                const QByteArray what = label.toByteArray() + ", " + s.name;
                qsizetype end = -1;
                QVERIFY2(CellText::FindShown(page, label, 0, &end) >= 0, what.constData());
                QVERIFY2(end > page.indexOf(word) + word.size() && end <= page.size() - 5, what.constData());
            }
        }
    }
};

TW_TEST(tst_celltext)
#include "tst_celltext.moc"
