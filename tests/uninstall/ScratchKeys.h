// ScratchKeys: registry values that the in-process tests write below a key of their own,
// Software\UninstallPellimorTests, which goes again, under both roots, with the object.
#pragma once

#include <string>

#include "Registry.h"

class ScratchKeys : public ScopedRegistry {
public:
    ~ScratchKeys();

    // The path of a key below the tests' own key.
    static std::wstring Path(const std::wstring& name);
};
