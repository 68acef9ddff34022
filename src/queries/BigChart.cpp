/*
 * Builds the chart dialog, restores its saved choices and turns them into one chart address that
 * is opened as a link. Load creates the single window and keeps it in g_chart; the constructor
 * lays out the lists, fills them from the Queries tables, then restores "ChartOpt" or the
 * defaults. Any list change, slider move or focus on a text box enables Save Option. Query checks
 * the value and symbol, builds the path with Queries::ChartPath, opens it and then closes the
 * window the way Cancel does. Cancel rolls the window up and deletes it later, clearing g_chart.
 */
#include "queries/BigChart.h"

#include "core/Hosts.h"
#include "core/MainView.h"
#include "core/Misc.h"
#include "core/Settings.h"
#include "core/ViewState.h"
#include "platform/BoxValue.h"
#include "platform/Geometry.h"
#include "platform/RunOnce.h"
#include "platform/Vb.h"
#include "queries/QueryTables.h"
#include "queries/SliderScale.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// The one loaded window. Load sets it; the destructor and cmdCancel_Click clear it, so Load builds
// a new window after a close.
BigChart *g_chart = nullptr;

const QString kChartOpt = QStringLiteral("ChartOpt");

// A list named after its control, so Fill can be given the same name to find its entries.
QComboBox *List(const char *name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// Entries are added in table order, and saved positions index into that order. A table name
// ChartCodeTable does not know adds nothing.
void Fill(QComboBox *box, const char *table)
{
    for (const Queries::ChartEntry &e : Queries::ChartCodeTable(table))
        box->addItem(QString::fromLatin1(e.text));
}

// The position of the list's text among its entries; -1 for none, as after
// text was typed that is no entry.
int Position(const QComboBox *box)
{
    // The match is exact and case-sensitive: "sma" typed into cboMove gives -1 even though "SMA"
    // is an entry.
    return box->findText(box->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// A stored position selects its entry; -1 clears the selection; anything
// else leaves the list as it was.
void Select(QComboBox *box, int position)
{
    if (position == -1 || (position >= 0 && position < box->count()))
        box->setCurrentIndex(position);
}
} // namespace

// The order matters: widgets, then signal connections, then FillCombos, and only then is Save
// disabled, because restoring fires the same change signals.
BigChart::BigChart(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BigChart"));
    setWindowTitle(QStringLiteral("Chart Explorer"));
    // Closing the window deletes it; the destructor then clears g_chart.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *heading = new QLabel(QStringLiteral("Chart Explorer"), this);
    heading->setObjectName(QStringLiteral("lblTitle"));
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    heading->setFont(big);

    auto *style = new QGroupBox(QStringLiteral("ChartStyle"), this);
    style->setObjectName(QStringLiteral("fraStyle"));
    auto *styleForm = new QFormLayout(style);
    cboDisp = List("cboDisp", style);
    cboBack = List("cboBack", style);
    cboSize = List("cboSize", style);
    styleForm->addRow(QStringLiteral("Price Display:"), cboDisp);
    styleForm->addRow(QStringLiteral("Chart Background:"), cboBack);
    styleForm->addRow(QStringLiteral("Chart Size:"), cboSize);

    auto *indicators = new QGroupBox(QStringLiteral("Indicators"), this);
    indicators->setObjectName(QStringLiteral("fraIndicators"));
    auto *indForm = new QFormLayout(indicators);
    cboUp = List("cboUp", indicators);
    cboLow = List("cboLow", indicators);
    cboMove = List("cboMove", indicators);
    cboMove->setEditable(true);
    // Typed text stays typed text; it never becomes an entry.
    cboMove->setInsertPolicy(QComboBox::NoInsert);
    // Starts at 9, the same value ResetChartOpt writes back.
    txtMaval = new QLineEdit(QStringLiteral("9"), indicators);
    txtMaval->setObjectName(QStringLiteral("txtMaval"));
    indForm->addRow(QStringLiteral("Upper Indicators:"), cboUp);
    indForm->addRow(QStringLiteral("Lower Indicators:"), cboLow);
    indForm->addRow(QStringLiteral("Moving Averages:"), cboMove);
    indForm->addRow(QStringLiteral("Value:"), txtMaval);

    auto *compare = new QGroupBox(QStringLiteral("CompareTo"), this);
    compare->setObjectName(QStringLiteral("fraCompare"));
    auto *cmpForm = new QFormLayout(compare);
    cboIndex = List("cboIndex", compare);
    txtSbl = new QLineEdit(compare);
    txtSbl->setObjectName(QStringLiteral("txtSbl"));
    cmpForm->addRow(QStringLiteral("Index:"), cboIndex);
    cmpForm->addRow(QStringLiteral("Symbol:"), txtSbl);

    cboFrq = List("cboFrq", this);
    auto *frqLabel = new QLabel(QStringLiteral("Frequency:"), this);
    frqLabel->setBuddy(cboFrq);

    QStringList times;
    for (const Queries::ChartPeriod &p : Queries::ChartPeriods())
        times << QString::fromLatin1(p.label);
    // One scale label per period. A slider position is an index into ChartPeriods, which
    // Slider1_Scroll and SetPeriod rely on.
    auto *scale = new SliderScale(QStringLiteral("Slider1"), times, this);
    Slider1 = scale->slider;
    Slider1->setToolTip(QStringLiteral("Select Time Period"));
    lblTime = scale->labels;

    cmdQuery = new QPushButton(QStringLiteral("&Query"), this);
    cmdQuery->setObjectName(QStringLiteral("cmdQuery"));
    cmdQuery->setToolTip(QStringLiteral("Qlick To Generate Graph"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("Close Window"));
    cmdSave = new QPushButton(QStringLiteral("&Save Option"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdReset = new QPushButton(QStringLiteral("&Reset"), this);
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    // Without this, Enter in a text box would press a dialog button.
    for (QPushButton *b : {cmdQuery, cmdCancel, cmdSave, cmdReset})
        b->setAutoDefault(false);

    auto *root = new QVBoxLayout(this);
    // The roll-up shrinks the window below its layout's minimum.
    root->setSizeConstraint(QLayout::SetNoConstraint);
    root->addWidget(heading);
    auto *top = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(style);
    left->addWidget(compare);
    auto *frq = new QHBoxLayout;
    frq->addWidget(frqLabel);
    frq->addWidget(cboFrq, 1);
    left->addLayout(frq);
    left->addStretch(1);
    top->addLayout(left, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(indicators);
    right->addStretch(1);
    top->addLayout(right, 1);
    root->addLayout(top);
    root->addWidget(scale);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdQuery);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdReset);
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    root->addLayout(buttons);

    // This fires on programmatic changes too (fills, restores, Reset), not only on user choices.
    for (QComboBox *box : {cboBack, cboDisp, cboFrq, cboIndex, cboLow, cboMove, cboSize, cboUp})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { cmdSave->setEnabled(true); });
    // The text boxes enable Save through the focus filter rather than through an edit signal.
    txtMaval->installEventFilter(this);
    txtSbl->installEventFilter(this);
    connect(Slider1, &QSlider::actionTriggered, this, [this] { Slider1_Scroll(); });
    connect(cmdQuery, &QPushButton::clicked, this, [this] { cmdQuery_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { ResetChartOpt(); });

    FillCombos();
    // Last: restoring selects entries, which would enable it.
    cmdSave->setEnabled(false);
    resize(sizeHint());
}

BigChart::~BigChart()
{
    if (g_chart == this)
        g_chart = nullptr;
}

BigChart *BigChart::Loaded() { return g_chart; }

// Load does not show the window; the caller does. Raise and activate are used only when the window
// is already visible.
BigChart *BigChart::Load()
{
    if (g_chart) {
        if (g_chart->isVisible()) {
            g_chart->raise();
            g_chart->activateWindow();
        }
        return g_chart;
    }
    // The window is made without a parent widget.
    g_chart = new BigChart;
    // Across the main window's outer width (the window is a widget).
    if (MainView *main = MainView::Loaded())
        main->PlaceBelowTicker(g_chart, Geometry::Width(main->Widget()));
    return g_chart;
}

bool BigChart::eventFilter(QObject *watched, QEvent *event)
{
    // Only focus is watched, so clicking into a box enables Save even if nothing is typed.
    if (event->type() == QEvent::FocusIn && (watched == txtMaval || watched == txtSbl))
        cmdSave->setEnabled(true);
    return QDialog::eventFilter(watched, event);
}

// The frequency list is left empty here; LoadChartOpt or Reset fills it through SetPeriod.
void BigChart::FillCombos()
{
    Fill(cboDisp, "cboDisp");
    Fill(cboBack, "cboBack");
    Fill(cboSize, "cboSize");
    Fill(cboLow, "cboLow");
    Fill(cboMove, "cboMove");
    Fill(cboUp, "cboUp");
    Fill(cboIndex, "cboIndex");
    // A list starts with no entry selected; restoring or Reset selects one.
    // The frequency list comes with the period they set.
    for (QComboBox *box : {cboDisp, cboBack, cboSize, cboLow, cboMove, cboUp, cboIndex})
        box->setCurrentIndex(-1);
    LoadChartOpt();
}

// Clearing and refilling leaves no entry selected, so callers choose one afterwards.
void BigChart::FillFrequency(bool intraday)
{
    cboFrq->clear();
    Fill(cboFrq, intraday ? "cboFrqIntraday" : "cboFrqDaily");
    cboFrq->setCurrentIndex(-1);
}

// setValue clamps to the slider's range, so reading the value back keeps m_period a valid index.
// For example, position 6 ("6 Month", Unchanged) is not Intraday and loads the daily list.
void BigChart::SetPeriod(int position)
{
    Slider1->setValue(position);
    m_period = Slider1->value();
    const Queries::ChartPeriod &p = Queries::ChartPeriods()[size_t(m_period)];
    FillFrequency(p.list == Queries::ChartPeriod::Intraday);
}

void BigChart::Slider1_Scroll()
{
    // actionTriggered comes before the value follows the move.
    const int position = Slider1->sliderPosition();
    const auto periods = Queries::ChartPeriods();
    // Guards the index into ChartPeriods.
    if (position < 0 || size_t(position) >= periods.size())
        return;
    m_period = position;
    const Queries::ChartPeriod &p = periods[size_t(position)];
    // The tip is shown on the scale that holds the slider.
    if (auto *scale = static_cast<SliderScale *>(Slider1->parentWidget()))
        scale->ShowTip(QString::fromLatin1(p.tip));
    // An Unchanged period keeps whichever frequency list is showing and only resets its selection.
    // Moving from "3 Month" to "6 Month" keeps the daily list.
    if (p.list != Queries::ChartPeriod::Unchanged)
        FillFrequency(p.list == Queries::ChartPeriod::Intraday);
    // Every move selects the list's first frequency, replacing any earlier choice.
    cboFrq->setCurrentIndex(0);
    cmdSave->setEnabled(true);
}

// Fields 0 to 7 are list positions in the order cboBack, cboDisp, cboFrq, cboIndex, cboLow,
// cboMove, cboSize, cboUp. Field 8 is the value box and field 9 the slider, matching
// ChartOptText's order.
void BigChart::LoadChartOpt()
{
    const QString text = Settings::Get(kChartOpt).ToText();
    if (text.isEmpty()) {
        ResetChartOpt();
        return;
    }
    const QList<std::optional<int16_t>> fields = Queries::ChartOptFields(text);
    // The restored slider position is the period the next query sends, so
    // its frequency list is loaded before the saved entry is selected.
    int position = Slider1->value();
    // A slider field outside the slider's range is ignored, and the current position is kept.
    if (fields.size() > 9 && fields[9] && *fields[9] >= Slider1->minimum() && *fields[9] <= Slider1->maximum())
        position = *fields[9];
    SetPeriod(position);
    QComboBox *const lists[] = {cboBack, cboDisp, cboFrq, cboIndex, cboLow, cboMove, cboSize, cboUp};
    // A field that could not be read stays unset and leaves its control as it is. Select also
    // ignores positions past the end of a list.
    for (qsizetype k = 0; k < fields.size() && k < 9; ++k) {
        if (!fields[k])
            continue;
        if (k < 8)
            Select(lists[k], *fields[k]);
        else
            Vb::FillBox(txtMaval, QString::number(*fields[k]));
    }
}

// Defaults by position: cboDisp 2 is "OHLC", cboSize 1 is "Medium" and cboIndex 3 is "NASDAQ". The
// symbol box is left alone.
void BigChart::ResetChartOpt()
{
    SetPeriod(0);
    cboDisp->setCurrentIndex(2);
    cboBack->setCurrentIndex(0);
    cboSize->setCurrentIndex(1);
    cboLow->setCurrentIndex(0);
    cboMove->setCurrentIndex(0);
    cboUp->setCurrentIndex(0);
    cboFrq->setCurrentIndex(0);
    cboIndex->setCurrentIndex(3);
    txtMaval->setText(QStringLiteral("9"));
}

// Sends the lists' texts, not their positions. ChartPath maps each text to its code, so text typed
// into cboMove that matches no entry is sent as "0".
void BigChart::ShowChart(int16_t maval, const QByteArray &comp)
{
    Queries::ChartChoice c;
    c.disp = cboDisp->currentText();
    c.back = cboBack->currentText();
    c.size = cboSize->currentText();
    c.low = cboLow->currentText();
    c.move = cboMove->currentText();
    c.up = cboUp->currentText();
    c.index = cboIndex->currentText();
    c.freq = cboFrq->currentText();
    c.maval = maval;
    c.comp = comp;
    c.period = m_period;
    Misc::OpenLink(Hosts::Url(QStringLiteral("ChartHost"), Queries::ChartPath(CurrentSymbol, c)));
    // Events run here, so the window may be gone when this returns.
    Misc::DoEvents();
}

void BigChart::cmdQuery_Click()
{
    const RunOnce once(this, "cmdQuery_Click");
    if (!once)
        return;
    // The value is checked before the symbol, so a bad value is refused first.
    const std::optional<int16_t> maval = Value();
    if (!maval) {
        RefuseValue();
        return;
    }
    // The symbol goes into the address in the code page: text it cannot
    // hold is refused, and nothing is opened.
    const std::optional<QByteArray> comp = Vb::BoxText(txtSbl->text(), QStringLiteral("Symbol"), txtSbl);
    if (!comp)
        return;
    // ShowChart processes events, and the window can be deleted meanwhile; it is only closed if it
    // still exists.
    const QPointer<BigChart> self(this);
    ShowChart(*maval, *comp);
    if (self)
        cmdCancel_Click();
}

void BigChart::cmdCancel_Click()
{
    const RunOnce once(this, "cmdCancel_Click");
    if (!once)
        return;
    const QPointer<BigChart> self(this);
    // The roll-up can also run events, so the window is checked again afterwards.
    Misc::RollWindow(this, 25);
    if (!self)
        return;
    if (g_chart == this)
        g_chart = nullptr;
    hide();
    deleteLater();
}

// A position of -1, from text typed into cboMove that is no entry, is saved as -1; on the next
// load Select(-1) clears that list.
void BigChart::cmdSave_Click()
{
    const std::optional<int16_t> maval = Value();
    if (!maval) {
        RefuseValue();
        return;
    }
    Queries::ChartOptions o;
    o.back = Position(cboBack);
    o.disp = Position(cboDisp);
    o.frq = Position(cboFrq);
    o.index = Position(cboIndex);
    o.low = Position(cboLow);
    o.move = Position(cboMove);
    o.size = Position(cboSize);
    o.up = Position(cboUp);
    o.maval = *maval;
    o.slider = Slider1->value();
    Settings::Set(kChartOpt, Queries::ChartOptText(o));
    // Disabled again only after a successful write.
    cmdSave->setEnabled(false);
}

std::optional<int16_t> BigChart::Value() const
{
    // The address and "ChartOpt" take a 16-bit number: a text that is none
    // by the box rule ("1,5", "x", "") or one beyond 16 bits has no value,
    // rather than being sent or kept as another number.
    const std::optional<double> typed = Vb::NumberBoxValue(txtMaval);
    std::optional<int16_t> maval;
    // maval is set only when the conversion completes, so 40000 leaves nullopt.
    if (typed)
        Vb::Skip([&] { maval = Vb::CInt(*typed); });
    return maval;
}

void BigChart::RefuseValue()
{
    // Names the box "Value" and the range -32768 to 32767.
    Vb::RefuseNumber(txtMaval, QStringLiteral("Value"), QStringLiteral("-32768"), QStringLiteral("32767"));
}

// Esc goes through the same roll-up and deferred delete as Cancel.
void BigChart::reject() { cmdCancel_Click(); }
