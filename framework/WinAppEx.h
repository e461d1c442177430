// CWinAppEx: the application class of the framework's feature pack. This program uses none of
// the pack's managers, so it adds only the flag it is constructed with.
#pragma once

#include "WinApp.h"

class CWinAppEx : public CWinApp {
public:
    // The flag is read only when saved toolbar or menu-bar layouts are loaded.
    explicit CWinAppEx(BOOL bResourceSmartUpdate = FALSE)
        : m_bResourceSmartUpdate(bResourceSmartUpdate)
    {
    }

protected:
    // Stored as the framework stores it; nothing in this program loads such layouts, so nothing
    // reads it.
    BOOL m_bResourceSmartUpdate;
};
