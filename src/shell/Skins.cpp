/*
 * Keeps the skin table, the names of the skin applied last and the memory surfaces that hold ready
 * pictures. BitBltModule keeps QPixmap slots in a list addressed by handle, one above the slot
 * index. A surface must be made before a picture is loaded into it. Slots stay in place when
 * freed, so no handle is handed out twice. ApplySkin reads "PicBar", puts the bar picture on the
 * main window, makes a new surface the size of img(0), loads the marker into it and has the main
 * window redraw its rows.
 */
#include "shell/Skins.h"

#include "core/Misc.h"
#include "core/Settings.h"
#include "platform/Artwork.h"
#include "platform/Vb.h"
#include "shell/frmMain.h"

#include <QLabel>
#include <QList>
#include <limits>

const std::array<SkinRow, 11> SkinTable = {{
    {"Blue Neon", "NeonBlue", "NeonBlueB"},
    {"Green Neon", "NeonGreen", "NeonGreenB"},
    {"Red Neon", "NeonRed", "NeonRedB"},
    {"Gold Metal", "GoldMetal", "GoldMetalB"},
    {"Green Metal", "GreenMetal", "GreenMetalB"},
    {"Blue Glass", "GlassBlue", "GlassBlueB"},
    {"Green Glass", "GlassGreen", "GlassGreenB"},
    {"Red Glass", "GlassRed", "GlassRedB"},
    {"Blue Plastic", "PlasticBlue", "PlasticBlueB"},
    {"Red Plastic", "PlasticGreen", "PlasticGreenB"},
    {"Violet Plastic", "PlasticViolet", "PlasticVioletB"},
}};

// These names are kept between calls: a "PicBar" that matches no row, such as 11 or 2.5, leaves
// the last skin in place, and only an empty name falls back to GlassBlue.
QString SkinBarName;
QString SkinMarkerName;
int32_t SkinMarkerDC = 0;

namespace BitBltModule {

namespace {

struct MemSurface {
    bool live = false;
    QPixmap bitmap; // what the surface holds: its blank picture, then the loaded one
};

// Index i is surface i; every made surface keeps its place, freed or not.
QList<MemSurface> g_surfaces;
// Slots made so far; it grows on failed calls too, so it can differ from the number of live
// surfaces.
int16_t g_count = 0;

// Handle 3 reads slot 2; a handle of 0, a negative handle, one past the list or a freed slot gives
// nullptr.
MemSurface *Find(int32_t hdc)
{
    if (hdc < 1 || hdc > g_surfaces.size() || !g_surfaces[hdc - 1].live)
        return nullptr;
    return &g_surfaces[hdc - 1];
}

void LogFailure(const VbError &e, const char *place)
{
    Misc::ErrorTraping(e, QString::fromLatin1(place), false);
}

} // namespace

int32_t BitBlt_CreateMemHdc(const QWidget *hdc, int16_t width, int16_t height)
{
    if (g_count == std::numeric_limits<int16_t>::max()) {
        LogFailure(VbError::Overflow(), "BitBlt_CreateMemHdc");
        return 0;
    }
    const int n = g_count;
    // The slot is taken before the size is checked: at count 4, a width of 0 leaves slot 4 dead,
    // and the next good surface gets handle 6.
    g_surfaces.resize(n + 1);
    ++g_count;
    if (width <= 0 || height <= 0) {
        LogFailure(VbError::InvalidCall(), "BitBlt_CreateMemHdc");
        return 0;
    }
    QPixmap blank(width, height);
    if (blank.isNull()) {
        LogFailure(VbError::InvalidCall(), "BitBlt_CreateMemHdc");
        return 0;
    }
    blank.fill(Qt::black);
    if (hdc)
        blank.setDevicePixelRatio(hdc->devicePixelRatioF());
    g_surfaces[n] = {true, blank};
    return n + 1;
}

void BitBlt_LoadBmpToHdc(int32_t hdc, const QString &name)
{
    MemSurface *s = Find(hdc);
    if (!s) {
        LogFailure(VbError::InvalidCall(), "BitBlt_LoadBmpToHdc");
        return;
    }
    const QPixmap picture = Artwork::Picture(name);
    // A picture that cannot be found leaves the surface holding its blank picture or the one
    // loaded before.
    if (picture.isNull()) {
        LogFailure(VbError(326, QStringLiteral("Resource with identifier '%1' not found").arg(name)),
                   "BitBlt_LoadBmpToHdc");
        return;
    }
    s->bitmap = picture;
}

// Each slot goes back to not live with a null picture, but the list and the count stay, so freed
// handles never come back.
void BitBlt_DestroyHdcs()
{
    for (int i = 0; i < g_count && i < g_surfaces.size(); ++i)
        g_surfaces[i] = {};
}

QPixmap Surface(int32_t hdc)
{
    const MemSurface *s = Find(hdc);
    return s ? s->bitmap : QPixmap();
}

int16_t SurfaceCount() { return g_count; }

} // namespace BitBltModule

namespace Misc {

void ApplySkin()
{
    try {
        const double picBar = Settings::Get(QStringLiteral("PicBar")).ToNumber(); // missing reads as 0
        for (int i = 0; i < int(SkinTable.size()); ++i) {
            if (picBar == i) {
                SkinBarName = QString::fromLatin1(SkinTable[i].bar);
                SkinMarkerName = QString::fromLatin1(SkinTable[i].marker);
                break;
            }
        }
    } catch (const VbError &) {
        // A stored text that is no number selects no row.
    }
    if (SkinBarName.isEmpty()) {
        SkinBarName = QStringLiteral("GlassBlue");
        SkinMarkerName = QStringLiteral("GlassBlueb");
    }

    frmMain *m = frmMain::Loaded();
    const QPixmap bar = Artwork::Picture(SkinBarName);
    if (m && !bar.isNull()) {
        for (QLabel *img : m->img) {
            if (img)
                img->setPixmap(bar);
        }
    }

    if (m && m->img[0]) {
        try {
            const QRect inner = m->img[0]->contentsRect();
            SkinMarkerDC = BitBltModule::BitBlt_CreateMemHdc(m->img[0], Vb::CInt(inner.width()), Vb::CInt(inner.height()));
        } catch (const VbError &) {
            // A bar too wide for the surface's 16-bit size keeps the old surface.
        }
    }

    // Without a main window, SkinMarkerDC keeps the surface of an earlier call, and the new marker
    // replaces the picture in it.
    BitBltModule::BitBlt_LoadBmpToHdc(SkinMarkerDC, SkinMarkerName);

    // The bare pictures set above carry no marker and keep their design
    // width: the strip draws its rows again over the new skin.
    if (m)
        m->ShowRec();
}

} // namespace Misc
