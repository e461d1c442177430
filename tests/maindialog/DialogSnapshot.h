// What a person sees of a dialog: caption, place, styles and controls in child-window order read
// from outside its process, and its system menu as the probe reads it inside, so that two runs can
// be compared and a run checked against the template.
#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "Probe.h"
#include "WindowState.h"

struct ControlSnapshot {
    std::wstring className;
    int id;
    std::wstring text;
    DWORD style;
    RECT rect; // in the dialog's client coordinates

    bool operator==(const ControlSnapshot& other) const;
};

struct DialogSnapshot {
    std::wstring caption;
    RECT rect; // on the screen
    DWORD style;
    DWORD exStyle;
    std::vector<ControlSnapshot> controls;

    bool operator==(const DialogSnapshot& other) const;
};

struct MenuItem {
    std::string type; // "separator" or "string"
    std::string id;
    std::string text;

    bool operator==(const MenuItem& other) const;
};

DialogSnapshot TakeSnapshot(HWND hDlg);

// The window's system menu as the probe reported it from inside the program.
std::vector<MenuItem> SystemMenuOf(const ProbeReport& report);

void PrintTo(const MenuItem& item, std::ostream* os);
void PrintTo(const ControlSnapshot& control, std::ostream* os);
void PrintTo(const DialogSnapshot& dialog, std::ostream* os);
