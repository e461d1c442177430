// The framework's exceptions. They are thrown as pointers, as the framework always has, and the
// catcher releases them with Delete(); the ones thrown when memory or a resource runs out are
// static objects, so that throwing them needs no allocation.
#pragma once

#include <windows.h>

#include <new>

#include "Object.h"

class CException : public CObject {
public:
    // Copies the exception's own text into the buffer; FALSE when it has none.
    virtual BOOL GetErrorMessage(LPWSTR lpszError, UINT nMaxError) const;

    // Frees a heap-allocated exception; static ones stay.
    void Delete();

protected:
    explicit CException(BOOL bAutoDelete)
        : m_bAutoDelete(bAutoDelete)
    {
    }

private:
    BOOL m_bAutoDelete;
};

class CMemoryException : public CException {
public:
    CMemoryException()
        : CException(FALSE)
    {
    }
};

class CResourceException : public CException {
public:
    CResourceException()
        : CException(FALSE)
    {
    }
};

// Thrown to stop an operation the user has already been told about; reported by nobody.
class CUserException : public CException {
public:
    CUserException()
        : CException(FALSE)
    {
    }
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowUserException();

// Runs an operation of the standard library, whose lack of memory shows as std::bad_alloc, so that
// the failure reaches the framework's handlers as CMemoryException.
template <typename Operation> auto AfxTranslateBadAlloc(Operation operation) -> decltype(operation())
{
    try {
        return operation();
    } catch (const std::bad_alloc&) {
        AfxThrowMemoryException();
    }
}
