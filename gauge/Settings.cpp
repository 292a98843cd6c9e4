#include "gauge/Settings.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <initializer_list>
#include <string>

#include "gauge/Angles.h"
#include "gauge/Dpi.h"
#include "gauge/ModulePath.h"
#include "gauge/TwoLines.h"
#include "gauge/View.h"

COLORREF g_crCustColors[16];

namespace {

const wchar_t kSection[] = L"Tessmar";

// Reads or writes one key at a time, so that each key is named once for both directions.
class CProfileExchange {
public:
    CProfileExchange(bool bLoad, const std::wstring& strPath) : m_bLoad(bLoad), m_strPath(strPath) {}

    bool Loading() const { return m_bLoad; }

    UINT Read(const wchar_t* pszKey, int nDefault) const
    {
        return GetPrivateProfileIntW(kSection, pszKey, nDefault, m_strPath.c_str());
    }

    void WriteSigned(const wchar_t* pszKey, int nValue) const { WriteText(pszKey, L"%d", nValue); }
    void WriteUnsigned(const wchar_t* pszKey, UINT uValue) const { WriteText(pszKey, L"%u", uValue); }

    void Colour(const wchar_t* pszKey, COLORREF& cr, COLORREF crDefault) const
    {
        if (m_bLoad)
            cr = Read(pszKey, (int)crDefault);
        else
            WriteUnsigned(pszKey, cr);
    }

    void Flag(const wchar_t* pszKey, bool& b, bool bDefault) const
    {
        if (m_bLoad)
            b = Read(pszKey, bDefault ? 1 : 0) != 0;
        else
            WriteSigned(pszKey, b ? 1 : 0);
    }

    // rule turns the raw 32-bit value into a valid one.
    template <typename T, typename Rule>
    void Int(const wchar_t* pszKey, T& n, int nDefault, Rule rule) const
    {
        if (m_bLoad)
            n = (T)rule(Read(pszKey, nDefault));
        else
            WriteSigned(pszKey, (int)n);
    }

private:
    template <typename T>
    void WriteText(const wchar_t* pszKey, const wchar_t* pszFormat, T value) const
    {
        wchar_t sz[16];
        swprintf(sz, 16, pszFormat, value);
        WritePrivateProfileStringW(kSection, pszKey, sz, m_strPath.c_str());
    }

    bool m_bLoad;
    const std::wstring& m_strPath;
};

auto AsIs() { return [](UINT u) { return (int)u; }; }

auto SignedWithin(int nLow, int nHigh, int nFallback)
{
    return [=](UINT u) { return (int)u < nLow || (int)u > nHigh ? nFallback : (int)u; };
}

auto OneOf(std::initializer_list<int> allowed, int nFallback)
{
    return [=](UINT u) {
        for (int n : allowed)
            if ((int)u == n)
                return n;
        return nFallback;
    };
}

void ExchangeCustomColours(const CProfileExchange& ini)
{
    for (int i = 0; i < 16; i++) {
        wchar_t szKey[16];
        swprintf(szKey, 16, L"IRO_BUF_%X", i);
        ini.Colour(szKey, g_crCustColors[i], (COLORREF)(i * 0x101010));
    }
}

void ExchangeBaseAngle(const CProfileExchange& ini)
{
    double& d = g_view.m_dBaseAngle;
    if (ini.Loading()) {
        d = ini.Read(L"TESSMAR_ANGLE", 0) / 1000000.0;
        NormalizeAngle(d);
    } else {
        NormalizeAngle(d);
        ini.WriteSigned(L"TESSMAR_ANGLE", (int)std::floor(d * 1000000.0 + 0.5));
    }
}

void ExchangeGaugeKeys(const CProfileExchange& ini)
{
    CTessmarView& v = g_view;
    ini.Flag(L"TEMAE", v.m_bTopmost, true);
    ini.Colour(L"HAIKEI_IRO", v.m_crBackground, 0xFFFF80);
    ini.Colour(L"SOKUTEI_IRO", v.m_crValue, 0x000080);
    ini.Colour(L"MEMORI_IRO", v.m_crScale, 0x400000);
    ini.Colour(L"TURN_NURI_IRO", v.m_crTurnFill, 0xFFFFFF);
    ini.Colour(L"TURN_WAKU_IRO", v.m_crTurnFrame, 0xC0C0C0);
    ini.Colour(L"SIZE_NURI_IRO", v.m_crSizeFill, 0xFFFFFF);
    ini.Colour(L"SIZE_WAKU_IRO", v.m_crSizeFrame, 0xC0C0C0);
    ini.Int(L"SOKUTEI_KIND", v.m_nMeasureKind, 0, SignedWithin(0, 4, 0));
    ini.Int(L"DECIMAL_DO", v.m_nDecimalDegree, 1, SignedWithin(0, 2, 1));
    ini.Int(L"DECIMAL_RADIAN", v.m_nDecimalRadian, 2, SignedWithin(0, 4, 2));
    ini.Int(L"DECIMAL_PERCENT", v.m_nDecimalPercent, 0, SignedWithin(0, 2, 0));
    ini.Int(L"DECIMAL_GRAD", v.m_nDecimalGrad, 1, SignedWithin(0, 2, 1));
    ini.Int(L"GENTEN_PT_X", v.m_ptOrigin.x, 128, AsIs());
    ini.Int(L"GENTEN_PT_Y", v.m_ptOrigin.y, 128, AsIs());
    ExchangeBaseAngle(ini);
    // Half the primary screen as it shows, in the 96-DPI units the radius is kept in.
    const int nHalfScreenPixels = std::min(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)) / 2;
    const int nHalfScreen = (int)std::floor(ToUnits(nHalfScreenPixels, SystemDpi()));
    ini.Int(L"TESSMAR_RADIUS", v.m_nRadius, 110, [=](UINT u) { return std::min((int)u, nHalfScreen); });
    ini.Flag(L"REVERSE_F", v.m_bReverse, false);
    ini.Int(L"YOHAKU_HABA", v.m_nMargin, 0, OneOf({ 0, 4 }, 0));
    ini.Flag(L"TURN_AUTOMATIC_F", v.m_bTurnAutomatic, true);
    ini.Int(L"TURN_KIND", v.m_nTurnKind, 2, [](UINT u) { return u > 2 ? 2 : (int)u; });
    ini.Int(L"SHAPE_KIND", v.m_nShapeKind, 180, OneOf({ 90, 180, 360 }, 180));
    ini.Int(L"AWAY_F", v.m_nAway, 0, [](UINT u) { return u == 90 && g_view.m_nShapeKind == 90 ? 90 : 0; });
    ini.Int(L"LAYERED_DESIG", v.m_nLayeredMode, 0, [](UINT u) { return u > 2 ? 0 : (int)u; });
    ini.Int(L"LAYERED", v.m_nLayeredAlpha, 255, [](UINT u) { return u > 255 ? 255 : u < 26 ? 26 : (int)u; });
}

// A run without GDI+ keeps state 2 and stores plain lines.
void ExchangeSmoothing(const CProfileExchange& ini)
{
    int& n = g_view.m_nNoSmoothing;
    if (!ini.Loading())
        ini.WriteSigned(L"ANTIALIAS", n == 0 ? 1 : 0);
    else if (n != 2)
        n = ini.Read(L"ANTIALIAS", 0) != 0 ? 0 : 1;
}

} // namespace

void LoadSaveSettings(bool bLoad)
{
    const std::wstring strPath = IniPathFor(ModuleFilePath());
    const CProfileExchange ini(bLoad, strPath);
    ExchangeCustomColours(ini);
    ExchangeGaugeKeys(ini);
    ExchangeSmoothing(ini);
    // Keys added later follow the first 42, so that older files read as before.
    ini.Flag(L"ARM_F", g_view.m_bArm, false);
    ExchangeChords(bLoad, strPath.c_str());
}
