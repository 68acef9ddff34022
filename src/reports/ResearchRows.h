#pragma once
// The broker research pages of a stock as summary section bodies: splits
// ("_sp.Sh"), upgrades and downgrades ("_uph.Sh", "_dnh.Sh"), the momentum
// rating ("_mr.Sh") and broker reports ("_brp.Sh"). They have no report
// page. Each body is final: a page that is missing or lacks the section's
// markers gives NoData, as each section's rule says. Each page is read as a
// browser shows it (core/PageTree); the splits, upgrades, downgrades and
// broker reports start at the comment the site writes before their table,
// or where a page has none at their heading ("Splits", "Upgrades",
// "Downgrades", "Reports"), and read the table there (PageTree::TableAt).
#include <QByteArray>
#include <QByteArrayView>

namespace ResearchRows {

// What these sections, and the short interest, say without data.
inline const QByteArray NoData = "<FONT Size=-1>No Data Available.</FONT>";

QByteArray Splits(QByteArray page);
// Upgrades and downgrades read alike, under their own heading.
QByteArray RatingChanges(QByteArray page, QByteArrayView heading);
QByteArray Momentum(QByteArray page);
QByteArray Broker(QByteArray page);

} // namespace ResearchRows
