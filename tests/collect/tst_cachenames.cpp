// No two files share a name: cache names match without regard to case, so
// a symbol can spell another file's name ("M" and "_brp.Sh" make the
// market's "M_BRP.Sh"). The symbols that could are built here from the
// cache's own tables (SheetCache::StockKinds and FixedNames), so a new kind
// or a new fixed name is covered as soon as it is in them, and the last
// case makes sure every file an Update writes is.
#include "UpdateFixture.h"
#include "common/CreatedNames.h"
#include "common/TestRegistry.h"
#include "core/AppFolder.h"
#include "platform/Dialogs.h"
#include "platform/SaveFile.h"

#include <QAction>
#include <QHash>
#include <QSet>

using SheetCache::Folder;
using tw::test::SampleSite;
using tw::test::TestEnv;

namespace {

// A name and what else it is on disk a moment: the temporary a page or
// report is written to before it takes the name.
QStringList Forms(Folder, const QString &name)
{
    return {name, name + SaveFile::Mark() + QStringLiteral("aB3xYz")};
}

// The name a file written under name takes: its own, or the one its
// temporary stands for.
QString Stored(const QString &name)
{
    return SaveFile::IsTemporary(name) ? name.left(name.lastIndexOf(SaveFile::Mark())) : name;
}

// Stocks whose plain names (the symbol and a kind's suffix) spell another
// name of the tables: a fixed name, or another stock's name of another kind.
struct Meeting {
    QString what;
    QList<QByteArray> symbols;
    Folder folder;
};

QList<Meeting> Meetings()
{
    QList<Meeting> out;
    QSet<QByteArray> seen;
    const auto add = [&](const QString &what, QList<QByteArray> symbols, Folder folder) {
        for (const QByteArray &s : symbols)
            if (!SheetCache::UsableSymbol(s))
                return;
        if (symbols.size() == 2 && symbols[0].compare(symbols[1], Qt::CaseInsensitive) == 0)
            symbols.removeLast();
        const QByteArray key = symbols.join('|').toUpper();
        if (!seen.contains(key)) {
            seen.insert(key);
            out.append({what, symbols, folder});
        }
    };
    const std::span<const SheetCache::StockKind> kinds = SheetCache::StockKinds();
    for (const SheetCache::StockKind &a : kinds) {
        const QString aSuffix = QLatin1String(a.suffix);
        // The symbol a fixed name of the folder leaves before the suffix; a
        // "~" there would be the mark of a stock's own name.
        if (*a.subfolder == '\0') {
            for (const SheetCache::FixedName &f : SheetCache::FixedNames()) {
                if (f.folder != a.folder)
                    continue;
                for (const QString &name : Forms(f.folder, f.name))
                    for (const QString &suffix : Forms(a.folder, aSuffix)) {
                        if (name.size() <= suffix.size() || !name.endsWith(suffix, Qt::CaseInsensitive))
                            continue;
                        QByteArray symbol = name.chopped(suffix.size()).toLatin1();
                        add(aSuffix + QStringLiteral(" meets ") + f.name, {symbol}, a.folder);
                        if (symbol.endsWith('~'))
                            add(aSuffix + QStringLiteral(" meets ") + f.name, {symbol.chopped(1)}, a.folder);
                    }
            }
        }
        // "A" with suffix a and "A" + x with suffix b, where a is x + b.
        for (const SheetCache::StockKind &b : kinds) {
            if (&a == &b || a.folder != b.folder || qstricmp(a.subfolder, b.subfolder) != 0)
                continue;
            for (const QString &sa : Forms(a.folder, aSuffix))
                for (const QString &sb : Forms(b.folder, QLatin1String(b.suffix)))
                    if (sa.size() >= sb.size() && sa.endsWith(sb, Qt::CaseInsensitive))
                        add(aSuffix + QStringLiteral(" meets ") + QLatin1String(b.suffix),
                            {"A", "A" + sa.chopped(sb.size()).toLatin1()}, a.folder);
        }
    }
    return out;
}

QString Relative(const QString &path) { return QDir(AppFolder).relativeFilePath(path); }

// The entry of files whose path is path, letter case aside.
QMap<QString, QByteArray>::const_iterator FindCaseless(const QMap<QString, QByteArray> &files, const QString &path)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        if (it.key().compare(path, Qt::CaseInsensitive) == 0)
            return it;
    return files.cend();
}

QMap<QString, QByteArray> CacheOnly(QMap<QString, QByteArray> files)
{
    files.removeIf([](const auto &it) { return !it.key().startsWith(QLatin1String("Cache/")); });
    return files;
}

void EmptyCache()
{
    for (const auto &[path, bytes] : CacheOnly(tw::test::UpdateFixture::Files()).asKeyValueRange())
        QVERIFY(QFile::remove(AppFolder + u'/' + path));
}

} // namespace

Q_DECLARE_METATYPE(QList<QByteArray>)

class tst_cachenames : public QObject {
    Q_OBJECT
    tw::test::UpdateFixture f;

private Q_SLOTS:
    void init() { QVERIFY(f.Init()); }
    void cleanup() { f.Cleanup(); }

    // Every name of the tables for every symbol built to meet another: no
    // two files, and no file and another's temporary, share a name; every
    // name is one the cache takes, and the start-up sweep of leftovers
    // removes no page of them.
    void noTwoNamesMeet()
    {
        QList<QByteArray> symbols{"A"};
        for (const Meeting &m : Meetings())
            symbols += m.symbols;
        QHash<QString, QString> owner;
        QStringList clashes;
        QList<QPair<QString, QString>> pages; // folder path, name
        const auto claim = [&](Folder folder, const QString &subfolder, const QString &name, const QString &who,
                               bool working) {
            if (!working)
                pages.append({SheetCache::FolderPath(folder, subfolder), name});
            for (const QString &form : Forms(folder, name)) {
                const QString key = QString::number(int(folder)) + u'|' + subfolder.toLower() + u'|' + form.toLower();
                const auto it = owner.constFind(key);
                if (it != owner.cend() && *it != who)
                    clashes << *it + QStringLiteral(" and ") + who + QStringLiteral(": ") + form;
                owner.insert(key, who);
            }
        };
        for (const SheetCache::FixedName &n : SheetCache::FixedNames())
            claim(n.folder, {}, n.name, QStringLiteral("the fixed ") + n.name.toLower(), n.working);
        for (const QByteArray &symbol : symbols) {
            for (const SheetCache::StockKind &k : SheetCache::StockKinds()) {
                const QString name = SheetCache::StockName(symbol, k);
                const QString folder = SheetCache::FolderPath(k.folder, QLatin1String(k.subfolder));
                QVERIFY2(!SheetCache::Resolve(folder, name).isEmpty(), qPrintable(symbol + k.suffix));
                claim(k.folder, QLatin1String(k.subfolder), name,
                      QStringLiteral("stock ") + QString::fromLatin1(symbol.toUpper()) + u' '
                          + QString::fromLatin1(k.subfolder) + QLatin1String(k.suffix),
                      k.working);
            }
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));

        for (const auto &[folder, name] : pages) {
            QDir().mkpath(folder);
            TestEnv::WriteAll(folder + u'/' + name, "page");
        }
        AppPaths::RemoveLeftovers(QString());
        for (const auto &[folder, name] : pages)
            QVERIFY2(QFile::exists(folder + u'/' + name), qPrintable(name));
    }

    // A stock built to meet a name: an Update of it and of the market keeps
    // every market page as a set without it gets it and each of the
    // stock's pages its own; Empty Stock Cache on it then takes its own
    // pages and leaves every other file byte-identical.
    void updateAndEmpty_data()
    {
        QTest::addColumn<QList<QByteArray>>("symbols");
        QTest::newRow("a stock that meets nothing") << QList<QByteArray>{"IBM"};
        for (const Meeting &m : Meetings())
            if (m.folder != Folder::Reports) // no Update writes a report
                QTest::newRow(qPrintable(m.what)) << m.symbols;
    }
    void updateAndEmpty()
    {
        QFETCH(QList<QByteArray>, symbols);
        f.SetStocks({"ZETA"});
        f.UpdateEverything();
        QCOMPARE(f.m->PagesFailed, 0);
        const QMap<QString, QByteArray> alone = f.Files();
        QMap<QString, QByteArray> market;
        for (const SheetCache::FixedName &n : SheetCache::FixedNames()) {
            const auto it = FindCaseless(alone, Relative(SheetCache::FolderPath(n.folder) + u'/' + n.name));
            if (!n.working && it != alone.cend())
                market.insert(it.key(), it.value());
        }
        QVERIFY(market.size() > 50);
        EmptyCache();
        const QList<QByteArray> before = f.RequestLines();

        f.SetStocks(symbols);
        f.UpdateEverything();
        QCOMPARE(f.m->PagesFailed, 0);
        const QMap<QString, QByteArray> after = f.Files();
        for (const auto &[path, bytes] : market.asKeyValueRange()) {
            const auto it = FindCaseless(after, path);
            QVERIFY2(it != after.cend() && it.value() == bytes, qPrintable(path));
        }
        // A stock's page is the body of one of the requests made for it.
        QSet<QByteArray> own;
        for (const QByteArray &line : f.RequestLines().mid(before.size()))
            if (!before.contains(line))
                own.insert(SampleSite::Body(f.site->get(line.mid(line.indexOf(' ') + 1))));
        QHash<QByteArray, QStringList> pages; // each stock's own pages
        for (const QByteArray &symbol : symbols)
            for (const SheetCache::StockKind &k : SheetCache::StockKinds()) {
                if (k.folder == Folder::Reports || k.working)
                    continue;
                const QString file = SheetCache::StockFile(k.folder, symbol, QLatin1String(k.suffix));
                QVERIFY2(QFile::exists(file), qPrintable(file));
                if (k.folder == Folder::DataSheet) {
                    QVERIFY2(own.contains(f.BodyOf(TestEnv::ReadAll(file))), qPrintable(file));
                    pages[symbol] << Relative(file);
                }
            }

        f.Build(QStringLiteral("Set"));
        for (int i = 0; i < symbols.size(); ++i) {
            QMap<QString, QByteArray> left = CacheOnly(f.Files());
            f.Open(QStringLiteral("ID%1").arg(i));
            QCOMPARE(CurrentSymbol, symbols[i]);
            Dialogs::QueueAnswer(Dialogs::vbYes);
            f.m->mnuTree[7]->trigger();
            for (const QString &page : pages[symbols[i]])
                QVERIFY(left.remove(page) == 1);
            const QMap<QString, QByteArray> now = CacheOnly(f.Files());
            QCOMPARE(now.keys(), left.keys());
            for (const auto &[path, bytes] : left.asKeyValueRange())
                QVERIFY2(now.value(path) == bytes, qPrintable(path));
        }
    }

    // Every file an Update writes, working files and the temporary of a
    // page being stored too, is named by the tables: a stock's file of one of
    // its kinds, or a fixed name.
    void everyFileWrittenIsInTheTables()
    {
        QList<QByteArray> symbols{"ZETA", "IBM"};
        for (const Meeting &m : Meetings())
            for (const QByteArray &s : m.symbols)
                if (!symbols.contains(s))
                    symbols << s;
        f.SetStocks(symbols);
        tw::test::CreatedNames<Folder> created(
            {{Folder::DataSheet, SheetCache::DataSheetFolder()}, {Folder::News, SheetCache::NewsFolder()}});
        QVERIFY(created.ok());
        f.UpdateEverything();
        QCOMPARE(f.m->PagesFailed, 0);
        QSet<QString> known;
        for (const SheetCache::FixedName &n : SheetCache::FixedNames())
            known.insert(QString::number(int(n.folder)) + u'|' + n.name.toLower());
        for (const QByteArray &symbol : symbols)
            for (const SheetCache::StockKind &k : SheetCache::StockKinds())
                known.insert(QString::number(int(k.folder)) + u'|' + SheetCache::StockName(symbol, k).toLower());
        const QList<QPair<Folder, QString>> names = created.Names();
        QVERIFY(names.size() > 100);
        for (const auto &[folder, name] : names) {
            QVERIFY2(known.contains(QString::number(int(folder)) + u'|' + Stored(name).toLower()), qPrintable(name));
        }
    }
};

TW_TEST(tst_cachenames)
#include "tst_cachenames.moc"
