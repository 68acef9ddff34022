/*
 * Carries out the portfolio commands: buying, selling, editing and deleting transactions, and
 * removing stocks from the open set. They work through shared globals: a command sets
 * TransactionMode and TransactionSymbol, and for sells and edits TransactionID, TransactionSlot,
 * LotShares or LotPrice. It then opens the frmPurchace dialog, or the LastPar picker when the
 * symbol has more than one open lot. The Port and PortLog grids are refilled through
 * SheetFrame::Fill from the portfolio read anew each time, and WirePortfolio lets Stock ask for
 * that refill for whichever of the two is shown. Changes are saved at once, and a failed save is
 * told to the user.
 */
#include "portfolio/PortfolioCommands.h"

#include "collect/SheetCache.h"
#include "core/MainView.h"
#include "core/Misc.h"
#include "core/Stock.h"
#include "core/ViewState.h"
#include "platform/BoxValue.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Geometry.h"
#include "platform/Text.h"
#include "platform/Vb.h"
#include "portfolio/LastPar.h"
#include "portfolio/PortfolioGrids.h"
#include "portfolio/frmPurchace.h"
#include "sheets/SheetFrame.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

using PortfolioGrids::HoldingKeyCol;
using PortfolioGrids::LogSlotCol;


// The slots of the symbol's lots that still hold shares.
QList<int> OpenLots(const QByteArray &symbol)
{
    QList<int> lots;
    for (int i = 0; i <= Stock::LastPortfolioSlot; ++i) {
        const TransactionRecord &t = Portfolio[size_t(i)];
        // Only Buy records are lots, and one whose SharesLeft is 0 no longer counts, so a symbol
        // bought twice with one purchase sold out has one open lot.
        if (t.Symbol == symbol && t.Action == "Buy" && Stock::SharesLeft(t) > 0)
            lots << i;
    }
    return lots;
}

// The name shown for a symbol of the open set: its Name when longer than one
// character, else the symbol; none when the set does not hold it.
std::optional<QString> NameInSet(const QByteArray &symbol)
{
    // A symbol Stock::IsFreeSlot accepts gets none before any search.
    if (Stock::IsFreeSlot(symbol))
        return std::nullopt;
    // A Name of 0 or 1 characters shows the symbol instead; both are cp1252 bytes converted for
    // display.
    for (const StockRecord &s : Stocks)
        if (s.Symbol == symbol)
            return Text::FromCp1252(s.Name.size() > 1 ? s.Name : symbol);
    return std::nullopt;
}

// Removes the open set's stock of symbol after a Yes to question. No stock
// named: nothing to ask about. A symbol the set does not hold is said to be
// outside it, as a Yes could remove nothing.
void RemoveIfAnswered(MainView &main, const QByteArray &symbol, const QString &question)
{
    if (Stock::IsFreeSlot(symbol))
        return;
    if (Stock::FindStock(symbol) == Stock::NotFound) {
        Dialogs::MsgBox(Text::FromCp1252(symbol) + QStringLiteral(" is not in the open stock set."),
                        Dialogs::vbInformation, QStringLiteral("Stock not found"));
        return;
    }
    // The slot is looked up again after the answer and handed to RemoveStock, which saves and
    // redraws.
    if (Dialogs::MsgBox(question, Dialogs::vbYesNo | Dialogs::vbQuestion, QStringLiteral("Delete share?"))
        == Dialogs::vbYes)
        PortfolioCommands::RemoveStock(main, Stock::FindStock(symbol));
}

void ShowName(frmPurchace *d, const QByteArray &symbol)
{
    // A symbol outside the open set leaves the dialog's name label as it was.
    if (const std::optional<QString> name = NameInSet(symbol))
        d->lblName->setText(*name);
}

// The current row's cell of the main grid; "" outside the grid.
QString Cell(const FlexGrid *grid, int col)
{
    const int row = grid->Row();
    // Row() is below 0 with no current row, and a column past Cols is out of range; both give an
    // empty string.
    if (row < 0 || row >= grid->Rows() || col >= grid->Cols())
        return {};
    return grid->TextMatrix(row, col);
}

} // namespace


namespace PortfolioCommands {

void WirePortfolio()
{
    // Redraws only the portfolio view being shown, and nothing before the main view is loaded.
    Stock::SetPortfolioRedraw([] {
        MainView *main = MainView::Loaded();
        if (!main)
            return;
        if (CurrentView == QLatin1String("Port"))
            FG_Portfolio_All(*main);
        else if (CurrentView == QLatin1String("PortLog"))
            FG_PortfolioLog(*main);
    });
}

void FG_Portfolio_All(MainView &main)
{
    // Every fill rereads the portfolio, so the grid shows it as it is on disk at that moment; the
    // holdings grid and the log differ only in their reader.
    SheetFrame::Fill(main, {QStringLiteral("Port"), QString(),
                            [](QByteArray &, const QByteArray &, SheetFrame::SheetTable &t) {
                                Stock::ReadPortfolio();
                                PortfolioGrids::ReadHoldings(t);
                            },
                            nullptr, SheetFrame::Source::OwnData});
}

void FG_PortfolioLog(MainView &main)
{
    SheetFrame::Fill(main, {QStringLiteral("PortLog"), QString(),
                            [](QByteArray &, const QByteArray &, SheetFrame::SheetTable &t) {
                                Stock::ReadPortfolio();
                                PortfolioGrids::ReadLog(t);
                            },
                            nullptr, SheetFrame::Source::OwnData});
}

void ShowTransactionDialog(MainView &main, const QString &caption, const QString &dateLabel,
                           const QString &priceLabel, const std::function<void(frmPurchace *)> &fill)
{
    QWidget *window = main.Widget();
    auto *dialog = new frmPurchace(window);
    // Placed below the ticker at the main window's width before it is shown.
    main.PlaceBelowTicker(dialog, Geometry::Width(window));
    dialog->setWindowTitle(caption);
    // An empty label keeps the dialog's own text; sells and edits replace the date caption
    // (lbl[0]) and the price caption (lbl[2]).
    if (!dateLabel.isEmpty())
        dialog->lbl[0]->setText(dateLabel);
    if (!priceLabel.isEmpty())
        dialog->lbl[2]->setText(priceLabel);
    // The name is set before fill runs, so fill can still change any field of the dialog.
    ShowName(dialog, TransactionSymbol);
    if (fill)
        fill(dialog);
    main.ShowModal(dialog);
}

void ShowPurchasePicker(MainView &main)
{
    QWidget *window = main.Widget();
    auto *picker = new LastPar(window);
    main.PlaceBelowTicker(picker, Geometry::Width(window));
    main.ShowModal(picker);
    // Lets the events left by the picker's closing run before the command returns.
    Misc::DoEvents();
}

// An empty symbol is false without a scan of the portfolio.
bool HoldsShares(const QByteArray &symbol) { return !symbol.isEmpty() && !OpenLots(symbol).isEmpty(); }

void BuyCurrent(MainView &main)
{
    if (CurrentSymbol.isEmpty()) {
        Dialogs::MsgBox(QStringLiteral("Select some stock first.."), Dialogs::vbInformation,
                        QStringLiteral("UnSelected Stock"));
        return;
    }
    // A purchase sets only mode and symbol; the dialog keeps its default captions and empty boxes.
    TransactionMode = QStringLiteral("NewStock");
    TransactionSymbol = CurrentSymbol;
    ShowTransactionDialog(main, QStringLiteral("Parchase Share"), QString(), QString());
}

void SellCurrent(MainView &main)
{
    TransactionMode = QStringLiteral("Sell");
    TransactionSymbol = CurrentSymbol;
    const QList<int> lots = OpenLots(TransactionSymbol);
    if (lots.isEmpty())
        return;
    // With two or more open lots the picker decides which to sell; with none, nothing opens,
    // though mode and symbol are already set.
    if (lots.size() > 1) {
        ShowPurchasePicker(main);
        return;
    }
    // A single lot's remaining shares, price and ID go to the globals, and the share box is filled
    // with the remaining count.
    const TransactionRecord &lot = Portfolio[size_t(lots[0])];
    LotShares = Stock::SharesLeft(lot);
    LotPrice = lot.Price;
    TransactionID = lot.ID;
    ShowTransactionDialog(main, QStringLiteral("Sell Share"), QStringLiteral("Sell Date:"), QStringLiteral("Sell Prices:"),
                          [](frmPurchace *d) { Vb::FillBox(d->txtShares, QString::number(LotShares)); });
}

void DeleteCurrent(MainView &main)
{
    RemoveIfAnswered(main, CurrentSymbol,
                     QStringLiteral("Do you want to remove ") + Text::FromCp1252(Stock::CurrentStockName())
                         + QStringLiteral(" (") + Text::FromCp1252(CurrentSymbol) + QStringLiteral(")?"));
}

void EmptyStockCache()
{
    // vbDefaultButton2 makes No the default, so Enter keeps the files.
    const int answer = Dialogs::MsgBox(QStringLiteral("Are you sure you want to delete the selected stock data?"),
                                       Dialogs::vbYesNo | Dialogs::vbExclamation | Dialogs::vbDefaultButton2,
                                       QStringLiteral("Clear Cache ?"));
    // A No, or a symbol SheetCache::UsableSymbol rejects, deletes nothing.
    if (answer == Dialogs::vbNo || !SheetCache::UsableSymbol(CurrentSymbol))
        return;
    // The stock's own pages, by their kinds: never a name that only looks
    // like one of them.
    for (const SheetCache::StockKind &kind : SheetCache::StockKinds()) {
        // Only kinds kept in the data-sheet folder are deleted.
        if (kind.folder != SheetCache::Folder::DataSheet)
            continue;
        // Each pass removes the file StockPage names now and asks again, which may name the other
        // spelling; the loop ends when no file is there or one cannot be removed.
        const QString suffix = QLatin1String(kind.suffix);
        // The same page may be there in two spellings.
        for (QString file = SheetCache::StockPage(CurrentSymbol, suffix);
             QFileInfo(file).isFile() && QFile::remove(file); file = SheetCache::StockPage(CurrentSymbol, suffix)) {
        }
    }
    Misc::DoEvents();
}

void EditSelectedTransaction(MainView &main)
{
    // The holdings grid keys its rows by lot ID, found through FindPurchase; the log keys them by
    // portfolio slot directly.
    if (CurrentView == QLatin1String("Port")) {
        // A holdings row names its lot by ID; Total rows name none.
        if (const std::optional<int16_t> id = Vb::ReadInt(Cell(main.FG, HoldingKeyCol)))
            EditTransactionAt(main, Stock::FindPurchase(*id));
    } else if (CurrentView == QLatin1String("PortLog")) {
        if (const std::optional<int16_t> slot = Vb::ReadInt(Cell(main.FG, LogSlotCol)))
            EditTransactionAt(main, *slot);
    }
}

void DeleteSelectedTransaction(MainView &main)
{
    if (CurrentView == QLatin1String("PortLog"))
        if (const std::optional<int16_t> slot = Vb::ReadInt(Cell(main.FG, LogSlotCol)))
            DeleteTransactionAt(main, *slot);
}

void SellHolding(MainView &main)
{
    // Without an ID in the row nothing happens and no global is touched.
    const std::optional<int16_t> id = Vb::ReadInt(Cell(main.FG, HoldingKeyCol));
    if (!id)
        return;
    TransactionID = *id;
    TransactionMode = QStringLiteral("Sell");
    // Column 0 shows the symbol; it is turned back into cp1252 bytes to match Portfolio records.
    TransactionSymbol = Text::ToCp1252(Cell(main.FG, 0));
    const int16_t slot = Stock::FindPurchase(*id);
    // An ID with no lot in Portfolio leaves the globals set but opens nothing.
    if (slot == Stock::NotFound)
        return;
    if (OpenLots(TransactionSymbol).size() > 1) {
        ShowPurchasePicker(main);
        return;
    }
    const TransactionRecord &lot = Portfolio[size_t(slot)];
    LotShares = Stock::SharesLeft(lot);
    LotPrice = lot.Price;
    // The current price (column 9) fills both the current label and the price box, and the shares
    // come from column 2, so the dialog opens as a sale of the whole row at the current price,
    // dated today.
    const QString current = Cell(main.FG, 9);
    // The row's commission cell, where it holds the lot's as stored.
    const QString commission = Vb::BoxForm(lot.Commission, Cell(main.FG, 4));
    const QString shares = Cell(main.FG, 2);
    // The lambda captures these locals by reference; it runs inside ShowTransactionDialog, while
    // they still exist.
    ShowTransactionDialog(main, QStringLiteral("Sell Share"), QStringLiteral("Sell Date:"), QStringLiteral("Sell Prices:"),
                          [&](frmPurchace *d) {
                              d->lblSymbol->setText(Text::FromCp1252(TransactionSymbol));
                              d->lblCurrent->setText(current);
                              Vb::FillBox(d->txtComm, commission);
                              Vb::FillBox(d->txtPrice, current);
                              d->txtDate->setText(frmPurchace::TodayText());
                              Vb::FillBox(d->txtShares, shares);
                          });
}

void EditTransactionAt(MainView &main, int slot)
{
    // A slot outside 0..LastPortfolioSlot, or one whose symbol IsFreeSlot accepts, opens nothing.
    if (slot < 0 || slot > Stock::LastPortfolioSlot || Stock::IsFreeSlot(Portfolio[size_t(slot)].Symbol))
        return;
    // A copy of the record; the lambda below captures it by reference and runs before
    // ShowTransactionDialog returns.
    const TransactionRecord t = Portfolio[size_t(slot)];
    TransactionSlot = int16_t(slot);
    TransactionSymbol = t.Symbol;
    TransactionMode = QStringLiteral("Edit");
    ShowTransactionDialog(main, QStringLiteral("Edit Transaction"), QStringLiteral("Buy Date:"), QStringLiteral("Buy Prices:"),
                          [&t](frmPurchace *d) {
                              d->lblSymbol->setText(Text::FromCp1252(t.Symbol));
                              d->FillStored(t);
                          });
    Misc::DoEvents();
}

void DeleteTransactionAt(MainView &main, int slot)
{
    if (slot < 0 || slot > Stock::LastPortfolioSlot)
        return;
    const TransactionRecord &t = Portfolio[size_t(slot)];
    const int answer = Dialogs::MsgBox(QStringLiteral("Are you sure you want to remove this transaction (")
                                           + Text::FromCp1252(t.Symbol) + u'-' + Text::FromCp1252(t.Action)
                                           + QStringLiteral(")?"),
                                       Dialogs::vbYesNo | Dialogs::vbQuestion, QStringLiteral("Delete Transaction?"));
    if (answer != Dialogs::vbYes)
        return;
    // The slot is blanked and PurgePortfolio settles the table; the reread follows even a failed
    // save, so the table goes back to the saved file, as the message says.
    Portfolio[size_t(slot)] = TransactionRecord{};
    Stock::PurgePortfolio();
    const bool saved = Stock::SavePortfolio();
    Stock::ReadPortfolio();
    if (!saved)
        Dialogs::MsgBox(QStringLiteral("The portfolio could not be saved; the transaction was not removed."),
                        Dialogs::vbCritical, QStringLiteral("Portfolio not saved"));
    FG_PortfolioLog(main);
}

void DeleteListedStock(MainView &main)
{
    // The row names its stock by the symbol it keeps, whatever the sort or
    // the names shown: two companies may share a name.
    const QByteArray symbol = Text::ToCp1252(main.FG->RowData(main.FG->Row()));
    // The question names only the symbol, as the row's shown name may be shared.
    RemoveIfAnswered(main, symbol,
                     QStringLiteral("Are you sure you want to remove ") + QStringLiteral(" (")
                         + Text::FromCp1252(symbol) + QStringLiteral(")?"));
}

void RemoveStock(MainView &main, int16_t slot)
{
    // A symbol outside the set removes nothing (slot 0 is a stock too).
    if (slot == Stock::NotFound)
        return;
    // A run walks the set's slots and saves quotes into them.
    if (main.UpdateRunning()) {
        Dialogs::MsgBox(QStringLiteral("An update is running. Nothing was removed; please try again when it has ended."),
                        Dialogs::vbInformation, QStringLiteral("Stock set not saved"));
        return;
    }
    // Copies of the table and count let a failed save put memory back as it was.
    const Stock::StockTable before = Stocks;
    const int16_t count = StockCount;
    // A false from Stock::RemoveStock ends the command with nothing saved and no message.
    if (!Stock::RemoveStock(Stocks, slot))
        return;
    if (!Stock::SaveStocks()) {
        // The set stays as it is on disk, and as it was in memory.
        Stocks = before;
        StockCount = count;
        Dialogs::MsgBox(QStringLiteral("The stock set could not be saved; the stock was not removed."),
                        Dialogs::vbCritical, QStringLiteral("Stock set not saved"));
        return;
    }
    // Reread and shown again, so slots and grid follow the file just saved.
    Stock::ReadStocks();
    main.ShowOpenSet();
}

} // namespace PortfolioCommands
