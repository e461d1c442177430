// Which of the system's standard icons a window shows in its icon control, as a message box does.
#pragma once

#include <windows.h>

#include <string>

// "hand", "question", "exclamation" or "asterisk" for the system icon that the window's first
// icon static shows, "other" for any other icon, "" when it has none. Icon handles mean something
// only inside their process, so this is asked there: in the test's own process, or by the probe.
std::string ShownSystemIcon(HWND hWnd);
