// CWinAppEx: the application class of the framework's feature pack. This program uses none of
// the pack's managers, so it adds only the flag it is constructed with.
#pragma once

#include "WinApp.h"

class CWinAppEx : public CWinApp {
public:
    explicit CWinAppEx(BOOL bResourceSmartUpdate = FALSE)
        : m_bResourceSmartUpdate(bResourceSmartUpdate)
    {
    }

protected:
    // Read only when saved toolbar or menu-bar layouts are loaded: this program has none, so the
    // flag is stored as the framework stores it and never read.
    BOOL m_bResourceSmartUpdate;
};
