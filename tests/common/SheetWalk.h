#pragma once
// Every sheet and list a new user can open once an Update has fetched the
// sample site's pages: the market ones by their tree keys, the stock ones by
// their fillers (of the current symbol).
#include "shell/frmMain.h"

namespace tw::test {

inline const char *const kMarketKeys[] = {
    "up",        "down",      "ci",       "sup",      "win",      "los",      "pg",       "pl",     "vg",
    "vl",        "52h",       "52l",      "mas",      "lmm",      "pg_N",     "mas_A",    "brdt",   "brpu_Q",
    "brpd_Q",    "M_BRP_t",   "AR_B",     "US",       "W_Market", "ipo_last", "ipo_news", "ipo_price",
    "ipo_gain",  "ipo_Loss",  "ipo_reg",  "ipo_with", "F_Conv",   "OptSum_D", "OptSum_G", "SP_T",   "SP_W",
    "SP_N",      "SP_R",      "SP_C",
};

using Filler = void (frmMain::*)();
inline const Filler kStockSheets[] = {&frmMain::FG_ABS,   &frmMain::FG_AIS, &frmMain::FG_EG,      &frmMain::FG_EH,
                                      &frmMain::FG_ER,    &frmMain::FG_EC,  &frmMain::FG_IT,      &frmMain::FG_QR,
                                      &frmMain::FG_Call,  &frmMain::FG_Put, &frmMain::FG_Options, &frmMain::FG_Split,
                                      &frmMain::FG_UPH,   &frmMain::FG_DNH, &frmMain::FG_NMR,     &frmMain::FG_BRP,
                                      &frmMain::FG_Profile, &frmMain::FG_SI};

} // namespace tw::test
