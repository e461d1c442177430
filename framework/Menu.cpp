// The framework's wrappers for menu handles that belong to Windows, such as a window's system menu.
#include "Menu.h"

#include <map>
#include <new>

#include "Exceptions.h"

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu)
{
    if (hMenu == nullptr)
        return nullptr;
    // One wrapper per handle lives as long as the process; the program wraps only its system menu.
    static std::map<HMENU, CMenu> wrappers;
    try {
        CMenu& menu = wrappers[hMenu];
        menu.m_hMenu = hMenu;
        return &menu;
    } catch (const std::bad_alloc&) {
        AfxThrowMemoryException();
    }
}
