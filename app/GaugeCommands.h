// The menu commands that turn, reverse or raise the gauge.
#pragma once

#include <windows.h>

// The four base directions: command to angle, and the command an angle matches exactly (0 none).
bool BaseAngleOfCommand(WORD wId, double& dAngle);
WORD CommandOfBaseAngle(double dAngle);

// A command given from the gauge leaves an open settings dialog active.
void ReactivateSettingsDialog();
// ID_TOPMOST, ID_REVERSE and the base directions; false for any other command.
bool OnGaugeCommand(HWND hwnd, WORD wId);
