// The class a window was made from, read by its name from any process.
#pragma once

#include <windows.h>

#include <string>

// The name of the window's class ("Button", "#32770"), or "" when there is no such window.
std::wstring WindowClassOf(HWND hWnd);
// Whether the window's class has this name; Windows finds classes by name without regard to case.
bool IsWindowOfClass(HWND hWnd, const std::wstring& className);
