/*
 * Builds the tip window as one shared instance. Load creates it and runs init, which reads the
 * stored tip file, cuts it with TipText and copies the Options window's weekly box into Check1.
 * That box and the step that stores it reach this file only through two hooks that SetOptionsBox
 * fills; while they are empty, OptionsBox gives nullptr and the box code does nothing. A click on
 * Check1 writes back to that box, Get Free Tip asks the main window to start a fetch, and Close or
 * Esc rolls the window up, clears the shared pointer and deletes the window later. Each call that
 * can pump events is followed by a QPointer check, since the window can be deleted meanwhile.
 */
#include "services/frmAdviser.h"

#include "core/AppFolder.h"
#include "core/MainView.h"
#include "core/Misc.h"
#include "platform/BoxValue.h"
#include "platform/Help.h"
#include "platform/RunOnce.h"
#include "platform/Text.h"
#include "platform/Twips.h"
#include "platform/Vb.h"
#include "platform/VbColor.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The loaded window. Load sets it; the destructor and cmdClose_Click clear it only when it still
// points at that window.
frmAdviser *g_adviser = nullptr;

// Where the advice begins in the stored reply; TipText finds its first occurrence, with exact
// case.
const QByteArray kWord = "Tickerwatch";
// The box starts this many characters before the word.
constexpr qsizetype kLead = 9;

// Function-local statics build each hook on first use, whatever order static objects start in;
// both stay empty until SetOptionsBox fills them.
std::function<QCheckBox *()> &OptionsBoxHook()
{
    static std::function<QCheckBox *()> box;
    return box;
}

std::function<void()> &StoreOptionsBoxHook()
{
    static std::function<void()> store;
    return store;
}

// nullptr while no hook is set; otherwise whatever the hook returns, which may itself be nullptr.
QCheckBox *OptionsBox() { return OptionsBoxHook() ? OptionsBoxHook()() : nullptr; }

} // namespace

QByteArray frmAdviser::TipText(const QByteArray &file)
{
    QByteArray text = file;
    // LFs become blanks before CRs become CR LF; in the other order, the LF of every new CR LF
    // would turn into a blank as well.
    text.replace('\n', ' ');
    text.replace("\r", "\r\n");
    const qsizetype word = text.indexOf(kWord);
    // A missing word gives -1, and a word found before index 9 leaves no room for the lead; both
    // give an empty tip.
    if (word < kLead)
        return QByteArray();
    // The stored reply has no line end appended: only a blank that stands
    // for the file's own last line break is left off.
    const qsizetype end = file.endsWith('\n') ? text.size() - 1 : text.size();
    // Worked example: "Header\r\nTip from " plus the word plus "\r\n" becomes "Header\r\n Tip from
    // " plus the word plus "\r\n ". The word lands at 18, the slice starts at 9 and stops one
    // short of the end, giving "Tip from " plus the word plus "\r\n".
    return text.mid(word - kLead, end - (word - kLead));
}

frmAdviser::frmAdviser(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAdviser"));
    setWindowTitle(QString());
    setAutoFillBackground(true);
    VbColor::SetPaletteColor(this, QPalette::Window, QColor(224, 224, 224));

    // A heading, the credits, an unwrapped tip box that takes the spare height, the weekly box and
    // a button row; the size is set in twips at the end.
    auto *root = new QVBoxLayout(this);
    // The roll-up effect shrinks the window below its layout's minimum.
    root->setSizeConstraint(QLayout::SetNoConstraint);
    root->setContentsMargins(12, 10, 12, 10);

    Label1 = new QLabel(QStringLiteral("...The Tickerwatch Adviser..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont heading(QStringLiteral("Times New Roman"));
    heading.setPointSizeF(11.25);
    heading.setBold(true);
    heading.setItalic(true);
    Label1->setFont(heading);
    VbColor::SetForeColor(Label1, QColor(0, 0, 255));
    root->addWidget(Label1);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    VbColor::SetForeColor(Label2, QColor(64, 64, 64));
    root->addWidget(Label2);

    txtTip = new QPlainTextEdit(this);
    txtTip->setObjectName(QStringLiteral("txtTip"));
    txtTip->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtTip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    root->addWidget(txtTip, 1);

    Check1 = new QCheckBox(QStringLiteral("Weekly adviser service"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    root->addWidget(Check1);

    auto *row = new QHBoxLayout;
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setToolTip(QStringLiteral("Close This Window"));
    cmdUpdate = new QPushButton(QStringLiteral("&Get Free Tip"), this);
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    // lblInfo starts hidden but keeps its space, so showing the download note in cmdUpdate_Click
    // does not shift the Help button.
    lblInfo->hide();
    QSizePolicy keep = lblInfo->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    lblInfo->setSizePolicy(keep);
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setToolTip(QStringLiteral("Click For Help"));
    // No button turns into the default when it takes focus, so Enter does not press Close or Get
    // Free Tip through the dialog.
    for (QPushButton *b : {cmdClose, cmdUpdate, cmdHelp})
        b->setAutoDefault(false);
    row->addWidget(cmdClose);
    row->addWidget(cmdUpdate);
    row->addWidget(lblInfo, 1);
    row->addWidget(cmdHelp);
    root->addLayout(row);

    // Connected to clicked rather than to a state-change signal.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    resize(Twips::ToPixels(6300), Twips::ToPixels(5100));
}

frmAdviser::~frmAdviser()
{
    if (g_adviser == this)
        g_adviser = nullptr;
}

frmAdviser *frmAdviser::Loaded() { return g_adviser; }

// Both hooks are replaced together; an empty box hook turns the mirroring off.
void frmAdviser::SetOptionsBox(std::function<QCheckBox *()> box, std::function<void()> store)
{
    OptionsBoxHook() = std::move(box);
    StoreOptionsBoxHook() = std::move(store);
}

frmAdviser *frmAdviser::Load()
{
    if (!g_adviser) {
        g_adviser = new frmAdviser;
        // If init pumps events and the window is deleted meanwhile, the QPointer makes Load return
        // nullptr instead of a dangling pointer; the destructor has then already cleared
        // g_adviser.
        const QPointer<frmAdviser> w(g_adviser);
        w->init();
        return w; // loading the Options window yields; the window may be gone
    }
    return g_adviser;
}

void frmAdviser::init()
{
    Label2->setText(QStringLiteral("The weekly advisor service provides to you by Tesmar Advisory.\r\n"
                                   "30 years of proven high quality experienced institute."));
    // Whatever TipText returns, empty included, replaces the box text.
    const QByteArray tip = TipText(Misc::ReadFile(AppFolder + QStringLiteral("/Tip.Sh")));
    // The box keeps lines, not line-end characters: a CR LF is one break.
    txtTip->setPlainText(Text::FromCp1252(tip).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // The box mirrors the Options window's, whatever the tip file holds.
    const QPointer<frmAdviser> self(this);
    // Getting the box may load the Options window, so the window is checked again after it.
    QCheckBox *weekly = OptionsBox();
    if (!self || !weekly)
        return;
    // A VbError while the value is copied leaves Check1 as it was.
    try {
        Vb::SetBoxValue(Check1, Vb::BoxValue(weekly));
    } catch (const VbError &) {
    }
}

void frmAdviser::Check1_Click()
{
    const QPointer<frmAdviser> self(this);
    QCheckBox *weekly = OptionsBox();
    if (!self || !weekly)
        return;
    // The Update run reads the box; the user's choice is also kept for the
    // next start, as OK would keep it.
    Vb::SetBoxValue(weekly, Vb::BoxValue(Check1));
    // The store hook is optional; without it, the value is only set on the Options box.
    if (StoreOptionsBoxHook())
        StoreOptionsBoxHook()();
}

void frmAdviser::cmdUpdate_Click()
{
    const RunOnce once(this, "cmdUpdate_Click");
    if (!once)
        return;
    const QPointer<frmAdviser> self(this);
    try {
        // When CheckOnline fails, nothing is fetched, but the button is still re-enabled at the
        // end.
        if (Misc::CheckOnline() && self) {
            lblInfo->setText(QStringLiteral("Downloading Data.."));
            lblInfo->show();
            cmdUpdate->setEnabled(false);
            // Only starts the fetch: the tip is written when the site closes.
            if (MainView *m = MainView::Loaded())
                m->UpdateAdvise();
            // DoEvents lets the label paint and other events run; the window may be closed
            // meanwhile, which is why lblInfo and cmdUpdate are touched only after a self check.
            Misc::DoEvents();
            if (self)
                lblInfo->hide();
        }
    } catch (const VbError &) {
    }
    // Runs after a VbError too, so the button does not stay disabled while the window lives.
    if (self)
        cmdUpdate->setEnabled(true);
}

void frmAdviser::cmdHelp_Click()
{
    Help::Show(QStringLiteral("Tkw5.chm"), QStringLiteral(">Small"), 1007, this);
}

void frmAdviser::cmdClose_Click()
{
    const RunOnce once(this, "cmdClose_Click");
    if (!once)
        return;
    const QPointer<frmAdviser> self(this);
    // The roll-up pumps events; RunOnce keeps a second Close or Esc from entering meanwhile, and a
    // window deleted meanwhile stops here.
    Misc::RollWindow(this, 25);
    if (!self)
        return;
    // Clearing the shared pointer before done lets Load build a fresh window even before
    // deleteLater has run.
    if (g_adviser == this)
        g_adviser = nullptr;
    done(QDialog::Rejected);
    // deleteLater rather than delete, because this runs inside the window's own handler.
    deleteLater();
    Misc::DoEvents();
}

// Esc calls reject; routing it here gives Esc the same roll-up and unload as the Close button.
void frmAdviser::reject() { cmdClose_Click(); }
