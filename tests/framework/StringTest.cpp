// CString where the program relies on it: joining key paths with "%s%s%s", widening the 8-bit
// product word, copies that share one buffer, LoadString that leaves the string alone when there
// is no text, and CMemoryException when its allocator runs dry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "Afx.h"
#include "resource.h"

namespace {

constexpr wchar_t UNCHANGED[] = L"unchanged";

size_t allocationCount = 0;

// Hands out blocks from the heap that CString frees them to, and counts them.
void* CountingAllocator(size_t nBytes)
{
    ++allocationCount;
    return std::malloc(nBytes);
}

void* FailingAllocator(size_t)
{
    return nullptr;
}

// Puts an allocator behind every string for the life of the object.
class ScopedAllocator {
public:
    explicit ScopedAllocator(CString::Allocator pfnAllocate)
        : m_previous(CString::SetAllocator(pfnAllocate))
    {
    }
    ~ScopedAllocator() { CString::SetAllocator(m_previous); }
    ScopedAllocator(const ScopedAllocator&) = delete;
    ScopedAllocator& operator=(const ScopedAllocator&) = delete;

private:
    CString::Allocator m_previous;
};

// TRUE when the operation throws the framework's CMemoryException, which is released here.
bool ThrowsMemoryException(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (CException* e) {
        bool bMemory = dynamic_cast<CMemoryException*>(e) != nullptr;
        e->Delete();
        return bMemory;
    }
    return false;
}

} // namespace

TEST(StringTest, FormatJoinsWideArgumentsWithPercentS)
{
    CString keyPath;
    keyPath.Format(L"%s%s%s", L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\", L"Pellimor", L"_is1");
    EXPECT_STREQ(keyPath, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Pellimor_is1");
    EXPECT_EQ(keyPath.GetLength(), 64);

    // Wide arguments stay wide: no character is narrowed on the way.
    CString wide;
    wide.Format(L"%s%s%s", L"\u00e9", L"\u4e2d", L"\u0416");
    EXPECT_STREQ(wide, L"\u00e9\u4e2d\u0416");
}

TEST(StringTest, EightBitTextIsWidened)
{
    CString productWord;
    productWord = "Pellimor";
    EXPECT_STREQ(productWord, L"Pellimor");
    EXPECT_EQ(productWord.GetLength(), 8);

    productWord = "";
    EXPECT_TRUE(productWord.IsEmpty());
}

TEST(StringTest, CopiesShareOneBufferUntilOneIsChanged)
{
    ScopedAllocator counting(&CountingAllocator);
    CString original(L"Pellimor");
    allocationCount = 0;

    CString copy(original);
    CString assigned;
    assigned = original;
    EXPECT_EQ(allocationCount, 0u);
    EXPECT_EQ(static_cast<LPCWSTR>(copy), static_cast<LPCWSTR>(original));
    EXPECT_EQ(static_cast<LPCWSTR>(assigned), static_cast<LPCWSTR>(original));

    LPWSTR buffer = copy.GetBuffer(0);
    buffer[0] = L'B';
    copy.ReleaseBuffer();
    EXPECT_STREQ(copy, L"Bellimor");
    EXPECT_STREQ(original, L"Pellimor");
    EXPECT_STREQ(assigned, L"Pellimor");
}

TEST(StringTest, CopyOutlivesItsSource)
{
    CString survivor;
    {
        CString source(L"Pellimor");
        survivor = source;
    }
    EXPECT_STREQ(survivor, L"Pellimor");
}

TEST(StringTest, LoadStringOfAMissingOrEmptyStringLeavesTheStringUnchanged)
{
    HINSTANCE hInstance = GetModuleHandleW(nullptr);
    // 102 shares the resource block of string 101 but has no text; 4000 has no block at all.
    for (UINT nID : { IDS_ABOUTBOX + 1, 4000 }) {
        SCOPED_TRACE(nID);
        CString text(UNCHANGED);
        EXPECT_FALSE(text.LoadString(hInstance, nID));
        EXPECT_STREQ(text, UNCHANGED);
    }

    CString aboutText(UNCHANGED);
    EXPECT_TRUE(aboutText.LoadString(hInstance, IDS_ABOUTBOX));
    EXPECT_STREQ(aboutText, L"&About UninstallPellimor...");
}

TEST(StringTest, FailingAllocatorThrowsMemoryExceptionAndLeavesTheStringUnchanged)
{
    CString text(UNCHANGED);
    HINSTANCE hInstance = GetModuleHandleW(nullptr);
    ScopedAllocator failing(&FailingAllocator);

    const struct {
        const char* name;
        std::function<void()> operation;
    } needMemory[] = {
        { "wide assignment", [&] { text = L"Pellimor"; } },
        { "widening", [&] { text = "Pellimor"; } },
        { "Format", [&] { text.Format(L"%s%s%s", L"a", L"b", L"c"); } },
        { "GetBuffer", [&] { text.GetBuffer(300); } },
        { "LoadString", [&] { text.LoadString(hInstance, IDS_ABOUTBOX); } },
    };
    for (const auto& operation : needMemory) {
        SCOPED_TRACE(operation.name);
        EXPECT_TRUE(ThrowsMemoryException(operation.operation));
        EXPECT_STREQ(text, UNCHANGED);
    }

    // Copies share and the empty string is static: neither asks the allocator.
    EXPECT_FALSE(ThrowsMemoryException([&] {
        CString copy(text);
        copy = L"";
    }));
}
