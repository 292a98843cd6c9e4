#include "app/Plural.h"

#include "app/Globals.h"
#include "app/Messages.h"
#include "gauge/ModulePath.h"

#include <string>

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
        break;
    case 3:
        g_plural.m_list.Remove(hwndOther);
        break;
    }
}

static std::wstring FolderOf(const std::wstring& strPath)
{
    return strPath.substr(0, strPath.find_last_of(L'\\') + 1);
}

// The folder of the program behind a window; empty when the process cannot be asked.
static std::wstring ProgramFolderOf(HWND hwnd)
{
    DWORD dwProcess = 0;
    GetWindowThreadProcessId(hwnd, &dwProcess);
    const HANDLE hProcess = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, dwProcess);
    if (hProcess == NULL)
        return std::wstring();
    std::wstring strPath(32768, L'\0');
    DWORD cch = (DWORD)strPath.size();
    const BOOL bRead = QueryFullProcessImageNameW(hProcess, 0, &strPath[0], &cch);
    CloseHandle(hProcess);
    return bRead ? FolderOf(strPath.substr(0, cch)) : std::wstring();
}

struct JoinSearch {
    HWND hwnd;
    std::wstring strFolder;
};

static BOOL CALLBACK JoinCopy(HWND hwndOther, LPARAM lParam)
{
    const JoinSearch& search = *reinterpret_cast<const JoinSearch*>(lParam);
    wchar_t szClass[100];
    if (GetClassNameW(hwndOther, szClass, 100) == 0 || lstrcmpW(szClass, g_szWindowClass) != 0
        || !IsNewOther(search.hwnd, hwndOther))
        return TRUE;
    if (CompareStringOrdinal(ProgramFolderOf(hwndOther).c_str(), -1, search.strFolder.c_str(), -1, TRUE) != CSTR_EQUAL)
        return TRUE;
    g_plural.m_list.AddTail(hwndOther);
    PostMessageW(hwndOther, WM_APP_PLURAL, 2, (LPARAM)search.hwnd);
    return TRUE;
}

// The owner's welcome tells a newcomer of every copy, but a killed owner welcomes nobody: the
// copies it served would then wait for positions from a hook that the next copy to start
// owns without knowing them. So every copy looks for the others itself; for the ones the
// welcome also names, the second listing is ignored.
void JoinRunningCopies(HWND hwnd)
{
    JoinSearch search = { hwnd, FolderOf(ModuleFilePath()) };
    EnumWindows(JoinCopy, reinterpret_cast<LPARAM>(&search));
}

void RelayMousePos(LPARAM lParam)
{
    g_plural.m_list.ForEach([lParam](HWND hwndOther) { PostMessageW(hwndOther, WM_APP_MOUSEPOS, 0, lParam); });
}

void LeaveInstances(HWND hwnd, bool bWasOwner)
{
    CPlural::CTanList<HWND>& list = g_plural.m_list;
    list.ForEach([hwnd](HWND hwndOther) { PostMessageW(hwndOther, WM_APP_PLURAL, 3, (LPARAM)hwnd); });
    // The release has cleared the hook's owner, so the heir's Set installs it anew. It gets the
    // unlisting first, so by then its list holds exactly the copies that remain. A copy that
    // was killed stays listed and could never take the hook: the first one still there does.
    HWND hwndHeir = NULL;
    list.ForEach([&hwndHeir](HWND hwndOther) {
        if (hwndHeir == NULL && IsWindow(hwndOther))
            hwndHeir = hwndOther;
    });
    if (bWasOwner && hwndHeir != NULL)
        PostMessageW(hwndHeir, WM_APP_HOOK_TAKEOVER, 0, 0);
    list.RemoveAll();
}
