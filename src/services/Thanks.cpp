/*
 * Shows the feedback questionnaire as a single modeless window and turns its answers into one
 * record kept in the settings. ShowModeless creates the window once, fills its lists through
 * Form_Load and then only shows it again; g_thanks points at that window until Close or the
 * destructor clears it. Close, by button or by window frame, checks the typed text, queues the
 * record through SendData, and on a first run also loads the portfolio and opens the main window
 * before the questionnaire rolls away and is deleted.
 */
#include "services/Thanks.h"

#include "collect/UpdateJobs.h"
#include "core/MainView.h"
#include "core/Misc.h"
#include "core/Settings.h"
#include "core/Stock.h"
#include "core/Version.h"
#include "platform/BoxValue.h"
#include "platform/RunOnce.h"
#include "platform/ShortDate.h"
#include "platform/Vb.h"
#include "platform/WindowSize.h"
#include "services/frmEmail.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The one loaded questionnaire, or null; ShowModeless sets it, and cmdClose_Click and the
// destructor clear it, so the next ShowModeless builds a new window.
Thanks *g_thanks = nullptr;

// A function-local static, so the opener exists on first use whatever order the program's statics
// are built in; an empty function means Close opens no main window.
std::function<void()> &MainWindowOpener()
{
    static std::function<void()> open;
    return open;
}

const char *const kCountries[] = {
    "Afghanistan", "Albania", "Algeria", "American Samoa", "Andorra", "Angola", "Anguilla", "Antigua And Barbuda",
    "Argentina", "Armenia", "Aruba", "Australia", "Austria", "Azerbaijan", "Bahamas", "Bahrain", "Bangladesh",
    "Barbados", "Belarus", "Belgium", "Belize", "Benin", "Bermuda", "Bhutan", "Bolivia", "Bosnia And Herzegovina",
    "Botswana", "Brazil", "British Indian Ocean Terr.", "Brunei Darussalam", "Bulgaria", "Burkina Faso", "Burundi",
    "Cambodia", "Cameroon", "Canada", "Cape Verde", "Cayman Islands", "Central African Rep.", "Chad", "Chile",
    "China", "Christmas Island", "Cocos (Keeling) Islands", "Colombia", "Comoros", "Congo",
    "Congo, The Democratic Rep.", "Cook Islands", "Costa Rica", "Cote D'Ivoire", "Croatia(Hrvatska)", "Cuba",
    "Cyprus", "Czech Republic", "Denmark", "Djibouti", "Dominica", "Dominican Republic", "Ecuador", "Egypt",
    "El Salvador", "Equatorial Guinea", "Eritrea", "Estonia", "Ethiopia", "Falkland Isls. (Malvinas)",
    "Faroe Islands", "Fiji", "Finland", "France", "French Antilles", "French Guiana", "French Polynesia", "Gabon",
    "Gambia", "Georgia", "Germany", "Ghana", "Gibraltar", "Greece", "Greenland", "Grenada", "Guadeloupe", "Guam",
    "Guatamala", "Guinea", "Guinea - Bissau", "Guyana", "Haiti", "Honduras", "Hong Kong", "Hungary", "Iceland",
    "India", "Indonesia", "Iran", "Iraq", "Ireland", "Israel", "Italy", "Jamaica", "Japan", "Jordan", "Kazakhstan",
    "Kenya", "Kiribati Republic", "Korea(North)", "Korea (Repulic of)", "Kuwait", "Kyrgyztan", "Laos", "Latvia",
    "Lebanon", "Lesotho", "Liberia", "Libya", "Liechtenstein", "Lithuania", "Luxembourg", "Macau", "Macedonia",
    "Madagascar", "Malawi", "Malaysia", "Maldives", "Mali", "Malta", "Marshall Islands", "Martinique",
    "Mauritania", "Mauritius", "Mayotte Island", "Mexico", "Micronesia, Fed.States", "Maldova", "Monaco",
    "Mongolia", "Montserrat", "Morocco", "Mozambique", "Myanmar", "Namibia", "Nauru", "Nepal", "Netherlands",
    "Netherlands Antilles", "New Caledonia", "New Zealand", "Nicaragua", "Niger", "Nigeria", "Niue",
    "Norfolk Island", "Norway", "Oman", "Pakistan", "Palau", "Panama", "Papua New Guinea", "Peru", "Philippines",
    "Poland", "Portugal", "Puerto Rico", "Qatar", "Reunion Island", "Romania", "Russia", "Rwanda",
    "Saint Kitts and Nevis", "Saint Lucia", "Samoa", "San Marino", "Sao Tome and Principe", "Saudi Arabia",
    "Senegal Republic", "Seychelle Islands", "Sierra Leone", "Singapore", "Slovak Republic", "Slovenia",
    "Solomon Islands", "Somalia", "South Africa", "Spain", "Sri Lanka", "St.Helena", "St.Pierre And Miquelon",
    "St.Vincent & Grenadines", "Sudan", "Suriname", "Swaziland", "Sweden", "Switzerland", "Syria",
    "Taiwan, Rep. of China", "Tajikistan", "Tanzania", "Thailand", "Togo", "Tokelau", "Tonga",
    "Trinidad And Tobago", "Tunisia", "Turkey", "Turkmenistan", "Turks & Caicos Isls.", "Tuvalu", "Uganda",
    "Ukraine", "United Arab Emirates", "United Kingdom", "United States", "U.S. Virgin Islands", "Uruguay",
    "Uzbekistan", "Vanuatu", "Vatican City", "Venezuela", "Vietnam", "Wallis & Futuna Isls.", "Yemen",
    "Yugoslavia", "Zambia", "Zimbabwe"
};

const char *const kWhere[] = {
    "I saw a commercial banner", "I read a magazine article", "I read a newspaper article",
    "I have seen it in a software site", "I heard about it in a chat", "I heard in the newsgroups",
    "I heard in the message board", "A friend recommends me", "I'm long time Tickerwatch user",
    "I forced to use it."};

// How many typed lines the comments box shows at the least.
constexpr int CommentLines = 3;

// N comes from the array itself, so each fixed list passes without a separate count.
template <size_t N> void Fill(QComboBox *box, const char *const (&items)[N])
{
    // Clearing first keeps a second Form_Load from adding every answer twice.
    box->clear();
    for (const char *item : items)
        box->addItem(QString::fromLatin1(item));
    // No answer is chosen for the user.
    box->setCurrentIndex(-1);
}

} // namespace

Thanks::Thanks(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Thanks"));
    setWindowTitle(QStringLiteral("Thank you for using Tickerwatch"));
    // The frame's close is ignored in closeEvent, so this deletion only follows a close that is
    // not ignored; cmdClose_Click deletes the window itself with deleteLater.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(14, 14, 14, 14);
    auto *greeting = new QLabel(QStringLiteral("Thank you for choosing Tickerwatch. The fastest and smarter way to "
                                               "collect finance information from the web"),
                                this);
    greeting->setObjectName(QStringLiteral("lblGreeting"));
    greeting->setFont(QFont(QStringLiteral("Serif"), 12, QFont::Bold));
    greeting->setWordWrap(true);
    lay->addWidget(greeting);
    auto *ask = new QLabel(QStringLiteral("In order to better serve you and help us keep Tickerwatch up-to-date, "
                                          "Please answer these few questions:"),
                           this);
    ask->setWordWrap(true);
    lay->addWidget(ask);

    auto *form = new QFormLayout;
    // Each question is a combo box named after its control and added as a labelled row in the
    // form, in the order of the calls below.
    auto list = [this, form](const char *name, const char *question) {
        auto *box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        form->addRow(QString::fromLatin1(question), box);
        return box;
    };
    cboGroup = list("cboGroup", "What is your age group?");
    cboGender = list("cboGender", "What is your gender?");
    cboCountry = list("cboCountry", "What country you live in?");
    txtZip = new QLineEdit(this);
    txtZip->setObjectName(QStringLiteral("txtZip"));
    form->addRow(QStringLiteral("Zip Code?"), txtZip);
    cboPar = list("cboPar", "Have you purchased anything on the Internet before?");
    cboWhere = list("cboWhere", "Where did you hear about us? ");
    txtComments = new QPlainTextEdit(this);
    txtComments->setObjectName(QStringLiteral("txtComments"));
    // Without wrapping, a typed line stays one line, and the record keeps only the user's own line
    // ends.
    txtComments->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtComments->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Across the window under its caption, and never lower than a few typed
    // lines: on a small screen the window gives up its room elsewhere.
    form->addRow(new QLabel(QStringLiteral("Comments:"), this));
    form->addRow(txtComments);
    // Room for three lines plus the document margin and frame on both sides and the horizontal
    // scroll bar: with a line spacing of 16, margin 4, frame 1 and a 17-pixel bar, that is 48 + 8
    // + 2 + 17 = 75 pixels.
    txtComments->setMinimumHeight(CommentLines * txtComments->fontMetrics().lineSpacing()
                                  + 2 * int(txtComments->document()->documentMargin())
                                  + 2 * txtComments->frameWidth()
                                  + txtComments->horizontalScrollBar()->sizeHint().height());
    lay->addLayout(form);

    lay->addWidget(new QLabel(QStringLiteral("Private Policy"), this));
    auto *policy = new QPlainTextEdit(this);
    policy->setObjectName(QStringLiteral("txtPolicy"));
    policy->setReadOnly(true);
    policy->setPlainText(QStringLiteral("The information you provide will be \nheld in strict confidence.\nFor more "
                                        "information, please see our \nInternet privacy policy\n"));
    policy->setMaximumHeight(80);
    lay->addWidget(policy);

    chkPrompt = new QCheckBox(QStringLiteral("Don't Show this massage anymore."), this);
    chkPrompt->setObjectName(QStringLiteral("chkPrompt"));
    lay->addWidget(chkPrompt);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    row->addWidget(cmdClose);
    lay->addLayout(row);
    // Every change of the box is written straight to the settings, the one done by Form_Load's
    // setChecked included.
    connect(chkPrompt, &QCheckBox::stateChanged, this, [this] { chkPrompt_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    WindowSize::Natural(this);
}

Thanks::~Thanks()
{
    if (g_thanks == this)
        g_thanks = nullptr;
}

Thanks *Thanks::Loaded() { return g_thanks; }

void Thanks::SetMainWindowOpener(std::function<void()> open) { MainWindowOpener() = std::move(open); }

// A second call neither builds nor reloads anything; it shows the same window again with the
// answers it already holds.
Thanks *Thanks::ShowModeless()
{
    if (!g_thanks) {
        g_thanks = new Thanks;
        g_thanks->Form_Load();
    }
    g_thanks->show();
    return g_thanks;
}

void Thanks::Form_Load()
{
    try {
        const RegVariant v = Settings::Get(QStringLiteral("Thanks"));
        // With no stored value the box starts checked; otherwise any nonzero number checks it.
        chkPrompt->setChecked(v.IsEmptyText() ? true : v.ToNumber() != 0);
        const char *const groups[] = {"16-24", "25-33", "34-42", "43-51", "52-60", "61+"};
        const char *const genders[] = {"Male", "Female"};
        const char *const yesNo[] = {"Yes", "No"};
        Fill(cboGroup, groups);
        Fill(cboGender, genders);
        Fill(cboPar, yesNo);
        Fill(cboCountry, kCountries);
        Fill(cboWhere, kWhere);
    } catch (const VbError &e) {
        Misc::ErrorTraping(e, QStringLiteral("Thanks_Form_Load"), false);
    }
}

void Thanks::chkPrompt_Click()
{
    Settings::Set(QStringLiteral("Thanks"), chkPrompt->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

QString Thanks::FeedbackRecord() const
{
    // Minor and Revision are run together after the dot: Major 2, Minor 1, Revision 3 gives
    // "2.13".
    const QString version =
        QStringLiteral("%1.%2%3").arg(Version::Major).arg(Version::Minor).arg(Version::Revision);
    QString comments = txtComments->toPlainText();
    // Comment lines end in CR LF in the record, as they leave QPlainTextEdit with LF alone.
    comments.replace(u'\n', QStringLiteral("\r\n"));
    // The order of the fields is the record's layout: version, date, stored e-mail, the five
    // answers in form order with the zip code among them, then the comments.
    return QStringList{version,
                       ShortDate(UpdateJobs::Today()),
                       Settings::Get(QStringLiteral("Email")).ToText(),
                       cboGroup->currentText(),
                       cboGender->currentText(),
                       cboCountry->currentText(),
                       txtZip->text(),
                       cboPar->currentText(),
                       cboWhere->currentText(),
                       comments}
        .join(u'|');
}

bool Thanks::SendData()
{
    try {
        const QString server = Settings::Get(QStringLiteral("EmailServer")).ToText();
        // A server name shorter than two characters counts as none, so the user is asked for one
        // before anything is queued.
        if (server.size() < 2) {
            // The question may let the user close this window meanwhile; the QPointer tells
            // whether it still exists before the answer is stored.
            const QPointer<Thanks> self(this);
            const QString answer = frmEmail::AskMailServer();
            if (answer.isEmpty() || !self || !Settings::Set(QStringLiteral("EmailServer"), answer))
                return false;
        }
        // The result is whether the store took the record.
        return Settings::Set(QStringLiteral("Q_Message"), FeedbackRecord());
    } catch (const VbError &e) {
        Misc::ErrorTraping(e, QStringLiteral("Thanks_SendData"), false);
    }
    return false;
}

void Thanks::cmdClose_Click()
{
    // Every step yields: a second click must not run this again, and the
    // window may be closed meanwhile; the road to the main window goes on.
    const RunOnce once(this, "cmdClose_Click");
    // A run already in progress makes this call return at once.
    if (!once)
        return;
    // The answers wait in the settings, in the code page: a box whose text
    // it cannot hold is refused, and the window stays for the user to mend.
    if (!Vb::BoxText(txtZip->text(), QStringLiteral("Zip Code"), txtZip)
        || !Vb::BoxText(txtComments->toPlainText(), QStringLiteral("Comments"), txtComments))
        return;
    // The steps below run events, which may delete this window, so it is reached only through this
    // pointer from here on.
    const QPointer<Thanks> self(this);
    // Only the first run comes here without a main window on screen.
    const MainView *main = MainView::Loaded();
    const QWidget *shown = main ? main->Widget() : nullptr;
    // No main view, or one that is hidden, counts as the first run.
    const bool firstRun = !shown || !shown->isVisible();
    try {
        // Close goes on whether or not the record was queued.
        SendData();
        Misc::DoEvents();
        if (firstRun) {
            // The portfolio is read before the main window opens, and the stocks only after this
            // window has gone.
            Stock::ReadPortfolio();
            Misc::DoEvents();
            if (MainWindowOpener())
                MainWindowOpener()();
            Misc::DoEvents();
        }
        if (self)
            Misc::RollWindow(self, 25);
        if (self) {
            self->hide();
            // Cleared before the deletion happens, so a ShowModeless call in between builds a new
            // window.
            g_thanks = nullptr;
            self->deleteLater();
        }
        if (firstRun) {
            Stock::ReadStocks();
            Misc::DoEvents();
        }
    } catch (const VbError &e) {
        Misc::ErrorTraping(e, QStringLiteral("Thanks_cmdclose_Click"), false);
    }
}

void Thanks::closeEvent(QCloseEvent *event)
{
    // Ignoring the close leaves the decision to cmdClose_Click: when the zip code or comments are
    // refused, the window stays open to be corrected.
    event->ignore();
    cmdClose_Click();
}
