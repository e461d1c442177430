// The four places where Pellimor's installer may register its uninstall command, in the order in
// which the program looks them up: the native key path, then the Wow6432Node one, each under the
// machine before the user.
#pragma once

#include <windows.h>

#include <string>

enum class Place { MachineNative, UserNative, MachineWow6432Node, UserWow6432Node };

const wchar_t UNINSTALL_STRING_VALUE[] = L"UninstallString";
const wchar_t NATIVE_KEY_PATH[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Pellimor_is1";
const wchar_t WOW6432NODE_KEY_PATH[]
    = L"Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Pellimor_is1";

inline HKEY RootOf(Place place)
{
    return place == Place::MachineNative || place == Place::MachineWow6432Node ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

inline std::wstring KeyPathOf(Place place)
{
    return place == Place::MachineNative || place == Place::UserNative ? NATIVE_KEY_PATH : WOW6432NODE_KEY_PATH;
}
