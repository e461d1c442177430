// The paint cycle of CPaintDC.
#include "PaintDC.h"

#include "Exceptions.h"
#include "Wnd.h"

CPaintDC::CPaintDC(CWnd* pWnd)
    : m_ps {}
    , m_hWnd(pWnd->m_hWnd)
    , m_hDC(::BeginPaint(m_hWnd, &m_ps))
{
    // BeginPaint returns null when it cannot give a device context, and throwing from the
    // constructor means the destructor's EndPaint never runs for it.
    if (m_hDC == nullptr)
        AfxThrowResourceException();
}

CPaintDC::~CPaintDC()
{
    ::EndPaint(m_hWnd, &m_ps);
}
