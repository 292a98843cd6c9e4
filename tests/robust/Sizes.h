// How much each soak and fuzz does: the reduced size of the CI run by default, the full size
// when the environment holds TESSMAR_ROBUST=full (scripts/robust.sh sets it), a third of the
// reduced size with TESSMAR_ROBUST=small (the CI run of the 32-bit build, which repeats what
// the 64-bit run covers at the reduced size).
#pragma once

bool FullSize();
int SizeFor(int nReduced, int nFull);
const char* SizeName();
