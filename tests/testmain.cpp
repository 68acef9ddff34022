// Runs one registered test class (first argument) or all of them.
// "--shard=K/N" after the class runs every N-th of its test functions from
// the K-th (from 0), so a long class runs as N tests side by side.
#include "common/TestRegistry.h"

#include <QApplication>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {

// The class's test functions in declaration order: its private slots
// without arguments, less the fixture's and the data functions.
QStringList TestFunctions(const QMetaObject *meta)
{
    static const QStringList fixture{"initTestCase", "cleanupTestCase", "init", "cleanup",
                                     "initTestCase_data"};
    QStringList names;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        const QString name = QString::fromLatin1(m.name());
        if (m.methodType() == QMetaMethod::Slot && m.access() == QMetaMethod::Private && m.parameterCount() == 0
            && !fixture.contains(name) && !name.endsWith(QLatin1String("_data")))
            names << name;
    }
    return names;
}

// Replaces a "--shard=K/N" argument with the functions of that shard; false
// when the argument is malformed or the shard is empty.
bool PickShard(QStringList &args, const QObject &test)
{
    static const QRegularExpression shard(QStringLiteral("^--shard=(\\d+)/(\\d+)$"));
    for (qsizetype a = 1; a < args.size(); ++a) {
        const QRegularExpressionMatch m = shard.match(args[a]);
        if (!m.hasMatch())
            continue;
        const int k = m.captured(1).toInt(), n = m.captured(2).toInt();
        if (n < 1 || k >= n)
            return false;
        const QStringList all = TestFunctions(test.metaObject());
        QStringList mine;
        for (qsizetype i = k; i < all.size(); i += n)
            mine << all[i];
        args.removeAt(a);
        args.append(mine);
        return !mine.isEmpty();
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Zandor");
    QApplication::setApplicationName("Tickerwatch");
    QApplication::setQuitOnLastWindowClosed(false);

    auto &reg = tw::test::registry();
    QStringList args = app.arguments();
    int status = 0;
    if (args.size() > 1 && reg.count(args[1].toStdString())) {
        const std::string name = args[1].toStdString();
        args.removeAt(1);
        std::unique_ptr<QObject> obj(reg[name]());
        if (!PickShard(args, *obj)) {
            qCritical("No such shard of %s", name.c_str());
            return 2;
        }
        status = QTest::qExec(obj.get(), args);
    } else {
        for (auto &[name, make] : reg) {
            std::unique_ptr<QObject> obj(make());
            status |= QTest::qExec(obj.get(), args);
        }
    }
    return status;
}
