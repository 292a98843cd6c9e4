// The menu commands that turn, reverse or raise the gauge.
#pragma once

#include <windows.h>

// The four base directions: command to angle, and the command an angle matches exactly (0 none).
bool BaseAngleOfCommand(WORD wId, double& dAngle);
WORD CommandOfBaseAngle(double dAngle);

// ID_TOPMOST, ID_REVERSE, the base directions and ID_SETTINGS_APPLIED; false for any other
// command.
bool OnGaugeCommand(HWND hwnd, WORD wId);
