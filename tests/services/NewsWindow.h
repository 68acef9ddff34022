#pragma once
// Driving the newsgroup window in tests: opening it, clicking its label
// buttons and grid rows with real mouse events, reading its grids.
#include "../shell/MouseEvents.h"
#include "common/WhenReady.h"
#include "platform/FlexGrid.h"
#include "services/News.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace tw::test {

inline News *OpenNews()
{
    News *w = News::Load();
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w, tw::test::kWorkMs) ? w : nullptr;
}

inline void ClickLabel(QWidget *label) { QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center()); }

inline void ClickRow(FlexGrid *g, int row, int col = 1)
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CellCenter(g, row, col));
}

inline void DoubleClickRow(FlexGrid *g, int row, int col = 1)
{
    const QPoint at = CellCenter(g, row, col);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, at);
}

// Whether the article asked for last came on show; the spy was made
// before it was asked for.
inline bool ArticleShown(QSignalSpy &shown) { return !shown.isEmpty() || shown.wait(kWorkMs); }

// Clicks an article's row and waits until its text is on show: it is read
// on a worker.
inline bool ShowArticle(News *w, int row)
{
    QSignalSpy shown(w, &News::ArticleShown);
    ClickRow(w->FG, row);
    return ArticleShown(shown);
}

// Column col of every row below the header.
inline QStringList Column(const FlexGrid *g, int col, int firstRow = 1)
{
    QStringList out;
    for (int r = firstRow; r < g->Rows(); ++r)
        out << g->TextMatrix(r, col);
    return out;
}

inline QString StatusOf(const News *w) { return w->StatusPanel->text(); }

} // namespace tw::test
