#pragma once
// The desktop's locale for a while, as a user's desktop sets it: the C
// library's (Qt sets it from the desktop at start) and Qt's own. The locale
// in force before comes back at the end. "C" is the plain one the suite
// was written under; tools/deps.sh installs the others.
#include <QLocale>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <clocale>
#include <string>

namespace tw::test {

class DesktopLocale {
public:
    explicit DesktopLocale(const char *name)
        : before_(std::setlocale(LC_ALL, nullptr)), beforeQt_(QLocale())
    {
        set_ = std::setlocale(LC_ALL, name) != nullptr;
        if (set_)
            QLocale::setDefault(QLocale(QString::fromLatin1(name).section(u'.', 0, 0)));
    }
    ~DesktopLocale()
    {
        std::setlocale(LC_ALL, before_.c_str());
        QLocale::setDefault(beforeQt_);
    }
    DesktopLocale(const DesktopLocale &) = delete;
    DesktopLocale &operator=(const DesktopLocale &) = delete;

    // Whether the system has the locale (a case fails when it has not).
    bool Set() const { return set_; }

private:
    std::string before_;
    QLocale beforeQt_;
    bool set_ = false;
};

// A point-decimal desktop (US English) for a while, for cases that tell
// how typed numbers read on such a desktop: Qt's locale and the C
// library's numeric one, whose marks count too; the others keep the
// desktop's.
class PointDecimalDesktop {
public:
    PointDecimalDesktop() : before_(std::setlocale(LC_NUMERIC, nullptr))
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        if (!std::setlocale(LC_NUMERIC, "en_US.UTF-8"))
            std::setlocale(LC_NUMERIC, "C");
    }
    ~PointDecimalDesktop()
    {
        std::setlocale(LC_NUMERIC, before_.c_str());
        QLocale::setDefault(beforeQt_);
    }
    PointDecimalDesktop(const PointDecimalDesktop &) = delete;
    PointDecimalDesktop &operator=(const PointDecimalDesktop &) = delete;

private:
    std::string before_;
    QLocale beforeQt_;
};

// Every locale the machine has, by the names `locale -a` gives
// (locales-all, which tools/deps.sh installs, brings some five hundred).
inline QStringList MachineLocales()
{
    QProcess p;
    p.start(QStringLiteral("locale"), {QStringLiteral("-a")});
    p.waitForFinished(-1);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// Fails the case when the locale is not installed.
#define TW_DESKTOP_LOCALE(var, name)                                                                          \
    const tw::test::DesktopLocale var(name);                                                                  \
    QVERIFY2(var.Set(), qPrintable(QStringLiteral("the locale %1 is not installed (tools/deps.sh makes it)")  \
                                       .arg(QLatin1String(name))))

} // namespace tw::test
