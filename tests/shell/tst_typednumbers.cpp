// Numbers typed into every box that takes one, on desktops whose own rules
// read numbers otherwise: German, Spanish and Swiss digit groups, Austrian,
// Portuguese, French and Swedish blanks, Egyptian and Persian digits, and
// the plain desktop. A text the
// desktop reads as the program does, or not at all, is taken as the program
// reads it (the US form) or refused as on any desktop; one the desktop
// reads as another number is refused naming the box and both readings, and
// nothing is stored or sent. A box filled from a stored number shows a form
// that reads back as that number, so OK with nothing typed stores nothing
// new. (The headline dialog's date boxes hold two characters, too few for
// these texts; the technical graph's boxes send any other text as typed,
// tst_techgraph.)
#include "../portfolio/PortfolioFixture.h"
#include "common/DesktopLocale.h"
#include "common/TestRegistry.h"
#include "common/UserInput.h"
#include "core/Settings.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "platform/Vb.h"
#include "portfolio/Properties.h"
#include "portfolio/StkSet.h"
#include "queries/BigChart.h"
#include "shell/Options.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <cmath>
#include <functional>
#include <optional>

using tw::test::PortfolioFixture;
using tw::test::TestEnv;

namespace {

const char *const kDesktops[] = {"C",           "de_DE.UTF-8", "es_ES.UTF-8", "de_AT.UTF-8", "pt_PT.UTF-8",
                                 "de_CH.UTF-8", "fr_FR.UTF-8", "sv_SE.UTF-8", "ar_EG.UTF-8", "fa_IR.UTF-8"};

// What a user of one of those desktops types for a thousand, and for
// twelve and a half, and what the program reads in it (none: no number).
struct Typed {
    const char *label;
    QString text;
    std::optional<double> program;
};
const Typed kTyped[] = {
    {"point before three digits", QStringLiteral("1.000"), 1},
    {"point before three other digits", QStringLiteral("1.234"), 1.234},
    {"apostrophe", QStringLiteral("1'000"), std::nullopt},
    {"typographic apostrophe", QStringLiteral("1\u2019000"), std::nullopt},
    {"blank", QStringLiteral("1 000"), std::nullopt},
    {"no-break space", QStringLiteral("1\u00a0000"), std::nullopt},
    {"narrow no-break space", QStringLiteral("1\u202f000"), std::nullopt},
    {"decimal comma", QStringLiteral("12,5"), std::nullopt},
    {"Arabic-Indic digits", QStringLiteral("\u0661\u066c\u0660\u0660\u0660"), std::nullopt},
    {"Arabic-Indic decimals", QStringLiteral("\u0661\u0662\u066b\u0665"), std::nullopt},
    {"Persian digits", QStringLiteral("\u06f1\u066c\u06f0\u06f0\u06f0"), std::nullopt},
    {"Persian decimals", QStringLiteral("\u06f1\u06f2\u066b\u06f5"), std::nullopt},
    // A lone zero before a group mark groups nothing: no desktop reads a
    // thousands mark there, but a decimal comma after it is one.
    {"point after a lone zero", QStringLiteral("0.125"), 0.125},
    {"blank after a lone zero", QStringLiteral("0 125"), std::nullopt},
    {"comma after a lone zero", QStringLiteral("0,125"), 125},
};

// The texts each desktop reads as another number than the program does,
// with that number in the program's form. Where the decimal sign is a
// comma, a point groups digits (the C library's thousands mark in Germany,
// Spain and Austria, a user's in Portugal, France and Sweden).
QMap<QString, QString> DesktopReadings(const QByteArray &desktop)
{
    const QString thousand = QStringLiteral("1000");
    const QString eighth = QStringLiteral("0.125");
    const QMap<QString, QString> decimalComma = {{QStringLiteral("1.000"), thousand},
                                                 {QStringLiteral("1.234"), QStringLiteral("1234")},
                                                 {QStringLiteral("12,5"), QStringLiteral("12.5")},
                                                 {QStringLiteral("0,125"), eighth}};
    if (desktop.startsWith("de_DE") || desktop.startsWith("es_ES"))
        return decimalComma;
    if (desktop.startsWith("de_CH"))
        return {{QStringLiteral("1'000"), thousand}, {QStringLiteral("1\u2019000"), thousand}};
    if (desktop.startsWith("fr_FR") || desktop.startsWith("sv_SE") || desktop.startsWith("de_AT")
        || desktop.startsWith("pt_PT")) {
        QMap<QString, QString> blanks = decimalComma;
        for (const QString &blank : {QStringLiteral("1 000"), QStringLiteral("1\u00a0000"), QStringLiteral("1\u202f000")})
            blanks.insert(blank, thousand);
        return blanks;
    }
    // Arabic-Indic and Persian digits read alike to users of either, with
    // the Arabic marks.
    if (desktop.startsWith("ar_EG") || desktop.startsWith("fa_IR"))
        return {{kTyped[8].text, thousand}, {kTyped[9].text, QStringLiteral("12.5")},
                {kTyped[10].text, thousand}, {kTyped[11].text, QStringLiteral("12.5")}};
    return {};
}

// The value of key in an address's query.
QString QueryOf(const QString &address, const QString &key)
{
    for (const QString &pair : address.mid(address.indexOf(u'?') + 1).split(u'&'))
        if (pair.startsWith(key + u'='))
            return Text::FromCp1252(QByteArray::fromPercentEncoding(pair.mid(key.size() + 1).toLatin1()));
    return QString();
}

double ReadUs(const QString &text)
{
    bool ok = false;
    const double v = Vb::ParseNumber(text, &ok);
    return ok ? v : std::nan("");
}

std::optional<double> Within(double v, double low, double high)
{
    return v >= low && v <= high ? std::optional<double>(v) : std::nullopt;
}
std::optional<double> AsSingle(double v) { return double(float(v)); }

void ClickMiddle(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }

// Replaces a box's text key by key, beyond ASCII too.
void Type(QLineEdit *box, const QString &text)
{
    tw::test::TypeOver(box, QString());
    tw::test::TypeChars(box, text);
}

template <typename Dialog> Dialog *Shown(Dialog *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w, tw::test::DesktopMs) ? w : nullptr;
}

// A box a number is typed into: the box on show (its window opened where it
// is not), the button that makes the window act, what the program stored
// or sent of it, and how its window refuses a text that holds no number.
struct NumberBox {
    QString name; // as its refusals name it
    std::function<QLineEdit *()> open;
    std::function<void()> act;
    std::function<double()> taken;
    // What the box keeps of a number; none: it refuses it.
    std::function<std::optional<double>(double)> holds;
    QString refusal; // "title: text"
    bool okWaits = false; // OK stays disabled until the box holds a number
};

// A box filled from a stored number: the value stored, the box on show,
// OK, and the value stored afterwards.
struct FilledBox {
    QString name;
    std::function<void(float)> store;
    std::function<QLineEdit *()> open;
    std::function<void()> ok;
    std::function<float()> stored;
    bool rewritesFile = true; // OK writes the stored value back (a sale adds a record instead)
    bool cents = false; // shows "#,##0.00" where that reads back as the value
};

} // namespace

class tst_typednumbers : public QObject {
    Q_OBJECT
    PortfolioFixture f;

    QByteArray SettingsFile()
    {
        Registry::instance().Flush();
        return TestEnv::ReadAll(f.env->settingsFile());
    }
    QString Setting(const QString &name)
    {
        Registry::instance().Flush();
        Registry::instance().Open(f.env->settingsFile());
        return Settings::Get(name).ToText();
    }
    QList<QByteArray> Files()
    {
        return {SettingsFile(), TestEnv::ReadAll(Stock::StockSetFile(0)), TestEnv::ReadAll(Stock::PortfolioFile())};
    }
    static StockRecord SavedStock()
    {
        Stock::StockTable t{};
        Stock::ReadStocks(0, t);
        return t[0];
    }
    static QStringList Said()
    {
        QStringList said;
        for (const Dialogs::Shown &s : Dialogs::Log())
            if (!s.input)
                said << s.title + QStringLiteral(": ") + s.text;
        return said;
    }

    // The windows, each reused while it is open.
    frmPurchace *Purchase()
    {
        frmPurchace *d = f.Modal<frmPurchace>();
        if (d && d->isVisible())
            return d;
        f.modals.clear();
        PortfolioFixture::WritePortfolio({});
        f.TreeCommand("ACME", 2);
        d = f.Modal<frmPurchace>();
        if (!d)
            return nullptr;
        PortfolioFixture::Type(d->txtShares, QStringLiteral("10"));
        PortfolioFixture::Type(d->txtPrice, QStringLiteral("12"));
        PortfolioFixture::Type(d->txtComm, QStringLiteral("1"));
        return d;
    }
    StkSet *SetEditor()
    {
        StkSet *w = StkSet::Loaded();
        if (w && w->isVisible())
            return w;
        ClickMiddle(f.main->Picture1[4]);
        w = StkSet::Loaded();
        if (!w || !QTest::qWaitForWindowExposed(w))
            return nullptr;
        QTest::mouseClick(w->lstStk->viewport(), Qt::LeftButton, Qt::NoModifier,
                          w->lstStk->visualItemRect(w->lstStk->item(0)).center());
        return w;
    }
    Properties *Details()
    {
        for (Properties *w : f.main->findChildren<Properties *>())
            if (w->isVisible())
                return w;
        tw::test::DoubleClick(f.main->img[0]);
        for (Properties *w : f.main->findChildren<Properties *>())
            if (w->isVisible())
                return w;
        return nullptr;
    }
    static Options *OptionsOn(QLineEdit *(*box)(Options *))
    {
        Options *w = Options::Loaded();
        if (!w || !w->isVisible()) {
            w = Shown(Options::Instance());
            if (!w)
                return nullptr;
        }
        for (int i = 0; i < Options::PageCount; ++i)
            if (w->frm[i]->isAncestorOf(box(w)) && w->frm[i]->isHidden())
                ClickMiddle(w->lblNav[i]);
        return w;
    }
    static BigChart *Chart()
    {
        BigChart *w = BigChart::Loaded();
        return w && w->isVisible() ? w : Shown(BigChart::Load());
    }

    QList<NumberBox> NumberBoxes()
    {
        QList<NumberBox> boxes;
        const auto purchase = [this](QLineEdit *frmPurchace::*box, const QString &name,
                                     std::function<double(const TransactionRecord &)> field,
                                     std::function<std::optional<double>(double)> holds, const QString &refusal,
                                     bool okWaits) {
            return NumberBox{name,
                             [this, box] {
                                 frmPurchace *d = Purchase();
                                 return d ? d->*box : nullptr;
                             },
                             [this] { ClickMiddle(f.Modal<frmPurchace>()->cmdOK); },
                             [field] { return field(PortfolioFixture::Saved()[1]); },
                             holds,
                             refusal,
                             okWaits};
        };
        boxes << purchase(
            &frmPurchace::txtShares, QStringLiteral("Quantity"),
            [](const TransactionRecord &r) { return double(r.Shares); },
            [](double v) { return v == std::floor(v) ? Within(v, 1, 32767) : std::nullopt; },
            QStringLiteral("Number out of range: Please type a number from 1 to 32767 in \"Quantity\"."), true);
        boxes << purchase(
            &frmPurchace::txtPrice, QStringLiteral("Purchase Price"),
            [](const TransactionRecord &r) { return double(r.Price); }, AsSingle,
            QStringLiteral("Number out of range: Please type a number from 0 to 3.402823E+38 in \"Purchase Price\"."),
            false);
        boxes << purchase(
            &frmPurchace::txtComm, QStringLiteral("Trade Commission"),
            [](const TransactionRecord &r) { return double(r.Commission); }, AsSingle,
            QStringLiteral("Number out of range: Please type a number from 0 to 3.402823E+38 in \"Trade Commission\"."),
            false);

        for (int i = 0; i < 2; ++i) {
            const QString name = i == 0 ? QStringLiteral("Low") : QStringLiteral("High");
            const auto alert = [i] {
                const StockRecord r = SavedStock();
                return double(i == 0 ? r.LowAlert : r.HighAlert);
            };
            const QString refusal = QStringLiteral("Numbers only: Please type numbers in \"%1\".").arg(name);
            boxes << NumberBox{name,
                               [this, i] {
                                   StkSet *w = SetEditor();
                                   return w ? w->txtAlert[i] : nullptr;
                               },
                               [] { ClickMiddle(StkSet::Loaded()->cmdOK); },
                               alert,
                               AsSingle,
                               refusal};
            boxes << NumberBox{name,
                               [this, i] {
                                   Properties *w = Details();
                                   return w ? w->txtTarget[i] : nullptr;
                               },
                               [this] { ClickMiddle(Details()->cmdOK); },
                               alert,
                               AsSingle,
                               refusal};
        }

        const auto delay = [this](QLineEdit *(*box)(Options *), const QString &name, const QString &setting,
                                  double high, const QString &refusal) {
            return NumberBox{name,
                             [box] {
                                 Options *w = OptionsOn(box);
                                 return w ? box(w) : nullptr;
                             },
                             [] { ClickMiddle(Options::Loaded()->cmd_OK); },
                             [this, setting] { return ReadUs(Setting(setting)); },
                             [high](double v) { return Within(v, 0, high); },
                             QStringLiteral("Wrong Value: ") + refusal};
        };
        boxes << delay([](Options *w) { return w->Text1; }, QStringLiteral("Set Splash Delay"),
                       QStringLiteral("SplashDelay"), 20,
                       QStringLiteral("Set the value between 0 (None) up to 20 seconds please."));
        boxes << delay([](Options *w) { return w->Text2; }, QStringLiteral("Set Screen Saver Delay"),
                       QStringLiteral("SaverDelay"), 60,
                       QStringLiteral("Set the value between 0 (None) up to 60 minutes please."));

        boxes << NumberBox{QStringLiteral("Value"),
                           [] {
                               BigChart *w = Chart();
                               return w ? w->txtMaval : nullptr;
                           },
                           [] { ClickMiddle(BigChart::Loaded()->cmdQuery); },
                           [] { return ReadUs(QueryOf(Shell::Opened().value(0), QStringLiteral("maval"))); },
                           [](double v) { return Within(Vb::RoundHalfEven(v), -32768, 32767); },
                           QStringLiteral("Number out of range: Please type a number from -32768 to 32767 in \"Value\".")};

        return boxes;
    }

    QList<FilledBox> FilledBoxes()
    {
        QList<FilledBox> boxes;
        for (int i = 0; i < 2; ++i) {
            const QString name = i == 0 ? QStringLiteral("Low") : QStringLiteral("High");
            const auto store = [this, i](float v) {
                Stock::StockTable t{};
                t[0].Symbol = "ACME";
                t[0].Name = "ACME Corp";
                t[0].LastSale = "12";
                (i == 0 ? t[0].LowAlert : t[0].HighAlert) = v;
                QVERIFY(Stock::SaveStocks(0, t));
                f.main->mnuSet_Click(0);
            };
            const auto stored = [i] { return i == 0 ? SavedStock().LowAlert : SavedStock().HighAlert; };
            boxes << FilledBox{QStringLiteral("set editor, ") + name, store,
                               [this, i] {
                                   StkSet *w = SetEditor();
                                   return w ? w->txtAlert[i] : nullptr;
                               },
                               [] {
                                   QPointer<StkSet> w = StkSet::Loaded();
                                   ClickMiddle(w->cmdOK);
                                   QTRY_VERIFY(!w || !w->isVisible());
                               },
                               stored};
            boxes << FilledBox{QStringLiteral("stock details, ") + name, store,
                               [this, i] {
                                   Properties *w = Details();
                                   return w ? w->txtTarget[i] : nullptr;
                               },
                               [this] {
                                   QPointer<Properties> w = Details();
                                   ClickMiddle(w->cmdOK);
                                   QTRY_VERIFY(!w || !w->isVisible());
                               },
                               stored};
        }
        // Edit Transaction on the purchase's row of the log.
        const auto edit = [this](QLineEdit *frmPurchace::*box, const QString &name, float TransactionRecord::*field,
                                 bool cents) {
            return FilledBox{QStringLiteral("Edit Transaction, ") + name,
                             [this, field](float v) {
                                 tw::test::Lot lot{"ACME", "Buy", 100, 10, 5, 1};
                                 PortfolioFixture::WritePortfolio({{1, lot}});
                                 Portfolio[1].*field = v;
                                 QVERIFY(Stock::SavePortfolio());
                             },
                             [this, box] {
                                 f.modals.clear();
                                 f.main->FG_PortfolioLog();
                                 f.GridCommand(2, 0, 8);
                                 frmPurchace *d = f.Modal<frmPurchace>();
                                 return d ? d->*box : nullptr;
                             },
                             [this] { f.Ok(f.Modal<frmPurchace>()); },
                             [field] { return PortfolioFixture::Saved()[1].*field; },
                             true,
                             cents};
        };
        boxes << edit(&frmPurchace::txtPrice, QStringLiteral("price"), &TransactionRecord::Price, false);
        boxes << edit(&frmPurchace::txtComm, QStringLiteral("commission"), &TransactionRecord::Commission, true);
        // Sell Share on the lot's holdings row: the sale's commission box
        // holds the lot's.
        boxes << FilledBox{QStringLiteral("Sell Share, commission"),
                           [](float v) {
                               tw::test::Lot lot{"ACME", "Buy", 100, 10, v, 1};
                               PortfolioFixture::WritePortfolio({{1, lot}});
                           },
                           [this] {
                               f.modals.clear();
                               f.main->FG_Portfolio_All();
                               f.GridCommand(2, 0, 6);
                               frmPurchace *d = f.Modal<frmPurchace>();
                               return d ? d->txtComm : nullptr;
                           },
                           [this] { f.Ok(f.Modal<frmPurchace>()); },
                           [] { return PortfolioFixture::Saved()[2].Commission; },
                           false,
                           true};
        return boxes;
    }

private Q_SLOTS:
    void init()
    {
        f.StartShown();
        f.OpenSet({"ACME", "IBM"});
        f.WritePortfolio({});
        f.env->Set(QStringLiteral("SplashDelay"), QStringLiteral("7"));
        f.env->Set(QStringLiteral("SaverDelay"), QStringLiteral("30"));
        CurrentSymbol = "ACME";
    }
    void cleanup()
    {
        delete StkSet::Loaded();
        for (Properties *w : f.main->findChildren<Properties *>())
            delete w;
        Options::Unload();
        delete BigChart::Loaded();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CurrentSymbol.clear();
        f.StopShown();
    }

    // Each text typed into the box in turn, and OK or Query pressed.
    void typedNumber_data()
    {
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<int>("box");
        const QList<NumberBox> boxes = NumberBoxes();
        for (const char *desktop : kDesktops)
            for (int i = 0; i < boxes.size(); ++i)
                QTest::addRow("%s, %s (%d)", desktop, qPrintable(boxes[i].name), i) << QByteArray(desktop) << i;
    }
    void typedNumber()
    {
        QFETCH(QByteArray, desktop);
        QFETCH(int, box);
        TW_DESKTOP_LOCALE(locale, desktop.constData());
        const NumberBox b = NumberBoxes().value(box);
        const QMap<QString, QString> otherwise = DesktopReadings(desktop);
        for (const Typed &t : kTyped) {
            const QByteArray at = QByteArray("typed ") + t.label + ": ";
            QLineEdit *edit = b.open();
            QVERIFY2(edit && edit->isVisible(), at + "the box is not on show");
            const QList<QByteArray> before = Files();
            Dialogs::Log().clear();
            Shell::Reset();
            Type(edit, t.text);
            b.act();
            const QStringList said = Said();
            const std::optional<double> kept = t.program ? b.holds(*t.program) : std::nullopt;
            if (otherwise.contains(t.text)) {
                // Both readings named, with the text to type for the
                // desktop's (tst_desktoplocale follows the advice).
                const QString message = said.value(0);
                const QString form = otherwise[t.text];
                const bool told =
                    said.size() == 1 && message.startsWith(QStringLiteral("Numbers only: "))
                    && (t.program ? message.contains(QStringLiteral("\"%1\" in \"%2\" reads as ").arg(t.text, b.name))
                                        && message.contains(QStringLiteral(" in this program.")) && message.contains(form + QStringLiteral(" for "))
                                  : message.contains(QStringLiteral("Please type %1 in \"%2\"").arg(form, b.name)));
                QVERIFY2(told, at + said.join(u'|').toUtf8());
            } else if (kept) {
                QVERIFY2(said.isEmpty(), at + said.join(u'|').toUtf8());
                const double taken = b.taken();
                QVERIFY2(taken == *kept, at + QByteArray::number(taken, 'g', 17));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                continue;
            } else {
                const bool told = said == QStringList{b.refusal} || (b.okWaits && said.isEmpty());
                QVERIFY2(told, at + said.join(u'|').toUtf8());
            }
            // Refused: nothing stored or sent, and the box keeps the text.
            QVERIFY2(Files() == before, at + "a file changed");
            QVERIFY2(Shell::Opened().isEmpty(), at + Shell::Opened().join(u' ').toUtf8());
            QVERIFY2(edit->isVisible() && edit->text() == t.text, at + edit->text().toUtf8());
            if (!said.isEmpty())
                QTRY_VERIFY2(edit->hasFocus(), at.constData());
        }
    }

    // The box shows the stored number in a form that reads back as it (a
    // commission box its cents form where that does); OK with nothing
    // typed, five times, leaves the file as it was.
    void filledNumber_data()
    {
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<int>("box");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("shown");
        const struct {
            float value;
            const char *shown;
            const char *inCents;
        } values[] = {{1234.5677f, "1234.5677", "1234.5677"},
                      {12345678.0f, "12345678", "12,345,678.00"},
                      {0.12345678f, "0.12345678", "0.12345678"},
                      {12.5f, "12.5", "12.50"}};
        const QList<FilledBox> boxes = FilledBoxes();
        for (const char *desktop : {"C", "de_DE.UTF-8"})
            for (int i = 0; i < boxes.size(); ++i)
                for (const auto &v : values)
                    QTest::addRow("%s, %s, %s", desktop, qPrintable(boxes[i].name), v.shown)
                        << QByteArray(desktop) << i << v.value
                        << QString::fromLatin1(boxes[i].cents ? v.inCents : v.shown);
    }
    void filledNumber()
    {
        QFETCH(QByteArray, desktop);
        QFETCH(int, box);
        QFETCH(float, value);
        QFETCH(QString, shown);
        TW_DESKTOP_LOCALE(locale, desktop.constData());
        const FilledBox b = FilledBoxes().value(box);
        b.store(value);
        const QList<QByteArray> before = Files();
        for (int time = 1; time <= (b.rewritesFile ? 5 : 1); ++time) {
            QLineEdit *edit = b.open();
            QVERIFY(edit && edit->isVisible());
            QCOMPARE(edit->text(), shown);
            Dialogs::Log().clear();
            b.ok();
            QCOMPARE(Said(), QStringList());
            QCOMPARE(b.stored(), value);
            if (b.rewritesFile)
                QVERIFY2(Files() == before, qPrintable(QStringLiteral("OK %1 changed a file").arg(time)));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

TW_TEST(tst_typednumbers)
#include "tst_typednumbers.moc"
