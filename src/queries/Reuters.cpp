/*
 * Collects up to five stock symbols, a headline length and a from/to day-and-month range, and
 * opens a headline-search address built from them. Load creates the dialog only when g_reuters
 * holds none, then fills its defaults. Choosing a length runs LengthRule to rework the from date.
 * Leaving a box, seen through the event filter, pads date boxes or upper-cases symbols. Query
 * checks the date boxes and the code page, fills empty dates from today, opens the address when
 * online, then closes through cmdCancel_Click, which rolls the window up, clears g_reuters and
 * deletes the dialog later.
 */
#include "queries/Reuters.h"

#include "collect/UpdateJobs.h"
#include "core/Hosts.h"
#include "core/Misc.h"
#include "platform/BoxValue.h"
#include "platform/ControlNames.h"
#include "platform/RunOnce.h"
#include "platform/Text.h"
#include "platform/Vb.h"
#include "platform/VbColor.h"
#include "platform/WindowSize.h"
#include "queries/QueryTables.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace {

using Queries::ForAddress;

// The dialog Load hands out; the destructor and cmdCancel_Click clear it, so the next Load builds
// a fresh one.
Reuters *g_reuters = nullptr;

// Zero-pads to two digits: 3 gives "03", 12 stays "12".
QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

bool IsNumber(const QString &text) { return Vb::NumberBoxValue(text).has_value(); }

// "01", or the 1st written otherwise ("1" before the box is left).
bool IsOne(const QString &text)
{
    bool ok = false;
    const double v = Vb::ParseNumber(text, &ok);
    return ok && v == 1;
}

// Only a one-character text gains the zero: "5" gives "05", while "" and "12" stay as they are.
QString Padded(const QString &text) { return text.size() == 1 ? u'0' + text : text; }

int DaysIn(int month, int year) { return QDate(year, month, 1).daysInMonth(); }

// The from-date seven days back. The day alone is today's day less seven;
// on the 1st to the 7th that is no day, so the day and its month are taken
// from the calendar (month empty: the from-month stays).
Reuters::FromDate WeekBack(QDate today)
{
    // For example, the 15th gives day "8" and a null month, so callers keep their own month; the
    // day is not padded here.
    if (today.day() > 7)
        return {QString::number(today.day() - 7), QString()};
    // For example, 3 March steps back to 24 February, giving "24" and "02".
    const QDate back = today.addDays(-7);
    return {QString::number(back.day()), TwoDigits(back.month())};
}

// The length a choice of the list stands for: its first two characters.
int16_t LengthOf(const QString &choice) { return Vb::CInt(Vb::CDbl(choice.left(2).trimmed())); }


} // namespace

// Starts from the boxes' own from date, and empty to boxes stand for today; any length other than
// 24, 7 or 30 returns the from date unchanged apart from padding.
Reuters::FromDate Reuters::LengthRule(int length, const QString &fromDay, const QString &fromMonth,
                                      const QString &toDay, const QString &toMonth, QDate today)
{
    FromDate out{fromDay, fromMonth};
    const QString td = toDay.isEmpty() ? TwoDigits(today.day()) : toDay;
    const QString tm = toMonth.isEmpty() ? TwoDigits(today.month()) : toMonth;
    switch (length) {
    case 24:
        // For example, a to date of the 1st of month 03 gives the last day of month 2 in today's
        // year.
        if (IsOne(td)) {
            // The day before the 1st: the last day of the month before.
            Vb::Skip([&] {
                const double m = Vb::CDbl(tm);
                const double before = m == 1 ? 12 : m - 1;
                // A to-month that is not a whole month from 1 to 12 throws before out is touched,
                // so the from date stays as it came in.
                if (before != int(before) || before < 1 || before > 12)
                    throw VbError::TypeMismatch();
                out.day = QString::number(DaysIn(int(before), today.year()));
                out.month = QString::number(int(before));
            });
        } else {
            // To-day "15" gives from-day "14"; the month is set to the to-month even when the day
            // does not read and keeps its old value.
            Vb::Skip([&] { out.day = Vb::DoubleToString(Vb::CDbl(td) - 1); });
            out.month = tm;
        }
        break;
    case 7: {
        // The week case ignores the to boxes and counts back from today.
        const FromDate back = WeekBack(today);
        out.day = back.day;
        if (!back.month.isNull())
            out.month = back.month;
        break;
    }
    case 30:
        // The month before the to-month: "03" gives "2", padded at the end to "02", and "01" gives
        // "12". The month is written even when it is not a valid month, but then the day is not
        // clamped.
        Vb::Skip([&] {
            const double m = Vb::CDbl(tm);
            const double before = m == 1 ? 12 : m - 1;
            out.month = Vb::DoubleToString(before);
            // A from-day the new month lacks becomes its last day.
            if (before != int(before) || before < 1 || before > 12)
                return;
            bool ok = false;
            const double day = Vb::ParseNumber(out.day, &ok);
            const int last = DaysIn(int(before), today.year());
            // For example, from-day 31 with new month 2 becomes 28 or 29.
            if (ok && day > last)
                out.day = QString::number(last);
        });
        break;
    default: break;
    }
    // Padding touches only one-character fields, so a wider text such as "123" passes through
    // unchanged.
    return {Padded(out.day), Padded(out.month)};
}

Reuters::Reuters(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Reuters"));
    setWindowTitle(QString());
    const QColor grey(128, 128, 128);

    // The fixed-size constraint keeps the window at its layout's natural size.
    auto *root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto *top = new QHBoxLayout;
    root->addLayout(top);

    auto *stocks = new QGridLayout;
    // Five symbol rows, each with a grey label that is the buddy of its box; the control names
    // carry the row index.
    for (int i = 0; i < 5; ++i) {
        lblStock[i] = new QLabel(QStringLiteral("Stock %1:").arg(i + 1), this);
        lblStock[i]->setObjectName(ControlNames::Indexed("lblStock", i));
        VbColor::SetForeColor(lblStock[i], grey);
        txtSymbol[i] = new QLineEdit(this);
        txtSymbol[i]->setObjectName(ControlNames::Indexed("txtSymbol", i));
        txtSymbol[i]->setToolTip(QStringLiteral("Enter Stock Symbol"));
        lblStock[i]->setBuddy(txtSymbol[i]);
        stocks->addWidget(lblStock[i], i, 0);
        stocks->addWidget(txtSymbol[i], i, 1);
    }
    top->addLayout(stocks);

    fraOptions = new QGroupBox(QStringLiteral("Options"), this);
    fraOptions->setObjectName(QStringLiteral("fraOptions"));
    auto *options = new QGridLayout(fraOptions);
    auto label = [&](const QString &text, QLineEdit *buddy, int row, int col) {
        auto *l = new QLabel(text, fraOptions);
        VbColor::SetForeColor(l, grey);
        l->setBuddy(buddy);
        options->addWidget(l, row, col);
    };
    auto dateBox = [&](const char *name) {
        auto *box = new QLineEdit(fraOptions);
        box->setObjectName(QLatin1String(name));
        // Day and month boxes take at most two characters, so Padded can only add a zero to a
        // single digit.
        box->setMaxLength(2);
        return box;
    };
    cboLength = new QComboBox(fraOptions);
    cboLength->setObjectName(QStringLiteral("cboLength"));
    txtFromDay = dateBox("txtFromDay");
    txtFromMonth = dateBox("txtFromMonth");
    txt_ToDay = dateBox("txt_ToDay");
    txt_ToMonth = dateBox("txt_ToMonth");
    auto *lblLength = new QLabel(QStringLiteral("Length:"), fraOptions);
    VbColor::SetForeColor(lblLength, grey);
    options->addWidget(lblLength, 0, 0);
    options->addWidget(cboLength, 0, 1, 1, 3);
    label(QStringLiteral("From Day:"), txtFromDay, 1, 0);
    options->addWidget(txtFromDay, 1, 1);
    label(QStringLiteral("Month:"), txtFromMonth, 1, 2);
    options->addWidget(txtFromMonth, 1, 3);
    label(QStringLiteral("To Day:"), txt_ToDay, 2, 0);
    options->addWidget(txt_ToDay, 2, 1);
    label(QStringLiteral("Month:"), txt_ToMonth, 2, 2);
    options->addWidget(txt_ToMonth, 2, 3);
    top->addWidget(fraOptions);

    auto *buttons = new QHBoxLayout;
    cmdQuery = new QPushButton(QStringLiteral("Query"), this);
    cmdQuery->setObjectName(QStringLiteral("cmdQuery"));
    // Enter runs Query; Cancel is not auto-default, so it does not take Enter when it has the
    // focus.
    cmdQuery->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    buttons->addWidget(cmdQuery);
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel);
    root->addLayout(buttons);

    // The event filter turns each box's FocusOut into the matching *_LostFocus handler.
    for (QLineEdit *box : txtSymbol)
        box->installEventFilter(this);
    for (QLineEdit *box : {txtFromDay, txtFromMonth, txt_ToDay, txt_ToMonth})
        box->installEventFilter(this);
    // activated fires only when the user chooses an entry, not on setCurrentIndex, which is why
    // Form_Load calls cboLength_Click itself.
    connect(cboLength, &QComboBox::activated, this, [this] { cboLength_Click(); });
    connect(cmdQuery, &QPushButton::clicked, this, [this] { cmdQuery_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

Reuters::~Reuters()
{
    if (g_reuters == this)
        g_reuters = nullptr;
}

Reuters *Reuters::Loaded() { return g_reuters; }

// Form_Load runs before the window is sized, so the filled list and the boxes count toward its
// natural size.
Reuters *Reuters::Load()
{
    if (!g_reuters) {
        g_reuters = new Reuters;
        g_reuters->Form_Load();
        WindowSize::Natural(g_reuters);
    }
    return g_reuters;
}

void Reuters::Form_Load()
{
    cboLength->addItems({QStringLiteral("24 Hours"), QStringLiteral("7 Days"), QStringLiteral("30 Dayes")});
    // Choosing the length runs its rule once; the dates below replace it.
    cboLength->setCurrentIndex(1);
    cboLength_Click();
    Vb::Skip([this] { HeadlineLength = LengthOf(cboLength->currentText()); });
    const QDate today = UpdateJobs::Today();
    // When the day is past the 7th, WeekBack leaves the month null and the from-month becomes
    // today's month.
    const FromDate back = WeekBack(today);
    txtFromDay->setText(back.day);
    txtFromMonth->setText(back.month.isNull() ? TwoDigits(today.month()) : back.month);
    txt_ToMonth->setText(TwoDigits(today.month()));
    txt_ToDay->setText(TwoDigits(today.day()));
}

void Reuters::cboLength_Click()
{
    // The length comes from the chosen text; the rule then reads the date boxes as they stand.
    Vb::Skip([this] { HeadlineLength = LengthOf(cboLength->currentText()); });
    const FromDate from = LengthRule(HeadlineLength, txtFromDay->text(), txtFromMonth->text(), txt_ToDay->text(),
                                     txt_ToMonth->text(), UpdateJobs::Today());
    txtFromDay->setText(from.day);
    txtFromMonth->setText(from.month);
}

void Reuters::ShowHeadlines()
{
    // Any date box still empty takes a default from today: the from date a week back, the to date
    // today.
    const QDate today = UpdateJobs::Today();
    if (txtFromDay->text().isEmpty()) {
        const FromDate back = WeekBack(today);
        txtFromDay->setText(back.day);
        if (!back.month.isNull())
            txtFromMonth->setText(back.month);
    }
    if (txtFromMonth->text().isEmpty())
        txtFromMonth->setText(TwoDigits(today.month()));
    if (txt_ToMonth->text().isEmpty())
        txt_ToMonth->setText(TwoDigits(today.month()));
    if (txt_ToDay->text().isEmpty())
        txt_ToDay->setText(TwoDigits(today.day()));

    // "+" joins the symbols; one typed inside a box is encoded with the rest.
    // Every box fits the code page by now (cmdQuery_Click).
    const auto typed = [](const QLineEdit *box) {
        return ForAddress(Text::Cp1252(box->text()).value_or(QByteArray()));
    };
    // The first box always goes in, even when empty; later boxes only when longer than two
    // characters, so "IBM" is added and "GE" is not.
    QString symbols = typed(txtSymbol[0]);
    for (int i = 1; i < 5; ++i)
        if (txtSymbol[i]->text().size() > 2)
            symbols += u'+' + typed(txtSymbol[i]);
    const QString address = Hosts::Url(
        QStringLiteral("HeadlineHost"),
        QStringLiteral("/content/MONEYNET/News/NewsHeadlines.asp?FLUSH=Y&symbol=") + symbols
            + QStringLiteral("&prev_symbol=&length=") + QString::number(HeadlineLength)
            + QStringLiteral("&time=range&month_from=") + typed(txtFromMonth) + QStringLiteral("&day_from=")
            + typed(txtFromDay) + QStringLiteral("&month_to=") + typed(txt_ToMonth) + QStringLiteral("&day_to=")
            + typed(txt_ToDay));
    // The address is opened only when Misc::CheckOnline returns true.
    if (Misc::CheckOnline())
        Misc::OpenLink(address);
}

void Reuters::cmdQuery_Click()
{
    // When the guard does not take, the click does nothing.
    const RunOnce once(this, "cmdQuery_Click");
    if (!once)
        return;
    // An empty date box means today's date; any other text must be a number.
    const std::pair<QLineEdit *, const char *> dates[] = {
        {txtFromDay, "From Day"}, {txtFromMonth, "From Month"}, {txt_ToDay, "To Day"}, {txt_ToMonth, "To Month"}};
    for (const auto &[box, name] : dates) {
        // The refusal names the box and stops before any other box is checked.
        if (!box->text().isEmpty() && !IsNumber(box->text())) {
            Vb::RefuseNumber(box, QString::fromLatin1(name));
            return;
        }
    }
    // The boxes go into the address in the code page: one whose text it
    // cannot hold is refused, and nothing is opened.
    for (int i = 0; i < 5; ++i)
        if (!Vb::BoxText(txtSymbol[i]->text(), lblStock[i]->text().chopped(1), txtSymbol[i]))
            return;
    for (const auto &[box, name] : dates)
        if (!Vb::BoxText(box->text(), QString::fromLatin1(name), box))
            return;
    const QPointer<Reuters> self(this);
    ShowHeadlines();
    // The online question may have run the event loop: the window may be gone.
    if (self)
        cmdCancel_Click();
}

void Reuters::cmdCancel_Click()
{
    const RunOnce once(this, "cmdCancel_Click");
    if (!once)
        return;
    const QPointer<Reuters> self(this);
    // Rolling the window may run the event loop and delete this dialog; the QPointer tells whether
    // it still exists.
    Misc::RollWindow(this, 25);
    if (!self)
        return;
    // Clearing the global before the deferred delete lets a Load in the meantime build a new
    // dialog rather than return this closing one.
    if (g_reuters == this)
        g_reuters = nullptr;
    hide();
    deleteLater();
}

// Escape and the close button go through the same closing path as Cancel.
void Reuters::reject() { cmdCancel_Click(); }

// Symbols are upper-cased when their box is left, before Query reads them.
void Reuters::txtSymbol_LostFocus(int index) { txtSymbol[index]->setText(txtSymbol[index]->text().toUpper()); }

// A day or month box left holding one digit takes its leading "0"; any
// other text stays as typed for the query to read.
void Reuters::PadDateBox(QLineEdit *box)
{
    // Text that does not read as a number is left as typed, for cmdQuery_Click to refuse.
    if (IsNumber(box->text()))
        box->setText(Padded(box->text()));
}

void Reuters::txt_ToDay_LostFocus() { PadDateBox(txt_ToDay); }

void Reuters::txtFromDay_LostFocus() { PadDateBox(txtFromDay); }

void Reuters::txt_ToMonth_LostFocus() { PadDateBox(txt_ToMonth); }

void Reuters::txtFromMonth_LostFocus() { PadDateBox(txtFromMonth); }

// The event is never consumed here; each path hands it on to QDialog::eventFilter, so the box
// still sees its FocusOut.
bool Reuters::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusOut)
        return QDialog::eventFilter(watched, event);
    // Leaving the box for another control counts; the window losing the
    // focus to another window or a popup does not.
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return QDialog::eventFilter(watched, event);
    for (int i = 0; i < 5; ++i)
        if (watched == txtSymbol[i])
            txtSymbol_LostFocus(i);
    if (watched == txtFromDay)
        txtFromDay_LostFocus();
    else if (watched == txt_ToDay)
        txt_ToDay_LostFocus();
    else if (watched == txtFromMonth)
        txtFromMonth_LostFocus();
    else if (watched == txt_ToMonth)
        txt_ToMonth_LostFocus();
    return QDialog::eventFilter(watched, event);
}
