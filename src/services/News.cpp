/*
 * Runs the newsgroup reader window: three pages (groups, messages, options) share one spot and are
 * switched by navigation labels, with a row of labels beneath that act as buttons. A NewsClient
 * does the talking to the server; WireClient connects its signals to slots that fill the groups
 * grid, the header grid and the message box and report in the status bar. Bulky work is spread
 * over event-loop turns: walked headers are batched by a timer, server group lists are added in
 * slices, and an article is decoded on the thread pool and then moved into the text box in timed
 * slices. One window at a time is kept in a file-level pointer that Load creates and that closing
 * or destruction clears; My List lives in memory as MyGroup entries whose ids are the groups
 * grid's row data, and is written to its file only by Save List.
 */
#include "services/News.h"

#include "core/AppFolder.h"
#include "core/Misc.h"
#include "core/Settings.h"
#include "platform/Artwork.h"
#include "platform/BoxValue.h"
#include "platform/ControlNames.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Geometry.h"
#include "platform/HeldKey.h"
#include "platform/RunOnce.h"
#include "platform/Text.h"
#include "platform/Twips.h"
#include "platform/Vb.h"
#include "platform/VbColor.h"
#include "platform/VbInput.h"
#include "platform/Winsock.h"
#include "platform/clsFormResize.h"
#include "reports/FileOut.h"
#include "services/NewsText.h"
#include "services/ServerAddress.h"
#include "sheets/GridInteraction.h"
#include "sheets/Utilities.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QFutureWatcher>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPromise>
#include <QPushButton>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QThreadPool>
#include <QTimer>
#include <cmath>
#include <memory>

namespace {

// The one window Load hands out; it is cleared on close and in the destructor, so Loaded returns
// null once the window is gone.
News *g_news = nullptr;

// Laying out and painting the grid costs far more than a header's round
// trip: a walk's rows go in a few times a second instead of one by one.
constexpr int kRowBatchMs = 100;
// A large server's list is a million groups, many seconds of grid rows:
// the event loop turns after each slice of them.
constexpr int kListSlice = 2000;
// So is an article of some MB in the text box, its lines laid out as they
// go in, and freed as they go out: slices of its text (those going in cut
// at a line's end), for a few ms a turn.
constexpr qsizetype kTextSlice = 4 * 1024;
// Time budget of one ShowTextSlice call; past it the slice timer is restarted and the call
// returns, to go on next turn.
constexpr int kTextTurnMs = 8;

constexpr uint32_t kBlue = 0xFF0000; // 0x00BBGGRR
constexpr uint32_t kRed = 0x0000FF;

// Captions in lblGroups order: indices 0 to 12 are categories looked up in NewsList.txt, 13 to 18
// are list actions that lblGroups_Click dispatches by index.
const char *const kGroupCaptions[19] = {
    "Stocks", "Bonds", "Commodities", "Economy", "Money", "Employment", "Futures", "Industries", "Media",
    "Insurance", "Mutual Funds", "Options", "Personal Finance", "My List", "Server List", "Save List",
    "List Group", "Add Group", "Remove Group"};

QString MyListPath() { return AppPaths::WholeFilePath(AppPaths::WholeFile::MyList); }

// Keeps the string under the dynamic property "Tag", where the "@TLWH"-style tags set below are
// held.
void Tag(QWidget *w, const char *tag) { w->setProperty("Tag", QString::fromLatin1(tag)); }

// Group names and article numbers are kept as bytes in code page 1252; this turns them into text
// for the grids.
QString Latin(QByteArrayView bytes) { return Text::FromCp1252(bytes); }

} // namespace

// The bundled list is copied out of the Qt resources only when no file is there, so an existing
// file is never overwritten; a file copied from resources would otherwise stay read-only, hence
// the permissions.
void News::EnsureNewsList()
{
    const QString path = AppFolder + QStringLiteral("/NewsList.txt");
    if (QFile::exists(path))
        return;
    if (QFile::copy(QStringLiteral(":/resources/news/NewsList.txt"), path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

// Later calls return the same window. With WA_DeleteOnClose a closed window is freed, its
// destructor clears g_news, and the next Load builds and loads a fresh one.
News *News::Load()
{
    if (!g_news) {
        g_news = new News;
        g_news->setAttribute(Qt::WA_DeleteOnClose);
        g_news->Form_Load();
    }
    return g_news;
}

News *News::Loaded() { return g_news; }

News::News(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("News"));
    setWindowTitle(QStringLiteral("Tickerwatch Zerero Rozere"));
    // Sizes and positions in this file are given in twips and converted to pixels.
    resize(Twips::ToPixels(9300), Twips::ToPixels(5805));
    BuildControls();
}

News::~News()
{
    // Only cleared when it still points here, so a newer window's pointer is left alone.
    if (g_news == this)
        g_news = nullptr;
}

void News::BuildControls()
{
    // Labels serve as buttons: the event filter installed on each turns a left-button release
    // inside an enabled label into its click.
    const auto label = [this](QWidget *parent, const QString &text, const QString &name, const char *tip) {
        auto *l = new QLabel(text, parent);
        l->setObjectName(name);
        if (tip)
            l->setToolTip(QString::fromLatin1(tip));
        l->installEventFilter(this);
        return l;
    };

    static const char *pages[3] = {"Groups", "Messages", "Options"};
    // All three page frames take the same rectangle; lblNav_Click shows one and hides the others.
    for (int i = 0; i < 3; ++i) {
        Frm[i] = new QFrame(this);
        Frm[i]->setObjectName(ControlNames::Indexed("Frm", i));
        Tag(Frm[i], "@TLWH");
        // Geometry::Move takes left, top, width and height in twips.
        Geometry::Move(Frm[i], 120, 0, 9015, 5175);
    }
    auto *groupsTitle = new QLabel(QStringLiteral("Groups"), Frm[0]);
    Geometry::Move(groupsTitle, 1680, 240, 1800, 255);
    auto *messagesTitle = new QLabel(QStringLiteral("Messages"), Frm[1]);
    Tag(messagesTitle, "@TLWH");
    Geometry::Move(messagesTitle, 120, 60, 1800, 255);

    // Groups page.
    FG_Groups = new FlexGrid(Frm[0]);
    FG_Groups->setObjectName(QStringLiteral("FG_Groups"));
    Geometry::Move(FG_Groups, 1680, 600, 5895, 3855);
    // A box drawn around the chosen caption; lblGroups_Click moves it.
    ShpNav = new QFrame(Frm[0]);
    ShpNav->setObjectName(QStringLiteral("ShpNav"));
    ShpNav->setProperty("vbType", QStringLiteral("Shape"));
    ShpNav->setFrameShape(QFrame::Box);
    Tag(ShpNav, "@TLWH");
    Geometry::Move(ShpNav, 70, 240, 1540, 255);
    // The first 13 captions stack 350 twips apart in a left column (index 12 at top 240 + 4200 =
    // 4440); the six actions stack 336 apart on the right (index 18 at 240 + 1680 = 1920).
    for (int i = 0; i < 19; ++i) {
        lblGroups[i] = label(Frm[0], QString::fromLatin1(kGroupCaptions[i]), ControlNames::Indexed("lblGroups", i),
                             nullptr);
        VbColor::SetForeColor(lblGroups[i], VbColor::ToQColor(kBlue));
        if (i < 13)
            Geometry::Move(lblGroups[i], 120, 240 + 350 * i, 1440, 255);
        else
            Geometry::Move(lblGroups[i], 7440, 240 + 336 * (i - 13), 1455, 255);
    }

    // Messages page.
    FG = new FlexGrid(Frm[1]);
    FG->setObjectName(QStringLiteral("FG"));
    FG->setToolTip(QStringLiteral("Click On Header To View Message"));
    Tag(FG, "@TLWH");
    Geometry::Move(FG, 120, 360, 8775, 2130);
    Text2 = new QPlainTextEdit(Frm[1]);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setToolTip(QStringLiteral("Message Body"));
    Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Tag(Text2, "@TLWH");
    Geometry::Move(Text2, 120, 2505, 8775, 2415);
    // The drag bar between header grid and message box; its mouse events arrive through
    // eventFilter.
    Split = new QFrame(Frm[1]);
    Split->setObjectName(QStringLiteral("Split"));
    Split->setProperty("vbType", QStringLiteral("PictureBox"));
    Split->setAutoFillBackground(true);
    Split->setStyleSheet(QStringLiteral("background: #c0c0c0;"));
    Tag(Split, "@TLWH");
    // 35 twips is under three pixels: the bar keeps a height a mouse can grab.
    Geometry::Move(Split, 120, 2520, 8715, 75);
    // The bar overlaps the top of Text2 (2520 against 2505), so it is raised to stay on top and
    // grabbable.
    Split->raise();
    Split->installEventFilter(this);

    // Options page.
    auto *prompt = new QLabel(QStringLiteral("Enter News Server Name:"), Frm[2]);
    Tag(prompt, "@TL");
    Geometry::Move(prompt, 1800, 1800, 2055, 255);
    txtServer = new QLineEdit(Frm[2]);
    txtServer->setObjectName(QStringLiteral("txtServer"));
    txtServer->setToolTip(QStringLiteral("Server Name"));
    Geometry::Move(txtServer, 3960, 1800, 2535, 285);
    cmdApply = new QPushButton(QStringLiteral("&Apply"), Frm[2]);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    cmdApply->setToolTip(QStringLiteral("Apply Changes"));
    // Apply stays off until the server text changes.
    cmdApply->setEnabled(false);
    Tag(cmdApply, "@TL");
    Geometry::Move(cmdApply, 3720, 2880, 1215, 375);

    // The row under the pages.
    cmdClose = label(this, QStringLiteral("Exit"), QStringLiteral("cmdClose"), "Exit Vezoza Vozuduve (Alt X)");
    cmdConnect = label(this, QStringLiteral("Connect"), QStringLiteral("cmdConnect"), "Connect to news server (Alt C)");
    cmdDisconnect = label(this, QStringLiteral("Disconnect"), QStringLiteral("cmdDisconnect"),
                          "Disconnect from news server (Alt D)");
    // Connect and Disconnect are enabled as an opposite pair by SetLinkLabels.
    cmdDisconnect->setEnabled(false);
    static const char *navTips[3] = {"List of groups (Alt G)", "List of massages (Alt M)", "Setting (Alt O)"};
    for (int i = 0; i < 3; ++i)
        lblNav[i] = label(this, QString::fromLatin1(pages[i]), ControlNames::Indexed("lblNav", i), navTips[i]);
    // Starting lefts in twips; LayOutRow then pushes right any caption that would crowd its
    // neighbour.
    const int lefts[6] = {120, 900, 1620, 3900, 4620, 5580};
    QLabel *row[6] = {cmdClose, cmdConnect, cmdDisconnect, lblNav[0], lblNav[1], lblNav[2]};
    for (int i = 0; i < 6; ++i) {
        Tag(row[i], "@TL");
        Geometry::Move(row[i], lefts[i], 5280, 900, 255);
    }
    LayOutRow();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // One panel stretched across the bar holds all status text.
    StatusPanel = new QLabel(StatusBar1);
    StatusPanel->setObjectName(QStringLiteral("StatusBar1_1"));
    // It shows server replies: as text, never as markup.
    StatusPanel->setTextFormat(Qt::PlainText);
    StatusBar1->addWidget(StatusPanel, 1);
    Tag(StatusBar1, "@TW");
    Geometry::Move(StatusBar1, 0, 5550, 9300, 255);

    Winsock1 = new Winsock(this);
    Winsock1->setObjectName(QStringLiteral("Winsock1"));
    // The client works over this socket; WireClient then connects its signals to the window.
    client_ = new NewsClient(Winsock1, this);
    WireClient();

    // Single shot: AddArticleRow starts it only when idle, so headers gather for up to 100 ms and
    // go into the grid together.
    rowBatch_ = new QTimer(this);
    rowBatch_->setSingleShot(true);
    rowBatch_->setInterval(kRowBatchMs);
    connect(rowBatch_, &QTimer::timeout, this, &News::ShowWalkedRows);
    // Zero-interval single shots run the next slice on the next event-loop turn, so input and
    // painting get in between.
    listSlice_ = new QTimer(this);
    listSlice_->setSingleShot(true);
    listSlice_->setInterval(0);
    connect(listSlice_, &QTimer::timeout, this, &News::ShowListedSlice);
    textSlice_ = new QTimer(this);
    textSlice_->setSingleShot(true);
    textSlice_->setInterval(0);
    connect(textSlice_, &QTimer::timeout, this, &News::ShowTextSlice);
    reading_ = new QFutureWatcher<QString>(this);
    // Only a future that delivered a result is shown.
    connect(reading_, &QFutureWatcherBase::finished, this, [this] {
        if (reading_->future().resultCount() > 0)
            ShowArticleText(reading_->result());
    });

    connect(FG_Groups, &FlexGrid::DblClick, this, &News::FG_Groups_DblClick);
    connect(FG, &FlexGrid::Click, this, &News::FG_Click);
    connect(FG, &FlexGrid::DblClick, this, &News::FG_DblClick);
    connect(txtServer, &QLineEdit::textChanged, this, [this] { txtServer_Change(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    // Key preview: the window sees every key before the focused control.
    for (QWidget *w : {static_cast<QWidget *>(FG_Groups), static_cast<QWidget *>(FG),
                       static_cast<QWidget *>(Text2), static_cast<QWidget *>(txtServer),
                       static_cast<QWidget *>(cmdApply)})
        w->installEventFilter(this);
}

void News::Form_Load()
{
    // The list must exist before a category is clicked, as those read it.
    EnsureNewsList();
    // Save List and List Group start disabled; a change to My List or a connection enables them.
    lblGroups[15]->setEnabled(false);
    lblGroups[16]->setEnabled(false);
    NewsState = QStringLiteral("None");
    NewsConnected = 0;
    lblNav_Click(0);
    NewsHost = Settings::Get(QStringLiteral("NewsServer")).ToText();
    Split->setCursor(Artwork::Cursor(103));
    LoadMyList();
    // The resizer is made last, after every control is placed; until then Form_Resize ignores
    // resizes.
    resizer_ = std::make_unique<clsFormResize>();
    resizer_->SetSourceForm(this);
}

void News::Form_Resize()
{
    // No rescaling while the Exit steps roll up and close the window.
    if (closing_ || !resizer_)
        return;
    Vb::Skip([this] { resizer_->ScaleControls(); });
}

void News::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
    // Reflows the caption row after scaling, which can change its widths.
    LayOutRow();
}

void News::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The captions may have been widened to the desktop's font.
    LayOutRow();
}

void News::LayOutRow()
{
    // Captions wider than the steps between them would run together.
    constexpr int GapTwips = 120;
    QLabel *const row[6] = {cmdClose, cmdConnect, cmdDisconnect, lblNav[0], lblNav[1], lblNav[2]};
    int right = 0;
    for (QLabel *l : row) {
        // Each label is sized to its text; from the second on, a label starting less than 120
        // twips past the previous one's right edge is moved to that point. Labels are only ever
        // moved right, e.g. a caption ending at pixel 70 pushes the next one to 70 plus the gap.
        l->resize(l->sizeHint().width(), l->height());
        if (l != row[0] && l->x() < right + Twips::ToPixels(GapTwips))
            l->move(right + Twips::ToPixels(GapTwips), l->y());
        right = l->x() + l->width();
    }
}

void News::Status(const QString &text) { StatusPanel->setText(text); }

void News::SetLinkLabels(bool connectOn)
{
    // True means not connected: Connect on, Disconnect off.
    cmdConnect->setEnabled(connectOn);
    cmdDisconnect->setEnabled(!connectOn);
}

// ---------------------------------------------------------------- pages

void News::lblNav_Click(int index)
{
    // Indices outside 0 to 2 are ignored. Every page is hidden and every caption turned blue, then
    // the chosen page is shown with a red caption.
    if (index < 0 || index > 2)
        return;
    for (int i = 0; i < 3; ++i) {
        VbColor::SetForeColor(lblNav[i], VbColor::ToQColor(kBlue));
        Frm[i]->hide();
    }
    Frm[index]->show();
    VbColor::SetForeColor(lblNav[index], VbColor::ToQColor(kRed));
    if (index == 2)
        txtServer->setText(NewsHost);
}

void News::lblGroups_Click(int index)
{
    // Disabled captions do nothing. CurrentCategory takes the caption even for the actions.
    if (index < 0 || index > 18 || !lblGroups[index]->isEnabled())
        return;
    CurrentCategory = lblGroups[index]->text();
    // The box follows categories, My List and Server List; the four edit actions leave it where it
    // is.
    if (index < 15)
        Geometry::Move(ShpNav, Geometry::Left(lblGroups[index]) - 50, Geometry::Top(lblGroups[index]),
                       Geometry::Width(lblGroups[index]) + 100, Geometry::Height(ShpNav));
    if (index <= 12) {
        SetupGroupGrid({45, 54});
        // The caption is converted to code page 1252 to match the file's bytes; each row of that
        // category goes into the grid as it is read.
        const QList<QByteArray> rows = Nntp::CategoryRows(Misc::ReadFile(AppFolder + QStringLiteral("/NewsList.txt")),
                                                          Text::ToCp1252(CurrentCategory));
        for (const QByteArray &row : rows)
            FG_Groups->AddItem(Latin(row));
        return;
    }
    // Index 16 (List Group) has no case here and does nothing.
    switch (index) {
    case 13:
        LoadMyList();
        break;
    case 14:
        LoadServerList();
        break;
    case 15:
        SaveList();
        break;
    case 17:
        AddGroup();
        break;
    case 18:
        RemoveGroup();
        break;
    default:
        break;
    }
}

void News::SetupGroupGrid(const QList<double> &widths)
{
    FG_Groups->Clear();
    // Server spellings belong to the rows being thrown away, so they go with them.
    serverSpelling_.clear();
    // One header row and two columns, the first fixed.
    FG_Groups->SetRows(1);
    FG_Groups->SetCols(2);
    FG_Groups->SetFixedCols(1);
    Vb::Skip([&] { Utilities::SetColWidth(FG_Groups, widths); });
    Vb::Skip([&] { Utilities::SetColAlignment(FG_Groups, {1, 1}); });
    Vb::Skip([&] { Utilities::SetHeaders(FG_Groups, {QStringLiteral("Description"), QStringLiteral("Group Name")}); });
}

void News::LoadMyList()
{
    const QString path = MyListPath();
    const bool present = QFile::exists(path);
    SetupGroupGrid({2, 98});
    // The file's groups, then those added and not yet saved: a list shown
    // meanwhile took them from the grid, not from My List.
    QList<MyGroup> mine;
    // File rows get fresh ids from lastGroupId_ on every load, so an id is never reused in a
    // session, and they are marked saved. Unsaved added groups keep their ids. With no file, only
    // those are shown and no status is given.
    if (present) {
        Status(QStringLiteral("Getting list from file"));
        for (const QByteArray &row : Nntp::MyListRows(Misc::ReadFile(path)))
            mine.append({row, ++lastGroupId_, true});
    }
    for (const MyGroup &g : std::as_const(myList_))
        if (!g.saved)
            mine.append(g);
    myList_ = mine;
    FG_Groups->SetRows(1 + int(myList_.size()));
    for (int i = 0; i < myList_.size(); ++i)
        ShowMyGroup(1 + i, myList_[i]);
    if (present)
        Status(QStringLiteral("Finished getting list."));
}

void News::ShowMyGroup(int row, const MyGroup &g)
{
    FG_Groups->SetTextMatrix(row, 1, Latin(g.name));
    // The row data is the group's id, which RemoveGroup matches against myList_.
    FG_Groups->SetRowData(row, QString::number(g.id));
}

void News::AddGroup()
{
    const QString answer = Dialogs::InputBox(QStringLiteral("Inset new Group"), QStringLiteral("Add Group"), QString());
    // An empty answer, as from Cancel, adds nothing.
    if (answer.isEmpty())
        return;
    // My List keeps its names in the code page (the server is asked in
    // UTF-8): a name it cannot hold is refused, not changed.
    const std::optional<QByteArray> name = Vb::BoxText(answer, QStringLiteral("Add Group"));
    if (!name)
        return;
    // Whatever list is on show, the group is the user's: it joins My List.
    myList_.append({*name, ++lastGroupId_, false});
    // The row goes at the end of whatever grid is shown, and Save List is enabled.
    FG_Groups->SetRows(FG_Groups->Rows() + 1);
    ShowMyGroup(FG_Groups->Rows() - 1, myList_.last());
    lblGroups[15]->setEnabled(true);
}

void News::RemoveGroup()
{
    // Nothing is pointed at while the current row is the header.
    const int row = FG_Groups->Row();
    if (row >= FG_Groups->FixedRows() && row < FG_Groups->Rows()) {
        // A row of My List leaves it too; a row of another list only goes.
        const QString id = FG_Groups->RowData(row);
        // Rows whose data matches no id, such as category or server rows, leave only the grid.
        myList_.removeIf([&id](const MyGroup &g) { return QString::number(g.id) == id; });
        FG_Groups->RemoveItem(row);
    }
    // Save List is enabled even when no row was removed.
    EnableSaveList();
}

void News::EnableSaveList() { lblGroups[15]->setEnabled(true); }

void News::SaveList()
{
    // Every My List entry is written, including ones not on show in the grid.
    QList<QByteArray> names;
    for (const MyGroup &g : std::as_const(myList_))
        names.append(g.name);
    const std::optional<QByteArray> file = Nntp::MyListFile(names);
    if (!file) {
        Dialogs::MsgBox(QStringLiteral("A group name holds a line break, so My List was not saved."),
                        Dialogs::vbExclamation, QStringLiteral("Save List"));
        return;
    }
    // If the write fails the entries stay unsaved, so LoadMyList keeps carrying the added ones.
    if (!FileOut::Replace(MyListPath(), *file))
        return;
    for (MyGroup &g : myList_)
        g.saved = true;
    Dialogs::MsgBox(QStringLiteral("My List was saved."), Dialogs::vbInformation, QStringLiteral("Save List"));
}

// ---------------------------------------------------------------- articles

void News::SetupArticleGrid()
{
    // Headers waiting from a previous walk are dropped and the batch timer stopped, so none land
    // in the new grid.
    walked_.clear();
    bodyForms_.clear();
    rowBatch_->stop();
    FG->Clear();
    FG->SetRows(2);
    FG->SetCols(6);
    Vb::Skip([this] {
        Utilities::SetHeaders(FG, {QString(), QStringLiteral("Subject"), QStringLiteral("Date"),
                                   QStringLiteral("From"), QStringLiteral("Lines"), QStringLiteral("ID")});
    });
    // The ID column has width 0: hidden, yet FG_Click reads the article number from it.
    Vb::Skip([this] { Utilities::SetColWidth(FG, {3, 58, 15, 15, 8, 0}); });
    for (int c = 1; c <= 3; ++c)
        FG->SetColAlignment(c, FlexGrid::flexAlignLeftCenter);
    FG->SetColAlignment(4, FlexGrid::flexAlignCenterCenter);
    FG->SetColAlignment(5, FlexGrid::flexAlignCenterCenter);
    // Row 1 is kept empty and zero-height; header rows start at row 2, which is why FG_DblClick
    // sorts from 2.
    FG->SetRowHeight(1, 0);
}

void News::AddArticleRow(const Nntp::Header &h)
{
    walked_.append(h);
    // A body form is kept per article number only when the header gave a content type or encoding;
    // ShowBody gets an empty pair otherwise.
    if (!h.contentType.isEmpty() || !h.transferEncoding.isEmpty())
        bodyForms_.insert(h.number, {h.contentType, h.transferEncoding});
    if (!rowBatch_->isActive())
        rowBatch_->start();
}

void News::ShowWalkedRows()
{
    rowBatch_->stop();
    if (walked_.isEmpty())
        return;
    // The grid grows once for the whole batch and then is filled, e.g. 2 rows and 30 waiting
    // headers give 32 rows filled at 2 to 31.
    int row = FG->Rows();
    FG->SetRows(row + int(walked_.size()));
    for (const Nntp::Header &h : std::as_const(walked_)) {
        FG->SetTextMatrix(row, 1, h.subject);
        FG->SetTextMatrix(row, 2, h.date);
        FG->SetTextMatrix(row, 3, h.from);
        FG->SetTextMatrix(row, 4, QString::number(h.lines));
        FG->SetTextMatrix(row, 5, Latin(h.number));
        ++row;
    }
    walked_.clear();
}

void News::FG_DblClick()
{
    // The hidden empty row stays where it is.
    FG->SetSortRows(2, FG->Rows() - 1);
    GridInteraction::Sort(FG);
}

void News::ShowBody(const Nntp::Reply &reply)
{
    // The text on show goes while the new one is read, a slice at a time:
    // that of an article of some MB takes a while to free.
    shownText_.clear();
    // shownAt_ of -1 tells ShowTextSlice that no new text is ready yet; emptying_ makes it remove
    // the old text first.
    shownAt_ = -1;
    emptying_ = true;
    // With undo off, the removed and inserted text is not recorded for undo; it is turned back on
    // when the new text is in.
    Text2->document()->setUndoRedoEnabled(false);
    textSlice_->start();
    if (reply.Code() != "222") {
        // Any reply other than 222 shows the server's status line in the text box instead of a
        // body.
        reading_->setFuture(QtFuture::makeReadyFuture(NewsText::FromServer(reply.status)));
        return;
    }
    // An article's text is read as a page is: an HTML one of a few MB takes
    // its parse seconds, which the window spends answering.
    const auto form = bodyForms_.value(Nntp::ArticleNumber(reply.status));
    // The decoding lambda holds copies of the lines and form plus the shared promise, so the pool
    // thread works only on its own data; the watcher reports the last future set on it.
    auto read = std::make_shared<QPromise<QString>>();
    reading_->setFuture(read->future());
    read->start();
    QThreadPool::globalInstance()->start([read, lines = reply.lines, form] {
        read->addResult(NewsText::Body(lines.Joined(), form.first, form.second));
        read->finish();
    });
}

void News::ShowArticleText(const QString &text)
{
    shownText_ = text;
    shownAt_ = 0;
    // If the emptying timer is still due, that call goes on to insert the new text after the old
    // is gone.
    if (!textSlice_->isActive())
        ShowTextSlice();
}

void News::ShowTextSlice()
{
    QTextDocument *doc = Text2->document();
    QElapsedTimer turn;
    turn.start();
    // Within the budget this returns true; past it, the next turn is scheduled and it returns
    // false to stop this call.
    const auto more = [&] {
        if (turn.elapsed() < kTextTurnMs)
            return true;
        textSlice_->start();
        return false;
    };
    // Taken from the end, nothing after it moves.
    for (int end; emptying_ && (end = doc->characterCount() - 1) > 0;) {
        QTextCursor at(doc);
        at.setPosition(end);
        at.setPosition(std::max(0, end - int(kTextSlice)), QTextCursor::KeepAnchor);
        at.removeSelectedText();
        if (!more())
            return;
    }
    emptying_ = false;
    if (shownAt_ < 0) // the article is still being read
        return;
    QTextCursor at(doc);
    at.movePosition(QTextCursor::End);
    // A remainder of 4096 or fewer goes in whole; a longer one is cut after the first line break
    // at or past 4096 characters on, or taken whole if none follows. E.g. at 0 with a break at
    // 4100, characters 0 to 4100 go in and shownAt_ becomes 4101.
    while (shownAt_ < shownText_.size()) {
        qsizetype end = shownText_.size();
        if (end - shownAt_ > kTextSlice) {
            end = shownText_.indexOf(u'\n', shownAt_ + kTextSlice);
            end = end < 0 ? shownText_.size() : end + 1;
        }
        at.insertText(QStringView(shownText_).sliced(shownAt_, end - shownAt_).toString());
        shownAt_ = end;
        // The budget is checked only while text remains, so the last slice finishes in this call.
        if (shownAt_ < shownText_.size() && !more())
            return;
    }
    // Done: the text copy is freed, undo is back on and ArticleShown tells listeners the article
    // is in.
    shownText_.clear();
    shownAt_ = -1;
    doc->setUndoRedoEnabled(true);
    emit ArticleShown();
}

// ---------------------------------------------------------------- splitter

void News::Split_MouseDown(int button, double y)
{
    // Button 1 begins a drag and records the grab's y within the bar in twips; any other button
    // ends a drag in progress.
    if (button == 1) {
        Split->setCursor(Artwork::Cursor(102));
        Split->setStyleSheet(QStringLiteral("background: #000000;"));
        SplitGrab = int32_t(std::lround(y));
        return;
    }
    if (SplitGrab != NotDragging)
        Split_MouseUp();
    SplitGrab = NotDragging;
}

void News::Split_MouseMove(double y)
{
    const int32_t at = int32_t(std::lround(y));
    // Moves only while a drag is on and the pointer's y in the bar has changed.
    if (SplitGrab == NotDragging || at == SplitGrab)
        return;
    Geometry::Move(Split, Geometry::Left(FG), Geometry::Top(Split) + at, Geometry::Width(Text2),
                   Geometry::Height(Split));
    SplitGrab = at;
}

void News::Split_MouseUp()
{
    // Runs on every release over the bar, dragging or not, and restores its cursor and colour.
    Split->setCursor(Artwork::Cursor(103));
    SplitGrab = NotDragging;
    Split->setStyleSheet(QStringLiteral("background: palette(button);"));
    const double page = Geometry::Height(Frm[1]);
    double top = Geometry::Top(Split);
    // The bar is held at least 400 twips below the page's top.
    if (top < 400)
        top = 400;
    else if (top > page)
        top = page - 400;
    Geometry::SetTop(Split, top);
    // The message box starts 30 twips under the bar and ends 100 above the page's bottom, the grid
    // 230 above the bar: with top 2520 on a 5175 page, Text2 gets top 2550 and height 2555, FG
    // height 2290.
    Geometry::SetTop(Text2, top + 30);
    Geometry::SetHeight(Text2, page - 100 - top);
    Geometry::SetHeight(FG, top - 230);
}

// ---------------------------------------------------------------- server setting

void News::txtServer_Change() { cmdApply->setEnabled(true); }

void News::cmdApply_Click()
{
    // The host is stored in the code page: text it cannot hold is refused.
    if (!Vb::BoxText(txtServer->text(), QStringLiteral("Server Name"), txtServer))
        return;
    // The new host applies to the next connect; it does not touch a link already up. It is saved
    // to settings and Apply is turned off again.
    NewsHost = txtServer->text();
    lblNav_Click(0);
    Vb::Skip([this] { Settings::Set(QStringLiteral("NewsServer"), txtServer->text()); });
    cmdApply->setEnabled(false);
}

// ---------------------------------------------------------------- keys and mouse

bool News::Form_KeyDown(int keyCode, int shift)
{
    // Alt is bit 4 in the shift mask; Escape (27) closes without it. The result tells whether the
    // key was taken.
    constexpr int Alt = 4;
    const bool alt = shift & Alt;
    if (alt && keyCode == 'G')
        lblNav_Click(0);
    else if (alt && keyCode == 'M')
        lblNav_Click(1);
    else if (alt && keyCode == 'O')
        lblNav_Click(2);
    else if (alt && keyCode == 'C')
        cmdConnect_Click();
    else if (alt && keyCode == 'D')
        cmdDisconnect_Click();
    else if ((alt && keyCode == 'X') || keyCode == 27)
        cmdClose_Click();
    else
        return false;
    return true;
}

void News::keyPressEvent(QKeyEvent *event)
{
    // Keys reaching the window itself go through the same handler.
    HeldKey::Ask(event, [&] { return Form_KeyDown(VbInput::KeyCode(event), VbInput::Shift(event->modifiers())); });
}

bool News::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const int code = VbInput::KeyCode(key);
        const int shift = VbInput::Shift(key->modifiers());
        // Only Escape and the six Alt letters are taken from a child; every other key goes on to
        // it.
        const bool mine = code == 27 || ((shift & 4) && QByteArrayView("GMOCDX").contains(char(code)));
        if (mine) {
            HeldKey::Ask(key, [&] { return Form_KeyDown(code, shift); });
            return true;
        }
        return false;
    }
    if (watched == Split) {
        const bool isMouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove
                             || event->type() == QEvent::MouseButtonRelease;
        if (!isMouse)
            return QWidget::eventFilter(watched, event);
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The pointer's y is turned into twips, the unit Split_MouseMove moves the bar by.
        const double y = Twips::FromPixels(mouse->position().y());
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            Split_MouseDown(VbInput::Buttons(mouse->button()), y);
            return true;
        case QEvent::MouseMove:
            Split_MouseMove(y);
            return true;
        case QEvent::MouseButtonRelease:
            Split_MouseUp();
            return true;
        default:
            return false;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *label = qobject_cast<QLabel *>(watched);
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A label acts only if enabled, on the left button, and with the pointer still inside it,
        // so dragging off a caption cancels its click.
        if (!label || !label->isEnabled() || mouse->button() != Qt::LeftButton
            || !label->rect().contains(mouse->position().toPoint()))
            return false;
        for (int i = 0; i < 19; ++i)
            if (label == lblGroups[i]) {
                lblGroups_Click(i);
                return true;
            }
        for (int i = 0; i < 3; ++i)
            if (label == lblNav[i]) {
                lblNav_Click(i);
                return true;
            }
        if (label == cmdConnect)
            cmdConnect_Click();
        else if (label == cmdDisconnect)
            cmdDisconnect_Click();
        else if (label == cmdClose)
            cmdClose_Click();
        // Any qualifying release on a label is consumed, even one of a label not matched above.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- the client

// The client talks; the window says in words and shows what it reports.
void News::WireClient()
{
    connect(client_, &NewsClient::LinkChanged, this, &News::ShowLink);
    // NewsState keeps the word of the last command sent.
    connect(client_, &NewsClient::Asking, this, [this](const QString &word) { NewsState = word; });
    connect(client_, &NewsClient::Failed, this, &News::ShowFailure);
    connect(client_, &NewsClient::SocketError, this, [this](int number, const QString &description) {
        Status(QStringLiteral("Error ") + QString::number(number) + u' ' + description);
    });
    connect(client_, &NewsClient::Refused, this,
            [this](const QByteArray &status) { Status(QStringLiteral("Error ") + NewsText::FromServer(status)); });
    connect(client_, &NewsClient::GroupsListed, this, &News::ShowGroups);
    connect(client_, &NewsClient::ListRefused, this, [this](const QByteArray &status) {
        Status(QStringLiteral("Could not get the server list: ") + NewsText::FromServer(status));
    });
    connect(client_, &NewsClient::WalkStarted, this, &News::SetupArticleGrid);
    connect(client_, &NewsClient::GroupEntered, this, [this](const Nntp::GroupRange &range) {
        walkStatus_ = QStringLiteral("Downloading Header Number ") + Latin(range.first) + QStringLiteral(" to ")
                      + Latin(range.last);
        // Kept so WalkEnded can tell whether the status still shows this line.
        Status(walkStatus_);
    });
    connect(client_, &NewsClient::GroupRefused, this, [this](const QByteArray &name, const QByteArray &status) {
        Status(QStringLiteral("Could not open group ") + NewsText::FromServer(name) + QStringLiteral(": ")
               + NewsText::FromServer(status));
    });
    connect(client_, &NewsClient::HeaderRead, this, &News::AddArticleRow);
    connect(client_, &NewsClient::WalkEnded, this, [this](bool whole, const QByteArray &refusal) {
        // Waiting rows are flushed first, so the grid is complete before the status says the walk
        // is over.
        ShowWalkedRows();
        // The status ends with what it tells: the walk is over, unless
        // something said since (a failure, a hang-up) tells more; a step
        // the server refused is told with the server's line.
        if (!walkStatus_.isEmpty() && StatusPanel->text() == walkStatus_)
            Status(whole ? QStringLiteral("Finished downloading headers.")
                         : refusal.isEmpty()
                             ? QStringLiteral("Stopped downloading headers.")
                             : QStringLiteral("Stopped downloading headers: ") + NewsText::FromServer(refusal));
        walkStatus_.clear();
    });
    connect(client_, &NewsClient::ArticleRead, this, &News::ShowBody);
}

void News::ShowLink(NewsClient::Link link)
{
    switch (link) {
    case NewsClient::Link::Down:
        // NewsConnected is -1 while up and 0 while down; a drop re-enables Connect but leaves the
        // list captions as they are.
        NewsConnected = 0;
        SetLinkLabels(true);
        break;
    case NewsClient::Link::Connecting:
        SetLinkLabels(false);
        Status(QStringLiteral("Connecting to ") + NewsHost);
        break;
    case NewsClient::Link::Up:
        NewsConnected = -1;
        // Once connected, My List, Server List, Save List and List Group are enabled.
        for (int i : {16, 14, 15, 13})
            lblGroups[i]->setEnabled(true);
        Status(QStringLiteral("Connected to ") + NewsHost);
        break;
    }
}

void News::ShowFailure(NewsClient::Failure why)
{
    // Each failure is told with the host it concerns.
    switch (why) {
    case NewsClient::Failure::Closed:
        Status(QStringLiteral("Disconnected From ") + NewsHost);
        break;
    case NewsClient::Failure::TooMuch:
        Status(QStringLiteral("Too much data from ") + NewsHost);
        break;
    case NewsClient::Failure::Unfinished:
        Status(QStringLiteral("No complete reply from ") + NewsHost);
        break;
    case NewsClient::Failure::Silent:
        Status(QStringLiteral("No reply from ") + NewsHost);
        break;
    }
}

void News::cmdConnect_Click()
{
    // When the guard tests false, this click does nothing.
    const RunOnce once(this, "cmdConnect_Click");
    if (!once)
        return;
    if (NewsConnected) {
        Status(QStringLiteral("Already connected : ") + NewsHost);
        return;
    }
    // With no host, the user is sent to Options to enter one.
    if (NewsHost.isEmpty()) {
        lblNav_Click(2);
        return;
    }
    // A host with no port gets the NNTP default; one that does not parse is reported and never
    // tried.
    const ServerAddress server = ServerAddress::Parse(NewsHost, Nntp::DefaultPort);
    if (!server.ok) {
        Status(QStringLiteral("Not a news server: ") + NewsHost);
        return;
    }
    client_->Connect(server);
}

void News::cmdDisconnect_Click() { client_->Disconnect(); }

void News::LoadServerList()
{
    // No is the default; the question comes before the connection is checked.
    const int answer = Dialogs::MsgBox(
        QStringLiteral("This action will load all groups from the server.\r\n"
                       "It's might take time. We recommended using the local list instead.\r\n"
                       "Are you sure that you want to use server list?"),
        Dialogs::vbYesNo | Dialogs::vbExclamation | Dialogs::vbDefaultButton2, QStringLiteral("Load All Groups?"));
    if (answer != Dialogs::vbYes)
        return;
    if (!NewsConnected) {
        Status(QStringLiteral("To get a list from the server you must connect to news server."));
        return;
    }
    client_->ListGroups();
}

void News::ShowGroups(const Nntp::Lines &list)
{
    // The start of each list is queued, so lists arriving while one is being shown wait their
    // turn.
    listed_.append(list.begin());
    ShowListedSlice();
}

void News::ShowListedSlice()
{
    int n = 0;
    // Up to 2000 names go in per call, across queued lists; a finished list is dropped with a
    // status and a beep, and more waiting schedules the next turn.
    while (!listed_.isEmpty() && n < kListSlice) {
        // A reference into the queue, so the position survives to the next turn.
        Nntp::Lines::const_iterator &next = listed_.first();
        for (; !next.AtEnd() && n < kListSlice; ++next, ++n) {
            const QByteArray name = Nntp::GroupName(*next);
            const QString shown = NewsText::FromServer(name);
            // A name that is not valid UTF-8 keeps its bytes under its shown text, for
            // FG_Groups_DblClick to send back.
            if (!QByteArrayView(name).isValidUtf8())
                serverSpelling_.insert(shown, name);
            // The leading tab puts the name in column 1, the column a double-click reads.
            FG_Groups->AddItem(u'\t' + shown);
        }
        if (next.AtEnd()) {
            listed_.removeFirst();
            Status(QStringLiteral("List Download"));
            QApplication::beep();
        }
    }
    if (!listed_.isEmpty())
        listSlice_->start();
}

void News::FG_Groups_DblClick()
{
    if (!NewsConnected) {
        Status(QStringLiteral("You have to connect to the news server."));
        // Without a link the header grid is cleared as well.
        SetupArticleGrid();
        return;
    }
    const QString shown = FG_Groups->TextMatrix(FG_Groups->Row(), 1);
    // NNTP names groups in UTF-8, whatever code page a list holds them in;
    // a name an older server gave in its own goes back as it spelled it.
    const auto spelled = serverSpelling_.constFind(shown);
    const QByteArray name = (spelled != serverSpelling_.cend() ? *spelled : shown.toUtf8()).trimmed();
    if (!Nntp::GroupNameUsable(name)) {
        // An unusable name is reported and not sent; the page stays as it is.
        Status(QStringLiteral("Not a group name: \"") + shown.trimmed() + u'"');
        return;
    }
    // The Messages page is shown before the group is asked for.
    lblNav_Click(1);
    client_->OpenGroup(name);
}

void News::FG_Click()
{
    // The state is set to BODY even when not connected.
    NewsState = QStringLiteral("BODY");
    if (!NewsConnected)
        return;
    // The article number comes from the hidden ID column; the hidden empty row or an unusable
    // number sends nothing.
    const QByteArray number = Text::ToCp1252(FG->TextMatrix(FG->Row(), 5));
    if (!Nntp::ArticleNumberUsable(number))
        return;
    client_->OpenArticle(number);
}

void News::cmdClose_Click()
{
    const RunOnce once(this, "cmdClose_Click");
    if (!once)
        return;
    // Set first, so Form_Resize stops rescaling and closeEvent accepts the close that follows.
    closing_ = true;
    cmdDisconnect_Click();
    const QPointer<News> self(this);
    // Events run here may free the window, so each step after one checks the guarded pointer.
    Misc::DoEvents();
    if (!self)
        return;
    Misc::RollWindow(this, 25);
    if (!self)
        return;
    if (g_news == this)
        g_news = nullptr;
    // With WA_DeleteOnClose this frees the window; nothing after it touches members.
    close();
    Misc::DoEvents();
}

void News::closeEvent(QCloseEvent *event)
{
    // The frame's close runs the Exit steps; they close the window in turn,
    // once this close is over (a close inside a close is not one).
    if (!closing_) {
        event->ignore();
        // Queued, so cmdClose_Click runs after this event returns and its own close, with closing_
        // set, is accepted.
        QMetaObject::invokeMethod(this, [this] { cmdClose_Click(); }, Qt::QueuedConnection);
        return;
    }
    if (g_news == this)
        g_news = nullptr;
    QWidget::closeEvent(event);
}
