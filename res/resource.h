// Identifiers shared by the program's code and its resources.
#pragma once

// Dialog templates
#define IDD_ABOUTBOX 100
#define IDD_UNINSTALLPELLIMOR_DIALOG 102

// Strings
#define IDS_ABOUTBOX 101

// Icons
#define IDR_MAINFRAME 128

// Controls
#define IDC_UNINSTALL 1000
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// System-menu commands: the low four bits are Windows' own.
#define IDM_ABOUTBOX 0x0010
