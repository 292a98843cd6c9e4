// How much each soak and fuzz does: the reduced size of the CI run by default, the full size
// when the environment holds TESSMAR_ROBUST=full (scripts/robust.sh sets it).
#pragma once

bool FullSize();
int SizeFor(int nReduced, int nFull);
const char* SizeName();
