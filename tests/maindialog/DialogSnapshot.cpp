// Reading a dialog and its controls from outside the program that owns them.
#include "DialogSnapshot.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "ProgramRun.h"
#include "WindowClass.h"

namespace {

// EqualRect compares all four coordinates; its BOOL is turned into a bool so the snapshots'
// operator== can chain it with &&.
bool SameRect(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b) != FALSE;
}

// Prints a rectangle as its two corners, e.g. left 10, top 20, right 110, bottom 45 gives
// "(10,20)-(110,45)", so a failed comparison shows where each control sat.
std::ostream& operator<<(std::ostream& os, const RECT& rect)
{
    return os << "(" << rect.left << "," << rect.top << ")-(" << rect.right << "," << rect.bottom << ")";
}

ControlSnapshot TakeControlSnapshot(HWND hDlg, HWND hControl)
{
    RECT rect;
    GetWindowRect(hControl, &rect);
    // GetWindowRect gives screen coordinates; a RECT is two POINTs, so mapping two points converts
    // both corners to the dialog's client area, and a control's rect stays the same wherever the
    // dialog is placed.
    MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rect), 2);
    return ControlSnapshot { WindowClassOf(hControl), GetDlgCtrlID(hControl), WindowText(hControl),
        static_cast<DWORD>(GetWindowLongW(hControl, GWL_STYLE)), rect };
}

} // namespace

bool ControlSnapshot::operator==(const ControlSnapshot& other) const
{
    return className == other.className && id == other.id && text == other.text && style == other.style
        && SameRect(rect, other.rect);
}

// Controls compare element by element in order, so the same controls in another child order make
// the snapshots unequal.
bool DialogSnapshot::operator==(const DialogSnapshot& other) const
{
    return caption == other.caption && SameRect(rect, other.rect) && style == other.style && exStyle == other.exStyle
        && controls == other.controls;
}

bool MenuItem::operator==(const MenuItem& other) const
{
    return type == other.type && id == other.id && text == other.text;
}

DialogSnapshot TakeSnapshot(HWND hDlg)
{
    DialogSnapshot dialog { WindowText(hDlg), {}, static_cast<DWORD>(GetWindowLongW(hDlg, GWL_STYLE)),
        static_cast<DWORD>(GetWindowLongW(hDlg, GWL_EXSTYLE)), {} };
    // The dialog's own rect stays in screen coordinates, so moving the dialog changes its
    // snapshot.
    GetWindowRect(hDlg, &dialog.rect);
    for (HWND hChild : ChildWindows(hDlg))
        dialog.controls.push_back(TakeControlSnapshot(hDlg, hChild));
    return dialog;
}

std::vector<MenuItem> SystemMenuOf(const ProbeReport& report)
{
    std::vector<MenuItem> items;
    // atoi yields 0 for a missing or non-numeric count, giving an empty menu; a count of "3" reads
    // keys "sysmenu.0." to "sysmenu.2.".
    int count = std::atoi(report.Get("sysmenu.count").c_str());
    for (int i = 0; i < count; ++i) {
        std::string prefix = "sysmenu." + std::to_string(i) + ".";
        items.push_back(
            MenuItem { report.Get(prefix + "type"), report.Get(prefix + "id"), report.Get(prefix + "text") });
    }
    return items;
}

void PrintTo(const MenuItem& item, std::ostream* os)
{
    *os << item.type << " " << item.id << " \"" << item.text << "\"";
}

// std::dec after the style puts the stream back to decimal before the rectangle's coordinates are
// printed.
void PrintTo(const ControlSnapshot& control, std::ostream* os)
{
    *os << ::testing::PrintToString(control.className) << " id " << control.id << " "
        << ::testing::PrintToString(control.text) << " style 0x" << std::hex << control.style << std::dec << " at "
        << control.rect;
}

void PrintTo(const DialogSnapshot& dialog, std::ostream* os)
{
    *os << ::testing::PrintToString(dialog.caption) << " at " << dialog.rect << " style 0x" << std::hex << dialog.style
        << " exstyle 0x" << dialog.exStyle << std::dec << ", controls:";
    for (const ControlSnapshot& control : dialog.controls) {
        *os << "\n  ";
        PrintTo(control, os);
    }
}
