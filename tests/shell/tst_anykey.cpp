// A key that is no shortcut of a window asks nothing there: every key Qt
// names, and every key of national keyboards as the desktop delivers it,
// in every window with a key handler of its own. Nothing opens, closes,
// runs, asks or ends the program; the windows' own shortcuts act as
// before.
#include "common/TestRegistry.h"
#include "core/ViewState.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Shell.h"
#include "platform/TreeView.h"
#include "services/News.h"
#include "services/frmEmail.h"
#include "services/frmSupport.h"
#include "shell/MainFixture.h"
#include "shell/Options.h"
#include "shell/RealKeys.h"
#include "shell/Zoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace tw::test;

class tst_anykey : public QObject {
    Q_OBJECT
    MainFixture f;

    // Menus pop up and modal windows come on show as for the user.
    static void RealWindows()
    {
        frmMain::SetPopupHook(nullptr);
        frmMain::SetModalHook(nullptr);
    }

    // The desktop's keyboard layout from now on (the case's end sets the
    // US one again).
    bool layoutSet = false;
    void SetLayout(const QString &layout)
    {
        layoutSet = layout != QLatin1String("us");
        tw::test::SetLayout(layout);
    }

    // The window `where` names on show, and the control of it that has
    // the focus for the keys.
    QWidget *OpenForKeys(const QString &where)
    {
        if (where == QLatin1String("tree"))
            return f.main->TreeView1;
        if (where == QLatin1String("grid"))
            return f.main->FG;
        QWidget *window = nullptr;
        QWidget *control = nullptr;
        if (where == QLatin1String("Zoom")) {
            f.main->FG_Current();
            QTest::mouseClick(f.main->Picture1[3], Qt::LeftButton);
            const QList<Zoom *> zooms = f.main->findChildren<Zoom *>();
            if (zooms.size() != 1)
                return nullptr;
            window = zooms[0];
            control = zooms[0]->FG;
        } else if (where == QLatin1String("News")) {
            News *news = News::Load();
            window = news;
            control = news->FG_Groups;
        } else if (where == QLatin1String("Email")) {
            frmEmail *mail = frmEmail::Load();
            window = mail;
            control = mail->txtBody;
        } else if (where == QLatin1String("Support")) {
            frmSupport *support = frmSupport::Load();
            window = support;
            control = support->txtEmail;
        } else if (where == QLatin1String("Options")) {
            window = Options::Instance();
        }
        if (!window)
            return nullptr;
        window->show();
        if (!control) // the first box of the page on show
            for (QWidget *box : window->findChildren<QWidget *>())
                if (!control && box->isVisible() && (qobject_cast<QLineEdit *>(box) || qobject_cast<QCheckBox *>(box)))
                    control = box;
        return control;
    }

    // The letters that go with Alt in the window: its own keys and its
    // controls' marked letters.
    static QSet<int> Letters(const QString &where, const QWidget *window)
    {
        static const QHash<QString, const char *> own = {
            {QStringLiteral("tree"), "XSGHAMRUTOZCN"}, {QStringLiteral("grid"), "XSGHAMRUTOZCN"},
            {QStringLiteral("Zoom"), "XEP"},           {QStringLiteral("News"), "GMOCDX"},
            {QStringLiteral("Email"), ""},             {QStringLiteral("Support"), "XSR"},
            {QStringLiteral("Options"), "DSMFVGN"},
        };
        QSet<int> letters;
        for (const char *c = own.value(where); *c; ++c)
            letters << int(*c);
        const auto marked = [&](const QString &text) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(text);
            if (!mnemonic.isEmpty())
                letters << mnemonic[0].key();
        };
        for (const QAbstractButton *b : window->findChildren<QAbstractButton *>())
            marked(b->text());
        for (const QLabel *l : window->findChildren<QLabel *>())
            if (l->buddy())
                marked(l->text());
        for (const QGroupBox *g : window->findChildren<QGroupBox *>())
            marked(g->title());
        return letters;
    }

    // A shortcut of the window `where`: the keys that act by design.
    static bool Shortcut(const QString &where, const QSet<int> &letters, Qt::Key key, Qt::KeyboardModifiers mods)
    {
        switch (key) {
        case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape: case Qt::Key_Space: case Qt::Key_Select:
            return true;
        default:
            break;
        }
        if ((mods & Qt::AltModifier) && letters.contains(int(key)))
            return true;
        const bool main = where == QLatin1String("tree") || where == QLatin1String("grid");
        switch (key) {
        case Qt::Key_F2: case Qt::Key_F3: case Qt::Key_F4: case Qt::Key_F5: case Qt::Key_F6: case Qt::Key_F9:
            return main;
        default:
            return false;
        }
    }

    // What a key did beyond its control: ended the program, ran, popped up
    // a menu, opened or closed a window, asked, opened an address.
    QString Did(const QList<QPointer<QWidget>> &shown) const
    {
        QStringList did;
        if (f.exits)
            did << QStringLiteral("ended the program");
        if (!f.runs.isEmpty())
            did << QStringLiteral("ran");
        if (!f.popups.isEmpty())
            did << QStringLiteral("menu ") + f.PopupNames().join(u',');
        if (!f.modals.isEmpty())
            did << QStringLiteral("modal window");
        if (!Dialogs::Log().isEmpty())
            did << QStringLiteral("box ") + Dialogs::Log().first().title;
        if (!Shell::Opened().isEmpty())
            did << QStringLiteral("opened ") + Shell::Opened().first();
        const QList<QPointer<QWidget>> now = OtherWindows(f.main);
        for (const QPointer<QWidget> &w : now)
            if (!shown.contains(w))
                did << QStringLiteral("window ") + w->objectName() + QStringLiteral(" opened");
        for (const QPointer<QWidget> &w : shown)
            if (!now.contains(w))
                did << QStringLiteral("window ") + (w ? w->objectName() : QString()) + QStringLiteral(" closed");
        return did.join(QStringLiteral(", "));
    }


private Q_SLOTS:
    void init()
    {
        // A fresh install: Alt+X ends the program without a question.
        f.Start();
        f.main->ShowWindow();
        QApplication::setActiveWindow(f.main);
        QVERIFY(QTest::qWaitForWindowActive(f.main, 20000));
    }
    void cleanup()
    {
        DropOthers(f.main);
        delete News::Loaded();
        delete frmEmail::Loaded();
        delete frmSupport::Loaded();
        Options::Unload();
        if (layoutSet)
            SetLayout(QStringLiteral("us"));
        CurrentSymbol.clear();
        f.Stop();
    }

    // Every key Qt names, alone and with Shift, Ctrl and Alt in every
    // combination, in every window with a key handler of its own: a key
    // that is no shortcut of that window opens, closes, asks and ends
    // nothing there. Enter, Esc, Space and Select (a dialog's default and
    // cancel buttons, the node or button in focus), the windows' own keys
    // and their buttons' letters are the shortcuts.
    void keysBesideTheShortcutsAskNothing_data()
    {
        QTest::addColumn<QString>("where");
        for (const char *where : {"tree", "grid", "Zoom", "News", "Email", "Support", "Options"})
            QTest::newRow(where) << QString::fromLatin1(where);
    }
    void keysBesideTheShortcutsAskNothing()
    {
        QFETCH(QString, where);
        QWidget *control = OpenForKeys(where);
        QVERIFY(control);
        QWidget *window = control->window();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window, 20000));
        const QSet<int> letters = Letters(where, window);
        const QList<QPointer<QWidget>> shown = OtherWindows(f.main);
        const QMetaEnum keys = QMetaEnum::fromType<Qt::Key>();
        QStringList acted;
        for (int i = 0; i < keys.keyCount(); ++i) {
            const auto key = Qt::Key(keys.value(i));
            for (int m = 0; m < 8; ++m) {
                const Qt::KeyboardModifiers mods = ((m & 1) ? Qt::ShiftModifier : Qt::NoModifier)
                                                   | ((m & 2) ? Qt::ControlModifier : Qt::NoModifier)
                                                   | ((m & 4) ? Qt::AltModifier : Qt::NoModifier);
                if (Shortcut(where, letters, key, mods))
                    continue;
                if (!control->hasFocus()) {
                    control->setFocus();
                    QVERIFY(control->hasFocus());
                }
                // The character a key of that name types, as the desktop
                // gives it with the key.
                QString text;
                if (key < 0x01000000 && !(mods & Qt::ControlModifier)) {
                    const QString c = QString::fromUcs4(reinterpret_cast<const char32_t *>(&key), 1);
                    text = (mods & Qt::ShiftModifier) ? c : c.toLower();
                }
                QTest::simulateEvent(control, true, key, mods, text, false);
                QTest::simulateEvent(control, false, key, mods, text, false);
                const QString did = Did(shown);
                if (did.isEmpty())
                    continue;
                acted << QStringLiteral("%1%2%3%4: %5")
                             .arg((mods & Qt::ControlModifier) ? "Ctrl+" : "", (mods & Qt::AltModifier) ? "Alt+" : "",
                                  (mods & Qt::ShiftModifier) ? "Shift+" : "", keys.key(i) + 4, did);
                // As it was, for the next key.
                f.exits = 0;
                f.runs.clear();
                f.popups.clear();
                f.modals.clear();
                Dialogs::Reset();
                Shell::Reset();
                for (const QPointer<QWidget> &w : OtherWindows(f.main))
                    if (!shown.contains(w))
                        w->hide();
                for (const QPointer<QWidget> &w : shown)
                    if (w && !w->isVisible())
                        w->show();
                QApplication::setActiveWindow(window);
                QVERIFY(QTest::qWaitForWindowActive(window, 20000));
            }
        }
        QVERIFY2(acted.isEmpty(), qPrintable(QString::number(acted.size()) + QStringLiteral(" keys acted: ")
                                             + acted.mid(0, 40).join(QStringLiteral("; "))));
    }

    // Real keys of national keyboards and the keys beside the letters, each
    // pressed once with the focus in the tree, the grid or Zoom: every key
    // of the German, French, Norwegian and Russian layouts (alone, with
    // Shift and with AltGr), AltGr, the Menu and Windows keys, and the media keys. The
    // program goes on and no window opens or closes; Alt+X still ends it.
    void realKeysOfEveryLayoutAskNothing_data()
    {
        QTest::addColumn<QString>("where");
        for (const char *where : {"tree", "grid", "Zoom"})
            QTest::newRow(where) << QString::fromLatin1(where);
    }
    void realKeysOfEveryLayoutAskNothing()
    {
        if (!OnX())
            QSKIP("needs an X display: the desktop's keyboard layouts");
        QFETCH(QString, where);
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty(),
                 "setxkbmap is needed to change the keyboard layout");
        RealWindows();
        // The keys by their places (X key codes): the four rows of letters
        // and figures, the key left of 1, the one left of Z, and the keys
        // beside them.
        QStringList places;
        for (int place = 10; place <= 61; ++place)
            if (place != 22 && place != 23 && place != 36 && place != 37 && place != 50)
                places << QString::number(place);
        places << QStringLiteral("94");
        QStringList keys;
        for (const QString &place : places)
            keys << place << QStringLiteral("shift+") + place << QStringLiteral("108+") + place;
        // AltGr, Windows keys, Menu, volume, media, mail and browser keys.
        keys << QStringLiteral("108") << QStringLiteral("133") << QStringLiteral("134") << QStringLiteral("135");
        for (int place : {121, 122, 123, 148, 150, 158, 163, 166, 167, 171, 172, 173, 174, 180, 225})
            keys << QString::number(place);
        // Each layout in turn, all the keys in each; Russian beside US, its
        // right Alt key AltGr as on the others.
        const QString script = QStringLiteral("for layout in de fr no 'ru,us -option lv3:ralt_switch'; do\n"
                                              "  setxkbmap $layout && xdotool key --delay 5 \"$@\" || exit 1\n"
                                              "done\n");
        layoutSet = true;
        const QPointer<QWidget> control = OpenForKeys(where);
        QVERIFY(control);
        QWidget *window = control->window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window, 20000));
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        const QList<QPointer<QWidget>> shown = OtherWindows(f.main);
        const WindowTally tally(f.main);
        RealKeys(
            f.main, window, QStringList{QStringLiteral("-c"), script, QStringLiteral("sh")} + keys,
            [&](const WhileOpen &) {
                // Every key reached the window (AltGr and Shift each once more).
                QVERIFY2(tally.presses >= 3 * int(keys.size()), qPrintable(QString::number(tally.presses)));
                QCOMPARE(Did(shown), QString());
                QVERIFY(control);
                QVERIFY(control->hasFocus());
            },
            QStringLiteral("sh"));
        if (QTest::currentTestFailed() || where == QLatin1String("Zoom"))
            return;
        SetLayout(QStringLiteral("us"));
        RealKeys(f.main, f.main, {QStringLiteral("key"), QStringLiteral("alt+x")},
                 [&](const WhileOpen &) { QCOMPARE(f.exits, 1); });
    }
};

TW_TEST(tst_anykey)
#include "tst_anykey.moc"
