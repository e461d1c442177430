// The program's main dialog run inside the test program, with its own resources linked in, for
// what only a seam inside the process can show.
#pragma once

#include <windows.h>

#include <functional>

class CDialog;

// Runs the dialog modally; once its window is up, calls whileOpen with it from inside the modal
// loop and then ends the dialog. Returns DoModal's result.
INT_PTR RunWhileOpen(CDialog& dialog, const std::function<void(HWND)>& whileOpen);
