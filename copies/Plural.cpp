#include "copies/Plural.h"

#include "copies/Hotkeys.h"
#include "copies/OwnerWatch.h"
#include "gauge/ModulePath.h"
#include "hook/Messages.h"

#include <algorithm>
#include <string>
#include <vector>

// This copy owns the hook: the newcomer learns every copy, and every copy learns the newcomer.
static void WelcomeNewcomer(HWND hwnd, HWND hwndNew)
{
    const CPlural::CTanList<HWND>& list = g_plural.m_list;
    PostMessageW(hwndNew, WM_APP_PLURAL, 2, (LPARAM)hwnd);
    list.ForEach([hwndNew](HWND hwndOther) { PostMessageW(hwndNew, WM_APP_PLURAL, 2, (LPARAM)hwndOther); });
    list.ForEach([hwndNew](HWND hwndOther) { PostMessageW(hwndOther, WM_APP_PLURAL, 2, (LPARAM)hwndNew); });
    g_plural.m_list.AddTail(hwndNew);
}

// Any process may post these messages with any value. Only an existing window other than this
// one, not listed yet, is listed: HWND_BROADCAST would make every relay go to every window,
// welcoming it would post this copy's whole list back to itself, and a window listed twice
// would get every position twice.
static bool IsNewOther(HWND hwnd, HWND hwndOther)
{
    return hwndOther != hwnd && IsWindow(hwndOther) && !g_plural.m_list.Contains(hwndOther);
}

// The first listed copy whose window is still there: a copy that was killed stays listed.
static HWND FirstListedWindow()
{
    HWND hwndFirst = NULL;
    g_plural.m_list.ForEach([&hwndFirst](HWND hwndOther) {
        if (hwndFirst == NULL && IsWindow(hwndOther))
            hwndFirst = hwndOther;
    });
    return hwndFirst;
}

// The window to wait on is the hook's owner. Between a closing owner's release and its heir's
// Set there is none: the heir it picked, the first copy listed that is still there, stands in.
static HWND OwnerToWatch(HWND hwnd)
{
    const HWND hwndOwner = g_hookMouse.Owner();
    if (hwndOwner == NULL)
        return FirstListedWindow();
    return hwndOwner != hwnd ? hwndOwner : NULL;
}

static void FollowOwner(HWND hwnd)
{
    WatchOwnerWindow(hwnd, OwnerToWatch(hwnd));
}

void OnPluralMessage(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    const HWND hwndOther = reinterpret_cast<HWND>(lParam);
    switch (wParam) {
    case 1:
        if (IsNewOther(hwnd, hwndOther))
            WelcomeNewcomer(hwnd, hwndOther);
        break;
    case 2:
        if (IsNewOther(hwnd, hwndOther))
            g_plural.m_list.AddTail(hwndOther);
        // A new owner names itself to every copy this way.
        FollowOwner(hwnd);
        break;
    case 3:
        g_plural.m_list.Remove(hwndOther);
        FollowOwner(hwnd);
        break;
    }
}

void TakeHook(HWND hwnd)
{
    const bool bOwned = g_hookMouse.Owner() == hwnd;
    g_hookMouse.Set(hwnd);
    FollowHookWithChords(hwnd);
    if (!bOwned && g_hookMouse.Owner() == hwnd)
        g_plural.m_list.ForEach([hwnd](HWND hwndOther) { PostMessageW(hwndOther, WM_APP_PLURAL, 2, (LPARAM)hwnd); });
    FollowOwner(hwnd);
}

void OnOwnerGone(HWND hwnd, LPARAM lParam)
{
    if (!IsWatchedOwnerGone(lParam))
        return;
    StopWatchingOwner();
    // It ended without unlisting itself.
    g_plural.m_list.Remove(reinterpret_cast<HWND>(lParam));
    TakeHook(hwnd);
}

static std::wstring FolderOf(const std::wstring& strPath)
{
    return strPath.substr(0, strPath.find_last_of(L'\\') + 1);
}

// The folder of the program behind a window and when its process started; false when the
// process cannot be asked.
static bool ProgramOf(HWND hwnd, std::wstring& strFolder, ULONGLONG& ullStarted)
{
    DWORD dwProcess = 0;
    GetWindowThreadProcessId(hwnd, &dwProcess);
    const HANDLE hProcess = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, dwProcess);
    if (hProcess == NULL)
        return false;
    std::wstring strPath(32768, L'\0');
    DWORD cch = (DWORD)strPath.size();
    FILETIME ftCreated, ftExited, ftKernel, ftUser;
    const bool bRead = QueryFullProcessImageNameW(hProcess, 0, &strPath[0], &cch)
        && GetProcessTimes(hProcess, &ftCreated, &ftExited, &ftKernel, &ftUser);
    CloseHandle(hProcess);
    if (!bRead)
        return false;
    strFolder = FolderOf(strPath.substr(0, cch));
    ullStarted = ((ULONGLONG)ftCreated.dwHighDateTime << 32) | ftCreated.dwLowDateTime;
    return true;
}

struct FoundCopy {
    ULONGLONG ullStarted;
    HWND hwnd;
};

struct JoinSearch {
    HWND hwnd;
    std::wstring strFolder;
    std::vector<FoundCopy> found;
};

static BOOL CALLBACK FindCopy(HWND hwndOther, LPARAM lParam)
{
    JoinSearch& search = *reinterpret_cast<JoinSearch*>(lParam);
    // A copy's window has the class of this one's.
    wchar_t szClass[100];
    wchar_t szOwnClass[100];
    if (GetClassNameW(hwndOther, szClass, 100) == 0 || GetClassNameW(search.hwnd, szOwnClass, 100) == 0
        || lstrcmpW(szClass, szOwnClass) != 0 || !IsNewOther(search.hwnd, hwndOther))
        return TRUE;
    std::wstring strFolder;
    ULONGLONG ullStarted = 0;
    if (ProgramOf(hwndOther, strFolder, ullStarted)
        && CompareStringOrdinal(strFolder.c_str(), -1, search.strFolder.c_str(), -1, TRUE) == CSTR_EQUAL)
        search.found.push_back({ ullStarted, hwndOther });
    return TRUE;
}

// The owner's welcome can miss copies: one whose announcement was lost with a closing owner,
// one that has not yet noticed its owner's end. So every copy looks for the others itself; for
// the ones the welcome also names, the second listing is ignored. The owner comes first, then
// the others as they started, which is the order of the owner's own list and so of its
// welcome: a later hand-over goes to the copy started first.
void JoinRunningCopies(HWND hwnd)
{
    const HWND hwndOwner = g_hookMouse.Owner();
    if (IsNewOther(hwnd, hwndOwner))
        g_plural.m_list.AddTail(hwndOwner);
    JoinSearch search = { hwnd, FolderOf(ModuleFilePath()), {} };
    EnumWindows(FindCopy, reinterpret_cast<LPARAM>(&search));
    std::stable_sort(search.found.begin(), search.found.end(),
                     [](const FoundCopy& a, const FoundCopy& b) { return a.ullStarted < b.ullStarted; });
    for (const FoundCopy& copy : search.found) {
        g_plural.m_list.AddTail(copy.hwnd);
        PostMessageW(copy.hwnd, WM_APP_PLURAL, 2, (LPARAM)hwnd);
    }
    FollowOwner(hwnd);
}

void RelayMousePos(LPARAM lParam)
{
    g_plural.m_list.ForEach([lParam](HWND hwndOther) { PostMessageW(hwndOther, WM_APP_MOUSEPOS, 0, lParam); });
}

void LeaveInstances(HWND hwnd, bool bWasOwner)
{
    StopWatchingOwner();
    CPlural::CTanList<HWND>& list = g_plural.m_list;
    list.ForEach([hwnd](HWND hwndOther) { PostMessageW(hwndOther, WM_APP_PLURAL, 3, (LPARAM)hwnd); });
    // The release has cleared the hook's owner, so the heir's Set installs it anew. It gets the
    // unlisting first, so by then its list holds exactly the copies that remain. A copy that
    // was killed could never take the hook: the first one still there does.
    const HWND hwndHeir = FirstListedWindow();
    if (bWasOwner && hwndHeir != NULL)
        PostMessageW(hwndHeir, WM_APP_HOOK_TAKEOVER, 0, 0);
    list.RemoveAll();
}
