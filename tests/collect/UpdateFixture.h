#pragma once
// One user with the main window, the sample site every host points at, the
// cache folders of a started program, a fixed day and short fetch time-outs.
#include "collect/SheetCache.h"
#include "collect/UpdateJobs.h"
#include "common/SampleSite.h"
#include "common/TestEnv.h"
#include "common/WhenReady.h"
#include "core/AppFolder.h"
#include "core/Settings.h"
#include "core/Stock.h"
#include "core/ViewState.h"
#include "platform/FlexGrid.h"
#include "platform/Registry.h"
#include "platform/TreeView.h"
#include "platform/Vb.h"
#include "shell/Options.h"
#include "shell/frmMain.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QLabel>
#include <QTimer>
#include <QTest>
#include <functional>
#include <memory>

namespace tw::test {

class UpdateFixture {
public:
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<SampleSite> site;
    frmMain *m = nullptr;

    // 2 June 2000, the day of the movers-date examples.
    static QDate Day() { return QDate(2000, 6, 2); }

    bool Init(int silenceMs = 4000)
    {
        site = std::make_unique<SampleSite>();
        return site->port() && NewUser(silenceMs);
    }

    // A new user of the site: the windows of one before go, and a data
    // folder, settings store and open set of the user's own come.
    bool NewUser(int silenceMs = 4000)
    {
        frmMain::Unload();
        Options::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        env.reset();
        env = std::make_unique<TestEnv>();
        env->CreateKeys();
        if (!site->pointSettingsHere())
            return false;
        QDir().mkpath(AppFolder + QStringLiteral("/Cache/DataSheet"));
        QDir().mkpath(AppFolder + QStringLiteral("/Cache/News"));
        UpdateJobs::SetSilenceMs(silenceMs);
        UpdateJobs::SetClock([] { return Day(); });
        StartMain();
        TickOnly({});
        // Loading the Options window ticks "US" when it is unset; the cases
        // expect the movers report of the day before.
        env->Set(QStringLiteral("US"), QStringLiteral("0"));
        return true;
    }

    // The program ended and started again over the same store and folder:
    // the windows go, the store is written and read back from its file.
    bool Restart()
    {
        frmMain::Unload();
        Options::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!Registry::instance().Flush())
            return false;
        Registry::instance().Open(env->settingsFile());
        StartMain();
        return true;
    }

    void Cleanup()
    {
        frmMain::Unload();
        Options::Unload();
        UpdateJobs::SetSilenceMs(0);
        UpdateJobs::SetClock(nullptr);
        UpdateJobs::SetMailSender(nullptr);
        site.reset();
        env.reset();
    }

    void StartMain()
    {
        m = frmMain::Instance();
        // as the start-up leaves them
        m->BaseCaption = m->windowTitle();
        m->BaseRowHeight = Vb::CInt(m->FG->RowHeight(0));
    }

    // The tree of the named set, as choosing it on the set bar builds it.
    void Build(const QString &setName) const
    {
        m->Panel1[1]->setText(setName);
        m->initTree();
    }

    // The tree's node of that key opened, as a click on it does.
    void Open(const QString &key) const
    {
        TreeNode *node = m->TreeView1->Find(key);
        QVERIFY2(node, qPrintable(key));
        m->TreeView1_NodeClick(node);
    }

    static void TickOnly(std::initializer_list<int> boxes)
    {
        Options *o = Options::Instance();
        for (int i = 0; i < UpdateJobs::BoxCount; ++i)
            o->chkUpdate[i]->setCheckState(Qt::Unchecked);
        for (int i : boxes)
            o->chkUpdate[i]->setCheckState(Qt::Checked);
    }

    // A whole Update: every box ticked, for two stocks, so every job fetches
    // its pages, over the socket and over the transfer control.
    void FullUpdate() const
    {
        SetStocks({"ZETA", "IBM"});
        Stocks[0].Name = "Zeta Corp";
        UpdateEverything();
    }
    // Every box ticked, for the stocks as they are.
    void UpdateEverything() const
    {
        for (int i = 0; i < UpdateJobs::BoxCount; ++i)
            Options::Instance()->chkUpdate[i]->setCheckState(Qt::Checked);
        m->RunUpdate();
    }

    // A socket page's head is the server's own (a front names itself and the
    // time); what the sheets read is the body behind it.
    static QByteArray BodyOf(const QByteArray &page)
    {
        return page.startsWith("HTTP/") ? SampleSite::Body(page) : page;
    }

    // Every file below the program's folder by its path there, and its bytes.
    static QMap<QString, QByteArray> Files()
    {
        QMap<QString, QByteArray> out;
        for (QDirIterator it(AppFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            out.insert(QDir(AppFolder).relativeFilePath(path), TestEnv::ReadAll(path));
        }
        return out;
    }

    static void SetStocks(const QList<QByteArray> &symbols)
    {
        Stocks.fill({});
        for (int i = 0; i < symbols.size(); ++i)
            Stocks[size_t(i)].Symbol = symbols[i];
        StockCount = int16_t(symbols.size());
    }

    static QString Sheet(const QString &name) { return SheetCache::DataSheet(name); }

    // Calls action once, from the event loop, as soon as the site has
    // received n requests: a stop then cuts a fetch that is under way, however
    // long the machine takes to get there.
    void OnceRequested(qsizetype n, const std::function<void()> &action) const
    {
        WhenReady(m, [this, n] { return site->requests().size() >= n; }, action);
    }

    // The request lines the site received, in order ("GET /t/x/XYZ.html").
    QList<QByteArray> RequestLines() const
    {
        QList<QByteArray> out;
        for (const QByteArray &r : site->requests()) {
            QByteArray line = r.left(r.indexOf("\r\n"));
            line.chop(line.size() - line.lastIndexOf(' ')); // " HTTP/1.x"
            const qsizetype scheme = line.indexOf("http://");
            if (scheme >= 0) // absolute form: keep the path
                line.remove(scheme, line.indexOf('/', scheme + 7) - scheme);
            out.append(line);
        }
        return out;
    }
};

// Every text a label shows while the event loop turns, one entry per change.
class LabelRecorder {
public:
    explicit LabelRecorder(QLabel *label) : label_(label)
    {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Look(); });
        timer_.start(0);
        Look();
    }
    QStringList Seen()
    {
        Look();
        return seen_;
    }

private:
    void Look()
    {
        if (label_ && (seen_.isEmpty() || seen_.last() != label_->text()))
            seen_.append(label_->text());
    }
    QLabel *label_;
    QTimer timer_;
    QStringList seen_;
};

// Every caption a window shows, one entry per change.
class CaptionRecorder : public QObject {
public:
    explicit CaptionRecorder(QWidget *w) : w_(w) { w->installEventFilter(this); }
    QStringList seen;
    // The markers, in the order the captions first showed each after
    // another marker.
    QStringList Order(const QStringList &markers) const
    {
        QStringList out;
        for (const QString &caption : seen)
            for (const QString &marker : markers)
                if (caption.contains(marker)) {
                    if (out.isEmpty() || out.last() != marker)
                        out << marker;
                    break;
                }
        return out;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == w_ && e->type() == QEvent::WindowTitleChange && (seen.isEmpty() || seen.last() != w_->windowTitle()))
            seen << w_->windowTitle();
        return false;
    }

private:
    QWidget *w_;
};

} // namespace tw::test
