// The main dialog's system menu worked as a person works it: opened from the keyboard or by a
// click on the caption's icon, and its About entry chosen the same way.
#pragma once

#include <windows.h>

#include "ProgramRun.h"

enum class MenuInput { Keyboard, Mouse };

// Opens the system menu of the active window: Alt+Space, or a click on the window's caption
// icon. Returns the menu's window once it shows, or null.
HWND OpenSystemMenu(const ProgramRun& run, HWND hWnd, MenuInput input);
// Chooses the About entry, the menu's last item: by the arrow keys and Enter, or by a click on it.
void ChooseAboutEntry(HWND hMenu, MenuInput input);
// Opens the system menu and chooses its About entry; false when the menu did not open.
bool ChooseAbout(const ProgramRun& run, HWND hWnd, MenuInput input);

extern const wchar_t ABOUT_BOX_CAPTION[];

// Chooses About in the main dialog's system menu; returns the box once it shows, or null.
HWND OpenAboutBox(const ProgramRun& run, HWND hMain, MenuInput input);
