// A copy that does not own the hook waits on the owner's process, so that it learns of an
// owner that ended without handing the hook over (killed, crashed). The wait costs nothing
// while the owner lives; the owner's end posts WM_APP_OWNER_GONE to the gauge window.
#pragma once

#include <windows.h>

// Waits on the process behind hwndOwner for hwndGauge, in place of any earlier wait. No wait
// for NULL or a window of this process; a process that cannot be opened because it has ended
// is reported at once.
void WatchOwnerWindow(HWND hwndGauge, HWND hwndOwner);
void StopWatchingOwner();
// Whether a WM_APP_OWNER_GONE names the window waited on now and its process has ended: the
// message may be a stale one from an earlier wait, or come from anywhere.
bool IsWatchedOwnerGone(LPARAM lParam);
