// The framework's exception objects and the functions that throw them.
#include "Exceptions.h"

BOOL CException::GetErrorMessage(LPWSTR lpszError, UINT nMaxError) const
{
    // Clears the buffer, so a caller that reads it after FALSE finds an empty string.
    if (lpszError != nullptr && nMaxError != 0)
        *lpszError = L'\0';
    return FALSE;
}

void CException::Delete()
{
    // Static exceptions are built with auto-delete FALSE, so Delete leaves them alone.
    if (m_bAutoDelete)
        delete this;
}

void AfxThrowMemoryException()
{
    // One function-local object per kind, so every throw of that kind passes the same object and
    // allocates nothing.
    static CMemoryException memoryException;
    throw static_cast<CException*>(&memoryException);
}

void AfxThrowResourceException()
{
    static CResourceException resourceException;
    throw static_cast<CException*>(&resourceException);
}

void AfxThrowUserException()
{
    static CUserException userException;
    throw static_cast<CException*>(&userException);
}
