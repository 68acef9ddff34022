#include "collect/SheetCache.h"

#include "collect/UpdateJobs.h"
#include "core/AppFolder.h"
#include "core/Misc.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <dirent.h>
#include <sys/stat.h>

namespace SheetCache {

QString DataSheetFolder() { return AppPaths::DataSheetFolder(); }
QString NewsFolder() { return AppPaths::NewsFolder(); }

bool UsableSymbol(const QByteArray &symbol)
{
    if (symbol.isEmpty() || symbol.size() > 20 || symbol.contains(".."))
        return false;
    for (const char c : symbol) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.'
                        || c == '^' || c == '-' || c == '_' || c == '=';
        if (!ok)
            return false;
    }
    return true;
}

namespace {

// What a folder held when it was last read, by lower-case name, and the
// folder's change time then. A run looks up every page it writes, most of
// them new, so the folder is read again only when something other than
// Store changed it; and while it keeps changing between lookups (a run
// writing, removing and renaming its files), each lookup reads it once for
// its one name instead of building the whole table again.
struct Listing {
    timespec stamp{};
    int quiet = 0; // lookups since the folder last changed
    bool built = false;
    QHash<QByteArray, QByteArray> names;
};
QHash<QString, Listing> g_listings;

bool Stamp(const QString &folder, timespec &out)
{
    struct stat st;
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return false;
    out = st.st_mtim;
    return true;
}

bool Same(const timespec &a, const timespec &b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The entry of the folder whose lower-case name is lower, as it is spelt
// there; "" when there is none.
QByteArray Lookup(const QString &folder, const QByteArray &lower)
{
    timespec now;
    if (!Stamp(folder, now)) {
        g_listings.remove(folder);
        return {};
    }
    Listing &l = g_listings[folder];
    if (l.built && Same(l.stamp, now))
        return l.names.value(lower);
    // Left alone for a few lookups: worth a table for the lookups to come.
    l.quiet = Same(l.stamp, now) ? l.quiet + 1 : 0;
    const bool still = l.quiet >= 2;
    l.stamp = now;
    l.built = false;
    l.names.clear();
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return {};
    QByteArray found;
    while (const dirent *e = ::readdir(dir)) {
        if (still) {
            const QByteArray name(e->d_name);
            l.names.insert(name.toLower(), name);
        } else if (found.isEmpty() && Text::SameName(e->d_name, lower)) {
            found = QByteArray(e->d_name);
        }
    }
    ::closedir(dir);
    if (still) {
        l.built = true;
        return l.names.value(lower);
    }
    return found;
}

QString MarketListName(const QString &key) { return QStringLiteral("Br") + key + QStringLiteral(".Sh"); }

} // namespace

QString Resolve(const QString &folder, const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 32 || c.unicode() == 127)
            return {};
    const QString exact = folder + u'/' + name;
    if (QFileInfo::exists(exact))
        return exact;
    // Cache names are ASCII: lower case is enough to match them, in ASCII
    // alone whatever the desktop's locale (a Turkish one has no "i" for "I").
    const QByteArray found = Lookup(folder, QFile::encodeName(name).toLower());
    if (!found.isEmpty())
        return folder + u'/' + QFile::decodeName(found);
    return exact;
}

QString DataSheet(const QString &name) { return Resolve(DataSheetFolder(), name); }
QString News(const QString &name) { return Resolve(NewsFolder(), name); }

QString ForUrl(const QByteArray &symbol) { return QString::fromLatin1(symbol.toPercentEncoding()); }

bool Store(const QString &file, const QByteArray &bytes)
{
    if (file.isEmpty())
        return false;
    const QFileInfo target(file);
    const QString folder = target.absolutePath();
    timespec before{};
    const bool known = Stamp(folder, before) && g_listings.contains(folder) && Same(g_listings[folder].stamp, before);

    // A full disk or a read-only folder refuses most pages of a run: the
    // writer's reason is told once a run.
    if (const std::optional<QString> why = SaveFile::Replace(file, bytes, false)) {
        TellUnwritten(*why, QStringLiteral("SheetCache.Store"));
        return false;
    }
    // The folder changed by this write alone: its listing stays good, and
    // the folder counts as still for the lookups between a run's writes.
    if (known) {
        Listing &l = g_listings[folder];
        const QByteArray name = QFile::encodeName(target.fileName());
        if (l.built)
            l.names.insert(name.toLower(), name);
        if (!Stamp(folder, l.stamp))
            g_listings.remove(folder);
    }
    return true;
}

void TellUnwritten(const QString &why, const QString &place)
{
    Misc::TellOncePerRun(QStringLiteral("The page cache could not be written: ") + why, 0, QStringLiteral("Page cache"),
                         place);
}

QString MarketList(const QString &key) { return DataSheet(MarketListName(key)); }

QString FolderPath(Folder folder, const QString &subfolder)
{
    QString path;
    switch (folder) {
    case Folder::DataSheet: path = AppPaths::DataSheetFolder(); break;
    case Folder::News: path = AppPaths::NewsFolder(); break;
    case Folder::Reports: path = AppPaths::ReportsFolder(); break;
    }
    return subfolder.isEmpty() ? path : path + u'/' + subfolder;
}

std::span<const StockKind> StockKinds()
{
    static const StockKind kinds[] = {
        {Folder::DataSheet, "", "_ABS.Sh"},
        {Folder::DataSheet, "", "_AIS.Sh"},
        {Folder::DataSheet, "", "_ee.Sh"},
        {Folder::DataSheet, "", "_it.Sh"},
        {Folder::DataSheet, "", "_qr.Sh"},
        {Folder::DataSheet, "", "_op.Sh"},
        {Folder::DataSheet, "", "_sp.Sh"},
        {Folder::DataSheet, "", "_uph.Sh"},
        {Folder::DataSheet, "", "_dnh.Sh"},
        {Folder::DataSheet, "", "_mr.Sh"},
        {Folder::DataSheet, "", "_brp.Sh"},
        {Folder::DataSheet, "", "_P.Sh"},
        {Folder::DataSheet, "", "_SI.Sh"},
        {Folder::News, "", ".txt"}, // the headlines
        {Folder::Reports, "Annual Balance Sheet", ".htm"},
        {Folder::Reports, "Annual Income statement", ".htm"},
        {Folder::Reports, "Earnings", " Consensus EPS Trend.Htm"},
        {Folder::Reports, "Earnings", "Earnings Estimates.htm"},
        {Folder::Reports, "Earnings", " Earnings History.Htm"},
        {Folder::Reports, "Earnings", " Earnings Growth.Htm"},
        {Folder::Reports, "Options", " Calls.htm"},
        {Folder::Reports, "Options", " Puts.htm"},
        {Folder::Reports, "Insiders Traders", ".htm"},
        {Folder::Reports, "Quarterly Reports", " Quarterly Reports.htm"},
        {Folder::Reports, "Misc", " Short Interest.Htm"},
        {Folder::Reports, "Summary", ".htm"},
    };
    return kinds;
}

const StockKind *FindKind(Folder folder, const QString &suffix, const QString &subfolder)
{
    for (const StockKind &k : StockKinds())
        if (k.folder == folder && Text::SameName(suffix, QString::fromLatin1(k.suffix))
            && Text::SameName(subfolder, QString::fromLatin1(k.subfolder)))
            return &k;
    return nullptr;
}

const QList<FixedName> &FixedNames()
{
    static const QList<FixedName> names = [] {
        QList<FixedName> out;
        const auto add = [&out](Folder folder, std::initializer_list<const char *> names, bool working = false) {
            for (const char *n : names)
                out.append({folder, QString::fromLatin1(n), working});
        };
        // the quote page, the recommendation page and the quote list
        add(Folder::DataSheet, {"YahooQuote.Sh", "Rec.Sh", "quotes_csv.txt"}, true);
        add(Folder::DataSheet, {"25_surp.Sh", "mwwinners.Sh", "mwlosers.Sh", "Upgrade.Sh", "Downgrades.Sh",
                                "Coverage.Sh", "US.Sh", "Market.Sh", "IPO_lts.sh", "IPO_News.sh", "IPO_G3.sh",
                                "IPO_L3.sh", "IPO_Reg.sh", "IPO_Prc.sh", "IPO_wp.sh", "OptSum.Sh", "FMS_Today.Sh",
                                "FMS_Week.Sh", "FMS_Next.Sh", "FMS_Rec.Sh", "FMS_Tech.Sh", "M_BRP.Sh"});
        for (const auto *lists : {&UpdateJobs::Movers(), &UpdateJobs::Screener()})
            for (const UpdateJobs::MarketList &l : *lists)
                out.append({Folder::DataSheet, MarketListName(l.key), false});
        add(Folder::DataSheet, {"F_Conv.Sh", "F_Growth.Sh", "F_Equity.Sh", "F_Yield.Sh", "F_LMM.Sh", "F_Inter.Sh",
                                "F_Precious.Sh", "F_Smith.Sh", "F_AIM.Sh", "F_Benham.Sh", "F_Dean.Sh",
                                "F_Franklin.Sh", "F_Fidelity.Sh", "F_Merrill.Sh", "F_Janus.Sh", "F_Putnam.Sh",
                                "F_Scudder.Sh", "F_Stagecoach.Sh", "F_Strong.Sh", "F_T.Sh", "F_Twentieth.Sh",
                                "F_Vanguard.Sh"});
        // the page the headlines are cut from
        add(Folder::News, {"Temp.htm"}, true);
        add(Folder::Reports, {"Stock Prices.Htm"});
        return out;
    }();
    return names;
}

QString StockName(const QByteArray &symbol, const StockKind &kind)
{
    if (!UsableSymbol(symbol))
        return {};
    const QString plain = QString::fromLatin1(symbol) + QLatin1String(kind.suffix);
    // The fixed names are at their folders' top, out of the reports' subfolders.
    for (const FixedName &f : FixedNames())
        if (f.folder == kind.folder && *kind.subfolder == '\0' && Text::SameName(f.name, plain))
            return QString::fromLatin1(symbol) + u'~' + QLatin1String(kind.suffix);
    return plain;
}

QString StockFile(Folder folder, const QByteArray &symbol, const QString &suffix)
{
    const StockKind *kind = folder == Folder::Reports ? nullptr : FindKind(folder, suffix);
    if (!kind)
        return {};
    const QString name = StockName(symbol, *kind);
    return name.isEmpty() ? QString() : Resolve(FolderPath(folder), name);
}

QString StockPage(const QByteArray &symbol, const QString &suffix)
{
    return StockFile(Folder::DataSheet, symbol, suffix);
}

} // namespace SheetCache
