// The registry places the baseline reads and the benchmark writes: both Uninstall key paths, both
// roots, and Pellimor's entry under each path.
#pragma once

#include <windows.h>

#define UNINSTALL_KEY_NATIVE L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
#define UNINSTALL_KEY_WOW6432NODE L"Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
#define PELLIMOR_ENTRY L"\\Pellimor_is1"

const wchar_t* const UNINSTALL_KEYS[] = { UNINSTALL_KEY_NATIVE, UNINSTALL_KEY_WOW6432NODE };
const wchar_t* const PELLIMOR_KEYS[]
    = { UNINSTALL_KEY_NATIVE PELLIMOR_ENTRY, UNINSTALL_KEY_WOW6432NODE PELLIMOR_ENTRY };
// The machine before the user, the order in which the program looks.
const HKEY UNINSTALL_ROOTS[] = { HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER };
