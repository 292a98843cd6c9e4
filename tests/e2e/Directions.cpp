#include "tests/e2e/Directions.h"

#include <cmath>
#include <cwchar>

double ScreenDegrees(int dx, int dy)
{
    const double d = std::atan2((double)dy, (double)dx) * 180.0 / 3.141592653589793;
    return d < 0 ? d + 360.0 : d;
}

std::wstring DegreesText(double dDegrees, int nDecimals)
{
    wchar_t sz[32];
    swprintf(sz, 32, L"%.*f", nDecimals, dDegrees);
    return sz;
}
