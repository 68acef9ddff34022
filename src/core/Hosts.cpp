/*
 * Maps the program's site names to the host and port that its requests and links go to. A name, or
 * its alias, is looked up in a fixed table of built-in hosts. A per-user setting stored under the
 * name, then one under the alias, then one under Hosts::AllSites takes the place of the table's
 * host, and a malformed setting is passed over with a warning. Answers are cached per name, under
 * one mutex, until the registry's generation changes. Host, HostName, Port and Url each shape one
 * answer, and SetOverride checks a setting and writes it.
 */
#include "core/Hosts.h"

#include "core/Settings.h"
#include "core/mdlRegistry.h"
#include "platform/Registry.h"
#include "platform/Text.h"

#include <QHash>
#include <QMutex>
#include <QtGlobal>
#include <array>
#include <optional>

namespace {

// One row of the site table: the name callers ask by, an optional second name for the same site,
// and the built-in host used when no setting replaces it.
struct Site {
    const char *name;
    const char *alias; // the same site under the name another part of the program uses
    // The built-in host, without a port; Lookup pairs it with port 80.
    const char *host;
};

// Where one page's addresses are also completed with the other name (the
// insider-trade page's links, the filings page's documents, the option chain's
// contracts, the US index rows' quote pages), both names are one site.
constexpr std::array kSites{
    Site{"QuoteHost", "QuotePortal", "quotes.test"},
    Site{"BizNewsHost", "BusinessNewsPortal", "biznews.test"},
    Site{"OptionQuoteHost", "OptionsExchangeSite", "options.test"},
    Site{"FilingsHost", "FilingsSite", "filings.test"},
    Site{"FinancePortal", nullptr, "finance.test"},
    Site{"ResearchReportSite", nullptr, "research-reports.test"},
    Site{"ResearchSite", nullptr, "research.test"},
    Site{"BrokerReportSite", nullptr, "broker-reports.test"},
    Site{"TechSplitsSite", nullptr, "tech-splits.test"},
    Site{"ProfileSite", nullptr, "profiles.test"},
    Site{"ResearchSurprisesSite", nullptr, "surprises.test"},
    Site{"BrokerSite", nullptr, "broker.test"},
    Site{"AdviceHost", nullptr, "advice.test"},
    Site{"ChartingSite", nullptr, "charting.test"},
    Site{"MarketDataSite", nullptr, "market-data.test"},
    Site{"ExchangeSite", nullptr, "exchange.test"},
    Site{"MakerWebHost", nullptr, "www.zandor.test"},
    Site{"FilingSummaryHost", nullptr, "filing-summary.test"},
    Site{"BrokerDigestHost", nullptr, "broker-digest.test"},
    Site{"EarningsResearchHost", nullptr, "earnings-research.test"},
    Site{"SplitQuoteHost", nullptr, "split-quotes.test"},
    Site{"IntradayChartHost", nullptr, "intraday-charts.test"},
    Site{"ChartImageHost", nullptr, "chart-images.test"},
    Site{"StockPointHost", nullptr, "stockpoint.test"},
    Site{"RatioChartHost", nullptr, "ratio-charts.test"},
    Site{"MessageBoardHost", nullptr, "boards.test"},
    Site{"DiscussionSearchHost", nullptr, "discussion-search.test"},
    // The news sources of a stock's news leaves.
    Site{"InvestorNewsHost", nullptr, "investor-news.test"},
    Site{"EdgarHeadlinesHost", nullptr, "edgar-headlines.test"},
    Site{"SmartMoneyNewsHost", nullptr, "smart-money-news.test"},
    Site{"ZdNetIndustryHost", nullptr, "zdnet-industry.test"},
    Site{"QuoteCentralHost", nullptr, "quotecentral.test"},
    Site{"MarketWatchHost", nullptr, "marketwatch.test"},
    Site{"MoneyPlannerHost", nullptr, "moneyplanner.test"},
    Site{"MorningStarNewsHost", nullptr, "morningstar-news.test"},
    Site{"MontlayFullHost", nullptr, "montlay-full.test"},
    Site{"NewsAlertHost", nullptr, "news-alert.test"},
    Site{"BloombergQuoteHost", nullptr, "bloomberg-quotes.test"},
    // Broadcasters of the television and radio streams.
    Site{"BloombergTelevisionHost", nullptr, "bloomberg-tv.test"},
    Site{"FinancialTimesVideoHost", nullptr, "ft-video.test"},
    Site{"InvestorVideoHost", nullptr, "investor-video.test"},
    Site{"BbcNewsHost", nullptr, "bbc-news.test"},
    Site{"StreamingDemoHost", nullptr, "streaming-demo.test"},
    Site{"BroadcastPortalHost", nullptr, "broadcast-portal.test"},
    Site{"ZdTvHost", nullptr, "zdtv.test"},
    Site{"BloombergRadioHost", nullptr, "bloomberg-radio.test"},
    Site{"AbsBroadcastsHost", nullptr, "abs-broadcasts.test"},
    Site{"TalkRadioPortalHost", nullptr, "talk-radio-portal.test"},
    Site{"DailyRocketHost", nullptr, "daily-rocket.test"},
    Site{"AvDailyNewsHost", nullptr, "av-daily-news.test"},
    Site{"CnetRadioHost", nullptr, "cnet-radio.test"},
    Site{"AudioPortalHost", nullptr, "audio-portal.test"},
    Site{"ZdNetRadioHost", nullptr, "zdnet-radio.test"},
    // The sites of the web directory.
    Site{"NewspaperDirectorySite", nullptr, "newspaper-directory.test"},
    Site{"MagazinePortalSite", nullptr, "magazine-portal.test"},
    Site{"BostonGlobeSite", nullptr, "boston-globe.test"},
    Site{"ChicagoTribuneSite", nullptr, "chicago-tribune.test"},
    Site{"ChristianScienceMonitorSite", nullptr, "csmonitor.test"},
    Site{"LosAngelesTimesSite", nullptr, "la-times.test"},
    Site{"NandoTimesSite", nullptr, "nando-times.test"},
    Site{"NewYorkTimesSite", nullptr, "ny-times.test"},
    Site{"MercuryNewsSite", nullptr, "mercury-news.test"},
    Site{"UsaTodaySite", nullptr, "usa-today.test"},
    Site{"WashingtonPostSite", nullptr, "washington-post.test"},
    Site{"ApWireNewspaperSite", nullptr, "ap-newspaper.test"},
    Site{"BloombergSite", nullptr, "bloomberg.test"},
    Site{"BusinessWireSite", nullptr, "business-wire.test"},
    Site{"DrudgeReportSite", nullptr, "drudge-report.test"},
    Site{"NewsLinxSite", nullptr, "newslinx.test"},
    Site{"NewsPageSite", nullptr, "newspage.test"},
    Site{"NewsRealSite", nullptr, "newsreal.test"},
    Site{"PrNewswireSite", nullptr, "pr-newswire.test"},
    Site{"ReutersSite", nullptr, "reuters.test"},
    Site{"WallStreetJournalSite", nullptr, "wsj.test"},
    Site{"CnnfnSite", nullptr, "cnnfn.test"},
    Site{"CrainsSite", nullptr, "crains.test"},
    Site{"DailyDealSite", nullptr, "daily-deal.test"},
    Site{"FinancialTimesSite", nullptr, "ft.test"},
    Site{"InvestorsBusinessDailySite", nullptr, "investors-business-daily.test"},
    Site{"JournalOfCommerceSite", nullptr, "journal-of-commerce.test"},
    Site{"KiplingerSite", nullptr, "kiplinger.test"},
    Site{"LegalNewsNetworkSite", nullptr, "legal-news-network.test"},
    Site{"SingaporeBusinessTimesSite", nullptr, "singapore-business-times.test"},
    Site{"BusinessJournalsSite", nullptr, "business-journals.test"},
    Site{"HeraldTribuneSite", nullptr, "herald-tribune.test"},
    Site{"LeMondeSite", nullptr, "le-monde.test"},
    Site{"LondonTimesSite", nullptr, "london-times.test"},
    Site{"NewspaperDirectoryMirrorSite", nullptr, "newspaper-directory-2.test"},
    Site{"BusinessWeekSite", nullptr, "business-week.test"},
    Site{"Business20Site", nullptr, "business2.test"},
    Site{"CfoSite", nullptr, "cfo.test"},
    Site{"ContextSite", nullptr, "context-magazine.test"},
    Site{"EconomistSite", nullptr, "economist.test"},
    Site{"FarEastEconomicReviewSite", nullptr, "far-east-economic-review.test"},
    Site{"FastCompanySite", nullptr, "fast-company.test"},
    Site{"ForbesSite", nullptr, "forbes.test"},
    Site{"HarvardBusinessSchoolPublishingSite", nullptr, "harvard-business-publishing.test"},
    Site{"IncSite", nullptr, "inc-magazine.test"},
    Site{"IndustryWeekSite", nullptr, "industry-week.test"},
    Site{"InstitutionalInvestorSite", nullptr, "institutional-investor.test"},
    Site{"NewsweekSite", nullptr, "newsweek.test"},
    Site{"RedHerringSite", nullptr, "red-herring.test"},
    Site{"SmartMoneySite", nullptr, "smart-money.test"},
    Site{"IndustryStandardSite", nullptr, "industry-standard.test"},
    Site{"StrategyBusinessSite", nullptr, "strategy-business.test"},
    Site{"UpsideOnlineSite", nullptr, "upside-online.test"},
    Site{"UsNewsSite", nullptr, "us-news.test"},
    Site{"WiredSite", nullptr, "wired.test"},
    Site{"WorthSite", nullptr, "worth.test"},
    Site{"CioSite", nullptr, "cio.test"},
    Site{"CnetSite", nullptr, "cnet.test"},
    Site{"ComputerworldSite", nullptr, "computerworld.test"},
    Site{"ElectronicMarketsSite", nullptr, "electronic-markets.test"},
    Site{"FirstMondaySite", nullptr, "first-monday.test"},
    Site{"IntranetJournalSite", nullptr, "intranet-journal.test"},
    Site{"TechReviewSite", nullptr, "tech-review.test"},
    Site{"SlashDotSite", nullptr, "slashdot.test"},
    Site{"TechWebSite", nullptr, "techweb.test"},
    Site{"ZdnetSite", nullptr, "zdnet.test"},
    Site{"AmericanDemographicsSite", nullptr, "american-demographics.test"},
    Site{"ArtsLettersPublisherSite", nullptr, "arts-letters-publisher.test"},
    Site{"AtlanticMonthlySite", nullptr, "atlantic-monthly.test"},
    Site{"GolfDigestSite", nullptr, "golf-digest.test"},
    Site{"HarpersSite", nullptr, "harpers.test"},
    Site{"NationalGeographicSite", nullptr, "national-geographic.test"},
    Site{"SalonSite", nullptr, "salon.test"},
    Site{"ScientificAmericanSite", nullptr, "scientific-american.test"},
    Site{"SlateSite", nullptr, "slate.test"},
    Site{"MagazineDatabaseSite", nullptr, "magazine-database.test"},
    Site{"AmexSite", nullptr, "amex.test"},
    Site{"NasdaqSite", nullptr, "nasdaq.test"},
    Site{"NikkeiNetSite", nullptr, "nikkei-net.test"},
    Site{"NyseSite", nullptr, "nyse.test"},
    Site{"FuturesExchangeSite", nullptr, "futures-exchange.test"},
    Site{"SyndicateSite", nullptr, "syndicate.test"},
    Site{"DeutscheBankSite", nullptr, "deutsche-bank.test"},
    Site{"DismalScientistSite", nullptr, "dismal-scientist.test"},
    Site{"EconomicPolicyInstituteSite", nullptr, "economic-policy-institute.test"},
    Site{"AmeritradeSite", nullptr, "ameritrade.test"},
    Site{"DatekSite", nullptr, "datek.test"},
    Site{"DiscoverBrokerageSite", nullptr, "discover-brokerage.test"},
    Site{"DljDirectSite", nullptr, "dlj-direct.test"},
    Site{"EtradeSite", nullptr, "etrade.test"},
    Site{"FidelitySite", nullptr, "fidelity.test"},
    Site{"SchwabSite", nullptr, "schwab.test"},
    Site{"TdWaterhouseSite", nullptr, "td-waterhouse.test"},
    Site{"BankRateMonitorSite", nullptr, "bank-rate-monitor.test"},
    Site{"GovernmentDirectorySite", nullptr, "government-directory.test"},
    Site{"UniversityFinanceSite", nullptr, "university-finance.test"},
    Site{"InternetBankingIndexSite", nullptr, "internet-banking-index.test"},
    Site{"LehmanResearchSite", nullptr, "lehman-research.test"},
    Site{"MerrillLynchResearchSite", nullptr, "merrill-lynch-research.test"},
    Site{"MorganStanleySite", nullptr, "morgan-stanley.test"},
    Site{"PaineWebberSite", nullptr, "paine-webber.test"},
    Site{"SalomonSmithBarneySite", nullptr, "salomon-smith-barney.test"},
    Site{"SgCowenSite", nullptr, "sg-cowen.test"},
    Site{"BureauOfLaborSite", nullptr, "bureau-of-labor.test"},
    Site{"CyberAtlasSite", nullptr, "cyber-atlas.test"},
    Site{"FedstatsSite", nullptr, "fedstats.test"},
    Site{"StatisticsLibrarySite", nullptr, "statistics-library.test"},
    Site{"PopulationLookupSite", nullptr, "population-lookup.test"},
    Site{"EconomicResearchDataSite", nullptr, "economic-research-data.test"},
    Site{"CensusBureauSite", nullptr, "census-bureau.test"},
    Site{"StatisticsUsaSite", nullptr, "statistics-usa.test"},
    Site{"DocumentsCenterSite", nullptr, "documents-center.test"},
    Site{"CorpFinetSite", nullptr, "corpfinet.test"},
    Site{"BusinessSchoolSite", nullptr, "business-school.test"},
    Site{"FinWebSite", nullptr, "finweb.test"},
    Site{"InvestORamaSite", nullptr, "invest-o-rama.test"},
    Site{"IomaSite", nullptr, "ioma.test"},
    Site{"ResearchLinksSite", nullptr, "research-links.test"},
    Site{"IndividualInvestorsSite", nullptr, "individual-investors.test"},
    Site{"CdaInsiderWatchSite", nullptr, "cda-insider-watch.test"},
    Site{"FinalBellSite", nullptr, "final-bell.test"},
    Site{"FirstCallSite", nullptr, "first-call.test"},
    Site{"InvestoolsSite", nullptr, "investools.test"},
    Site{"MicrosoftInvestorSite", nullptr, "microsoft-investor.test"},
    Site{"MoneyNetSite", nullptr, "moneynet.test"},
    Site{"MorningstarSite", nullptr, "morningstar.test"},
    Site{"MotleyFoolSite", nullptr, "motley-fool.test"},
    Site{"TheStreetSite", nullptr, "the-street.test"},
    Site{"ZacksSite", nullptr, "zacks.test"},
    Site{"AlertIpoPublisherSite", nullptr, "alert-ipo-publisher.test"},
    Site{"IpoCentralSite", nullptr, "ipo-central.test"},
    Site{"IpoMavenSite", nullptr, "ipo-maven.test"},
    Site{"ScreenerHost", nullptr, "screener.test"},
    Site{"ChartHost", nullptr, "charts.test"},
    Site{"TechGraphHost", nullptr, "tech-graphs.test"},
    Site{"HeadlineHost", nullptr, "headlines.test"},
};

// A resolved address. The port stays 80 unless a setting gives one, and Parse lets through only 1
// to 65535, so Port can use 0 to mean no address.
struct Endpoint {
    QString host;
    quint16 port = 80;
};

// Returns the first row whose name or alias matches as Text::SameName judges, or nullptr when none
// does. It is a linear scan over the whole table, so Resolve's cache spares repeated scans for the
// same name.
const Site *Find(const QString &name)
{
    for (const Site &s : kSites)
        if (Text::SameName(name, QString::fromLatin1(s.name))
            || (s.alias && Text::SameName(name, QString::fromLatin1(s.alias))))
            return &s;
    // Lookup treats an unknown name as a fault, and SetOverride refuses it.
    return nullptr;
}

// The host goes into request lines and browser addresses, so only the
// characters of a host name or an IPv4 address pass.
bool IsHostName(const QString &h)
{
    // A value such as ":8080" leaves an empty host, which is refused here.
    if (h.isEmpty())
        return false;
    // Only ASCII letters and digits plus '.', '-' and '_' pass, so a blank, '/' or '@' fails the
    // whole value, e.g. "host/x" or "user@host".
    for (QChar c : h)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'.' && c != u'-' && c != u'_')
            return false;
    return true;
}

// Reads "host" or "host:port" into an Endpoint, or returns nullopt when the port or the host is
// bad.
std::optional<Endpoint> Parse(const QString &value)
{
    const QString v = value.trimmed();
    // The last colon splits off the port, so "proxy.test:8080" gives host "proxy.test" and port
    // 8080. With "a:b:8080" the host is "a:b", which IsHostName refuses.
    const qsizetype colon = v.lastIndexOf(u':');
    // Without a colon the whole trimmed value is the host on port 80, e.g. "proxy.test".
    Endpoint e{colon < 0 ? v : v.left(colon), 80};
    if (colon >= 0) {
        bool ok = false;
        const uint port = v.mid(colon + 1).toUInt(&ok);
        // "host:" fails to read an empty number, and "host:0" or "host:70000" is out of range.
        // Each refuses the whole value rather than falling back to port 80.
        if (!ok || port == 0 || port > 65535)
            return std::nullopt;
        e.port = quint16(port);
    }
    if (!IsHostName(e.host))
        return std::nullopt;
    return e;
}

// Reads the per-user setting named valueName under Settings::HostsPath. It returns nullopt when
// the text is empty or does not parse.
std::optional<Endpoint> Override(const QString &valueName)
{
    const QString text = mdlRegistry::QueryValue(mdlRegistry::HKEY_CURRENT_USER, Settings::HostsPath, valueName).ToText();
    // An empty text means no override and passes silently; only a non-empty text that Parse
    // refuses is warned about.
    if (text.isEmpty())
        return std::nullopt;
    auto e = Parse(text);
    // The malformed value is otherwise ignored, so Lookup goes on to the next setting or to the
    // built-in host.
    if (!e)
        qWarning("Hosts: ignoring the malformed value \"%s\" of %s", qPrintable(text), qPrintable(valueName));
    return e;
}

// Resolves a name without the cache. The first source that yields an Endpoint wins: the setting
// under the table's name, then under its alias, then under Hosts::AllSites, and last the table's
// host on port 80.
std::optional<Endpoint> Lookup(const QString &name)
{
    const Site *s = Find(name);
    // With asserts enabled an unknown name stops the program here; without them, the warning below
    // is given and nullopt is returned.
    Q_ASSERT_X(s, "Hosts", qPrintable(QStringLiteral("unknown site name ") + name));
    if (!s) {
        qWarning("Hosts: unknown site name %s", qPrintable(name));
        return std::nullopt;
    }
    // The setting is read under the table's spelling, not the caller's, so asking by alias still
    // tries the name first. For example, Lookup("QuotePortal") reads "QuoteHost", then
    // "QuotePortal", then AllSites.
    if (auto e = Override(QLatin1String(s->name)))
        return e;
    if (s->alias)
        if (auto e = Override(QLatin1String(s->alias)))
            return e;
    // One AllSites setting, e.g. "localhost:8080", sends every site that has no setting of its own
    // to that one address.
    if (auto e = Override(Hosts::AllSites))
        return e;
    return Endpoint{QLatin1String(s->host), 80};
}

// A run asks for a site's address three times a page: the answers are kept
// until the settings store changes.
std::optional<Endpoint> Resolve(const QString &name)
{
    // Function-local statics are made once, on the first call, and shared by every caller; the
    // mutex guards the generation and the map together.
    static QMutex lock;
    static quint64 generation = 0;
    static QHash<QString, Endpoint> known;
    // The lock is held across Lookup and its settings reads, so concurrent callers wait for one
    // another rather than read the store side by side.
    const QMutexLocker locker(&lock);
    const quint64 now = Registry::instance().Generation();
    // Any change of the generation empties the whole cache, so a new setting for one site makes
    // every site be looked up again.
    if (now != generation) {
        known.clear();
        generation = now;
    }
    // The key is the caller's string as given, so "QuoteHost" and "QuotePortal" are cached apart
    // even though they resolve alike.
    if (const auto it = known.constFind(name); it != known.constEnd())
        return *it;
    // Only a known name has an address; an unknown one is a fault, told
    // each time.
    const std::optional<Endpoint> e = Lookup(name);
    if (e)
        known.insert(name, *e);
    return e;
}

} // namespace

namespace Hosts {

// Returns the host with its port for use in an address: port 80 is left out, so "quotes.test"
// stays bare, while an override on port 8080 gives "quotes.test:8080". An unknown name gives an
// empty string.
QString Host(const QString &name)
{
    const auto e = Resolve(name);
    if (!e)
        return QString();
    return e->port == 80 ? e->host : e->host + u':' + QString::number(e->port);
}

// Returns the host without its port, or an empty string for an unknown name.
QString HostName(const QString &name)
{
    const auto e = Resolve(name);
    return e ? e->host : QString();
}

// Returns 0 for an unknown name, a value no Endpoint holds, since Parse refuses port 0 and the
// built-in port is 80.
quint16 Port(const QString &name)
{
    const auto e = Resolve(name);
    return e ? e->port : 0;
}

// Builds a full http address for the site, or returns an empty string when the site has none, so
// callers can test for failure with isEmpty.
QString Url(const QString &name, const QString &pathAndQuery)
{
    const QString host = Host(name);
    if (host.isEmpty())
        return QString();
    const QString path = pathAndQuery.startsWith(u'/') ? pathAndQuery : u'/' + pathAndQuery;
    return QStringLiteral("http://") + host + path;
}

// Lists every name Find accepts, in table order, with each alias straight after its site's name;
// Hosts::AllSites is not among them.
QStringList Names()
{
    QStringList out;
    for (const Site &s : kSites) {
        out << QLatin1String(s.name);
        if (s.alias)
            out << QLatin1String(s.alias);
    }
    return out;
}

// Stores value as the setting for name, after checks that mirror Lookup's reads. It returns false
// when name is neither AllSites nor in the table, when value does not parse, or when the key or
// value cannot be written.
bool SetOverride(const QString &name, const QString &value)
{
    if ((name != AllSites && !Find(name)) || !Parse(value))
        return false;
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\") + Settings::HostsPath;
    Registry &reg = Registry::instance();
    // CreateKey runs first so the value has a key to go under. The value is stored trimmed, and
    // Parse trims as well, so " host:81 " and "host:81" read alike.
    return reg.CreateKey(key) && reg.SetValue(key, name, Registry::Value{Registry::Sz, value.trimmed().toLatin1()});
}

QString MakerHomePage() { return Url(QStringLiteral("MakerWebHost"), QStringLiteral("/")); }

} // namespace Hosts
