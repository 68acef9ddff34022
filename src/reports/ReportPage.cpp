/*
 * Escapes outside text for HTML, turns PageTree rows into report rows, resolves page links, reads
 * cached sheets, dates pages and writes finished pages. A renderer reads a sheet with ReadSheet
 * and builds its body from HeadingRow and WriteRows, passing cell text through Escape. It names
 * its file with ReportFile and hands the text to Publish. Publish replaces the file, sweeps
 * letter-case variants and opens the page. ReadSheet and Publish call Misc::DoEvents so that
 * pending events run between these steps.
 */
#include "reports/ReportPage.h"

#include "collect/SheetCache.h"
#include "collect/UpdateJobs.h"
#include "core/AppFolder.h"
#include "core/Hosts.h"
#include "core/Misc.h"
#include "core/PageTree.h"
#include "platform/Dialogs.h"
#include "platform/Hourglass.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "reports/FileOut.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTime>

#include <sys/stat.h>

namespace ReportPage {

namespace {

bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// "&name;", "&#123;" or "&#x1F;" starting at at (which holds the "&").
bool StartsReference(QByteArrayView text, qsizetype at)
{
    // Scanning starts just after the "&": for example, "&#x1F;" takes the numeric branch, skips
    // the "x", reads "1F" as hex and succeeds on the ";".
    qsizetype i = at + 1;
    const qsizetype n = text.size();
    if (i < n && text[i] == '#') {
        ++i;
        const bool hex = i < n && (text[i] == 'x' || text[i] == 'X');
        if (hex)
            ++i;
        const qsizetype digits = i;
        while (i < n && (hex ? IsHex(text[i]) : (text[i] >= '0' && text[i] <= '9')))
            ++i;
        // At least one digit is required, so "&#;" and "&#x;" are not references and their "&"
        // gets escaped.
        return i > digits && i < n && text[i] == ';';
    }
    // A named reference must begin with a letter, so "&1a;" fails here.
    if (i >= n || !((text[i] >= 'a' && text[i] <= 'z') || (text[i] >= 'A' && text[i] <= 'Z')))
        return false;
    while (i < n && IsAlnum(text[i]))
        ++i;
    return i < n && text[i] == ';';
}

// An older report spelled in another letter case would shadow the new one
// for anything that matches names the way the cache does. Only the
// program's own report folder is swept, and never the file just written,
// which a folder that ignores case lists under the older spelling.
void DropCaseVariants(const QString &path)
{
    const QFileInfo target(path);
    // Both sides are compared canonically, so a relative or linked report folder still matches; an
    // empty root means the folder cannot be resolved, and nothing is deleted.
    const QString root = QFileInfo(ReportFolder()).canonicalFilePath();
    const QString folderPath = target.dir().canonicalPath();
    // Comparing against root plus "/" keeps a sibling folder whose name merely begins with the
    // root's name from passing as a subfolder.
    if (root.isEmpty() || (folderPath != root && !folderPath.startsWith(root + u'/')))
        return;
    struct stat written {};
    // The written file's device and inode identify it even when the folder lists it under a
    // different spelling.
    if (::stat(QFile::encodeName(path).constData(), &written) != 0)
        return;
    const QDir folder = target.dir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
        // Only other names that Text::SameName matches to the target are candidates.
        if (name == target.fileName() || !Text::SameName(name, target.fileName()))
            continue;
        const QString other = folder.filePath(name);
        struct stat st {};
        // A candidate with the same device and inode is the new report itself, so it is kept; only
        // a distinct file is removed.
        if (::stat(QFile::encodeName(other).constData(), &st) == 0
            && (st.st_dev != written.st_dev || st.st_ino != written.st_ino))
            QFile::remove(other);
    }
}

} // namespace

QByteArray Escape(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        // "&" stays bare only when it opens a complete reference, so "AT&T" becomes "AT&amp;T"
        // while "&nbsp;" is kept.
        case '&': out += StartsReference(text, i) ? "&" : "&amp;"; break;
        default: out += c; break;
        }
    }
    return out;
}

Written WriteRows(const PageTree &page, const QList<int> &rows,
                  const std::function<QByteArray(int at, const QByteArray &text)> &cell)
{
    Written w;
    for (int row : rows) {
        // The first row gets no "<tr>" because HeadingRow already ends with the opening "<TR>" of
        // the first data row.
        if (w.count++ > 0)
            w.rows += "<tr>\r\n";
        // at advances for every column, including None gaps, so a cell's index is its drawn column
        // rather than its position among the cells present.
        int at = 0;
        for (const int c : page.Columns(row)) {
            if (c != PageTree::None)
                w.rows += cell(at, page.Text(c));
            ++at;
        }
        w.rows += "</tr>\r\n";
    }
    return w;
}

QByteArray HeadingRow(std::initializer_list<const char *> headings)
{
    // Each heading is followed by CR LF, and the trailing "<TR>" opens the first data row, which
    // WriteRows leaves unopened.
    QByteArray out = "<TR>";
    for (const char *h : headings)
        out += QByteArray(h) + "\r\n";
    return out + "</TR>\r\n<TR>";
}

std::optional<QByteArray> PageLink(const QString &site, QByteArrayView prefix, QByteArrayView path)
{
    const QByteArray p = path.trimmed().toByteArray();
    const QByteArray lower = p.toLower();
    if (lower.startsWith("http://") || lower.startsWith("https://") || lower.startsWith("mailto:"))
        return Escape(p);
    // A scheme is what stands before a colon that comes before any "/", "?"
    // or "#"; a relative path has none.
    const qsizetype colon = p.indexOf(':');
    // For example, "javascript:x" has no "/" before its colon and is refused, while "/q?t=1:2" has
    // its colon after a "/" and stays relative.
    if (colon >= 0) {
        const QByteArray before = p.left(colon);
        if (!before.contains('/') && !before.contains('?') && !before.contains('#'))
            return std::nullopt;
    }
    // The prefix goes in front of the trimmed path, and Hosts::Url places the result on the site's
    // host.
    const QString address = Hosts::Url(site, QString::fromLatin1(prefix.toByteArray() + p));
    return Escape(address.toLatin1());
}

QByteArray ReadSheet(const QByteArray &symbol, const char *suffix)
{
    const QByteArray page = Misc::ReadFile(SheetCache::StockPage(symbol, QLatin1String(suffix)));
    Misc::DoEvents();
    return page;
}

QDate Today() { return UpdateJobs::Today(); }

QByteArray ShortDate(const QDate &date) { return Text::ToCp1252Html(QLocale().toString(date, QLocale::ShortFormat)); }

QByteArray LongTimeNow()
{
    // A fixed "h:mm:ss AP" pattern is used instead of the locale's format, so the stamp is always
    // 12-hour with AM or PM.
    return Text::ToCp1252Html(QLocale().toString(QTime::currentTime(), QStringLiteral("h:mm:ss AP")));
}

QString ReportFolder() { return AppPaths::ReportsFolder(); }

QString ReportFile(const QString &subfolder, const QByteArray &symbol, const QString &suffix)
{
    // An empty symbol returns empty quietly, without the message below.
    if (symbol.isEmpty())
        return {};
    if (!SheetCache::UsableSymbol(symbol)) {
        Dialogs::MsgBox(QStringLiteral("No page can be made for \"") + Text::FromCp1252(symbol)
                            + QStringLiteral("\": the symbol cannot be part of a file name."),
                        Dialogs::vbExclamation);
        return {};
    }
    // A suffix and subfolder pair with no kind gives an empty path, with no message.
    const SheetCache::StockKind *kind = SheetCache::FindKind(SheetCache::Folder::Reports, suffix, subfolder);
    if (!kind)
        return {};
    return SheetCache::FolderPath(SheetCache::Folder::Reports, subfolder) + u'/' + SheetCache::StockName(symbol, *kind);
}

void PlacePictures()
{
    for (const char *name : {"up.gif", "dn.gif", "bar.jpg", "gmb.jpg"}) {
        const QString target = AppFolder + u'/' + QLatin1String(name);
        // An existing file, including a user's replacement, is never overwritten.
        if (!QFileInfo::exists(target))
            QFile::copy(QStringLiteral(":/resources/pages/") + QLatin1String(name), target);
        // A copied resource is read-only; the user may replace it.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    }
}

bool Publish(const QString &path, const QByteArray &page)
{
    Misc::DoEvents();
    // The CR LF is appended here, so renderers need not end their text. On failure nothing below
    // runs: no sweep and no opening.
    if (!FileOut::Replace(path, page + "\r\n"))
        return false;
    // The sweep comes after the write, so the new file exists for the inode comparison.
    DropCaseVariants(path);
    Misc::DoEvents();
    {
        // The Hourglass is scoped to the Shell::Open call alone.
        const Hourglass hourglass;
        Shell::Open(path, QStringLiteral("No program could show the page. It was written to:\r\n")
                              + QDir::toNativeSeparators(path));
    }
    Misc::DoEvents();
    // The result is true even when no program could show the page; Shell::Open's message gives the
    // path.
    return true;
}

} // namespace ReportPage
