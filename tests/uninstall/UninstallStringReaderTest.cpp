// ReadUninstallString on the real registry: the value's data as text up to its first NUL, in
// whole characters and of any length or type, empty when there is nothing to read, and every key
// it opens closed again.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "OpenKeyHandles.h"
#include "Registry.h"
#include "RegistryBytes.h"
#include "ScratchKeys.h"
#include "UninstallPlaces.h"
#include "UninstallStringReader.h"

namespace {

const std::wstring READER_KEY_PATH = ScratchKeys::Path(L"Reader");

enum class Stored { NoKey, KeyWithoutTheValue, Value };

struct ReaderCase {
    const char* name;
    Stored stored;
    DWORD type;
    std::string data;
    std::wstring expected;
};

std::vector<ReaderCase> ReaderCases()
{
    const std::wstring command = L"\"C:\\Program Files (x86)\\Pellimor\\unins000.exe\" /SILENT";
    return {
        { "MissingKey", Stored::NoKey, REG_NONE, "", L"" },
        { "MissingValue", Stored::KeyWithoutTheValue, REG_NONE, "", L"" },
        { "EmptyString", Stored::Value, REG_SZ, StringBytes(L""), L"" },
        { "NoData", Stored::Value, REG_SZ, "", L"" },
        { "QuotedPathAndSwitch", Stored::Value, REG_SZ, StringBytes(command), command },
        { "Unexpanded", Stored::Value, REG_EXPAND_SZ, StringBytes(L"%ProgramFiles%\\Pellimor\\unins000.exe"),
            L"%ProgramFiles%\\Pellimor\\unins000.exe" },
        { "126Characters", Stored::Value, REG_SZ, StringBytes(Letters(126)), Letters(126) },
        { "127Characters", Stored::Value, REG_SZ, StringBytes(Letters(127)), Letters(127) },
        { "300Characters", Stored::Value, REG_SZ, StringBytes(Letters(300)), Letters(300) },
        { "20000Characters", Stored::Value, REG_SZ, StringBytes(Letters(20000)), Letters(20000) },
        // Wine ends the data of a string type with a NUL when it has none; other types stay as written.
        { "127CharactersWithoutTerminator", Stored::Value, REG_BINARY, TextBytes(Letters(127)), Letters(127) },
        { "MultiString", Stored::Value, REG_MULTI_SZ, TextBytes(std::wstring(L"first\0second\0\0", 14)), L"first" },
        { "NumberHoldingOne", Stored::Value, REG_DWORD, NumberBytes(1), std::wstring(1, L'\x0001') },
        { "OddNumberOfBytes", Stored::Value, REG_BINARY, TextBytes(L"abc") + "d", L"abc" },
    };
}

// GoogleTest names a case by its name rather than by its bytes.
void PrintTo(const ReaderCase& readerCase, std::ostream* os)
{
    *os << readerCase.name;
}

class UninstallStringReaderTest : public testing::Test {
protected:
    // The first use of each root in the process opens a handle that Wine keeps for good.
    static void SetUpTestSuite()
    {
        ReadUninstallString(READER_KEY_PATH.c_str(), HKEY_LOCAL_MACHINE);
        ReadUninstallString(READER_KEY_PATH.c_str(), HKEY_CURRENT_USER);
    }

    // The reader's text for the key, checked to leave no key handle open behind it.
    std::wstring Read(const std::wstring& keyPath, HKEY root)
    {
        std::optional<size_t> openBefore = OpenKeyHandleCount();
        EXPECT_TRUE(openBefore.has_value()) << "the handle table cannot be read";
        CString result = ReadUninstallString(keyPath.c_str(), root);
        EXPECT_EQ(OpenKeyHandleCount(), openBefore) << "a key stayed open";
        return std::wstring(result, result.GetLength());
    }

    ScratchKeys m_registry;
};

class UninstallStringReaderCaseTest : public UninstallStringReaderTest,
                                      public testing::WithParamInterface<ReaderCase> { };

TEST_P(UninstallStringReaderCaseTest, ReadsTheValueAsText)
{
    const ReaderCase& readerCase = GetParam();
    if (readerCase.stored == Stored::KeyWithoutTheValue)
        m_registry.SetString(HKEY_CURRENT_USER, READER_KEY_PATH, L"DisplayName", L"Pellimor");
    if (readerCase.stored == Stored::Value)
        m_registry.SetValue(HKEY_CURRENT_USER, READER_KEY_PATH, UNINSTALL_STRING_VALUE, readerCase.type,
            readerCase.data.data(), static_cast<DWORD>(readerCase.data.size()));

    EXPECT_EQ(Read(READER_KEY_PATH, HKEY_CURRENT_USER), readerCase.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, UninstallStringReaderCaseTest, testing::ValuesIn(ReaderCases()),
    [](const testing::TestParamInfo<ReaderCase>& info) { return info.param.name; });

TEST_F(UninstallStringReaderTest, ReadsTheSamePathUnderEachRootOnItsOwn)
{
    m_registry.SetString(HKEY_LOCAL_MACHINE, READER_KEY_PATH, UNINSTALL_STRING_VALUE, L"machine command");
    m_registry.SetString(HKEY_CURRENT_USER, READER_KEY_PATH, UNINSTALL_STRING_VALUE, L"user command");

    EXPECT_EQ(Read(READER_KEY_PATH, HKEY_LOCAL_MACHINE), L"machine command");
    EXPECT_EQ(Read(READER_KEY_PATH, HKEY_CURRENT_USER), L"user command");
}

// What the button's lookups 1 and 3 meet in the view of a 32-bit program on 64-bit Windows.
TEST_F(UninstallStringReaderTest, FindsTheMachinesNativePathUnderWow6432Node)
{
    m_registry.SetString(HKEY_LOCAL_MACHINE, NATIVE_KEY_PATH, UNINSTALL_STRING_VALUE, L"machine command");

    EXPECT_EQ(Read(NATIVE_KEY_PATH, HKEY_LOCAL_MACHINE), L"machine command");
    EXPECT_EQ(Read(WOW6432NODE_KEY_PATH, HKEY_LOCAL_MACHINE), L"machine command");
}

// The reader copies the path into room for 255 characters; a longer one is never opened, even
// where such a key exists.
TEST_F(UninstallStringReaderTest, OpensKeyPathsOfUpTo255Characters)
{
    const std::wstring prefix = ScratchKeys::Path(L"");
    const std::wstring longest = prefix + std::wstring(255 - prefix.size(), L'k');
    const std::wstring tooLong = prefix + std::wstring(256 - prefix.size(), L'k');
    const std::wstring farTooLong
        = prefix + std::wstring(200, L'k') + L"\\" + std::wstring(200, L'k') + L"\\" + std::wstring(200, L'k');
    for (const std::wstring& keyPath : { longest, tooLong, farTooLong })
        m_registry.SetString(HKEY_CURRENT_USER, keyPath, UNINSTALL_STRING_VALUE, L"command");

    EXPECT_EQ(Read(longest, HKEY_CURRENT_USER), L"command");
    EXPECT_EQ(Read(tooLong, HKEY_CURRENT_USER), L"");
    EXPECT_EQ(Read(farTooLong, HKEY_CURRENT_USER), L"");
}

// The handle table that the checks above read sees a key left open.
TEST_F(UninstallStringReaderTest, HandleCountSeesAKeyLeftOpen)
{
    m_registry.SetString(HKEY_CURRENT_USER, READER_KEY_PATH, UNINSTALL_STRING_VALUE, L"command");
    std::optional<size_t> openBefore = OpenKeyHandleCount();
    ASSERT_TRUE(openBefore.has_value());

    HKEY hKey = registry::Open32(HKEY_CURRENT_USER, READER_KEY_PATH, KEY_QUERY_VALUE);
    ASSERT_NE(hKey, nullptr);
    EXPECT_EQ(OpenKeyHandleCount(), *openBefore + 1);
    RegCloseKey(hKey);
    EXPECT_EQ(OpenKeyHandleCount(), openBefore);
}

} // namespace
