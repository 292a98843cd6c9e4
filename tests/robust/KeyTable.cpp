#include "tests/robust/KeyTable.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "gauge/View.h"

namespace {

bool Any(long long) { return true; }
bool Flag(long long n) { return n == 0 || n == 1; }
template <long long nLow, long long nHigh>
bool Within(long long n) { return n >= nLow && n <= nHigh; }
bool Margin(long long n) { return n == 0 || n == 4; }
bool Shape(long long n) { return n == 90 || n == 180 || n == 360; }
bool Away(long long n) { return n == 0 || n == 90; }

} // namespace

const KeyRule kKeyRules[46] = {
    { "IRO_BUF_0", true, Any }, { "IRO_BUF_1", true, Any }, { "IRO_BUF_2", true, Any },
    { "IRO_BUF_3", true, Any }, { "IRO_BUF_4", true, Any }, { "IRO_BUF_5", true, Any },
    { "IRO_BUF_6", true, Any }, { "IRO_BUF_7", true, Any }, { "IRO_BUF_8", true, Any },
    { "IRO_BUF_9", true, Any }, { "IRO_BUF_A", true, Any }, { "IRO_BUF_B", true, Any },
    { "IRO_BUF_C", true, Any }, { "IRO_BUF_D", true, Any }, { "IRO_BUF_E", true, Any },
    { "IRO_BUF_F", true, Any },
    { "TEMAE", false, Flag },
    { "HAIKEI_IRO", true, Any }, { "SOKUTEI_IRO", true, Any }, { "MEMORI_IRO", true, Any },
    { "TURN_NURI_IRO", true, Any }, { "TURN_WAKU_IRO", true, Any }, { "SIZE_NURI_IRO", true, Any },
    { "SIZE_WAKU_IRO", true, Any },
    { "SOKUTEI_KIND", false, Within<0, 4> },
    { "DECIMAL_DO", false, Within<0, 2> },
    { "DECIMAL_RADIAN", false, Within<0, 4> },
    { "DECIMAL_PERCENT", false, Within<0, 2> },
    { "DECIMAL_GRAD", false, Within<0, 2> },
    { "GENTEN_PT_X", false, Any },
    { "GENTEN_PT_Y", false, Any },
    { "TESSMAR_ANGLE", false, Within<0, 360000000> },
    { "TESSMAR_RADIUS", false, Any },
    { "REVERSE_F", false, Flag },
    { "YOHAKU_HABA", false, Margin },
    { "TURN_AUTOMATIC_F", false, Flag },
    { "TURN_KIND", false, Within<0, 2> },
    { "SHAPE_KIND", false, Shape },
    { "AWAY_F", false, Away },
    { "LAYERED_DESIG", false, Within<0, 2> },
    { "LAYERED", false, Within<26, 255> },
    { "ANTIALIAS", false, Flag },
    { "ARM_F", false, Flag },
    { "SNAP_F", false, Flag },
    { "LOUPE_F", false, Flag },
    { "LOUPE_ZOOM", false, Within<2, 16> },
};

namespace {

// The text "%u" or "%d" makes of some 32-bit value, and that value.
bool CanonicalNumber(const std::string& str, bool bUnsigned, long long& n)
{
    if (str.empty())
        return false;
    const size_t nDigits = str.size() - (str[0] == '-' ? 1 : 0);
    if (nDigits == 0 || nDigits > 10 || (bUnsigned && str[0] == '-'))
        return false;
    const std::string strDigits = str.substr(str.size() - nDigits);
    if (strDigits.find_first_not_of("0123456789") != std::string::npos || (strDigits[0] == '0' && nDigits > 1))
        return false;
    if (str == "-0")
        return false;
    n = std::strtoll(str.c_str(), nullptr, 10);
    return bUnsigned ? n <= (long long)UINT_MAX : n >= INT_MIN && n <= INT_MAX;
}

// The radius the window set-up raises a shape to; loading alone has no lower bound.
long long MinRadius(long long nShape)
{
    return nShape == 90 ? 68 : nShape == 180 ? 50 : 74;
}

int HalfScreen()
{
    return std::min(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)) / 2;
}

std::string ReadKey(const std::wstring& strPath, const char* pszKey)
{
    const std::wstring strKey(pszKey, pszKey + std::char_traits<char>::length(pszKey));
    wchar_t sz[64];
    GetPrivateProfileStringW(L"Tessmar", strKey.c_str(), L"\x01", sz, 64, strPath.c_str());
    return std::string(sz, sz + lstrlenW(sz));
}

void CheckAcrossKeys(WrittenIni& ini, bool bSetUp)
{
    const long long nShape = ini.Number("SHAPE_KIND");
    const long long nRadius = ini.Number("TESSMAR_RADIUS");
    if (ini.Number("AWAY_F") == 90 && nShape != 90)
        ini.problems.push_back("AWAY_F=90 with SHAPE_KIND=" + ini.values["SHAPE_KIND"]);
    if (nRadius > HalfScreen())
        ini.problems.push_back("TESSMAR_RADIUS above half the screen: " + ini.values["TESSMAR_RADIUS"]);
    if (bSetUp && nRadius < MinRadius(nShape))
        ini.problems.push_back("TESSMAR_RADIUS below the shape's minimum: " + ini.values["TESSMAR_RADIUS"]);
}

} // namespace

long long WrittenIni::Number(const char* pszKey) const
{
    const auto it = values.find(pszKey);
    return it == values.end() ? 0 : std::strtoll(it->second.c_str(), nullptr, 10);
}

WrittenIni ReadWrittenIni(const std::wstring& strPath, bool bSetUp)
{
    WrittenIni ini;
    for (const KeyRule& rule : kKeyRules) {
        const std::string str = ReadKey(strPath, rule.pszKey);
        long long n = 0;
        if (str == "\x01")
            ini.problems.push_back(std::string(rule.pszKey) + " missing");
        else if (!CanonicalNumber(str, rule.bUnsigned, n))
            ini.problems.push_back(std::string(rule.pszKey) + "=" + str + " is not as written");
        else if (!rule.pfnValid(n))
            ini.problems.push_back(std::string(rule.pszKey) + "=" + str + " out of range");
        else
            ini.values[rule.pszKey] = str;
    }
    if (ini.problems.empty())
        CheckAcrossKeys(ini, bSetUp);
    return ini;
}

std::vector<std::string> LoadedStateProblems()
{
    const CTessmarView& v = g_view;
    const struct {
        bool bValid;
        const char* pszField;
    } checks[] = {
        { v.m_nMeasureKind >= 0 && v.m_nMeasureKind <= 4, "m_nMeasureKind" },
        { v.m_nDecimalDegree >= 0 && v.m_nDecimalDegree <= 2, "m_nDecimalDegree" },
        { v.m_nDecimalRadian >= 0 && v.m_nDecimalRadian <= 4, "m_nDecimalRadian" },
        { v.m_nDecimalPercent >= 0 && v.m_nDecimalPercent <= 2, "m_nDecimalPercent" },
        { v.m_nDecimalGrad >= 0 && v.m_nDecimalGrad <= 2, "m_nDecimalGrad" },
        { v.m_nMargin == 0 || v.m_nMargin == 4, "m_nMargin" },
        { v.m_nTurnKind >= 0 && v.m_nTurnKind <= 2, "m_nTurnKind" },
        { v.m_nShapeKind == 90 || v.m_nShapeKind == 180 || v.m_nShapeKind == 360, "m_nShapeKind" },
        { v.m_nAway == 0 || (v.m_nAway == 90 && v.m_nShapeKind == 90), "m_nAway" },
        { v.m_nLayeredMode >= 0 && v.m_nLayeredMode <= 2, "m_nLayeredMode" },
        { v.m_nLayeredAlpha >= 26 && v.m_nLayeredAlpha <= 255, "m_nLayeredAlpha" },
        { std::isfinite(v.m_dBaseAngle) && v.m_dBaseAngle >= 0.0 && v.m_dBaseAngle < 360.0, "m_dBaseAngle" },
        { v.m_nRadius <= HalfScreen(), "m_nRadius" },
        { v.m_nNoSmoothing >= 0 && v.m_nNoSmoothing <= 2, "m_nNoSmoothing" },
        { g_view.m_nLoupeZoom >= 2 && g_view.m_nLoupeZoom <= 16, "g_view.m_nLoupeZoom" },
    };
    std::vector<std::string> problems;
    for (const auto& check : checks)
        if (!check.bValid)
            problems.push_back(check.pszField);
    return problems;
}
