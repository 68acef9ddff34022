/*
 * Shows one settings window for the mail choice, servers, address, dial prompt and proxy, kept in
 * g_net so ShowModeless reuses an open one. ShowModeless builds the window and runs Form_Load,
 * whose init fills the boxes and the mail choice from Settings. Toggling a control updates the
 * widgets that depend on it, and the prompt and proxy check boxes are stored at once. Close checks
 * the mail server and every box's text, stores all the values, rolls the window up, deletes it and
 * opens the Thanks window.
 */
#include "services/NetSetting.h"

#include "core/Misc.h"
#include "core/Settings.h"
#include "platform/BoxValue.h"
#include "platform/Dialogs.h"
#include "platform/Geometry.h"
#include "platform/ProxyText.h"
#include "platform/RunOnce.h"
#include "platform/Vb.h"
#include "platform/WindowSize.h"
#include "services/Thanks.h"
#include "services/frmSplash.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The open window, if any. The destructor and cmdclose_Click clear it, so Loaded does not hand out
// a deleted window.
NetSetting *g_net = nullptr;
// Shown in the server caption and offered as the InputBox default.
const QString kExampleMailServer = QStringLiteral("mail.example.net");
const QString kTitle = QStringLiteral("Tickerwatch Setting");
// Used both for the address caption and as the name reported when the address box is refused.
const QString kAddressCaption = QStringLiteral("Your e-mail address");


QString State(const QCheckBox *box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

// Accepts "True" or "False" in any case, or a number: e.g. "-1" reads true, "0" reads false, and
// an empty value reads false.
bool ReadsTrue(const RegVariant &v)
{
    const QString t = v.ToText().trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0 || t.isEmpty())
        return false;
    return Vb::CDbl(t) != 0;
}
} // namespace

// Qt::Window makes it a top-level window even when it has a parent.
NetSetting::NetSetting(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("NetSetting"));
    setWindowTitle(kTitle);
    // Qt deletes the window on close, and the destructor then clears g_net.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(14, 14, 14, 14);
    root->setSpacing(10);

    auto *mailRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        optMailServer[i] = new QRadioButton(i == 0 ? QStringLiteral("Use internal mail software")
                                                   : QStringLiteral("Use external mail software"), this);
        optMailServer[i]->setObjectName(QStringLiteral("optMailServer_%1").arg(i));
        mailRow->addWidget(optMailServer[i]);
    }
    optMailServer[0]->setChecked(true); // design state: no handler runs for it
    // Handlers react only to the button being turned on, so a change of choice runs
    // optMailServer_Click once, not twice.
    for (int i = 0; i < 2; ++i)
        connect(optMailServer[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optMailServer_Click(i);
        });
    root->addLayout(mailRow);

    auto *box = new QGroupBox(QStringLiteral("Internet settings"), this);
    auto *grid = new QGridLayout(box);
    grid->setVerticalSpacing(6);
    const char *labels[3] = {"Label1", "Label2", "Label3"};
    const QString texts[3] = {QStringLiteral("Your e-mail server (%1):").arg(kExampleMailServer),
                              QStringLiteral("Your news server (news.example.net):"),
                              kAddressCaption + QStringLiteral(" (you@example.net):")};
    // Pointers to the label members let one loop create and store all three labels.
    QLabel **labelPtr[3] = {&Label1, &Label2, &Label3};
    for (int i = 0; i < 3; ++i) {
        *labelPtr[i] = new QLabel(texts[i], box);
        (*labelPtr[i])->setObjectName(QString::fromLatin1(labels[i]));
        txtData[i] = new QLineEdit(box);
        txtData[i]->setObjectName(QStringLiteral("txtData_%1").arg(i));
        txtData[i]->setMinimumWidth(220);
        (*labelPtr[i])->setBuddy(txtData[i]);
        grid->addWidget(*labelPtr[i], i, 0);
        grid->addWidget(txtData[i], i, 1);
    }
    root->addWidget(box);

    Check1 = new QCheckBox(QStringLiteral("Prompt me to dial when connection is neaded"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    // Checked before its handler is connected, so building the window stores no Prompt value.
    Check1->setChecked(true);
    root->addWidget(Check1);
    connect(Check1, &QCheckBox::stateChanged, this, [this] { Check1_Click(); });

    auto *proxyRow = new QHBoxLayout;
    chkProxy = new QCheckBox(QStringLiteral("Use proxy server:"), this);
    chkProxy->setObjectName(QStringLiteral("chkProxy"));
    txtProxy = new QLineEdit(this);
    txtProxy->setObjectName(QStringLiteral("txtProxy"));
    txtProxy->setAccessibleName(QStringLiteral("Proxy server"));
    proxyRow->addWidget(chkProxy);
    proxyRow->addWidget(txtProxy, 1);
    root->addLayout(proxyRow);
    // Each change enables or disables the proxy text and stores ProxyE right away.
    connect(chkProxy, &QCheckBox::stateChanged, this, [this] { chkProxy_Click(); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdclose = new QPushButton(QStringLiteral("&Close"), this);
    cmdclose->setObjectName(QStringLiteral("cmdclose"));
    cmdclose->setDefault(true);
    cmdclose->setAutoDefault(true);
    cmdclose->setMinimumWidth(90);
    buttons->addWidget(cmdclose);
    root->addLayout(buttons);
    connect(cmdclose, &QPushButton::clicked, this, [this] { cmdclose_Click(); });

    // Sizing and centring come after all widgets are added, since both depend on the final layout.
    WindowSize::Natural(this);
    Geometry::CenterOnScreen(this);
}

NetSetting::~NetSetting()
{
    // Only the registered window clears g_net.
    if (g_net == this)
        g_net = nullptr;
}

NetSetting *NetSetting::Loaded() { return g_net; }

NetSetting *NetSetting::ShowModeless()
{
    // A second call shows the open window again without reloading its settings.
    if (!g_net) {
        g_net = new NetSetting;
        g_net->Form_Load();
    }
    g_net->show();
    return g_net;
}

void NetSetting::Form_Load() { init(); }

void NetSetting::init()
{
    // Each load step goes through its own Vb::Skip call, in this order: a two-second pause, the
    // splash unloaded, the three boxes filled from Settings, RunOnce and ShutDown stored, then the
    // mail choice.
    Vb::Skip([] { Misc::Sleep(2000); });
    Vb::Skip([] { frmSplash::UnloadSplash(); });
    Vb::Skip([this] { txtData[1]->setText(Settings::Get(QStringLiteral("NewsServer")).ToText()); });
    Vb::Skip([this] { txtData[0]->setText(Settings::Get(QStringLiteral("EmailServer")).ToText()); });
    Vb::Skip([this] { txtData[2]->setText(Settings::Get(QStringLiteral("Email")).ToText()); });
    Vb::Skip([] { Settings::Set(QStringLiteral("RunOnce"), QStringLiteral("1")); });
    Vb::Skip([] { Settings::Set(QStringLiteral("ShutDown"), QStringLiteral("0")); });
    Vb::Skip([this] {
        // Checking the external option fires its toggled handler, which disables the mail server
        // box and its label.
        if (ReadsTrue(Settings::Get(QStringLiteral("ExternalMailServer"))))
            optMailServer[1]->setChecked(true);
    });
    // Lets pending events, such as that toggle, run before ShowModeless shows the window.
    Misc::DoEvents();
}

void NetSetting::optMailServer_Click(int)
{
    // The mail server box and its label are enabled only while the internal mail software is
    // chosen.
    const bool internal = optMailServer[0]->isChecked();
    txtData[0]->setEnabled(internal);
    Label1->setEnabled(internal);
}

void NetSetting::Check1_Click()
{
    // Stored as "1" or "0" on every change, not only on close.
    Settings::Set(QStringLiteral("Prompt"), State(Check1));
}

void NetSetting::chkProxy_Click()
{
    txtProxy->setEnabled(chkProxy->isChecked());
    Settings::Set(QStringLiteral("ProxyE"), State(chkProxy));
}

void NetSetting::cmdclose_Click()
{
    // The roll-up yields: a second click must not run this again, and the
    // window may be closed meanwhile.
    const RunOnce once(this, "cmdclose_Click");
    if (!once)
        return;
    // self becomes null if the window is deleted while a dialog or the roll-up processes events.
    const QPointer<NetSetting> self(this);
    // With internal mail chosen and no server entered, the user is asked for one. The answer goes
    // into the box but nothing is stored, so Close has to be clicked again.
    if (txtData[0]->text().isEmpty() && optMailServer[0]->isChecked()) {
        const QString answer = Dialogs::InputBox(QStringLiteral("Enter your Email server or select 'Use external mail software'"),
                                                 QStringLiteral("Missing mail server address"), kExampleMailServer);
        if (!answer.isEmpty())
            txtData[0]->setText(answer);
        return;
    }
    // Stored in the code page: a box whose text it cannot hold is refused,
    // as is a proxy text that names no proxy, and nothing is stored.
    const std::pair<QLineEdit *, QString> stored[] = {
        {txtData[0], Label1->text().section(QStringLiteral(" ("), 0, 0)},
        {txtData[1], Label2->text().section(QStringLiteral(" ("), 0, 0)},
        {txtData[2], kAddressCaption},
        {txtProxy, txtProxy->accessibleName()}};
    // Each name is the label text before " (", e.g. "Your e-mail server (mail.example.net):" gives
    // "Your e-mail server". The first refused box ends the click with nothing stored.
    for (const auto &[box, name] : stored)
        if (!Vb::BoxText(box->text(), name, box))
            return;
    // The proxy text must also pass ProxyText's check after the shared one.
    if (!ProxyText::BoxText(txtProxy->text(), txtProxy->accessibleName(), txtProxy))
        return;
    Vb::Skip([this] { Settings::Set(QStringLiteral("Prompt"), State(Check1)); });
    // Empty news, address and server boxes keep their stored values, while the proxy text is
    // stored even when empty.
    Vb::Skip([this] {
        if (!txtData[1]->text().isEmpty())
            Settings::Set(QStringLiteral("NewsServer"), txtData[1]->text());
    });
    Vb::Skip([this] {
        if (!txtData[2]->text().isEmpty())
            Settings::Set(QStringLiteral("Email"), txtData[2]->text());
    });
    Vb::Skip([this] {
        if (!txtData[0]->text().isEmpty())
            Settings::Set(QStringLiteral("EmailServer"), txtData[0]->text());
    });
    Vb::Skip([this] { Settings::Set(QStringLiteral("Proxy"), txtProxy->text()); });
    Vb::Skip([this] { Settings::Set(QStringLiteral("ProxyE"), State(chkProxy)); });
    // Written as "True" or "False", which ReadsTrue reads back in init.
    Vb::Skip([this] {
        Settings::Set(QStringLiteral("ExternalMailServer"),
                      optMailServer[1]->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    });
    // The roll-up processes events, so the window may be gone when it returns; self guards the
    // hide and the delete.
    Misc::RollWindow(this, 25);
    if (self) {
        hide();
        // g_net is cleared before deleteLater, so a ShowModeless call during the events below
        // builds a fresh window.
        g_net = nullptr;
        deleteLater();
    }
    Misc::DoEvents();
    // The settings are stored: go on to the questionnaire even when the
    // window was closed while it rolled up.
    Thanks::ShowModeless();
    // Lets the Thanks window appear before the handler returns.
    Misc::DoEvents();
}
