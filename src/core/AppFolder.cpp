#include "core/AppFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>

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

// A whole-file save writes its image under the target's name and six
// letters or digits, then renames it over the target.
const QString SaveSuffix = QStringLiteral("\\.[A-Za-z0-9]{6}");

void RemoveMatching(const QString &folder, const QRegularExpression &leftover, bool below)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    below ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        it.next();
        if (leftover.match(it.fileName()).hasMatch())
            QFile::remove(it.filePath());
    }
}

// The temporaries of these whole files, each in its own folder.
void RemoveTemporaries(const QStringList &files)
{
    QMap<QString, QStringList> byFolder;
    for (const QString &file : files) {
        const QFileInfo info(file);
        byFolder[info.absolutePath()] << QRegularExpression::escape(info.fileName());
    }
    for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it) {
        const QRegularExpression own(QStringLiteral("^(") + it.value().join(u'|') + u')' + SaveSuffix + u'$');
        RemoveMatching(it.key(), own, false);
    }
}

} // namespace

QString WholeFilePath(WholeFile file, int set)
{
    switch (file) {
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
    for (int set = 0; set < StockSets; ++set)
        files << WholeFilePath(WholeFile::StockSet, set);
    for (WholeFile f : {WholeFile::Portfolio, WholeFile::US, WholeFile::LayOut, WholeFile::MyList})
        files << WholeFilePath(f);
    return files;
}

void RemoveLeftovers(const QString &settingsFile)
{
    QStringList whole;
    if (!AppFolder.isEmpty()) {
        whole = WholeFiles();
        // Cache pages and reports, written under names made from symbols.
        static const QRegularExpression cache(QStringLiteral("(\\.part|\\.txt\\.new|\\.[A-Za-z]{2,4}") + SaveSuffix
                                              + QStringLiteral(")$"));
        RemoveMatching(AppFolder + QStringLiteral("/Cache"), cache, true);
    }
    if (!settingsFile.isEmpty())
        whole << settingsFile;
    RemoveTemporaries(whole);
}

} // namespace AppPaths
