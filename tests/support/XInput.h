// Real keyboard and mouse input: xdotool on the X display that Wine draws on. Screen
// coordinates are the X root's, since Wine's virtual desktop fills the display from its corner.
#pragma once

#include <windows.h>

#include <string>

namespace xinput {

// Runs xdotool with these arguments (no double quotes) and returns once it has finished; the
// program may not have taken the input yet, so the caller waits for the effect it looks for.
void Xdotool(const std::string& arguments);
// Waits long enough for the program to have taken and handled the input sent so far: for a test
// that shows that some input changes nothing, where there is no effect to wait for.
void PauseForAnyEffectOfTheInput();
// Presses keys in xdotool's names, one after the other: "Escape", "Tab Return", "alt+F4".
void PressKeys(const std::string& keys);
// Moves the mouse to the screen point and clicks the left button.
void ClickAt(int x, int y);
// Clicks the middle of the window, read from outside its process.
void ClickWindow(HWND hWnd);
// Clicks a point of the window's frame that the window itself names with this hit-test code
// (HTSYSMENU, HTCLOSE); false when it names none. Wine's virtual desktop draws the frame itself.
bool ClickNonClientPart(HWND hWnd, LRESULT hitCode);

} // namespace xinput
