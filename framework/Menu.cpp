// The framework's wrappers for menu handles that belong to Windows, such as a window's system menu.
#include "Menu.h"

#include <map>

#include "Exceptions.h"

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu)
{
    if (hMenu == nullptr)
        return nullptr;
    // One wrapper per handle lives as long as the process; the program wraps only its system menu.
    static std::map<HMENU, CMenu> wrappers;
    CMenu& menu = AfxTranslateBadAlloc([hMenu]() -> CMenu& { return wrappers[hMenu]; });
    menu.m_hMenu = hMenu;
    return &menu;
}
