// Static message maps: tables binding a window message, notification code and control id to a handler.
#pragma once

#include <windows.h>

class CCmdTarget;

// Every handler is stored as this type and called back through the type its signature names.
typedef void (CCmdTarget::*AFX_PMSG)();

enum AfxSig : UINT_PTR {
    AfxSig_end = 0, // the entry that ends a table
    AfxSig_vv, // void ()
    AfxSig_vwl, // void (UINT, LPARAM)
    AfxSig_hv, // HCURSOR ()
    AfxSig_bHELPINFO, // BOOL (HELPINFO*)
    AfxSig_lwl, // LRESULT (WPARAM, LPARAM)
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage; // the window message
    UINT nCode; // notification code for WM_COMMAND, else 0
    UINT nID; // first control id for WM_COMMAND, else 0
    UINT nLastID; // last control id of the range
    UINT_PTR nSig; // an AfxSig value
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP*(PASCAL* pfnGetBaseMap)(); // null for the root map
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Framework-private messages of the help road.
#define WM_COMMANDHELP 0x0365
#define WM_HELPHITTEST 0x0366

#define ID_HELP 0xE146
#define HID_BASE_RESOURCE 0x00020000UL
#define HID_BASE_PROMPT 0x00030000UL

// The map macros open and close one table between them, a shape the formatter cannot follow.
// clang-format off
#define DECLARE_MESSAGE_MAP()                                  \
protected:                                                     \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();       \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                           \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }    \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap()                               \
    {                                                                                    \
        typedef theClass ThisClass [[maybe_unused]];                                     \
        typedef baseClass TheBaseClass;                                                  \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {

#define END_MESSAGE_MAP()                                                          \
            { 0, 0, 0, 0, AfxSig_end, nullptr }                                    \
        };                                                                         \
        static const AFX_MSGMAP messageMap = { &TheBaseClass::GetThisMessageMap,   \
                                               &messageEntries[0] };               \
        return &messageMap;                                                        \
    }

// The inner static_cast checks the handler's signature at compile time.
#define AFX_MSG_HANDLER(type, memberFn) \
    reinterpret_cast<AFX_PMSG>(static_cast<type>(memberFn))

#define ON_COMMAND(id, memberFn) \
    { WM_COMMAND, 0, (UINT)(id), (UINT)(id), AfxSig_vv, AFX_MSG_HANDLER(void (CCmdTarget::*)(), memberFn) },

#define ON_BN_CLICKED(id, memberFn) \
    { WM_COMMAND, BN_CLICKED, (UINT)(id), (UINT)(id), AfxSig_vv, AFX_MSG_HANDLER(void (CCmdTarget::*)(), memberFn) },

#define ON_MESSAGE(message, memberFn) \
    { message, 0, 0, 0, AfxSig_lwl, AFX_MSG_HANDLER(LRESULT (CWnd::*)(WPARAM, LPARAM), memberFn) },

#define ON_WM_SYSCOMMAND() \
    { WM_SYSCOMMAND, 0, 0, 0, AfxSig_vwl, AFX_MSG_HANDLER(void (CWnd::*)(UINT, LPARAM), &ThisClass::OnSysCommand) },

#define ON_WM_PAINT() \
    { WM_PAINT, 0, 0, 0, AfxSig_vv, AFX_MSG_HANDLER(void (CWnd::*)(), &ThisClass::OnPaint) },

#define ON_WM_QUERYDRAGICON() \
    { WM_QUERYDRAGICON, 0, 0, 0, AfxSig_hv, AFX_MSG_HANDLER(HCURSOR (CWnd::*)(), &ThisClass::OnQueryDragIcon) },

#define ON_WM_HELPINFO() \
    { WM_HELP, 0, 0, 0, AfxSig_bHELPINFO, AFX_MSG_HANDLER(BOOL (CWnd::*)(HELPINFO*), &ThisClass::OnHelpInfo) },

#define ON_WM_NCDESTROY() \
    { WM_NCDESTROY, 0, 0, 0, AfxSig_vv, AFX_MSG_HANDLER(void (CWnd::*)(), &ThisClass::OnNcDestroy) },
// clang-format on
