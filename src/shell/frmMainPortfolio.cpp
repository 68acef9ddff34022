// The window's portfolio commands and the two popups that offer them.
#include "shell/frmMain.h"

#include "core/Misc.h"
#include "core/ViewState.h"
#include "platform/FlexGrid.h"
#include "platform/Text.h"
#include "platform/Twips.h"
#include "platform/Vb.h"
#include "portfolio/PortfolioCommands.h"

#include <QAction>
#include <QLabel>

void frmMain::WirePortfolio() { PortfolioCommands::WirePortfolio(); }

void frmMain::FG_Portfolio_All() { PortfolioCommands::FG_Portfolio_All(*this); }

void frmMain::FG_PortfolioLog() { PortfolioCommands::FG_PortfolioLog(*this); }

void frmMain::FG_Portfolio_Selected(const QByteArray &symbol) { PortfolioCommands::FG_Portfolio_Selected(*this, symbol); }

// Takes x and y in twips relative to control, converts them to pixels, maps them into this window
// and back to twips for PopupMenu. Item 1 needs both collapse and stock, and items 2 to 11 show
// only for a stock.
void frmMain::PopStockMenu(QWidget *control, float x, float y, bool collapse, bool stock)
{
    mnuTree[0]->setVisible(collapse);
    mnuTree[1]->setVisible(collapse && stock);
    for (int i = 2; i < 12; ++i)
        mnuTree[i]->setVisible(stock);
    const QPoint at = control->mapTo(this, QPoint(Twips::ToPixels(x), Twips::ToPixels(y)));
    PopupMenu(mnuTrees, Twips::FromPixels(at.x()), Twips::FromPixels(at.y()));
}

void frmMain::mnuTrees_Click()
{
    // Items 3 and 4, Sell among them, are enabled only while CurrentSymbol holds shares, so they
    // follow whichever stock is current when the menu opens.
    const bool held = PortfolioCommands::HoldsShares(CurrentSymbol);
    mnuTree[3]->setEnabled(held);
    mnuTree[4]->setEnabled(held);
}

void frmMain::mnuTree_Click(int index)
{
    // Indexes 1, 4, 5, 8 and 10 reach the default and do nothing.
    switch (index) {
    case 0:
        CollapseAll();
        break;
    case 2: // Buy
        PortfolioCommands::BuyCurrent(*this);
        break;
    case 3: // Sell
        PortfolioCommands::SellCurrent(*this);
        break;
    case 6: // Delete
        PortfolioCommands::DeleteCurrent(*this);
        break;
    case 7: // Empty Stock Cache
        PortfolioCommands::EmptyStockCache();
        break;
    case 9:
        mnuUpdate_Click(1);
        break;
    case 11:
        // Double-clicks every one of the seven symbol labels whose text equals CurrentSymbol; an
        // empty symbol matches none, and a missing label is skipped.
        for (int i = 0; i < 7; ++i)
            if (lblSbl[i] && !CurrentSymbol.isEmpty() && lblSbl[i]->text() == Text::FromCp1252(CurrentSymbol))
                img_DblClick(i);
        break;
    default: // Split and the separators
        break;
    }
}

void frmMain::mnuEdit_Click(int index)
{
    // The row commands (Sell Share to Delete Transection) act on the row the
    // menu was opened over, also inside a block kept selected for Copy.
    if (index >= 6 && gridMenuRow_ >= 0 && gridMenuRow_ < FG->Rows())
        FG->SetRow(gridMenuRow_);
    switch (index) {
    case 0:
        CopyCells();
        break;
    case 2:
        SelectAllCells();
        break;
    case 4:
        // The check is flipped before the redraw because FG_Current reads this item's checked
        // state when it lays out the prices grid.
        mnuEdit[4]->setChecked(!mnuEdit[4]->isChecked());
        Vb::Skip([this] { FG_Current(); });
        Misc::DoEvents();
        break;
    case 6:
        // Sell works only in the portfolio view and delete-listed only in the Current view;
        // elsewhere these indexes do nothing.
        if (CurrentView == QLatin1String("Port"))
            PortfolioCommands::SellHolding(*this);
        break;
    case 7:
        if (CurrentView == QLatin1String("Current"))
            PortfolioCommands::DeleteListedStock(*this);
        break;
    case 8:
        PortfolioCommands::EditSelectedTransaction(*this);
        break;
    case 9:
        PortfolioCommands::DeleteSelectedTransaction(*this);
        break;
    default:
        break;
    }
}
