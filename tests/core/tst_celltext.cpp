// Labels as a browser shows them: the shown text of text without tags,
// where a text shows a label, in its own positions, and the one spelling the
// option table's readers cut.
#include "common/LabelSpelling.h"
#include "common/TestRegistry.h"
#include "core/CellText.h"
#include "core/PageTree.h"

#include <QTest>

// Each pair of slots is data-driven: the _data slot declares columns and adds rows, and QTest runs
// the slot of the same name once per row, so every QFETCH there must use a declared column's exact
// name and type.
class tst_celltext : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Only spaces go, at the ends: tabs, line ends, "&nbsp;" and the code
    // page's no-break space stay, as do the blanks inside.
    void trim_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("trimmed");
        QTest::newRow("plain") << QByteArray("Acme") << QByteArray("Acme");
        QTest::newRow("spaces around") << QByteArray("  Acme  ") << QByteArray("Acme");
        // A text of spaces alone trims to an empty array, which compares equal to the
        // default-constructed QByteArray expected here and in the "empty" row.
        QTest::newRow("spaces only") << QByteArray("   ") << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("inner spaces kept") << QByteArray(" Acme  Corp ") << QByteArray("Acme  Corp");
        QTest::newRow("tabs stay") << QByteArray("\tAcme\t") << QByteArray("\tAcme\t");
        // The eight bytes " Acme\r\n " become the six of "Acme\r\n": the space after the line end
        // goes, but the line end itself is no space, so trimming stops there.
        QTest::newRow("line ends stay") << QByteArray(" Acme\r\n ") << QByteArray("Acme\r\n");
        QTest::newRow("nbsp stays") << QByteArray(" &nbsp;Acme&nbsp; ") << QByteArray("&nbsp;Acme&nbsp;");
        // The literal is split after each hex escape so that "\xA0" ends there and does not take
        // the following "C" as another hex digit.
        QTest::newRow("8-bit blank stays") << QByteArray("\xA0" "Caf\xE9 ") << QByteArray("\xA0" "Caf\xE9");
    }
    void trim()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, trimmed);
        QCOMPARE(CellText::Trim(text), trimmed);
    }

    void label_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("plain") << QByteArray("Total Assets") << QByteArray("Total Assets");
        // Both "&apos;" and "&#39;" give the apostrophe, and "&lt;x&gt;" comes back as "<x>":
        // Label gives the shown text, not markup.
        QTest::newRow("named references") << QByteArray("Gold &amp; Silver &quot;A&quot; &apos;B&#39; &lt;x&gt;")
                                          << QByteArray("Gold & Silver \"A\" 'B' <x>");
        // Names match in any case and without their semicolon: "&ampD" gives "&D", and "&NBSP;"
        // gives a plain space like every other blank.
        QTest::newRow("names in capitals, no semicolon") << QByteArray("A&AMP;B&NBSP;C&ampD&nbspE")
                                                         << QByteArray("A&B C&D E");
        QTest::newRow("decimal and hex numbers") << QByteArray("P&#47;E &#x2f; &#X2F;") << QByteArray("P/E / /");
        // Decimal 150 comes back as the single byte 0x96, while 8364 in the next row, past the
        // code page, comes back as three UTF-8 bytes.
        QTest::newRow("the code page's numbered dashes") << QByteArray("a&#150;b") << QByteArray("a\x96" "b");
        QTest::newRow("a character past the code page, as UTF-8") << QByteArray("&#8364;") << QByteArray("\xE2\x82\xAC");
        // Each of these fails as a reference (an unknown name, no digits, a non-hex digit after
        // "x"), so every byte stays, ampersands included.
        QTest::newRow("not a reference") << QByteArray("AT&T & &x; &#; &#xZ;") << QByteArray("AT&T & &x; &#; &#xZ;");
        // Raw, named, decimal, hex and UTF-8 spellings of blanks, mixed with tabs and line ends,
        // each fold to one space between the words, and the runs at both ends go.
        QTest::newRow("blank runs of every kind, none at the ends")
            << QByteArray(" \t30\r\n\xA0&nbsp;&#160;&#xA0;\xC2\xA0Industrials\xE2\x80\x87&#8239;&#x202F; ")
            << QByteArray("30 Industrials");
        QTest::newRow("the other Unicode blanks")
            << QByteArray("a\xE2\x80\x80" "b\xE2\x80\x8A" "c\xE3\x80\x80" "d\xE1\x9A\x80" "e\xE2\x81\x9F" "f&#x2028;g")
            << QByteArray("a b c d e f g");
        // A UTF-8 letter whose second byte is 0xA0 is a letter, not a blank.
        QTest::newRow("UTF-8 a grave") << QByteArray("Voil\xC3\xA0 X") << QByteArray("Voil\xC3\xA0 X");
        // Its three bytes pass through as they are: only characters Label counts as blanks are
        // folded.
        QTest::newRow("zero-width space is no blank") << QByteArray("a\xE2\x80\x8B" "b") << QByteArray("a\xE2\x80\x8B" "b");
        QTest::newRow("only blanks") << QByteArray("&nbsp; \t") << QByteArray("");
        // A decimal number too large for any character becomes the three UTF-8 bytes of U+FFFD,
        // the replacement character, and the "x" after it stays.
        QTest::newRow("number out of range") << QByteArray("&#99999999999;x") << QByteArray("\xEF\xBF\xBDx");
    }
    void label()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, shown);
        QCOMPARE(CellText::Label(bytes), shown);
    }

    void findShown_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<qsizetype>("from");
        QTest::addColumn<qsizetype>("at");  // -1: not found
        QTest::addColumn<qsizetype>("end"); // where the label's bytes end
        // "<td>" takes bytes 0 to 3, so "Last" starts at 4 and ends at 8, one past its last byte.
        QTest::newRow("plain") << QByteArray("<td>Last Trade</td>") << QByteArray("Last") << qsizetype(0)
                               << qsizetype(4) << qsizetype(8);
        // "&#80;" is five bytes shown as one character, so the label starts at 1 and "/E" takes
        // bytes 6 and 7, ending at 8.
        QTest::newRow("a reference first") << QByteArray("x&#80;/E y") << QByteArray("P/E") << qsizetype(0)
                                           << qsizetype(1) << qsizetype(8);
        // "<b>" ends at 3, "Gold" at 7, "\r\n " at 10, "&amp;" at 15, "&nbsp;" at 21, "Silver" at
        // 27: a run of mixed blanks matches each single space of the label.
        QTest::newRow("blank runs inside") << QByteArray("<b>Gold\r\n &amp;&nbsp;Silver</b>")
                                           << QByteArray("Gold & Silver") << qsizetype(0) << qsizetype(3)
                                           << qsizetype(27);
        // A blank in the label needs at least one blank on the page, and the next row shows the
        // page may not add one where the label has none.
        QTest::newRow("no blank where the label has one") << QByteArray("GoldSilver") << QByteArray("Gold Silver")
                                                          << qsizetype(0) << qsizetype(-1) << qsizetype(-1);
        QTest::newRow("a blank where the label has none") << QByteArray("La\r\nst") << QByteArray("Last")
                                                          << qsizetype(0) << qsizetype(-1) << qsizetype(-1);
        // The text starts after "Mkt " at 4; "Cap" ends at 7, "&nbsp;" and the space run to 14,
        // and "<br>" to 18, so the blanks before the label's tag are skipped and the end counts
        // the tag.
        QTest::newRow("blanks before the label's tag") << QByteArray("Mkt Cap&nbsp; <br>1") << QByteArray("Cap<br>")
                                                       << qsizetype(0) << qsizetype(4) << qsizetype(18);
        // Between the text and a tag the label holds, closing tags show as
        // nothing; its tags go by their name in any case.
        QTest::newRow("a font closed before the label's tag")
            << QByteArray("<td><FONT FACE=\"Arial\">Earnings Estimates</FONT><br><table>")
            << QByteArray("Earnings Estimates<br>") << qsizetype(0) << qsizetype(23) << qsizetype(52);
        // "<td><a href=\"#e\">" is 17 bytes and "Mkt " brings the text to 21; "Cap" ends at 24,
        // "</a>" at 28, "&nbsp;" at 34 and "<BR>" at 38.
        QTest::newRow("a link closed, a blank, the tag in capitals")
            << QByteArray("<td><a href=\"#e\">Mkt Cap</a>&nbsp;<BR>1") << QByteArray("Cap<br>") << qsizetype(0)
            << qsizetype(21) << qsizetype(38);
        // The tag's attributes are taken in with it: "Yield" is 5 bytes and "<BR CLEAR=all>" 14,
        // so the end is 19.
        QTest::newRow("the label's tag with attributes") << QByteArray("Yield<BR CLEAR=all>") << QByteArray("Yield<br>")
                                                         << qsizetype(0) << qsizetype(0) << qsizetype(19);
        // The label's "<b>" is at 0, and the font tags opened and closed inside it show as
        // nothing: 3 + 6 + 8 + 7 + 4 bytes end at 28.
        QTest::newRow("tags opened inside the label's own") << QByteArray("<b><FONT>Upgrades</FONT></b>")
                                                            << QByteArray("<b>Upgrades</b>") << qsizetype(0)
                                                            << qsizetype(0) << qsizetype(28);
        // "<B>" at 1, "&nbsp;" to 10, "Upgrades" to 18, "&nbsp;" to 24 and "</B>" to 28: blanks
        // inside the label's tags are skipped at both sides of its text.
        QTest::newRow("blanks inside the label's own tags") << QByteArray("x<B>&nbsp;Upgrades&nbsp;</B>")
                                                            << QByteArray("<b>Upgrades</b>") << qsizetype(0)
                                                            << qsizetype(1) << qsizetype(28);
        // The label stops before ">", so the match "</TABLE" ends at 8, one byte short of the
        // page's end.
        QTest::newRow("a cut tag in capitals") << QByteArray("x</TABLE>") << QByteArray("</table") << qsizetype(0)
                                               << qsizetype(1) << qsizetype(8);
        // A different tag, a longer name that starts like the label's tag, text between, or the
        // tag written as references: each of these four rows misses.
        QTest::newRow("a link is no bold tag") << QByteArray("<a href=\"u\">Upgrades</a>")
                                               << QByteArray("<b>Upgrades</b>") << qsizetype(0) << qsizetype(-1)
                                               << qsizetype(-1);
        QTest::newRow("another tag name") << QByteArray("Cap<bra>") << QByteArray("Cap<br>") << qsizetype(0)
                                          << qsizetype(-1) << qsizetype(-1);
        QTest::newRow("text before the label's tag") << QByteArray("Cap x<br>") << QByteArray("Cap<br>") << qsizetype(0)
                                                     << qsizetype(-1) << qsizetype(-1);
        QTest::newRow("a written tag is no tag") << QByteArray("Cap&lt;br&gt;") << QByteArray("Cap<br>")
                                                 << qsizetype(0) << qsizetype(-1) << qsizetype(-1);
        // Starting at 1 skips the "Vol" at 0; the next one starts at 5 and ends at 8.
        QTest::newRow("searched from a place") << QByteArray("Vol1 Vol2") << QByteArray("Vol") << qsizetype(1)
                                               << qsizetype(5) << qsizetype(8);
        // The label may hold references of its own: its "&amp;" matches the page's "&#38;", which
        // ends at 10 + 5 = 15.
        QTest::newRow("label written as a reference in the table") << QByteArray("Estimates &#38; Revenue")
                                                                    << QByteArray("Estimates &amp;") << qsizetype(0)
                                                                    << qsizetype(0) << qsizetype(15);
        // With 40000 filler bytes the match starts at 40000 and ends at 40000 + 6 + 6 + 4 = 40016.
        QTest::newRow("past character 32767") << QByteArray(40000, 'x') + "Recent&nbsp;News"
                                              << QByteArray("Recent News") << qsizetype(0) << qsizetype(40000)
                                              << qsizetype(40016);
        QTest::newRow("missing") << QByteArray("<td>Ask</td>") << QByteArray("Bid") << qsizetype(0) << qsizetype(-1)
                                 << qsizetype(-1);
        // A start of 4 on a three-byte page gives -1, the same answer as a label that is not
        // there.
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
        // e starts at -1 and is compared only when a match is expected, so what FindShown leaves
        // in it on a miss is not checked.
        qsizetype e = -1;
        QCOMPARE(CellText::FindShown(page, label, from, &e), at);
        if (at >= 0)
            QCOMPARE(e, end);
    }

    // Every spelling the reader tests use shows the label it spells (as the
    // page tree shows a cell), and the label is found in it: where its text starts, or at a tag it holds
    // before its text, through a tag it holds after.
    void spellingsShowTheLabel()
    {
        for (const tw::test::LabelSpelling &s : tw::test::LabelSpellings()) {
            for (const QByteArrayView label : {"Liabilities & Shareholder's Equity", "Volume in 000's", "P/E"}) {
                const QByteArray spelled = tw::test::Spell(label, s);
                // A spelling that left the label unchanged would test nothing, so each one must
                // alter every label; the spelling's name labels a failure.
                QVERIFY2(spelled != label, s.name);
                QCOMPARE(PageTree("<td>" + spelled).Text(0), label.toByteArray());
                // The match starts after the four bytes of "<td>" and the bytes of the spelling's
                // before and open parts, which precede the label's text.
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
                // The label and the spelling's name together name the failing pair in the message.
                const QByteArray what = label.toByteArray() + ", " + s.name;
                qsizetype end = -1;
                QVERIFY2(CellText::FindShown(page, label, 0, &end) >= 0, what.constData());
                // "</td>" is 5 bytes, so an end of at most page.size() - 5 keeps the match out of
                // the cell's closing tag, while an end past the word shows that the label's tags
                // after its text were counted.
                QVERIFY2(end > page.indexOf(word) + word.size() && end <= page.size() - 5, what.constData());
            }
        }
    }

    // The page in one spelling: every way of writing it that a browser
    // shows alike gives the same bytes.
    void page_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QByteArray>("page");
        const auto row = [](const char *name, const QByteArray &raw, const QByteArray &page) {
            QTest::newRow(name) << raw << page;
        };
        row("tag and attribute names in lower case, values quoted", "<TD ALIGN=right NoWrap>x</TD>",
            "<td align=\"right\" nowrap>x</td>");
        row("values in single quotes and none", "<A HREF='/q?s=1' target=_top>Go</a >",
            "<a href=\"/q?s=1\" target=\"_top\">Go</a>");
        row("a quoted value keeps its blanks and \">\"", "<font face=\"Times  New>Roman\">x</font>",
            "<font face=\"Times  New&gt;Roman\">x</font>");
        row("XHTML's named switches", "<td nowrap=\"nowrap\" NOWRAP=NoWrap><hr noshade=\"noshade\">",
            "<td nowrap nowrap><hr noshade>");
        // "<br />", "<BR/>" and "<br>" all become "<br>", and "noshade />" loses its closing
        // slash, so the HTML and XHTML forms give the same bytes.
        row("empty tags in either form", "a<br />b<BR/>c<br>d<hr noshade />", "a<br>b<br>c<br>d<hr noshade>");
        // Blanks between table tags vanish and those at a cell's ends are cut: " 1.5 " becomes
        // "1.5".
        row("blanks and line breaks between table tags",
            "<table>\r\n  <tr>\n    <td> 1.5 </td>\n\t<td>\n2\n</td>\n  </tr>\n</table>\n",
            "<table><tr><td>1.5</td><td>2</td></tr></table>");
        row("a blank between words in tags stays", "<td><b>Foo</b> <i>bar</i></td>", "<td><b>Foo</b> <i>bar</i></td>");
        // Unlike the blank between two words in the row above, a blank before a closing inline tag
        // at a line's end goes together with the line end.
        row("a blank before a closing inline tag at the line's end goes", "<td><b>Foo </b>\n</td>",
            "<td><b>Foo</b></td>");
        row("a wrapped sentence", "<p>It sells them\nworldwide.  Its  staff\r\n   of 10.</p>",
            "<p>It sells them worldwide. Its staff of 10.</p>");
        row("blanks around a line break", "<td>EPS Est\n<br />\n  EPS Actual</td>", "<td>EPS Est<br>EPS Actual</td>");
        // All five spellings of the dot become the single byte 0xB7.
        row("the middle dot in every spelling", "1 &#183; 2 &middot; 3 &#xB7; 4 \xB7 5", "1 \xB7 2 \xB7 3 \xB7 4 \xB7 5");
        row("the middle dot as UTF-8", "1 \xC2\xB7 2 &#183;", "1 \xB7 2 \xB7");
        row("no-break spaces in every spelling", "a&nbsp;b&#160;c&#xa0;d\xA0" "e&NBSP;f",
            "a&nbsp;b&nbsp;c&nbsp;d&nbsp;e&nbsp;f");
        row("no-break space as UTF-8", "a\xC2\xA0" "b", "a&nbsp;b");
        row("punctuation as numbers", "&#40;+1.5&#41; 10&#45;12", "(+1.5) 10-12");
        // "&lt;", "&gt;" and "&amp;" stay references, the numbered 60 and 62 and a bare "<" become
        // them, and only "&quot;" turns into a plain quote.
        row("markup characters stay references", "&lt;b&gt; AT&amp;T &#60;i&#62; a < b &quot;q&quot;",
            "&lt;b&gt; AT&amp;T &lt;i&gt; a &lt; b \"q\"");
        row("the code page's dashes and quotes", "&mdash;&#8212;&#151;\x97&ldquo;&euro;", "\x97\x97\x97\x97\x93\x80");
        // Letters the code page holds become its single bytes, the dash 0x97, and a letter it
        // lacks becomes a decimal reference, here 1046.
        row("a UTF-8 page's letters", "Gr\xC3\xBC\xC3\x9F" "e \xE2\x80\x94 \xD0\x96uk", "Gr\xFC\xDF" "e \x97 &#1046;uk");
        row("a code page page's letters", "Gr\xFC\xDF" "e \x97", "Gr\xFC\xDF" "e \x97");
        // An unknown name gets its ampersand escaped, while "&copy;" becomes the code page's byte
        // 0xA9.
        row("a name the page does not know", "&foo; &copy;", "&amp;foo; \xA9");
        row("comments show as nothing", "<td><!-- x --><a href=\"u\">a<!--y-->b</a></td>", "<td><a href=\"u\">ab</a></td>");
        row("declarations show as nothing",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0//EN\">\n<html xmlns=\"x\">",
            "<html xmlns=\"x\">");
        // References in a value are decoded, "&copy" included, but "&quot;" stays, since a plain
        // quote would end the quoted value.
        row("addresses decoded", "<a href=\"/q?a=1&amp;b=2&copy=3&#38;c=&quot;\">", "<a href=\"/q?a=1&b=2&copy=3&c=&quot;\">");
        row("closing tags carry no attributes", "</TD foo=1>", "</td>");
        // Inside a value "\r\n" becomes two spaces and the tab one, and "<" and ">" become
        // references.
        row("line breaks and tabs in a value are blanks", "<a href=\"/n/1.html\r\n<tr>\tx\">",
            "<a href=\"/n/1.html  &lt;tr&gt; x\">");
        row("pre keeps its blanks", "<pre>a  b\n c</pre> x", "<pre>a  b\n c</pre>x");
        row("script text as it stands", "<script>if (a<b && c) x();</SCRIPT>", "<script>if (a<b && c) x();</script>");
        // The head before the blank line stays byte for byte, its double space included; only the
        // body is respelled, its tag lowered and its line end dropped.
        row("a reply's head as it came", "HTTP/1.1 200 OK\r\nX-Y:  z\r\n\r\n<P>a\r\n", "HTTP/1.1 200 OK\r\nX-Y:  z\r\n\r\n<p>a");
        // An unfinished tag at the page's end stays as written, capitals included.
        row("a tag cut by the page's end", "x <TABL", "x <TABL");
        row("a lone ampersand and less-than", "a & b <", "a &amp; b &lt;");
    }
    void page()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QByteArray, page);
        QCOMPARE(CellText::Page(raw), page);
        // Already in its one spelling, it reads the same again.
        QCOMPARE(CellText::Page(page), page);
    }
};

TW_TEST(tst_celltext)
#include "tst_celltext.moc"
