#include "tests/robust/Sizes.h"

#include <cstdlib>
#include <cstring>

static bool SizeIs(const char* pszName)
{
    const char* psz = std::getenv("TESSMAR_ROBUST");
    return psz != nullptr && std::strcmp(psz, pszName) == 0;
}

bool FullSize()
{
    return SizeIs("full");
}

int SizeFor(int nReduced, int nFull)
{
    if (FullSize())
        return nFull;
    return SizeIs("small") ? (nReduced + 2) / 3 : nReduced;
}

const char* SizeName()
{
    if (FullSize())
        return "full size";
    return SizeIs("small") ? "small size, a third of the reduced one (TESSMAR_ROBUST=full for the full one)"
                           : "reduced size (TESSMAR_ROBUST=full for the full one)";
}
