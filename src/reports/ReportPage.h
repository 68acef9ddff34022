#pragma once
// The report page frame. A report is read, then written: a renderer turns
// the bytes of one cached page (or the open set) into the page text, and
// Publish puts that text into its fixed file under the report folder and
// opens it. Every report and the summary page go through here, so the
// row and cell walk, the escaping of outside text,
// the footer stamp and the report folder's rules of a write (the letter
// case sweep, the opening) live here only.
//
// A sheet renderer asks the page's tree (core/PageTree), never its bytes,
// with the sheets' reading helpers where it reads what a sheet reads:
//   const auto tree = PageTree::Of(page);
//   for (int row : SheetReaders::StatementRows(*tree, "Annual Balance Sheet"))
//       for (int cell : tree->Cells(row))
//           use(tree->Text(cell));
#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class PageTree;

namespace ReportPage {

// A cached sheet is rendered twice, as a report page of its own and as a
// section of the summary page; the two differ in their templates only.
enum class Renderer { Report, Summary };

// Page and user text as it goes into HTML: "<", ">" and the double quote
// always escaped, "&" unless it starts a character reference, so a page's
// own "&nbsp;" keeps its meaning.
QByteArray Escape(QByteArrayView text);

// The rows as report rows: each row's cells (td and th alike) as
// cell(column, shown text) writes them (the column as drawn,
// PageTree::Columns), every row after the first opened with "<tr>", every
// row closed with "</tr>".
struct Written {
    QByteArray rows;
    int count = 0;
};
Written WriteRows(const PageTree &page, const QList<int> &rows,
                  const std::function<QByteArray(int at, const QByteArray &text)> &cell);
// "<TR>", the headings, "</TR>" and the "<TR>" of the first data row.
QByteArray HeadingRow(std::initializer_list<const char *> headings);

// The address of a link a page gives (an insider's page, a filing): a
// relative path goes on the site's host after `prefix`, a web or mail
// address stands as it is; escaped for an attribute. None for any other
// scheme, whose text is then shown without a link.
std::optional<QByteArray> PageLink(const QString &site, QByteArrayView prefix, QByteArrayView path);

// The symbol's cached page with that suffix ("_ee.Sh"), empty when it is
// not in the cache; yields once after reading.
QByteArray ReadSheet(const QByteArray &symbol, const char *suffix);

// Today as the reports date their pages; the clock tests set.
QDate Today();
// The system's display of a date and of the time now (short date, long time),
// in the page's code page like the rest of the page.
QByteArray ShortDate(const QDate &date);
QByteArray LongTimeNow();

// The report folder AppFolder/Cache/Reports and, inside it, the path of a
// stock's report, named as SheetCache::StockName names it; empty when the
// symbol is empty or the report is of no kind in SheetCache::StockKinds,
// and empty after a message when the symbol may not become part of a file
// name.
QString ReportFolder();
QString ReportFile(const QString &subfolder, const QByteArray &symbol, const QString &suffix);

// The pictures the pages refer to (up.gif, dn.gif, bar.jpg, gmb.jpg), our
// own, copied into AppFolder where each is missing; a user's own stay.
void PlacePictures();

// Replaces the report file by the page followed by CR LF (atomically; an
// older report of the same name in another letter case goes too) and opens
// it in the browser. A failed write shows one message, keeps the old file,
// opens nothing and answers false. A page no program can show is still
// written (true): one message says where.
bool Publish(const QString &path, const QByteArray &page);

} // namespace ReportPage
