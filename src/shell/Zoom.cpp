/*
 * A separate top-level window that shows one sheet in its own FlexGrid, under a bar of three
 * labels (Exit, Edit, Export) with a highlight frame behind them, an Edit popup and an Export
 * popup. The constructor places every control in twips and routes the grid's mouse and key signals
 * to GridInteraction and FGDrag. A key preview sends keys to Form_KeyDown. Form_Load records the
 * view, the symbol and the inner size that resizing, exporting and minimizing later rely on.
 * CloseZoom marks Closing, drops TargetGrid, rolls the window up and closes it; closeEvent and the
 * destructor also clear TargetGrid while it still points at this grid. A static hook can stand in
 * for every popup menu.
 */
#include "shell/Zoom.h"

#include "core/Arrange.h"
#include "core/Misc.h"
#include "core/ViewState.h"
#include "platform/ControlNames.h"
#include "platform/FlexGrid.h"
#include "platform/Geometry.h"
#include "platform/KeyPreview.h"
#include "platform/Text.h"
#include "platform/Twips.h"
#include "platform/Vb.h"
#include "platform/clsFormResize.h"
#include "reports/Reports.h"
#include "sheets/SheetState.h"
#include "sheets/Utilities.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

namespace {

// One hook shared by every Zoom window. It starts empty, so Popup opens real menus until
// SetPopupHook sets one.
std::function<void(QMenu *)> &ZoomPopupHook()
{
    static std::function<void(QMenu *)> hook;
    return hook;
}

// Column widths of the zoomed views, per cent of the grid; views without a
// row keep the widths their filler gave. "F_" stands for every fund list.
const QList<std::pair<const char *, QList<double>>> &WidthTable()
{
    static const QList<std::pair<const char *, QList<double>>> table = {
        {"F_", {12, 48, 12, 12, 12}},
        {"ABS", {31, 13, 13, 13, 13, 13}},
        {"AIS", {31, 13, 13, 13, 13, 13}},
        {"IPO_Price", {12, 25, 10, 16, 10, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
        {"IPO_Gain", {25, 10, 12, 10, 10, 11, 9, 9, 9, 9, 9, 9, 9, 9}},
        {"IPO_Reg", {12, 25, 10, 9, 12, 15, 12, 9}},
        {"Coverage", {25, 12, 27, 20, 12}},
        {"Downgrade", {25, 12, 25, 12, 12, 10}},
        {"Upgrade", {25, 12, 25, 12, 12, 10}},
        {"QR", {15, 15, 66, 0, 0, 0, 0}},
        {"US", {4, 30, 9, 10, 12, 10, 12, 20, 0}},
        {"WM", {4, 20, 10, 10, 9, 12, 12, 12, 10}},
        {"SUP", {10, 32, 18, 18, 18}},
        {"IT", {13, 0, 30, 12, 10, 10, 10, 12}},
        {"BRP", {12, 20, 65}},
        {"Split", {17, 17, 16, 16, 16, 16}},
        {"UPH", {12, 20, 66}},
        {"NMR", {97}},
        {"IPO_Last", {9, 9, 20, 18, 12, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
        {"IPO_Loss", {25, 10, 12, 10, 10, 11, 9, 9, 9, 9, 9, 9, 9, 9}},
        {"IPO_News", {2, 70, 12, 12, 0}},
        {"IPO_With", {12, 25, 10, 10, 18, 12, 10}},
        {"Port", {9, 10, 8, 8, 6, 13, 13, 10, 10, 12, 0}},
        {"PortLog", {12, 10, 15, 12, 12, 12, 15}},
        {"Profile", {1, 97, 1}},
        {"Options", {2, 12, 8, 8, 8, 8, 8, 8, 12, 8, 8, 8, 8, 8, 8}},
        {"SI", {20, 25, 25, 25}},
    };
    return table;
}

// Returns the first row that matches. "F_" is matched as a prefix, so any view starting with "F_"
// gets the fund widths, while every other name must match exactly. The result is nullptr when no
// row matches, which Form_Resize takes as "leave the widths alone". The pointer points into the
// static table, so it stays valid.
const QList<double> *WidthsOf(const QString &view)
{
    for (const auto &[name, widths] : WidthTable()) {
        const QLatin1String n(name);
        if (n == QLatin1String("F_") ? view.startsWith(n) : view == n)
            return &widths;
    }
    return nullptr;
}


} // namespace

// Sets the hook for all windows at once; an empty function brings real popups back.
void Zoom::SetPopupHook(std::function<void(QMenu *)> hook) { ZoomPopupHook() = std::move(hook); }

// Qt::Window makes this a top-level window that still belongs to owner. Because of
// WA_DeleteOnClose, close() destroys the object, which is why CloseZoom and cmdMin_Click hold a
// QPointer across calls that may close it.
Zoom::Zoom(QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("Zoom"));
    setWindowTitle(QStringLiteral("Zoom"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    resize(Twips::ToPixels(8805), Twips::ToPixels(5085));

    cmdMin = new QPushButton(this);
    cmdMin->setObjectName(QStringLiteral("cmdMin"));
    cmdMin->setToolTip(QStringLiteral("Click Here To Minimize"));
    cmdMin->setFocusPolicy(Qt::NoFocus);
    Geometry::Move(cmdMin, 0, 0, 8775, 135);
    connect(cmdMin, &QPushButton::clicked, this, &Zoom::cmdMin_Click);

    FG = new FlexGrid(this);
    FG->setObjectName(QStringLiteral("FG"));
    FG->setProperty("Tag", QStringLiteral("@W,H"));
    Geometry::Move(FG, 0, 240, 8775, 4455);

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setProperty("vbType", QStringLiteral("Shape"));
    Shape1->setStyleSheet(QStringLiteral("background: #ffff00;"));
    Shape1->setProperty("Tag", QStringLiteral("@T,L"));
    Geometry::Move(Shape1, 1920, 4800, 615, 255);
    // The highlight frame stays hidden until a hover or a key puts it behind one of the labels.
    Shape1->hide();

    static const char *captions[3] = {"Exit", "Edit", "Export"};
    static const char *tips[3] = {"Close (Alt X)", "Edit (Alt E)", "Make Reports (Alt P)"};
    for (int i = 0; i < 3; ++i) {
        // The labels stand 720 twips apart from 120: Exit at 120, Edit at 840 and Export at 1560.
        // Their clicks come from eventFilter.
        Panel1[i] = new QLabel(QString::fromLatin1(captions[i]), this);
        Panel1[i]->setObjectName(ControlNames::Indexed("Panel1", i));
        Panel1[i]->setToolTip(QString::fromLatin1(tips[i]));
        Panel1[i]->setAlignment(Qt::AlignCenter);
        Panel1[i]->setStyleSheet(QStringLiteral("color: #0000ff;"));
        Panel1[i]->setProperty("Tag", QStringLiteral("@T,L"));
        Panel1[i]->setMouseTracking(true);
        Panel1[i]->installEventFilter(this);
        Geometry::Move(Panel1[i], 120 + 720 * i, 4800, 615, 255);
        Panel1[i]->raise();
    }

    mnuEdits = new QMenu(QStringLiteral("Edit"), this);
    mnuEdits->setObjectName(QStringLiteral("mnuEdits"));
    static const char *edits[3] = {"Select All", "-", "Copy"};
    for (int i = 0; i < 3; ++i) {
        mnuEdit[i] = ControlNames::MenuItem(mnuEdits, ControlNames::Indexed("mnuEdit", i), QString::fromLatin1(edits[i]));
        // The index is captured, so one slot serves every item. Index 1 is the "-" entry, and
        // mnuEdit_Click does nothing for it.
        connect(mnuEdit[i], &QAction::triggered, this, [this, i] { mnuEdit_Click(i); });
    }
    mnuExport = new QMenu(QStringLiteral("Export"), this);
    mnuExport->setObjectName(QStringLiteral("mnuExport"));
    static const char *exports[16] = {"HTML", "Tab Delimited Text", "Comma Delimited Text", "Quicken Pre 5.0",
                                      "Quicken 5.0 or Later", "Meta Stock", "Quote Link", "Prodigy Quotertrack",
                                      "Excel", "Microsoft Money", "Access", "Word", "Oracle", "SQL Server",
                                      "Microsoft Mail", "Clipboard"};
    for (int i = 0; i < 16; ++i) {
        mnuEx[i] = ControlNames::MenuItem(mnuExport, ControlNames::Indexed("mnuEx", i), QString::fromLatin1(exports[i]));
        connect(mnuEx[i], &QAction::triggered, this, [this, i] { mnuEx_Click(i); });
    }
    // Every time the menu opens, the enabled state of its items is worked out again for this
    // window's view.
    connect(mnuExport, &QMenu::aboutToShow, this, &Zoom::mnuExport_Click);

    connect(FG, &FlexGrid::Click, this, &Zoom::FG_Click);
    connect(FG, &FlexGrid::DblClick, this, &Zoom::FG_DblClick);
    connect(FG, &FlexGrid::MouseDown, this, &Zoom::FG_MouseDown);
    connect(FG, &FlexGrid::MouseMove, this, &Zoom::FG_MouseMove);
    // Releasing the mouse disarms any pending drag, and a finished drag resets its column to -1.
    connect(FG, &FlexGrid::MouseUp, this, [this](int, int, float, float) { FGDrag.armed = 0; });
    connect(FG, &FlexGrid::DragDrop, this, [this](QWidget *, float, float) { FGDrag.Drop(FG); });
    connect(FG, &FlexGrid::DragEnded, this, [this] { FGDrag.col = -1; });
    connect(FG, &FlexGrid::KeyDown, this, [this](int key, int shift) { GridInteraction::KeyDown(FG, key, shift); });
    // A key Form_KeyDown does not handle is passed on. Enter (13), Escape (27) and Alt+X (shift
    // bit 4) are used up here. Any other handled key is reported as Asked.
    KeyPreview::Install(this, [this](int keyCode, int shift) {
        // Keys that close the window are this window's alone.
        const bool closes = keyCode == 13 || keyCode == 27 || (keyCode == 'X' && (shift & 4));
        if (!Form_KeyDown(keyCode, shift))
            return KeyPreview::Passed;
        return closes ? KeyPreview::UsedUp : KeyPreview::Asked;
    });
}

Zoom::~Zoom()
{
    if (TargetGrid == FG)
        TargetGrid = nullptr;
}

// Resizer is created here or in Form_Resize, whichever runs first, and is given its source form
// only that one time.
void Zoom::Form_Load()
{
    if (!Resizer) {
        Resizer = std::make_unique<clsFormResize>();
        Resizer->SetSourceForm(this);
    }
    // The inner size: the desktop's frame arrives only once the window is
    // on screen, and may change with the desktop's theme.
    LoadWidth = Twips::ScreenInt(Geometry::ScaleWidth(this));
    LoadHeight = Twips::ScreenInt(Geometry::ScaleHeight(this));
    // Copies of the main window's current view and symbol. Later changes to CurrentView and
    // CurrentSymbol do not reach this window.
    ZoomView = CurrentView;
    ZoomSymbol = CurrentSymbol;
}

void Zoom::Form_Resize()
{
    // Too low an inner area (the strip, the end of a roll-up) keeps the
    // controls as they are; any other size lays them out again, however the
    // window got there.
    if (Geometry::ScaleHeight(this) < 250)
        return;
    // Once CloseZoom has set Closing to -1, the roll-up's shrinking no longer rescales the
    // controls, but the column widths below are still applied.
    if (Closing == 0) {
        if (!Resizer) {
            Resizer = std::make_unique<clsFormResize>();
            Resizer->SetSourceForm(this);
        }
        Vb::Skip([this] { Resizer->ScaleControls(); });
    }
    // The widths are per cent of the grid, so they are applied again after every resize.
    if (const QList<double> *widths = WidthsOf(ZoomView))
        Vb::Skip([&] { Utilities::SetColWidth(FG, *widths); });
}

void Zoom::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void Zoom::closeEvent(QCloseEvent *event)
{
    // The title bar's close ends the window at once; the target grid must
    // not be left pointing at it.
    if (TargetGrid == FG)
        TargetGrid = nullptr;
    QWidget::closeEvent(event);
}

void Zoom::CloseZoom()
{
    // Closing is -1 only after CloseZoom has started.
    if (Closing == -1)
        return; // already on its way out: a second request is no new one
    Closing = -1;
    TargetGrid = nullptr;
    const QPointer<Zoom> self(this);
    // The window deletes itself when closed, so self is checked in case it is already gone once
    // the roll-up returns.
    Misc::RollWindow(this, 25);
    if (self)
        self->close();
}

// MinRestore followed by DoEvents may let the window close and delete itself, so self is checked
// before the windows are arranged.
void Zoom::cmdMin_Click()
{
    const QPointer<Zoom> self(this);
    MinRestore();
    Misc::DoEvents();
    if (!self)
        return;
    Misc::ArrangeWindows(this);
    Misc::DoEvents();
}

// Works as a toggle. At its load width, the window shrinks to a strip 1790 twips wide; at any
// other width, it goes back to its load size. A maximized window is left alone. For example, a
// frame of 330 twips gives min(500, 570) = 500, so the inner height is 170 and Form_Resize leaves
// the controls alone.
void Zoom::MinRestore()
{
    if (isMaximized())
        return;
    if (Twips::ScreenInt(Geometry::ScaleWidth(this)) == LoadWidth) {
        // The title bar and the top of the inner area, where the bar that
        // restores the window lies. Under a thin frame (or none) the strip is
        // lower, so its inner area stays under the height that lays the
        // controls out and the bar keeps its size.
        constexpr double StripInner = 240; // whole pixels under 250 twips
        const double frame = Geometry::Height(this) - Geometry::ScaleHeight(this);
        Geometry::Move(this, Geometry::Left(this), Geometry::Top(this), 1790, std::min(500.0, frame + StripInner));
    } else {
        resize(Twips::ToPixels(LoadWidth), Twips::ToPixels(LoadHeight));
        Misc::DoEvents();
    }
}

// Enter closes without showing the frame. Alt+E and Alt+P move the frame to Edit or Export and
// open that menu. Alt+X and Escape frame Exit, then close.
bool Zoom::Form_KeyDown(int keyCode, int shift)
{
    constexpr int Alt = 4;
    const auto frameAt = [this](int i) {
        Shape1->show();
        // Only the left edge moves. The frame keeps the top and width it was last given.
        Geometry::SetLeft(Shape1, Geometry::Left(Panel1[i]));
    };
    if (keyCode == 13) {
        Panel1_Click(0);
    } else if (keyCode == 'E' && (shift & Alt)) {
        frameAt(1);
        Panel1_Click(1);
    } else if (keyCode == 'P' && (shift & Alt)) {
        frameAt(2);
        Panel1_Click(2);
    } else if ((keyCode == 'X' && (shift & Alt)) || keyCode == 27) {
        frameAt(0);
        Panel1_Click(0);
    } else {
        return false;
    }
    return true;
}

// A press turns the frame green and is not consumed. A release turns it yellow again and clicks
// only for the left button released inside the label, so dragging off a label cancels the click.
bool Zoom::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < 3; ++i) {
        if (watched != Panel1[i])
            continue;
        switch (event->type()) {
        case QEvent::MouseMove:
            // The label's move is not the window's, whose own hides the frame.
            Panel1_MouseMove(i);
            return true;
        case QEvent::MouseButtonPress:
            Shape1->setStyleSheet(QStringLiteral("background: #00ff00;"));
            break;
        case QEvent::MouseButtonRelease: {
            Shape1->setStyleSheet(QStringLiteral("background: #ffff00;"));
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && Panel1[i]->rect().contains(mouse->position().toPoint()))
                Panel1_Click(i);
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Zoom::mouseMoveEvent(QMouseEvent *event)
{
    // A move over the window itself, outside the labels, hides the frame.
    Shape1->hide();
    QWidget::mouseMoveEvent(event);
}

void Zoom::Panel1_MouseMove(int index)
{
    // Nothing to do when the frame already sits on this label, so repeated moves over one label do
    // not place it again.
    if (Shape1->isVisible() && Shape1->x() == Panel1[index]->x())
        return;
    Shape1->show();
    // The frame is placed 20 twips above the label and as wide as the label. lower() puts it
    // beneath the labels so their text stays on top.
    Geometry::Move(Shape1, Geometry::Left(Panel1[index]), Geometry::Top(Panel1[index]) - 20,
                   Geometry::Width(Panel1[index]), Geometry::Height(Shape1));
    Shape1->lower();
}

void Zoom::Panel1_Click(int index)
{
    switch (index) {
    case 0:
        CloseZoom();
        break;
    case 1:
        // The Edit menu opens 700 twips above its label, and the Export menu at its label's top.
        Popup(mnuEdits, Geometry::Left(Panel1[1]), Geometry::Top(Panel1[1]) - 700);
        break;
    case 2:
        Popup(mnuExport, Geometry::Left(Panel1[2]), Geometry::Top(Panel1[2]));
        break;
    default:
        break;
    }
}

// x and y are twips relative to this window. When the hook is set, the export items are refreshed
// first, just as opening the real menu would refresh them.
void Zoom::Popup(QMenu *menu, double x, double y)
{
    if (ZoomPopupHook()) {
        if (menu == mnuExport)
            mnuExport_Click(); // as the menu's opening does
        ZoomPopupHook()(menu);
        return;
    }
    menu->popup(mapToGlobal(QPoint(Twips::ToPixels(x), Twips::ToPixels(y))));
}

// The window exports what it shows (its own view and stock), not what the
// main window has moved on to since.
void Zoom::mnuExport_Click()
{
    // Every item starts disabled. "Current" enables items 0 to 8 and 15 (Clipboard). Any other
    // view gets only HTML, and only when a report writer exists for it and it is neither QR nor
    // SI.
    for (QAction *item : mnuEx)
        item->setEnabled(false);
    if (ZoomView == QLatin1String("Current")) {
        for (int i = 0; i <= 8; ++i)
            mnuEx[i]->setEnabled(true);
        mnuEx[15]->setEnabled(true);
    } else if (frmMain::HtmlReportOf(ZoomView) && ZoomView != QLatin1String("QR") && ZoomView != QLatin1String("SI")) {
        mnuEx[0]->setEnabled(true);
    }
}

void Zoom::mnuEx_Click(int index)
{
    // Indexes outside the 16 export items do nothing.
    if (index < 0 || index > 15)
        return;
    Reports report;
    // Items 1 to 15 export through the kind frmMain::ReportExportKind gives for that index. Item 0
    // is the HTML report.
    if (index > 0) {
        Vb::Skip([&] { report.Export(frmMain::ReportExportKind(index)); });
        return;
    }
    if (ZoomView == QLatin1String("Current"))
        Vb::Skip([&] { report.H_Current(); });
    // An empty symbol, QR or SI ends the HTML export after the "Current" report, if there was one.
    if (ZoomSymbol.isEmpty() || ZoomView == QLatin1String("QR") || ZoomView == QLatin1String("SI"))
        return;
    if (const frmMain::ReportWriter writer = frmMain::HtmlReportOf(ZoomView))
        Vb::Skip([&] { writer(report, ZoomSymbol); });
}

void Zoom::mnuEdit_Click(int index)
{
    // Index 1 is the separator and does nothing.
    if (index == 0)
        SelectAllCells();
    else if (index == 2)
        CopyCells();
}

void Zoom::SelectAllCells() { GridInteraction::SelectAll(FG); }
void Zoom::CopyCells() { GridInteraction::Copy(FG); }

void Zoom::FG_Click() { GridInteraction::ClickLink(FG, ZoomView); }

void Zoom::FG_DblClick()
{
    // Double clicks sort only those views that GridInteraction::Sortable allows.
    if (GridInteraction::Sortable(ZoomView))
        GridInteraction::Sort(FG);
}

void Zoom::FG_MouseDown(int button, int, float x, float y)
{
    // Button code 2 is the right button. Any other button marks the header and arms a drag at the
    // press point.
    constexpr int Right = 2;
    if (button == Right) {
        // As in the main window's grid: the menu is about the row under the
        // pointer, or there is none.
        if ((ZoomView == QLatin1String("Current") || ZoomView == QLatin1String("Port")) &&
            GridInteraction::PointRow(FG) >= 0)
            Popup(mnuEdits, Geometry::Left(FG) + x, Geometry::Top(FG) + y);
        return;
    }
    GridInteraction::MarkHeader(FG);
    FGDrag.Arm(FG, x, y);
}

void Zoom::FG_MouseMove(int button, int, float x, float y)
{
    GridInteraction::SetPointer(FG, ZoomView);
    // Fund lists never begin a drag.
    if (!ZoomView.startsWith(QLatin1String("F_")))
        FGDrag.Begin(FG, button, x, y);
}
