// A seeded sweep of random values, of random registry types and of up to 1,000 random bytes,
// written to the real registry and read back through ReadUninstallString, each result held
// against a plain model of what the reader promises.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Registry.h"
#include "ScratchKeys.h"
#include "UninstallPlaces.h"
#include "UninstallStringReader.h"

namespace {

constexpr unsigned SWEEP_SEED = 20261216;
constexpr int SWEEP_VALUE_COUNT = 400;
constexpr size_t MAX_DATA_BYTES = 1000;
const std::wstring SWEEP_KEY_PATH = ScratchKeys::Path(L"Sweep");

// The data as UTF-16 text in whole characters, up to its first NUL.
std::wstring ModelOfTheReader(const std::string& data)
{
    std::wstring text(data.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
    return text.substr(0, text.find(L'\0'));
}

struct RandomValue {
    DWORD type;
    std::string data;
};

// Mostly the registry's own types, now and then any number at all; bytes with NUL characters
// among them at one of three rates, none included, so that the first NUL falls anywhere.
RandomValue NextRandomValue(std::mt19937& random)
{
    RandomValue value;
    value.type = std::uniform_int_distribution<int>(0, 9)(random) == 0
        ? static_cast<DWORD>(random())
        : std::uniform_int_distribution<DWORD>(REG_NONE, REG_QWORD)(random);
    size_t size = std::uniform_int_distribution<size_t>(0, MAX_DATA_BYTES)(random);
    const double nulRates[] = { 0.0, 0.01, 0.2 };
    std::bernoulli_distribution nulCharacter(nulRates[std::uniform_int_distribution<int>(0, 2)(random)]);
    std::uniform_int_distribution<int> byte(0, 255);
    for (size_t i = 0; i < size; i += sizeof(wchar_t)) {
        bool nul = nulCharacter(random);
        for (size_t j = i; j < i + sizeof(wchar_t) && j < size; ++j)
            value.data += nul ? '\0' : static_cast<char>(byte(random));
    }
    return value;
}

// The value's data as the registry holds it: Wine ends the data of a string type with a NUL
// when it has none.
std::optional<std::string> StoredData(HKEY root, const std::wstring& keyPath)
{
    HKEY hKey = registry::Open32(root, keyPath, KEY_QUERY_VALUE);
    if (hKey == nullptr)
        return std::nullopt;
    DWORD size = 0;
    LONG status = RegQueryValueExW(hKey, UNINSTALL_STRING_VALUE, nullptr, nullptr, nullptr, &size);
    std::string data(size, '\0');
    if (status == ERROR_SUCCESS)
        status = RegQueryValueExW(
            hKey, UNINSTALL_STRING_VALUE, nullptr, nullptr, reinterpret_cast<BYTE*>(data.data()), &size);
    RegCloseKey(hKey);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    data.resize(size);
    return data;
}

std::string Describe(int index, const RandomValue& value)
{
    std::ostringstream description;
    description << "value " << index << ": type " << value.type << ", " << value.data.size() << " bytes";
    return description.str();
}

TEST(UninstallStringSweepTest, ReadsRandomValuesAsTheModelSays)
{
    ScratchKeys registry;
    std::mt19937 random(SWEEP_SEED);
    int mismatches = 0;
    for (int i = 0; i < SWEEP_VALUE_COUNT && mismatches < 5; ++i) {
        RandomValue value = NextRandomValue(random);
        HKEY root = i % 2 == 0 ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
        registry.SetValue(root, SWEEP_KEY_PATH, UNINSTALL_STRING_VALUE, value.type, value.data.data(),
            static_cast<DWORD>(value.data.size()));
        std::optional<std::string> stored = StoredData(root, SWEEP_KEY_PATH);
        ASSERT_TRUE(stored.has_value()) << "cannot read back " << Describe(i, value);

        CString result = ReadUninstallString(SWEEP_KEY_PATH.c_str(), root);
        std::wstring text(result, result.GetLength());
        std::wstring expected = ModelOfTheReader(*stored);
        bool matches = text == expected;
        EXPECT_TRUE(matches) << Describe(i, value) << " read as " << text.size() << " characters, not "
                             << expected.size();
        mismatches += matches ? 0 : 1;
    }
}

} // namespace
