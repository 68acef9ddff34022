/*
 * Runs the buy, sell and transaction-edit dialog, driven by globals its opener sets.
 * TransactionMode picks the path, and TransactionSymbol, TransactionID, TransactionSlot, LotPrice
 * and LotShares describe the stock, the lot and the record. For a new buy or sale, Form_Load fills
 * the date, the price and, for a sale, the shares. An edit is filled from its stored record by
 * FillStored, which keeps stored_ so that boxes left as filled are written back unchanged. OK runs
 * CheckBoxes to default, ask for and range-check the four boxes; Buy, Sell or EditTransaction then
 * writes through Stock, and a successful write closes the dialog through cmdCancel_Click.
 */
#include "portfolio/frmPurchace.h"

#include "collect/UpdateJobs.h"
#include "core/Misc.h"
#include "core/Stock.h"
#include "platform/BoxValue.h"
#include "platform/DateBox.h"
#include "platform/ControlNames.h"
#include "platform/Dialogs.h"
#include "platform/RunOnce.h"
#include "platform/ShortDate.h"
#include "platform/Text.h"
#include "platform/Vb.h"
#include "portfolio/PortfolioGrids.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

// Set by the opener before the dialog is built; Form_Load reads them during construction.
// NewStock, Sell and Edit pick a path, and any other value makes OK just close.
QString TransactionMode;
QByteArray TransactionSymbol;
int16_t TransactionID = 0;
int16_t TransactionSlot = 0;
// Read only when a sale cannot find its lot, to reckon the gain.
double LotPrice = 0;
// The most a sale may take. For a stored sale, FillStored replaces it with the lot's SaleLimit.
int16_t LotShares = 0;

namespace {

QLabel *Label(QWidget *parent, const QString &name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLineEdit *Box(QWidget *parent, const char *name, const char *text, const char *tip)
{
    auto *b = new QLineEdit(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    // A null tip leaves the box without one, as for the date box.
    if (tip)
        b->setToolTip(QString::fromLatin1(tip));
    return b;
}

std::optional<double> Number(const QString &text)
{
    bool ok = false;
    const double v = Vb::ParseNumber(text, &ok);
    // nullopt when ParseNumber reports failure, so a typed 0 and unreadable text are told apart.
    return ok ? std::optional<double>(v) : std::nullopt;
}

void PortfolioFull()
{
    Dialogs::MsgBox(QStringLiteral("The portfolio holds 99 transactions, the most it can keep. "
                                   "Delete a transaction before adding another."),
                    Dialogs::vbInformation, QStringLiteral("Portfolio full"));
}

} // namespace

// Form_Load runs at the end of the constructor, so the Transaction globals must be set before the
// dialog is created.
frmPurchace::frmPurchace(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPurchace"));
    setWindowTitle(QStringLiteral("Buy Stock"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *info = new QGroupBox(QStringLiteral("Symbol Information"), this);
    info->setObjectName(QStringLiteral("Frame1"));
    auto *ig = new QGridLayout(info);
    const char *captions[] = {"Symbol:", "Name:", "Current Price:", "ID:"};
    QLabel **values[] = {&lblSymbol, &lblName, &lblCurrent, &lblID};
    const char *names[] = {"lblSymbol", "lblName", "lblCurrent", "lblID"};
    // Row i pairs caption i with the value label at the same index; the values show "-" until
    // Form_Load fills them.
    for (int i = 0; i < 4; ++i) {
        ig->addWidget(Label(info, ControlNames::Indexed("Label1", i), QString::fromLatin1(captions[i])), i, 0);
        *values[i] = Label(info, QString::fromLatin1(names[i]), QStringLiteral("-"));
        ig->addWidget(*values[i], i, 1);
    }

    auto *buy = new QGroupBox(QStringLiteral("Purchase Information"), this);
    buy->setObjectName(QStringLiteral("Frame2"));
    auto *bg = new QGridLayout(buy);
    const char *boxCaptions[] = {"Purchase Date:", "Quantity:", "Purchase Price:", "Trade Commission:"};
    txtDate = Box(buy, "txtDate", "", nullptr);
    txtShares = Box(buy, "txtShares", "0", "Shares Quantity");
    txtPrice = Box(buy, "txtPrice", "0", "Cost");
    txtComm = Box(buy, "txtComm", "0", "Commission");
    // This order ties lbl[i] to each box; BoxName finds a caption by the same order in
    // StoredBoxes, so the two lists must stay aligned.
    QLineEdit *boxes[] = {txtDate, txtShares, txtPrice, txtComm};
    for (int i = 0; i < 4; ++i) {
        lbl[i] = Label(buy, ControlNames::Indexed("lbl", i), QString::fromLatin1(boxCaptions[i]));
        bg->addWidget(lbl[i], i, 0);
        bg->addWidget(boxes[i], i, 1);
    }
    lbl[0]->setToolTip(QStringLiteral("Enter The Parchase Date"));

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setToolTip(QStringLiteral("Confirm"));
    cmdOK->setDefault(true);
    // OK starts disabled; only txtShares_Change turns it on.
    cmdOK->setEnabled(false);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("Cancel Operation And Close Window"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addWidget(buy);
    layout->addLayout(buttons);

    // A box keeps what is typed into it; OK reads and checks it. The shares
    // box alone says at once whether OK may be pressed.
    connect(txtShares, &QLineEdit::textChanged, this, [this] { txtShares_Change(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    Form_Load();
}

QString frmPurchace::TodayText() { return ShortDate(UpdateJobs::Today()); }

void frmPurchace::Form_Load()
{
    // A correction is filled by its opener.
    if (TransactionMode != QLatin1String("NewStock") && TransactionMode != QLatin1String("Sell"))
        return;
    Vb::FillBox(txtDate, TodayText());
    // CurrentPrice is kept as code-page text; it is shown, put in the price box, and later passed
    // to SetTransaction.
    CurrentPrice = Stock::GetLastPrice(TransactionSymbol);
    lblCurrent->setText(Text::FromCp1252(CurrentPrice));
    Vb::FillBox(txtPrice, Text::FromCp1252(CurrentPrice));
    lblSymbol->setText(Text::FromCp1252(TransactionSymbol));
    lblID->setText(QString::number(TransactionID));
    // A new sale proposes the whole of what the lot has left.
    if (TransactionMode == QLatin1String("Sell"))
        Vb::FillBox(txtShares, QString::number(LotShares));
}

void frmPurchace::txtShares_Change()
{
    // A number the desktop reads otherwise lets OK say the form to type.
    if (Vb::ReadsOtherwise(txtShares->text())) {
        cmdOK->setEnabled(true);
        return;
    }
    const std::optional<double> n = Number(txtShares->text());
    // Unreadable text disables OK.
    if (!n) {
        cmdOK->setEnabled(false);
        return;
    }
    // Whole shares that a transaction record can hold.
    cmdOK->setEnabled(*n >= 1 && *n <= MaxShares && *n == std::floor(*n));
}

void frmPurchace::cmdOK_Click()
{
    const RunOnce once(this, "cmdOK_Click");
    // Refused while OK is disabled, whatever called the handler.
    if (!once || !cmdOK->isEnabled())
        return;
    bool close = false;
    if (TransactionMode == QLatin1String("NewStock"))
        close = Buy();
    else if (TransactionMode == QLatin1String("Sell"))
        close = Sell();
    else if (TransactionMode == QLatin1String("Edit"))
        close = EditTransaction();
    else
        close = true;
    // Only a successful write (or an unknown mode) closes the dialog; a refusal keeps it open with
    // the box focused.
    if (close)
        cmdCancel_Click();
}

void frmPurchace::cmdCancel_Click()
{
    const RunOnce once(this, "cmdCancel_Click");
    if (!once)
        return;
    // RollWindow and DoEvents run the event loop, during which the dialog may be deleted, so self
    // is checked before Unload.
    const QPointer<frmPurchace> self(this);
    Misc::RollWindow(this, 25);
    Misc::DoEvents();
    if (self)
        self->Unload();
    Misc::DoEvents();
}

void frmPurchace::reject() { cmdCancel_Click(); }

void frmPurchace::Unload()
{
    // Hidden at once and freed back in the event loop, so code still running in this window's
    // handlers can finish.
    hide();
    deleteLater();
}

void frmPurchace::FillStored(const TransactionRecord &t)
{
    // Setting stored_ is what makes Untouched able to hold for these boxes.
    stored_ = t;
    // A sale may take what its lot has left besides it, as a new one does.
    const std::optional<int16_t> limit = t.Action == "Sell" ? Stock::SaleLimit(TransactionSlot) : std::nullopt;
    storedSale_ = limit.has_value();
    if (limit)
        LotShares = *limit;
    // The log's cells, where they hold the price and commission as stored.
    Vb::FillBox(txtComm, Vb::BoxForm(t.Commission, QString::fromLatin1(PortfolioGrids::Format2(t.Commission))));
    Vb::FillBox(txtPrice, Vb::BoxForm(t.Price, QString::fromLatin1(PortfolioGrids::Plain(PortfolioGrids::Round2(t.Price)))));
    Vb::FillBox(txtDate, Text::FromCp1252(t.Date));
    Vb::FillBox(txtShares, QString::number(t.Shares));
}

std::array<const QLineEdit *, 4> frmPurchace::StoredBoxes() const { return {txtDate, txtShares, txtPrice, txtComm}; }

bool frmPurchace::Untouched(const QLineEdit *box) const
{
    const std::array<const QLineEdit *, 4> boxes = StoredBoxes();
    // Holds only after FillStored, only for the four boxes, and only while the box still shows
    // what it was filled with; for a new buy or sale every box counts as typed.
    return stored_ && std::find(boxes.begin(), boxes.end(), box) != boxes.end() && Vb::ShowsFilled(box);
}

bool frmPurchace::SaleBounded() const
{
    // A new sale, or an edit of a stored sale whose limit was found, is bounded by LotShares; buys
    // and edits of buys are not.
    return TransactionMode == QLatin1String("Sell") || (TransactionMode == QLatin1String("Edit") && storedSale_);
}

QString frmPurchace::BoxName(const QLineEdit *box) const
{
    const std::array<const QLineEdit *, 4> boxes = StoredBoxes();
    const auto at = std::find(boxes.begin(), boxes.end(), box);
    // The label's caption without its trailing colon: "Quantity:" gives "Quantity". Empty for a
    // box that is not one of the four.
    QString name = at == boxes.end() ? QString() : lbl[at - boxes.begin()]->text();
    if (name.endsWith(u':'))
        name.chop(1);
    return name;
}

bool frmPurchace::Refuse(QLineEdit *box, const QString &text, const QString &title)
{
    Dialogs::MsgBox(text, Dialogs::vbExclamation, title);
    box->setFocus();
    // Returns false so a caller can return its result directly.
    return false;
}

bool frmPurchace::InRange(QLineEdit *box)
{
    // An unchanged stored value passes as stored, without a check.
    if (Untouched(box))
        return true;
    const bool shares = box == txtShares;
    const double low = shares ? 1 : 0;
    // Shares must be a whole number from 1 to MaxShares. Price and commission may be any finite
    // single-precision value from 0 up to the largest float: "12.5" shares fails the whole-number
    // test, and a commission of "-1" fails the low bound.
    const double high = shares ? MaxShares : double(std::numeric_limits<float>::max());
    std::optional<double> v;
    if (shares)
        v = Vb::NumberBoxValue(box);
    else if (const std::optional<float> single = Vb::SingleBoxValue(box))
        v = *single;
    if (v && (!shares || *v == std::floor(*v)) && std::isfinite(*v) && *v >= low && *v <= high)
        return true;
    const QString top = shares ? QString::number(MaxShares) : Vb::SingleToString(float(high));
    Vb::RefuseNumber(box, BoxName(box), QString::number(low), top);
    return false;
}

bool frmPurchace::CheckBoxes(int16_t defaultShares)
{
    // A stored date is kept in whatever form it was written; else an empty
    // box means today and any other text must read as the same date to the
    // program and to the desktop.
    const bool typed = !Untouched(txtDate);
    // Only a typed date is defaulted or checked; a blank one becomes today's date text.
    if (typed && txtDate->text().trimmed().isEmpty())
        txtDate->setText(TodayText());
    else if (typed && !Vb::DateBoxUsable(txtDate, BoxName(txtDate), TodayText()))
        return false;
    // The date is kept as typed, in the code page: blanks it has no byte
    // for (read as blanks above) are refused, not changed.
    const std::optional<QByteArray> date = Vb::BoxText(txtDate->text(), BoxName(txtDate), txtDate);
    if (!date)
        return false;
    // Kept for Buy and Sell, and for an edit whose date box was changed.
    typedDate_ = *date;
    // An empty shares box brings an input box that proposes defaultShares: 1 for a buy or an edit,
    // LotShares for a sale. An empty answer refuses.
    if (txtShares->text().isEmpty()) {
        txtShares->setText(Dialogs::InputBox(QStringLiteral("How many shares do you want to buy?"),
                                             QStringLiteral("Enter the number of shares to buy"),
                                             QString::number(defaultShares)));
        if (txtShares->text().isEmpty()) {
            txtShares->setFocus();
            return false;
        }
    }
    // An empty price box is the current price; only without one is the
    // user asked.
    if (txtPrice->text().isEmpty() && !CurrentPrice.isEmpty())
        Vb::FillBox(txtPrice, Text::FromCp1252(CurrentPrice));
    if (txtPrice->text().isEmpty()) {
        txtPrice->setText(Dialogs::InputBox(QStringLiteral("What is purchase price?"),
                                            QStringLiteral("Enter shares price"), Text::FromCp1252(CurrentPrice)));
        if (txtPrice->text().isEmpty()) {
            txtPrice->setFocus();
            return false;
        }
    }
    // An empty commission counts as 0.
    if (txtComm->text().isEmpty())
        txtComm->setText(QStringLiteral("0"));
    // The boxes are checked in this order and the first failure stops, so one message is shown at
    // a time.
    if (!InRange(txtShares) || !InRange(txtPrice) || !InRange(txtComm))
        return false;
    // A sale takes no more than its lot has left; the box keeps what was
    // typed for the user to mend.
    if (SaleBounded() && !Untouched(txtShares) && Vb::NumberBoxValue(txtShares).value_or(0) > LotShares) {
        Dialogs::MsgBox(QStringLiteral("You can not sell more then buying.\r\nPlease sell less then %1 shares.")
                            .arg(LotShares),
                        Dialogs::vbInformation, QStringLiteral("Sell Less Then %1").arg(LotShares));
        txtShares->setFocus();
        return false;
    }
    return true;
}

void frmPurchace::SaveFailed()
{
    Dialogs::MsgBox(QStringLiteral("The portfolio could not be saved; the transaction was not written."),
                    Dialogs::vbCritical, QStringLiteral("Portfolio not saved"));
}

namespace {

// A box's number as CheckBoxes let it through.
double NumberOf(const QLineEdit *box) { return Vb::NumberBoxValue(box).value_or(0); }

// Turns the checked whole number into the record's int16_t shares field.
int16_t SharesOf(const QLineEdit *box) { return int16_t(NumberOf(box)); }

} // namespace

bool frmPurchace::Buy()
{
    // The boxes are checked before a slot is sought, so a full portfolio is reported only after
    // they pass.
    if (!CheckBoxes(1))
        return false;
    const std::optional<Stock::NewTransaction> next = Stock::NextTransaction();
    if (!next) {
        PortfolioFull();
        return false;
    }
    // A buy takes a new ID and slot from NextTransaction and records a gain of 0.
    const bool saved = Stock::SetTransaction("Buy", TransactionSymbol, SharesOf(txtShares), float(NumberOf(txtComm)),
                                             typedDate_, NumberOf(txtPrice), CurrentPrice, 0,
                                             next->ID, next->Slot);
    if (!saved)
        SaveFailed();
    return saved;
}

bool frmPurchace::Sell()
{
    // An empty shares box proposes the lot's remaining shares.
    if (!CheckBoxes(LotShares))
        return false;
    const std::optional<Stock::NewTransaction> next = Stock::NextTransaction();
    if (!next) {
        PortfolioFull();
        return false;
    }
    const int16_t shares = SharesOf(txtShares);
    const double commission = NumberOf(txtComm);
    const double price = NumberOf(txtPrice);
    const int16_t lot = Stock::FindPurchase(TransactionID);
    // Without its lot (deleted meanwhile) the sale is reckoned from the
    // price handed over.
    const double gain = lot != Stock::NotFound ? Stock::SaleGain(Portfolio[size_t(lot)], shares, price, commission)
                                               : shares * (price - LotPrice) - commission;
    // A sale keeps the buy's TransactionID, which ties it to its lot, and takes only a new slot.
    if (!Stock::SetTransaction("Sell", TransactionSymbol, shares, float(commission), typedDate_,
                               price, CurrentPrice, gain, TransactionID, next->Slot)) {
        SaveFailed();
        return false;
    }
    return true;
}

bool frmPurchace::EditTransaction()
{
    if (!CheckBoxes(1))
        return false;
    // What the user did not change is written back as it is stored.
    const int16_t shares = Untouched(txtShares) ? stored_->Shares : SharesOf(txtShares);
    const float commission = Untouched(txtComm) ? stored_->Commission : float(NumberOf(txtComm));
    const QByteArray date = Untouched(txtDate) ? stored_->Date : typedDate_;
    const double price = Untouched(txtPrice) ? double(stored_->Price) : NumberOf(txtPrice);
    // A lot keeps at least the shares already sold from it.
    const int sold = stored_->Action == "Buy" ? Stock::SharesSold(stored_->ID) : 0;
    // With 30 shares already sold, typing 20 is refused and 30 passes; an unchanged box skips the
    // check.
    if (!Untouched(txtShares) && shares < sold)
        return Refuse(txtShares,
                      QStringLiteral("%1 shares of this purchase are already sold.\r\nPlease type at least %1 in \"%2\".")
                          .arg(QString::number(sold), BoxName(txtShares)),
                      QStringLiteral("Shares already sold"));
    // The record is rewritten in place at TransactionSlot; its action and ID are not changed here.
    if (!Stock::EditTransaction(TransactionSlot, shares, commission, date, price)) {
        SaveFailed();
        return false;
    }
    return true;
}
