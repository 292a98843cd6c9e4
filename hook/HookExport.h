// Export and shared-section macros of Tesshook, for GCC and MSVC alike.
#pragma once

#ifdef TESSHOOK_BUILD
#define TESSHOOK_API __declspec(dllexport)
#else
#define TESSHOOK_API __declspec(dllimport)
#endif

// The hook state must be one copy for every process the hook is mapped into.
#if defined(_MSC_VER)
#define TESSHOOK_SHARED_BEGIN __pragma(data_seg(".TessHok"))
#define TESSHOOK_SHARED_END __pragma(data_seg()) __pragma(comment(linker, "/SECTION:.TessHok,RWS"))
#define TESSHOOK_SHARED
#elif defined(__clang__)
// Clang knows no shared attribute: the section's flags go to the linker (lld) as a directive
// in the object file, as MSVC's pragma does.
#define TESSHOOK_SHARED_BEGIN
#define TESSHOOK_SHARED_END \
    __asm__(".section .drectve\n.ascii \" -section:.TessHok,RWS\"\n.text");
#define TESSHOOK_SHARED __attribute__((section(".TessHok")))
#else
#define TESSHOOK_SHARED_BEGIN
#define TESSHOOK_SHARED_END
#define TESSHOOK_SHARED __attribute__((section(".TessHok"), shared))
#endif
