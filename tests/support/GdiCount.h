// How many GDI objects the test process holds right now.
#pragma once

// GetGuiResources where the platform answers it; Wine does not (it reports 0), and there the
// live entries of the process's GDI handle table, which Wine keeps per process, are counted.
int LiveGdiObjectCount();
