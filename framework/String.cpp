// CString's buffers: a shared empty buffer, reference-counted text buffers, and the allocator.
#include "String.h"

#include <cstdarg>
#include <cstdlib>
#include <cwchar>

#include "Exceptions.h"

namespace {

// The empty string's buffer is static and never counted, so an empty CString allocates nothing.
struct NilString {
    // A negative count marks the buffer as static and shared: Release and the copy operations skip
    // counting any buffer whose nRefs is not positive.
    long nRefs = -1;
    int nDataLength = 0;
    wchar_t chNil = L'\0';
} nilString;

void* AllocateFromHeap(size_t nBytes)
{
    return std::malloc(nBytes);
}

// Starts as the heap allocator; SetAllocator swaps it, and Allocate reads it on every call.
CString::Allocator currentAllocator = &AllocateFromHeap;

wchar_t* NilText()
{
    return &nilString.chNil;
}

} // namespace

CString::Allocator CString::SetAllocator(Allocator pfnAllocate) noexcept
{
    Allocator previous = currentAllocator;
    // Null puts back the heap allocator, so currentAllocator is never null.
    currentAllocator = pfnAllocate != nullptr ? pfnAllocate : &AllocateFromHeap;
    return previous;
}

CString::CStringData* CString::Allocate(int nLength)
{
    // One block holds the header and then nLength + 1 characters: for nLength 5 that is
    // sizeof(CStringData) plus 12 bytes, the extra character being the terminating NUL.
    void* block = currentAllocator(sizeof(CStringData) + (nLength + 1) * sizeof(wchar_t));
    if (block == nullptr)
        AfxThrowMemoryException();
    auto* pData = static_cast<CStringData*>(block);
    pData->nRefs = 1;
    pData->nDataLength = nLength;
    pData->data()[nLength] = L'\0';
    return pData;
}

void CString::Release(CStringData* pData) noexcept
{
    // Only counted buffers are freed, and only when the last reference goes; the shared empty
    // buffer, with nRefs -1, is left alone.
    if (pData->nRefs > 0 && InterlockedDecrement(&pData->nRefs) == 0)
        std::free(pData);
}

void CString::Attach(CStringData* pData) noexcept
{
    // Callers allocate first and attach after, so a throwing Allocate leaves the string as it was.
    Release(GetData());
    m_pszData = pData->data();
}

CString::CString() noexcept
    : m_pszData(NilText())
{
}

CString::CString(const CString& other) noexcept
    : m_pszData(other.m_pszData)
{
    if (GetData()->nRefs > 0)
        InterlockedIncrement(&GetData()->nRefs);
}

CString::CString(LPCWSTR psz)
    : m_pszData(NilText())
{
    *this = psz;
}

CString::~CString()
{
    Release(GetData());
}

CString& CString::operator=(const CString& other) noexcept
{
    // A string sharing the other's buffer already has it; otherwise the new buffer is counted
    // before the old one is released.
    if (m_pszData != other.m_pszData) {
        CStringData* pOld = GetData();
        m_pszData = other.m_pszData;
        if (GetData()->nRefs > 0)
            InterlockedIncrement(&GetData()->nRefs);
        Release(pOld);
    }
    return *this;
}

CString& CString::operator=(LPCWSTR psz)
{
    Assign(psz, psz != nullptr ? static_cast<int>(wcslen(psz)) : 0);
    return *this;
}

CString& CString::operator=(LPCSTR psz)
{
    // With a null output MultiByteToWideChar returns the length needed including the NUL, hence
    // the minus one; a failed conversion returns 0, giving -1, and empties the string.
    int nLength = psz != nullptr && *psz != '\0' ? MultiByteToWideChar(CP_THREAD_ACP, 0, psz, -1, nullptr, 0) - 1 : 0;
    if (nLength <= 0) {
        Empty();
        return *this;
    }
    CStringData* pData = Allocate(nLength);
    MultiByteToWideChar(CP_THREAD_ACP, 0, psz, -1, pData->data(), nLength + 1);
    Attach(pData);
    return *this;
}

void CString::Assign(LPCWSTR psz, int nLength)
{
    // A zero length takes the shared empty buffer instead of allocating.
    if (nLength == 0) {
        Empty();
        return;
    }
    CStringData* pData = Allocate(nLength);
    wmemcpy(pData->data(), psz, nLength);
    Attach(pData);
}

LPWSTR CString::GetBuffer(int nMinBufferLength)
{
    int nLength = GetLength();
    if (nMinBufferLength < nLength)
        nMinBufferLength = nLength;
    // A new buffer is allocated even when the string is unshared, so the pointer returned never
    // shares; text "abc" with nMinBufferLength 10 gives a buffer of length 10 holding "abc" and
    // its NUL.
    CStringData* pData = Allocate(nMinBufferLength);
    wmemcpy(pData->data(), m_pszData, nLength + 1);
    Attach(pData);
    return m_pszData;
}

void CString::ReleaseBuffer(int nNewLength) noexcept
{
    CStringData* pData = GetData();
    // -1, or any length beyond the buffer, falls back to the first NUL within the buffer's length.
    if (nNewLength < 0 || nNewLength > pData->nDataLength)
        nNewLength = static_cast<int>(wcsnlen(m_pszData, pData->nDataLength));
    if (pData->nRefs < 0)
        return; // the shared empty string: nothing was handed out to change
    pData->nDataLength = nNewLength;
    m_pszData[nNewLength] = L'\0';
}

void CString::Empty() noexcept
{
    Release(GetData());
    m_pszData = NilText();
}

void CString::Format(LPCWSTR pszFormat, ...)
{
    // The arguments are walked twice, once for the length and once for the text; no argument list
    // is open while the buffer is allocated, which may throw.
    va_list args;
    va_start(args, pszFormat);
    // The count excludes the NUL; a negative value means the format could not be applied.
    int nLength = _vscwprintf(pszFormat, args);
    va_end(args);
    if (nLength < 0) {
        Empty();
        return;
    }
    CStringData* pData = Allocate(nLength);
    va_start(args, pszFormat);
    _vsnwprintf(pData->data(), nLength + 1, pszFormat, args);
    va_end(args);
    // The terminator is set here whatever _vsnwprintf wrote at that position.
    pData->data()[nLength] = L'\0';
    Attach(pData);
}

BOOL CString::LoadString(HINSTANCE hInstance, UINT nID)
{
    if (hInstance == nullptr)
        return FALSE;
    // With a zero-length buffer LoadStringW hands back a pointer to the resource text itself.
    LPCWSTR pszResource = nullptr;
    int nLength = ::LoadStringW(hInstance, nID, reinterpret_cast<LPWSTR>(&pszResource), 0);
    if (nLength <= 0 || pszResource == nullptr)
        return FALSE;
    // The resource text is not NUL-terminated, so exactly nLength characters are copied.
    Assign(pszResource, nLength);
    return TRUE;
}
