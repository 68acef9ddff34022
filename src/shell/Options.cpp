/*
 * Builds and runs the single Options dialog, and stores what the user chooses in Settings.
 * Instance creates the window on first use into g_options; the constructor builds seven stacked
 * pages beside a column of page labels, and Form_Load then fills the controls from Settings.
 * lblNav_Click keeps the page labels, the Alt letter keys and PageIndex in step: it shows one
 * frame and colours that frame's label red. An event filter, installed on the window and on every
 * child that exists at construction, routes the Alt page keys, label clicks, mouse moves over the
 * boxes and the proxy box's loss of focus. OK checks the boxes, writes them back to Settings and
 * then takes Cancel's path, which rolls the window up and unloads it; Unload clears g_options
 * before the widget is deleted later.
 */
#include "shell/Options.h"
#include "platform/ControlNames.h"
#include "platform/Hourglass.h"

#include "collect/PriceText.h"
#include "core/Misc.h"
#include "core/Settings.h"
#include "core/ViewState.h"
#include "platform/BoxValue.h"
#include "platform/Dialogs.h"
#include "platform/Geometry.h"
#include "platform/HeldKey.h"
#include "platform/Help.h"
#include "platform/RunOnce.h"
#include "platform/Vb.h"
#include "platform/VbColor.h"
#include "platform/VbInput.h"
#include "platform/Winsock.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

namespace {
// The loaded window, or null. Instance fills it, and Unload and the destructor clear it, so Loaded
// answers whether a window is up right now.
Options *g_options = nullptr;

// Page label colours: red marks the page on show and blue the others, as lblNav_Click sets them.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Texts of one page: the navigation label's caption, the title of its frame, and the label's tool
// tip; a null tip leaves the label without one.
struct PageLabel {
    const char *caption;
    const char *frameCaption;
    const char *tip;
};
// Indexed by page number, in the order BuildControls makes the labels and frames; PageOfKey's
// letters match these tips, except that G opens the network page and N the general one.
const PageLabel kPages[Options::PageCount] = {
    {"Daily Consultation", "Daily Consultation", "Select daily consultation update options (Alt D)"},
    {"Stocks Data", "Stocks Data", "Select stock data update options (Alt S)"},
    {"Market Data", "Market Data", "Select market data and Ipo's update options (Alt M)"},
    {"Funds", "Funds", nullptr},
    {"Voice Options", "Voice", "Voice Options (Alt V)"},
    {"Network Options", "Network Setting", nullptr},
    {"General Options", "General Options", nullptr},
};

// The display boxes and the values they set. Each box shows the mode the
// grids are drawn in: "Display as fractions" is ticked while prices show as
// stored, that is while "Fractions" is not 1 ("1" converts to decimals).
struct DisplayBox {
    // Index into ChkNumeric.
    int box;
    // The Settings key the box reads and writes.
    const char *name;
    // Whether a ticked box means PriceText::ModeOn is true for the key; false inverts it.
    bool tickedMeansOn;
};
// Box 0 is ticked while ModeOn(Fractions) is false, and box 1 while ModeOn(Volume) is true.
// Form_Load and cmd_OK_Click both walk this table, so a new display box needs only a row here and
// a ChkNumeric entry.
const DisplayBox kDisplayBoxes[] = {{0, "Fractions", false}, {1, "Volume", true}};

// Alt + letter opens a page. G is the network page; General is N.
int PageOfKey(int keyCode)
{
    // Key codes are upper-case letters. Any other key gives -1, and eventFilter then lets the key
    // go on to the controls.
    switch (keyCode) {
    case 'D': return 0;
    case 'S': return 1;
    case 'M': return 2;
    case 'F': return 3;
    case 'V': return 4;
    case 'G': return 5;
    case 'N': return 6;
    default: return -1;
    }
}

// Only a Shift value exactly equal to this opens a page. The comparison is for equality, not a bit
// test, so Alt held with another modifier opens nothing.
constexpr int kAltMask = 4;

using ControlNames::Indexed;

// Error 380, thrown when a stored index does not fit its list; Form_Load's step catches it.
VbError InvalidPropertyValue() { return VbError(380, QStringLiteral("Invalid property value")); }

// Reading a stored number the way the window's reader does: the number must
// read, and a list index or a box state must fit the control.
int16_t ReadInt(const RegVariant &v) { return Vb::CInt(v.ToNumber()); }

// Accepts -1 (no choice) up to count - 1. For example, with the 11 bar styles an index of 11
// throws and the list keeps the state fill left it in.
void SelectEntry(QComboBox *list, int index)
{
    if (index < -1 || index >= list->count())
        throw InvalidPropertyValue();
    list->setCurrentIndex(index);
}

// "True", "False", or a number (non-zero is true); anything else does not
// read.
bool ReadsTrue(const RegVariant &v)
{
    // The words are matched after trimming and in any case, so " TRUE " counts as true. Any other
    // text is taken as a number, and 0 gives false.
    const QString t = v.ToText().trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    return v.ToNumber() != 0;
}

// Every label is given the object name it is created under, so the window's controls can be looked
// up by name.
QLabel *Caption(QWidget *parent, const char *objectName, const char *text)
{
    auto *l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QString::fromLatin1(objectName));
    return l;
}

QLineEdit *TextBox(QWidget *parent, const char *objectName, const char *tip)
{
    auto *t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(objectName));
    t->setToolTip(QString::fromLatin1(tip));
    return t;
}

// A click only moves a box between ticked and clear. From the partial state a click ticks the box,
// and tristate is switched off so that later clicks never bring the partial state back.
class VbCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override
    {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        setTristate(false);
    }
};
} // namespace

// ---------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------

QCheckBox *Options::NewBox(QWidget *parent, const QString &objectName, const QString &caption)
{
    // Every check box of the window is made here, so all of them share VbCheckBox's click rule.
    auto *box = new VbCheckBox(caption, parent);
    box->setObjectName(objectName);
    return box;
}

// Sets both the foreground and the palette's Text role, so labels and check boxes alike show the
// colour.
void Options::SetForeColor(QWidget *w, const QColor &color)
{
    VbColor::SetForeColor(w, color);
    VbColor::SetPaletteColor(w, QPalette::Text, color);
}

// ---------------------------------------------------------------------------
// The one window
// ---------------------------------------------------------------------------

Options *Options::Instance()
{
    // g_options is set before Form_Load runs. Code reached during loading that calls Loaded or
    // Instance therefore sees this window and does not make a second one.
    if (!g_options) {
        g_options = new Options;
        g_options->Form_Load();
    }
    return g_options;
}

Options *Options::LoadOnPage(int16_t page)
{
    // FrmNav is written first so that a first load, whose Form_Load reads FrmNav, already opens on
    // this page. For a window that was loaded before, lblNav_Click below selects the page.
    Vb::Skip([page] { Settings::Set(QStringLiteral("FrmNav"), QString::number(page)); });
    Options *w = Instance();
    // Instance answers null when the window was unloaded while Form_Load was still running.
    if (w)
        w->lblNav_Click(page);
    return w;
}

Options *Options::Loaded() { return g_options; }

void Options::Unload()
{
    Options *w = g_options;
    if (!w)
        return;
    // Cleared before done() and the deferred delete, so anything that runs meanwhile sees no
    // window, and a later Instance call makes a fresh one.
    g_options = nullptr;
    // done() ends a modal run; the window goes once its event handler has
    // returned, since a button of it may be the one that asked.
    w->done(QDialog::Rejected);
    w->deleteLater();
}

void Options::ShowModal(QWidget *owner, double leftTwips, double topTwips)
{
    // Loading yields to the event loop, and what runs there may close the
    // window again.
    Options *w = Instance();
    if (!w)
        return;
    // setParent drops the window flags unless they are passed again, so the current flags are
    // handed back to keep the window a top-level dialog.
    if (w->parentWidget() != owner)
        w->setParent(owner, w->windowFlags());
    // The position comes in twips and the current size is kept; KeepOnScreen then pulls the window
    // back inside the screen.
    Geometry::Move(w, leftTwips, topTwips, Geometry::Width(w), Geometry::Height(w));
    Geometry::KeepOnScreen(w);
    // Blocks until done(), called by Unload, ends the modal run.
    w->exec();
}

void Options::ShowModeless()
{
    Options *w = Instance();
    if (!w)
        return;
    // A modeless window is taken from the owner that a modal run gave it.
    if (w->parentWidget())
        w->setParent(nullptr, w->windowFlags());
    w->setModal(false);
    w->show();
    w->raise();
    w->activateWindow();
}

Options::Options(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(QStringLiteral("Options"));
    BuildControls();
    // Controls must exist before the handlers are wired and before the filter loop below runs.
    WireAppliedHandlers();
    // The window sees keys and focus changes before its controls do.
    installEventFilter(this);
    // Only the children that exist now get the filter. A widget added later would not see the Alt
    // page keys, or the clicks and moves that eventFilter routes.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

Options::~Options()
{
    // Guarded, so deleting any window other than the loaded one leaves g_options alone.
    if (g_options == this)
        g_options = nullptr;
}

void Options::BuildControls()
{
    auto *root = new QVBoxLayout(this);
    // The roll-up effect shrinks the window below its layout's minimum.
    root->setSizeConstraint(QLayout::SetNoConstraint);
    root->setContentsMargins(10, 10, 10, 10);
    root->setSpacing(8);

    auto *body = new QHBoxLayout;
    body->setSpacing(10);
    root->addLayout(body, 1);

    // Page labels, 360 twips apart.
    auto *nav = new QVBoxLayout;
    nav->setSpacing(0);
    nav->setContentsMargins(0, 8, 0, 0);
    // Label i opens frame i. Label 0 starts red because frm[0] is the only frame that starts
    // visible.
    for (int i = 0; i < PageCount; ++i) {
        lblNav[i] = new QLabel(QString::fromLatin1(kPages[i].caption), this);
        lblNav[i]->setObjectName(Indexed("lblNav", i));
        if (kPages[i].tip)
            lblNav[i]->setToolTip(QString::fromLatin1(kPages[i].tip));
        // Each label is 360 twips tall with no spacing, so the labels stand 360 twips apart.
        lblNav[i]->setFixedHeight(Twips::ToPixels(360));
        lblNav[i]->setCursor(Qt::PointingHandCursor);
        SetForeColor(lblNav[i], i == 0 ? kRed : kBlue);
        nav->addWidget(lblNav[i]);
    }
    nav->addStretch(1);
    body->addLayout(nav);

    // The page frames lie on top of one another; each keeps its place while
    // hidden so the window does not change size between pages.
    auto *pages = new QGridLayout;
    pages->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < PageCount; ++i) {
        frm[i] = new QGroupBox(QString::fromLatin1(kPages[i].frameCaption), this);
        frm[i]->setObjectName(Indexed("frm", i));
        frm[i]->setMouseTracking(true);
        QSizePolicy sp = frm[i]->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        frm[i]->setSizePolicy(sp);
        // Pages 0 to 3 are update pages built by one function; 4 is voice, 5 network and 6
        // general, matching kPages.
        QWidget *content = i < 4 ? BuildUpdatePage(i) : i == 4 ? BuildVoicePage() : i == 5 ? BuildNetworkPage()
                                                                                          : BuildGeneralPage();
        // The page's own background counts as its frame for the update
        // items' highlight: the pointer leaving a box over it clears it.
        content->setMouseTracking(true);
        // eventFilter's MouseMove looks for this property to treat the page as its frame.
        content->setProperty("pageBackground", true);
        content->installEventFilter(this);
        auto *frameLayout = new QVBoxLayout(frm[i]);
        frameLayout->setContentsMargins(10, 8, 10, 10);
        frameLayout->addWidget(content);
        // Form_Load later calls lblNav_Click with the stored page, which may replace page 0.
        frm[i]->setVisible(i == 0);
        pages->addWidget(frm[i], 0, 0);
    }
    body->addLayout(pages, 1);

    auto *bottom = new QHBoxLayout;
    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    bottom->addWidget(lblInfo, 1);
    cmd_OK = new QPushButton(QStringLiteral("&OK"), this);
    cmd_OK->setObjectName(QStringLiteral("cmd_OK"));
    // Enter presses OK.
    cmd_OK->setDefault(true);
    cmd_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmd_cancel->setObjectName(QStringLiteral("cmd_cancel"));
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    for (QPushButton *b : {cmd_OK, cmd_cancel, cmdHelp}) {
        b->setMinimumWidth(90);
        bottom->addWidget(b);
    }
    root->addLayout(bottom);
    connect(cmd_OK, &QPushButton::clicked, this, [this] { cmd_OK_Click(); });
    connect(cmd_cancel, &QPushButton::clicked, this, [this] { cmd_cancel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });

    Winsock1 = new Winsock(this);
    Winsock1->setObjectName(QStringLiteral("Winsock1"));
    // The socket's signals go to handlers named after its events.
    connect(Winsock1, &Winsock::Connected, this, [this] { Winsock1_Connect(); });
    connect(Winsock1, &Winsock::DataArrival, this, [this](int bytes) { Winsock1_DataArrival(bytes); });
    connect(Winsock1, &Winsock::Closed, this, [this] { Winsock1_Close(); });
    connect(Winsock1, &Winsock::Error, this,
            [this](int number, const QString &description) { Winsock1_Error(number, description); });

    // Not adjustSize(): that caps a window at two thirds of the screen and
    // would cut the longer captions on small screens.
    resize(sizeHint());
}

QWidget *Options::BuildVoicePage()
{
    // Made as a child of its frame; BuildControls puts it into the frame's layout.
    auto *page = new QWidget(frm[4]);
    auto *v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    auto *label = Caption(page, "lblVoice", "Select Broadcaster:");
    cobVoice = new QComboBox(page);
    cobVoice->setObjectName(QStringLiteral("cobVoice"));
    cobVoice->setMinimumWidth(200);
    label->setBuddy(cobVoice);
    v->addWidget(label);
    v->addWidget(cobVoice, 0, Qt::AlignLeft);
    v->addStretch(1);
    return page;
}

QWidget *Options::BuildNetworkPage()
{
    auto *page = new QWidget(frm[5]);
    auto *v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);

    const char *mailCaptions[2] = {"Use internal Email software (recommended)",
                                   "Use external Email software (if you use Hotmail etc..)"};
    // The two radio buttons share a parent and so exclude each other. Button 0 starts checked, and
    // Form_Load checks button 1 only when ExternalMailServer reads true.
    for (int i = 0; i < 2; ++i) {
        optMailServer[i] = new QRadioButton(QString::fromLatin1(mailCaptions[i]), page);
        optMailServer[i]->setObjectName(Indexed("optMailServer", i));
        v->addWidget(optMailServer[i]);
    }
    optMailServer[0]->setChecked(true);

    chkPrompt = NewBox(page, QStringLiteral("chkPrompt"), QStringLiteral("Prompt me to dial when connection is neaded"));
    chkPrompt->setToolTip(QStringLiteral("Prompt For Dial"));
    v->addSpacing(6);
    v->addWidget(chkPrompt);
    v->addSpacing(6);

    // Makes each caption its box's buddy, then stacks the caption, the box and a small gap down
    // the page.
    auto field = [&](QLabel *label, QLineEdit *box) {
        label->setBuddy(box);
        v->addWidget(label);
        v->addWidget(box);
        v->addSpacing(2);
    };
    txtEmailAddress = TextBox(page, "txtEmailAddress", "Enter Your Email Address");
    field(Caption(page, "lblEmail", "Email:"), txtEmailAddress);
    txtEmailServ = TextBox(page, "txtEmailServ", "Enter Email Server");
    Label8 = Caption(page, "Label8", "Email server address:");
    field(Label8, txtEmailServ);
    txtNewsServ = TextBox(page, "txtNewsServ", "Enter News Server");
    field(Caption(page, "lblNewsServ", "News server address:"), txtNewsServ);

    auto *proxyRow = new QHBoxLayout;
    chkProxy = NewBox(page, QStringLiteral("chkProxy"), QStringLiteral("Use proxy server:"));
    txtProxy = new QLineEdit(page);
    txtProxy->setObjectName(QStringLiteral("txtProxy"));
    txtProxy->setAccessibleName(QStringLiteral("Proxy server"));
    // Disabled until Form_Load finds ProxyE on, where the tick and the enabled state are set
    // together.
    txtProxy->setEnabled(false);
    proxyRow->addWidget(chkProxy);
    proxyRow->addWidget(txtProxy, 1);
    v->addSpacing(6);
    v->addLayout(proxyRow);
    v->addStretch(1);
    return page;
}

QWidget *Options::BuildGeneralPage()
{
    auto *page = new QWidget(frm[6]);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);

    ChkUS = NewBox(page, QStringLiteral("ChkUS"), QStringLiteral("US zone (for industry reports)"));
    chkShutDown = NewBox(page, QStringLiteral("chkShutDown"), QStringLiteral("Confirm on exit"));
    // The ChkNumeric indexes follow kDisplayBoxes: 0 is fractions, 1 is volume.
    ChkNumeric[0] = NewBox(page, Indexed("ChkNumeric", 0), QStringLiteral("Display as fractions"));
    ChkNumeric[0]->setToolTip(QStringLiteral("Show Prices In Fraction / Decimal"));
    ChkNumeric[1] = NewBox(page, Indexed("ChkNumeric", 1), QStringLiteral("Volume in 100's"));
    ChkNumeric[1]->setToolTip(QStringLiteral("Show Volume In 100's"));
    grid->addWidget(ChkUS, 0, 0);
    grid->addWidget(chkShutDown, 1, 0);
    grid->addWidget(ChkNumeric[0], 0, 1);
    grid->addWidget(ChkNumeric[1], 1, 1);

    auto labelled = [&](int row, int col, const char *name, const char *text, QWidget *control) {
        auto *label = Caption(page, name, text);
        label->setBuddy(control);
        auto *v = new QVBoxLayout;
        v->setSpacing(2);
        v->addWidget(label);
        // Text boxes keep their capped width at the left, while the lists fill their cell.
        v->addWidget(control, 0, qobject_cast<QLineEdit *>(control) ? Qt::AlignLeft : Qt::Alignment());
        grid->addLayout(v, row, col);
    };
    cobSqd = new QComboBox(page);
    cobSqd->setObjectName(QStringLiteral("cobSqd"));
    cobSqd->setToolTip(QStringLiteral("Select Update Option"));
    cobStyle = new QComboBox(page);
    cobStyle->setObjectName(QStringLiteral("cobStyle"));
    cobStyle->setToolTip(QStringLiteral("Select Bar Color"));
    labelled(2, 0, "lblSqd", "Update Prices Every:", cobSqd);
    labelled(2, 1, "lblStyle", "Select Bar Style:", cobStyle);

    Text1 = TextBox(page, "Text1", "Splash Delay");
    // Design defaults. Form_Load replaces them with the stored text or, when that text is empty,
    // writes these same values to Settings.
    Text1->setText(QStringLiteral("5"));
    Text2 = TextBox(page, "Text2", "Activate Screen Saver");
    Text2->setText(QStringLiteral("12"));
    Text1->setMaximumWidth(90);
    Text2->setMaximumWidth(90);
    labelled(3, 0, "lblSplash", "Set Splash Delay:", Text1);
    labelled(3, 1, "lblSaver", "Set Screen Saver Delay:", Text2);

    cmdUpgrade = new QPushButton(QStringLiteral("Check &for Upgrade"), page);
    cmdUpgrade->setObjectName(QStringLiteral("cmdUpgrade"));
    cmdEmpty = new QPushButton(QStringLiteral("&Empty Cache"), page);
    cmdEmpty->setObjectName(QStringLiteral("cmdEmpty"));
    grid->addWidget(cmdUpgrade, 4, 0);
    grid->addWidget(cmdEmpty, 4, 1);
    grid->setRowMinimumHeight(4, 36);
    grid->setRowStretch(5, 1);
    connect(cmdUpgrade, &QPushButton::clicked, this, [this] { cmdUpgrade_Click(); });
    connect(cmdEmpty, &QPushButton::clicked, this, [this] { cmdEmpty_Click(); });
    return page;
}

// ---------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------

void Options::Form_Load()
{
    Hourglass hourglass;
    loaded_ = true;
    // Reset on every load.
    ExcFlag = 0;

    // A stored value that does not read where a number is needed leaves its
    // control at the default and loading goes on, so the controls after it
    // still show what is stored (an OK would otherwise write the design
    // state back over the user's choices). The first failure is logged.
    bool logged = false;
    // Each read runs on its own. A VbError hands the control to its fallback, whose own VbError is
    // swallowed, and the next step still runs. Only the first error is logged: with PicBar "abc"
    // and VoiceMode 99, one report names Option_Form_Load, the bar list stays without a choice and
    // the voice list falls back to entry 0.
    auto step = [&](const std::function<void()> &read, const std::function<void()> &fallback = nullptr) {
        try {
            read();
        } catch (const VbError &e) {
            if (fallback) {
                try {
                    fallback();
                } catch (const VbError &) {
                }
            }
            if (!logged) {
                logged = true;
                Misc::ErrorTraping(e, QStringLiteral("Option_Form_Load"), false);
            }
        }
    };
    // An empty stored value ticks the box (1), and a stored number is set as read. A value that
    // fails to read also ticks the box, through the fallback.
    auto loadBox = [&](QCheckBox *box, const QString &name) {
        step(
            [&] {
                const RegVariant v = Settings::Get(name);
                Vb::SetBoxValue(box, v.IsEmptyText() ? 1 : ReadInt(v));
            },
            [&] { Vb::SetBoxValue(box, 1); });
    };
    // No number check here: stored text is shown as it is. Only an empty value is replaced by the
    // default, both in Settings and in the box; OK catches a bad delay later.
    auto loadDelay = [](QLineEdit *box, const QString &name, const QString &standard) {
        Vb::FillBox(box, Settings::Get(name).ToText());
        if (box->text().isEmpty()) {
            Settings::Set(name, standard);
            Vb::FillBox(box, standard);
        }
    };

    loadDelay(Text1, QStringLiteral("SplashDelay"), QStringLiteral("5"));
    loadDelay(Text2, QStringLiteral("SaverDelay"), QStringLiteral("12"));
    step([this] {
        if (ReadsTrue(Settings::Get(QStringLiteral("ExternalMailServer"))))
            optMailServer[1]->setChecked(true);
    });
    loadBox(chkPrompt, QStringLiteral("Prompt"));
    // Keys Update0 onwards match chkUpdate's indexes; StoreUpdateBox writes the same keys back.
    for (int i = 0; i < UpdateItemCount; ++i)
        loadBox(chkUpdate[i], QStringLiteral("Update") + QString::number(i));
    loadBox(ChkUS, QStringLiteral("US"));
    // Not wrapped in step. The tick comes from the mode that ModeOn reads, mapped through
    // kDisplayBoxes, not from the stored text itself.
    for (const DisplayBox &d : kDisplayBoxes)
        Vb::SetBoxValue(ChkNumeric[d.box],
                        PriceText::ModeOn(Settings::Get(QLatin1String(d.name))) == d.tickedMeansOn ? 1 : 0);
    loadBox(chkShutDown, QStringLiteral("ShutDown"));

    // Filling an empty list selects its first entry; the lists start with no
    // choice so that only the stored one runs a handler.
    auto fill = [](QComboBox *list, const QStringList &entries) {
        // With signals blocked, clearing and filling the list runs no handler.
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(entries);
        list->setCurrentIndex(-1);
    };
    fill(cobStyle, {QStringLiteral("Blue Neon"), QStringLiteral("Green Neon"), QStringLiteral("Red Neon"),
                    QStringLiteral("Gold Metal"), QStringLiteral("Green Metal"), QStringLiteral("Blue Glass"),
                    QStringLiteral("Green Glass"), QStringLiteral("Red Glass"), QStringLiteral("Blue Plastic"),
                    QStringLiteral("Red Plastic"), QStringLiteral("Violet Plastic")});
    step([this] {
        const RegVariant v = Settings::Get(QStringLiteral("PicBar"));
        // An empty PicBar leaves the bar list with no choice. There is no fallback, so a value
        // that fails to read leaves it the same way.
        if (!v.IsEmptyText())
            SelectEntry(cobStyle, ReadInt(v));
    });

    fill(cobSqd, {QStringLiteral("Manually"), QStringLiteral("5    Minutes"), QStringLiteral("10  Minutes"),
                  QStringLiteral("15  Minutes"), QStringLiteral("20  Minutes"), QStringLiteral("30  Minutes"),
                  QStringLiteral("45  Minutes"), QStringLiteral("1     Hour"), QStringLiteral("1.5   Hour"),
                  QStringLiteral("2     Hour"), QStringLiteral("4     Hour"), QStringLiteral("6     Hour"),
                  QStringLiteral("12    Hour"), QStringLiteral("24    Hour")});
    step(
        [this] {
            const RegVariant v = Settings::Get(QStringLiteral("AutoUpdate"));
            // AutoUpdate holds an interval, not a list index, and IntervalEntry maps it to an
            // entry. A negative answer leaves the list with no choice; an empty value means entry
            // 0, Manually.
            const int entry = v.IsEmptyText() ? 0 : IntervalEntry(v.ToNumber());
            if (entry >= 0)
                cobSqd->setCurrentIndex(entry);
        },
        [this] { cobSqd->setCurrentIndex(0); });

    fill(cobVoice, {QStringLiteral("Resa"), QStringLiteral("Resa in phone"), QStringLiteral("Ubin"),
                    QStringLiteral("Ubin in phone"), QStringLiteral("Dorin"), QStringLiteral("Kesto"),
                    QStringLiteral("Jorna (Robo)"), QStringLiteral("Kesto (Robo)"), QStringLiteral("Lan Purso (Robo)"),
                    QStringLiteral("Dorin in hall"), QStringLiteral("Dorin in stadium"), QStringLiteral("Dorin in Space")});
    step(
        [this] {
            const RegVariant v = Settings::Get(QStringLiteral("VoiceMode"));
            // Empty means entry 0, the first broadcaster.
            SelectEntry(cobVoice, v.IsEmptyText() ? 0 : ReadInt(v));
        },
        [this] { cobVoice->setCurrentIndex(0); });

    step(
        [this] {
            const RegVariant v = Settings::Get(QStringLiteral("FrmNav"));
            // Any number that reads is kept, even one outside 0..6; lblNav_Click then shows no
            // page.
            PageIndex = v.IsEmptyText() ? 0 : ReadInt(v);
        },
        [this] { PageIndex = 0; });

    // The server and address texts are copied as stored, with no step.
    txtNewsServ->setText(Settings::Get(QStringLiteral("NewsServer")).ToText());
    txtEmailServ->setText(Settings::Get(QStringLiteral("EmailServer")).ToText());
    txtEmailAddress->setText(Settings::Get(QStringLiteral("Email")).ToText());

    step([this] {
        // On only for a stored value of exactly 1.
        const bool on = Settings::Get(QStringLiteral("ProxyE")).ToNumber() == 1;
        chkProxy->setChecked(on);
        txtProxy->setEnabled(on);
    });
    txtProxy->setText(Settings::Get(QStringLiteral("Proxy")).ToText());

    // Runs last, so the page shown and PageIndex match what was stored.
    lblNav_Click(PageIndex);
}

// ---------------------------------------------------------------------------
// Pages and keys
// ---------------------------------------------------------------------------

void Options::lblNav_Click(int16_t index)
{
    // Every page is hidden and every label turned blue first, so at most one page and one red
    // label remain.
    for (int i = 0; i < PageCount; ++i) {
        SetForeColor(lblNav[i], kBlue);
        frm[i]->hide();
    }
    // Outside 0..6 no page shows, and the index is still kept.
    if (index >= 0 && index < PageCount) {
        frm[index]->show();
        SetForeColor(lblNav[index], kRed);
    }
    // PageIndex is what OK stores as FrmNav.
    PageIndex = index;
}

void Options::Form_KeyDown(int keyCode, int shift)
{
    // Only Alt alone opens a page; see kAltMask.
    if (shift != kAltMask)
        return;
    const int page = PageOfKey(keyCode);
    if (page >= 0)
        lblNav_Click(int16_t(page));
}

bool Options::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    // The override is accepted without acting, so Qt delivers the key as a KeyPress and not to a
    // button's mnemonic. The page opens only on the KeyPress.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        // The page keys win over the buttons' own Alt letters ("&Select
        // All", "Check &for Upgrade").
        auto *key = static_cast<QKeyEvent *>(event);
        const int code = VbInput::KeyCode(key);
        const int shift = VbInput::Shift(key->modifiers());
        if (shift != kAltMask || PageOfKey(code) < 0)
            break;
        if (event->type() == QEvent::KeyPress) {
            HeldKey::Taken(key);
            Form_KeyDown(code, shift);
        }
        event->accept();
        return true;
    }
    case QEvent::FocusOut: {
        // Leaving the box for another control counts; the window losing the
        // focus to another window or a popup does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        // The filter sees FocusOut from every child, but only txtProxy reacts to it.
        if (watched == txtProxy)
            txtProxy_LostFocus();
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *w = qobject_cast<QWidget *>(watched);
        // A release counts as a click only for the left button and only inside the widget, so
        // pressing on a label and dragging off it opens nothing.
        if (mouse->button() != Qt::LeftButton || !w || !w->rect().contains(mouse->position().toPoint()))
            break;
        for (int i = 0; i < PageCount; ++i) {
            if (watched == lblNav[i]) {
                lblNav_Click(int16_t(i));
                return true;
            }
        }
        // The three lblExc labels send their clicks to lblExc_Click by index.
        for (int i = 0; i < 3; ++i) {
            if (watched == lblExc[i]) {
                lblExc_Click(i);
                return true;
            }
        }
        break;
    }
    case QEvent::MouseMove: {
        // With no button held the move is consumed here. With a button held it goes on to the box
        // too.
        const bool noButton = static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton;
        for (int i = 0; i < UpdateItemCount; ++i) {
            if (watched == chkUpdate[i]) {
                chkUpdate_MouseMove(i);
                // A box does not pass the move on to its page.
                return noButton;
            }
        }
        // A move over fraExchange is consumed here and calls no frame handler.
        if (watched == fraExchange)
            return true;
        for (QGroupBox *f : frm) {
            if (watched == f)
                frm_MouseMove();
        }
        // A page background marked in BuildControls calls frm_MouseMove just as its frame does.
        if (watched->property("pageBackground").toBool())
            frm_MouseMove();
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// OK, Cancel, Help
// ---------------------------------------------------------------------------

bool Options::CheckDelay(QLineEdit *box, const QString &name, double high, const QString &message)
{
    // Stored as typed and read back as a number at start-up: a comma that
    // groups no digits ("1,5") would come back as another number.
    const std::optional<double> value = Vb::NumberBoxValue(box);
    // For the splash delay, 0 and 20 pass, while 20.5, -1 and text that is not a number fail.
    if (value && *value >= 0 && *value <= high)
        return true;
    // Whether this call shows the message box depends on RefuseOtherForm's answer; a true answer
    // skips it.
    if (!Vb::RefuseOtherForm(box, name))
        Dialogs::MsgBox(message, Dialogs::vbOKOnly | Dialogs::vbExclamation, QStringLiteral("Wrong Value"));
    ShowRefused(box);
    return false;
}

// Switches to the page holding the box only when that page is hidden, then puts the focus in the
// box.
void Options::ShowRefused(QLineEdit *box)
{
    // The box keeps what was typed, on its page, for the user to mend.
    for (int i = 0; i < PageCount; ++i)
        if (frm[i]->isAncestorOf(box) && frm[i]->isHidden())
            lblNav_Click(int16_t(i));
    box->setFocus();
}

bool Options::CheckText(QLineEdit *box, const QString &name)
{
    // When BoxText answers false the text is refused, and the box is shown for the user to mend.
    if (Vb::BoxText(box->text(), name))
        return true;
    ShowRefused(box);
    return false;
}

bool Options::CheckSplashDelay()
{
    // Splash delay: 0 to 20 seconds.
    return CheckDelay(Text1, QStringLiteral("Set Splash Delay"), 20,
                      QStringLiteral("Set the value between 0 (None) up to 20 seconds please."));
}

bool Options::CheckSaverDelay()
{
    // Screen saver delay: 0 to 60 minutes.
    return CheckDelay(Text2, QStringLiteral("Set Screen Saver Delay"), 60,
                      QStringLiteral("Set the value between 0 (None) up to 60 minutes please."));
}

void Options::cmd_OK_Click()
{
    // OK and Cancel yield: a second click must not run them again, and the
    // window may be unloaded meanwhile.
    const RunOnce once(this, "cmd_OK_Click");
    if (!once)
        return;
    // Follows the window across DoEvents; it becomes null once the deferred delete has run.
    const QPointer<Options> self(this);
    Hourglass hourglass;
    // The checks run in this order and the first refusal ends OK, with nothing written.
    if (!CheckSelection())
        return;
    // The delays are read here, not as they are typed or left, so start-up
    // never reads a delay that is not a number; a refused one stays in its
    // box and the window stays open.
    if (!CheckSplashDelay() || !CheckSaverDelay())
        return;
    // The servers and the address are stored in the code page: text it
    // cannot hold is refused, not stored changed.
    if (!CheckText(txtEmailAddress, QStringLiteral("Email"))
        || !CheckText(txtEmailServ, QStringLiteral("Email server address"))
        || !CheckText(txtNewsServ, QStringLiteral("News server address")))
        return;

    try {
        Settings::Set(QStringLiteral("SplashDelay"), Text1->text());
        Settings::Set(QStringLiteral("SaverDelay"), Text2->text());
        // DoEvents can run Cancel or Unload. The check below stops writing if this window is gone
        // or another one has taken its place.
        Misc::DoEvents();
        if (!self || Loaded() != self)
            return;
        for (int i = 0; i < UpdateItemCount; ++i)
            StoreUpdateBox(i);
        // A display value is written only when its box changes the mode, so
        // an absent one stays absent.
        for (const DisplayBox &d : kDisplayBoxes) {
            const QString name = QLatin1String(d.name);
            // A ticked Fractions box gives (true == false), that is off, and "0" is written only
            // if ModeOn currently reads the stored value as on.
            const bool on = (Vb::BoxValue(ChkNumeric[d.box]) == 1) == d.tickedMeansOn;
            if (PriceText::ModeOn(Settings::Get(name)) != on)
                Settings::Set(name, on ? QStringLiteral("1") : QStringLiteral("0"));
        }
        Settings::Set(QStringLiteral("FrmNav"), QString::number(PageIndex));
        // Read back after the writes, so the globals hold what Settings now holds.
        FractionsMode = Settings::Get(QStringLiteral("Fractions"));
        VolumeMode = Settings::Get(QStringLiteral("Volume"));
        Settings::Set(QStringLiteral("NewsServer"), txtNewsServ->text());
        Settings::Set(QStringLiteral("EmailServer"), txtEmailServ->text());
        Settings::Set(QStringLiteral("Email"), txtEmailAddress->text());
    } catch (const VbError &) {
        Unload();
        return;
    }
    // Nothing of the window is touched once it is unloaded.
    cmd_cancel_Click();
    Misc::DoEvents();
}

void Options::StoreUpdateBox(int i)
{
    // Stores the box's value as a number.
    Settings::Set(QStringLiteral("Update") + QString::number(i), QString::number(Vb::BoxValue(chkUpdate[i])));
}

void Options::cmd_cancel_Click()
{
    const RunOnce once(this, "cmd_cancel_Click");
    if (!once)
        return;
    const QPointer<Options> self(this);
    // Rolls the window up before unloading it; the roll-up is why BuildControls lifts the layout's
    // size constraint.
    Misc::RollWindow(this, 25);
    Misc::DoEvents();
    // Only this window: another one may have been opened meanwhile.
    if (self && Loaded() == self)
        Unload();
    Misc::DoEvents();
}

// Escape and the title bar's close both call reject, so they take the same roll-up and unload path
// as Cancel.
void Options::reject() { cmd_cancel_Click(); }

void Options::cmdHelp_Click()
{
    // Opens help topic 1002 in the program's help file, with this window as the owner.
    Help::Show(QStringLiteral("Tkw5.chm"), QStringLiteral(">Small"), 1002, this);
}

