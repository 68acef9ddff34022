/*
 * Builds the main window and routes its mouse events. A single instance lives in g_main: Instance
 * creates it on demand, Loaded returns it without creating it, and Unload clears it and deletes
 * it. The constructor makes the controls and menus first, then runs the Wire steps in a fixed
 * order. Form_Load runs once, from the first ShowWindow, and resizeEvent reaches Form_Resize only
 * after that. OnMouse stores handlers per control in mouse_. eventFilter turns Qt's mouse events
 * into twip coordinates and button and shift codes, calls the stored handlers, and makes up the
 * click itself.
 */
#include "shell/frmMain.h"
#include "platform/ControlNames.h"

#include "platform/FlexGrid.h"
#include "platform/Geometry.h"
#include "platform/TreeView.h"
#include "platform/VbInput.h"
#include "platform/Twips.h"
#include "platform/WindowFit.h"
#include "platform/clsFormResize.h"
#include "shell/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace {
// The one main window. It is null before Instance is first called and after Unload or destruction.
frmMain *g_main = nullptr;

// Creates a child of parent, names it, and leaves it to Qt's parent ownership.
template <typename W> W *Make(QWidget *parent, const QString &name)
{
    auto *w = new W(parent);
    w->setObjectName(name);
    return w;
}

using ControlNames::Indexed;
using ControlNames::MenuItem;
} // namespace

// All controls and menus exist before any Wire step runs.
frmMain::frmMain(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tickerwatch 5.7"));
    setMouseTracking(true);
    WindowFit::SetMainWindow(this);
    BuildControls();
    BuildMenus();
    WireStartup();
    WireKeys();
    WireMenus();
    WireSymbolBar();
    WireCommandBar();
    WireSplitters();
    WireUpdate();
    WireTree();
    WireGrid();
    WireZoom();
    WirePortfolio();
    WireServices();
}

// FormResize is owned as a raw pointer and deleted here. g_main is cleared only when it points at
// this object, so deleting some other frmMain leaves it as it is.
frmMain::~frmMain()
{
    delete FormResize;
    if (g_main == this)
        g_main = nullptr;
}

// g_main is assigned only after the constructor returns, so Loaded() is null during construction,
// including inside every Build and Wire step.
frmMain *frmMain::Instance()
{
    if (!g_main)
        g_main = new frmMain;
    return g_main;
}

frmMain *frmMain::Loaded() { return g_main; }

// g_main is cleared before the delete, so code the destructor reaches already sees Loaded() as
// null. A call made while nothing is loaded deletes nullptr and does nothing.
void frmMain::Unload()
{
    frmMain *m = g_main;
    g_main = nullptr;
    delete m;
}

// loaded_ is set before Form_Load runs. A ShowWindow called from inside Form_Load therefore does
// not run it again, and resizes during Form_Load already reach Form_Resize.
void frmMain::ShowWindow()
{
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    show();
    raise();
    activateWindow();
}

void frmMain::BuildControls()
{
    // Design size of the window's inner area: 9480 x 6375 twips. It is also
    // the smallest: below it the command bar's captions and the strip's
    // legend run into each other.
    Geometry::Move(this, 0, 0, 9480, 6375);
    // The smallest size is the design size converted to pixels.
    setMinimumSize(Twips::ToPixels(9480), Twips::ToPixels(6375));
    setStyleSheet(QStringLiteral("frmMain { background: #dfe6ee; }"));

    NewsTicker1 = MakeNewsTicker();
    Geometry::Move(NewsTicker1, 0, 60, 9480, 360);

    PicCont = Make<QFrame>(this, QStringLiteral("PicCont"));
    PicCont->setProperty("vbType", QStringLiteral("PictureBox"));
    PicCont->setMouseTracking(true);
    // The container holding the tree, the two split bars, the strip's labels and images, and the
    // grid.
    Geometry::Move(PicCont, 120, 480, 7695, 5555);

    TreeView1 = Make<TreeView>(PicCont, QStringLiteral("TreeView1"));
    Geometry::Move(TreeView1, 0, 0, 2175, 2775);

    picSplit2 = Make<QFrame>(PicCont, QStringLiteral("picSplit2"));
    picSplit2->setProperty("vbType", QStringLiteral("PictureBox"));
    Geometry::Move(picSplit2, 2280, 0, 30, 2895);
    Splitter = Make<QFrame>(PicCont, QStringLiteral("Splitter"));
    Splitter->setProperty("vbType", QStringLiteral("PictureBox"));
    Geometry::Move(Splitter, 0, 2880, 7695, 30);
    // Both split bars fill with the palette's button colour and track the mouse with no button
    // held.
    for (QFrame *bar : {picSplit2, Splitter}) {
        bar->setAutoFillBackground(true);
        bar->setMouseTracking(true);
        bar->setBackgroundRole(QPalette::Button);
    }

    ImgUp = Make<QLabel>(PicCont, QStringLiteral("ImgUp"));
    Geometry::Move(ImgUp, 2400, 0, 750, 300);
    ImgDn = Make<QLabel>(PicCont, QStringLiteral("ImgDn"));
    Geometry::Move(ImgDn, 2400, 2640, 750, 300);
    for (QLabel *arrow : {ImgUp, ImgDn}) {
        arrow->setProperty("vbType", QStringLiteral("Image")); // images keep their place on resize
        arrow->setAlignment(Qt::AlignCenter);
        arrow->setMouseTracking(true);
    }
    // Up and down triangle glyphs.
    ImgUp->setText(QStringLiteral("\u25B2"));
    ImgDn->setText(QStringLiteral("\u25BC"));

    static const char *legend[5] = {"Sell", "Underperform", "Hold", "Buy", "Strong Buy"};
    // Each legend label is sized to its text and set at top 0. Nothing here sets its left edge.
    for (int i = 0; i < 5; ++i) {
        lblDsc[i] = Make<QLabel>(PicCont, Indexed("lblDsc", i));
        lblDsc[i]->setText(QString::fromLatin1(legend[i]));
        lblDsc[i]->adjustSize();
        Geometry::SetTop(lblDsc[i], 0);
    }
    // Seven strip rows, 360 twips apart: row i starts at 240 + 360 * i, so row 6 starts at 2400.
    // Each row has its label at left 2520 and its image at 3120.
    for (int i = 0; i < 7; ++i) {
        lblSbl[i] = Make<QLabel>(PicCont, Indexed("lblSbl", i));
        lblSbl[i]->setText(QStringLiteral(" "));
        lblSbl[i]->setMouseTracking(true);
        Geometry::Move(lblSbl[i], 2520, 240 + 360 * i, 735, 255);
        img[i] = Make<QLabel>(PicCont, Indexed("img", i));
        img[i]->setProperty("vbType", QStringLiteral("PictureBox"));
        img[i]->setToolTip(QStringLiteral("Click For Latest News"));
        img[i]->setMouseTracking(true);
        Geometry::Move(img[i], 3120, 240 + 360 * i, 4575, 315);
    }
    Shape1 = Make<QFrame>(PicCont, QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    // The frame lets mouse events through to the controls beneath it.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1->hide();
    Geometry::Move(Shape1, 2520, 840, 615, 255);

    FG = Make<FlexGrid>(PicCont, QStringLiteral("FG"));
    Geometry::Move(FG, 0, 3120, 7695, 2175);
    picSplit = Make<QFrame>(PicCont, QStringLiteral("picSplit"));
    picSplit->setProperty("vbType", QStringLiteral("PictureBox"));
    picSplit->setStyleSheet(QStringLiteral("background: #202020;"));
    picSplit->hide();
    Geometry::Move(picSplit, 7560, 3120, 30, 2175);

    frmButtom = Make<QFrame>(this, QStringLiteral("frmButtom"));
    frmButtom->setProperty("vbType", QStringLiteral("Frame"));
    frmButtom->setMouseTracking(true);
    Geometry::Move(frmButtom, 8040, 600, 1335, 5415);
    static const char *captions[7] = {"Update", "Ticker", "Gossip", "Zoom", "Stocks", "Screen", "Setting"};
    static const char *tips[7] = {"Connect to the Internet and update data (Alt U or F4)", "Ticker (Alt T)",
                                  "Read Latest Gossip (Alt O)", "Zoom Data Sheet (Alt Z)", "Manage Stocks (Alt S)",
                                  "Show Screen (Alt C)", "Stocks and Program Options (Alt N)"};
    // Each button face is 375 twips tall and ends where its caption begins. For example, caption 1
    // at 1110 puts its face at 735. Caption 0 at 360 puts face 0 at -15.
    static const int captionTops[7] = {360, 1110, 1860, 2610, 3360, 4110, 4875};
    for (int i = 0; i < 7; ++i) {
        Picture1[i] = Make<PictureFace>(frmButtom, Indexed("Picture1", i));
        Picture1[i]->setProperty("vbType", QStringLiteral("PictureBox"));
        Picture1[i]->setToolTip(QString::fromLatin1(tips[i]));
        Picture1[i]->setMouseTracking(true);
        Picture1[i]->setCursor(Qt::PointingHandCursor);
        Geometry::Move(Picture1[i], 292, captionTops[i] - 375, 750, 375);
        lblDesc[i] = Make<QLabel>(frmButtom, Indexed("lblDesc", i));
        lblDesc[i]->setText(QString::fromLatin1(captions[i]));
        lblDesc[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Geometry::Move(lblDesc[i], 0, captionTops[i], 1335, 255);
    }

    StatusBar1 = Make<QFrame>(this, QStringLiteral("StatusBar1"));
    StatusBar1->setProperty("vbType", QStringLiteral("PictureBox"));
    StatusBar1->setStyleSheet(QStringLiteral("QFrame#StatusBar1 { background: black; }"));
    StatusBar1->setMouseTracking(true);
    Geometry::Move(StatusBar1, 0, 6090, 9480, 285);
    Rect = Make<QFrame>(StatusBar1, QStringLiteral("Rect"));
    Rect->setFrameShape(QFrame::Box);
    Rect->setStyleSheet(QStringLiteral("QFrame#Rect { border: 1px solid #7fb2ff; background: transparent; }"));
    Rect->setAttribute(Qt::WA_TransparentForMouseEvents);
    Geometry::Move(Rect, 0, 0, 1005, 255);
    struct PanelDesign {
        const char *caption, *tip;
        int left, width, top, height;
    };
    static const PanelDesign panels[8] = {
        {"Start", "Click here to begin (Alt S or F3)", 0, 1095, 15, 255},
        {"Groups", "Double click to modify (Alt G or F2)", 1200, 1000, 15, 255},
        {"Fast Update", "This action will update fast all stocks. (date, price,open, change, high, low and volume) (Alt H)", 2280, 1000, 15, 255},
        {"Adviser", "Get up-to-date with Tickerwatch analysts Free Tip (Alt A)", 3360, 1000, 15, 255},
        {"Summary", "Generate Stock Summary Report (Alt M)", 4440, 1005, 15, 255},
        {"Reports", "Generate and Export Reports (Alt R)", 5520, 1005, 15, 255},
        {"", "Status", 0, 9480, 0, 285}, // placed by PlaceStatusLine
        // The room the status line had in the bar, the count at its end.
        {"", "Tasks", 6885, 2595, -15, 375},
    };
    for (int i = 0; i < 8; ++i) {
        // Panel 6 belongs to the window rather than the bar, so PlaceStatusLine can place it
        // anywhere. Panels 0 to 5 are centred, panel 6 is left-aligned and panel 7 is
        // right-aligned.
        Panel1[i] = Make<QLabel>(i == 6 ? static_cast<QWidget *>(this) : StatusBar1, Indexed("Panel1", i));
        Panel1[i]->setText(QString::fromLatin1(panels[i].caption));
        Panel1[i]->setToolTip(QString::fromLatin1(panels[i].tip));
        Panel1[i]->setAlignment(i < 6 ? Qt::AlignCenter : Qt::AlignVCenter | (i == 6 ? Qt::AlignLeft : Qt::AlignRight));
        Panel1[i]->setAutoFillBackground(true);
        Panel1[i]->setMouseTracking(true);
        // With autofill on, every panel paints white text on black.
        QPalette p = Panel1[i]->palette();
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::WindowText, Qt::white);
        Panel1[i]->setPalette(p);
        Geometry::Move(Panel1[i], panels[i].left, panels[i].top, panels[i].width, panels[i].height);
    }
    // The status text starts 60 twips in from its edge.
    Panel1[6]->setIndent(Twips::ToPixels(60));
    // The box outline is raised over the panels and, being transparent to the mouse, never takes
    // their clicks.
    Rect->raise();
    PlaceStatusLine();

    // Timer1 is set to one minute (60000 ms) and TmrNav to 100 ms. Neither is started here.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(60000);
    TmrNav = new QTimer(this);
    TmrNav->setObjectName(QStringLiteral("TmrNav"));
    TmrNav->setInterval(100);
}

void frmMain::BuildMenus()
{
    // Every menu is parented to the window and named, so its lifetime follows the window's.
    auto menu = [this](const QString &name, const QString &title) {
        auto *m = new QMenu(title, this);
        m->setObjectName(name);
        return m;
    };
    mnuStarts = menu(QStringLiteral("mnuStarts"), QStringLiteral("Start"));
    mnuUpdates = menu(QStringLiteral("mnuUpdates"), QStringLiteral("U&pdate"));
    mnuEmails = menu(QStringLiteral("mnuEmails"), QStringLiteral("&Email"));
    mnuSettings = menu(QStringLiteral("mnuSettings"), QStringLiteral("&Setting"));
    mnuHelps = menu(QStringLiteral("mnuHelps"), QStringLiteral("&Help"));
    mnuSets = menu(QStringLiteral("mnuSets"), QStringLiteral("Sets"));
    mnuTickers = menu(QStringLiteral("mnuTickers"), QStringLiteral("Ticker"));
    mnuTrees = menu(QStringLiteral("mnuTrees"), QStringLiteral("Tree"));
    mnuEdits = menu(QStringLiteral("mnuEdits"), QStringLiteral("Edit"));
    mnuReports = menu(QStringLiteral("mnuReports"), QStringLiteral("Reports"));
    mnuTrays = menu(QStringLiteral("mnuTrays"), QStringLiteral("Tray"));
    mnuPreferences = menu(QStringLiteral("mnuPreferences"), QStringLiteral("Preferences"));
    mnuDataSheet = menu(QStringLiteral("mnuDataSheet"), QStringLiteral("DataSheet"));

    static const char *start[8] = {"U&pdate", "-", "&Email", "&Setting", "&Help", "&About Tickerwatch", "-", "Sh&ut Down  (Alt X)"};
    QMenu *subs[8] = {mnuUpdates, nullptr, mnuEmails, mnuSettings, mnuHelps, nullptr, nullptr, nullptr};
    for (int i = 0; i < 8; ++i) {
        // An entry with a submenu becomes that submenu's own action (addMenu returns it) and takes
        // the indexed name. The other entries become plain items.
        if (subs[i]) {
            mnuStart[i] = mnuStarts->addMenu(subs[i]);
            mnuStart[i]->setObjectName(Indexed("mnuStart", i));
        } else {
            mnuStart[i] = MenuItem(mnuStarts, Indexed("mnuStart", i), QString::fromLatin1(start[i]));
        }
    }
    static const char *update[4] = {"Update Selected Group", "Update Selected Stock", "-", "Hang-up"};
    for (int i = 0; i < 4; ++i)
        mnuUpdate[i] = MenuItem(mnuUpdates, Indexed("mnuUpdate", i), QString::fromLatin1(update[i]));
    static const char *email[6] = {"New Massage", "Tell It To Your Friend", "Bug Report", "Send Error Log To Zandor",
                                   "Send Feedback To Zandor", "Technical Support "};
    for (int i = 0; i < 6; ++i)
        mnuEmail[i] = MenuItem(mnuEmails, Indexed("mnuEmail", i), QString::fromLatin1(email[i]));
    static const char *setting[7] = {"Daily Consulting", "Stock Data", "Market Data", "Funds", "Voice Option",
                                     "Network Setting", "Tickerwatch Preferences"};
    for (int i = 0; i < 7; ++i)
        mnuSetting[i] = MenuItem(mnuSettings, Indexed("mnuSetting", i), QString::fromLatin1(setting[i]));
    static const char *help[8] = {"Documentation", "Getting Started", "How To..", "References", "Keyboard Shortcut",
                                  "Tecnical Support or Questions", "-", "Relax"};
    for (int i = 0; i < 8; ++i)
        mnuHelp[i] = MenuItem(mnuHelps, Indexed("mnuHelp", i), QString::fromLatin1(help[i]));
    mnuHelp[7]->setShortcut(QKeySequence(Qt::Key_F9));
    mnuHelp[7]->setShortcutContext(Qt::WidgetShortcut); // shown only; the key goes through Form_KeyDown

    // Entry 0 is "All Stocks" and entries 1 to 20 are "Group 1" to "Group 20". All are checkable,
    // with only entry 0 checked at the start. No action group ties them together.
    for (int i = 0; i < 21; ++i) {
        mnuSet[i] = MenuItem(mnuSets, Indexed("mnuSet", i), i == 0 ? QStringLiteral("All Stocks") : QStringLiteral("Group %1").arg(i));
        mnuSet[i]->setCheckable(true);
    }
    mnuSet[0]->setChecked(true);

    static const char *ticker[13] = {"Selected Stock Headlines", "Selected Stock Prices", "-", "All Stocks Headlines",
                                     "All Stocks Price", "-", "Market Headlines", "-", "Put on air selected  stock headlines",
                                     "Put on air selected stock Prices", "-", "Put on air all news headlines",
                                     "Put on air all stocks Prices"};
    for (int i = 0; i < 13; ++i) {
        mnuTicker[i] = MenuItem(mnuTickers, Indexed("mnuTicker", i), QString::fromLatin1(ticker[i]));
        // Entries whose text starts with '-' are not checkable. Entry 0 starts checked.
        mnuTicker[i]->setCheckable(ticker[i][0] != '-');
    }
    mnuTicker[0]->setChecked(true);

    static const char *tree[12] = {"&Collapse All", "-", "&Buy", "&Sell", "S&plit", "-", "&Delete", "Empty S&tock Cache",
                                   "-", "&Update Selected Stock", "-", "&Properties"};
    for (int i = 0; i < 12; ++i)
        mnuTree[i] = MenuItem(mnuTrees, Indexed("mnuTree", i), QString::fromLatin1(tree[i]));
    // Sell and Split start disabled.
    mnuTree[3]->setEnabled(false);
    mnuTree[4]->setEnabled(false);

    static const char *edit[10] = {"Copy", "-", "Select All", "-", "Old Style Background", "-", "Sell Share",
                                   "Delete Share", "Edit Transection", "Delete Transection"};
    for (int i = 0; i < 10; ++i)
        mnuEdit[i] = MenuItem(mnuEdits, Indexed("mnuEdit", i), QString::fromLatin1(edit[i]));
    mnuEdit[0]->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    mnuEdit[2]->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    for (int i : {0, 2}) // shown in the menu; the grid's key handling does the work
        mnuEdit[i]->setShortcutContext(Qt::WidgetShortcut);
    mnuEdit[4]->setCheckable(true);
    // The four share and transaction items (6 to 9) start hidden.
    for (int i = 6; i <= 9; ++i)
        mnuEdit[i]->setVisible(false);

    static const char *report[17] = {"HTML", "Tab Delimited Text", "Comma Delimited Text", "Quicken Pre 5.0",
                                     "Quicken  5.0 Or Later", "MetaStock", "Quote Link", "Prodigy Quotetrack", "Excel",
                                     "Microsoft Money", "Access ", "Word", "Oracle", "SQL Server", "Microsoft Mail",
                                     "Clipboard", "XML"};
    for (int i = 0; i < 17; ++i) {
        mnuReport[i] = MenuItem(mnuReports, Indexed("mnuReport", i), QString::fromLatin1(report[i]));
        // Only XML (index 16) starts enabled.
        mnuReport[i]->setEnabled(i == 16);
    }

    static const char *tray[9] = {"Update", "-", "New Massage", "Tell It To Your Friend", "-", "Help", "About", "-",
                                  "Shut Down Tickerwatch"};
    for (int i = 0; i < 9; ++i)
        mnuTray[i] = MenuItem(mnuTrays, Indexed("mnuTray", i), QString::fromLatin1(tray[i]));

    mnu_Preference = MenuItem(mnuPreferences, QStringLiteral("mnu_Preference"), QStringLiteral("Setting"));

    static const char *cons[16] = {"Stock Prices", "Top 25  Earnings Surprises", "Percentage Winners",
                                   "Percentage Losers ", "Largest % Gain In Price ", "Largest % Loss In Price",
                                   "Largest % Gain In Volume", "Largest % Loss In Volume", "52 Week Price Highs ",
                                   "52 Week Price Lows", "Most Actives Stock  ", "Upgrades", "Downgrades",
                                   "Coverage Initiated", "Broad Market Overviews ",
                                   "Most Recent Corporate Earnings Releases "};
    // The sixteen entries sit in a Consultation submenu, all checkable. The last two start
    // disabled.
    QMenu *consultation = mnuDataSheet->addMenu(QStringLiteral("Consultation"));
    consultation->setObjectName(QStringLiteral("mnuConsultation"));
    for (int i = 0; i < 16; ++i) {
        mnuCons[i] = MenuItem(consultation, Indexed("mnuCons", i), QString::fromLatin1(cons[i]));
        mnuCons[i]->setCheckable(true);
    }
    mnuCons[14]->setEnabled(false);
    mnuCons[15]->setEnabled(false);
}

// Handlers are merged: only the non-empty ones given replace the stored ones, so separate calls
// can register down and click for one control. Mouse tracking lets moves arrive while no button is
// held.
void frmMain::OnMouse(QWidget *control, MouseHandlers handlers)
{
    MouseHandlers &h = mouse_[control];
    if (handlers.down)
        h.down = std::move(handlers.down);
    if (handlers.move)
        h.move = std::move(handlers.move);
    if (handlers.up)
        h.up = std::move(handlers.up);
    if (handlers.click)
        h.click = std::move(handlers.click);
    if (handlers.dblClick)
        h.dblClick = std::move(handlers.dblClick);
    control->installEventFilter(this);
    control->setMouseTracking(true);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Objects with no stored handlers get the default filtering.
    const auto it = mouse_.constFind(watched);
    if (it == mouse_.constEnd())
        return QWidget::eventFilter(watched, event);
    const MouseHandlers h = it.value(); // a handler may re-register
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        // A disabled control hears no mouse: no pressed face, no popup, no
        // command. Qt hands its events to the filter all the same.
        if (auto *target = qobject_cast<QWidget *>(watched); target && !target->isEnabled())
            return true;
        auto *me = static_cast<QMouseEvent *>(event);
        const float x = float(Twips::FromPixels(me->position().x()));
        const float y = float(Twips::FromPixels(me->position().y()));
        // Down and up report the single button that changed (button()), while move reports every
        // button held (buttons()).
        const int shift = VbInput::Shift(me->modifiers());
        // A press clears the double-click mark. In Qt's press, release, double-click, release
        // sequence, only the first release can fire click.
        if (event->type() == QEvent::MouseButtonPress) {
            dblClicked_ = nullptr;
            if (h.down)
                h.down(VbInput::Buttons(me->button()), shift, x, y);
        } else if (event->type() == QEvent::MouseMove) {
            if (h.move)
                h.move(VbInput::Buttons(me->buttons()), shift, x, y);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // A release right after a double click on the same control runs up but not click.
            // Click also needs the left button and a release inside the control's rectangle.
            const bool afterDouble = dblClicked_ == watched;
            dblClicked_ = nullptr;
            if (h.up)
                h.up(VbInput::Buttons(me->button()), shift, x, y);
            auto *w = qobject_cast<QWidget *>(watched);
            if (!afterDouble && h.click && w && w->rect().contains(me->position().toPoint())
                && me->button() == Qt::LeftButton)
                h.click();
        } else {
            dblClicked_ = watched;
            if (h.dblClick)
                h.dblClick();
        }
        // The four mouse event types are consumed, so the control's own handlers never see them.
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void frmMain::mouseMoveEvent(QMouseEvent *event)
{
    // Passes the window's own mouse moves on in twips, with the held buttons and the shift state.
    Form_MouseMove(VbInput::Buttons(event->buttons()), VbInput::Shift(event->modifiers()),
                   float(Twips::FromPixels(event->position().x())), float(Twips::FromPixels(event->position().y())));
    QWidget::mouseMoveEvent(event);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Closing the window ends the program at once, never asking.
    event->accept();
    ExitProgram();
}

// Resizes before the first ShowWindow are ignored.
void frmMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (loaded_)
        Form_Resize();
}

void frmMain::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Form_Activate runs only when the window gains activation, never when it loses it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}
