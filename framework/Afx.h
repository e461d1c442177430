// The framework's classes, for the program's own code to include.
#pragma once

#include <windows.h>
// The common controls' header needs the Windows types declared first.
#include <commctrl.h>

#include "Dialog.h"
#include "Exceptions.h"
#include "Menu.h"
#include "ModuleState.h"
#include "PaintDC.h"
#include "String.h"
#include "WinApp.h"
#include "WinAppEx.h"
#include "Wnd.h"
