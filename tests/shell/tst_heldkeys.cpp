// One press is one request, whatever the command does: a key held down
// presses a button (by its letter, Space or Enter), a menu item, a tree node
// or a grid cell once, also when the command opens no window of the
// program's own (it hands an address to the desktop's opener, sends a mail,
// saves, copies), and its repeats press nothing else once the control has
// gone or the focus has moved.
#include "../navtree/TreeFixture.h"
#include "common/SmtpServer.h"
#include "common/StandInOpener.h"
#include "common/TestRegistry.h"
#include "core/Stock.h"
#include "core/ViewState.h"
#include "platform/HeldKey.h"
#include "platform/Shell.h"
#include "platform/TreeView.h"
#include "queries/BigChart.h"
#include "queries/Reuters.h"
#include "queries/Scr.h"
#include "services/frmEmail.h"
#include "shell/RealKeys.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace tw::test;

namespace {

// What the keys pressed: each button clicked, menu item chosen and tree
// node clicked, in order, in every window (one that comes on show too), the
// copies to the clipboard, and the repeats the desktop sent.
class Acts : public QObject {
public:
    explicit Acts(TreeView *tree)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            Follow(w);
        connect(tree, &TreeView::NodeClick, this, [this](TreeNode *node) { done << "node " + node->Key(); });
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { ++copies; });
        qApp->installEventFilter(this);
    }
    QStringList done;
    int copies = 0;
    int repeats = 0; // the desktop's repeats, met as a shortcut or as a key

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool key = event->type() == QEvent::ShortcutOverride
                         || (event->type() == QEvent::KeyPress && watched->isWindowType());
        if (key && HeldKey::Repeat(static_cast<QKeyEvent *>(event)))
            ++repeats;
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            Follow(static_cast<QWidget *>(watched));
        return false;
    }

private:
    void Follow(QWidget *window)
    {
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
            if (!followed_.contains(b)) {
                followed_ << b;
                connect(b, &QAbstractButton::clicked, this, [this, b] { done << "button " + b->objectName(); });
            }
        for (QAction *a : window->findChildren<QAction *>())
            if (!followed_.contains(a)) {
                followed_ << a;
                connect(a, &QAction::triggered, this, [this, a] { done << "item " + a->objectName(); });
            }
    }
    QList<QObject *> followed_;
};

// The desktop's part without one: a window that closes gives the focus back
// to the main window.
class FocusBack : public QObject {
public:
    explicit FocusBack(QWidget *main) : main_(main) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType() && watched != main_
            && static_cast<QWidget *>(watched)->isWindow())
            QTimer::singleShot(0, this, [this] {
                if (!QApplication::activeWindow() && main_)
                    main_->activateWindow();
            });
        return false;
    }

private:
    QPointer<QWidget> main_;
};

} // namespace

Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class tst_heldkeys : public QObject {
    Q_OBJECT
    TreeFixture f;
    std::unique_ptr<StandInOpener> opener;
    std::unique_ptr<SmtpServer> smtp;

    // The window or menu a row's key goes to, made ready, and the control
    // in it that has the focus. The tree rests on a message board's leaf
    // that hands its address to the opener, so that a repeat reaching the
    // tree shows.
    QWidget *Ready(const QString &where)
    {
        TreeNode *board = f.Node(QStringLiteral("Crops"));
        if (!board)
            return nullptr;
        for (TreeNode *p = board->Parent(); p; p = p->Parent())
            p->setExpanded(true);
        f.tree->setCurrentItem(board);
        f.tree->setFocus();
        if (!QTest::qWaitFor([&] { return f.tree->hasFocus(); }, 20000))
            return nullptr;
        if (where == QLatin1String("tree"))
            return f.tree;
        if (where == QLatin1String("grid")) {
            f.main->FG->setFocus();
            return f.main->FG;
        }
        if (where == QLatin1String("menu")) {
            // The user's own mail program: the item hands a mail address on.
            f.env->Set(QStringLiteral("ExternalMailServer"), QStringLiteral("True"));
            QMenu *menu = f.main->mnuEmails;
            menu->popup(f.main->mapToGlobal(QPoint(20, 20)));
            if (!QTest::qWaitFor([&] { return QApplication::activePopupWidget() == menu; }, 20000))
                return nullptr;
            menu->setActiveAction(f.main->mnuEmail[2]);
            return menu;
        }
        QWidget *window = nullptr;
        QWidget *control = nullptr;
        if (where == QLatin1String("screener")) {
            QTest::mouseClick(f.main->Picture1[5], Qt::LeftButton);
            Scr *screener = Scr::Loaded();
            window = screener;
            control = screener ? screener->cmdShow : nullptr;
        } else if (where == QLatin1String("chart") || where == QLatin1String("chart options")) {
            f.ClickOnScreen(QStringLiteral("C1"));
            BigChart *chart = BigChart::Loaded();
            window = chart;
            if (chart && where == QLatin1String("chart options")) {
                // A changed option: Save Option is on offer.
                chart->cboSize->setCurrentIndex((chart->cboSize->currentIndex() + 1) % chart->cboSize->count());
                control = chart->cmdSave;
            } else if (chart) {
                control = chart->cboSize;
            }
        } else if (where == QLatin1String("headlines")) {
            f.ClickOnScreen(QStringLiteral("RM0"));
            Reuters *headlines = Reuters::Loaded();
            window = headlines;
            control = headlines ? headlines->txtSymbol[0] : nullptr;
        } else if (where == QLatin1String("mail")) {
            smtp = std::make_unique<SmtpServer>();
            if (!smtp->port())
                return nullptr;
            frmEmail *mail = frmEmail::Load();
            mail->txtServer->setText(smtp->hostPort());
            mail->txtFromEmail->setText(QStringLiteral("ann@example.test"));
            mail->txtToEmail->setText(QStringLiteral("bob@example.test"));
            mail->txtSubject->setText(QStringLiteral("Hello"));
            window = mail;
            control = mail->txtBody;
        }
        if (!window || !control)
            return nullptr;
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window, 20000))
            return nullptr;
        control->setFocus();
        return QTest::qWaitFor([&] { return control->hasFocus(); }, 20000) ? control : nullptr;
    }

    // Once the key is up: what it pressed, the addresses handed to the
    // opener, the mails sent and the copies made, when all have settled.
    void Settled(const Acts &acts, const QStringList &expected, int addresses, int mails, int copies)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!AnyButtonDown(), 20000);
        if (mails) {
            QTRY_COMPARE_WITH_TIMEOUT(int(smtp->mails().size()), mails, 60000);
            // The mail window closes once the mail is out.
            QTRY_VERIFY_WITH_TIMEOUT(!frmEmail::Loaded(), 60000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(Shell::Running(), 0, 60000);
        QVERIFY2(acts.done == expected, qPrintable(QString::number(acts.done.size()) + QStringLiteral(" acts: ")
                                                   + acts.done.join(QStringLiteral(", "))));
        QCOMPARE(int(opener->Handed().size()), addresses);
        QCOMPARE(acts.copies, copies);
        if (smtp)
            QCOMPARE(int(smtp->mails().size()), mails);
    }

    static void Rows()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<QString>("xkey");
        QTest::addColumn<QStringList>("acts");
        QTest::addColumn<int>("addresses");
        QTest::addColumn<int>("mails");
        QTest::addColumn<int>("copies");
        const Qt::KeyboardModifiers none = Qt::NoModifier, alt = Qt::AltModifier;
        const auto row = [](const char *name, const char *where, Qt::Key key, Qt::KeyboardModifiers mods,
                            const char *xkey, const QStringList &acts, int addresses, int mails = 0, int copies = 0) {
            QTest::newRow(name) << QString::fromLatin1(where) << key << mods << QString::fromLatin1(xkey) << acts
                                << addresses << mails << copies;
        };
        row("screener: Alt+Q", "screener", Qt::Key_Q, alt, "alt+q", {"button cmdShow"}, 1);
        row("screener: Space on Query", "screener", Qt::Key_Space, none, "space", {"button cmdShow"}, 1);
        row("chart: Alt+Q, the window closes", "chart", Qt::Key_Q, alt, "alt+q", {"button cmdQuery"}, 1);
        row("chart: Space on Save Option, the focus moves on", "chart options", Qt::Key_Space, none, "space",
            {"button cmdSave"}, 0);
        row("headlines: Enter, the window closes", "headlines", Qt::Key_Return, none, "Return", {"button cmdQuery"},
            1);
        row("tree: Enter on a board", "tree", Qt::Key_Return, none, "Return", {"node Crops"}, 1);
        row("tree: Space on a board", "tree", Qt::Key_Space, none, "space", {"node Crops"}, 1);
        row("menu item by Enter, the menu closes", "menu", Qt::Key_Return, none, "Return", {"item mnuEmail_2"}, 1);
        row("mail: Alt+S sends", "mail", Qt::Key_S, alt, "alt+s", {"button cmdSend"}, 0, 1);
        row("grid: Ctrl+C copies", "grid", Qt::Key_C, Qt::ControlModifier, "ctrl+c", {}, 0, 0, 1);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(f.StartTechShown());
        CurrentSymbol = "ACME";
        opener = std::make_unique<StandInOpener>("exit 0");
        QApplication::setActiveWindow(f.main);
        QVERIFY(QTest::qWaitForWindowActive(f.main, 20000));
    }
    void cleanup()
    {
        DropOthers(f.main);
        delete Scr::Loaded();
        delete BigChart::Loaded();
        delete Reuters::Loaded();
        frmEmail::Unload();
        QTRY_COMPARE_WITH_TIMEOUT(Shell::Running(), 0, 60000);
        opener.reset();
        smtp.reset();
        CurrentSymbol.clear();
        f.Stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The desktop's repeats, as X hands them over, for as long as a key is
    // held down.
    void heldKeyRequestsOnce_data() { Rows(); }
    void heldKeyRequestsOnce()
    {
        QFETCH(QString, where);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(QStringList, acts);
        QFETCH(int, addresses);
        QFETCH(int, mails);
        QFETCH(int, copies);
        QVERIFY(Ready(where));
        const Acts done(f.tree);
        const FocusBack desktop(f.main);
        const QString text = key == Qt::Key_Space    ? QStringLiteral(" ")
                             : key == Qt::Key_Return ? QStringLiteral("\r")
                             : (mods & Qt::ControlModifier) ? QString()
                                                            : QString(QChar(key).toLower());
        Hold(key, mods, text);
        Settled(done, acts, addresses, mails, copies);
    }

    // The same with the X server's own keys, held for two seconds.
    void realHeldKeyRequestsOnce_data() { Rows(); }
    void realHeldKeyRequestsOnce()
    {
        if (!OnX())
            QSKIP("needs an X display: real key presses and the X server's key repeat");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                 "xdotool is needed to press keys on the X display");
        QFETCH(QString, where);
        QFETCH(QString, xkey);
        QFETCH(QStringList, acts);
        QFETCH(int, addresses);
        QFETCH(int, mails);
        QFETCH(int, copies);
        QWidget *control = Ready(where);
        QVERIFY(control);
        const Acts done(f.tree);
        RealHold(f.main, where == QLatin1String("menu") ? f.main : control->window(), xkey, [&](const WhileOpen &) {
            QVERIFY2(done.repeats > 0, "the held key was not repeated");
            Settled(done, acts, addresses, mails, copies);
        });
    }
};

TW_TEST(tst_heldkeys)
#include "tst_heldkeys.moc"
