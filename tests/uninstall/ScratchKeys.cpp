// Removing the tests' own key with whatever was written below it.
#include "ScratchKeys.h"

namespace {

const wchar_t TESTS_KEY_PATH[] = L"Software\\UninstallPellimorTests";

} // namespace

ScratchKeys::~ScratchKeys()
{
    Clear();
    registry::DeleteTree32(HKEY_LOCAL_MACHINE, TESTS_KEY_PATH);
    registry::DeleteTree32(HKEY_CURRENT_USER, TESTS_KEY_PATH);
}

std::wstring ScratchKeys::Path(const std::wstring& name)
{
    return std::wstring(TESTS_KEY_PATH) + L"\\" + name;
}
