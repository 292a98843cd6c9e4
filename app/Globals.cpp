// The static objects live in this one file: their construction order is the order written
// here, and they are destroyed in the reverse order after the entry function returns.
#include "app/Globals.h"
#include "app/Records.h"
#include "copies/Plural.h"

#include "gauge/View.h"

CHookMouse g_hookMouse;
CTessmarView g_view;
CPlural g_plural;
UINT g_uTaskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");

wchar_t g_szWindowClass[100];
