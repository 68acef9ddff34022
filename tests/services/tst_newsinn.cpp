// The newsgroup window against a stand-in for INN 2.7 (common/InnPeer):
// what a real server answers and leafnode never does. A connection INN
// takes for a feed's, a group whose first articles are gone, a refused
// list, group names in UTF-8, and articles as posted (encoded words, folded
// headers, 8-bit text, declared charsets and transfer encodings), each
// shown as a newsreader shows it.
#include "NewsWindow.h"
#include "common/InnPeer.h"
#include "common/LargePage.h"
#include "common/TestEnv.h"
#include "common/TestRegistry.h"
#include "common/ThreadUsage.h"
#include "core/AppFolder.h"
#include "platform/Dialogs.h"
#include "services/NewsText.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QProcess>
#include <memory>
#include <utility>
#include <zlib.h>

using namespace tw::test;

namespace {

// What a program writes to its standard output, given input; it must
// exit with 0.
QByteArray Run(const QString &program, const QStringList &args, const QByteArray &input)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted())
        return "did not start: " + program.toUtf8();
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(-1);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return "failed: " + p.readAllStandardError();
    return p.readAllStandardOutput();
}

// A file as a binary newsreader posts it in yEnc: each byte plus 42, the
// bytes a line cannot hold (NUL, LF, CR, "=", and a dot, tab or blank
// opening a line) escaped by "=" and plus 64 more, lines of 128.
QByteArray Yenc(const QByteArray &file, const QByteArray &name)
{
    QByteArray out = "=ybegin line=128 size=" + QByteArray::number(file.size()) + " name=" + name + '\n';
    QByteArray line;
    for (const char c : file) {
        const char e = char(uchar(c) + 42);
        if (e == '\0' || e == '\n' || e == '\r' || e == '=' || (line.isEmpty() && (e == '.' || e == '\t' || e == ' ')))
            line += '=' + QByteArray(1, char(uchar(e) + 64));
        else
            line += e;
        if (line.size() >= 128)
            out += std::exchange(line, QByteArray()) + '\n';
    }
    if (!line.isEmpty())
        out += line + '\n';
    const auto crc = crc32(0, reinterpret_cast<const Bytef *>(file.constData()), uInt(file.size()));
    return out + "=yend size=" + QByteArray::number(file.size()) + " crc32=" + QByteArray::number(quint32(crc), 16) + '\n';
}

// Article n of a group: its subject says its number.
QByteArray Numbered(quint64 n)
{
    return InnPeer::Article(n, "From: ann@example.test\nSubject: Article " + QByteArray::number(n) + "\n",
                            "text " + QByteArray::number(n) + "\n");
}

} // namespace

class tst_newsinn : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    News *ConnectTo(InnPeer &peer, const QByteArray &myList)
    {
        env->Set(QStringLiteral("NewsServer"), peer.hostPort());
        TestEnv::WriteAll(AppFolder + QStringLiteral("/server.lst"), myList);
        News *w = OpenNews();
        if (!w)
            return nullptr;
        ClickLabel(w->cmdConnect);
        return w->NewsConnected ? w : nullptr;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        env->CreateKeys();
    }
    void cleanup()
    {
        if (News *w = News::Loaded())
            delete w;
        env.reset();
    }

    // A cancel or an expiry leaves the group's low mark where it was until
    // the server's nightly run: the rows are exactly the articles there,
    // wherever the gaps are, and the walk is whole.
    void missingArticlesAreSkipped_data()
    {
        QTest::addColumn<QList<quint64>>("there"); // of the group's numbers 1 to 8
        QTest::newRow("every article there") << QList<quint64>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("the first gone") << QList<quint64>{2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("the first three gone") << QList<quint64>{4, 5, 6, 7, 8};
        QTest::newRow("a middle one gone") << QList<quint64>{1, 2, 3, 5, 6, 7, 8};
        QTest::newRow("the last gone") << QList<quint64>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("the first, a middle one and the last gone") << QList<quint64>{2, 3, 5, 6, 7};
        QTest::newRow("only the last there") << QList<quint64>{8};
        QTest::newRow("every article gone") << QList<quint64>{};
    }
    void missingArticlesAreSkipped()
    {
        QFETCH(QList<quint64>, there);
        InnPeer peer;
        InnPeer::Group g{"misc.invest.stocks", 1, 8, {}};
        QStringList numbers, subjects;
        for (quint64 n : there) {
            g.articles.insert(n, Numbered(n));
            numbers << QString::number(n);
            subjects << QStringLiteral("Article %1").arg(n);
        }
        peer.groups = {g};
        News *w = ConnectTo(peer, "misc.invest.stocks\n");
        QVERIFY(w);
        DoubleClickRow(w->FG_Groups, 1);
        QCOMPARE(Column(w->FG, 5, 2), numbers);
        QCOMPARE(Column(w->FG, 1, 2), subjects);
        QCOMPARE(StatusOf(w), QStringLiteral("Finished downloading headers."));
        QVERIFY(w->NewsConnected);
    }

    // A reader says MODE READER once after the greeting, as newsreaders do:
    // INN takes a connection from its own host or a feed peer as a feed
    // until then, and every group answers "401 MODE-READER". A server that
    // does not know the command, or asks for a login first, reads as before
    // (one that refuses readers ends the connection: tst_newsclient).
    void readerModeAskedOnce_data()
    {
        QTest::addColumn<bool>("feed");
        QTest::addColumn<QByteArray>("answer"); // to MODE READER; empty: INN's own
        QTest::newRow("INN's own host, taken as a feed") << true << QByteArray();
        QTest::newRow("a reader already") << false << QByteArray();
        QTest::newRow("a server without the command") << false << QByteArray("500 What?");
        QTest::newRow("a login asked for") << false << QByteArray("480 Authentication required for command");
    }
    void readerModeAskedOnce()
    {
        QFETCH(bool, feed);
        QFETCH(QByteArray, answer);
        InnPeer peer;
        peer.feed = feed;
        if (!answer.isEmpty())
            peer.refusals = {{"MODE", answer}};
        peer.groups = {{"misc.invest.stocks", 1, 3, {{1, Numbered(1)}, {3, Numbered(3)}}}};
        News *w = ConnectTo(peer, "misc.invest.stocks\n");
        QVERIFY(w);
        DoubleClickRow(w->FG_Groups, 1);
        QCOMPARE(Column(w->FG, 5, 2), (QStringList{"1", "3"}));
        QCOMPARE(StatusOf(w), QStringLiteral("Finished downloading headers."));
        QVERIFY(ShowArticle(w, 3));
        QCOMPARE(w->Text2->toPlainText(), QStringLiteral("text 3"));
        // Once a connection, right after its greeting.
        ClickLabel(w->cmdDisconnect);
        ClickLabel(w->cmdConnect);
        QVERIFY(w->NewsConnected);
        for (int connection : {0, 1}) {
            const QList<QByteArray> sent = peer.lines(connection);
            QVERIFY(!sent.isEmpty());
            QCOMPARE(sent.first(), QByteArray("MODE READER"));
            QCOMPARE(sent.count("MODE READER"), 1);
        }
    }

    // A server that will not give its list says so in its own line: no
    // row comes, the rows on show stay, and nothing says the list came.
    void refusedListIsTold_data()
    {
        QTest::addColumn<QByteArray>("refusal");
        QTest::newRow("a login asked for") << QByteArray("480 Authentication required for command");
        QTest::newRow("no access") << QByteArray("502 Read access denied");
        QTest::newRow("a fault") << QByteArray("503 Program fault - command not performed");
    }
    void refusedListIsTold()
    {
        QFETCH(QByteArray, refusal);
        InnPeer peer;
        peer.groups = {{"misc.invest.stocks", 1, 1, {{1, Numbered(1)}}}};
        peer.refusals = {{"LIST", refusal}};
        News *w = ConnectTo(peer, "alt.mine\n");
        QVERIFY(w);
        Dialogs::QueueAnswer(Dialogs::vbYes);
        ClickLabel(w->lblGroups[14]);
        QCOMPARE(peer.lines(), (QList<QByteArray>{"MODE READER", "LIST"}));
        QCOMPARE(StatusOf(w), QStringLiteral("Could not get the server list: ") + QString::fromLatin1(refusal));
        QCOMPARE(Column(w->FG_Groups, 1), QStringList{"alt.mine"});
        QVERIFY(w->NewsConnected);
        // The connection serves on: a group still opens.
        DoubleClickRow(w->FG_Groups, 1);
        QCOMPARE(peer.lines().last(), QByteArray("GROUP alt.mine"));
    }

    // Group names are UTF-8 on the wire. A server's name shows decoded and
    // opens as the server spelled it; a name the user typed, or My List
    // holds in the code page, goes to the server in UTF-8. A name that is
    // not UTF-8 (an older server's) shows in the code page and goes back
    // as the server spelled it.
    void groupNamesInUtf8()
    {
        InnPeer peer;
        const QByteArray boerse = "de.alt.b\xc3\xb6rse", cafe = "alt.caf\xe9";
        peer.groups = {{boerse, 1, 2, {{2, Numbered(2)}}}, {cafe, 1, 1, {{1, Numbered(1)}}}};
        News *w = ConnectTo(peer, "de.alt.b\xf6rse\r\n");
        QVERIFY(w);
        const QString shown = QStringLiteral("de.alt.b\u00f6rse");
        QCOMPARE(Column(w->FG_Groups, 1), QStringList{shown});
        // My List's name, held in the code page; then the same name typed.
        DoubleClickRow(w->FG_Groups, 1);
        QCOMPARE(Column(w->FG, 5, 2), QStringList{"2"});
        ClickLabel(w->lblNav[0]);
        Dialogs::QueueInput(shown);
        ClickLabel(w->lblGroups[17]);
        DoubleClickRow(w->FG_Groups, 2);
        QCOMPARE(Column(w->FG, 5, 2), QStringList{"2"});

        // The server's names.
        ClickLabel(w->lblNav[0]);
        Dialogs::QueueAnswer(Dialogs::vbYes);
        ClickLabel(w->lblGroups[14]);
        QCOMPARE(Column(w->FG_Groups, 1), (QStringList{shown, shown, shown, QStringLiteral("alt.caf\u00e9")}));
        DoubleClickRow(w->FG_Groups, 3);
        QCOMPARE(Column(w->FG, 5, 2), QStringList{"2"});
        ClickLabel(w->lblNav[0]);
        DoubleClickRow(w->FG_Groups, 4);
        QCOMPARE(Column(w->FG, 5, 2), QStringList{"1"});
        QCOMPARE(StatusOf(w), QStringLiteral("Finished downloading headers."));

        QList<QByteArray> opened;
        for (const QByteArray &line : peer.lines())
            if (line.startsWith("GROUP "))
                opened << line.mid(6);
        QCOMPARE(opened, (QList<QByteArray>{boerse, boerse, boerse, cafe}));
    }

    // An article as posted shows as a newsreader shows it: its subject and
    // sender with encoded words decoded and folded lines unfolded, undeclared
    // 8-bit text read as UTF-8 where it is, its text in its declared charset
    // and transfer encoding, an article of several parts by its first plain
    // text. Characters the code page lacks show whole.
    void articlesShowAsPosted_data()
    {
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("text");
        QTest::newRow("encoded words")
            << QByteArray("Subject: =?UTF-8?Q?Gr=C3=BC=C3=9Fe?=\nFrom: =?ISO-8859-1?Q?J=F6rg?= <joerg@example.test>\n")
            << QByteArray("plain\n") << QStringLiteral("Gr\u00fc\u00dfe")
            << QStringLiteral("J\u00f6rg <joerg@example.test>") << QStringLiteral("plain");
        QTest::newRow("8-bit UTF-8, declared")
            << QByteArray("Subject: B\xc3\xb6rse\nFrom: b\xc3\xb6rse@example.test\nMIME-Version: 1.0\n"
                          "Content-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: 8bit\n")
            << QByteArray("B\xc3\xb6rse heute\n") << QStringLiteral("B\u00f6rse")
            << QStringLiteral("b\u00f6rse@example.test") << QStringLiteral("B\u00f6rse heute");
        QTest::newRow("folded subject")
            << QByteArray("Subject: A subject that goes on\n\tover two lines\n  and a third\nFrom: ann@example.test\n")
            << QByteArray("x\n") << QStringLiteral("A subject that goes on over two lines  and a third")
            << QStringLiteral("ann@example.test") << QStringLiteral("x");
        QTest::newRow("folded encoded words")
            << QByteArray("Subject: =?UTF-8?Q?Caf=C3=A9?=\n =?UTF-8?Q?_au_lait?=\nFrom: ann@example.test\n")
            << QByteArray("x\n") << QStringLiteral("Caf\u00e9 au lait") << QStringLiteral("ann@example.test")
            << QStringLiteral("x");
        QTest::newRow("quoted-printable")
            << QByteArray("Subject: qp\nFrom: ann@example.test\nMIME-Version: 1.0\n"
                          "Content-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: quoted-printable\n")
            << QByteArray("Caf=C3=A9 and a long line that the poster's program broke with a soft =\nline break\n")
            << QStringLiteral("qp") << QStringLiteral("ann@example.test")
            << QStringLiteral("Caf\u00e9 and a long line that the poster's program broke with a soft line break");
        QTest::newRow("base64 in a charset of its own")
            << QByteArray("Subject: =?ISO-8859-7?B?yuHr5+zd8eE=?=\n"
                          "From: =?UTF-8?B?zqPOv8+Gzq/OsQ==?= <s@example.test>\n"
                          "MIME-Version: 1.0\nContent-Type: text/plain; charset=\"ISO-8859-7\"\n"
                          "Content-Transfer-Encoding: base64\n")
            << QByteArray("yuHr5+zd8eEg6+Hp\n") << QStringLiteral("\u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1")
            << QStringLiteral("\u03a3\u03bf\u03c6\u03af\u03b1 <s@example.test>")
            << QStringLiteral("\u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1 \u03bb\u03b1\u03b9");
        QTest::newRow("Latin-1 declared, 8-bit")
            << QByteArray("Subject: J\xf6rg\nFrom: ann@example.test\nContent-Type: text/plain; charset=iso-8859-1\n")
            << QByteArray("Gr\xfc\xdf" "e, J\xf6rg\n") << QStringLiteral("J\u00f6rg")
            << QStringLiteral("ann@example.test") << QStringLiteral("Gr\u00fc\u00dfe, J\u00f6rg");
        QTest::newRow("undeclared UTF-8 text")
            << QByteArray("Subject: \xe2\x82\xac 5 \xf0\x9f\x99\x82\nFrom: a@example.test\n")
            << QByteArray("\xe6\x97\xa5\xe6\x9c\xac \xe2\x82\xac\n") << QStringLiteral("\u20ac 5 \U0001F642")
            << QStringLiteral("a@example.test") << QStringLiteral("\u65e5\u672c \u20ac");

        // Articles with attachments or an HTML copy, as mail-and-news
        // programs write them: the first plain text part shows decoded, and
        // each other part in one line by its type and file name.
        const QByteArray mime = "From: ann@example.test\nMIME-Version: 1.0\n";
        QTest::newRow("an attachment")
            << mime + "Subject: Bericht\nContent-Type: multipart/mixed;\n"
                      " boundary=\"------------0Rv8mGvN3cAqBhCSbOCXJ2nK\"\nContent-Language: de-DE\n"
            << QByteArray("This is a multi-part message in MIME format.\n"
                          "--------------0Rv8mGvN3cAqBhCSbOCXJ2nK\n"
                          "Content-Type: text/plain; charset=UTF-8; format=flowed\n"
                          "Content-Transfer-Encoding: quoted-printable\n\n"
                          "Gr=C3=BC=C3=9Fe aus Z=C3=BCrich,\nder Bericht h=C3=A4ngt an.\n\n"
                          "--------------0Rv8mGvN3cAqBhCSbOCXJ2nK\n"
                          "Content-Type: application/pdf; name=\"Bericht Q3.pdf\"\n"
                          "Content-Disposition: attachment; filename=\"Bericht Q3.pdf\"\n"
                          "Content-Transfer-Encoding: base64\n\n"
                          "JVBERi0xLjQKJcOkw7zDtsOfCjIgMCBvYmoKPDwvTGVuZ3RoIDMgMCBSL0ZpbHRlci9GbGF0\n"
                          "ZURlY29kZT4+CnN0cmVhbQo=\n\n"
                          "--------------0Rv8mGvN3cAqBhCSbOCXJ2nK--\n")
            << QStringLiteral("Bericht") << QStringLiteral("ann@example.test")
            << QStringLiteral("Gr\u00fc\u00dfe aus Z\u00fcrich,\nder Bericht h\u00e4ngt an.\n\n"
                              "[Attachment: application/pdf, Bericht Q3.pdf]");
        QTest::newRow("an HTML copy")
            << mime + "Subject: Kaufen?\nContent-Type: multipart/alternative;\n"
                      " boundary=\"------------Fq1b3Fj2Ye8aN0Jp2Zw0UcQk\"\n"
            << QByteArray("This is a multi-part message in MIME format.\n"
                          "--------------Fq1b3Fj2Ye8aN0Jp2Zw0UcQk\n"
                          "Content-Type: text/plain; charset=UTF-8; format=flowed\n"
                          "Content-Transfer-Encoding: 7bit\n\n"
                          "Kaufen oder halten?\n\n"
                          "--------------Fq1b3Fj2Ye8aN0Jp2Zw0UcQk\n"
                          "Content-Type: text/html; charset=UTF-8\n"
                          "Content-Transfer-Encoding: 7bit\n\n"
                          "<!DOCTYPE html>\n<html>\n  <head>\n"
                          "    <meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\">\n"
                          "  </head>\n  <body>\n    <p>Kaufen oder <b>halten</b>?</p>\n  </body>\n</html>\n\n"
                          "--------------Fq1b3Fj2Ye8aN0Jp2Zw0UcQk--\n")
            << QStringLiteral("Kaufen?") << QStringLiteral("ann@example.test")
            << QStringLiteral("Kaufen oder halten?\n\n[Attachment: text/html]");
        QTest::newRow("an HTML copy and a picture")
            << mime + "Subject: Kurse\nContent-Type: multipart/mixed;\n boundary=\"------------mixed7Qz\"\n"
            << QByteArray("This is a multi-part message in MIME format.\n"
                          "--------------mixed7Qz\n"
                          "Content-Type: multipart/alternative;\n boundary=\"------------alt3Kp\"\n\n"
                          "--------------alt3Kp\n"
                          "Content-Type: text/plain; charset=ISO-8859-1\n"
                          "Content-Transfer-Encoding: quoted-printable\n\n"
                          "Kurs=FCbersicht anbei.\n\n"
                          "--------------alt3Kp\n"
                          "Content-Type: text/html; charset=ISO-8859-1\n"
                          "Content-Transfer-Encoding: quoted-printable\n\n"
                          "<html><body><p>Kurs=FCbersicht anbei.</p></body></html>\n\n"
                          "--------------alt3Kp--\n"
                          "--------------mixed7Qz\n"
                          "Content-Type: image/png; name=\"=?UTF-8?Q?Kurs=C3=BCbersicht=2Epng?=\"\n"
                          "Content-Disposition: attachment; filename*=UTF-8''Kurs%C3%BCbersicht.png\n"
                          "Content-Transfer-Encoding: base64\n\n"
                          "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA\n"
                          "60e6kgAAAABJRU5ErkJggg==\n\n"
                          "--------------mixed7Qz--\n")
            << QStringLiteral("Kurse") << QStringLiteral("ann@example.test")
            << QStringLiteral("Kurs\u00fcbersicht anbei.\n\n[Attachment: text/html]\n"
                              "[Attachment: image/png, Kurs\u00fcbersicht.png]");
        // A binary newsreader's yEnc file in a plain article of UTF-8 text.
        QByteArray file;
        for (int i = 0; i < 600; ++i)
            file += char(i * 7);
        QTest::newRow("a yEnc file")
            << QByteArray("Subject: Chart\nFrom: ann@example.test\n")
            << "Gr\xc3\xbc\xc3\x9f" "e, der Chart:\n\n" + Yenc(file, "chart 1.gif") + "\n-- \nAnn\n"
            << QStringLiteral("Chart") << QStringLiteral("ann@example.test")
            << QStringLiteral("Gr\u00fc\u00dfe, der Chart:\n\n-- \nAnn\n\n[Attachment: application/octet-stream, chart 1.gif]");
        QTest::newRow("a picture named in its type")
            << mime + "Subject: Chart\nContent-Type: multipart/mixed;\n"
                      "\tboundary=\"----=_NextPart_000_0007_01DB4A2E.5C3B2F60\"\n"
            << QByteArray("This is a multi-part message in MIME format.\n\n"
                          "------=_NextPart_000_0007_01DB4A2E.5C3B2F60\n"
                          "Content-Type: text/plain;\n\tcharset=\"iso-8859-1\"\n"
                          "Content-Transfer-Encoding: quoted-printable\n\n"
                          "Chart f=FCr heute.\n\n"
                          "------=_NextPart_000_0007_01DB4A2E.5C3B2F60\n"
                          "Content-Type: image/gif;\n\tname=\"chart.gif\"\n"
                          "Content-Transfer-Encoding: base64\n\n"
                          "R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7\n\n"
                          "------=_NextPart_000_0007_01DB4A2E.5C3B2F60--\n")
            << QStringLiteral("Chart") << QStringLiteral("ann@example.test")
            << QStringLiteral("Chart f\u00fcr heute.\n\n[Attachment: image/gif, chart.gif]");
    }
    // Articles as posting programs write them, made here by those
    // programs: Python's email package (an HTML text with a PDF or a text
    // file, an HTML text alone, one with a table in <pre>, a message
    // forwarded as an attachment, named in RFC 2231 or in its type) and
    // uuencode (a file in a plain text, and in a declared one; in base64).
    // Each shows its text as a newsreader shows it: an HTML text read (tags
    // dropped, references read, preformatted lines kept), every file in one
    // line by its name, never as the text.
    void articlesAsProgramsWriteThem_data()
    {
        QTest::addColumn<QByteArray>("script"); // its article follows its standard input
        QTest::addColumn<QStringList>("uuencode"); // its arguments: the file it encodes is the standard input
        QTest::addColumn<QString>("text");
        const QByteArray html = "'<html><head><title>Kurse</title><style>p{color:red}</style></head><body>"
                                "<p>Gr&uuml;&szlig;e aus <b>Z&uuml;rich</b>,</p>"
                                "<p>der Bericht h\u00e4ngt an &amp; <a href=\"https://example.test/\">mehr</a>.</p>"
                                "</body></html>'";
        const QString read = QStringLiteral("Gr\u00fc\u00dfe aus Z\u00fcrich,\nder Bericht h\u00e4ngt an & mehr.");
        QTest::newRow("HTML and a PDF")
            << "m.set_content(" + html + ", subtype='html')\n"
               "m.add_attachment(b'%PDF-1.4\\n%\\xe4\\xfc\\xf6\\xdf\\n', maintype='application', subtype='pdf',\n"
               "                 filename='Bericht Q3.pdf')\n"
            << QStringList() << read + QStringLiteral("\n\n[Attachment: application/pdf, Bericht Q3.pdf]");
        QTest::newRow("HTML alone") << "m.set_content(" + html + ", subtype='html', cte='quoted-printable')\n"
                                    << QStringList() << read;
        // A text file attached to an HTML text is no text of the article.
        QTest::newRow("HTML and a text file")
            << "m.set_content(" + html + ", subtype='html')\n"
               "m.add_attachment('Symbol;Kurs\\nZETA;12,50\\n', filename='kurse.txt')\n"
            << QStringList() << read + QStringLiteral("\n\n[Attachment: text/plain, kurse.txt]");
        QTest::newRow("HTML with a price table in <pre>")
            << QByteArray("m.set_content('<p>Kurse:</p><pre>\\nSymbol  Kurs   +/-\\nZETA   12.50  +0.25\\n"
                          "BETA    8.10  -0.05\\n</pre>', subtype='html')\n")
            << QStringList()
            << QStringLiteral("Kurse:\nSymbol  Kurs   +/-\nZETA   12.50  +0.25\nBETA    8.10  -0.05");
        const QByteArray inner = "inner = EmailMessage()\n"
                                 "inner['From'] = 'bob@example.test'\n"
                                 "inner['Subject'] = 'Kurse'\n"
                                 "inner.set_content('Die Kurse von heute.')\n"
                                 "m.set_content('Siehe die weitergeleitete Nachricht.')\n";
        QTest::newRow("a forward as attachment, its name in RFC 2231")
            << inner + "m.add_attachment(inner, filename='Kurs\u00fcbersicht vom 3. M\u00e4rz.eml')\n" << QStringList()
            << QStringLiteral("Siehe die weitergeleitete Nachricht.\n\n"
                              "[Attachment: message/rfc822, Kurs\u00fcbersicht vom 3. M\u00e4rz.eml]");
        QTest::newRow("a forward as attachment, named in its type")
            << inner + "m.add_attachment(inner, disposition='inline')\n"
                       "m.get_payload()[1].set_param('name', 'Kurse.eml')\n"
            << QStringList() << QStringLiteral("Siehe die weitergeleitete Nachricht.\n\n[Attachment: message/rfc822, Kurse.eml]");
        QTest::newRow("uuencoded in a plain article")
            << QByteArray("m = Message()\nfor k, v in head: m[k] = v\n"
                          "m.set_payload('Der Chart von heute:\\n\\n' + sys.stdin.read() + '\\n-- \\nAnn\\n')\n")
            << QStringList{"chart 1.gif"}
            << QStringLiteral("Der Chart von heute:\n\n-- \nAnn\n\n[Attachment: application/octet-stream, chart 1.gif]");
        QTest::newRow("in base64 in a plain article")
            << QByteArray("m = Message()\nfor k, v in head: m[k] = v\n"
                          "m.set_payload('Der Chart von heute:\\n\\n' + sys.stdin.read() + '\\n-- \\nAnn\\n')\n")
            << QStringList{"-m", "chart 1.gif"}
            << QStringLiteral("Der Chart von heute:\n\n-- \nAnn\n\n[Attachment: application/octet-stream, chart 1.gif]");
        QTest::newRow("uuencoded in a declared text, behind a PDF")
            << QByteArray("m.set_content('Der Chart:\\n' + sys.stdin.read() + 'Gru\u00df, Ann\\n')\n"
                          "m.add_attachment(b'%PDF-1.4\\n', maintype='application', subtype='pdf', filename='a.pdf')\n")
            << QStringList{"chart 1.gif"}
            << QStringLiteral("Der Chart:\nGru\u00df, Ann\n\n[Attachment: application/octet-stream, chart 1.gif]\n"
                              "[Attachment: application/pdf, a.pdf]");
    }
    void articlesAsProgramsWriteThem()
    {
        QFETCH(QByteArray, script);
        QFETCH(QStringList, uuencode);
        QFETCH(QString, text);
        // A file of every byte value, longer than one line of the encoding.
        QByteArray file;
        for (int i = 0; i < 300; ++i)
            file += char(i * 7);
        const QByteArray input = uuencode.isEmpty() ? QByteArray() : Run("/usr/bin/uuencode", uuencode, file);
        QVERIFY2(uuencode.isEmpty() || input.startsWith("begin"), input.constData());
        const QByteArray article = Run("/usr/bin/python3", {QStringLiteral("-c"), QString::fromUtf8(
            "import sys\n"
            "from email.message import EmailMessage, Message\n"
            "head = [('From', 'ann@example.test'), ('Newsgroups', 'misc.test'), ('Subject', 'Kurse')]\n"
            "m = EmailMessage()\n"
            "for k, v in head: m[k] = v\n" + script +
            "sys.stdout.buffer.write(m.as_bytes())\n")}, input);
        const qsizetype split = article.indexOf("\n\n");
        QVERIFY2(split > 0, article.constData());
        InnPeer peer;
        const QByteArray date = "Date: Wed, 09 Dec 2026 10:00:00 +0000\n";
        peer.groups = {{"misc.test", 1, 1, {{1, InnPeer::Article(1, article.left(split + 1) + date, article.mid(split + 2))}}}};
        News *w = ConnectTo(peer, "misc.test\n");
        QVERIFY(w);
        DoubleClickRow(w->FG_Groups, 1);
        QCOMPARE(Column(w->FG, 1, 2), QStringList{"Kurse"});
        QVERIFY(ShowArticle(w, 2));
        QCOMPARE(peer.lines().last(), QByteArray("BODY 1"));
        QCOMPARE(w->Text2->toPlainText(), text);
    }

    // An HTML article is read on a worker, as a page is, and shows whole:
    // one nested 50 000 <div> deep its text before, inside and after the
    // nesting, a report of a MB to its last line. The window's thread
    // spends no stretch of work near what reading the article takes here,
    // beyond what taking the same bytes as plain text from this server
    // costs it (processor time, both measured here, so a slow machine does
    // not change the outcome).
    void htmlArticlesReadAside_data()
    {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("nested 50 000 deep") << NestedArticle(50000, "Nachher") << QStringLiteral("Vorher\ntief")
                                            << QStringLiteral("tief\nNachher");
        QTest::newRow("a report of a MB") << ReportArticle(1024 * 1024, "Ende des Berichts")
                                          << QStringLiteral("Marktbericht\nAbsatz 0: Die Aktie von Zeta Corp.")
                                          << QStringLiteral("+0.7%\nEnde des Berichts");
    }
    void htmlArticlesReadAside()
    {
        QFETCH(QByteArray, html);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QByteArray type = "text/html; charset=UTF-8";
        const ThreadUsage before = ThreadUsage::Now();
        const QString read = NewsText::Body(html, type, "8bit");
        const qint64 readUs = (ThreadUsage::Now() - before).cpuUs;
        InnPeer peer;
        const auto article = [&html](quint64 n, const QByteArray &type) {
            return InnPeer::Article(n, "From: ann@example.test\nSubject: Bericht " + QByteArray::number(n)
                                           + "\nMIME-Version: 1.0\nContent-Type: " + type
                                           + "\nContent-Transfer-Encoding: 8bit\nDate: Wed, 09 Dec 2026 10:00:00 +0000\n",
                                    html);
        };
        peer.groups = {{"misc.test", 1, 2, {{1, article(1, "text/plain; charset=UTF-8")}, {2, article(2, type)}}}};
        News *w = ConnectTo(peer, "misc.test\n");
        QVERIFY(w);
        DoubleClickRow(w->FG_Groups, 1);
        QCOMPARE(Column(w->FG, 1, 2), (QStringList{"Bericht 1", "Bericht 2"}));
        const auto longestWhileShowing = [w](int row) {
            const LongestStretch stretch;
            if (!ShowArticle(w, row))
                return qint64(-1);
            QCoreApplication::processEvents(); // the last stretch ends
            return stretch.Us();
        };
        const qint64 plain = longestWhileShowing(2);
        QCOMPARE(w->Text2->toPlainText(), QString::fromUtf8(html).chopped(1));
        const qint64 longest = longestWhileShowing(3);
        const QString text = w->Text2->toPlainText();
        QCOMPARE(text, read);
        QVERIFY2(text.startsWith(first), qPrintable(text.left(200)));
        QVERIFY2(text.endsWith(last), qPrintable(text.right(200)));
        QVERIFY(plain >= 0);
        QVERIFY2(longest < plain + readUs / 4,
                 qPrintable(QStringLiteral("%1 us of work at once (%2 us for the plain text), reading the article %3 us")
                                .arg(longest)
                                .arg(plain)
                                .arg(readUs)));
    }

    void articlesShowAsPosted()
    {
        QFETCH(QByteArray, headers);
        QFETCH(QByteArray, body);
        QFETCH(QString, subject);
        QFETCH(QString, from);
        QFETCH(QString, text);
        InnPeer peer;
        const QByteArray date = "Date: Wed, 09 Dec 2026 10:00:00 +0000\n";
        peer.groups = {{"misc.test", 1, 1, {{1, InnPeer::Article(1, headers + date, body)}}}};
        News *w = ConnectTo(peer, "misc.test\n");
        QVERIFY(w);
        DoubleClickRow(w->FG_Groups, 1);
        QCOMPARE(Column(w->FG, 1, 2), QStringList{subject});
        QCOMPARE(Column(w->FG, 2, 2), QStringList{"Wed, 09 Dec 2026 10:00:00 +0000"});
        QCOMPARE(Column(w->FG, 3, 2), QStringList{from});
        // INN adds no Lines: header: the count is 0, as for any article without one.
        QCOMPARE(Column(w->FG, 4, 2), QStringList{"0"});
        QVERIFY(ShowArticle(w, 2));
        QCOMPARE(peer.lines().last(), QByteArray("BODY 1"));
        QCOMPARE(w->Text2->toPlainText(), text);
    }
};

TW_TEST(tst_newsinn)
#include "tst_newsinn.moc"
