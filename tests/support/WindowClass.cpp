// Reading a window's class name.
#include "WindowClass.h"

std::wstring WindowClassOf(HWND hWnd)
{
    // 256 characters is the longest name a class can be registered with.
    wchar_t name[257] = L"";
    GetClassNameW(hWnd, name, 257);
    return name;
}

bool IsWindowOfClass(HWND hWnd, const std::wstring& className)
{
    return lstrcmpiW(WindowClassOf(hWnd).c_str(), className.c_str()) == 0;
}
