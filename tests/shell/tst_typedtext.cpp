// Typed text that the program keeps or sends in its code page
// (Windows-1252): every box whose text is stored in the settings, a set,
// the portfolio or My List, or put into an address. Text the code page
// holds is kept exactly, also after a restart; text it cannot hold is
// refused with a message naming the box, and then no file changes and no
// address is opened.
#include "../portfolio/PortfolioFixture.h"
#include "../services/NewsWindow.h"
#include "common/TestRegistry.h"
#include "common/UserInput.h"
#include "core/AppFolder.h"
#include "core/Settings.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "portfolio/StkSet.h"
#include "queries/BigChart.h"
#include "queries/Reuters.h"
#include "queries/TechGraph.h"
#include "services/NetSetting.h"
#include "services/Thanks.h"
#include "shell/Options.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <functional>

using tw::test::PortfolioFixture;
using tw::test::TestEnv;

namespace {

// A box: how it comes on screen, how text is typed into it and acted on
// (OK, Apply, Close, Query, leaving it), and what the program kept or sent
// of it, read after a restart.
struct TypedBox {
    QString name; // as the refusal names it
    QString inside, outside;
    std::function<void()> open;
    std::function<void(const QString &)> act;
    std::function<QString()> kept;
    QString success = {}; // "title: text" of the one message a kept text gets
};

const QString kInside = QStringLiteral("Gr\u00fc\u00dfe \u00f8 \u20ac \u00e9");
const QString kOutside = QStringLiteral("Gr\u00fc\u00dfe \u00f8\u0142 \u0416\u0443\u043a \U0001F600");
// A proxy box holds an address: the same characters in its login.
const QString kProxyInside = QStringLiteral("http://Gr\u00fc\u00dfe:\u00f8%20\u20ac%20\u00e9@127.0.0.1:3128");
const QString kProxyOutside = QStringLiteral("http://Gr\u00fc\u00dfe:\u00f8\u0142%20\u0416\u0443\u043a@127.0.0.1:3128");

// The value of key in an address's query, as the code page's bytes read.
QString QueryValue(const QString &address, const QString &key)
{
    const qsizetype at = address.indexOf(u'?');
    for (const QString &pair : address.mid(at + 1).split(u'&')) {
        if (pair.startsWith(key + u'='))
            return Text::FromCp1252(QByteArray::fromPercentEncoding(pair.mid(key.size() + 1).toLatin1()));
    }
    return QStringLiteral("<no %1 in %2>").arg(key, address);
}

void Click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }

// Replaces a box's text key by key, beyond ASCII too.
void Type(QWidget *box, const QString &text)
{
    box->activateWindow();
    tw::test::TypeOver(box, QString());
    tw::test::TypeChars(box, text);
}

} // namespace

class tst_typedtext : public QObject {
    Q_OBJECT
    PortfolioFixture f;
    QPointer<StkSet> stkset;

    // What a new start reads: the settings store from its file, the sets
    // and the portfolio from theirs.
    void Restart()
    {
        Registry::instance().Flush();
        Registry::instance().Open(f.env->settingsFile());
    }
    QByteArray SettingsFile()
    {
        Registry::instance().Flush();
        return TestEnv::ReadAll(f.env->settingsFile());
    }
    QString Setting(const QString &name)
    {
        Restart();
        return Settings::Get(name).ToText();
    }
    QString Queued(int field)
    {
        Restart();
        return Settings::Get(QStringLiteral("Q_Message")).ToText().split(u'|').value(field);
    }
    QStringList SetSymbols()
    {
        Stock::StockTable t{};
        Stock::ReadStocks(0, t);
        QStringList out;
        for (const StockRecord &r : t)
            if (!r.Symbol.isEmpty())
                out << Text::FromCp1252(r.Symbol);
        return out;
    }
    static QString OpenedValue(const QString &key) { return QueryValue(Shell::Opened().value(0), key); }

    void OpenStkSet()
    {
        Click(f.main->Picture1[4]);
        stkset = StkSet::Loaded();
        QVERIFY(stkset && QTest::qWaitForWindowExposed(stkset));
    }
    void StkSetAction(int i) { QTest::mouseClick(stkset->lblAction[i], Qt::LeftButton, Qt::NoModifier, QPoint(3, 3)); }

    using OptionsBox = std::function<QLineEdit *(Options *)>;
    Options *OpenOptions(const OptionsBox &box)
    {
        Options *w = Options::Instance();
        w->show();
        QApplication::setActiveWindow(w);
        if (!QTest::qWaitForWindowActive(w, tw::test::DesktopMs))
            return nullptr;
        for (int i = 0; i < Options::PageCount; ++i)
            if (w->frm[i]->isAncestorOf(box(w)))
                Click(w->lblNav[i]);
        return box(w)->isVisible() ? w : nullptr;
    }
    TypedBox OptionsOk(const QString &name, const OptionsBox &box, const QString &setting)
    {
        return {name, kInside, kOutside, [this, box] { QVERIFY(OpenOptions(box)); },
                [box](const QString &typed) {
                    Options *w = Options::Loaded();
                    Type(box(w), typed);
                    Click(w->cmd_OK);
                },
                [this, setting] { return Setting(setting); }};
    }

    static NetSetting *OpenNetSetting()
    {
        NetSetting *w = NetSetting::ShowModeless();
        if (w && w->txtData[0]->text().isEmpty())
            w->txtData[0]->setText(QStringLiteral("smtp.example.org"));
        return w && QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }
    TypedBox NetSettingClose(const QString &name, std::function<QLineEdit *(NetSetting *)> box, const QString &setting)
    {
        return {name, kInside, kOutside, [] { QVERIFY(OpenNetSetting()); },
                [box](const QString &typed) {
                    NetSetting *w = NetSetting::Loaded();
                    Type(box(w), typed);
                    Click(w->cmdclose);
                },
                [this, setting] { return Setting(setting); }};
    }

    static Thanks *OpenThanks()
    {
        Thanks *w = Thanks::ShowModeless();
        return QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }

    template <typename Dialog> static Dialog *Shown(Dialog *w)
    {
        w->show();
        QApplication::setActiveWindow(w);
        return QTest::qWaitForWindowActive(w, tw::test::DesktopMs) ? w : nullptr;
    }

    QList<TypedBox> Boxes()
    {
        QList<TypedBox> boxes;
        // The settings store.
        boxes.append({QStringLiteral("New Set Name"), kInside, kOutside, [this] { OpenStkSet(); },
                      [this](const QString &typed) {
                          Dialogs::QueueInput(typed);
                          QListWidget *sets = stkset->lstSets;
                          const QPoint at = sets->visualItemRect(sets->item(3)).center();
                          QTest::mouseClick(sets->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                          QTest::mouseDClick(sets->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                      },
                      [this] {
                          Restart();
                          return Settings::GetGroup(QStringLiteral("Group3")).ToText();
                      }});
        boxes.append(OptionsOk(QStringLiteral("Email"), [](Options *w) { return w->txtEmailAddress; },
                               QStringLiteral("Email")));
        boxes.append(OptionsOk(QStringLiteral("Email server address"), [](Options *w) { return w->txtEmailServ; },
                               QStringLiteral("EmailServer")));
        boxes.append(OptionsOk(QStringLiteral("News server address"), [](Options *w) { return w->txtNewsServ; },
                               QStringLiteral("NewsServer")));
        boxes.append({QStringLiteral("Proxy server"), kProxyInside, kProxyOutside,
                      [this] {
                          Options *w = OpenOptions([](Options *o) { return o->txtProxy; });
                          QVERIFY(w);
                          QTest::mouseClick(w->chkProxy, Qt::LeftButton, Qt::NoModifier,
                                            QPoint(8, w->chkProxy->height() / 2));
                          QVERIFY(w->txtProxy->isEnabled());
                      },
                      [](const QString &typed) {
                          Options *w = Options::Loaded();
                          Type(w->txtProxy, typed);
                          QTest::keyClick(w->txtProxy, Qt::Key_Tab); // leaving the box stores it
                          QTRY_VERIFY(!w->txtProxy->hasFocus());
                      },
                      [this] { return Setting(QStringLiteral("Proxy")); }});
        boxes.append(NetSettingClose(QStringLiteral("Your e-mail server"), [](NetSetting *w) { return w->txtData[0]; },
                                     QStringLiteral("EmailServer")));
        boxes.append(NetSettingClose(QStringLiteral("Your news server"), [](NetSetting *w) { return w->txtData[1]; },
                                     QStringLiteral("NewsServer")));
        boxes.append(NetSettingClose(QStringLiteral("Your e-mail address"), [](NetSetting *w) { return w->txtData[2]; },
                                     QStringLiteral("Email")));
        TypedBox netProxy = NetSettingClose(QStringLiteral("Proxy server"), [](NetSetting *w) { return w->txtProxy; },
                                            QStringLiteral("Proxy"));
        netProxy.inside = kProxyInside;
        netProxy.outside = kProxyOutside;
        boxes.append(netProxy);
        boxes.append({QStringLiteral("Server Name"), kInside, kOutside,
                      [] {
                          News *w = tw::test::OpenNews();
                          QVERIFY(w);
                          tw::test::ClickLabel(w->lblNav[2]);
                          QVERIFY(w->txtServer->isVisible());
                      },
                      [](const QString &typed) {
                          News *w = News::Loaded();
                          Type(w->txtServer, typed);
                          Click(w->cmdApply);
                      },
                      [this] { return Setting(QStringLiteral("NewsServer")); }});
        boxes.append({QStringLiteral("Zip Code"), kInside, kOutside,
                      [this] {
                          f.env->Set(QStringLiteral("EmailServer"), QStringLiteral("smtp.example.org"));
                          QVERIFY(OpenThanks());
                      },
                      [](const QString &typed) {
                          Thanks *w = Thanks::Loaded();
                          Type(w->txtZip, typed);
                          Click(w->cmdClose);
                      },
                      [this] { return Queued(6); }});
        boxes.append({QStringLiteral("Comments"), kInside, kOutside,
                      [this] {
                          f.env->Set(QStringLiteral("EmailServer"), QStringLiteral("smtp.example.org"));
                          QVERIFY(OpenThanks());
                      },
                      [](const QString &typed) {
                          Thanks *w = Thanks::Loaded();
                          Type(w->txtComments, typed);
                          Click(w->cmdClose);
                      },
                      [this] { return Queued(9); }});
        boxes.append({QStringLiteral("Mail Server"), QStringLiteral("smtp.m\u00fcller.example"),
                      QStringLiteral("smtp.\u0142\u00f3d\u017a.example"), [] { QVERIFY(OpenThanks()); },
                      [](const QString &typed) {
                          Dialogs::QueueInput(typed);
                          Click(Thanks::Loaded()->cmdClose);
                      },
                      [this] { return Setting(QStringLiteral("EmailServer")); }});

        // A stock set and the portfolio.
        boxes.append({QStringLiteral("stock symbol"), QStringLiteral("BRK.A"), QStringLiteral("\u0141\u00d3D"),
                      [this] { OpenStkSet(); },
                      [this](const QString &typed) {
                          Dialogs::QueueInput(typed);
                          StkSetAction(0);
                          Click(stkset->cmdOK);
                      },
                      [this] { return SetSymbols().mid(2).join(u' '); }});
        boxes.append({QStringLiteral("stock symbol"), QStringLiteral("BRK.A"), QStringLiteral("\u0141\u00d3D"),
                      [this] {
                          OpenStkSet();
                          QListWidget *list = stkset->lstStk;
                          QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                            list->visualItemRect(list->item(0)).center());
                      },
                      [this](const QString &typed) {
                          Dialogs::QueueInput(typed);
                          StkSetAction(3);
                          Click(stkset->cmdOK);
                      },
                      [this] { return SetSymbols().value(0); }});
        boxes.append({QStringLiteral("Purchase Date"), QStringLiteral("30.12.2003\u00a0"),
                      QStringLiteral("30.12.2003\u2003"),
                      [this] {
                          f.TreeCommand("ACME", 2);
                          frmPurchace *d = f.Modal<frmPurchace>();
                          QVERIFY(d);
                          f.Type(d->txtShares, QStringLiteral("10"));
                      },
                      [this](const QString &typed) {
                          frmPurchace *d = f.Modal<frmPurchace>();
                          Type(d->txtDate, typed);
                          Click(d->cmdOK);
                      },
                      [] { return Text::FromCp1252(PortfolioFixture::Saved()[1].Date); }});

        // My List.
        boxes.append({QStringLiteral("Add Group"), QStringLiteral("de.alt.gr\u00fc\u00dfe"),
                      QStringLiteral("pl.rec.\u0142\u00f3d\u017a"),
                      [] {
                          TestEnv::WriteAll(AppFolder + QStringLiteral("/server.lst"), "alt.a\r\n");
                          QVERIFY(tw::test::OpenNews());
                      },
                      [](const QString &typed) {
                          News *w = News::Loaded();
                          Dialogs::QueueInput(typed);
                          tw::test::ClickLabel(w->lblGroups[17]);
                          tw::test::ClickLabel(w->lblGroups[15]);
                      },
                      [] {
                          delete News::Loaded();
                          News *w = tw::test::OpenNews();
                          return w ? tw::test::Column(w->FG_Groups, 1).mid(1).join(u' ') : QString();
                      },
                      QStringLiteral("Save List: My List was saved.")});

        // Addresses.
        boxes.append({QStringLiteral("Finding Symbol"), QStringLiteral("Caf\u00e9 M\u00fcller & S\u00f6hne"),
                      QStringLiteral("\u017babka Polska"), [this] { OpenStkSet(); },
                      [this](const QString &typed) {
                          Dialogs::QueueInput(typed);
                          StkSetAction(2);
                      },
                      [] { return OpenedValue(QStringLiteral("s")); }});
        boxes.append({QStringLiteral("Stock 1"), QStringLiteral("\u00c9T\u00c9"), QStringLiteral("\u0141\u00d3D\u0179"),
                      [] {
                          CurrentSymbol = "ACME";
                          QVERIFY(Shown(Reuters::Load()));
                      },
                      [](const QString &typed) {
                          Reuters *w = Reuters::Loaded();
                          Type(w->txtSymbol[0], typed);
                          Click(w->cmdQuery);
                      },
                      [] { return OpenedValue(QStringLiteral("symbol")); }});
        boxes.append({QStringLiteral("Symbol"), QStringLiteral("\u00c9T\u00c9"), QStringLiteral("\u0141\u00d3D\u0179"),
                      [] {
                          CurrentSymbol = "ACME";
                          QVERIFY(Shown(BigChart::Load()));
                      },
                      [](const QString &typed) {
                          BigChart *w = BigChart::Loaded();
                          Type(w->txtSbl, typed);
                          Click(w->cmdQuery);
                      },
                      [] { return OpenedValue(QStringLiteral("comp")); }});
        boxes.append({QStringLiteral("Legth"), QStringLiteral("2\u00bd"), QStringLiteral("\u0663\u0660"),
                      [] {
                          CurrentSymbol = "ACME";
                          QVERIFY(Shown(TechGraph::Load()));
                      },
                      [](const QString &typed) {
                          TechGraph *w = TechGraph::Loaded();
                          Type(w->D[0], typed);
                          Click(w->cmdQuery);
                      },
                      [] { return OpenedValue(QStringLiteral("ind")).section(u',', 2, 2); }});
        return boxes;
    }

private Q_SLOTS:
    void init()
    {
        f.StartShown();
        f.OpenSet({"ACME", "IBM"});
    }
    void cleanup()
    {
        delete stkset;
        Options::Unload();
        delete NetSetting::Loaded();
        delete Thanks::Loaded();
        delete News::Loaded();
        delete Reuters::Loaded();
        delete BigChart::Loaded();
        delete TechGraph::Loaded();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CurrentSymbol.clear();
        f.StopShown();
    }

    void typedText_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("fits");
        const QList<TypedBox> boxes = Boxes();
        for (int i = 0; i < boxes.size(); ++i) {
            const QByteArray name = boxes[i].name.toUtf8() + " (" + QByteArray::number(i) + ")";
            QTest::newRow(name + ": kept") << i << true;
            QTest::newRow(name + ": refused") << i << false;
        }
    }
    void typedText()
    {
        QFETCH(int, box);
        QFETCH(bool, fits);
        const TypedBox b = Boxes().value(box);
        b.open();
        if (QTest::currentTestFailed())
            return;
        const QString typed = fits ? b.inside : b.outside;
        const QByteArray settings = SettingsFile();
        const QByteArray set = TestEnv::ReadAll(Stock::StockSetFile(0));
        const QByteArray portfolio = TestEnv::ReadAll(Stock::PortfolioFile());
        const QByteArray myList = TestEnv::ReadAll(AppFolder + QStringLiteral("/server.lst"));
        Dialogs::Log().clear();
        Shell::Reset();
        b.act(typed);
        if (QTest::currentTestFailed())
            return;
        QStringList said;
        for (const Dialogs::Shown &s : Dialogs::Log())
            if (!s.input)
                said << s.title + QStringLiteral(": ") + s.text;
        if (fits) {
            QCOMPARE(said, b.success.isEmpty() ? QStringList() : QStringList{b.success});
            QCOMPARE(b.kept(), typed);
            return;
        }
        QCOMPARE(Shell::Opened(), QStringList());
        QCOMPARE(SettingsFile(), settings);
        QCOMPARE(TestEnv::ReadAll(Stock::StockSetFile(0)), set);
        QCOMPARE(TestEnv::ReadAll(Stock::PortfolioFile()), portfolio);
        QCOMPARE(TestEnv::ReadAll(AppFolder + QStringLiteral("/server.lst")), myList);
        QVERIFY2(said.size() == 1 && said[0].contains(b.name, Qt::CaseInsensitive),
                 qPrintable(said.join(u'\n')));
    }
};

TW_TEST(tst_typedtext)
#include "tst_typedtext.moc"
