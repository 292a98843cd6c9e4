// The angle between two lines, measured with the three chords on the drawn triangle: frames of
// an animation, taken from the real program.
#include <iterator>
#include <vector>

#include "tools/gallery/Program.h"
#include "tools/gallery/Scene.h"
#include "tools/gallery/Screen.h"
#include "tools/gallery/Shots.h"

namespace {

// The gauge starts beside the corner B, not on it.
const char kIni[] = "GENTEN_PT_X=760\r\nGENTEN_PT_Y=650\r\nTESSMAR_RADIUS=110\r\n";

// The chord's keys as one stream, pressed and let go.
void SendChord(WORD vk)
{
    const WORD keys[] = { VK_CONTROL, VK_MENU, VK_SHIFT, vk };
    std::vector<INPUT> inputs(2 * std::size(keys));
    for (size_t i = 0; i < std::size(keys); i++) {
        INPUT& down = inputs[i];
        down.type = INPUT_KEYBOARD;
        down.ki.wVk = keys[i];
        INPUT& up = inputs[inputs.size() - 1 - i];
        up = down;
        up.ki.dwFlags = KEYEVENTF_KEYUP;
    }
    SendInput((UINT)inputs.size(), inputs.data(), sizeof(INPUT));
}

void PutCursorAt(POINT pt)
{
    for (LONG x : { pt.x - 1, pt.x, pt.x }) {
        SetCursorPos(x, pt.y);
        Sleep(50);
    }
}

bool WindowMoved(HWND hwnd, const RECT& rcBefore)
{
    const RECT rc = WindowRect(hwnd);
    return !EqualRect(&rc, &rcBefore);
}

} // namespace

void ShootTwoLines(CAlbum& album, CTessmar& gauge)
{
    gauge.WriteIni(kIni);
    if (!gauge.Start()) {
        album.Missing(L"two-lines", L"the gauge did not start");
        return;
    }
    const RECT rc = { 560, 440, 1150, 920 };
    const POINT ptOnBA = { 820, 800 };
    const POINT ptAway = { 640, 720 };
    int nFrame = 1;
    auto frame = [&] {
        const std::wstring strName = L"two-lines-" + std::to_wstring(nFrame++);
        album.Save(strName.c_str(), ReadSettledScreen(rc, 1, true));
    };
    // The vertex, then the chord that puts the centre on it.
    PutCursorAt(scene::ptB);
    frame();
    RECT rcBefore = WindowRect(gauge.Window());
    SendChord('V');
    WaitUntil([&] { return WindowMoved(gauge.Window(), rcBefore); });
    frame();
    // Along the first line, then the chord that turns the base line onto it.
    PutCursorAt(ptOnBA);
    frame();
    rcBefore = WindowRect(gauge.Window());
    SendChord('B');
    WaitUntil([&] { return WindowMoved(gauge.Window(), rcBefore); });
    frame();
    // On the second line the plate reads the angle; held, it stays while the cursor leaves.
    PutCursorAt(scene::ptC);
    frame();
    const GalleryImage following = ReadSettledScreen(rc, 1, false);
    SendChord('H');
    WaitUntil([&] { return ReadSettledScreen(rc, 1, false).bits != following.bits; });
    PutCursorAt(ptAway);
    frame();
    gauge.Close();
}
