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

// The user's files under AppFolder that the program replaces whole (through
// SaveFile, as it does every file it writes whole). Their writers take
// their paths from here.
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
// the temporaries of the one whole-file writer, named with its mark
// ("Set3.dat.tw-save#aB3xYz", a cache page's or report's, the settings
// store's), at the top of AppFolder, anywhere below its Cache folder, and
// beside the settings store. Where one of WholeFiles() or the settings store
// is a link, beside its target too, there only the temporaries named after
// that target. Anything else in those folders, the user's own copies
// ("Portfolio.dat.backup", "Set0.dat.2024Q1") included, stays. Run once the
// program holds its single-instance lock, so no save is under way.
void RemoveLeftovers(const QString &settingsFile);
} // namespace AppPaths
