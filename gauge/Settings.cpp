#include "gauge/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <string>

#include "gauge/Angles.h"
#include "gauge/Dpi.h"
#include "gauge/Loupe.h"
#include "gauge/ModulePath.h"
#include "gauge/View.h"

namespace {

const wchar_t kSection[] = L"Tessmar";

int SignedWithin(UINT u, int nLow, int nHigh, int nFallback)
{
    return (int)u < nLow || (int)u > nHigh ? nFallback : (int)u;
}

int MeasureKindRule(UINT u, const CGaugeSettings&) { return SignedWithin(u, 0, 4, 0); }
int DecimalDegreeRule(UINT u, const CGaugeSettings&) { return SignedWithin(u, 0, 2, 1); }
int DecimalRadianRule(UINT u, const CGaugeSettings&) { return SignedWithin(u, 0, 4, 2); }
int DecimalPercentRule(UINT u, const CGaugeSettings&) { return SignedWithin(u, 0, 2, 0); }
int DecimalGradRule(UINT u, const CGaugeSettings&) { return SignedWithin(u, 0, 2, 1); }
int MarginRule(UINT u, const CGaugeSettings&) { return u == 4 ? 4 : 0; }
int TurnKindRule(UINT u, const CGaugeSettings&) { return u > 2 ? 2 : (int)u; }
int ShapeKindRule(UINT u, const CGaugeSettings&) { return u == 90 || u == 360 ? (int)u : 180; }
int AwayRule(UINT u, const CGaugeSettings& s) { return u == 90 && s.m_nShapeKind == 90 ? 90 : 0; }
int LayeredModeRule(UINT u, const CGaugeSettings&) { return u > 2 ? 0 : (int)u; }
int LayeredAlphaRule(UINT u, const CGaugeSettings&) { return u > 255 ? 255 : u < 26 ? 26 : (int)u; }
int LoupeZoomRule(UINT u, const CGaugeSettings&) { return LoupeZoomOf(u); }

const int kDefaultRadius = 110;

SIZE PrimaryScreenSize()
{
    return { GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) };
}

// Half the primary screen as it shows at nDpi, in the 96-DPI units the radius is kept in.
int HalfScreenUnits(int nDpi, SIZE sizeScreen)
{
    return (int)std::floor(ToUnits(std::min(sizeScreen.cx, sizeScreen.cy) / 2, nDpi));
}

int RadiusRule(UINT u, const CGaugeSettings&)
{
    return std::min((int)u, HalfScreenUnits(SystemDpi(), PrimaryScreenSize()));
}

std::vector<SettingKey> MakeKeys()
{
    static wchar_t szCustom[16][16];
    std::vector<SettingKey> keys;
    for (int i = 0; i < 16; i++) {
        swprintf(szCustom[i], 16, L"IRO_BUF_%X", i);
        keys.push_back({ szCustom[i], KeyKind::Colour, offsetof(CGaugeSettings, m_crCustColors) + i * sizeof(COLORREF),
                         i * 0x101010, NULL, false });
    }
    const SettingKey gauge[] = {
        { L"TEMAE", KeyKind::Flag, offsetof(CGaugeSettings, m_bTopmost), 1, NULL, false },
        { L"HAIKEI_IRO", KeyKind::Colour, offsetof(CGaugeSettings, m_crBackground), 0xFFFF80, NULL, true },
        { L"SOKUTEI_IRO", KeyKind::Colour, offsetof(CGaugeSettings, m_crValue), 0x000080, NULL, true },
        { L"MEMORI_IRO", KeyKind::Colour, offsetof(CGaugeSettings, m_crScale), 0x400000, NULL, true },
        { L"TURN_NURI_IRO", KeyKind::Colour, offsetof(CGaugeSettings, m_crTurnFill), 0xFFFFFF, NULL, true },
        { L"TURN_WAKU_IRO", KeyKind::Colour, offsetof(CGaugeSettings, m_crTurnFrame), 0xC0C0C0, NULL, true },
        { L"SIZE_NURI_IRO", KeyKind::Colour, offsetof(CGaugeSettings, m_crSizeFill), 0xFFFFFF, NULL, true },
        { L"SIZE_WAKU_IRO", KeyKind::Colour, offsetof(CGaugeSettings, m_crSizeFrame), 0xC0C0C0, NULL, true },
        { L"SOKUTEI_KIND", KeyKind::Int, offsetof(CGaugeSettings, m_nMeasureKind), 0, MeasureKindRule, true },
        { L"DECIMAL_DO", KeyKind::Int, offsetof(CGaugeSettings, m_nDecimalDegree), 1, DecimalDegreeRule, true },
        { L"DECIMAL_RADIAN", KeyKind::Int, offsetof(CGaugeSettings, m_nDecimalRadian), 2, DecimalRadianRule, true },
        { L"DECIMAL_PERCENT", KeyKind::Int, offsetof(CGaugeSettings, m_nDecimalPercent), 0, DecimalPercentRule, true },
        { L"DECIMAL_GRAD", KeyKind::Int, offsetof(CGaugeSettings, m_nDecimalGrad), 1, DecimalGradRule, true },
        { L"GENTEN_PT_X", KeyKind::Coordinate, offsetof(CGaugeSettings, m_ptOrigin.x), 128, NULL, false },
        { L"GENTEN_PT_Y", KeyKind::Coordinate, offsetof(CGaugeSettings, m_ptOrigin.y), 128, NULL, false },
        { L"TESSMAR_ANGLE", KeyKind::Angle, offsetof(CGaugeSettings, m_dBaseAngle), 0, NULL, false },
        { L"TESSMAR_RADIUS", KeyKind::Int, offsetof(CGaugeSettings, m_nRadius), kDefaultRadius, RadiusRule, false },
        { L"REVERSE_F", KeyKind::Flag, offsetof(CGaugeSettings, m_bReverse), 0, NULL, false },
        { L"YOHAKU_HABA", KeyKind::Int, offsetof(CGaugeSettings, m_nMargin), 0, MarginRule, true },
        { L"TURN_AUTOMATIC_F", KeyKind::Flag, offsetof(CGaugeSettings, m_bTurnAutomatic), 1, NULL, true },
        { L"TURN_KIND", KeyKind::Int, offsetof(CGaugeSettings, m_nTurnKind), 2, TurnKindRule, true },
        { L"SHAPE_KIND", KeyKind::Int, offsetof(CGaugeSettings, m_nShapeKind), 180, ShapeKindRule, true },
        { L"AWAY_F", KeyKind::Int, offsetof(CGaugeSettings, m_nAway), 0, AwayRule, false },
        { L"LAYERED_DESIG", KeyKind::Int, offsetof(CGaugeSettings, m_nLayeredMode), 0, LayeredModeRule, true },
        { L"LAYERED", KeyKind::Int, offsetof(CGaugeSettings, m_nLayeredAlpha), 255, LayeredAlphaRule, true },
        { L"ANTIALIAS", KeyKind::Smoothing, offsetof(CGaugeSettings, m_nNoSmoothing), 0, NULL, true },
        { L"ARM_F", KeyKind::Flag, offsetof(CGaugeSettings, m_bArm), 0, NULL, false },
    };
    keys.insert(keys.end(), std::begin(gauge), std::end(gauge));
    // A chord's default is that of its slot.
    for (int i = 0; i < kChordSlots; i++)
        keys.push_back({ ChordSlotOf(i).pszKey, KeyKind::Chord, offsetof(CGaugeSettings, m_chords) + i * sizeof(HotkeyChord),
                         i, NULL, false });
    const SettingKey reading[] = {
        { L"SNAP_F", KeyKind::Flag, offsetof(CGaugeSettings, m_bSnap), 0, NULL, false },
        { L"LOUPE_F", KeyKind::Flag, offsetof(CGaugeSettings, m_bLoupe), 0, NULL, false },
        { L"LOUPE_ZOOM", KeyKind::Int, offsetof(CGaugeSettings, m_nLoupeZoom), kLoupeDefaultZoom, LoupeZoomRule, false },
    };
    keys.insert(keys.end(), std::begin(reading), std::end(reading));
    return keys;
}

template <typename T>
T& Field(CGaugeSettings& s, const SettingKey& key)
{
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(&s) + key.nOffset);
}

template <typename T>
const T& Field(const CGaugeSettings& s, const SettingKey& key)
{
    return *reinterpret_cast<const T*>(reinterpret_cast<const char*>(&s) + key.nOffset);
}

int Rule(const SettingKey& key, UINT u, const CGaugeSettings& s)
{
    return key.pfnRule != NULL ? key.pfnRule(u, s) : (int)u;
}

// The value a key has before any file is read.
void SetDefault(CGaugeSettings& s, const SettingKey& key)
{
    switch (key.kind) {
    case KeyKind::Colour:
        Field<COLORREF>(s, key) = (COLORREF)key.nDefault;
        break;
    case KeyKind::Flag:
        Field<bool>(s, key) = key.nDefault != 0;
        break;
    case KeyKind::Int:
        Field<int>(s, key) = key.nDefault;
        break;
    case KeyKind::Coordinate:
        Field<LONG>(s, key) = key.nDefault;
        break;
    case KeyKind::Angle:
        Field<double>(s, key) = key.nDefault / 1000000.0;
        break;
    case KeyKind::Smoothing:
        Field<int>(s, key) = key.nDefault != 0 ? 0 : 1;
        break;
    case KeyKind::Chord:
        ParseChord(ChordSlotOf(key.nDefault).pszDefault, Field<HotkeyChord>(s, key));
        break;
    }
}

// A first start's centre stands as far from the screen's corner at every DPI.
int DefaultOf(const SettingKey& key)
{
    if (key.kind != KeyKind::Coordinate)
        return key.nDefault;
    const POINT pt = DefaultOriginFor(SystemDpi(), PrimaryScreenSize());
    return key.nOffset == offsetof(CGaugeSettings, m_ptOrigin.x) ? pt.x : pt.y;
}

// Text, not a number: an empty one is no chord, one that is no chord gives the default. A text
// that does not fit is no chord either, since what fits of it might read as one.
void LoadChord(CGaugeSettings& s, const SettingKey& key, const wchar_t* pszPath)
{
    const wchar_t* pszDefault = ChordSlotOf(key.nDefault).pszDefault;
    wchar_t szText[256];
    const DWORD cch = GetPrivateProfileStringW(kSection, key.pszKey, pszDefault, szText, 256, pszPath);
    HotkeyChord& chord = Field<HotkeyChord>(s, key);
    if (cch >= 255 || !ParseChord(szText, chord))
        ParseChord(pszDefault, chord);
}

void Load(CGaugeSettings& s, const SettingKey& key, const wchar_t* pszPath)
{
    if (key.kind == KeyKind::Chord) {
        LoadChord(s, key, pszPath);
        return;
    }
    const UINT u = GetPrivateProfileIntW(kSection, key.pszKey, DefaultOf(key), pszPath);
    switch (key.kind) {
    case KeyKind::Colour:
        Field<COLORREF>(s, key) = u;
        break;
    case KeyKind::Flag:
        Field<bool>(s, key) = u != 0;
        break;
    case KeyKind::Int:
        Field<int>(s, key) = Rule(key, u, s);
        break;
    case KeyKind::Coordinate:
        Field<LONG>(s, key) = Rule(key, u, s);
        break;
    case KeyKind::Angle: {
        // Signed, so that a negative angle edited into the file turns the way it reads.
        double& d = Field<double>(s, key);
        d = static_cast<int>(u) / 1000000.0;
        NormalizeAngle(d);
        break;
    }
    case KeyKind::Smoothing:
        // A run without GDI+ keeps state 2 and stores plain lines.
        if (Field<int>(s, key) != 2)
            Field<int>(s, key) = u != 0 ? 0 : 1;
        break;
    case KeyKind::Chord:
        break;
    }
}

void WriteText(const SettingKey& key, const wchar_t* psz, const wchar_t* pszPath)
{
    WritePrivateProfileStringW(kSection, key.pszKey, psz, pszPath);
}

void WriteSigned(const SettingKey& key, int n, const wchar_t* pszPath)
{
    wchar_t sz[16];
    swprintf(sz, 16, L"%d", n);
    WriteText(key, sz, pszPath);
}

void WriteUnsigned(const SettingKey& key, UINT u, const wchar_t* pszPath)
{
    wchar_t sz[16];
    swprintf(sz, 16, L"%u", u);
    WriteText(key, sz, pszPath);
}

void Save(CGaugeSettings& s, const SettingKey& key, const wchar_t* pszPath)
{
    switch (key.kind) {
    case KeyKind::Colour:
        WriteUnsigned(key, Field<COLORREF>(s, key), pszPath);
        break;
    case KeyKind::Flag:
        WriteSigned(key, Field<bool>(s, key) ? 1 : 0, pszPath);
        break;
    case KeyKind::Int:
        WriteSigned(key, Field<int>(s, key), pszPath);
        break;
    case KeyKind::Coordinate:
        WriteSigned(key, Field<LONG>(s, key), pszPath);
        break;
    case KeyKind::Angle: {
        double& d = Field<double>(s, key);
        NormalizeAngle(d);
        WriteSigned(key, (int)std::floor(d * 1000000.0 + 0.5), pszPath);
        break;
    }
    case KeyKind::Smoothing:
        WriteSigned(key, Field<int>(s, key) == 0 ? 1 : 0, pszPath);
        break;
    case KeyKind::Chord:
        WriteText(key, FormatChord(Field<HotkeyChord>(s, key)).c_str(), pszPath);
        break;
    }
}

size_t SizeOf(KeyKind kind)
{
    switch (kind) {
    case KeyKind::Colour:
        return sizeof(COLORREF);
    case KeyKind::Flag:
        return sizeof(bool);
    case KeyKind::Coordinate:
        return sizeof(LONG);
    case KeyKind::Angle:
        return sizeof(double);
    case KeyKind::Chord:
        return sizeof(HotkeyChord);
    default:
        return sizeof(int);
    }
}

// What the file keeps where the run could not show the user's own: a centre off every monitor,
// a radius the frame's retry halved.
void KeepFiled(CGaugeSettings& s, bool bRadiusHalved, const wchar_t* pszPath)
{
    const bool bCentreLost = MonitorFromPoint(s.m_ptOrigin, MONITOR_DEFAULTTONULL) == NULL;
    if (!bCentreLost && !bRadiusHalved)
        return;
    CGaugeSettings filed;
    LoadSettings(filed, pszPath);
    if (bCentreLost)
        s.m_ptOrigin = filed.m_ptOrigin;
    if (bRadiusHalved)
        s.m_nRadius = filed.m_nRadius;
}

} // namespace

POINT DefaultOriginFor(int nDpi, SIZE sizeScreen)
{
    const int r = ToPixels(std::min(kDefaultRadius, HalfScreenUnits(nDpi, sizeScreen)), nDpi);
    const int nCentre = ToPixels(128, nDpi);
    // The window reaches r pixels left and up of the centre and r + 1 right and down.
    auto within = [=](int nExtent) { return std::max(r, std::min(nCentre, nExtent - r - 1)); };
    return { within(sizeScreen.cx), within(sizeScreen.cy) };
}

CGaugeSettings::CGaugeSettings()
{
    for (const SettingKey& key : SettingKeys())
        SetDefault(*this, key);
}

const std::vector<SettingKey>& SettingKeys()
{
    static const std::vector<SettingKey> keys = MakeKeys();
    return keys;
}

void LoadSettings(CGaugeSettings& s, const wchar_t* pszPath)
{
    for (const SettingKey& key : SettingKeys())
        Load(s, key, pszPath);
}

void SaveSettings(CGaugeSettings& s, const wchar_t* pszPath)
{
    for (const SettingKey& key : SettingKeys())
        Save(s, key, pszPath);
}

void CopyDialogSettings(const CGaugeSettings& from, CGaugeSettings& to)
{
    for (const SettingKey& key : SettingKeys())
        if (key.bDialog)
            std::memcpy(reinterpret_cast<char*>(&to) + key.nOffset, reinterpret_cast<const char*>(&from) + key.nOffset,
                        SizeOf(key.kind));
}

void LoadSaveSettings(bool bLoad)
{
    const std::wstring strPath = IniPathFor(ModuleFilePath());
    if (bLoad) {
        LoadSettings(g_view, strPath.c_str());
        return;
    }
    CGaugeSettings saved = g_view;
    KeepFiled(saved, g_view.m_bRadiusHalved, strPath.c_str());
    SaveSettings(saved, strPath.c_str());
}
