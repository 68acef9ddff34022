/*
 * Builds and runs the technical-graph dialog. It has one radio button per row of
 * Queries::TechIndicators, three parameter boxes and three check boxes that each indicator fills
 * as it needs, and a slider over Queries::TechSpans. Choosing an indicator (optGraph_Click) hides
 * every box, stores the row's key and shows only the boxes and checks that row lists, while moving
 * the slider stores the span's code. Query turns the key, the shown boxes, all three ticks,
 * CurrentSymbol and the span into one address on TechGraphHost, opens it, then closes the window
 * the way Cancel and Esc do. g_tech holds the single live window from Load until a cancel or the
 * destructor clears it.
 */
#include "queries/TechGraph.h"

#include "core/Hosts.h"
#include "core/MainView.h"
#include "core/Misc.h"
#include "core/ViewState.h"
#include "platform/BoxValue.h"
#include "platform/Geometry.h"
#include "platform/RunOnce.h"
#include "queries/QueryTables.h"
#include "queries/SliderScale.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// The window Load hands out; cancelling and the destructor clear it, so the next Load builds a
// fresh one.
TechGraph *g_tech = nullptr;

// Parameter boxes, their labels and check boxes come in this many each; optGraph_Click and
// MakeIndicator walk all of them.
constexpr int kBoxes = 3;

// Hidden boxes keep their room, so the dialog does not jump between
// indicators.
void KeepRoom(QWidget *w)
{
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
    w->hide();
}
} // namespace

TechGraph::TechGraph(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TechGraph"));
    setWindowTitle(QStringLiteral("Technical Graph Explorer"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *heading = new QLabel(QStringLiteral("Technical Graph Explorer"), this);
    heading->setObjectName(QStringLiteral("lblTitle"));
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    heading->setFont(big);

    auto *options = new QGroupBox(QStringLiteral("Options"), this);
    options->setObjectName(QStringLiteral("fraOptions"));
    auto *optColumn = new QVBoxLayout(options);
    optColumn->setSpacing(2);
    // The button id is the indicator's index in TechIndicators, and idToggled hands it to
    // optGraph_Click.
    m_graphs = new QButtonGroup(this);
    const auto indicators = Queries::TechIndicators();
    for (size_t i = 0; i < indicators.size(); ++i) {
        auto *o = new QRadioButton(QString::fromLatin1(indicators[i].caption), options);
        o->setObjectName(QStringLiteral("optGraph_%1").arg(i));
        m_graphs->addButton(o, int(i));
        optColumn->addWidget(o);
        optGraph.append(o);
    }

    auto *params = new QGridLayout;
    for (int n = 0; n < kBoxes; ++n) {
        auto *label = new QLabel(QStringLiteral("----"), this);
        label->setObjectName(QStringLiteral("lbl_%1").arg(n));
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("D_%1").arg(n));
        box->setMaximumWidth(80);
        label->setBuddy(box);
        KeepRoom(label);
        KeepRoom(box);
        params->addWidget(label, n, 0);
        params->addWidget(box, n, 1);
        lbl.append(label);
        D.append(box);
    }
    for (int n = 0; n < kBoxes; ++n) {
        auto *check = new QCheckBox(QStringLiteral("Check1"), this);
        check->setObjectName(QStringLiteral("chk_%1").arg(n));
        KeepRoom(check);
        // Check boxes take grid rows 3 to 5, under the three label-and-box rows, and span both
        // columns.
        params->addWidget(check, kBoxes + n, 0, 1, 2);
        chk.append(check);
    }
    // Row 6 is empty and takes the spare height, so the shown rows stay at the top.
    params->setRowStretch(2 * kBoxes, 1);

    auto *period = new QLabel(QStringLiteral("Period"), this);
    period->setObjectName(QStringLiteral("lblPeriod"));
    QStringList times;
    for (const Queries::TechSpan &s : Queries::TechSpans())
        times << QString::fromLatin1(s.label);
    auto *scale = new SliderScale(QStringLiteral("Slider1"), times, this);
    Slider1 = scale->slider;
    lblTime = scale->labels;

    cmdQuery = new QPushButton(QStringLiteral("Query"), this);
    cmdQuery->setObjectName(QStringLiteral("cmdQuery"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Without auto-default neither button becomes the dialog's default, so Enter in a parameter
    // box presses neither.
    for (QPushButton *b : {cmdQuery, cmdCancel})
        b->setAutoDefault(false);

    auto *root = new QVBoxLayout(this);
    // The roll-up shrinks the window below its layout's minimum.
    root->setSizeConstraint(QLayout::SetNoConstraint);
    root->addWidget(heading);
    auto *middle = new QHBoxLayout;
    middle->addWidget(options, 1);
    middle->addLayout(params, 1);
    root->addLayout(middle);
    root->addWidget(period);
    root->addWidget(scale);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdQuery);
    buttons->addWidget(cmdCancel);
    root->addLayout(buttons);

    connect(m_graphs, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // Only the button turned on reacts; the one turned off in the same switch is ignored.
        if (on)
            optGraph_Click(id);
    });
    connect(Slider1, &QSlider::actionTriggered, this, [this] { Slider1_Scroll(); });
    connect(cmdQuery, &QPushButton::clicked, this, [this] { cmdQuery_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    m_key = QStringLiteral("Bollinger");
    // The toggle handler is connected above, so this runs optGraph_Click(0), which replaces the
    // placeholder key with the first row's key and shows its boxes before sizeHint is taken.
    optGraph[0]->setChecked(true);
    resize(sizeHint());
}

TechGraph::~TechGraph()
{
    // A window cancelled earlier has already given up g_tech, possibly to a newer window, and that
    // newer one must stay registered.
    if (g_tech == this)
        g_tech = nullptr;
}

TechGraph *TechGraph::Loaded() { return g_tech; }

TechGraph *TechGraph::Load()
{
    // A loaded but hidden window is returned as it is, without being raised.
    if (g_tech) {
        if (g_tech->isVisible()) {
            g_tech->raise();
            g_tech->activateWindow();
        }
        return g_tech;
    }
    // Placement happens only on creation, so a window that is already loaded keeps its place on
    // later calls.
    g_tech = new TechGraph;
    // Across the main window's outer width (the window is a widget).
    if (MainView *main = MainView::Loaded())
        main->PlaceBelowTicker(g_tech, Geometry::Width(main->Widget()));
    return g_tech;
}

void TechGraph::optGraph_Click(int index)
{
    const auto indicators = Queries::TechIndicators();
    // An id outside the table changes nothing, not even the key.
    if (index < 0 || size_t(index) >= indicators.size())
        return;
    // Everything is hidden first, so boxes of the previous indicator do not stay on screen.
    for (int n = 0; n < kBoxes; ++n) {
        D[n]->hide();
        lbl[n]->hide();
        chk[n]->hide();
    }
    const Queries::TechIndicator &row = indicators[size_t(index)];
    m_key = QString::fromLatin1(row.key);
    for (const Queries::TechParam &p : row.params)
        ShowParam(p.box, QString::fromLatin1(p.text), QString::fromLatin1(p.caption));
    for (const Queries::TechCheck &c : row.checks)
        ShowCheck(c.box, QString::fromLatin1(c.caption), c.ticked);
}

void TechGraph::ShowParam(int box, const QString &text, const QString &caption)
{
    Vb::FillBox(D[box], text);
    D[box]->show();
    lbl[box]->setText(caption);
    lbl[box]->show();
}

void TechGraph::ShowCheck(int box, const QString &caption, bool ticked)
{
    chk[box]->setText(caption);
    chk[box]->setChecked(ticked);
    chk[box]->show();
}

std::optional<QString> TechGraph::MakeIndicator()
{
    QList<QByteArray> boxes;
    QList<int> checks;
    for (int n = 0; n < kBoxes; ++n) {
        // A box the indicator does not show goes into no address. A shown
        // one goes as typed, unless the desktop reads a number there that
        // the address would not send.
        if (D[n]->isVisibleTo(this) && Vb::RefuseOtherForm(D[n], lbl[n]->text()))
            return std::nullopt;
        const std::optional<QByteArray> text =
            D[n]->isVisibleTo(this) ? Vb::BoxText(D[n]->text(), lbl[n]->text(), D[n]) : QByteArray();
        if (!text)
            return std::nullopt;
        // A hidden box adds an empty entry, so boxes always holds three entries in box order.
        boxes << *text;
        // A check box sends its tick even when hidden, so a tick left from an earlier indicator
        // still goes out.
        checks << (chk[n]->isChecked() ? 1 : 0);
    }
    return Queries::TechClause(m_key, boxes, checks, CurrentSymbol);
}

void TechGraph::Slider1_Scroll()
{
    // actionTriggered comes before the value follows the move.
    const int position = Slider1->sliderPosition();
    const auto spans = Queries::TechSpans();
    // A position with no span leaves the previous span code in place.
    if (position < 0 || size_t(position) >= spans.size())
        return;
    m_timespan = spans[size_t(position)].code;
    // The slider's parent is taken to be the SliderScale built in the constructor, which shows the
    // span's tip.
    if (auto *scale = static_cast<SliderScale *>(Slider1->parentWidget()))
        scale->ShowTip(QString::fromLatin1(spans[size_t(position)].tip));
}

void TechGraph::cmdQuery_Click()
{
    const RunOnce once(this, "cmdQuery_Click");
    if (!once)
        return;
    const std::optional<QString> indicator = MakeIndicator();
    // A refused box stops the query, and the window stays open so the box can be corrected.
    if (!indicator)
        return;
    // Opening the link and DoEvents let other events run, and these may close and delete this
    // window; the cancel only follows while it still exists.
    const QPointer<TechGraph> self(this);
    Misc::OpenLink(Hosts::Url(QStringLiteral("TechGraphHost"), Queries::TechPath(*indicator, m_timespan)));
    Misc::DoEvents();
    if (self)
        cmdCancel_Click();
}

void TechGraph::cmdCancel_Click()
{
    const RunOnce once(this, "cmdCancel_Click");
    if (!once)
        return;
    const QPointer<TechGraph> self(this);
    // Rolling up may run events that delete the window, so nothing after this touches the window
    // unless self is still set.
    Misc::RollWindow(this, 25);
    if (!self)
        return;
    // Giving up g_tech before hiding makes the next Load build a new window instead of returning
    // this one while it waits for deletion.
    if (g_tech == this)
        g_tech = nullptr;
    hide();
    // Deletion is left to the event loop because this still runs inside the window's own handler.
    deleteLater();
    Misc::DoEvents();
}

// Esc rolls up and deletes the window, as Cancel does, rather than only hiding it.
void TechGraph::reject() { cmdCancel_Click(); }
