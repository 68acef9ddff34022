// The quote list export in every kind, from the Reports popup: bytes
// compared with golden files, and the update's date in each shape.
#include "ReportFixture.h"
#include "common/TestRegistry.h"
#include "platform/Figure.h"
#include "platform/FlexGridModel.h"
#include "platform/SaveDialog.h"
#include "reports/QuoteExport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QRegularExpression>
#include <QXmlStreamReader>

using tw::test::ReportFixture;
using tw::test::TestEnv;

// Qt Test class for the quote-list export. Slots fill the shared Stocks list and then call
// QuoteExport::Text or ExportDate directly, or go through the Reports popup with f.ChooseReport.
// They check the bytes written, the save dialog, the clipboard and the message log.
class tst_export : public QObject {
    Q_OBJECT
    ReportFixture f;

    // The two stocks of the golden files: IBM quoted yesterday, MSFT today.
    static void TwoStocks()
    {
        // Stocks[0] already exists from the fixture; this changes its fields in place.
        StockRecord &i = Stocks[0];
        i.LastSale = "101 1/4";
        i.DChange = "+1.25";
        i.PChange = "+1.25%";
        i.Volume = "870";
        i.TodayHigh = "102";
        i.TodayLow = "100 1/2";
        i.Bid = "101";
        i.Ask = "101 1/2";
        i.LTS = "100";
        i.Opens = "100";
        i.PreClose = "100";
        i.High52 = "126";
        i.Low52 = "54";
        i.EPS = "3.95";
        i.pe = "25.6";
        i.DPS = "0.60";
        i.Exchange = "NYSE";
        i.industry = "Computers & Peripherals";
        i.LastUpdate = "Jun 12";
        // AddStock returns a reference to the record it appended, so the fields set through m land
        // in the list. MSFT leaves Bid, Ask, the 52-week and the per-share fields unassigned, so
        // the golden files also cover empty fields.
        StockRecord &m = ReportFixture::AddStock("MSFT", "Microsoft Corp");
        m.LastSale = "25 1/4";
        m.DChange = "-0.10";
        m.PChange = "-0.40%";
        m.Volume = "40";
        m.TodayHigh = "25 1/2";
        m.TodayLow = "24 3/4";
        m.Opens = "25";
        m.Exchange = "NASDAQ";
        m.industry = "Software";
        // A time of day as the update, one of the shapes exportDate maps to the day of the run.
        m.LastUpdate = "4:01pm";
    }

    // The rows of comma-separated text as an RFC 4180 reader sees them; a
    // row ends with CR LF, or with CR alone as the Excel kind writes it.
    static QList<QByteArrayList> ReadCsv(const QByteArray &text)
    {
        QList<QByteArrayList> rows;
        QByteArrayList row;
        QByteArray field;
        // While quoted is true, commas and line breaks are field text. This is what lets a name
        // with CR LF stay in one field in delimitedColumns.
        bool quoted = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (quoted) {
                // Inside quotes, a doubled quote gives one quote character and skips the second. A
                // lone quote ends the quoting but not the field, so "a"b reads as ab.
                if (c != '"')
                    field += c;
                else if (i + 1 < text.size() && text[i + 1] == '"')
                    field += text[++i];
                else
                    quoted = false;
            } else if (c == '"') {
                // A quote opens quoting wherever it appears, not only at the start of a field.
                quoted = true;
            } else if (c == ',') {
                row << field;
                field.clear();
            } else if (c == '\r' || c == '\n') {
                // CR LF counts as one row end, and a lone CR or LF ends a row too. For example,
                // "a,b\r\nc" gives the rows [a,b] and [c].
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                    ++i;
                row << field;
                field.clear();
                rows << row;
                row.clear();
            } else {
                field += c;
            }
        }
        // A last row without a line end is still kept. Text that ends with a line end adds no
        // empty row, and empty text gives no rows at all.
        if (!row.isEmpty() || !field.isEmpty())
            rows << (row << field);
        return rows;
    }

    // Every export lands under the fixture's root, which is what lets fileKinds count the files
    // there.
    QString Out(const QString &name) const { return f.env->root() + u'/' + name; }

private Q_SLOTS:
    void init()
    {
        f.Start();
        CurrentView = QStringLiteral("Current");
    }
    void cleanup() { f.Stop(); }

    void fileKinds_data()
    {
        // item is the popup entry passed to ChooseReport; golden names both the target file and
        // the file to compare with. proposed and filter are what the save dialog must offer.
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("filter");
        const QString text = QStringLiteral("Text File (*.txt)");
        // Popup items and golden numbers differ. The golden files follow the kind numbers Text
        // takes, with comma 0, Excel 7 and XML 15, while items follow their place in the popup.
        QTest::newRow("comma") << 2 << "export_0.txt" << "Comma-Delimited" << text;
        QTest::newRow("tab") << 1 << "export_1.txt" << "Tab-Delimited.txt" << text;
        QTest::newRow("quicken pre 5") << 3 << "export_2.txt" << "Quicken pre 5.0" << text;
        QTest::newRow("quicken 5") << 4 << "export_3.txt" << "Quicken 5.0 or later" << text;
        QTest::newRow("metastock") << 5 << "export_4.txt" << "MetaStock" << text;
        QTest::newRow("quote link") << 6 << "export_5.txt" << "Quote Link" << text;
        QTest::newRow("prodigy") << 7 << "export_6.txt" << "Prodigy Quotetrack" << text;
        QTest::newRow("excel") << 8 << "export_7.csv" << "Excel" << "Excel File (*.csv)";
        QTest::newRow("xml") << 16 << "export_15.xml" << "Stocks.XML" << "XML File (*.xml)";
    }
    void fileKinds()
    {
        QFETCH(int, item);
        QFETCH(QString, golden);
        QFETCH(QString, proposed);
        QFETCH(QString, filter);
        TwoStocks();
        const QString path = Out(golden);
        // The old file at the chosen path must be replaced by the export.
        TestEnv::WriteAll(path, "the old export");
        // Files whose names differ only in letter case are the user's own.
        TestEnv::WriteAll(Out(golden.toUpper()), "upper");
        TestEnv::WriteAll(Out(golden.left(1).toUpper() + golden.mid(1)), "capital");
        // The next save dialog answers with this path instead of waiting for a user.
        SaveDialog::QueueAnswer(path);
        f.ChooseReport(item);
        QCOMPARE(SaveDialog::Shown().size(), 1);
        QCOMPARE(SaveDialog::Shown()[0].defaultFileName, proposed);
        QCOMPARE(SaveDialog::Shown()[0].filters, QStringList{filter});
        // MatchesGolden compares the written bytes with the golden file of the same name.
        QVERIFY(ReportFixture::MatchesGolden(TestEnv::ReadAll(path), golden));
        QCOMPARE(TestEnv::ReadAll(Out(golden.toUpper())), QByteArray("upper"));
        QCOMPARE(TestEnv::ReadAll(Out(golden.left(1).toUpper() + golden.mid(1))), QByteArray("capital"));
        // Exactly three files: the export and the two case variants. No temporary or extra file is
        // left behind.
        QCOMPARE(QDir(f.env->root()).entryList(QDir::Files).size(), 3);
        // A successful export opens nothing and shows no message.
        QVERIFY(Shell::Opened().isEmpty());
        QVERIFY(Dialogs::Log().isEmpty());
    }

    // A file that cannot be written: one message, and what stood there as
    // it was.
    void failedExport()
    {
        TwoStocks();
        const QString path = Out(QStringLiteral("Excel.csv"));
        // The chosen path is a directory holding a file, so writing the export there has to fail.
        QDir().mkpath(path);
        TestEnv::WriteAll(path + QStringLiteral("/keep.txt"), "kept");
        // The lower-case name is a separate file that the failed write must leave alone.
        TestEnv::WriteAll(Out(QStringLiteral("excel.csv")), "the user's own");
        SaveDialog::QueueAnswer(path);
        f.ChooseReport(8);
        // Exactly one message for the failure, whose text starts as checked below.
        QCOMPARE(Dialogs::Log().size(), 1);
        QVERIFY(Dialogs::Log()[0].text.startsWith(QStringLiteral("The file could not be written")));
        QCOMPARE(TestEnv::ReadAll(path + QStringLiteral("/keep.txt")), QByteArray("kept"));
        QCOMPARE(TestEnv::ReadAll(Out(QStringLiteral("excel.csv"))), QByteArray("the user's own"));
    }

    void clipboard()
    {
        TwoStocks();
        // Popup item 15 copies to the clipboard without a save dialog.
        f.ChooseReport(15);
        QVERIFY(SaveDialog::Shown().isEmpty());
        const QByteArray tab = TestEnv::ReadAll(ReportFixture::Golden(QStringLiteral("export_1.txt")));
        // The clipboard holds the tab kind's bytes, all but the golden file's last two bytes.
        QCOMPARE(QGuiApplication::clipboard()->text().toLatin1(), tab.chopped(2));
    }

    void cancelWritesNothing()
    {
        TwoStocks();
        f.ChooseReport(2); // the dialog is cancelled
        QCOMPARE(SaveDialog::Shown().size(), 1);
        // Not even an empty file is created when the dialog is cancelled.
        QCOMPARE(QDir(f.env->root()).entryList(QDir::Files), QStringList());
        QVERIFY(Dialogs::Log().isEmpty());
    }

    // A free slot ends the list for every kind but Quote Link; a volume that
    // is no number is an empty field; XML escapes what markup would read.
    void oddRecords_data()
    {
        // kind is passed straight to QuoteExport::Text, and text is either the whole output or,
        // for XML, a fragment it must contain.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("text");
        // The list is IBM, a free slot and ZZ. The comma kind stops at the free slot, so ZZ is
        // missing, and the volume "n/a" becomes the empty fifth field.
        QTest::newRow("comma stops at a free slot") << 0 << QByteArray("IBM,AT&T <x>,,,n/a,,,,,,,,,,,,,,A & B,\r\n");
        // Quote Link writes its date line and then a line for every slot: the free slot as padding
        // and a zero, then ZZ.
        QTest::newRow("quote link goes on") << 5 << QByteArray("06/13/03\r\nIBM        0\r\n        0\r\nZZ        0\r\n");
        QTest::newRow("quicken volume no number") << 3 << QByteArray("IBM  0 0 0 0 06/13/03\r\n");
        QTest::newRow("metastock volume no number") << 4 << QByteArray("IBM,d,06/13/03,0,0,0,0,,0\r\n");
        QTest::newRow("xml escapes") << 15 << QByteArray("<Name>AT&amp;T &lt;x&gt;</Name>\r\n");
        // In the XML industry, "A & B" becomes "A  and  B" in quotes. The blanks around & stay and
        // "and" brings its own blanks.
        QTest::newRow("xml industry") << 15 << QByteArray("<industry>\"A  and  B\"</industry>\r\n");
        // Kind 9 produces no bytes at all.
        QTest::newRow("formats without a layout") << 9 << QByteArray();
    }
    void oddRecords()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, text);
        Stocks[0].Name = "AT&T <x>";
        Stocks[0].Volume = "n/a";
        Stocks[0].industry = "A & B";
        // An empty symbol and name make the free slot that ends the list for most kinds.
        ReportFixture::AddStock("", "");
        ReportFixture::AddStock("ZZ", "Zed");
        // The run date of 13 June 2003 makes the expected dated rows carry 06/13/03.
        const QByteArray out = QuoteExport::Text(int16_t(kind), QDate(2003, 6, 13));
        // The XML kind writes a whole document, so only the fragment is checked; the other kinds
        // are compared byte for byte.
        if (kind == 15)
            QVERIFY2(out.contains(text), out.constData());
        else
            QCOMPARE(out, text);
    }

    // Names in the 8-bit code page and with a control byte: the document
    // parses and reads back the names, the control byte dropped.
    void xmlParses()
    {
        // The expected names below show 0xE9 coming back as é and 0x80 as €, so the export
        // converts these 8-bit bytes before writing XML.
        Stocks[0].Name = "Nestl\xe9 \x80 S.A.";
        Stocks[0].industry = "Food & Drink";
        // The BEL in the name and the ESC in the update must be dropped, while the tab stays. The
        // chained assignment works because AddStock returns a reference.
        ReportFixture::AddStock("CTL", "Bell\x07 Co\tTab").LastUpdate = "4:01pm\x1b";
        const QByteArray xml = QuoteExport::Text(15, QDate(2003, 6, 13));
        // The declaration must be the first thing written, followed by CR LF.
        QVERIFY(xml.startsWith("<?xml version=\"1.0\"?>\r\n"));
        QXmlStreamReader reader(xml);
        QStringList names, updates, industries;
        // Only leaf elements are read. The Stocks and Stock containers are skipped because
        // readElementText would stop with an error at their child elements.
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString name = reader.name().toString();
            if (name == QLatin1String("Stocks") || name == QLatin1String("Stock"))
                continue;
            const QString text = reader.readElementText();
            if (name == QLatin1String("Name"))
                names << text;
            else if (name == QLatin1String("LastUpdate"))
                updates << text;
            else if (name == QLatin1String("industry"))
                industries << text;
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(names, (QStringList{QStringLiteral("Nestl\u00e9 \u20ac S.A."), QStringLiteral("Bell Co\tTab")}));
        // Stocks[0] keeps its empty update, so the first LastUpdate element is empty. CTL's update
        // loses its ESC and reads "4:01pm".
        QCOMPARE(updates, (QStringList{QString(), QStringLiteral("4:01pm")}));
        // An empty industry is written as two quote characters, and the & in the first becomes "
        // and ".
        QCOMPARE(industries, (QStringList{QStringLiteral("\"Food  and  Drink\""), QStringLiteral("\"\"")}));
    }

    // Names with a comma, a quote, a line break or a formula's first
    // character: every row has its 20 columns, and the Excel file shows
    // such a name as text while signed numbers stay numbers.
    void delimitedColumns_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArrayList>("names");
        // The comma kind keeps names as they are, quoting where needed. The Excel kind puts an
        // apostrophe before names starting with =, @ or +, but not before the one with a comma.
        QTest::newRow("comma") << 0
                               << QByteArrayList{"Smith, Barney & Co", "=HYPERLINK(\"x\")", "@Home\r\nNetwork", "+Plus"};
        QTest::newRow("excel") << 7
                               << QByteArrayList{"Smith, Barney & Co", "'=HYPERLINK(\"x\")", "'@Home\r\nNetwork", "'+Plus"};
    }
    void delimitedColumns()
    {
        QFETCH(int, kind);
        QFETCH(QByteArrayList, names);
        TwoStocks();
        Stocks[0].Name = "Smith, Barney & Co";
        // A volume with comma digit groups must stay one field.
        Stocks[0].Volume = "1,234,500";
        Stocks[1].Name = "=HYPERLINK(\"x\")";
        Stocks[1].EPS = "-1 1/4";
        // An industry of a lone "-" starts no formula, so it must be written bare.
        ReportFixture::AddStock("HOME", "@Home\r\nNetwork").industry = "-";
        ReportFixture::AddStock("PLUS", "+Plus").DChange = "+0.50";
        // Four rows: the CR LF inside "@Home" has to stay inside a quoted field, or the row count
        // and the 20 columns would not hold.
        const QList<QByteArrayList> rows = ReadCsv(QuoteExport::Text(int16_t(kind), QDate(2003, 6, 13)));
        QCOMPARE(rows.size(), 4);
        for (const QByteArrayList &row : rows)
            QCOMPARE(row.size(), 20);
        // Column 1 is the name.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(rows[i][1], names[i]);
        // Columns 4, 2, 3, 14 and 18 hold volume, DChange, PChange, EPS and industry. Signed
        // numbers there get no apostrophe in either kind.
        QCOMPARE(rows[0][4], QByteArray("1,234,500"));
        QCOMPARE(rows[1][2], QByteArray("-0.10"));
        QCOMPARE(rows[1][3], QByteArray("-0.40%"));
        QCOMPARE(rows[1][14], QByteArray("-1 1/4"));
        QCOMPARE(rows[2][18], QByteArray("-"));
        QCOMPARE(rows[3][2], QByteArray("+0.50"));
    }

    // The Excel kind writes as a number every field the grid sorts as one,
    // and only a text that would start a formula gets the apostrophe: a
    // lone sign, or one followed by blanks only, starts none.
    void excelNumbers_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("number");
        QTest::addColumn<bool>("guarded");
        QTest::addColumn<QByteArray>("written"); // empty: as it stands
        // The grid takes "- 1/4" as a number, and the Excel kind rewrites it with a whole part as
        // "-0 1/4"; bareFractions shows the same rewrite.
        QTest::newRow("blank after the minus") << QByteArray("- 1/4") << true << false << QByteArray("-0 1/4");
        QTest::newRow("blank after the plus, per cent") << QByteArray("+ 0.25%") << true << false << QByteArray();
        QTest::newRow("exponent") << QByteArray("+1.5E-2") << true << false << QByteArray();
        QTest::newRow("fraction with a digit group") << QByteArray("-1,025 1/4") << true << false << QByteArray();
        QTest::newRow("signed per cent") << QByteArray("-0.40%") << true << false << QByteArray();
        QTest::newRow("signed dollars") << QByteArray("-$5") << true << false << QByteArray();
        QTest::newRow("formula") << QByteArray("=1+1") << false << true << QByteArray();
        QTest::newRow("at sign") << QByteArray("@SUM(A1)") << false << true << QByteArray();
        QTest::newRow("sign and a word") << QByteArray("-Dash") << false << true << QByteArray();
        QTest::newRow("sign, blank and a word") << QByteArray("- Dash") << false << true << QByteArray();
        QTest::newRow("fraction over zero") << QByteArray("-1/0") << false << true << QByteArray();
        QTest::newRow("figure and more") << QByteArray("+1 1/4 x") << false << true << QByteArray();
        // A lone sign, or a sign with blanks only, is neither sorted as a number nor guarded.
        QTest::newRow("bare minus") << QByteArray("-") << false << false << QByteArray();
        QTest::newRow("bare plus") << QByteArray("+") << false << false << QByteArray();
        QTest::newRow("minus and blanks") << QByteArray("-  ") << false << false << QByteArray();
        QTest::newRow("plus and a blank") << QByteArray("+ ") << false << false << QByteArray();
        QTest::newRow("bare equals") << QByteArray("=") << false << false << QByteArray();
        QTest::newRow("at sign and a blank") << QByteArray("@ ") << false << false << QByteArray();
    }
    void excelNumbers()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, number);
        QFETCH(bool, guarded);
        QFETCH(QByteArray, written);
        // An empty written value means the value is expected unchanged.
        if (written.isEmpty())
            written = value;
        // DChange is column 2 of the row.
        Stocks[0].DChange = value;
        const QList<QByteArrayList> rows = ReadCsv(QuoteExport::Text(7, QDate(2003, 6, 13)));
        QCOMPARE(rows.size(), 1);
        // A guarded value must be the written text with one apostrophe in front.
        QCOMPARE(rows[0][2], guarded ? "'" + written : written);
        // The grid puts numbers before texts, and the empty text before
        // every other.
        FlexGridModel grid;
        grid.SetCols(1);
        grid.SetRows(2);
        // Row 0 holds the empty text and row 1 the value. After sorting, the value comes first
        // only if the grid takes it for a number, since the empty text precedes every other text.
        grid.SetText(0, 0, QString());
        grid.SetText(1, 0, QString::fromLatin1(value));
        grid.SortRows(0, 1, 0, false);
        // Example: "-0.40%" sorts to row 0, so the comparison is true. "=1+1" stays behind the
        // empty text, so it is false.
        QCOMPARE(grid.Text(0, 0) == QString::fromLatin1(value), number);
    }

    // A figure with no whole part is written with one in every kind that
    // writes the figures as they stand, so a spreadsheet reads a number
    // (a bare "1/8" is 8 January to it, "-5/8" a text); the same figure,
    // and only in the figure columns: a name or an update's "6/12" stays.
    void bareFractions_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("written");
        // A bare "1/8" is written "0 1/8"; a sign stays in front and any blank after it is
        // dropped.
        QTest::newRow("unsigned") << QByteArray("1/8") << QByteArray("0 1/8");
        QTest::newRow("plus") << QByteArray("+1/8") << QByteArray("+0 1/8");
        QTest::newRow("minus") << QByteArray("-5/8") << QByteArray("-0 5/8");
        QTest::newRow("minus and a blank") << QByteArray("- 1/4") << QByteArray("-0 1/4");
        QTest::newRow("plus and a blank") << QByteArray("+ 3/16") << QByteArray("+0 3/16");
        QTest::newRow("whole part kept") << QByteArray("-2 1/4") << QByteArray("-2 1/4");
        QTest::newRow("zero whole kept") << QByteArray("0 1/8") << QByteArray("0 1/8");
        QTest::newRow("decimal kept") << QByteArray("-0.625") << QByteArray("-0.625");
        // "1/0" is no figure, so it is written unchanged, and it is the only row the regular
        // expression below must reject.
        QTest::newRow("over zero is no figure") << QByteArray("1/0") << QByteArray("1/0");
    }
    void bareFractions()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, written);
        // A name of "1/2" and an update of "6/12" have the fraction shape, but they must come out
        // unchanged.
        Stocks[0].Name = "1/2";
        Stocks[0].DChange = value;
        Stocks[0].Low52 = value;
        Stocks[0].EPS = value;
        Stocks[0].LastUpdate = "6/12";
        // What both spreadsheets take for a number: a signed whole number, a
        // blank and a fraction, or a decimal.
        static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+( \\d+/[1-9]\\d*)?|\\d*\\.\\d+)$"));
        const struct {
            int16_t kind;
            char separator;
        } kinds[] = {{0, ','}, {1, '\t'}, {7, ','}, {14, '\t'}};
        for (const auto &k : kinds) {
            // trimmed drops the trailing line end, so the last field compares without it.
            const QByteArrayList fields = QuoteExport::Text(k.kind, QDate(2003, 6, 13)).trimmed().split(k.separator);
            QCOMPARE(fields.size(), 20);
            // Columns 2, 13 and 14 hold DChange, Low52 and EPS, the three figure fields set above.
            for (const int column : {2, 13, 14}) {
                QCOMPARE(fields[column], written);
                // Figure::Of must give the same value for the written text and the original, so
                // adding a whole part keeps the value.
                QCOMPARE(Figure::Of(QString::fromLatin1(fields[column])), Figure::Of(QString::fromLatin1(value)));
                // Every written figure but "1/0" must match.
                QCOMPARE(number.match(QString::fromLatin1(fields[column])).hasMatch(), written != "1/0");
            }
            QCOMPARE(fields[1], QByteArray("1/2"));
            QCOMPARE(fields[19], QByteArray("6/12"));
        }
        // The clipboard holds what the tab kind writes.
        f.ChooseReport(15);
        QCOMPARE(QGuiApplication::clipboard()->text().toLatin1().split('\t').value(2), written);
    }

    void exportDate_data()
    {
        QTest::addColumn<QByteArray>("lastUpdate");
        QTest::addColumn<QByteArray>("date");
        // The run date is Friday 13 June 2003. "Jun 12" falls before it, so it gets this year.
        QTest::newRow("month and day") << QByteArray("Jun 12") << QByteArray("06/12/03");
        // 31 December comes after the run day, so it is the previous year's.
        QTest::newRow("december") << QByteArray("Dec 31") << QByteArray("12/31/02");
        QTest::newRow("time of day") << QByteArray("4:01pm") << QByteArray("06/13/03");
        QTest::newRow("time of day, blank") << QByteArray("10:15 AM") << QByteArray("06/13/03");
        QTest::newRow("time of day, zone") << QByteArray("4:01pm ET") << QByteArray("06/13/03");
        QTest::newRow("time of day, blank and zone") << QByteArray("10:15 AM EDT") << QByteArray("06/13/03");
        QTest::newRow("seconds, 24 hours, zone") << QByteArray("16:01:05 GMT") << QByteArray("06/13/03");
        // Whatever follows a time but a date: the day of the run.
        QTest::newRow("time, zone and a stop") << QByteArray("4:01PM ET.") << QByteArray("06/13/03");
        QTest::newRow("time, zone spelled out") << QByteArray("4:01pm Eastern") << QByteArray("06/13/03");
        QTest::newRow("time, zone in brackets") << QByteArray("4:01pm (ET)") << QByteArray("06/13/03");
        QTest::newRow("time, zone and a note") << QByteArray("4:01pm ET - delayed") << QByteArray("06/13/03");
        QTest::newRow("time, one-letter marker") << QByteArray("7:05a ET") << QByteArray("06/13/03");
        QTest::newRow("time, seconds and a note") << QByteArray("16:01:05 (delayed 20 min)") << QByteArray("06/13/03");
        QTest::newRow("time, a note with a month's name") << QByteArray("4:01pm ET, may be delayed") << QByteArray("06/13/03");
        // A time followed by a date: that date; a weekday: the last such day.
        QTest::newRow("time then month and day") << QByteArray("4:01pm Jun 12") << QByteArray("06/12/03");
        QTest::newRow("time, weekday, month and day") << QByteArray("4:01pm ET Thu, June 5") << QByteArray("06/05/03");
        QTest::newRow("time then day and month") << QByteArray("16:01 12 Jun") << QByteArray("06/12/03");
        QTest::newRow("time then a list date") << QByteArray("4:01pm 6/2/2000") << QByteArray("06/02/00");
        QTest::newRow("time then month/day") << QByteArray("4:01pm 6/12") << QByteArray("06/12/03");
        // The latest Thursday up to the run is 12 June. For "Sat" it is 7 June, and "Friday" is
        // the run day itself.
        QTest::newRow("time then yesterday's weekday") << QByteArray("4:01pm Thu") << QByteArray("06/12/03");
        QTest::newRow("time then today's weekday") << QByteArray("4:01pm Friday") << QByteArray("06/13/03");
        QTest::newRow("time then Saturday") << QByteArray("10:15 AM Sat") << QByteArray("06/07/03");
        QTest::newRow("quote list date") << QByteArray("6/2/2000") << QByteArray("06/02/00");
        QTest::newRow("quote list short year") << QByteArray("12/25/99") << QByteArray("12/25/99");
        QTest::newRow("month in small letters") << QByteArray("jun 12") << QByteArray("06/12/03");
        QTest::newRow("one-digit day") << QByteArray("Jun 2") << QByteArray("06/02/03");
        QTest::newRow("empty") << QByteArray() << QByteArray("06/13/03");
        // Other forms of the time: no date, the day of the run.
        QTest::newRow("hour, blank, marker and zone") << QByteArray("4 PM ET") << QByteArray("06/13/03");
        QTest::newRow("hour and marker") << QByteArray("4pm") << QByteArray("06/13/03");
        QTest::newRow("time with a point") << QByteArray("4.01pm") << QByteArray("06/13/03");
        QTest::newRow("time with points in the marker") << QByteArray("10:15 a.m. EDT") << QByteArray("06/13/03");
        // Other forms and places of the date.
        QTest::newRow("date before the time") << QByteArray("Dec 5 4:01pm") << QByteArray("12/05/02");
        QTest::newRow("time then a dashed year-month-day") << QByteArray("4:01pm 2004-03-09") << QByteArray("03/09/04");
        QTest::newRow("time then day-month") << QByteArray("4:01pm 5-Dec") << QByteArray("12/05/02");
        QTest::newRow("day-month-year") << QByteArray("5-Dec-02 4:01pm") << QByteArray("12/05/02");
        QTest::newRow("month, day and year") << QByteArray("Dec 5, 2002") << QByteArray("12/05/02");
        QTest::newRow("list date before the time") << QByteArray("6/1/2001 4:01PM") << QByteArray("06/01/01");
        QTest::newRow("list date, blanks around") << QByteArray(" 6/2/2000 ") << QByteArray("06/02/00");
        QTest::newRow("weekday alone") << QByteArray("Thu") << QByteArray("06/12/03");
        // A text that names no real date: the day of the run.
        QTest::newRow("a day the month lacks") << QByteArray("4:01pm Feb 30") << QByteArray("06/13/03");
        // Month 13 and day 45 name no date, so the day of the run is used.
        QTest::newRow("no month thirteen") << QByteArray("13/45/03") << QByteArray("06/13/03");
        QTest::newRow("no date at all") << QByteArray("N/A") << QByteArray("06/13/03");
        QTest::newRow("month without its day") << QByteArray("4:01pm ET, Dec") << QByteArray("06/13/03");
        // A leap day without its year: the last one.
        QTest::newRow("leap day") << QByteArray("Feb 29") << QByteArray("02/29/00");
    }
    void exportDate()
    {
        QFETCH(QByteArray, lastUpdate);
        QFETCH(QByteArray, date);
        // ExportDate takes the update text and the run date and returns MM/DD/YY.
        QCOMPARE(QuoteExport::ExportDate(lastUpdate, QDate(2003, 6, 13)), date);
    }

    // A date without its year is the latest such day up to the run's, at
    // the turn of a year and in mid-year; a year written after the month
    // and day, with or without an apostrophe, is the date's.
    void exportDateRunDays_data()
    {
        QTest::addColumn<QByteArray>("lastUpdate");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QByteArray>("date");
        // Run dates on both sides of a year's turn and one mid-year.
        const QDate newYear(2004, 1, 2), newYearsEve(2003, 12, 31), midYear(2003, 6, 13);
        QTest::newRow("new year: last year's december") << QByteArray("Dec 31 4:00pm") << newYear << QByteArray("12/31/03");
        QTest::newRow("new year: list form") << QByteArray("12/31") << newYear << QByteArray("12/31/03");
        QTest::newRow("new year: day-month") << QByteArray("4:01pm 30-Dec") << newYear << QByteArray("12/30/03");
        QTest::newRow("new year: today") << QByteArray("Jan 2") << newYear << QByteArray("01/02/04");
        // 3 January comes after a 2 January run, so it is 3 January 2003.
        QTest::newRow("new year: tomorrow is a year back") << QByteArray("Jan 3") << newYear << QByteArray("01/03/03");
        QTest::newRow("new year: weekday") << QByteArray("4:01pm Wed") << newYear << QByteArray("12/31/03");
        QTest::newRow("eve: today") << QByteArray("Dec 31") << newYearsEve << QByteArray("12/31/03");
        QTest::newRow("eve: january") << QByteArray("Jan 1") << newYearsEve << QByteArray("01/01/03");
        QTest::newRow("mid-year: today") << QByteArray("Jun 13") << midYear << QByteArray("06/13/03");
        // 14 June is a day past the run, so it is the 2002 one.
        QTest::newRow("mid-year: tomorrow") << QByteArray("Jun 14") << midYear << QByteArray("06/14/02");
        QTest::newRow("mid-year: december") << QByteArray("Dec 31 4:00pm") << midYear << QByteArray("12/31/02");
        // Run on 1 March 2004, Feb 29 2004 has passed. Run on 28 February 2004 it has not, so 2000
        // is used.
        QTest::newRow("leap day after it") << QByteArray("Feb 29") << QDate(2004, 3, 1) << QByteArray("02/29/04");
        QTest::newRow("leap day before it") << QByteArray("Feb 29") << QDate(2004, 2, 28) << QByteArray("02/29/00");
        // A two-digit year after the comma is the date's year, so "04" gives 2004.
        QTest::newRow("comma, two digits") << QByteArray("Dec 5, 04") << QDate(2005, 1, 2) << QByteArray("12/05/04");
        QTest::newRow("comma, two digits, mid-year") << QByteArray("Jun 12, 03") << QDate(2004, 6, 13) << QByteArray("06/12/03");
        QTest::newRow("apostrophe") << QByteArray("Dec 5 '04") << midYear << QByteArray("12/05/04");
        QTest::newRow("comma and apostrophe") << QByteArray("Dec 5, '02 4:01pm") << newYear << QByteArray("12/05/02");
        QTest::newRow("two digits, then the time") << QByteArray("Jun 12, 03 4:01pm") << newYear << QByteArray("06/12/03");
        QTest::newRow("four digits, new year") << QByteArray("Dec 31, 2003") << newYear << QByteArray("12/31/03");
        // "10 PM" is an hour, not the year 2010. The latest 5 December up to mid-June 2003 is in
        // 2002.
        QTest::newRow("an hour is no year") << QByteArray("Dec 5, 10 PM") << midYear << QByteArray("12/05/02");
        QTest::newRow("an hour with points is no year") << QByteArray("Jun 12, 10 a.m.") << newYear << QByteArray("06/12/03");
        QTest::newRow("a time is no year") << QByteArray("Jun 12, 16:01") << newYear << QByteArray("06/12/03");
    }
    void exportDateRunDays()
    {
        QFETCH(QByteArray, lastUpdate);
        QFETCH(QDate, today);
        QFETCH(QByteArray, date);
        QCOMPARE(QuoteExport::ExportDate(lastUpdate, today), date);
    }

    // Texts of the shapes the quote pages and lists give, put together in
    // every way: a time with or without a colon, its marker and zone, a date
    // in one form before or after it, a note. The date field of every dated
    // kind is the date the text names, else the day of the run, and always
    // a real date written MM/DD/YY.
    void exportDateGenerated_data()
    {
        QTest::addColumn<QByteArray>("date"); // as the text holds it; empty: none
        QTest::addColumn<QByteArray>("named");
        // The run day of 13 June 2003 in the export's form.
        const QByteArray run = "06/13/03";
        QTest::newRow("no date") << QByteArray() << run;
        QTest::newRow("month and day") << QByteArray("Jun 12") << QByteArray("06/12/03");
        QTest::newRow("month spelled out") << QByteArray("June 12") << QByteArray("06/12/03");
        QTest::newRow("month with a stop") << QByteArray("Jun. 12") << QByteArray("06/12/03");
        QTest::newRow("month in capitals") << QByteArray("JAN 5") << QByteArray("01/05/03");
        QTest::newRow("day and month") << QByteArray("12 Jun") << QByteArray("06/12/03");
        QTest::newRow("day-month") << QByteArray("5-Dec") << QByteArray("12/05/02");
        QTest::newRow("month, day and year") << QByteArray("Dec 5, 2002") << QByteArray("12/05/02");
        QTest::newRow("day-month-year") << QByteArray("5-Dec-02") << QByteArray("12/05/02");
        QTest::newRow("year-month-day") << QByteArray("2004-03-09") << QByteArray("03/09/04");
        QTest::newRow("list date") << QByteArray("6/2/2000") << QByteArray("06/02/00");
        // A four-digit year is cut to its last two digits.
        QTest::newRow("list date, later year") << QByteArray("12/28/2026") << QByteArray("12/28/26");
        QTest::newRow("month/day/yy") << QByteArray("3/9/04") << QByteArray("03/09/04");
        // A month and day without a year: 9 March is before the run, so 2003.
        QTest::newRow("month/day") << QByteArray("3/9") << QByteArray("03/09/03");
        QTest::newRow("weekday") << QByteArray("Thu") << QByteArray("06/12/03");
        QTest::newRow("weekday, month and day") << QByteArray("Thu, June 5") << QByteArray("06/05/03");
        QTest::newRow("saturday") << QByteArray("Sat") << QByteArray("06/07/03");
        QTest::newRow("a day the month lacks") << QByteArray("Feb 30") << run;
        QTest::newRow("no month thirteen") << QByteArray("13/45") << run;
    }
    void exportDateGenerated()
    {
        QFETCH(QByteArray, date);
        QFETCH(QByteArray, named);
        const QDate today(2003, 6, 13);
        static const QRegularExpression form(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d\\d)$"));
        // Twelve time forms, with and without colon, marker, blank or seconds, plus the empty one.
        const QByteArrayList times = {"",      "4:01pm", "4:01 PM",   "4:01PM",     "7:05a", "4pm",
                                      "4 PM",  "4.01pm", "4.01 p.m.", "10:15 a.m.", "16:01", "16:01:05"};
        const QByteArrayList zones = {"", " ET", " EDT", " (ET)", " Eastern", " GMT"};
        const QByteArrayList notes = {"", " - delayed", " *", " (delayed 20 min)", ", may be delayed", "\t"};
        // Where each kind puts the date, after splitting its line.
        const struct {
            int16_t kind;
            char separator;
            int field;
        } kinds[] = {{2, ',', 2}, {3, ' ', 6}, {4, ',', 2}, {6, ',', 1}};
        Stocks[0].LastSale = "1";
        int tried = 0;
        for (const QByteArray &time : times) {
            for (const QByteArray &zone : zones) {
                // A zone without a time is skipped. That leaves 1 + 11 × 6 = 67 clocks, times 6
                // notes, times 3 texts, times 4 kinds, for 4824 checks.
                if (time.isEmpty() && !zone.isEmpty())
                    continue;
                for (const QByteArray &note : notes) {
                    const QByteArray clock = time + zone;
                    // The date goes after the clock, before it, or in an "as of" phrase. trimmed
                    // drops the blank left by an empty part before the note is added.
                    const QByteArrayList texts = {
                        (clock + ' ' + date).trimmed() + note,
                        (date + ' ' + clock).trimmed() + note,
                        "as of " + date + (clock.isEmpty() ? QByteArray() : ", " + clock) + note,
                    };
                    for (const QByteArray &text : texts) {
                        Stocks[0].LastUpdate = text;
                        for (const auto &k : kinds) {
                            const QByteArrayList fields =
                                QuoteExport::Text(k.kind, today).trimmed().split(k.separator);
                            // Quotes are removed because a kind may quote its date field.
                            const QByteArray field = fields.value(k.field).replace('"', "");
                            const QRegularExpressionMatch m = form.match(QString::fromLatin1(field));
                            const QByteArray what = "kind " + QByteArray::number(k.kind) + ", \"" + text + "\": " + field;
                            // The field must be MM/DD/YY and a real date. Century 2000 is used
                            // only to test the month and day, and it keeps 29 February valid for
                            // "00".
                            QVERIFY2(m.hasMatch() && QDate(2000 + m.captured(3).toInt(), m.captured(1).toInt(),
                                                           m.captured(2).toInt()).isValid(),
                                     what.constData());
                            // It must also be the date the text names, or the run day when it
                            // names none.
                            QVERIFY2(field == named, what.constData());
                            ++tried;
                        }
                    }
                }
            }
        }
        // Guards against the loops running fewer cases than the 4824 counted above.
        QVERIFY(tried > 1000);
    }
};

// Registers the class with the project's test registry.
TW_TEST(tst_export)
#include "tst_export.moc"
