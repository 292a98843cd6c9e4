#include <windows.h>

#include "app/Window.h"
#include "res/resource.h"

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR, int nCmdShow)
{
    LoadNames(hInstance);
    RegisterGaugeClass(hInstance);
    if (!CreateGaugeWindow(hInstance, nCmdShow))
        return 0;
    return RunMessageLoop(LoadAcceleratorsW(hInstance, MAKEINTRESOURCEW(IDR_ACCEL)));
}
