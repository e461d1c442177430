// Opening the system menu and choosing About through real X input.
#include "SystemMenu.h"

#include "WindowState.h"
#include "XInput.h"

const wchar_t ABOUT_BOX_CAPTION[] = L"About UninstallPellimor";

namespace {

// The class of the windows that show pop-up menus.
const wchar_t POPUP_MENU_CLASS[] = L"#32768";

HWND VisibleMenuOf(const ProgramRun& run)
{
    for (HWND hMenu : WindowsOfClass(run, POPUP_MENU_CLASS))
        if (IsWindowVisible(hMenu))
            return hMenu;
    return nullptr;
}

HWND WaitForMenu(const ProgramRun& run)
{
    HWND hMenu = nullptr;
    WaitUntil([&] { return (hMenu = VisibleMenuOf(run)) != nullptr; });
    return hMenu;
}

} // namespace

HWND OpenSystemMenu(const ProgramRun& run, HWND hWnd, MenuInput input)
{
    if (input == MenuInput::Keyboard)
        xinput::PressKeys("alt+space");
    else if (!xinput::ClickNonClientPart(hWnd, HTSYSMENU))
        return nullptr;
    return WaitForMenu(run);
}

void ChooseAboutEntry(HWND hMenu, MenuInput input)
{
    // Not by its access key A: Wine puts an "About Wine" entry of its own, with the same key,
    // ahead of it. From the first item, Up wraps round to the last.
    if (input == MenuInput::Keyboard) {
        xinput::PressKeys("Up Return");
        return;
    }
    // The last item ends a few pixels above the menu's bottom border.
    RECT rect;
    GetWindowRect(hMenu, &rect);
    xinput::ClickAt((rect.left + rect.right) / 2, rect.bottom - 8);
}

bool ChooseAbout(const ProgramRun& run, HWND hWnd, MenuInput input)
{
    HWND hMenu = OpenSystemMenu(run, hWnd, input);
    if (hMenu == nullptr)
        return false;
    ChooseAboutEntry(hMenu, input);
    return true;
}

HWND OpenAboutBox(const ProgramRun& run, HWND hMain, MenuInput input)
{
    if (!ChooseAbout(run, hMain, input))
        return nullptr;
    return run.WaitForWindow(ABOUT_BOX_CAPTION);
}
