#include "app/Keyboard.h"

#include "interact/Keys.h"
#include "interact/TwoLines.h"

static KeyAction Act(KeyAction::Kind kind, int dx = 0, int dy = 0, int nStep = 0)
{
    return { kind, dx, dy, nStep };
}

static KeyAction HorizontalKey(int nSign, bool bCtrl, bool bShift)
{
    if (bCtrl)
        return Act(KeyAction::Rotate, 0, 0, bShift ? 5 * nSign : nSign);
    if (bShift)
        return Act(KeyAction::Nothing);
    return Act(KeyAction::Move, nSign, 0);
}

static KeyAction VerticalKey(int nSign, bool bCtrl, bool bShift)
{
    if (bCtrl || bShift)
        return Act(KeyAction::Nothing);
    return Act(KeyAction::Move, 0, nSign);
}

KeyAction KeyActionFor(WPARAM vk, bool bCtrl, bool bShift)
{
    switch (vk) {
    case VK_ESCAPE:
        return Act(KeyAction::Close);
    case VK_LEFT:
        return HorizontalKey(-1, bCtrl, bShift);
    case VK_RIGHT:
        return HorizontalKey(1, bCtrl, bShift);
    case VK_UP:
        return VerticalKey(-1, bCtrl, bShift);
    case VK_DOWN:
        return VerticalKey(1, bCtrl, bShift);
    }
    return Act(KeyAction::NotBound);
}

static bool KeyHeld(int vk)
{
    return GetAsyncKeyState(vk) < 0;
}

bool OnKeyDown(HWND hwnd, WPARAM vk)
{
    const KeyAction action = KeyActionFor(vk, KeyHeld(VK_CONTROL), KeyHeld(VK_SHIFT));
    switch (action.kind) {
    case KeyAction::NotBound:
        return false;
    case KeyAction::Nothing:
        break;
    case KeyAction::Close:
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
        break;
    case KeyAction::Move:
        LetReadingFollow(hwnd);
        MoveByKeys(hwnd, action.dx, action.dy);
        break;
    case KeyAction::Rotate:
        LetReadingFollow(hwnd);
        RotateByKeys(hwnd, action.nStep);
        break;
    }
    return true;
}
