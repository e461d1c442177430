// The probe: a library loaded into the running program, which reads what Wine answers only
// inside the owning process (a window's system menu, its icons, the loaded common controls) and
// writes it to a report that the test reads back.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>

#include "ProgramRun.h"

struct ProbeReport {
    std::map<std::string, std::string> values;

    // The value of the key, or "" when the report lacks it.
    std::string Get(const std::string& key) const;
};

// Loads the probe into the program and waits for its report on the window. The report names
// the window's system-menu items ("sysmenu.count", "sysmenu.N.type", "sysmenu.N.id",
// "sysmenu.N.text"), its icons ("icon.big", "icon.small", "icon.drag") beside icon 128 loaded from
// the module named iconModule ("icon.resource"; the executable when empty), and the loaded
// common controls ("comctl32.version", "comctl32.path"), and the system icon that the window's
// icon static shows ("static.icon", as ShownSystemIcon names it: a message box's icon).
std::optional<ProbeReport> ProbeWindow(const ProgramRun& run, HWND hWnd, const std::wstring& iconModule = L"");
