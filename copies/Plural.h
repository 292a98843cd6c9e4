// Cooperation of the running copies: the hook's owner relays every cursor position to the
// others and hands the hook on when it closes; when it ends without closing, the others take
// the hook themselves. Everything travels in posted messages.
#pragma once

#include <windows.h>

#include <new>

#include "hook/HookMouse.h"

class CPlural {
public:
    // A singly linked list appended at its tail, one node allocated per entry.
    template <typename T>
    class CTanList {
    public:
        constexpr CTanList() : m_pHead(nullptr), m_pTail(nullptr) {}
        virtual ~CTanList() { RemoveAll(); }
        CTanList(const CTanList&) = delete;
        CTanList& operator=(const CTanList&) = delete;

        // Throws the integer 1, the program's allocation-failure signal, when out of memory.
        void AddTail(T value)
        {
            Node* pNode = new (std::nothrow) Node{ nullptr, value };
            if (pNode == nullptr)
                throw 1;
            if (m_pTail == nullptr)
                m_pHead = pNode;
            else
                m_pTail->pNext = pNode;
            m_pTail = pNode;
        }

        // Unlinks the first node holding value; nothing when there is none.
        void Remove(T value)
        {
            Node* pPrev = nullptr;
            for (Node* pNode = m_pHead; pNode != nullptr; pPrev = pNode, pNode = pNode->pNext) {
                if (pNode->value != value)
                    continue;
                if (pPrev == nullptr)
                    m_pHead = pNode->pNext;
                else
                    pPrev->pNext = pNode->pNext;
                if (m_pTail == pNode)
                    m_pTail = pPrev;
                delete pNode;
                return;
            }
        }

        void RemoveAll()
        {
            while (m_pHead != nullptr) {
                Node* pNext = m_pHead->pNext;
                delete m_pHead;
                m_pHead = pNext;
            }
            m_pTail = nullptr;
        }

        bool IsEmpty() const { return m_pHead == nullptr; }

        bool Contains(T value) const
        {
            for (const Node* pNode = m_pHead; pNode != nullptr; pNode = pNode->pNext)
                if (pNode->value == value)
                    return true;
            return false;
        }

        template <typename F>
        void ForEach(F f) const
        {
            for (const Node* pNode = m_pHead; pNode != nullptr; pNode = pNode->pNext)
                f(pNode->value);
        }

    private:
        struct Node {
            Node* pNext;
            T value;
        };
        Node* m_pHead;
        Node* m_pTail;
    };

    // Constant initialisation: the static instance exists before any code runs.
    constexpr CPlural() : m_list() {}
    virtual ~CPlural() {}
    CPlural(const CPlural&) = delete;
    CPlural& operator=(const CPlural&) = delete;

    // The gauge windows of the other copies, in the order this copy learnt of them.
    CTanList<HWND> m_list;
};

extern CPlural g_plural;
// The hook of this copy: it owns it, or it is set when the owner is gone.
extern CHookMouse g_hookMouse;

// WM_APP_PLURAL: 1 a newcomer announced by the hook, 2 list a copy, 3 unlist a closing copy.
void OnPluralMessage(HWND hwnd, WPARAM wParam, LPARAM lParam);
// On start, after the hook's Set: lists the hook's owner and the gauges of the other copies
// started from this folder, which share the hook library, and has them list this one; then
// waits on the owner.
void JoinRunningCopies(HWND hwnd);
// WM_APP_HOOK_TAKEOVER, and a copy whose owner ended: Set decides which copy owns the hook.
// The one that gets it names itself to every listed copy, so that each waits on it.
void TakeHook(HWND hwnd);
// WM_APP_OWNER_GONE: when the owner waited on has really ended, unlists it and takes the hook.
void OnOwnerGone(HWND hwnd, LPARAM lParam);
// Passes a position from the hook on to every listed copy, marked as relayed.
void RelayMousePos(LPARAM lParam);
// On closing: stops waiting on the owner, tells every listed copy, hands the hook to the first
// one when this copy owned it, and forgets them all.
void LeaveInstances(HWND hwnd, bool bWasOwner);
