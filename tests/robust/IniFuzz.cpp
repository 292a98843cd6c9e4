#include "tests/robust/IniFuzz.h"

#include <cctype>
#include <string>
#include <vector>

#include "tests/robust/KeyTable.h"

namespace {

size_t Pick(std::mt19937& rng, size_t n)
{
    return std::uniform_int_distribution<size_t>(0, n - 1)(rng);
}

template <typename T, size_t N>
const T& PickOf(std::mt19937& rng, const T (&items)[N])
{
    return items[Pick(rng, N)];
}

const char* Key(std::mt19937& rng)
{
    return PickOf(rng, kKeyRules).pszKey;
}

const char* Eol(std::mt19937& rng)
{
    static const char* const kEols[] = { "\r\n", "\r\n", "\r\n", "\n", "\r" };
    return PickOf(rng, kEols);
}

std::string Randomly(std::mt19937& rng, const char* pszAlphabet, size_t cch)
{
    const std::string strAlphabet(pszAlphabet);
    std::string str;
    for (size_t i = 0; i < cch; i++)
        str += strAlphabet[Pick(rng, strAlphabet.size())];
    return str;
}

std::string RandomBytes(std::mt19937& rng, size_t cb)
{
    std::string str;
    for (size_t i = 0; i < cb; i++)
        str += (char)Pick(rng, 256);
    return str;
}

// Values that sit on or just past a rule's edge, wrap in 32 bits, or only start like numbers.
std::string EdgeValue(std::mt19937& rng)
{
    static const char* const kEdges[] = {
        "0", "1", "2", "3", "4", "5", "-1", "25", "26", "255", "256", "45", "90", "180", "360",
        "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967295", "4294967296",
        "99999999999999999999", "359999999", "360000000", "360000001", "12abc", " 7", "+5", "1e3",
        "abc", "", "=", "\t90", "90 ", "0090", "--5", "-0", "0x10", "1.5", "９０",
    };
    return PickOf(rng, kEdges);
}

std::string NegativeValue(std::mt19937& rng)
{
    switch (Pick(rng, 5)) {
    case 0:
        return "-1";
    case 1:
        return "-2147483648";
    case 2:
        return "-" + std::to_string(Pick(rng, 1000));
    case 3:
        return "-" + std::to_string(std::uniform_int_distribution<long long>(1, 1LL << 40)(rng));
    default:
        return "-" + Randomly(rng, "0123456789", 1 + Pick(rng, 30));
    }
}

std::string HexValue(std::mt19937& rng)
{
    static const char* const kForms[] = { "0x10", "0X5A", "0xFFFFFFFF", "0x80000000", "0x7fffffff",
                                          "0x", "0xG1", "0x-1", "-0x5", "0x1F4", "0x0", "0x000000B4" };
    if (Pick(rng, 2) == 0)
        return PickOf(rng, kForms);
    return (Pick(rng, 2) ? "0x" : "0X") + Randomly(rng, "0123456789abcdefABCDEF", 1 + Pick(rng, 12));
}

std::string AnyValue(std::mt19937& rng)
{
    switch (Pick(rng, 5)) {
    case 0:
        return NegativeValue(rng);
    case 1:
        return HexValue(rng);
    case 2:
        return Randomly(rng, "0123456789-x abc=;[]", Pick(rng, 16));
    default:
        return EdgeValue(rng);
    }
}

std::string Line(const std::string& strKey, const std::string& strValue, std::mt19937& rng)
{
    static const char* const kEquals[] = { "=", "=", "=", " = ", "= ", " =" };
    return strKey + PickOf(rng, kEquals) + strValue + Eol(rng);
}

std::string Section(std::mt19937& rng)
{
    static const char* const kSections[] = { "[Tessmar]", "[Tessmar]", "[tessmar]", "[ Tessmar ]", "[Other]",
                                             "[Tessmar", "Tessmar]", "[]", "[Tessmar2]" };
    return std::string(PickOf(rng, kSections)) + Eol(rng);
}

std::string EveryKey(std::mt19937& rng, std::string (*pfnValue)(std::mt19937&))
{
    std::string str = "[Tessmar]\r\n";
    for (const KeyRule& rule : kKeyRules)
        str += Line(rule.pszKey, pfnValue(rng), rng);
    return str;
}

std::string GarbageIni(std::mt19937& rng)
{
    std::string str;
    const size_t nLines = Pick(rng, 60);
    for (size_t i = 0; i < nLines; i++) {
        switch (Pick(rng, 4)) {
        case 0:
            str += Section(rng);
            break;
        case 1:
            str += Line(Key(rng), RandomBytes(rng, Pick(rng, 20)), rng);
            break;
        default:
            str += RandomBytes(rng, Pick(rng, 80)) + Eol(rng);
            break;
        }
    }
    return str;
}

std::string HugeIni(std::mt19937& rng, size_t cbHuge)
{
    std::string str = "[Before]\r\n";
    const size_t cbTarget = cbHuge / 2 + Pick(rng, cbHuge);
    bool bSection = false;
    while (str.size() < cbTarget) {
        if (!bSection && str.size() > cbTarget / 3) {
            str += "[Tessmar]\r\n";
            bSection = true;
        }
        if (Pick(rng, 50) == 0)
            str += Line(Key(rng), AnyValue(rng), rng);
        else
            str += Line("JUNK" + std::to_string(str.size()), Randomly(rng, "0123456789abcdef", 40), rng);
    }
    return str;
}

std::string EmptyIni(std::mt19937& rng)
{
    switch (Pick(rng, 5)) {
    case 0:
        return "";
    case 1:
        return "[Tessmar]\r\n";
    case 2: {
        std::string str = "[Tessmar]\r\n";
        for (const KeyRule& rule : kKeyRules)
            str += std::string(rule.pszKey) + "=\r\n";
        return str;
    }
    case 3:
        return "\r\n\r\n\n\r";
    default:
        return "[Tessmar]\r\n=\r\n=5\r\n;\r\n";
    }
}

std::string MissingKeysIni(std::mt19937& rng)
{
    std::string str = Pick(rng, 4) == 0 ? "" : Section(rng);
    for (const KeyRule& rule : kKeyRules)
        if (Pick(rng, 2) == 0)
            str += Line(rule.pszKey, EdgeValue(rng), rng);
    return str;
}

std::string DuplicatedKeysIni(std::mt19937& rng)
{
    std::string str = "[Tessmar]\r\n";
    for (int nCopy = 0; nCopy < 2; nCopy++) {
        for (const KeyRule& rule : kKeyRules) {
            const size_t nTimes = 1 + Pick(rng, 3);
            for (size_t i = 0; i < nTimes; i++) {
                std::string strKey = rule.pszKey;
                if (Pick(rng, 5) == 0)
                    for (char& c : strKey)
                        c = (char)std::tolower((unsigned char)c);
                str += Line(strKey, AnyValue(rng), rng);
            }
        }
        str += Pick(rng, 2) ? "[Tessmar]\r\n" : "[TESSMAR]\r\n";
    }
    return str;
}

std::string LongLinesIni(std::mt19937& rng)
{
    std::string str = "[Tessmar]\r\n";
    const size_t nLong = 1 + Pick(rng, 4);
    for (size_t i = 0; i < nLong; i++) {
        const size_t cch = 10000 + Pick(rng, 300000);
        switch (Pick(rng, 4)) {
        case 0:
            str += Line(Key(rng), Randomly(rng, "0123456789", cch), rng);
            break;
        case 1:
            str += Line(Key(rng), std::string(cch, ' ') + "90", rng);
            break;
        case 2:
            str += Line(std::string(cch, 'K'), "1", rng);
            break;
        default:
            str += "[" + std::string(cch, 'S') + "]\r\n";
            break;
        }
        str += Line(Key(rng), EdgeValue(rng), rng);
    }
    // A last line of its own length without an end.
    str += std::string(Key(rng)) + "=" + Randomly(rng, "0123456789", 1 + Pick(rng, 100000));
    return str;
}

std::string Utf16(const std::string& strAscii, bool bBigEndian)
{
    std::string str = bBigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : strAscii) {
        str += bBigEndian ? '\0' : c;
        str += bBigEndian ? c : '\0';
    }
    return str;
}

std::string EncodedIni(std::mt19937& rng)
{
    const std::string strPlain = EveryKey(rng, EdgeValue);
    switch (Pick(rng, 4)) {
    case 0:
        return Utf16(strPlain, false);
    case 1:
        return Utf16(strPlain, true);
    case 2:
        return "\xEF\xBB\xBF" + strPlain;
    default:
        // Full-width digits in Shift-JIS: not digits to the profile functions.
        return "[Tessmar]\r\nSHAPE_KIND=\x82\x58\x82\x4F\r\nTESSMAR_RADIUS=\x82\x50\x82\x4F\x82\x4F\r\n" + strPlain;
    }
}

std::string MixedIni(std::mt19937& rng)
{
    static const IniKind kParts[] = { IniKind::Garbage, IniKind::Negative, IniKind::Hexadecimal, IniKind::Empty,
                                      IniKind::MissingKeys, IniKind::DuplicatedKeys };
    std::string str;
    const size_t nParts = 2 + Pick(rng, 3);
    for (size_t i = 0; i < nParts; i++)
        str += GenerateIni(PickOf(rng, kParts), rng, 0);
    return str;
}

} // namespace

const char* IniKindName(IniKind kind)
{
    static const char* const kNames[kIniKinds] = { "garbage", "huge", "negative", "hexadecimal", "empty",
                                                   "missing keys", "duplicated keys", "long lines", "encoded",
                                                   "mixed" };
    return kNames[(int)kind];
}

std::string GenerateIni(IniKind kind, std::mt19937& rng, size_t cbHuge)
{
    switch (kind) {
    case IniKind::Garbage:
        return GarbageIni(rng);
    case IniKind::Huge:
        return HugeIni(rng, cbHuge);
    case IniKind::Negative:
        return EveryKey(rng, NegativeValue);
    case IniKind::Hexadecimal:
        return EveryKey(rng, HexValue);
    case IniKind::Empty:
        return EmptyIni(rng);
    case IniKind::MissingKeys:
        return MissingKeysIni(rng);
    case IniKind::DuplicatedKeys:
        return DuplicatedKeysIni(rng);
    case IniKind::LongLines:
        return LongLinesIni(rng);
    case IniKind::Encoded:
        return EncodedIni(rng);
    case IniKind::Mixed:
        return MixedIni(rng);
    }
    return std::string();
}
