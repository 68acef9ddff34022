// The NNTP rules on bytes alone: replies framed and matched to their
// commands however the bytes are cut, dot-stuffing undone, header fields,
// group replies, and the shipped and personal group lists.
#include "common/HeapInUse.h"
#include "common/TestRegistry.h"
#include "services/NewsText.h"
#include "services/Nntp.h"

#include <QTest>

using Nntp::Reply;
using Nntp::ReplyReader;

// Lets a data column hold a list of byte strings: header_data and categories_data declare
// QList<QByteArray> columns, and QFETCH and QTEST need the type registered with the meta-type
// system.
Q_DECLARE_METATYPE(QList<QByteArray>)

class tst_nntprules : public QObject {
    Q_OBJECT

    // Feeds the stream in pieces ending at each cut, after each command is
    // expected; gives the replies in order.
    static QList<Reply> Read(const QList<QByteArray> &commands, const QByteArray &stream, QList<int> cuts)
    {
        // A new reader for each call, so no queued command or buffered bytes carry over from one
        // data row to the next.
        ReplyReader r;
        // Every command is queued before any byte arrives, so each reply can be matched to its
        // command in order. An empty command stands for the server's greeting.
        for (const QByteArray &c : commands)
            r.Expect(c);
        // The stream's size is added as the last cut, so the final piece always reaches the end.
        // With no cuts given, the whole stream is fed at once. For example, cuts {3, 40} on a
        // 90-byte stream give the pieces [0,3), [3,40) and [40,90).
        cuts.append(int(stream.size()));
        // Start of the next piece. The cuts must rise and stay within the stream, or sliced() is
        // asked for a negative or out-of-range length.
        int from = 0;
        QList<Reply> out;
        // A cut equal to the one before gives an empty piece, which the reader must accept without
        // producing anything.
        for (int cut : cuts) {
            r.Feed(QByteArrayView(stream).sliced(from, cut - from));
            from = cut;
            // The replies are drained after every piece, not only at the end. This shows that a
            // reply finished mid-stream comes out as soon as its last byte arrives, and in command
            // order.
            while (r.HasReply())
                out.append(r.TakeReply());
        }
        // Replies in the order they were completed, each carrying its command.
        return out;
    }

private slots:
    // Each row cuts the same list reply at a place where a naive line or terminator reader would
    // go wrong.
    void listEndsAtDotHoweverCut_data()
    {
        QTest::addColumn<QList<int>>("cuts");
        // Must stay byte for byte the same as the stream in listEndsAtDotHoweverCut, or the cut
        // positions point at other bytes.
        const QByteArray s = "215 list\r\nalt.test 1 1 y\r\nmisc.invest.stocks 3 2 y\r\n.\r\n";
        QTest::newRow("one piece") << QList<int>{};
        // The cut falls inside a group name, so one line spans two Feed calls.
        QTest::newRow("inside a name") << QList<int>{int(s.indexOf("est.stocks"))};
        // The cut sits just before the first LF, leaving a lone CR at the end of the first piece.
        // The reader must not end the line there.
        QTest::newRow("between CR and LF") << QList<int>{int(s.indexOf('\n'))};
        // The last '.' in the stream is the terminating dot line, not a dot inside a group name.
        // The cut therefore leaves the terminator wholly in the last piece.
        QTest::newRow("before the dot") << QList<int>{int(s.lastIndexOf('.'))};
        // Cuts at 1 to size-1, plus the size added by Read, feed the stream one byte per call.
        QList<int> bytes;
        for (int i = 1; i < s.size(); ++i)
            bytes.append(i);
        QTest::newRow("byte by byte") << bytes;
    }
    void listEndsAtDotHoweverCut()
    {
        QFETCH(QList<int>, cuts);
        const QByteArray s = "215 list\r\nalt.test 1 1 y\r\nmisc.invest.stocks 3 2 y\r\n.\r\n";
        // One LIST command and one reply, whatever the cuts.
        const QList<Reply> got = Read({"LIST"}, s, cuts);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].command, QByteArray("LIST"));
        QCOMPARE(got[0].status, QByteArray("215 list"));
        // The lines come back without their CR LF and without the terminating dot line.
        QCOMPARE(got[0].lines.List(), (QList<QByteArray>{"alt.test 1 1 y", "misc.invest.stocks 3 2 y"}));
        // The group name is the list line's first field, before the blank.
        QCOMPARE(Nntp::GroupName(got[0].lines.List()[1]), QByteArray("misc.invest.stocks"));
    }

    // Five commands are answered by one stream cut at bytes 3 and 40. The first cut splits the
    // greeting's code; the second falls inside a later status line.
    void repliesMatchTheirCommands()
    {
        // Greeting, a merged pair, a refused header (single line), a body.
        const QByteArray s = "200 hi\r\n211 2 2 3 g\r\n223 2 <a> ok\r\n423 no such article\r\n"
                             "222 2 <a> body\r\n..dot\r\n\r\nplain\r\n..\r\n.\r\n";
        // HEAD is answered with 423, a refusal with no line block. The reader must take the status
        // line alone and go on to the BODY reply, instead of swallowing the later bytes as header
        // lines.
        const QList<Reply> got = Read({"", "GROUP g", "STAT 2", "HEAD", "BODY 2"}, s, {3, 40});
        QCOMPARE(got.size(), 5);
        QCOMPARE(got[0].Code(), QByteArray("200"));
        QCOMPARE(got[1].command, QByteArray("GROUP g"));
        QCOMPARE(got[3].command, QByteArray("HEAD"));
        QCOMPARE(got[3].Code(), QByteArray("423"));
        // The reply code, not the command, decides whether lines follow: a refused HEAD carries
        // none.
        QVERIFY(got[3].lines.IsEmpty());
        // Dot-stuffing is undone line by line: "..dot" becomes ".dot", the empty line is kept,
        // ".." becomes ".", and only a lone "." ends the block.
        QCOMPARE(got[4].lines.List(), (QList<QByteArray>{".dot", "", "plain", "."}));
    }

    // Past a bound the reader stops: the whole replies before it still
    // come, however the bytes were cut, and nothing after it.
    void boundsStopTheReader_data()
    {
        // Each stream holds two whole replies, then an oversized LIST reply, then a STAT reply
        // that must never come out.
        QTest::addColumn<QByteArray>("stream");
        const QByteArray before = "200 hi\r\n211 2 2 3 g\r\n";
        // One line of MaxLine + 1 bytes inside the LIST reply.
        QTest::newRow("a line past its bound")
            << before + "215 list\r\n" + QByteArray(Nntp::MaxLine + 1, 'x') + "\r\n.\r\n223 2 <a>\r\n";
        // Lines of 1000 bytes are added until the LIST reply alone passes MaxReply, counting from
        // the end of the two earlier replies. Each line stays far below any line bound, so only
        // the reply bound is hit.
        QByteArray list = before + "215 list\r\n";
        while (list.size() <= Nntp::MaxReply + before.size())
            list += QByteArray(1000, 'x') + "\r\n";
        // The terminator and the STAT reply follow the overflow. They are here to prove that the
        // reader stops reading instead of picking up again after the oversized reply.
        QTest::newRow("a reply past its bound") << list + ".\r\n223 2 <a>\r\n";
    }
    void boundsStopTheReader()
    {
        QFETCH(QByteArray, stream);
        // Three ways of cutting. One feeds the whole stream at once. One cuts at byte 30, inside
        // the LIST status line, just after the 21 bytes of the two whole replies. One cuts 20
        // bytes before the end, inside the oversized content.
        for (const QList<int> &cuts : {QList<int>{}, QList<int>{30}, QList<int>{int(stream.size()) - 20}}) {
            const QList<Reply> got = Read({"", "GROUP g", "LIST", "STAT 2"}, stream, cuts);
            // Only the greeting and the GROUP reply come out. Neither the LIST reply nor the STAT
            // reply after it appears.
            QCOMPARE(got.size(), 2);
            QCOMPARE(got[1].status, QByteArray("211 2 2 3 g"));
        }
        // A second reader, fed the whole stream at once, to look at the state it is left in after
        // overflowing.
        ReplyReader r;
        for (const char *c : {"", "GROUP g", "LIST"})
            r.Expect(c);
        r.Feed(stream);
        QVERIFY(r.Overflowed());
        // Only a little remains buffered after the overflow, so the reader does not hold on to the
        // bytes of the reply that went past its bound.
        QVERIFY(r.Buffered() < 100);
    }

    // A list of many short lines, unfinished or whole and not yet taken,
    // costs the heap at most twice the bytes received: a buffer and a
    // header for every line cost several times a short line, and a flood
    // to the reply's bound is a million of them.
    void shortLinesHeldNearTheirSize_data()
    {
        // The list is left either without its terminator or ended by one, so the memory held is
        // checked both while a reply is being built and once it is complete but not yet taken.
        QTest::addColumn<bool>("whole");
        QTest::newRow("unfinished") << false;
        QTest::newRow("whole") << true;
    }
    void shortLinesHeldNearTheirSize()
    {
        QFETCH(bool, whole);
        // The list has 100000 short lines of roughly 15 bytes each.
        QByteArray list = "215 list follows\r\n";
        for (int i = 0; i < 100000; ++i)
            list += "alt.g" + QByteArray::number(i) + " 1 1 y\r\n";
        if (whole)
            list += ".\r\n";
        // Pieces of 1460 bytes, the usual TCP payload on an Ethernet link. Lines are therefore cut
        // across Feed calls as they would be off a real socket.
        constexpr qsizetype arrival = 1460;
        // The baseline is taken after the list is built, so only what the reader allocates is
        // counted.
        const qint64 before = tw::test::HeapInUse();
        qint64 most = 0;
        {
            ReplyReader r;
            r.Expect("LIST");
            // The last piece takes whatever is left, which is less than 1460 bytes when the size
            // is not a multiple of it.
            for (qsizetype at = 0; at < list.size(); at += arrival) {
                r.Feed(QByteArrayView(list).sliced(at, qMin(arrival, list.size() - at)));
                // The peak is measured after every piece, because the reader's holdings grow and
                // shrink between calls.
                most = qMax(most, tw::test::HeapInUse() - before);
            }
            // A reply exists only when the terminating dot arrived.
            QCOMPARE(r.HasReply(), whole);
        }
        // Twice the received bytes is the bound. One allocation per short line would exceed it
        // many times over.
        QVERIFY2(most <= 2 * list.size(),
                 qPrintable(QStringLiteral("%1 bytes held for %2 received").arg(most).arg(list.size())));
    }

    // A status line that arrives while no command is waiting is dropped, not kept for a later
    // command.
    void unaskedLinesAreNoReply()
    {
        ReplyReader r;
        // The 500 line comes before any Expect, so it yields no reply.
        r.Feed("500 what?\r\n");
        QVERIFY(!r.HasReply());
        // NEXT is now the only command waiting.
        r.Expect("NEXT");
        QCOMPARE(r.Outstanding(), 1);
        r.Feed("421 no next\r\n");
        // The reply taken is the 421 fed after Expect, not the earlier 500. This confirms that the
        // unasked line was discarded rather than queued.
        QCOMPARE(r.TakeReply().Code(), QByteArray("421"));
        QCOMPARE(r.Outstanding(), 0);
    }

    // A header's fields: the first of each name, matched at the line start
    // in any case, with the lines folded under it; subject, date and sender
    // as a newsreader shows them (encoded words decoded, 8-bit text read as
    // UTF-8 where it is, else in the code page, one line); the article's
    // MIME type and transfer encoding as sent.
    void header_data()
    {
        // Each row gives the header lines, then the expected subject, date, sender, line count,
        // MIME type and transfer encoding.
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("encoding");
        // An ordinary header, with every field read as written.
        QTest::newRow("usual") << QList<QByteArray>{"From: ann@example.test", "Subject: Hello",
                                                    "Date: Wed, 09 Dec 2026 10:00:00 +0000", "Lines: 3"}
                               << QStringLiteral("Hello") << QStringLiteral("Wed, 09 Dec 2026 10:00:00 +0000")
                               << QStringLiteral("ann@example.test") << 3 << QByteArray() << QByteArray();
        // Field names match in any case, and the order of fields does not matter. "from:f" has no
        // blank after the colon and is still read. "LINES: x" is not a number, so the count is 0.
        QTest::newRow("date first, any case") << QList<QByteArray>{"DATE: d", "subject: s", "from:f", "LINES: x"}
                                              << QStringLiteral("s") << QStringLiteral("d") << QStringLiteral("f") << 0
                                              << QByteArray() << QByteArray();
        // "Subject:" in the middle of another field's value is not a field. Of two Subject lines,
        // the first one wins.
        QTest::newRow("name only at line start")
            << QList<QByteArray>{"X-Note: Subject: no", "Subject: yes", "Subject: second"} << QStringLiteral("yes")
            << QString() << QString() << 0 << QByteArray() << QByteArray();
        // A count of 40000 is rejected and given as 0, as a non-number is.
        QTest::newRow("line count out of range") << QList<QByteArray>{"Lines: 40000"} << QString() << QString()
                                                 << QString() << 0 << QByteArray() << QByteArray();
        // The expected subject shows no trace of the blank between its two adjacent encoded words,
        // while the sender keeps the blank between an encoded word and plain text.
        QTest::newRow("encoded words")
            << QList<QByteArray>{"Subject: =?UTF-8?Q?Gr=C3=BC=C3=9Fe?= =?UTF-8?B?8J+Zgg==?=",
                                 "From: =?ISO-8859-1?Q?J=F6rg?= <joerg@example.test>"}
            << QStringLiteral("Gr\u00fc\u00dfe\U0001F642") << QString()
            << QStringLiteral("J\u00f6rg <joerg@example.test>") << 0 << QByteArray() << QByteArray();
        // A continuation line before any field is dropped. Lines starting with a blank or tab join
        // the field above with one blank. The second Subject and its fold are ignored. A field
        // whose value sits entirely on the next line still gets it, with the leading blanks
        // removed.
        QTest::newRow("folded")
            << QList<QByteArray>{" X: before any field", "Subject: one", " two", "\tthree", "Subject: again", " more",
                                 "Content-Type: text/plain;", " charset=\"UTF-8\"", "Content-Transfer-Encoding:",
                                 "  quoted-printable"}
            << QStringLiteral("one two three") << QString() << QString() << 0
            << QByteArray("text/plain; charset=\"UTF-8\"") << QByteArray("quoted-printable");
        // The subject is valid UTF-8 and is read as such. The sender is not valid UTF-8, so that
        // whole line is read in the code page.
        QTest::newRow("8-bit text") << QList<QByteArray>{"Subject: B\xc3\xb6rse \xe2\x82\xac", "From: J\xf6rg \x80"}
                                    << QStringLiteral("B\u00f6rse \u20ac") << QString()
                                    << QStringLiteral("J\u00f6rg \u20ac") << 0 << QByteArray() << QByteArray();
        // Decoded CR, LF and tab each become a blank, so the subject stays on one line. That is
        // why two blanks appear between "a" and "b".
        QTest::newRow("a line break in an encoded word")
            << QList<QByteArray>{"Subject: =?UTF-8?Q?a=0D=0Ab=09c?="} << QStringLiteral("a  b c") << QString()
            << QString() << 0 << QByteArray() << QByteArray();
    }
    void header()
    {
        QFETCH(QList<QByteArray>, lines);
        // The reply is built by hand with a fixed status line, so every row gets the same article
        // number from it.
        const Nntp::Header h = Nntp::ParseHeader(Reply{"HEAD", "221 2 <a2@x> head", Nntp::Lines(lines)});
        // The number comes from the status line's second field, not from any header line.
        QCOMPARE(h.number, QByteArray("2"));
        QTEST(h.subject, "subject");
        QTEST(h.date, "date");
        QTEST(h.from, "from");
        // The count is compared as an int to match the int column in header_data.
        QTEST(int(h.lines), "count");
        QTEST(h.contentType, "type");
        QTEST(h.transferEncoding, "encoding");
    }

    // An article's text under its MIME type and transfer encoding.
    void body_data()
    {
        // Each row gives the raw body, the article's Content-Type and Content-Transfer-Encoding,
        // and the text expected on screen.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QString>("shown");
        // With no MIME headers, the text is shown as it is. A line starting with a dot stays,
        // since dot-stuffing was already undone by the reader.
        QTest::newRow("no MIME headers") << QByteArray("line one\n.dot") << QByteArray() << QByteArray()
                                         << QStringLiteral("line one\n.dot");
        // No charset is named; the bytes are valid UTF-8, so they are read as UTF-8.
        QTest::newRow("undeclared UTF-8") << QByteArray("B\xc3\xb6rse") << QByteArray() << QByteArray()
                                          << QStringLiteral("B\u00f6rse");
        // A text type with no charset, and bytes that are not valid UTF-8: the code page is used.
        QTest::newRow("undeclared code page") << QByteArray("J\xf6rg \x80") << QByteArray("text/plain")
                                              << QByteArray("8bit") << QStringLiteral("J\u00f6rg \u20ac");
        // Quoted-printable: "=" at a line end joins that line to the next, and "=3D" gives "=".
        // The result is then read as UTF-8.
        QTest::newRow("quoted-printable UTF-8")
            << QByteArray("Caf=C3=A9 =\nau lait\nx=3Dy") << QByteArray("text/plain; charset=UTF-8")
            << QByteArray("quoted-printable") << QStringLiteral("Caf\u00e9 au lait\nx=y");
        // The charset is named in quotes and applies to the bytes after base64 decoding.
        QTest::newRow("base64 in its own charset")
            << QByteArray("yuHr5+zd8eEg6+Hp") << QByteArray("text/plain; charset=\"ISO-8859-7\"")
            << QByteArray("base64") << QStringLiteral("\u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1 \u03bb\u03b1\u03b9");
        // The encoding name matches in any case ("Base64"), and the decoded CR LF pairs become
        // plain line breaks.
        QTest::newRow("base64 with CR LF") << QByteArray("YQ0KYg0K") << QByteArray("text/plain") << QByteArray("Base64")
                                           << QStringLiteral("a\nb");
        // A charset given without any transfer encoding applies directly to the raw bytes.
        QTest::newRow("Latin-1, no transfer encoding")
            << QByteArray("Gr\xfc\xdf" "e") << QByteArray("text/plain; charset=iso-8859-1") << QByteArray()
            << QStringLiteral("Gr\u00fc\u00dfe");
        // An unknown charset falls back to the undeclared rule: UTF-8, since these bytes are valid
        // UTF-8.
        QTest::newRow("a charset nobody knows")
            << QByteArray("B\xc3\xb6rse") << QByteArray("text/plain; charset=x-none") << QByteArray()
            << QStringLiteral("B\u00f6rse");
        // A non-text type is shown raw, and its base64 is not decoded.
        QTest::newRow("not text") << QByteArray("QUJD") << QByteArray("application/octet-stream")
                                  << QByteArray("base64") << QStringLiteral("QUJD");
        // Several parts: the first plain text, then a line for each other part.
        QTest::newRow("parts without plain text")
            << QByteArray("--b\nContent-Type: text/html\n\n<p>x</p>\n--b\n"
                          "Content-Type: application/pdf\nContent-Disposition: attachment; filename=a.pdf\n\n"
                          "JVBE\n--b--")
            << QByteArray("multipart/mixed; boundary=b") << QByteArray()
            << QStringLiteral("x\n\n[Attachment: application/pdf, a.pdf]");
        // The first HTML part is the text. It is decoded from quoted-printable in its own charset.
        // Entities become characters, and <br> and block ends become line breaks. The image before
        // it and the second HTML part become attachment lines, in part order, the second one
        // without a name.
        QTest::newRow("the first of two HTML texts, in its charset")
            << QByteArray("--b\nContent-Type: image/png; name=p.png\n\n\n--b\nContent-Type: text/html; charset=iso-8859-1\n"
                          "Content-Transfer-Encoding: quoted-printable\n\n<p>K=E4se&nbsp;&lt;3</p>\n<div>zwei<br>drei</div>\n"
                          "--b\nContent-Type: text/html\n\n<p>second</p>\n--b--")
            << QByteArray("multipart/mixed; boundary=b") << QByteArray()
            << QStringLiteral("K\u00e4se <3\nzwei\ndrei\n\n[Attachment: image/png, p.png]\n[Attachment: text/html]");
        // Script content is dropped, and "&euro;" becomes its character.
        QTest::newRow("HTML alone, undeclared UTF-8")
            << QByteArray("<html><body><script>x()</script><p>B\xc3\xb6rse &euro;</p></body></html>")
            << QByteArray("text/html") << QByteArray() << QStringLiteral("B\u00f6rse \u20ac");
        // With no charset in the MIME type, a meta tag in the HTML names it.
        QTest::newRow("HTML alone, its charset in a meta")
            << QByteArray("<meta charset=iso-8859-7><p>\xca\xe1\xeb\xe7</p>") << QByteArray("text/html")
            << QByteArray() << QStringLiteral("\u039a\u03b1\u03bb\u03b7");
        // The second plain part is named as an attachment file, so it becomes a line, with the
        // quotes around its file name removed.
        QTest::newRow("the first of two plain texts")
            << QByteArray("--b\nContent-Type: text/plain\n\none\n--b\nContent-Type: text/plain\n"
                          "Content-Disposition: attachment; filename=\"notes.txt\"\n\ntwo\n--b--")
            << QByteArray("multipart/mixed; boundary=\"b\"") << QByteArray()
            << QStringLiteral("one\n\n[Attachment: text/plain, notes.txt]");
        // A part without its own Content-Type is taken as plain text. The forwarded message is a
        // line, and its inner text is not shown.
        QTest::newRow("a forwarded article")
            << QByteArray("--b\n\nsee below\n--b\nContent-Type: message/rfc822\n\n"
                          "Subject: inner\nContent-Type: text/plain\n\ninner text\n--b--")
            << QByteArray("multipart/mixed; boundary=b") << QByteArray()
            << QStringLiteral("see below\n\n[Attachment: message/rfc822]");
        // CR and LF decoded in an encoded file name become blanks, as they do in a subject.
        QTest::newRow("a file name with a line break")
            << QByteArray("--b\nContent-Type: text/plain\n\nx\n--b\n"
                          "Content-Type: image/png; name=\"=?UTF-8?Q?a=0D=0Ab.png?=\"\n\n\n--b--")
            << QByteArray("multipart/mixed; boundary=b") << QByteArray()
            << QStringLiteral("x\n\n[Attachment: image/png, a  b.png]");
        // A file name split over RFC 2231 continuations, with a charset and percent escapes, is
        // joined and decoded.
        QTest::newRow("an attached message named in RFC 2231")
            << QByteArray("--b\n\nsee below\n--b\nContent-Type: message/rfc822\n"
                          "Content-Disposition: attachment;\n filename*0*=UTF-8''Kurs%C3%BC;\n filename*1=bersicht.eml\n\n"
                          "Subject: inner\n\ninner text\n--b--")
            << QByteArray("multipart/mixed; boundary=b") << QByteArray()
            << QStringLiteral("see below\n\n[Attachment: message/rfc822, Kurs\u00fcbersicht.eml]");
        // A file is never the text: a part attached or named by a file name
        // is a line; the text is the first text part that is no file,
        // within an alternative its plain form.
        const QByteArray html = "--b\nContent-Type: text/html; charset=utf-8\n\n<p>Kurse im Anhang.</p>\n";
        // The same text part header is reused by the rows below, each marking it as a file in a
        // different way.
        const QByteArray kurse = "Content-Type: text/plain; charset=utf-8";
        // In each row the text part counts as a file: by an attachment disposition, by a name in
        // its type, or by an inline disposition that gives a file name. So the HTML part is the
        // text.
        for (const auto &[name, head] :
             {std::pair{"a text file attached to an HTML text", kurse + "\nContent-Disposition: attachment; filename=\"kurse.txt\""},
              std::pair{"a text file named in its type alone", kurse + "; name=\"kurse.txt\""},
              std::pair{"a text file shown inline by name", kurse + "\nContent-Disposition: inline; filename=kurse.txt"}})
            QTest::newRow(name) << html + "--b\n" + head + "\n\nZETA;12,50\n--b--" << QByteArray("multipart/mixed; boundary=b")
                                << QByteArray() << QStringLiteral("Kurse im Anhang.\n\n[Attachment: text/plain, kurse.txt]");
        // When the only text part is a file, no text is shown, only its line.
        QTest::newRow("an attached text alone")
            << "--b\n" + kurse + "\nContent-Disposition: attachment; filename=kurse.txt\n\nZETA;12,50\n--b--"
            << QByteArray("multipart/mixed; boundary=b") << QByteArray() << QStringLiteral("[Attachment: text/plain, kurse.txt]");
        // In multipart/mixed, the first text part is the text even when it is HTML. The later
        // plain part with no file name becomes an unnamed line.
        QTest::newRow("an HTML text before a plain one") << html + "--b\n" + kurse + "\n\nZETA;12,50\n--b--"
                                                         << QByteArray("multipart/mixed; boundary=b") << QByteArray()
                                                         << QStringLiteral("Kurse im Anhang.\n\n[Attachment: text/plain]");
        // In multipart/alternative, the plain form is the text, even though the HTML form comes
        // first.
        QTest::newRow("an alternative, its HTML form first")
            << QByteArray("--a\nContent-Type: text/html\n\n<p>x <b>y</b></p>\n--a\nContent-Type: text/plain\n\nx *y*\n--a--")
            << QByteArray("multipart/alternative; boundary=a") << QByteArray() << QStringLiteral("x *y*\n\n[Attachment: text/html]");
        // Preformatted text keeps its lines and blanks.
        QTest::newRow("a price table in <pre>")
            << QByteArray("<p>Kurse:</p>\n<pre>\nSymbol  Kurs   +/-\nZETA   12.50  +0.25\n\tBETA    8.10  -0.05\n</pre><p>Gru&szlig;</p>")
            << QByteArray("text/html; charset=utf-8") << QByteArray()
            << QStringLiteral("Kurse:\nSymbol  Kurs   +/-\nZETA   12.50  +0.25\n\tBETA    8.10  -0.05\nGru\u00df");
        // A uuencoded file: one line for it, its block taken out of the text.
        const QByteArray uu = "begin 644 a b.gif\n#86)C\n`\nend\n";
        // The uuencoded block is cut out of the text, and the signature after it stays. The file
        // line goes at the end, and its name keeps its blank.
        QTest::newRow("uuencoded, no MIME headers") << "see\n\n" + uu + "\n-- \nAnn" << QByteArray() << QByteArray()
                                                    << QStringLiteral("see\n\n-- \nAnn\n\n[Attachment: application/octet-stream, a b.gif]");
        // Blanks in place of backquotes still mark the block's lines. A second block, empty and
        // with no line end after "end", also becomes a line.
        QTest::newRow("two uuencoded files, spaces for backquotes")
            << "one\n" + QByteArray(uu).replace('`', ' ') + "two\nbegin 600 c\n\nend" << QByteArray() << QByteArray()
            << QStringLiteral("one\ntwo\n\n[Attachment: application/octet-stream, a b.gif]\n"
                              "[Attachment: application/octet-stream, c]");
        // A uuencoded block inside a plain MIME part is taken out in the same way.
        QTest::newRow("uuencoded in a plain part")
            << "--b\nContent-Type: text/plain\n\nx\n" + uu + "--b--" << QByteArray("multipart/mixed; boundary=b")
            << QByteArray() << QStringLiteral("x\n\n[Attachment: application/octet-stream, a b.gif]");
        // Files in base64 or yEnc: one line each, as a uuencoded one. The
        // text around a yEnc file (8-bit lines) is read on its own.
        QTest::newRow("a file in base64")
            << QByteArray("see\nbegin-base64 644 kurse 3.csv\nU3ltYm9sO0t1cnMKWkVUQTsxMiw1MAo=\n====\nAnn")
            << QByteArray() << QByteArray()
            << QStringLiteral("see\nAnn\n\n[Attachment: application/octet-stream, kurse 3.csv]");
        // The yEnc data bytes are not valid UTF-8. Because the surrounding lines are read apart
        // from them, the greeting still decodes as UTF-8.
        QTest::newRow("a yEnc file in undeclared UTF-8")
            << QByteArray("Gr\xc3\xbc\xc3\x9f" "e,\n\n=ybegin line=128 size=6 name=chart 1.gif\n"
                          "q\x93\xa3\x2a=}\xff\n=yend size=6 crc32=2d0c5a4e\n\n-- \nAnn")
            << QByteArray() << QByteArray()
            << QStringLiteral("Gr\u00fc\u00dfe,\n\n-- \nAnn\n\n[Attachment: application/octet-stream, chart 1.gif]");
        // A part of a multi-part yEnc file, with its =ypart line, becomes one line named after the
        // whole file. The text before it uses the declared charset.
        QTest::newRow("a part of a yEnc file, in a declared text")
            << QByteArray("Teil 2:\n=ybegin part=2 total=3 line=128 size=9000 name=kurse.zip\n=ypart begin=3001 end=6000\n"
                          "\xe9\x80\x9f\n\xa0\n=yend size=3000 part=2 pcrc32=abcdef01")
            << QByteArray("text/plain; charset=iso-8859-1") << QByteArray("8bit")
            << QStringLiteral("Teil 2:\n\n[Attachment: application/octet-stream, kurse.zip]");
        // Texts that only look like one stay as they are.
        for (const QByteArray &text :
             {QByteArray("begin 644 a.gif\n#86)C\n`\n"), QByteArray("begin 644 a.gif\n#86)C\nend"),
              QByteArray("begin 644 a.gif\nthis is text\n`\nend"), QByteArray("begin 644\n`\nend"),
              QByteArray("begin the meeting\n`\nend"), QByteArray("begin 644 a.gif\nend"),
              QByteArray("begin 644 a.gif\n#86)C\nM\n`\nend"), QByteArray("begin-base64 644 a.csv\nU3lt\n"),
              QByteArray("begin-base64 644 b.csv\nnot base64\n===="), QByteArray("=ybegin line=128 size=4 name=a\nxyzw"),
              QByteArray("=ybegin line=128 name=a\nxyzw\n=yend"), QByteArray("=ybegin size=4 name=a\nxy\n=ybegin size=2 name=b")})
            QTest::newRow(("looks like a file: " + text.left(text.indexOf('\n', 6))).constData())
                << text << QByteArray() << QByteArray() << QString::fromLatin1(text);
        // A multipart type with no boundary named cannot be split, so the body is shown raw.
        QTest::newRow("several parts, no boundary named")
            << QByteArray("--b\nContent-Type: text/plain\n\nx\n--b--") << QByteArray("multipart/mixed")
            << QByteArray() << QStringLiteral("--b\nContent-Type: text/plain\n\nx\n--b--");
    }
    void body()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, encoding);
        // The text is produced from the bytes and the two header values alone; no reply or header
        // object is involved.
        QTEST(NewsText::Body(text, type, encoding), "shown");
    }

    // A server's line or name: UTF-8 where it is, else the code page.
    void fromServer()
    {
        // Valid UTF-8 is read as UTF-8.
        QCOMPARE(NewsText::FromServer("de.alt.b\xc3\xb6rse"), QStringLiteral("de.alt.b\u00f6rse"));
        // A byte that is not valid UTF-8 makes the line fall back to the code page.
        QCOMPARE(NewsText::FromServer("alt.caf\xe9"), QStringLiteral("alt.caf\u00e9"));
        // Plain ASCII comes through unchanged.
        QCOMPARE(NewsText::FromServer("411 No such group"), QStringLiteral("411 No such group"));
    }

    void noSuchArticle_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<bool>("missing");
        // Only the codes for a missing article, 423 and 430, count as missing. The walk can skip
        // those numbers, as missingArticlesAreSkipped shows.
        QTest::newRow("no article with that number") << QByteArray("423 No such article number 1") << true;
        QTest::newRow("no such article (older servers)") << QByteArray("430 No such article: 1") << true;
        // A 420 or a login request is a different failure, not a gap in the group.
        QTest::newRow("no current article") << QByteArray("420 Current article number 1 is invalid") << false;
        QTest::newRow("a login asked for") << QByteArray("480 Authentication required for command") << false;
    }
    void noSuchArticle()
    {
        QFETCH(QByteArray, status);
        // The reply carries no lines; only its status code decides.
        QTEST(Nntp::NoSuchArticle(Reply{"STAT 1", status, {}}), "missing");
    }

    void groupReply()
    {
        // The reply's fields are count, first, last and name. Here the count and the first number
        // are both 2.
        const auto r = Nntp::ParseGroup("211 2 2 3 misc.invest.stocks group selected");
        QVERIFY(r);
        QCOMPARE(r->first, QByteArray("2"));
        QCOMPARE(r->last, QByteArray("3"));
        QVERIFY(!Nntp::ParseGroup("411 no such group"));
        // A field that is not all digits makes the whole reply rejected, not partly read.
        QVERIFY(!Nntp::ParseGroup("211 2 2x 3 g"));
    }

    void outsideText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("group");
        QTest::addColumn<bool>("number");
        // A trailing blank is accepted in a group name, but a blank inside one is not.
        QTest::newRow("name") << QByteArray("alt.b ") << true << false;
        QTest::newRow("blanks") << QByteArray("   ") << false << false;
        QTest::newRow("inner blank") << QByteArray("a b") << false << false;
        // A line break would end the command line early and put the rest on a line of its own, so
        // the name is refused.
        QTest::newRow("line break") << QByteArray("a\r\nQUIT") << false << false;
        // Digits alone are the only text usable as an article number, and they also pass as a
        // group name.
        QTest::newRow("digits") << QByteArray("42") << true << true;
        // Non-ASCII bytes are allowed in a group name.
        QTest::newRow("UTF-8") << QByteArray("de.alt.b\xc3\xb6rse") << true << false;
        // A sign is allowed in a group name but not in a number.
        QTest::newRow("signed") << QByteArray("+4") << true << false;
        // Empty text is refused for both.
        QTest::newRow("empty") << QByteArray() << false << false;
    }
    void outsideText()
    {
        QFETCH(QByteArray, text);
        QTEST(Nntp::GroupNameUsable(text), "group");
        QTEST(Nntp::ArticleNumberUsable(text), "number");
    }

    void categories_data()
    {
        QTest::addColumn<QByteArray>("caption");
        QTest::addColumn<QList<QByteArray>>("rows");
        // A line without "=" ("ab") is skipped. The other lines come back with the "=" turned into
        // a tab.
        QTest::newRow("short line skipped") << QByteArray("Options")
                                            << QList<QByteArray>{"Option trading\tmisc.invest.options"};
        // The last section has no line end after its final row and is still read.
        QTest::newRow("last section, no line end") << QByteArray("Personal Finance")
                                                   << QList<QByteArray>{"Money talk\tmisc.invest.personal"};
        // A caption counts only as a bracketed header line, not when it appears inside a row's
        // text.
        QTest::newRow("caption inside a line is no header") << QByteArray("Futures")
                                                            << QList<QByteArray>{"Futures and Options\tmisc.invest.futures"};
        // A caption with no section gives no rows.
        QTest::newRow("missing") << QByteArray("Bonds") << QList<QByteArray>{};
    }
    void categories()
    {
        QFETCH(QByteArray, caption);
        const QByteArray file = "[Futures]\r\nFutures and Options=misc.invest.futures\r\n[Options]\r\nab\r\n"
                                "Option trading=misc.invest.options\r\n[Personal Finance]\r\n"
                                "Money talk=misc.invest.personal";
        // The same file, once on its own and once behind a 40000-byte line, must give the same
        // rows.
        QTEST(Nntp::CategoryRows(file, caption), "rows");
        // No size limit: the same file behind 40 000 characters.
        QTEST(Nntp::CategoryRows(QByteArray(40000, 'x') + "\r\n" + file, caption), "rows");
    }

    void myList()
    {
        // Empty lines are dropped, a trailing blank stays, and a last line with no line end is
        // kept.
        QCOMPARE(Nntp::MyListRows("alt.a\n\nalt.b \n"), (QList<QByteArray>{"alt.a", "alt.b "}));
        // CR LF line ends are removed just as LF ones are.
        QCOMPARE(Nntp::MyListRows("a.b\r\nc.d"), (QList<QByteArray>{"a.b", "c.d"}));
    }
};

TW_TEST(tst_nntprules)
#include "tst_nntprules.moc"
