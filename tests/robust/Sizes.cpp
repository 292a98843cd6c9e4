#include "tests/robust/Sizes.h"

#include <cstdlib>
#include <cstring>

bool FullSize()
{
    const char* psz = std::getenv("TESSMAR_ROBUST");
    return psz != nullptr && std::strcmp(psz, "full") == 0;
}

int SizeFor(int nReduced, int nFull)
{
    return FullSize() ? nFull : nReduced;
}

const char* SizeName()
{
    return FullSize() ? "full size" : "reduced size (TESSMAR_ROBUST=full for the full one)";
}
