// The product's version block as Windows' own version API reads it from the 32-bit file.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestPaths.h"

namespace {

// One expected string of the version block: its key and the exact text it must hold.
struct VersionString {
    const wchar_t* key;
    const wchar_t* value;
};

const VersionString VERSION_STRINGS[] = {
    { L"CompanyName", L"Tolmerish Software" },
    { L"FileDescription", L"Uninstalls Pellimor" },
    { L"FileVersion", L"1.0.0.1" },
    { L"InternalName", L"UninstallPellimor.exe" },
    { L"LegalCopyright", L"Copyright (C) 2026 Tolmerish Software. All rights reserved." },
    { L"OriginalFilename", L"UninstallPellimor.exe" },
    { L"ProductName", L"Uninstall Pellimor" },
    { L"ProductVersion", L"1.0.0.1" },
};

// Language and code page pairs under which the block holds no strings.
const wchar_t* const OTHER_STRING_TABLES[] = { L"040904b0", L"04090000", L"000004e4", L"040704e4" };

// The version block, read once through GetFileVersionInfoW.
class ProductVersionInfo {
public:
    // GetFileVersionInfoSizeW gives 0 when the file can't be read or has no version block. On
    // that, or if the read fails, m_data is emptied, so Read() reports false and every Query finds
    // nothing.
    ProductVersionInfo()
    {
        std::wstring path = testpaths::FromUnix(PRODUCT_EXECUTABLE);
        DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
        m_data.resize(size);
        if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, m_data.data()))
            m_data.clear();
    }

    bool Read() const { return !m_data.empty(); }

    // The value under the sub-block, or nothing when VerQueryValueW finds none.
    std::optional<std::pair<const void*, UINT>> Query(const std::wstring& subBlock) const
    {
        // VerQueryValueW returns a pointer into m_data, not a copy. The returned pair is only
        // valid while this object lives, which the static in VersionInfo guarantees.
        void* value = nullptr;
        UINT length = 0;
        if (m_data.empty() || !VerQueryValueW(m_data.data(), subBlock.c_str(), &value, &length))
            return std::nullopt;
        return std::make_pair(static_cast<const void*>(value), length);
    }

    std::optional<std::wstring> String(const std::wstring& table, const std::wstring& key) const
    {
        auto found = Query(L"\\StringFileInfo\\" + table + L"\\" + key);
        if (!found)
            return std::nullopt;
        // The found value is taken as a null-terminated wide string inside the block.
        return std::wstring(static_cast<const wchar_t*>(found->first));
    }

private:
    std::vector<BYTE> m_data;
};

// A function-local static: the file is read once, on first use, and all tests share that read.
const ProductVersionInfo& VersionInfo()
{
    static const ProductVersionInfo versionInfo;
    return versionInfo;
}

class VersionStringTest : public ::testing::TestWithParam<VersionString> { };

TEST_P(VersionStringTest, StandsUnderUsEnglishAndCodePage1252)
{
    ASSERT_TRUE(VersionInfo().Read());
    EXPECT_EQ(VersionInfo().String(L"040904e4", GetParam().key), std::wstring(GetParam().value));
}

TEST_P(VersionStringTest, StandsUnderNoOtherLanguageOrCodePage)
{
    ASSERT_TRUE(VersionInfo().Read());
    // Each table is checked separately, so a failure names the language and code page pair where
    // the key turned up.
    for (const wchar_t* table : OTHER_STRING_TABLES)
        EXPECT_EQ(VersionInfo().String(table, GetParam().key), std::nullopt)
            << "under " << testing::PrintToString(std::wstring(table));
}

// Test names must be narrow. Every key here is plain ASCII, so narrowing each wchar_t keeps the
// name, for example "CompanyName".
std::string KeyName(const ::testing::TestParamInfo<VersionString>& info)
{
    std::wstring key = info.param.key;
    return std::string(key.begin(), key.end());
}

INSTANTIATE_TEST_SUITE_P(ProductVersionInfo, VersionStringTest, ::testing::ValuesIn(VERSION_STRINGS), KeyName);

TEST(ProductVersionInfo, NumericVersionsAre1_0_0_1)
{
    // The root sub-block "\\" yields the fixed-size VS_FIXEDFILEINFO rather than a string.
    auto found = VersionInfo().Query(L"\\");
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->second, sizeof(VS_FIXEDFILEINFO));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(found->first);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(1, 0));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(1, 0));
}

TEST(ProductVersionInfo, NamesOneTranslationUsEnglishWithCodePage1252)
{
    auto found = VersionInfo().Query(L"\\VarFileInfo\\Translation");
    ASSERT_TRUE(found.has_value());
    // The translation value is pairs of WORDs, language then code page, so a single pair is
    // exactly 4 bytes. 0x0409 with 1252 (0x04E4) forms the table name "040904e4" that the strings
    // are read from.
    ASSERT_EQ(found->second, 2 * sizeof(WORD));
    const auto* pair = static_cast<const WORD*>(found->first);
    EXPECT_EQ(pair[0], 0x0409);
    EXPECT_EQ(pair[1], 1252);
}

} // namespace
