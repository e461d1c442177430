// ReadUninstallString: the one place where the program reads the registry.
#pragma once

#include "Afx.h"

// The text of the value "UninstallString" of the key under the root key, exactly as stored up to
// its first NUL, or an empty string when the key or the value cannot be read. The key is opened
// for reading values only, in the registry view a 32-bit program sees, and closed again.
CString ReadUninstallString(CString keyPath, HKEY root);
