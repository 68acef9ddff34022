#pragma once
#include <QString>
#include <QStringList>

// The per-user data folder: sets, portfolio, cache, reports and the error log
// live below it. Set once at start-up (tests: one per case).
extern QString AppFolder;

namespace AppPaths {
// $XDG_DATA_HOME/Zandor/Tickerwatch
QString DefaultAppFolder();

// The page cache under AppFolder: the folders start-up makes, parents before
// their children, and the three the Options window can empty.
QStringList CacheFolders();
QString DataSheetFolder(); // AppFolder + "/Cache/DataSheet"
QString NewsFolder();      // AppFolder + "/Cache/News"
QString ReportsFolder();   // AppFolder + "/Cache/Reports"

// The files under AppFolder that the program replaces whole: a save writes
// the new image beside the file, under its name and six letters or digits,
// and renames it over the file. Their writers take their paths from here,
// and the start-up sweep removes the temporaries of exactly these.
enum class WholeFile {
    StockSet,  // "Set0.dat" .. "Set20.dat"
    Portfolio, // "Portfolio.dat"
    US,        // "US.dat", the index table
    LayOut,    // "LayOut.dat"
    MyList,    // "server.lst", the newsgroups' My List
};
constexpr int StockSets = 21;
QString WholeFilePath(WholeFile file, int set = 0);
QStringList WholeFiles(); // every one of them, each set's too

// Removes what an interrupted save of the program's own files left behind:
// the named temporary of a whole-file save ("Set3.dat.aB3xYz",
// "server.lst.x7Yz09", the settings store's "Tickerwatch.reg.Qw12Er"), a
// cache page or report written beside its old copy (".part",
// "IBM Calls.htm.Ab12Cd") and a headline file being cut (".txt.new").
// Anything else in those folders, the user's own files included, stays.
// Run once the program holds its single-instance lock, so no save is under
// way.
void RemoveLeftovers(const QString &settingsFile);
} // namespace AppPaths
