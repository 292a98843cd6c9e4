// Snapping on the gallery's desktop: the reading on the triangle's side with snapping off and
// on, and two places where it does not snap (a noisy patch, a short line toward the centre)
// on a picture that a window of this program shows.
#include <cmath>
#include <string>

#include "res/resource.h"
#include "probes/LinePicture.h"
#include "probes/PictureWindow.h"
#include "tools/gallery/Program.h"
#include "tools/gallery/Scene.h"
#include "tools/gallery/Screen.h"
#include "tools/gallery/Shots.h"

namespace {

const char kIniSnap[] = "GENTEN_PT_X=260\r\nGENTEN_PT_Y=800\r\nTESSMAR_RADIUS=150\r\nREVERSE_F=1\r\nDECIMAL_DO=2\r\n";
const double kPi = 3.141592653589793;

void PutCursor(POINT pt)
{
    for (LONG x : { pt.x - 1, pt.x, pt.x }) {
        SetCursorPos(x, pt.y);
        Sleep(50);
    }
}

// The gauge and the cursor, with room around both.
RECT AroundGaugeAndCursor(HWND hwnd, POINT pt)
{
    return Joined(Inflated(WindowRect(hwnd), 20), { pt.x - 40, pt.y - 40, pt.x + 40, pt.y + 40 });
}

// A point on the side from A toward C, d pixels from A.
POINT OnSide(double d)
{
    const double dx = scene::ptC.x - scene::ptA.x, dy = scene::ptC.y - scene::ptA.y, n = std::hypot(dx, dy);
    return { scene::ptA.x + (LONG)std::lround(d * dx / n), scene::ptA.y + (LONG)std::lround(d * dy / n) };
}

} // namespace

void ShootSnap(CAlbum& album, CTessmar& gauge)
{
    gauge.WriteIni(kIniSnap);
    if (!gauge.Start()) {
        album.Missing(L"desktop-snap", L"the copy for snapping did not start");
        return;
    }
    // Close to the corner a pixel is a good part of a degree: the plain reading is off.
    const POINT pt = OnSide(175.0);
    PutCursor(pt);
    const RECT rc = AroundGaugeAndCursor(gauge.Window(), pt);
    album.Save(L"desktop-snap-plain", ReadSettledScreen(rc, 1, true));
    gauge.Command(ID_SNAP);
    Sleep(300);
    album.Save(L"desktop-snap", ReadSettledScreen(rc, 1, true));
    gauge.Close();

    // Wine can leave a window shown later over another program's topmost one: the picture
    // comes first, then the gauge again, with snapping on from its settings.
    CPictureWindow picture;
    if (!picture.Ok()) {
        album.Missing(L"snap-noise", L"no window for the picture");
        return;
    }
    LinePicture pic = FlatPicture(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 0x2C4A76);
    const LinePicture noise = NoisePicture(160, 160, 5);
    const POINT ptNoise = PixelAlong(scene::ptA.x, scene::ptA.y, 318.0, 260);
    for (int y = 0; y < 160; y++)
        for (int x = 0; x < 160; x++)
            pic.pixels[(ptNoise.y - 80 + y) * pic.nWidth + ptNoise.x - 80 + x] = noise.pixels[y * 160 + x];
    const double r = 290.0 * kPi / 180.0;
    const POINT ptShort = PixelAlong(scene::ptA.x, scene::ptA.y, 290.0, 260);
    DrawCoverageLine(pic, ptShort.x - 20 * std::cos(r), ptShort.y - 20 * std::sin(r), ptShort.x + 20 * std::cos(r),
                     ptShort.y + 20 * std::sin(r), 3.0, 0x5AD6FF);
    picture.Show(pic);
    gauge.WriteIni(std::string(kIniSnap) + "SNAP_F=1\r\n");
    if (!gauge.Start()) {
        album.Missing(L"snap-noise", L"the copy for snapping did not start again");
        return;
    }
    for (const auto& shot : { std::make_pair(L"snap-noise", ptNoise), std::make_pair(L"snap-short-line", ptShort) }) {
        PutCursor(shot.second);
        Sleep(300);
        album.Save(shot.first, ReadSettledScreen(AroundGaugeAndCursor(gauge.Window(), shot.second), 1, true));
    }
    gauge.Close();
}
