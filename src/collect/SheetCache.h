#pragma once
// The page cache: where every fetched page is kept, and the one way a name
// becomes a path there. Writers and readers spell the same file in different
// letter cases ("Upgrade.sh" and "Upgrade.Sh"), so names resolve to the file
// already on disk whatever its case. A symbol reaches a file name or a page
// address only through here.
#include <QByteArray>
#include <QList>
#include <QString>
#include <span>

namespace SheetCache {

// AppFolder + "/Cache/DataSheet" and AppFolder + "/Cache/News".
QString DataSheetFolder();
QString NewsFolder();

// A symbol that may become part of a file name and a page address: 1 to 20
// characters of letters, digits and ". ^ - _ =", never "..". Anything else
// (a blank, a path separator, a line end) is refused, and no page is fetched
// or written for it.
bool UsableSymbol(const QByteArray &symbol);

// The path of name inside folder: the file already there whose name matches
// without regard to case, else folder/name. Empty when name could leave the
// folder (a path separator, "." or "..", a control character) or is empty.
QString Resolve(const QString &folder, const QString &name);
// A fixed name of that folder (FixedNames); a stock's files come from
// StockFile.
QString DataSheet(const QString &name);
QString News(const QString &name);

// A symbol as it goes into a page address: everything but letters, digits
// and "-._~" percent-encoded.
QString ForUrl(const QByteArray &symbol);

// Writes a fetched page in place of the cached one: the old page stays
// whole until the new one is complete, and nothing is left half written.
// The cache is no user data, so the disk is not made to flush for it; the
// page keeps its length with it, so one that a power loss cut short reads
// as missing (SaveFile::ReadWhole), never as a shorter sheet. A
// write the disk refuses (full, read-only) is told once a run with the
// writer's reason (Misc::TellOncePerRun).
bool Store(const QString &file, const QByteArray &bytes);
// Tells, once a run, that a page could not be written and why: Store's
// refusal, and a writer's that adds to a page it cannot read.
void TellUnwritten(const QString &why, const QString &place);

// The market list page of a data-set key ("PG_Q" -> "BrPG_Q.Sh").
QString MarketList(const QString &key);

// --- whose file a name is ---
// A stock's files are its symbol followed by a suffix of its kind; the
// market pages and the jobs' working files have fixed names. Names match
// without regard to case, so a symbol could spell a fixed name ("M" and
// "_brp.Sh" make "M_BRP.Sh", the market's broker reports). Every name of
// either sort is in the tables below, and a stock's names are built only by
// StockName, which gives such a stock a name of its own; every other
// stock's files keep the names they always had.

enum class Folder { DataSheet, News, Reports };
// The folder's path; subfolder is one of the report folder's.
QString FolderPath(Folder folder, const QString &subfolder = {});

struct StockKind {
    Folder folder;
    const char *subfolder; // "" but for the reports
    const char *suffix;    // after the symbol
    bool working = false;  // a job's working file, gone when the job ends
};
// Every kind of file a stock has, the pages, headlines and reports.
std::span<const StockKind> StockKinds();
// The kind of that folder, subfolder and suffix (letter case aside);
// nullptr for none.
const StockKind *FindKind(Folder folder, const QString &suffix, const QString &subfolder = {});

struct FixedName {
    Folder folder;
    QString name;
    bool working; // a job's working file, not a page kept for a sheet
};
// Every file at the top of these folders with a name of its own. The jobs
// and sheets that use a name spell it too; a check makes sure every file an
// Update writes is here.
const QList<FixedName> &FixedNames();

// The file name of the stock's file of that kind: the symbol and the
// suffix, or, where that is a fixed name of the same folder, the symbol,
// "~" and the suffix ("M~_brp.Sh"): no symbol holds "~", so the name stays
// the stock's own. Empty for a symbol that may not become a file name.
QString StockName(const QByteArray &symbol, const StockKind &kind);
// The stock's file of the kind with that suffix in a cache folder (not the
// reports), resolved as DataSheet resolves a name; empty for an unusable
// symbol or a suffix no kind has.
QString StockFile(Folder folder, const QByteArray &symbol, const QString &suffix);
// A stock's page in the page cache ("_it.Sh").
QString StockPage(const QByteArray &symbol, const QString &suffix);

} // namespace SheetCache
