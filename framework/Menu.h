// CMenu: a thin wrapper over a menu handle the framework does not own.
#pragma once

#include <windows.h>

#include "Object.h"

class CMenu : public CObject {
public:
    HMENU m_hMenu = nullptr;

    // A temporary wrapper for the handle, kept by the framework; null for a null handle.
    static CMenu* PASCAL FromHandle(HMENU hMenu);

    // Adds one item at the end of the menu (AppendMenuW).
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCWSTR lpszNewItem = nullptr)
    {
        return ::AppendMenuW(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
    }
};
