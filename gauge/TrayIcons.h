// The gauge's small pictures: which icon shows which orientation, and the index that picks one.
#pragma once

#include <windows.h>

// The tray icon's identifier towards the shell.
constexpr UINT kTrayIconId = 32898;
// 0-15 half discs, 16-31 quarter discs, 32 the full disc.
constexpr int kIconIndexCount = 33;

struct TrayIconRecord {
    int nState;                          // 0 gauge shown, 1 gauge hidden
    UINT uID;
    WORD wIconIds[kIconIndexCount];      // icon resource by icon index
    UINT uTipId;                         // tooltip string
};

// Shown state first. The shown pictures are the dialogs' caption icons too.
extern const TrayIconRecord g_trayIcons[2];

// The picture index for a base angle in [0, 360).
int IconIndexOf(double dBaseAngle, int nShapeKind, int nAway, bool bReverse);
// Brings m_dBaseAngle into [0, 360) and recomputes m_nIconIndex; true when the index changed.
bool UpdateIconIndex();
