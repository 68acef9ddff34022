#pragma once
// The Update run's per-stock downloaders of the research pages (splits,
// upgrades, downgrades, momentum rating, broker reports, short interest) and
// of the company profile; the main window's members of the same names call
// them.
#include "core/MainView.h"

namespace ResearchJobs {

void UpdateSplit(MainView &main);
void UpdateUPH(MainView &main);
void UpdateDNH(MainView &main);
void UpdateNMR(MainView &main);
void UpdateBRP(MainView &main);
void UpdateSI(MainView &main);
void UpdateProfile(MainView &main);

// The pages each of them asks for, in its order (MainView::FetchAhead).
MainView::Pages SplitPages(const MainView &main);
MainView::Pages UPHPages(const MainView &main);
MainView::Pages DNHPages(const MainView &main);
MainView::Pages NMRPages(const MainView &main);
MainView::Pages BRPPages(const MainView &main);
MainView::Pages SIPages(const MainView &main);
MainView::Pages ProfilePages(const MainView &main);

} // namespace ResearchJobs
