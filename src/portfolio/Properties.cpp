/*
 * Builds and runs one stock's details dialog: eighteen caption and value labels, two alert boxes,
 * OK, Cancel and Help, and a full-width button strip across the top edge. The constructor builds
 * the widgets and keeps the symbol that is current at that moment. The first show records the
 * window's size in twips; clicking the strip switches between that size and a shrunk one. OK
 * checks both alert boxes, writes them into the stock found by that symbol in the current set, and
 * saves the set. OK, Cancel, Esc and the close box all roll the window, hide it and delete it
 * later.
 */
#include "portfolio/Properties.h"

#include "core/Arrange.h"
#include "core/Misc.h"
#include "core/Stock.h"
#include "core/ViewState.h"
#include "platform/Artwork.h"
#include "platform/BoxValue.h"
#include "platform/ControlNames.h"
#include "platform/Dialogs.h"
#include "platform/Geometry.h"
#include "platform/Help.h"
#include "platform/RunOnce.h"
#include "platform/Text.h"
#include "platform/Vb.h"
#include "platform/WindowSize.h"
#include "portfolio/SetList.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Makes a label with an object name, blank unless text is given; the parent takes ownership.
QLabel *DataLabel(QWidget *parent, const QString &name, const QString &text = QString())
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

using ControlNames::Indexed;

// The strip along the top edge.
constexpr int StripTwips = 135;
constexpr uint32_t TintGreen = 0x00FF00;

// The alert boxes' labels, as messages name the boxes.
const char *const kTargetNames[2] = {"Low", "High"};

} // namespace

// Symbol is a const copy of CurrentSymbol made at construction, so a later change of CurrentSymbol
// leaves this window on its own stock. WA_DeleteOnClose frees the window once it is closed.
Properties::Properties(QWidget *owner) : QDialog(owner), Symbol(CurrentSymbol)
{
    setObjectName(QStringLiteral("Properties"));
    setWindowTitle(QStringLiteral("Properties"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *data = new QGroupBox(QStringLiteral("Current Data"), this);
    data->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(data);
    grid->addWidget(DataLabel(data, QStringLiteral("Label1"), QStringLiteral("Name:")), 0, 0);
    lblName = DataLabel(data, QStringLiteral("lblName"));
    grid->addWidget(lblName, 0, 1, 1, 3);

    static const char *captions[18] = {"Last Sale:", "Change:", "% Change:", "Volume:", "Today's High:",
                                       "Today's Low:", "Bid:", "Ask:", "Last Trade Size:", "Open:",
                                       "Previous Close:", "52 Week High :", "52 Week Low:", "EPS:",
                                       "P/E Ratio:", "Dividend Per Share:", "Exchange:", "Industry:"};
    // Two columns of nine caption and value pairs; the arrow beside the
    // percent change.
    for (int i = 0; i < 18; ++i) {
        // Captions 0 to 8 fill rows 1 to 9 of columns 0 and 1, and captions 9 to 17 fill the same
        // rows of columns 2 and 3. For example, caption 11, "52 Week High :", lands in row 3,
        // column 2.
        const int row = 1 + i % 9;
        const int col = i < 9 ? 0 : 2;
        grid->addWidget(DataLabel(data, Indexed("lblCaption", i), QString::fromLatin1(captions[i])), row, col);
        lblData[i] = DataLabel(data, Indexed("lblData", i));
        lblData[i]->setMinimumWidth(90);
        // Only the third value, the percent change, shares its cell with the arrow label; the
        // stretch keeps both to the left.
        if (i != 2) {
            grid->addWidget(lblData[i], row, col + 1);
            continue;
        }
        auto *cell = new QHBoxLayout;
        cell->addWidget(lblData[i]);
        pic1 = DataLabel(data, QStringLiteral("pic1"));
        pic1->setFixedSize(11, 13);
        cell->addWidget(pic1);
        cell->addStretch(1);
        grid->addLayout(cell, row, col + 1);
    }
    grid->addWidget(DataLabel(data, QStringLiteral("Label2"), QStringLiteral("Last Update:")), 10, 0);
    lblTime = DataLabel(data, QStringLiteral("lblTime"));
    grid->addWidget(lblTime, 10, 1, 1, 3);

    auto *target = new QGroupBox(QStringLiteral("Enter Target Prices:"), this);
    target->setObjectName(QStringLiteral("frmTarget"));
    auto *row = new QGridLayout(target);
    static const char *tips[2] = {"Enter Low Price Alert", "Enter High Price Alert"};
    for (int i = 0; i < 2; ++i) {
        // The boxes sit in columns 1 and 3, each after its label.
        row->addWidget(DataLabel(target, Indexed("lblTarget", i), QString::fromLatin1(kTargetNames[i])), 0, 2 * i);
        txtTarget[i] = new QLineEdit(target);
        txtTarget[i]->setObjectName(Indexed("txtTarget", i));
        txtTarget[i]->setToolTip(QString::fromLatin1(tips[i]));
        row->addWidget(txtTarget[i], 0, 2 * i + 1);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Adds a named button to the right-aligned row; Help gets no tip.
    auto button = [&](QPushButton *&b, const char *name, const char *caption, const char *tip) {
        b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        if (tip)
            b->setToolTip(QString::fromLatin1(tip));
        buttons->addWidget(b);
    };
    button(cmdOK, "cmdOK", "&OK", "Confirm");
    button(cmdCancel, "cmdCancel", "&Cancel", "Close");
    button(cmdHelp, "cmdHelp", "&Help", nullptr);
    cmdOK->setDefault(true);

    // Placed by resizeEvent across the whole top edge, above the layout.
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Click To Minimize / Restore"));
    // The strip takes no focus and never becomes the default button, so Enter still reaches OK.
    Command1->setFocusPolicy(Qt::NoFocus);
    Command1->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    const QMargins m = layout->contentsMargins();
    // The top margin grows by the strip's height, so the frames start below the strip rather than
    // under it.
    layout->setContentsMargins(m.left(), m.top() + Twips::ToPixels(StripTwips), m.right(), m.bottom());
    layout->addWidget(data);
    layout->addWidget(target);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    WindowSize::Natural(this);
}

void Properties::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Inner measures: the desktop may add its frame only after the showing.
    if (!loaded_) {
        loaded_ = true;
        LoadWidth = Twips::ScreenInt(Geometry::ScaleWidth(this));
        LoadHeight = Twips::ScreenInt(Geometry::ScaleHeight(this));
    }
}

void Properties::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The strip follows the window's width on every resize, whether shrunk or full.
    Command1->setGeometry(0, 0, width(), Twips::ToPixels(StripTwips));
}

bool Properties::event(QEvent *event)
{
    // Runs on every activation, not only the first, so the arrow follows the percent-change text
    // each time the window comes to the front.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(event);
}

void Properties::Form_Activate()
{
    // The sign is read now, from the first character of the percent change; a text that starts
    // with neither + nor - leaves the arrow as it was.
    const QString sign = lblData[2]->text().left(1);
    // The arrow comes after one turn of the event loop.
    QTimer::singleShot(0, this, [this, sign] {
        if (sign == QLatin1String("+"))
            pic1->setPixmap(Artwork::Picture(QStringLiteral("UP")));
        else if (sign == QLatin1String("-"))
            pic1->setPixmap(Artwork::Picture(QStringLiteral("DN")));
    });
}

void Properties::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The window's own background only; the controls and frames keep theirs.
    if (!childAt(event->position().toPoint()))
        Form_DblClick();
    QDialog::mouseDoubleClickEvent(event);
}

void Properties::Form_DblClick() { Misc::TintForm(this, TintGreen); }

void Properties::LiftMinimum(bool lift)
{
    // SetNoConstraint stops the layout from forcing its minimum size on the window;
    // SetDefaultConstraint followed by activate puts that minimum back.
    layout()->setSizeConstraint(lift ? QLayout::SetNoConstraint : QLayout::SetDefaultConstraint);
    if (lift)
        setMinimumSize(0, 0);
    else
        layout()->activate();
}

void Properties::ToggleSize()
{
    // Any width other than the recorded one counts as shrunk and is restored to the first-shown
    // size; only a window at exactly its recorded width shrinks.
    if (Twips::ScreenInt(Geometry::ScaleWidth(this)) != LoadWidth) {
        resize(Twips::ToPixels(LoadWidth), Twips::ToPixels(LoadHeight));
        LiftMinimum(false);
        return;
    }
    LiftMinimum(true);
    // The step sizes are fixed from the starting size. A window of 4000 by 3000 twips gives a =
    // 400 and b = 300, so each of the nine steps takes 280 from the width and 300 from the height,
    // ending at 1480 by 300.
    const int a = Vb::CLng(Geometry::ScaleWidth(this) / 10);
    const int b = Vb::CLng(Geometry::ScaleHeight(this) / 10);
    const QPointer<Properties> self(this);
    for (int i = 0; i < 9; ++i) {
        // resize keeps left and top.
        resize(Twips::ToPixels(Geometry::ScaleWidth(this) - a + 120), Twips::ToPixels(Geometry::ScaleHeight(this) - b));
        // Events run between steps so each size is drawn; they may also close the window, so the
        // pointer is checked before the next step.
        Misc::DoEvents();
        if (!self)
            return;
    }
}

void Properties::Command1_Click()
{
    const RunOnce once(this, "Command1_Click");
    // When the RunOnce guard is false, the click does nothing.
    if (!once)
        return;
    const QPointer<Properties> self(this);
    ToggleSize();
    // Arranges the windows only if this one outlived the event processing during the resizing.
    if (self)
        Misc::ArrangeWindows(self);
}

void Properties::cmdOK_Click()
{
    const RunOnce once(this, "cmdOK_Click");
    if (!once)
        return;
    // The boxes keep every key as typed (".75" passes through "."); what
    // they hold is read here, and a box holding no alert is refused. A box
    // left as it was filled keeps the stored alert.
    for (int i = 0; i < 2; ++i) {
        // Both boxes are checked before any alert changes, so a refused box leaves both stored
        // alerts as they were.
        if (!SetList::AlertUsable(Vb::ContentOf(txtTarget[i]))) {
            Vb::RefuseNumber(txtTarget[i], QString::fromLatin1(kTargetNames[i]));
            return;
        }
    }
    // The set open now, which need not be the one the window was opened in.
    const int16_t slot = Symbol.isEmpty() ? Stock::NotFound : Stock::FindStock(Symbol);
    if (slot == Stock::NotFound) {
        Dialogs::MsgBox(Text::FromCp1252(Symbol)
                            + QStringLiteral(" is not in the open stock set any more. Its alerts were not changed."),
                        Dialogs::vbInformation, QStringLiteral("Stock not found"));
        return;
    }
    StockRecord &stock = Stocks[size_t(slot)];
    float *const alerts[] = {&stock.LowAlert, &stock.HighAlert};
    for (int i = 0; i < 2; ++i) {
        if (Vb::ShowsFilled(txtTarget[i]))
            continue;
        // An empty box gives no value, so that alert stays as it was.
        if (const std::optional<float> typed = SetList::AlertValue(Vb::ContentOf(txtTarget[i])))
            *alerts[i] = *typed;
    }
    // A failed save is reported, but the alerts stay set in the record and the window still
    // closes.
    if (!Stock::SaveStocks())
        Dialogs::MsgBox(QStringLiteral("The alerts are set, but the stock set could not be saved."),
                        Dialogs::vbCritical, QStringLiteral("Stock set not saved"));
    const QPointer<Properties> self(this);
    // RollWindow may run events that delete the window, so the window is reached afterwards only
    // through the guarded pointer.
    Misc::RollWindow(this, 10);
    if (self)
        self->Unload();
    Misc::DoEvents();
    Misc::DoEvents();
}

void Properties::cmdCancel_Click()
{
    const RunOnce once(this, "cmdCancel_Click");
    if (!once)
        return;
    const QPointer<Properties> self(this);
    Misc::RollWindow(this, 25);
    if (self)
        self->Unload();
    Misc::DoEvents();
    Misc::DoEvents();
}

// Esc and the close box take the same path as Cancel, so they too roll the window and delete it
// rather than only hiding it.
void Properties::reject() { cmdCancel_Click(); }

void Properties::Unload()
{
    // Hides the window at once and deletes it after control returns to the event loop, so the
    // handler that called this finishes on a live object.
    hide();
    deleteLater();
}

void Properties::cmdHelp_Click() { Help::Show(QStringLiteral("Tkw5.chm"), QString(), 86, this); }
