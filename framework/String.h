// CString: the framework's reference-counted UTF-16 string. Copies share one buffer until one of
// them is changed; every allocation goes through one allocator, and a failed one throws
// CMemoryException.
#pragma once

#include <windows.h>

class CString {
public:
    CString() noexcept;
    CString(const CString& other) noexcept;
    CString(LPCWSTR psz);
    ~CString();

    CString& operator=(const CString& other) noexcept;
    CString& operator=(LPCWSTR psz);
    // Widens 8-bit text through the thread's ANSI code page.
    CString& operator=(LPCSTR psz);

    int GetLength() const noexcept { return GetData()->nDataLength; }
    BOOL IsEmpty() const noexcept { return GetLength() == 0; }
    void Empty() noexcept;
    operator LPCWSTR() const noexcept { return m_pszData; }

    // An unshared buffer of at least nMinBufferLength characters holding the current text; until
    // ReleaseBuffer the string's length is that of the buffer.
    LPWSTR GetBuffer(int nMinBufferLength);
    // Ends the buffer's text at nNewLength characters, or at its first NUL when nNewLength is -1.
    void ReleaseBuffer(int nNewLength = -1) noexcept;

    // printf-style formatting: %s takes a wide string, as in the Windows runtime's wide functions.
    void Format(LPCWSTR pszFormat, ...);

    // Loads a string resource from the module; FALSE, leaving this string unchanged, when the
    // module has no such string or it is empty.
    BOOL LoadString(HINSTANCE hInstance, UINT nID);

    // The allocator behind every string buffer; returns null when memory has run out. Buffers are
    // released with free(), so it hands out blocks of the C heap. SetAllocator returns the one
    // it replaces; null puts back the heap's own. A seam for the tests, which make memory run
    // out with it; the program never calls it.
    typedef void* (*Allocator)(size_t nBytes);
    static Allocator SetAllocator(Allocator pfnAllocate) noexcept;

private:
    struct CStringData {
        long nRefs;
        int nDataLength;
        wchar_t* data() noexcept { return reinterpret_cast<wchar_t*>(this + 1); }
    };

    CStringData* GetData() const noexcept { return reinterpret_cast<CStringData*>(m_pszData) - 1; }
    static CStringData* Allocate(int nLength);
    static void Release(CStringData* pData) noexcept;
    void Assign(LPCWSTR psz, int nLength);
    void Attach(CStringData* pData) noexcept;

    wchar_t* m_pszData;
};
