/*
 * Builds and runs the single stock-set editor: a list of set names, the chosen set's symbols, and
 * low and high alert boxes, with four labels that act as Add, Remove, Find and Rename buttons.
 * Choosing a set loads its records through TableOf into the symbol list and alerts_, and drops the
 * pending edits_ and typed_ alerts. Add, Remove and Rename are only recorded in edits_ and shown
 * in the list. UpdateINI rereads the set from its file, replays edits_ and the typed alerts onto
 * it with SetList::ApplyEdits, saves it and relists it. OK, Apply and Cancel are each guarded by
 * RunOnce, and OK and Cancel end by unloading the one instance held in g_stkset.
 */
#include "portfolio/StkSet.h"

#include "collect/SheetCache.h"
#include "core/AppFolder.h"
#include "core/Hosts.h"
#include "core/MainView.h"
#include "core/Misc.h"
#include "core/Settings.h"
#include "platform/Artwork.h"
#include "platform/BoxValue.h"
#include "platform/ControlNames.h"
#include "platform/Dialogs.h"
#include "platform/Help.h"
#include "platform/RunOnce.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "platform/Vb.h"
#include "platform/VbColor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using ControlNames::Indexed;

namespace {

// The one editor instance. Load creates it; Unload and the destructor clear it only while it still
// points at that window, so a later Load builds a fresh one.
StkSet *g_stkset = nullptr;

// The number of rows in the set list; the list handlers ignore any row outside 0 to SetCount-1.
constexpr int SetCount = AppPaths::StockSets;

// The action labels' colours: normal, pointer over, button pressed.
const QColor Blue(0, 0, 255);
// Red marks the label under the pointer; lblAction_MouseMove checks for it to skip repainting a
// label that is already red.
const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);


// The stored name is read inside Vb::Skip; when that leaves it empty, the key itself is shown, so
// set 3 with no stored name appears as Group3.
QString SetName(int n)
{
    QString name;
    Vb::Skip([&] { name = Settings::GetGroup(QStringLiteral("Group%1").arg(n)).ToText(); });
    return name.isEmpty() ? QStringLiteral("Group%1").arg(n) : name;
}

// A typed symbol as the set keeps it, in capitals; nothing for one the code
// page cannot hold.
std::optional<QByteArray> Symbol(const QString &typed) { return Text::Cp1252(typed.toUpper()); }

// A symbol the cache and the page addresses could not take is never stored.
bool Usable(const std::optional<QByteArray> &symbol)
{
    // A symbol the code page cannot hold (nullopt) and one SheetCache rejects get the same
    // message, so callers only test the bool.
    if (symbol && SheetCache::UsableSymbol(*symbol))
        return true;
    Dialogs::MsgBox(QStringLiteral("A stock symbol is made of letters, digits and . ^ - _ = only, without blanks. "
                                   "Please try again"),
                    Dialogs::vbInformation, QStringLiteral("Invalid stock symbol"));
    return false;
}

} // namespace

// Only builds the layout and wires signals; the lists are filled by Form_Load, which Load calls
// right after construction.
StkSet::StkSet() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("StkSet"));
    // Closing frees the window, and the destructor then clears g_stkset.
    setAttribute(Qt::WA_DeleteOnClose);
    // Needed so mouseMoveEvent fires with no button held, letting Form_MouseMove turn the labels
    // back to blue once the pointer leaves them.
    setMouseTracking(true);

    auto *grid = new QGridLayout(this);
    // The indexes matter: lbl1[4] (Low) sits beside txtAlert[0] and lbl1[3] (High) beside
    // txtAlert[1], and AlertsUsable names a refused box by these captions.
    static const char *captions[5] = {"Stock Groups (Double Click To Edit)", "Stocks List", "Alerts", "High", "Low"};
    for (int i = 0; i < 5; ++i) {
        lbl1[i] = new QLabel(QString::fromLatin1(captions[i]), this);
        lbl1[i]->setObjectName(Indexed("lbl1", i));
    }

    lstSets = new QListWidget(this);
    lstSets->setObjectName(QStringLiteral("lstSets"));
    lstSets->setToolTip(QStringLiteral("Stock Groups (Double Click To Change Group Name)"));
    lstStk = new QListWidget(this);
    lstStk->setObjectName(QStringLiteral("lstStk"));
    lstStk->setToolTip(QStringLiteral("Stocks"));
    grid->addWidget(lbl1[0], 0, 0);
    grid->addWidget(lbl1[1], 0, 1);
    grid->addWidget(lstSets, 1, 0);
    grid->addWidget(lstStk, 1, 1);

    auto *side = new QVBoxLayout;
    Pic = new QLabel(this);
    Pic->setObjectName(QStringLiteral("Pic"));
    side->addWidget(Pic);
    static const char *actions[4] = {"Add Stock", "Remove Stock", "Find Stock Symbol", "Rename Stock"};
    // Rename has no tip; the loop skips its null entry.
    static const char *actionTips[4] = {"Click To Add New Stock To Selected Group",
                                        "Select Stock Symbol In The Symbol List And Click To Remove Select Stock",
                                        "Click To Find Stock Symbol", nullptr};
    QFont linkFont(QStringLiteral("Times New Roman"));
    for (int i = 0; i < 4; ++i) {
        lblAction[i] = new QLabel(QString::fromLatin1(actions[i]), this);
        lblAction[i]->setObjectName(Indexed("lblAction", i));
        lblAction[i]->setFont(linkFont);
        lblAction[i]->setCursor(Qt::PointingHandCursor);
        lblAction[i]->setMouseTracking(true);
        if (actionTips[i])
            lblAction[i]->setToolTip(QString::fromLatin1(actionTips[i]));
        // Presses, moves and releases on each label go through eventFilter, which makes the labels
        // behave as buttons.
        lblAction[i]->installEventFilter(this);
        side->addWidget(lblAction[i]);
    }
    side->addSpacing(8);
    side->addWidget(lbl1[2]);
    auto *alerts = new QGridLayout;
    // Tip 0 is for the low box and tip 1 for the high box, matching txtAlert's low, high order.
    static const char *alertTips[2] = {"Select Stock Symbol In The Symbol List And Enter Low Price Alert",
                                       "Select Stock Symbol In The Symbol List And Enter High Price Alert"};
    for (int i = 0; i < 2; ++i) {
        txtAlert[i] = new QLineEdit(this);
        txtAlert[i]->setObjectName(Indexed("txtAlert", i));
        txtAlert[i]->setToolTip(QString::fromLatin1(alertTips[i]));
    }
    // Low takes the first row although the captions list High before Low.
    alerts->addWidget(lbl1[4], 0, 0);
    alerts->addWidget(txtAlert[0], 0, 1);
    alerts->addWidget(lbl1[3], 1, 0);
    alerts->addWidget(txtAlert[1], 1, 1);
    side->addLayout(alerts);
    side->addStretch(1);
    grid->addLayout(side, 0, 2, 2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto button = [&](QPushButton *&b, const char *name, const char *caption) {
        b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
    };
    button(cmdOK, "cmdOK", "&OK");
    button(cmdCancel, "cmdCancel", "&Cancel");
    button(cmdApply, "cmdApply", "Apply");
    button(cmdHelp, "cmdHelp", "&Help");
    cmdOK->setDefault(true);
    grid->addLayout(buttons, 2, 0, 1, 3);

    // currentRowChanged also fires with -1 when the list is cleared; the check keeps that from
    // loading a set.
    connect(lstSets, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            lstSets_Click();
    });
    connect(lstSets, &QListWidget::itemDoubleClicked, this, [this] { lstSets_DblClick(); });
    connect(lstStk, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            lstStk_Click();
    });
    connect(lstStk, &QListWidget::itemDoubleClicked, this, [this] { lstStk_DblClick(); });
    // The captured i tells txtAlert_Change which box changed: 0 low, 1 high.
    for (int i = 0; i < 2; ++i)
        connect(txtAlert[i], &QLineEdit::textChanged, this, [this, i] { txtAlert_Change(i); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

StkSet::~StkSet()
{
    if (g_stkset == this)
        g_stkset = nullptr;
}

StkSet *StkSet::Load()
{
    // Form_Load runs only when the window is created, so a second Load returns the existing window
    // with its selection and unapplied edits intact.
    if (!g_stkset) {
        g_stkset = new StkSet;
        g_stkset->Form_Load();
    }
    return g_stkset;
}

StkSet *StkSet::Loaded() { return g_stkset; }

void StkSet::Unload()
{
    // g_stkset is cleared at once, although deleteLater frees the window only back in the event
    // loop, so a Load in between builds a new window.
    if (g_stkset == this)
        g_stkset = nullptr;
    hide();
    deleteLater();
}

void StkSet::Form_Load()
{
    Pic->setPixmap(Artwork::Picture(QStringLiteral("Investor")));
    Make_lblAction_Blue();
    LoadSets();
    // Called by hand because LoadSets selects row 0 with the list's signals blocked.
    lstSets_Click();
}

void StkSet::LoadSets()
{
    {
        // Blocked so that clearing and refilling do not run lstSets_Click for each row change;
        // callers call it themselves afterwards.
        const QSignalBlocker quiet(lstSets);
        lstSets->clear();
        for (int n = 0; n < SetCount; ++n)
            lstSets->addItem(SetName(n));
        lstSets->setCurrentRow(0);
    }
    // Add and Remove stay off until lstSets_Click accepts a set row, and Apply has nothing to save
    // yet.
    lblAction[0]->setEnabled(false);
    lblAction[1]->setEnabled(false);
    cmdApply->setEnabled(false);
}

bool StkSet::TableOf(int16_t set, Stock::StockTable &table) const
{
    // The open set in memory is newer than its file while quotes come in.
    if (set == CurrentSet) {
        table = Stocks;
        return true;
    }
    // The table is emptied before the read, so whatever ReadStocks does not set stays empty.
    table.fill({});
    return Stock::ReadStocks(set, table);
}

void StkSet::LoadData()
{
    // Appends without clearing lstStk, so callers clear the list first, as lstSets_Click does.
    // Free slots are skipped.
    Stock::StockTable table{};
    TableOf(set_, table);
    alerts_ = SetList::AlertsBySymbol(table);
    for (const StockRecord &r : table)
        if (!Stock::IsFreeSlot(r.Symbol))
            lstStk->addItem(Text::FromCp1252(r.Symbol));
}

void StkSet::lstSets_Click()
{
    const int row = lstSets->currentRow();
    if (row < 0 || row >= SetCount)
        return;
    lblAction[0]->setEnabled(true);
    lblAction[1]->setEnabled(true);
    // set_ changes only after the row has passed the range check.
    set_ = int16_t(row);
    // Unapplied changes belong to the set left behind.
    edits_.clear();
    typed_.clear();
    // The boxes belong to the stock of the set left behind.
    {
        // Without the blockers, clearing the boxes would run txtAlert_Change and turn on Apply for
        // a set that has no changes.
        const QSignalBlocker quietList(lstStk);
        const QSignalBlocker quietLow(txtAlert[0]);
        const QSignalBlocker quietHigh(txtAlert[1]);
        lstStk->clear();
        txtAlert[0]->clear();
        txtAlert[1]->clear();
    }
    LoadData();
}

void StkSet::lstSets_DblClick()
{
    const int n = lstSets->currentRow();
    if (n < 0 || n >= SetCount)
        return;
    const QString name = Dialogs::InputBox(QStringLiteral("Enter New Name For This Set"), QStringLiteral("New Set Name"),
                                           lstSets->item(n)->text());
    // An empty answer leaves the name as it was; Vb::BoxText refuses a name the code page cannot
    // hold.
    if (name.isEmpty() || !Vb::BoxText(name, QStringLiteral("New Set Name")))
        return;
    Vb::Skip([&] { Settings::SetGroup(QStringLiteral("Group%1").arg(n), name); });
    // The name is stored at once, whatever button ends the editor, so the
    // main window shows it at once too.
    if (MainView *m = MainView::Loaded())
        m->ShowSetNames();
    // LoadSets selects row 0. Row n is chosen again with signals blocked and lstSets_Click is
    // called once, which reloads the symbols and drops this set's unapplied edits.
    LoadSets();
    {
        const QSignalBlocker quiet(lstSets);
        lstSets->setCurrentRow(n);
    }
    lstSets_Click();
}

void StkSet::ShowAlerts(const QByteArray &symbol)
{
    // A symbol missing from either hash gets a default entry; its empty typed texts leave the
    // stored values showing.
    const SetList::Alerts stored = alerts_.value(symbol);
    const std::array<Vb::BoxContent, 2> typed = typed_.value(symbol);
    const float alerts[2] = {stored.Low, stored.High};
    // filling_ only keeps the refill out of typed_; txtAlert_Change turns on Apply before it
    // checks the flag.
    filling_ = true;
    // The stored alert is what the window shows; what was typed over it
    // comes back as typed.
    for (int i = 0; i < 2; ++i) {
        Vb::FillBox(txtAlert[i], Vb::SingleToBoxString(alerts[i]));
        // Only a non-empty typed text is put over the stored value, and it comes back exactly as
        // it was typed.
        if (!typed[size_t(i)].text.isEmpty())
            txtAlert[i]->setText(typed[size_t(i)].text);
    }
    filling_ = false;
}

void StkSet::lstStk_Click()
{
    const QListWidgetItem *item = lstStk->currentItem();
    if (!item)
        return;
    // The shown text is turned back into code-page bytes, the key of alerts_ and typed_.
    ShowAlerts(Text::ToCp1252(item->text()));
}

// For a list A, B, A: Occurrence(2) is 1 and Occurrence(0) is 0. Remove and Rename edits carry
// this count so that equal symbols can be told apart.
int StkSet::Occurrence(int row) const
{
    int n = 0;
    for (int i = 0; i < row; ++i)
        n += lstStk->item(i)->text() == lstStk->item(row)->text();
    return n;
}

void StkSet::lstStk_DblClick() { RenameStock(); }

void StkSet::txtAlert_Change(int index)
{
    // Apply is turned on for every change, including a refill and typing with no stock selected.
    cmdApply->setEnabled(true);
    // What is typed stays with the selected stock, as typed, until Apply or
    // Cancel, while other stocks are chosen; Apply and OK read it.
    const QListWidgetItem *item = lstStk->currentItem();
    // With no stock selected, typing shows in the box but is not kept, so Apply saves nothing for
    // it.
    if (filling_ || !item)
        return;
    // operator[] creates the symbol's pair on the first typing; the other box keeps empty content,
    // so its stored alert stays.
    typed_[Text::ToCp1252(item->text())][size_t(index)] = Vb::ContentOf(txtAlert[index]);
}

bool StkSet::AlertsUsable()
{
    // The list is walked in order, so the first listed stock with an unusable value is the one
    // selected. Typed entries of symbols no longer listed are not checked.
    for (int row = 0; row < lstStk->count(); ++row) {
        const auto typed = typed_.constFind(Text::ToCp1252(lstStk->item(row)->text()));
        if (typed == typed_.cend())
            continue;
        for (int i = 0; i < 2; ++i) {
            if (SetList::AlertUsable((*typed)[size_t(i)]))
                continue;
            // Selected, the stock's boxes show what was typed for it.
            lstStk->setCurrentRow(row);
            // Box 0 (low) is named by lbl1[4] and box 1 (high) by lbl1[3].
            Vb::RefuseNumber(txtAlert[i], lbl1[i == 0 ? 4 : 3]->text());
            return false;
        }
    }
    return true;
}

void StkSet::lblAction_Click(int index)
{
    switch (index) {
    case 0: {
        // The count includes symbols added but not yet applied.
        if (lstStk->count() >= Stock::StockSlots) {
            Dialogs::MsgBox(QStringLiteral("A stock set holds at most 201 symbols."), Dialogs::vbInformation,
                            QStringLiteral("Stock set full"));
            return;
        }
        const QString typed = Dialogs::InputBox(QStringLiteral("Type Stock Symbol"), QStringLiteral("Stock Symbol"));
        // An empty answer (cancelled or blank) changes nothing.
        if (typed.isEmpty())
            return;
        const std::optional<QByteArray> typedSymbol = Symbol(typed);
        if (!Usable(typedSymbol))
            return;
        const QByteArray symbol = *typedSymbol;
        const QString shown = Text::FromCp1252(symbol);
        // The comparison is made after upper-casing, so typing ibm while IBM is listed is refused
        // as a duplicate.
        for (int i = 0; i < lstStk->count(); ++i) {
            if (lstStk->item(i)->text() == shown) {
                Dialogs::MsgBox(QStringLiteral("You already have this symbol, Please try again"),
                                Dialogs::vbInformation, QStringLiteral("Duplicate stock symbol"));
                return;
            }
        }
        lstStk->addItem(shown);
        // The add is only recorded and shown; it reaches the file when UpdateINI replays edits_.
        // An add carries no new symbol and occurrence 0.
        edits_.append({SetList::Edit::Add, symbol, {}, 0});
        cmdApply->setEnabled(true);
        break;
    }
    case 1: {
        const QListWidgetItem *item = lstStk->currentItem();
        if (item && !item->text().isEmpty()) {
            const int row = lstStk->row(item);
            const QByteArray symbol = Text::ToCp1252(item->text());
            // Occurrence is read before takeItem, while row still points at the entry being
            // removed.
            edits_.append({SetList::Edit::Remove, symbol, {}, Occurrence(row)});
            {
                // Nothing is selected after the removal, so the boxes no
                // longer speak for any stock.
                const QSignalBlocker quiet(lstStk);
                delete lstStk->takeItem(row);
                lstStk->setCurrentItem(nullptr);
                lstStk->clearSelection();
            }
            txtAlert[0]->clear();
            txtAlert[1]->clear();
            // typed_ is keyed by symbol, so the typed alerts are dropped only when no equal symbol
            // is left in the list.
            if (lstStk->findItems(Text::FromCp1252(symbol), Qt::MatchExactly).isEmpty())
                typed_.remove(symbol);
        }
        // Apply is turned on even when no stock was selected to remove.
        cmdApply->setEnabled(true);
        break;
    }
    case 2: {
        const QString typed = Dialogs::InputBox(QStringLiteral("Insert a company name or any part of it."),
                                                QStringLiteral("Finding Symbol"));
        if (typed.isEmpty())
            return;
        // BoxText refuses a name the code page cannot hold; the accepted bytes are put into the
        // address by SheetCache::ForUrl.
        const std::optional<QByteArray> name = Vb::BoxText(typed, QStringLiteral("Finding Symbol"));
        if (!name)
            return;
        // Only the search page on the QuoteHost host is opened; the set and the editor stay as
        // they were.
        Shell::Open(Hosts::Url(QStringLiteral("QuoteHost"), QStringLiteral("/l?s=") + SheetCache::ForUrl(*name)));
        Misc::DoEvents();
        break;
    }
    case 3: {
        const QListWidgetItem *item = lstStk->currentItem();
        // Double-clicking a stock calls RenameStock directly, without this check for empty text.
        if (item && !item->text().isEmpty())
            RenameStock();
        break;
    }
    default:
        break;
    }
}

// Unlike Add, this makes no check against other listed symbols; equal entries are then told apart
// by Occurrence.
void StkSet::RenameStock()
{
    QListWidgetItem *item = lstStk->currentItem();
    if (!item)
        return;
    const QString typed = Dialogs::InputBox(QStringLiteral("Enter New Name For This Symbol"),
                                            QStringLiteral("New Stock Symbol"), item->text());
    if (typed.isEmpty())
        return;
    const std::optional<QByteArray> typedSymbol = Symbol(typed);
    if (!Usable(typedSymbol))
        return;
    const QByteArray symbol = *typedSymbol;
    cmdApply->setEnabled(true);
    const QByteArray old = Text::ToCp1252(item->text());
    // The edit takes the old symbol and its occurrence before the item's text changes, since
    // Occurrence reads the list.
    edits_.append({SetList::Edit::Rename, old, symbol, Occurrence(lstStk->row(item))});
    // The typed alerts move only when no other entry still shows the old symbol; otherwise they
    // stay keyed to it for that entry.
    item->setText(Text::FromCp1252(symbol));
    // Alerts typed for the stock follow it to its new symbol.
    if (lstStk->findItems(Text::FromCp1252(old), Qt::MatchExactly).isEmpty() && typed_.contains(old))
        typed_.insert(symbol, typed_.take(old));
}

bool StkSet::UpdateINI()
{
    // Checked first, so a bad typed alert stops the save before anything is read or written.
    if (!AlertsUsable())
        return false;
    // The run saves the open set's quotes itself; a second writer then
    // would lose one of the two.
    const MainView *m = MainView::Loaded();
    if (m && m->UpdateRunning()) {
        Dialogs::MsgBox(QStringLiteral("An update is running. Nothing was saved; please try again when it has ended."),
                        Dialogs::vbInformation, QStringLiteral("Stock set not saved"));
        return false;
    }
    // The set as it is on disk now, with what the main window did since
    // the editor loaded it; a set whose file cannot be read is not written
    // over.
    Stock::StockTable table{};
    // This reads the file even for the open set, not the in-memory Stocks that TableOf would give.
    bool saved = Stock::ReadStocks(set_, table);
    if (saved) {
        QHash<QByteArray, SetList::TypedAlerts> alerts;
        for (auto t = typed_.cbegin(); t != typed_.cend(); ++t)
            alerts.insert(t.key(), {SetList::AlertValue(t.value()[0]), SetList::AlertValue(t.value()[1])});
        SetList::ApplyEdits(table, edits_, alerts);
        saved = Stock::SaveStocks(set_, table);
    }
    if (!saved) {
        Dialogs::MsgBox(QStringLiteral("The stock set could not be saved."), Dialogs::vbCritical,
                        QStringLiteral("Stock set not saved"));
        return false;
    }
    // Pending changes are cleared only after a successful save, so a failed save keeps them for
    // another try.
    edits_.clear();
    typed_.clear();
    // alerts_ now holds the saved values, and with typed_ empty ShowAlerts shows exactly those.
    alerts_ = SetList::AlertsBySymbol(table);
    Relist(table);
    // When the saved set is the open one, it is read back into memory so that memory matches the
    // file just written.
    if (set_ == CurrentSet)
        Stock::ReadStocks();
    return true;
}

void StkSet::Relist(const Stock::StockTable &table)
{
    const QListWidgetItem *item = lstStk->currentItem();
    // The selection is restored by its text, so among equal symbols the first is chosen; a removed
    // or renamed selection leaves none.
    const QString selected = item ? item->text() : QString();
    const QSignalBlocker quiet(lstStk);
    lstStk->clear();
    for (const StockRecord &r : table)
        if (!Stock::IsFreeSlot(r.Symbol))
            lstStk->addItem(Text::FromCp1252(r.Symbol));
    const QList<QListWidgetItem *> found = selected.isEmpty() ? QList<QListWidgetItem *>()
                                                               : lstStk->findItems(selected, Qt::MatchExactly);
    if (!found.isEmpty())
        lstStk->setCurrentItem(found.first());
}

void StkSet::cmdApply_Click()
{
    // RunOnce is false while this handler is already running for this window, so a nested click
    // returns at once.
    const RunOnce once(this, "cmdApply_Click");
    if (!once)
        return;
    // Apply stays off during the save and comes back on only if the save fails.
    cmdApply->setEnabled(false);
    if (!UpdateINI()) {
        cmdApply->setEnabled(true);
        return;
    }
    // The open set changed: the main window lists it again at once.
    if (MainView *main = MainView::Loaded(); main && set_ == CurrentSet)
        main->ShowOpenSet();
}

void StkSet::cmdOK_Click()
{
    const RunOnce once(this, "cmdOK_Click");
    // A refused or failed save leaves the editor open with all its changes.
    if (!once || !UpdateINI())
        return;
    // Names first, so the command bar shows the chosen set's new name. The
    // open set is shown again under it, its symbol bar kept where it was;
    // another set is opened.
    if (MainView *m = MainView::Loaded()) {
        m->LoadSets();
        if (set_ == CurrentSet)
            m->ShowOpenSet();
        else
            m->mnuSet_Click(set_);
    }
    // The main window's calls and DoEvents can close this window, so the QPointer is checked
    // before each later use of it.
    const QPointer<StkSet> self(this);
    Misc::DoEvents();
    if (self)
        Misc::RollWindow(self, 25);
    if (self)
        self->Unload();
    Misc::DoEvents();
}

void StkSet::cmdCancel_Click()
{
    const RunOnce once(this, "cmdCancel_Click");
    if (!once)
        return;
    // Nothing is saved: edits_ and typed_ go with the window. Set names changed by double-click
    // were stored already.
    const QPointer<StkSet> self(this);
    Misc::RollWindow(this, 25);
    if (self)
        self->Unload();
}

void StkSet::reject() { cmdCancel_Click(); }

void StkSet::cmdHelp_Click()
{
    Help::Show(QStringLiteral("Tkw5.chm"), QStringLiteral(">Small"), 1006, this);
}

void StkSet::Make_lblAction_Blue()
{
    // Paints all four labels in the normal colour; each pointer handler starts from this.
    for (QLabel *l : lblAction)
        VbColor::SetForeColor(l, Blue);
}

void StkSet::lblAction_MouseMove(int index)
{
    // Moves within a label that is already red change nothing, so they do not repaint all four.
    if (VbColor::ForeColor(lblAction[index]) == Red)
        return;
    Make_lblAction_Blue();
    VbColor::SetForeColor(lblAction[index], Red);
}

void StkSet::lblAction_MouseDown(int index)
{
    // The others turn blue first, so only one label is ever green.
    Make_lblAction_Blue();
    VbColor::SetForeColor(lblAction[index], Green);
}

// A release always returns every label to blue; eventFilter decides whether it was also a click.
void StkSet::lblAction_MouseUp(int) { Make_lblAction_Blue(); }

void StkSet::Form_MouseMove()
{
    // Only labels not already blue are repainted.
    for (QLabel *l : lblAction)
        if (VbColor::ForeColor(l) != Blue)
            VbColor::SetForeColor(l, Blue);
}

void StkSet::mouseMoveEvent(QMouseEvent *event)
{
    // Only moves over the dialog outside the labels reach here; eventFilter consumes the labels'
    // own moves.
    Form_MouseMove();
    QDialog::mouseMoveEvent(event);
}

bool StkSet::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < 4; ++i) {
        if (watched != lblAction[i])
            continue;
        // A disabled label hears no mouse.
        if (!lblAction[i]->isEnabled())
            return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
                   || event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            lblAction_MouseDown(i);
            return true;
        case QEvent::MouseMove:
            // Not on to the window: its own move would turn the label blue.
            lblAction_MouseMove(i);
            return true;
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            lblAction_MouseUp(i);
            // The action runs only for a left-button release inside the label, so dragging off it
            // cancels the action.
            if (mouse->button() == Qt::LeftButton && lblAction[i]->rect().contains(mouse->position().toPoint()))
                lblAction_Click(i);
            return true;
        }
        default:
            return false;
        }
    }
    return QDialog::eventFilter(watched, event);
}
