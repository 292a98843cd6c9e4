// The probe library that bench_tracking puts into a program with a message hook: it watches
// one window of that program and records, with the performance counter, when each of its
// paints begins and ends and when each cursor position or timer tick reaches it, and on
// request the program's CPU time (Wine answers GetProcessTimes only about the calling
// process). The record lives in a named shared memory that the benchmark creates and reads.
#pragma once

#include <windows.h>

#define PROBE_MAPPING_NAME L"Local\\TessmarBenchProbe"
#define PROBE_HOOK_EXPORT "ProbeGetMessageProc"
// Posted to the watched window: the probe records the process's CPU time and drops it.
#define PROBE_CPU_MESSAGE L"TessmarBenchProbeCpu"

enum ProbeKind : LONG {
    kProbePaintBegin = 1,
    kProbePaintEnd = 2,
    kProbePosition = 3, // llValue holds the lParam of WM_APP_MOUSEPOS
    kProbeTimer = 4,
    kProbeCpu = 5,      // llValue holds the process's kernel and user time in 100 ns
};

struct ProbeEvent {
    LONGLONG llTime;
    LONGLONG llValue;
    LONG nKind;
};

const LONG kProbeCapacity = 1 << 16;

struct ProbeLog {
    ULONGLONG ullTarget;    // the window watched, as a number: the same in every process
    volatile LONG bWatching; // set once the window is watched
    volatile LONG nEvents;   // events recorded so far; those beyond the capacity are lost
    ProbeEvent events[kProbeCapacity];
};
