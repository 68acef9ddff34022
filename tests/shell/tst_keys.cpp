#include "common/TestRegistry.h"
#include "core/AppFolder.h"
#include "core/Stock.h"
#include "core/ViewState.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/HeldKey.h"
#include "platform/KeyPreview.h"
#include "platform/TreeView.h"
#include "services/News.h"
#include "services/frmEmail.h"
#include "services/frmSupport.h"
#include "sheets/LayOut.h"
#include "shell/MainFixture.h"
#include "shell/Options.h"
#include "shell/RealKeys.h"
#include "shell/Zoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolTip>

using namespace tw::test;
using RunCall = frmMain::RunCall;

namespace {
// A control that keeps every key it is given.
class KeyCounter : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        keys.append(e->key());
        QLineEdit::keyPressEvent(e);
    }
};

// What the key pressed at a place gave, as it reached the program.
class KeySeen : public QObject {
public:
    explicit KeySeen(quint32 place) : place_(place) { qApp->installEventFilter(this); }
    QString text;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A key Qt's shortcuts take is seen by its shortcut check alone.
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) && text.isEmpty()) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->nativeScanCode() == place_)
                text = key->text();
        }
        return false;
    }

private:
    quint32 place_;
};

} // namespace

Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class tst_keys : public QObject {
    Q_OBJECT
    MainFixture f;
    KeyCounter *edit = nullptr;

    void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget *to = KeyReceiver();
        QVERIFY(to);
        QTest::keyClick(to, key, mods);
    }

    // Everything a window-opening key can ask for: the quote list on show,
    // a stock picked, shut-down asking first (and answered No).
    void PrepareWindowKeys()
    {
        f.main->FG_Current();
        CurrentSymbol = "ACME";
        f.env->Set(QStringLiteral("ShutDown"), QStringLiteral("1"));
        for (int i = 0; i < 100; ++i)
            Dialogs::QueueAnswer(Dialogs::vbNo);
    }

    // Windows opened: on show, modal and popup menus (the fixture keeps
    // them off screen) and message boxes.
    int Opened(const WindowTally &tally) const
    {
        return tally.shows + int(f.modals.size()) + int(f.popups.size()) + int(Dialogs::Log().size());
    }

    // The main window active with the probe focused, every other window
    // closed (some roll up first), as before the first key.
    void BackToMain()
    {
        tw::test::CloseOthers(f.main);
        if (QTest::currentTestFailed())
            return;
        f.main->activateWindow();
        // Qt's focus window itself: a window the main one owns can still
        // have the focus while Qt counts the main window active with it.
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), f.main->windowHandle(), 20000);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
    }

    // Menus pop up and modal windows come on show as for the user, each
    // modal one running its own event loop inside the handler that shows
    // it (WhileOpen takes the steps while it is up).
    void RealWindows()
    {
        frmMain::SetPopupHook(nullptr);
        frmMain::SetModalHook(nullptr);
    }

    // The windows on show besides the main window, and the boxes asked.
    int OnShow() const { return int(tw::test::OtherWindows(f.main).size() + Dialogs::Log().size()); }

    // The desktop's repeats of a key held down, and its release: each sent
    // where the desktop would send it then, through the shortcut and
    // mnemonic checks as a real key goes.
    static void Repeats(Qt::Key key, Qt::KeyboardModifiers mods, const QString &text)
    {
        for (int i = 0; i <= 60; ++i) {
            QWidget *receiver = KeyReceiver();
            QVERIFY2(receiver, "no control to take the key");
            const bool press = i % 2 == 1;
            QTest::simulateEvent(receiver, press, key, mods, text, i < 60);
        }
    }

    // The window a held key opened, after its repeats: still the one
    // window on show, its boxes as they came.
    void StillAsOpened(const WhileOpen &open)
    {
        // What a repeat would have set off comes at once, or a moment later
        // for a button pressed by its letter.
        QTRY_VERIFY_WITH_TIMEOUT(!AnyButtonDown(), 20000);
        QCOMPARE(OnShow(), 1);
        if (open.window) {
            QVERIFY(open.window->isVisible());
            QCOMPARE(BoxTexts(open.window), open.texts);
        }
    }

    // The desktop's keyboard layouts for one case: on the X display the
    // server's own after setxkbmap; offscreen named as a desktop without X
    // names them.
    static void UseLayouts(const QString &layouts)
    {
        if (OnX()) {
            QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                     "xdotool is needed to press keys on the X display");
            SetLayout(layouts);
        } else {
            qputenv("XKB_DEFAULT_LAYOUT", layouts.toLatin1());
        }
    }
    struct UsAgain {
        ~UsAgain()
        {
            if (OnX())
                SetLayout(QStringLiteral("us"));
            else
                qunsetenv("XKB_DEFAULT_LAYOUT");
        }
    };

    // A key of a layout and what it did, by row.
    static void LayoutKeyColumns()
    {
        QTest::addColumn<QString>("layouts");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("place"); // the X key code
        QTest::addColumn<QString>("gives");
        QTest::addColumn<QString>("xkey"); // the key as xdotool presses it
        QTest::addColumn<QString>("did");
    }
    static void LayoutKeyRow(const char *name, const char *layouts, const char *where, int place, char32_t gives,
                             const char *xkey, const char *did)
    {
        QTest::newRow(name) << QString::fromLatin1(layouts) << QString::fromLatin1(where) << place
                            << QString::fromUcs4(&gives, 1) << QString::fromLatin1(xkey) << QString::fromLatin1(did);
    }
    // The row's key, as LayoutKeyRow put it.
    struct LayoutKey {
        QString layouts, where;
        int place;
        QString gives, xkey, did;
    };
    static LayoutKey FetchLayoutKey()
    {
        QFETCH(QString, layouts);
        QFETCH(QString, where);
        QFETCH(int, place);
        QFETCH(QString, gives);
        QFETCH(QString, xkey);
        QFETCH(QString, did);
        return {layouts, where, place, gives, xkey, did};
    }

    static void WindowKeyRows()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<QString>("xkey");
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        QTest::newRow("Alt+Z Zoom") << Qt::Key_Z << alt << "alt+z";
        QTest::newRow("Alt+O Gossip") << Qt::Key_O << alt << "alt+o";
        QTest::newRow("Alt+C Screen") << Qt::Key_C << alt << "alt+c";
        QTest::newRow("Alt+N Setting") << Qt::Key_N << alt << "alt+n";
        QTest::newRow("Alt+A Adviser") << Qt::Key_A << alt << "alt+a";
        QTest::newRow("Alt+M Summary") << Qt::Key_M << alt << "alt+m";
        QTest::newRow("Alt+X shut-down box") << Qt::Key_X << alt << "alt+x";
        QTest::newRow("F9 Relax") << Qt::Key_F9 << Qt::KeyboardModifiers() << "F9";
        QTest::newRow("Alt+S Start menu") << Qt::Key_S << alt << "alt+s";
        QTest::newRow("Alt+G Sets menu") << Qt::Key_G << alt << "alt+g";
        QTest::newRow("Alt+T Ticker menu") << Qt::Key_T << alt << "alt+t";
        QTest::newRow("Alt+R Reports menu") << Qt::Key_R << alt << "alt+r";
    }

private Q_SLOTS:
    void init()
    {
        f.Start();
        f.main->ShowWindow();
        edit = new KeyCounter(f.main);
        edit->setObjectName(QStringLiteral("probe"));
        edit->show();
        QApplication::setActiveWindow(f.main);
        QVERIFY(QTest::qWaitForWindowActive(f.main, 20000));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
    }
    void cleanup()
    {
        tw::test::DropOthers(f.main);
        delete News::Loaded();
        delete frmSupport::Loaded();
        Options::Unload();
        CurrentSymbol.clear();
        f.Stop();
    }

    void shortcuts_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QStringList>("popups");
        QTest::addColumn<QList<RunCall>>("runs");
        const Qt::KeyboardModifiers none = Qt::NoModifier, alt = Qt::AltModifier, shift = Qt::ShiftModifier;
        const QStringList noPopup;
        const QList<RunCall> noRun;
        auto row = [&](const char *name, Qt::Key k, Qt::KeyboardModifiers m, bool running, QStringList p,
                       QList<RunCall> r) { QTest::newRow(name) << k << m << running << p << r; };
        row("Alt+S Start", Qt::Key_S, alt, false, {"mnuStarts"}, noRun);
        row("Alt+Shift+S Start", Qt::Key_S, alt | shift, false, {"mnuStarts"}, noRun);
        row("Alt+Ctrl+S Start", Qt::Key_S, alt | Qt::ControlModifier, false, {"mnuStarts"}, noRun);
        row("F3 Start", Qt::Key_F3, none, false, {"mnuStarts"}, noRun);
        row("Alt+F3 Start", Qt::Key_F3, alt, false, {"mnuStarts"}, noRun);
        row("Shift+F3 Start", Qt::Key_F3, shift, false, {"mnuStarts"}, noRun);
        row("Shift+Esc in a run: Start, run goes on", Qt::Key_Escape, shift, true, {"mnuStarts"}, noRun);
        row("Esc in a run stops it", Qt::Key_Escape, none, true, noPopup, {RunCall::Stop});
        row("Esc without a run", Qt::Key_Escape, none, false, noPopup, {RunCall::Stop});
        row("Alt+G Sets", Qt::Key_G, alt, false, {"mnuSets"}, noRun);
        row("F2 Sets", Qt::Key_F2, none, false, {"mnuSets"}, noRun);
        row("F2 in a run: no set switch", Qt::Key_F2, none, true, noPopup, noRun);
        row("Alt+G in a run: no set switch", Qt::Key_G, alt, true, noPopup, noRun);
        row("Alt+H Fast Update", Qt::Key_H, alt, false, noPopup, {RunCall::Fast});
        row("Alt+R Reports", Qt::Key_R, alt, false, {"mnuReports"}, noRun);
        row("Alt+U Update", Qt::Key_U, alt, false, noPopup, {RunCall::Run});
        row("F4 Update", Qt::Key_F4, none, false, noPopup, {RunCall::Run});
        row("F4 in a run stops it", Qt::Key_F4, none, true, noPopup, {RunCall::Stop});
        row("Alt+T Ticker", Qt::Key_T, alt, false, {"mnuTickers"}, noRun);
        row("plain S", Qt::Key_S, none, false, noPopup, noRun);
        row("Ctrl+S", Qt::Key_S, Qt::ControlModifier, false, noPopup, noRun);
        row("Shift+G", Qt::Key_G, shift, false, noPopup, noRun);
        row("plain U in a run", Qt::Key_U, none, true, noPopup, noRun);
    }
    void shortcuts()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(bool, running);
        QFETCH(QStringList, popups);
        QFETCH(QList<RunCall>, runs);
        if (running)
            f.main->lblDesc[0]->setText(QStringLiteral("Stop"));
        Press(key, mods);
        QCOMPARE(f.PopupNames(), popups);
        QCOMPARE(f.runs, runs);
        QVERIFY(Dialogs::Log().isEmpty());
        QCOMPARE(f.exits, 0);
        // The focused control still gets the key, once.
        QCOMPARE(edit->keys.count(int(key)), 1);
    }

    void plainLetterReachesControlUnchanged()
    {
        Press(Qt::Key_A);
        Press(Qt::Key_X);
        QCOMPARE(edit->text(), QStringLiteral("ax"));
        QVERIFY(f.popups.isEmpty());
        QCOMPARE(f.exits, 0);
    }

    void altXAsksOnlyWhenSettingSays_data()
    {
        QTest::addColumn<QString>("shutDown");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("exits");
        QTest::newRow("missing") << "" << Qt::KeyboardModifiers(Qt::AltModifier) << 0 << 1;
        QTest::newRow("1, No") << "1" << Qt::KeyboardModifiers(Qt::AltModifier) << 1 << 0;
        QTest::newRow("1, Shift held, No") << "1" << (Qt::AltModifier | Qt::ShiftModifier) << 1 << 0;
    }
    void altXAsksOnlyWhenSettingSays()
    {
        QFETCH(QString, shutDown);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(int, boxes);
        QFETCH(int, exits);
        if (!shutDown.isEmpty())
            f.env->Set(QStringLiteral("ShutDown"), shutDown);
        Dialogs::QueueAnswer(Dialogs::vbNo);
        LayOut[1].Caption = "Last Sale";
        Press(Qt::Key_X, mods);
        QCOMPARE(Dialogs::Log().size(), boxes);
        QCOMPARE(f.exits, exits);
        // Shut-down saves the column layout first.
        QCOMPARE(tw::test::TestEnv::ReadAll(AppFolder + QStringLiteral("/LayOut.dat")).contains("Last Sale"), exits == 1);
    }

    void summaryKeyWithoutStock()
    {
        Press(Qt::Key_M, Qt::AltModifier);
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(Dialogs::Log().first().title, QStringLiteral("Unselected Stock"));
    }

    void focusKeys()
    {
        Press(Qt::Key_F5);
        QTRY_VERIFY(f.main->TreeView1->hasFocus());
        Press(Qt::Key_F6);
        QTRY_VERIFY(f.main->FG->hasFocus());
        Press(Qt::Key_F5);
        QTRY_VERIFY(f.main->TreeView1->hasFocus());
    }

    // One press opens one window, and a key held down asks nothing more.
    void oneWindowPerPress_data() { WindowKeyRows(); }
    void oneWindowPerPress()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        PrepareWindowKeys();
        const WindowTally tally(f.main);
        Press(key, mods);
        QCOMPARE(Opened(tally), 1);
        BackToMain();
        Hold(key, mods);
        QCOMPARE(Opened(tally), 2);
        QCOMPARE(f.exits, 0);
    }

    // The same with the X server's own key events, the windows and menus
    // really on show and the modal ones in their own event loops: the key
    // held for two seconds with the server repeating it, then a press.
    // Nothing more comes later either: once the key-up has come, exactly
    // the one window is on show, its boxes as they came.
    void oneWindowPerRealPress_data() { WindowKeyRows(); }
    void oneWindowPerRealPress()
    {
        if (!OnX())
            QSKIP("needs an X display: real key presses and the X server's key repeat");
        QFETCH(QString, xkey);
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                 "xdotool is needed to press keys on the X display");
        PrepareWindowKeys();
        RealWindows();
        const WindowTally tally(f.main);
        // The keys go where the desktop's focus is.
        BackToMain();
        if (QTest::currentTestFailed())
            return;
        // The hold itself is what is tried: two seconds of the server's repeats.
        RealHold(f.main, f.main, xkey, [&](const WhileOpen &open) {
            QVERIFY2(tally.repeats > 0, "the held key was not repeated");
            QCOMPARE(Opened(tally), 1);
            StillAsOpened(open);
            QCOMPARE(f.exits, 0);
        });
        if (QTest::currentTestFailed())
            return;
        BackToMain();
        if (QTest::currentTestFailed())
            return;
        RealKeys(f.main, f.main, {QStringLiteral("key"), xkey}, [&](const WhileOpen &) { QCOMPARE(Opened(tally), 2); });
    }

    // On a keyboard of another alphabet, a letter key with Alt is the
    // shortcut of the Latin letter on that key, as the desktop's layouts
    // have it (Russian or Greek in use, US beside it; Russian alone, where
    // the keys carry the US letters): real Alt+Z opens Zoom and Alt+X ends
    // the program. The key alone still types the layout's letter.
    void otherAlphabetShortcuts_data()
    {
        QTest::addColumn<QString>("layouts");
        QTest::addColumn<QString>("letter"); // of the Z key
        QTest::newRow("Russian, US beside") << "ru,us" << QStringLiteral("я");
        QTest::newRow("Greek, US beside") << "gr,us" << QStringLiteral("ζ");
        QTest::newRow("Russian alone") << "ru" << QStringLiteral("я");
    }
    void otherAlphabetShortcuts()
    {
        if (!OnX())
            QSKIP("needs an X display: the desktop's keyboard layouts");
        QFETCH(QString, layouts);
        QFETCH(QString, letter);
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                 "xdotool is needed to press keys on the X display");
        struct UsAgain {
            ~UsAgain() { SetLayout(QStringLiteral("us")); }
        } usAgain;
        SetLayout(layouts);
        f.main->FG_Current();
        CurrentSymbol = "ACME";
        RealWindows();
        const WindowTally tally(f.main);
        BackToMain();
        // The keys by their places: 52 is Z and 53 X on a US keyboard.
        RealKeys(f.main, f.main, {QStringLiteral("key"), QStringLiteral("52")}, [](const WhileOpen &) {});
        QCOMPARE(edit->text(), letter);
        QCOMPARE(Opened(tally), 0);
        RealKeys(f.main, f.main, {QStringLiteral("key"), QStringLiteral("alt+52")}, [&](const WhileOpen &open) {
            QVERIFY(qobject_cast<Zoom *>(open.window.data()));
            QCOMPARE(Opened(tally), 1);
        });
        BackToMain();
        RealKeys(f.main, f.main, {QStringLiteral("key"), QStringLiteral("alt+53")},
                 [&](const WhileOpen &) { QCOMPARE(f.exits, 1); });
        QCOMPARE(Opened(tally), 1);
    }

    // A shortcut letter is the Latin letter of its key on any layout, in
    // every window and menu: a key of a Thai or Devanagari layout that
    // gives a vowel or tone sign, a key of a Russian one, and of Russian in
    // use with US first. The main window (Alt+U Update, Alt+N Options, Alt+Z
    // Zoom, Alt+X quits), News (Alt+X), the support window (Alt+X, Alt+S,
    // Alt+R) and the tree's open menu (B for Buy). The key as the desktop
    // sends it: on the X display the server's own key after setxkbmap;
    // offscreen its place and what the layout gives there, the layouts
    // named as a desktop without X names them.
    void latinLetterOnEveryLayout_data()
    {
        LayoutKeyColumns();
        const auto row = &LayoutKeyRow;
        // Thai: U and N give vowel signs; X a letter.
        row("th main Alt+U", "th", "main", 30, U'\u0E35', "alt+30", "Update");
        row("th main Alt+N", "th", "main", 57, U'\u0E37', "alt+57", "Options");
        row("th News Alt+X", "th", "News", 53, U'\u0E1B', "alt+53", "closed");
        row("th support Alt+X", "th", "Support", 53, U'\u0E1B', "alt+53", "closed");
        row("th menu B", "th", "menu", 56, U'\u0E34', "56", "Buy");
        // Devanagari: Z, X, R and S give vowel signs and the anusvara.
        row("in main Alt+Z", "in", "main", 52, U'\u0946', "alt+52", "Zoom");
        row("in main Alt+X", "in", "main", 53, U'\u0902', "alt+53", "quit");
        row("in News Alt+X", "in", "News", 53, U'\u0902', "alt+53", "closed");
        row("in support Alt+R", "in", "Support", 27, U'\u0940', "alt+27", "reset");
        row("in support Alt+S", "in", "Support", 39, U'\u0947', "alt+39", "asked");
        row("in menu B", "in", "menu", 56, U'\u0935', "56", "Buy");
        // Russian alone.
        row("ru main Alt+U", "ru", "main", 30, U'\u0433', "alt+30", "Update");
        row("ru News Alt+X", "ru", "News", 53, U'\u0447', "alt+53", "closed");
        row("ru support Alt+X", "ru", "Support", 53, U'\u0447', "alt+53", "closed");
        row("ru support Alt+S", "ru", "Support", 39, U'\u044B', "alt+39", "asked");
        row("ru support Alt+R", "ru", "Support", 27, U'\u043A', "alt+27", "reset");
        row("ru menu B", "ru", "menu", 56, U'\u0438', "56", "Buy");
        // US first, Russian in use: xdotool switches to the layout that has
        // the key it is given by name.
        row("us,ru main Alt+X", "us,ru", "main", 53, U'\u0447', "alt+Cyrillic_che", "quit");
        row("us,ru support Alt+R", "us,ru", "Support", 27, U'\u043A', "alt+Cyrillic_ka", "reset");
        row("us,ru menu B", "us,ru", "menu", 56, U'\u0438', "Cyrillic_i", "Buy");
    }
    void latinLetterOnEveryLayout()
    {
        const auto [layouts, where, place, gives, xkey, did] = FetchLayoutKey();
        const UsAgain usAgain;
        UseLayouts(layouts);
        if (QTest::currentTestFailed())
            return;
        QWidget *window = f.main;
        QWidget *control = edit;
        if (where == QLatin1String("News")) {
            window = News::Load();
            control = News::Loaded()->FG_Groups;
        } else if (where == QLatin1String("Support")) {
            frmSupport *support = frmSupport::Load();
            support->txtName->setText(QStringLiteral("Ann"));
            Dialogs::QueueInput(QString()); // the mail server asked for: none
            window = support;
            control = support->txtEmail;
        } else if (where == QLatin1String("menu")) {
            // The tree's menu on a stock node, really on show.
            Stocks.fill({});
            Stocks[0].Symbol = "ACME";
            Stocks[0].Name = "Acme Inc";
            StockCount = 1;
            f.main->Panel1[1]->setText(QStringLiteral("Tech"));
            f.main->initTree();
            frmMain::SetPopupHook(nullptr);
            TreeNode *node = f.main->TreeView1->Find(QStringLiteral("ID0"));
            QVERIFY(node);
            f.main->TreeView1->scrollToItem(node);
            QTest::mouseClick(f.main->TreeView1->viewport(), Qt::RightButton, {},
                              f.main->TreeView1->visualItemRect(node).center());
            QTRY_COMPARE(QApplication::activePopupWidget(), f.main->mnuTrees);
            control = nullptr;
        } else {
            f.main->FG_Current();
            CurrentSymbol = "ACME";
        }
        const QPointer<QWidget> shown(window);
        if (window != f.main) {
            window->show();
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window, 20000));
        }
        if (control) {
            control->setFocus();
            QTRY_VERIFY(control->hasFocus());
        }
        const KeySeen seen{quint32(place)};
        const auto check = [&] {
            // The row's key gives what the layout gives there.
            QCOMPARE(seen.text, gives);
            if (did == QLatin1String("Update"))
                QCOMPARE(f.runs, QList<RunCall>{RunCall::Run});
            else if (did == QLatin1String("Options"))
                QVERIFY(!f.modals.isEmpty() && qobject_cast<Options *>(f.modals.last().data()));
            else if (did == QLatin1String("Zoom"))
                QTRY_COMPARE(f.main->findChildren<Zoom *>().size(), 1);
            else if (did == QLatin1String("quit"))
                QCOMPARE(f.exits, 1);
            else if (did == QLatin1String("closed"))
                QTRY_VERIFY_WITH_TIMEOUT(!shown || !shown->isVisible(), 20000);
            else if (did == QLatin1String("asked"))
                QTRY_VERIFY(!Dialogs::Log().isEmpty() && Dialogs::Log().first().title == QStringLiteral("Mail Server"));
            else if (did == QLatin1String("reset"))
                QTRY_VERIFY(frmSupport::Loaded() && frmSupport::Loaded()->txtName->text().isEmpty());
            else if (did == QLatin1String("Buy"))
                QTRY_VERIFY(!f.modals.isEmpty() && f.modals.last()
                            && f.modals.last()->windowTitle() == QStringLiteral("Parchase Share"));
            else
                QFAIL("no such row");
            if (did != QLatin1String("quit"))
                QCOMPARE(f.exits, 0);
        };
        const Qt::KeyboardModifiers mods = xkey.startsWith(QLatin1String("alt+")) ? Qt::AltModifier : Qt::NoModifier;
        if (OnX()) {
            RealKeys(f.main, where == QLatin1String("menu") ? f.main : window, {QStringLiteral("key"), xkey},
                     [&](const WhileOpen &) { check(); });
            return;
        }
        const auto key = Qt::Key(QChar::toUpper(gives.toUcs4().constFirst()));
        SendKey(QEvent::KeyPress, key, mods, false, 1000, gives, quint32(place));
        if (QTest::currentTestFailed())
            return;
        check();
        // Let go where the key is now, if anywhere (the window may be gone).
        QWidget *popup = QApplication::activePopupWidget();
        if (QWidget *to = popup ? popup : QApplication::focusWidget()) {
            QKeyEvent up(QEvent::KeyRelease, key, mods, quint32(place), 0, 0, gives);
            up.setTimestamp(1100);
            QApplication::sendEvent(to, &up);
        }
    }

    // A button's Alt letter is the Latin letter of its key on any layout,
    // as Qt's shortcuts find it on a US keyboard: Alt with a key of a Thai,
    // Devanagari or Russian layout presses "&No" or "&Yes" in a message box,
    // "&Send" and "&Close" in the e-mail window, "&Cancel" in Options. As on
    // US, the letter is tried before the window's own keys: a button "&Send"
    // in the main window is pressed, once, and the main window's Alt+S (the
    // Start menu) does nothing. On US, and on US beside Russian (where Qt
    // finds the letter itself), a key still acts once.
    void altLetterOnEveryLayout_data()
    {
        LayoutKeyColumns();
        const auto row = [](const char *layouts, const char *where, int place, char32_t gives, const char *xkey,
                            const char *did) {
            const QByteArray name = QByteArray(layouts) + ' ' + where + ' ' + xkey;
            LayoutKeyRow(name.constData(), layouts, where, place, gives, xkey, did);
        };
        // Thai: N and S give letters, C a vowel; Y a vowel sign.
        row("th", "box", 57, U'\u0E37', "alt+57", "No");
        row("th", "box", 29, U'\u0E31', "alt+29", "Yes");
        row("th", "Email", 39, U'\u0E2B', "alt+39", "asked");
        row("th", "Options", 54, U'\u0E41', "alt+54", "cancelled");
        row("th", "main", 39, U'\u0E2B', "alt+39", "button");
        // Devanagari: S gives a vowel sign.
        row("in", "box", 29, U'\u092C', "alt+29", "Yes");
        row("in", "Email", 39, U'\u0947', "alt+39", "asked");
        row("in", "Email", 54, U'\u092E', "alt+54", "closed");
        row("in", "Options", 54, U'\u092E', "alt+54", "cancelled");
        row("in", "main", 39, U'\u0947', "alt+39", "button");
        // Russian alone.
        row("ru", "box", 57, U'\u0442', "alt+57", "No");
        row("ru", "Email", 39, U'\u044B', "alt+39", "asked");
        row("ru", "Email", 54, U'\u0441', "alt+54", "closed");
        row("ru", "Options", 54, U'\u0441', "alt+54", "cancelled");
        row("ru", "main", 39, U'\u044B', "alt+39", "button");
        // US first, Russian in use.
        row("us,ru", "box", 57, U'\u0442', "alt+Cyrillic_te", "No");
        row("us,ru", "Email", 39, U'\u044B', "alt+Cyrillic_yeru", "asked");
        row("us,ru", "main", 39, U'\u044B', "alt+Cyrillic_yeru", "button");
        // US.
        row("us", "box", 57, U'n', "alt+n", "No");
        row("us", "Email", 54, U'c', "alt+c", "closed");
        row("us", "main", 39, U's', "alt+s", "button");
    }
    void altLetterOnEveryLayout()
    {
        const auto [layouts, where, place, gives, xkey, did] = FetchLayoutKey();
        const UsAgain usAgain;
        UseLayouts(layouts);
        if (QTest::currentTestFailed())
            return;
        struct Unload {
            ~Unload() { frmEmail::Unload(); }
        } unload;
        QPointer<QWidget> window;
        int clicks = 0;
        if (where == QLatin1String("Email")) {
            window = frmEmail::Load();
            window->show();
        } else if (where == QLatin1String("Options")) {
            Options::ShowModeless();
            window = Options::Loaded();
        } else if (where == QLatin1String("main")) {
            auto *send = new QPushButton(QStringLiteral("&Send"), f.main);
            send->show();
            connect(send, &QPushButton::clicked, [&clicks] { ++clicks; });
            window = f.main;
        }
        const KeySeen seen{quint32(place)};
        const auto check = [&] {
            // The row's key gives what the layout gives there.
            if (OnX())
                QCOMPARE(seen.text, gives);
            if (did == QLatin1String("asked")) {
                QTRY_COMPARE(Dialogs::Log().size(), 1);
                QCOMPARE(Dialogs::Log().first().title, QStringLiteral("Please fill empty fileds"));
            } else if (did == QLatin1String("cancelled")) {
                QTRY_VERIFY_WITH_TIMEOUT(!Options::Loaded(), 20000);
            } else if (did == QLatin1String("button")) {
                QTRY_COMPARE(clicks, 1);
                QVERIFY(f.popups.isEmpty());
            } else {
                // The box or window is gone.
                QTRY_VERIFY_WITH_TIMEOUT(!window || !window->isVisible(), 20000);
            }
        };
        const auto press = [&] {
            QVERIFY(window);
            window->activateWindow();
            // Qt's focus window itself: a box counts active with the window
            // it belongs to before it has the focus.
            QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), window->windowHandle(), 20000);
            if (OnX()) {
                RealKeys(f.main, window, {QStringLiteral("key"), xkey}, [&](const WhileOpen &) { check(); });
                return;
            }
            const auto key = Qt::Key(QChar::toUpper(gives.toUcs4().constFirst()));
            SendWindowKey(QEvent::KeyPress, key, Qt::AltModifier, 1000, gives, quint32(place));
            if (QTest::currentTestFailed())
                return;
            check();
            if (QGuiApplication::focusWindow())
                SendWindowKey(QEvent::KeyRelease, key, Qt::AltModifier, 1100, gives, quint32(place));
        };
        if (where != QLatin1String("box")) {
            press();
            QCOMPARE(f.exits, 0);
            return;
        }
        // A real box, on show in its own event loop while the key goes in.
        Dialogs::SetScripted(false);
        WhileOpen open(f.main, [&](const WhileOpen &opened) {
            window = opened.window;
            press();
            EndOpen(f.main);
        });
        const int answer = Dialogs::MsgBox(QStringLiteral("Keep the changes?"), Dialogs::vbYesNo | Dialogs::vbQuestion);
        Dialogs::SetScripted(true);
        open.Run();
        QVERIFY(open.done);
        QCOMPARE(answer, did == QLatin1String("Yes") ? int(Dialogs::vbYes) : int(Dialogs::vbNo));
    }

    // A key held down asks once, and its repeats act nowhere: not in the
    // main window, not in the window or menu the press opened (its own
    // Close button, its text box, its submenus), a modal one too.
    void heldKeyActsOnce_data() { WindowKeyRows(); }
    void heldKeyActsOnce()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        PrepareWindowKeys();
        RealWindows();
        QWidget *to = KeyReceiver();
        QVERIFY(to);
        // A letter's key event carries its letter, Alt held or not.
        const QString text = key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key).toLower()) : QString();
        WhileOpen open(f.main, [&](const WhileOpen &opened) {
            [&] {
                QCOMPARE(OnShow(), 1);
                // The desktop's repeats begin a moment later, when the
                // window the press opened has the focus.
                if (opened.window && opened.window->windowType() != Qt::Popup)
                    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), opened.window.data(), 20000);
                Repeats(key, mods, text);
                StillAsOpened(opened);
                QCOMPARE(f.exits, 0);
            }();
            EndOpen(f.main);
        });
        // A modal window's loop takes the steps and ends with them.
        QTest::simulateEvent(to, true, key, mods, text, false);
        open.Run();
        QVERIFY(open.done);
        QCOMPARE(open.late, 0);
    }

    // A window that comes on show while a key is down gets none of its
    // repeats, whichever control took the key as a request: a menu item
    // chosen by its letter or by Enter, a button pressed by its letter or
    // by Enter. Each opens a modal window with a text box and a default
    // button, as the Options window has.
    void heldKeyOpensThroughControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        const Qt::KeyboardModifiers none = Qt::NoModifier, alt = Qt::AltModifier;
        QTest::newRow("menu item by its letter") << "menu" << Qt::Key_W << none;
        QTest::newRow("menu item by Enter") << "menu" << Qt::Key_Return << none;
        QTest::newRow("button by its letter") << "button" << Qt::Key_W << alt;
        QTest::newRow("button by Enter") << "button" << Qt::Key_Return << none;
        // The Setting menu's "Network Setting": the Options window, whose
        // OK the Enter repeats would press.
        QTest::newRow("Setting menu item by Enter") << "Setting menu" << Qt::Key_Return << none;
    }
    void heldKeyOpensThroughControl()
    {
        QFETCH(QString, control);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        RealWindows();
        auto *button = new QPushButton(QStringLiteral("&Window"), f.main);
        button->setAutoDefault(true); // Enter presses it, as in a dialog
        button->show();
        auto *menu = new QMenu(f.main);
        QAction *item = menu->addAction(QStringLiteral("&Window"));
        auto *dialog = new QDialog(f.main);
        auto *box = new QLineEdit(dialog);
        box->setObjectName(QStringLiteral("box"));
        auto *ok = new QPushButton(QStringLiteral("OK"), dialog);
        ok->move(0, 40);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
        connect(button, &QPushButton::clicked, dialog, &QDialog::exec);
        connect(item, &QAction::triggered, dialog, &QDialog::exec);
        if (control == QLatin1String("button")) {
            button->setFocus();
            QTRY_VERIFY(button->hasFocus());
        } else {
            if (control != QLatin1String("menu")) {
                menu = f.main->mnuSettings;
                item = f.main->mnuSetting[5];
            }
            menu->popup(f.main->mapToGlobal(QPoint(20, 20)));
            QTRY_COMPARE(QApplication::activePopupWidget(), menu);
            if (key == Qt::Key_Return)
                menu->setActiveAction(item);
        }
        const WindowTally tally(f.main);
        const QString text = key == Qt::Key_W ? QStringLiteral("w") : QStringLiteral("\r");
        WhileOpen open(f.main, [&](const WhileOpen &opened) {
            [&] {
                QVERIFY(opened.window);
                QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), opened.window.data(), 20000);
                Repeats(key, mods, text);
                StillAsOpened(opened);
                QCOMPARE(tally.shows, 1);
            }();
            EndOpen(f.main);
        });
        QWidget *to = KeyReceiver();
        QVERIFY(to);
        QTest::simulateEvent(to, true, key, mods, text, false);
        // A button pressed by its letter clicks a moment later.
        QTRY_VERIFY_WITH_TIMEOUT(open.started, 20000);
        QVERIFY(open.done);
        QCOMPARE(open.late, 0);
    }

    // After a press taken as a request, what reaches a control of any
    // window: a key event as "release@time", "press@time" or
    // "repeat@time" (a press and a release Qt marked as a repeat).
    void heldKeyAfterRequest_data()
    {
        QTest::addColumn<QStringList>("strokes");
        QTest::addColumn<bool>("typing"); // pressed anew, the key types (Alt let go)
        QTest::addColumn<int>("reached");
        QTest::newRow("marked repeats") << QStringList{"repeat@1040", "repeat@1080", "release@1100"} << true << 0;
        QTest::newRow("repeats as X pairs") << QStringList{"release@1040", "press@1040", "release@1080", "press@1080"}
                                            << true << 0;
        QTest::newRow("pressed anew") << QStringList{"repeat@1040", "release@1090", "press@1300"} << true << 1;
        // Pressed anew where it types, the key types as any other.
        QTest::newRow("pressed anew, then held")
            << QStringList{"release@1090", "press@1300", "repeat@1340", "release@1380", "press@1380"} << true << 3;
        // Pressed anew as a request, it is one request again.
        QTest::newRow("pressed anew with Alt, then held")
            << QStringList{"release@1090", "press@1300", "repeat@1340", "release@1380", "press@1380"} << false << 1;
        QTest::newRow("made-up keys carry no time") << QStringList{"release@0", "press@0"} << true << 1;
        // Its release went to a window a modal one blocked, and no farther.
        QTest::newRow("pressed anew, its release unseen, then held")
            << QStringList{"press@1300", "repeat@1340", "release@1380", "press@1380"} << true << 3;
    }
    void heldKeyAfterRequest()
    {
        QFETCH(QStringList, strokes);
        QFETCH(bool, typing);
        QFETCH(int, reached);
        QWidget other;
        auto *box = new KeyCounter(&other);
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other, 20000));
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QKeyEvent taken(QEvent::KeyPress, Qt::Key_Q, Qt::AltModifier, QStringLiteral("q"));
        taken.setTimestamp(1000);
        HeldKey::Taken(&taken);
        bool anew = false;
        const auto send = [&](QEvent::Type type, bool repeat, quint64 at) {
            const Qt::KeyboardModifiers mods = anew && typing ? Qt::NoModifier : Qt::AltModifier;
            QKeyEvent e(type, Qt::Key_Q, mods, QStringLiteral("q"), repeat);
            e.setTimestamp(at);
            QApplication::sendEvent(box, &e);
        };
        for (const QString &stroke : strokes) {
            const QString kind = stroke.section('@', 0, 0);
            anew = anew || kind == QLatin1String("press");
            const quint64 at = stroke.section('@', 1).toULongLong();
            if (kind == QLatin1String("repeat")) {
                send(QEvent::KeyRelease, true, at);
                send(QEvent::KeyPress, true, at);
            } else {
                send(kind == QLatin1String("press") ? QEvent::KeyPress : QEvent::KeyRelease, false, at);
            }
        }
        QCOMPARE(box->keys.count(int(Qt::Key_Q)), reached);
        // Another key is not held back.
        QTest::keyClick(box, Qt::Key_W);
        QCOMPARE(box->keys.count(int(Qt::Key_W)), 1);
        send(QEvent::KeyRelease, false, 9000);
    }

    // A Zoom request while a Zoom window is being made (it comes on show
    // before the request ends) does nothing, whether a click or a key.
    void zoomRequestWhileZoomIsMade_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("button") << false;
        QTest::newRow("Alt+Z") << true;
    }
    void zoomRequestWhileZoomIsMade()
    {
        QFETCH(bool, byKey);
        f.main->FG_Current();
        struct Again : QObject {
            std::function<void()> request;
            bool done = false;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (!done && event->type() == QEvent::Show && qobject_cast<Zoom *>(watched)) {
                    done = true;
                    request();
                }
                return false;
            }
        } again;
        again.request = [&] {
            if (byKey)
                Press(Qt::Key_Z, Qt::AltModifier);
            else
                QTest::mouseClick(f.main->Picture1[3], Qt::LeftButton);
        };
        qApp->installEventFilter(&again);
        QTest::mouseClick(f.main->Picture1[3], Qt::LeftButton);
        qApp->removeEventFilter(&again);
        QVERIFY(again.done);
        if (byKey)
            QCOMPARE(edit->keys.count(int(Qt::Key_Z)), 1); // it reached the main window
        QCOMPARE(f.main->findChildren<Zoom *>().size(), 1);
    }

    // A window that comes on show while a key is handled (here a tip, which
    // watches every event of the program) does not hand the same key to
    // the preview again.
    void windowOnShowDuringKeyIsNoSecondPress()
    {
        QWidget window;
        auto *box = new QLineEdit(&window);
        int calls = 0;
        KeyPreview::Install(&window, [&](int, int) {
            ++calls;
            QToolTip::showText(window.mapToGlobal(QPoint(5, 5)), QStringLiteral("tip %1").arg(calls), &window);
            return KeyPreview::Passed;
        });
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window, 20000));
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QToolTip::hideText();
        QCOMPARE(calls, 1);
    }

    // Keys of another window are that window's own.
    void otherWindowsKeysAreNotPreviewed()
    {
        QLineEdit other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.setFocus();
        QTRY_VERIFY(other.hasFocus());
        QTest::keyClick(&other, Qt::Key_F3);
        QTest::keyClick(&other, Qt::Key_S, Qt::AltModifier);
        QVERIFY(f.popups.isEmpty());
    }
};

TW_TEST(tst_keys)
#include "tst_keys.moc"
