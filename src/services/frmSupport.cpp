/*
 * Builds the support request dialog: a scrollable column of questions above a bar of three labels
 * that act as Exit, Submit and Reset buttons, with a frame that highlights the label under the
 * mouse. The radio buttons write answer words into three strings, which SupportReport joins with
 * the text boxes into one report. SendData finds a mail server, appends the error log when the box
 * is ticked, mails the report through a frmEmail and then closes the dialog unless the send
 * failed. One dialog is tracked in a file-level pointer that Load fills and that CloseWindow and
 * the destructor clear. The dialog filters the events of itself and its children so that it sees
 * their keys first, and sending_ stops Submit, Reset and Close while a send is out.
 */
#include "services/frmSupport.h"

#include "collect/UpdateJobs.h"
#include "core/Hosts.h"
#include "core/Misc.h"
#include "core/Settings.h"
#include "core/Version.h"
#include "platform/Geometry.h"
#include "platform/HeldKey.h"
#include "platform/RunOnce.h"
#include "platform/ShortDate.h"
#include "platform/Text.h"
#include "platform/Vb.h"
#include "platform/VbInput.h"
#include "services/frmEmail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

// The tracked dialog, or null; Load reuses it.
frmSupport *g_support = nullptr;

// Answer words by button index. The connection buttons show other captions, so the first one,
// shown as Network, puts Internet in the report.
const char *const kConnectWords[] = {"Internet", "Modem", "Don't Know"};
const char *const kProxyWords[] = {"Yes", "No", "Don't Know"};
const char *const kErrorWords[] = {"Yes", "No"};

// Replaces the frame's whole style sheet, so the colour from the latest call is the only one in
// force.
void HighlightColour(QFrame *shape, const char *colour)
{
    shape->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(colour)));
}

// The window's questions scroll up and down where the screen is too low for
// all of them, so that its buttons below stay on the screen; never sideways:
// the area is as wide as its controls need. Where there is room, they take
// all of it, as they did without the area.
class QuestionArea : public QScrollArea {
public:
    explicit QuestionArea(QWidget *parent) : QScrollArea(parent)
    {
        setObjectName(QStringLiteral("QuestionArea"));
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // Never narrower than the questions plus the vertical scroll bar, since there is no sideways
    // scrolling. The least height stays the scroll area's own, so the questions may scroll.
    QSize minimumSizeHint() const override
    {
        QSize least = QScrollArea::minimumSizeHint();
        if (const QWidget *body = widget())
            least.setWidth(body->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width());
        return least;
    }
    // Asks for the full size of the questions plus the scroll bar, so where the screen allows it
    // the window opens with nothing to scroll.
    QSize sizeHint() const override
    {
        const QWidget *body = widget();
        return body ? body->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0) : QScrollArea::sizeHint();
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A control of the questions grew: the window makes room for it.
        if (watched == widget() && event->type() == QEvent::LayoutRequest) {
            // updateGeometry lets the window re-read the hints above, and Fit lays the questions
            // out again at the present width.
            updateGeometry();
            Fit();
        }
        return QScrollArea::eventFilter(watched, event);
    }

protected:
    bool viewportEvent(QEvent *event) override
    {
        // Each resize of the view refits the questions to it.
        if (event->type() == QEvent::Resize)
            Fit();
        return QScrollArea::viewportEvent(event);
    }

private:
    // As wide as the view, as tall as the view or as the questions' least
    // height at that width, whichever is more.
    void Fit()
    {
        QWidget *body = widget();
        if (!body)
            return;
        const int across = viewport()->width();
        // The height is taken for the given width, because wrapped text grows taller as it gets
        // narrower.
        const int least = body->layout() ? body->layout()->totalMinimumHeightForWidth(across)
                                         : body->minimumSizeHint().height();
        // Example: a view of 400 by 300 whose questions need 520 at 400 wide gets a body of 400 by
        // 520 and scrolls by 220. If the questions need 250, the body is 400 by 300 and fills the
        // view.
        body->resize(across, std::max(viewport()->height(), least));
    }
};

} // namespace

frmSupport::frmSupport(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSupport"));
    const QString caption = QStringLiteral("Tickerwatch Technical Support ");
    setWindowTitle(caption);
    setMouseTracking(true);
    auto *outer = new QVBoxLayout(this);
    // The questions get their own widget inside the scroll area, which is handed to the area only
    // after every control has been added.
    auto *questions = new QuestionArea(this);
    auto *body = new QWidget(questions);
    body->setObjectName(QStringLiteral("Questions"));
    auto *lay = new QVBoxLayout(body);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *heading = new QLabel(caption, this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setFont(QFont(QStringLiteral("Serif"), 14, QFont::Bold));
    lay->addWidget(heading);
    auto *intro = new QLabel(
        QStringLiteral(" If you have any questions, feel free to ask. Just click and submit for a prompt reply."), this);
    intro->setWordWrap(true);
    lay->addWidget(intro);

    auto *form = new QFormLayout;
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    form->addRow(QStringLiteral("Name:"), txtName);
    txtEmail = new QLineEdit(this);
    txtEmail->setObjectName(QStringLiteral("txtEmail"));
    form->addRow(QStringLiteral("E-Mail:"), txtEmail);
    cboSystem = new QComboBox(this);
    cboSystem->setObjectName(QStringLiteral("cboSystem"));
    form->addRow(QStringLiteral("Which operating system are you using:"), cboSystem);
    lay->addLayout(form);

    // Builds one group box of count radio buttons. Each button reports its index to handler only
    // when it turns on, so choosing a button calls the handler once, for the new choice and not
    // for the one switched off.
    auto group = [this, lay](const char *title, QRadioButton **buttons, const char *const *captions, int count,
                             const char *name, void (frmSupport::*handler)(int)) {
        auto *box = new QGroupBox(QString::fromLatin1(title), this);
        auto *row = new QHBoxLayout(box);
        for (int i = 0; i < count; ++i) {
            buttons[i] = new QRadioButton(QString::fromLatin1(captions[i]), box);
            buttons[i]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
            row->addWidget(buttons[i]);
            connect(buttons[i], &QRadioButton::toggled, this, [this, handler, i](bool on) {
                if (on)
                    (this->*handler)(i);
            });
        }
        lay->addWidget(box);
    };
    const char *const connectCaptions[] = {"Network", "Modem", "Don't Know"};
    group("How do you connect to the Internet ?", optConnect, connectCaptions, 3, "optConnect",
          &frmSupport::optConnect_Click);
    group("Are you connecting through a proxy server?", optProxy, kProxyWords, 3, "optProxy",
          &frmSupport::optProxy_Click);
    group("Did you get an error message?", optError, kErrorWords, 2, "optError", &frmSupport::optError_Click);

    // Each call adds a caption and, below it, an unwrapped plain text box with both scroll bars
    // always shown.
    auto text = [this, lay](const char *name, const char *label) {
        lay->addWidget(new QLabel(QString::fromLatin1(label), this));
        auto *edit = new QPlainTextEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        lay->addWidget(edit);
        return edit;
    };
    txtError = text("txtError", "If yes, what exactly did it say");
    txtDesc = text("txtDesc", "Please describe your problem being as specific as possible:");
    chkError = new QCheckBox(QStringLiteral("Send Error Log"), this);
    chkError->setObjectName(QStringLiteral("chkError"));
    chkError->setToolTip(QStringLiteral("Click to attach the error log"));
    // Ticked from the start, so the error log goes with the report unless the user unticks it.
    chkError->setChecked(true);
    lay->addWidget(chkError);

    questions->setWidget(body);
    outer->addWidget(questions);

    auto *bar = new QWidget(this);
    bar->setMouseTracking(true);
    auto *buttons = new QHBoxLayout(bar);
    Shape1 = new QFrame(bar);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    HighlightColour(Shape1, "rgb(255,255,0)");
    Shape1->hide();
    const char *const faces[] = {"Exit", "Submit", "Reset"};
    const char *const tips[] = {"Close (Alt X or Escape)", "Submit (Alt S)", "Reset (Alt R)"};
    // The index of each label is the case it runs in Panel1_Click: 0 is Exit, 1 is Submit and 2 is
    // Reset.
    for (int i = 0; i < 3; ++i) {
        Panel1[i] = new QLabel(QString::fromLatin1(faces[i]), bar);
        Panel1[i]->setObjectName(QStringLiteral("Panel1_%1").arg(i));
        Panel1[i]->setToolTip(QString::fromLatin1(tips[i]));
        Panel1[i]->setAlignment(Qt::AlignCenter);
        Panel1[i]->setMouseTracking(true);
        Panel1[i]->setMinimumWidth(70);
        Panel1[i]->installEventFilter(this);
        buttons->addWidget(Panel1[i]);
    }
    outer->addWidget(bar);

    // The window sees keys before its controls.
    installEventFilter(this);
    // Only widgets that exist at this point get the filter, the scroll area's own parts included.
    // Each key they receive reaches Form_KeyDown first.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    Geometry::Move(this, 0, 0, 7800, 9600);
    // Fills the system list and applies the starting answers.
    Form_Load();
}

frmSupport::~frmSupport()
{
    if (g_support == this)
        g_support = nullptr;
}

frmSupport *frmSupport::Load()
{
    if (!g_support)
        g_support = new frmSupport;
    return g_support;
}

frmSupport *frmSupport::Loaded() { return g_support; }

void frmSupport::Form_Load()
{
    // Cleared first, so a second call does not list the systems twice.
    cboSystem->clear();
    cboSystem->addItems({QStringLiteral("Windows 95"), QStringLiteral("Windows 98"), QStringLiteral("Windows NT"),
                         QStringLiteral("Windows 2000"), QStringLiteral("Other"), QStringLiteral("Don't Know")});
    Defaults();
}

// The answers a fresh window starts with, and the user's address.
void frmSupport::Defaults()
{
    // Index 1 picks the second system in the list that Form_Load adds.
    cboSystem->setCurrentIndex(1);
    optConnect[2]->setChecked(true);
    optProxy[2]->setChecked(true);
    optError[1]->setChecked(true);
    // The words are also set directly, because setChecked emits no toggled signal for a button
    // that is already on, so the handlers would not run.
    ConnectionAnswer = QStringLiteral("Don't Know");
    ProxyAnswer = QStringLiteral("Don't Know");
    ErrorAnswer = QStringLiteral("No");
    // The email box is refilled from the stored setting, so Reset restores that address rather
    // than leaving the box empty.
    Vb::Skip([this] { txtEmail->setText(Settings::Get(QStringLiteral("Email")).ToText()); });
}

// The index comes from the group builder and stays below the size of each word array: 3, 3 and 2
// buttons.
void frmSupport::optConnect_Click(int index) { ConnectionAnswer = QString::fromLatin1(kConnectWords[index]); }
void frmSupport::optProxy_Click(int index) { ProxyAnswer = QString::fromLatin1(kProxyWords[index]); }
void frmSupport::optError_Click(int index) { ErrorAnswer = QString::fromLatin1(kErrorWords[index]); }

bool frmSupport::Form_KeyDown(int keyCode, int shift)
{
    // shift is 4 for Alt alone, as VbInput gives it. Escape counts only with no modifier. Alt+S
    // gives keyCode 'S' and shift 4, so it submits and returns true. Any other key returns false.
    const bool alt = shift == 4;
    if ((keyCode == 27 && shift == 0) || (alt && keyCode == 'X'))
        CloseWindow();
    else if (alt && keyCode == 'S')
        SendData();
    else if (alt && keyCode == 'R')
        Reset();
    else
        return false;
    return true;
}

void frmSupport::Form_MouseMove()
{
    // The pointer is over the dialog itself rather than over a label, so the highlight goes.
    if (Shape1->isVisible())
        Shape1->hide();
}

void frmSupport::Panel1_Click(int index)
{
    switch (index) {
    case 0:
        CloseWindow();
        break;
    case 1:
        SendData();
        break;
    case 2:
        Reset();
        break;
    default:
        break;
    }
}

void frmSupport::Panel1_MouseMove(int index)
{
    QLabel *label = Panel1[index];
    // The frame moves only when it is hidden or sits at another label's x, so repeated moves over
    // one label change nothing. lower() keeps it beneath the label's text.
    if (!Shape1->isVisible() || Shape1->x() != label->x()) {
        Shape1->setGeometry(label->geometry());
        Shape1->show();
        Shape1->lower();
    }
    Misc::DoEvents();
}

// Pressing turns the highlight green, and releasing turns it back to yellow.
void frmSupport::Panel1_MouseDown(int) { HighlightColour(Shape1, "rgb(0,255,0)"); }
void frmSupport::Panel1_MouseUp(int) { HighlightColour(Shape1, "rgb(255,255,0)"); }

QString frmSupport::SupportReport() const
{
    // Eleven lines joined by CR LF, with a row of 41 asterisks between the error message text and
    // the note.
    return QStringList{QStringLiteral("Date: ") + ShortDate(UpdateJobs::Today()),
                       QStringLiteral("From: ") + txtName->text(),
                       QStringLiteral("Email: ") + txtEmail->text(),
                       QStringLiteral("Tickerwatch version: ") + Version::ProductTrademark,
                       QStringLiteral("Operating system: ") + cboSystem->currentText(),
                       QStringLiteral("Internet Connection: ") + ConnectionAnswer,
                       QStringLiteral("Proxy: ") + ProxyAnswer,
                       QStringLiteral("Error Message: ") + ErrorAnswer,
                       QStringLiteral("Error Descreption: ") + txtError->toPlainText(),
                       QString(41, u'*'),
                       QStringLiteral("Note: ") + txtDesc->toPlainText()}
        .join(QStringLiteral("\r\n"));
}

void frmSupport::SendData()
{
    // A send in progress can let other events run, so a second Submit during it returns at once.
    if (sending_)
        return;
    const RunOnce once(this, "SendData");
    if (!once)
        return;
    // With all four boxes empty the call returns and the dialog stays open.
    if (txtName->text().isEmpty() && txtEmail->text().isEmpty() && txtError->toPlainText().isEmpty()
        && txtDesc->toPlainText().isEmpty())
        return;
    // Asking for a server, reading the log and sending can let events run, and the dialog may be
    // deleted meanwhile. Each check of self after them returns before a deleted object is touched.
    const QPointer<frmSupport> self(this);
    bool close = true;
    try {
        QString server = Settings::Get(QStringLiteral("EmailServer")).ToText();
        // A stored server shorter than two characters counts as none, so the user is asked, and
        // only a non-empty answer is stored. With no server at all nothing is sent, but close is
        // still true, so the dialog closes.
        if (server.size() < 2) {
            server = frmEmail::AskMailServer();
            if (!self)
                return;
            if (!server.isEmpty())
                Settings::Set(QStringLiteral("EmailServer"), server);
        }
        if (!server.isEmpty()) {
            // The report always carries the stored address, not a typed one.
            txtEmail->setText(Settings::Get(QStringLiteral("Email")).ToText());
            QString report = SupportReport();
            if (chkError->isChecked()) {
                report += QStringLiteral("\r\n*************************ErrorLog***********************\r\n")
                          + Text::FromCp1252(Misc::ReadFile(Misc::ErrorLogPath()));
                Misc::DoEvents();
                if (!self)
                    return;
            }
            // Servers refuse an empty sender.
            const QString sender = txtEmail->text().isEmpty() ? QStringLiteral("-") : txtEmail->text();
            // sending_ stays set across the send and is cleared only if the dialog still exists.
            sending_ = true;
            bool sent = false;
            {
                // The mail window is owned here and destroyed at the closing brace, before self is
                // checked.
                const std::unique_ptr<frmEmail> mail(new frmEmail);
                // When offline, sent stays false, so the dialog stays open.
                if (Misc::CheckOnline())
                    sent = mail->SendEmail(server, QStringLiteral("Tickerwatch User"), sender, QStringLiteral("Zandor"),
                                           Hosts::SupportAddress,
                                           QStringLiteral("Tickerwatch Technical Support Request"), report,
                                           frmEmail::Sender::Stored);
                Misc::DoEvents();
            }
            if (!self)
                return;
            sending_ = false;
            // A request that did not go out stays on screen to be sent again.
            close = sent;
        }
    } catch (const VbError &e) {
        if (!self)
            return;
        sending_ = false;
        Misc::ErrorTraping(e, QStringLiteral("frmSupport_SendData"), false);
    }
    if (close)
        CloseWindow();
}

void frmSupport::Reset()
{
    if (sending_)
        return;
    // The email box is not cleared here because Defaults reloads it.
    txtName->clear();
    txtError->clear();
    txtDesc->clear();
    Defaults();
}

void frmSupport::CloseWindow()
{
    if (sending_)
        return;
    const RunOnce once(this, "CloseWindow");
    if (!once)
        return;
    // The roll-up may let events run; if the dialog went meanwhile, nothing else is done.
    const QPointer<frmSupport> self(this);
    Misc::RollWindow(this, 25);
    if (!self)
        return;
    // Cleared before hiding, so Load builds a new dialog even while this one waits for
    // deleteLater.
    if (g_support == this)
        g_support = nullptr;
    hide();
    deleteLater();
}

// Rejecting the dialog goes through CloseWindow, so it too waits while a send is out.
void frmSupport::reject() { CloseWindow(); }

void frmSupport::mouseMoveEvent(QMouseEvent *event)
{
    Form_MouseMove();
    QDialog::mouseMoveEvent(event);
}

bool frmSupport::eventFilter(QObject *watched, QEvent *event)
{
    // Key presses from any watched object go to Form_KeyDown through HeldKey::Ask, whose result
    // decides whether the event stops here.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        return HeldKey::Ask(
            key, [&] { return Form_KeyDown(VbInput::KeyCode(key), VbInput::Shift(key->modifiers())); });
    }
    for (int i = 0; i < 3; ++i) {
        if (watched != Panel1[i])
            continue;
        switch (event->type()) {
        case QEvent::MouseMove:
            Panel1_MouseMove(i);
            break;
        case QEvent::MouseButtonPress:
            Panel1_MouseDown(i);
            break;
        case QEvent::MouseButtonRelease: {
            // The press colour is always undone, but the click runs only when the release is
            // inside the label, so dragging off the label cancels it. Returning true keeps the
            // release from the label.
            const QPointer<QLabel> label(Panel1[i]);
            Panel1_MouseUp(i);
            if (label && label->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
                Panel1_Click(i);
            return true;
        }
        default:
            break;
        }
    }
    // Moves and presses on a label, and all other events, go on to the base filter as well.
    return QDialog::eventFilter(watched, event);
}
