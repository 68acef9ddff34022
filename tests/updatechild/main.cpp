// Runs one Update of the new user's boxes for a set of stocks against a
// site, until it ends or is killed: tw_updatechild FOLDER HOST:PORT STOCKS.
// The kill test (tests/collect/tst_pagesahead.cpp) ends it with SIGKILL
// while its pages are on their way and looks at the page cache it leaves.
#include "collect/UpdateJobs.h"
#include "core/AppFolder.h"
#include "core/Hosts.h"
#include "core/Settings.h"
#include "core/Stock.h"
#include "platform/Dialogs.h"
#include "platform/Ras.h"
#include "platform/Registry.h"
#include "shell/Options.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppFolder = QString::fromLocal8Bit(argv[1]);
    Registry::instance().Open(AppFolder + QStringLiteral("/Tickerwatch.reg"));
    Registry::instance().CreateKey(QStringLiteral("HKEY_CURRENT_USER\\") + Settings::GroupsPath);
    Dialogs::SetScripted(true);
    Ras::SetScripted(true, 1);
    if (!Hosts::SetOverride(Hosts::AllSites, QString::fromLatin1(argv[2])))
        return 3;
    QDir().mkpath(AppFolder + QStringLiteral("/Cache/DataSheet"));
    QDir().mkpath(AppFolder + QStringLiteral("/Cache/News"));
    const int stocks = std::atoi(argv[3]);
    Stocks.fill({});
    for (int i = 0; i < stocks && i < Stock::StockSlots; ++i)
        Stocks[size_t(i)].Symbol = "S" + QByteArray::number(i);
    StockCount = int16_t(qMin(stocks, int(Stock::StockSlots)));
    frmMain *m = frmMain::Instance();
    m->BaseCaption = m->windowTitle();
    // The boxes a new user finds ticked.
    Options *o = Options::Instance();
    for (int box = 0; box < UpdateJobs::BoxCount; ++box)
        o->chkUpdate[box]->setCheckState(box <= 8 ? Qt::Checked : Qt::Unchecked);
    Settings::Set(QStringLiteral("US"), QStringLiteral("0"));
    m->RunUpdate();
    std::printf("done\n");
    std::fflush(stdout);
    // The kill test reads what the run left; nothing of the exit matters.
    std::_Exit(0);
}
