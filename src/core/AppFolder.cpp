/*
 * Builds the program's paths from the AppFolder root: the cache folders, the whole data files, and
 * the start-up removal of temporaries that a cut save left behind. RemoveLeftovers clears
 * temporaries at the top of AppFolder, throughout Cache and beside the settings file. Then, for
 * each whole file that is a symbolic link, it clears them beside the link's target.
 */
#include "core/AppFolder.h"

#include "platform/SaveFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

// The root every path here is built on; while it is empty, RemoveLeftovers leaves the program's
// own folders alone.
QString AppFolder;

namespace AppPaths {

QString DefaultAppFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Zandor/Tickerwatch");
}

QStringList CacheFolders()
{
    static const char *const folders[] = {
        "/Cache",
        "/Cache/Chart",
        "/Cache/News",
        "/Cache/DataSheet",
        "/Cache/Reports",
        "/Cache/Reports/Annual Balance Sheet",
        "/Cache/Reports/Annual Income statement",
        "/Cache/Reports/Options",
        "/Cache/Reports/Insiders Traders",
        "/Cache/Reports/Quarterly Reports",
        "/Cache/Reports/Earnings",
        "/Cache/Reports/Consultation",
        "/Cache/Reports/Summary",
        "/Cache/Reports/Misc",
    };
    QStringList out;
    for (const char *f : folders)
        out << AppFolder + QLatin1String(f);
    return out;
}

QString DataSheetFolder() { return AppFolder + QStringLiteral("/Cache/DataSheet"); }
QString NewsFolder() { return AppFolder + QStringLiteral("/Cache/News"); }
QString ReportsFolder() { return AppFolder + QStringLiteral("/Cache/Reports"); }

namespace {

// The temporaries the one whole-file writer left in a folder (and below it).
void RemoveTemporaries(const QString &folder, bool below)
{
    // Links are not listed, so a link named like a temporary is left alone; hidden files are
    // listed too.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    below ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        it.next();
        if (SaveFile::IsTemporary(it.fileName()))
            QFile::remove(it.filePath());
    }
}

// A file the program replaces whole may be a link into a folder of the
// user's (a synced one): a cut save left its temporary beside the link's
// target, named after that target. Only such a name is removed there.
void RemoveTemporariesOf(const QString &file)
{
    if (!QFileInfo(file).isSymLink())
        return;
    const QFileInfo target(SaveFile::Target(file));
    // Only the target's own folder is searched, not below it, and only names that
    // SaveFile::IsTemporaryOf ties to the target's name are removed.
    QDirIterator it(target.absolutePath(), QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        if (SaveFile::IsTemporaryOf(it.fileName(), target.fileName()))
            QFile::remove(it.filePath());
    }
}

} // namespace

QString WholeFilePath(WholeFile file, int set)
{
    switch (file) {
    // One file per set: set 3 gives AppFolder + "/Set3.dat".
    case WholeFile::StockSet: return AppFolder + QStringLiteral("/Set") + QString::number(set) + QStringLiteral(".dat");
    case WholeFile::Portfolio: return AppFolder + QStringLiteral("/Portfolio.dat");
    case WholeFile::US: return AppFolder + QStringLiteral("/US.dat");
    case WholeFile::LayOut: return AppFolder + QStringLiteral("/LayOut.dat");
    case WholeFile::MyList: return AppFolder + QStringLiteral("/server.lst");
    }
    return QString();
}

QStringList WholeFiles()
{
    QStringList files;
    // Sets are numbered from 0 up to StockSets minus one.
    for (int set = 0; set < StockSets; ++set)
        files << WholeFilePath(WholeFile::StockSet, set);
    for (WholeFile f : {WholeFile::Portfolio, WholeFile::US, WholeFile::LayOut, WholeFile::MyList})
        files << WholeFilePath(f);
    return files;
}

void RemoveLeftovers(const QString &settingsFile)
{
    QStringList wholeFiles;
    if (!AppFolder.isEmpty()) {
        RemoveTemporaries(AppFolder, false);
        // Only Cache is searched below its top; the rest of AppFolder is searched at its top
        // alone.
        RemoveTemporaries(AppFolder + QStringLiteral("/Cache"), true);
        wholeFiles = WholeFiles();
    }
    if (!settingsFile.isEmpty()) {
        // The settings file's folder is searched at its top only, and the settings file joins the
        // whole files whose link targets are checked.
        RemoveTemporaries(QFileInfo(settingsFile).absolutePath(), false);
        wholeFiles << settingsFile;
    }
    for (const QString &file : std::as_const(wholeFiles))
        RemoveTemporariesOf(file);
}

} // namespace AppPaths
