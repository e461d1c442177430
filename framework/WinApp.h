// CWinApp: the application object. Constructing it registers it with the framework; the entry
// code runs InitInstance, then the exit processing.
#pragma once

#include "String.h"
#include "WinThread.h"

class CException;

// Has the application report an exception that left a message handler, then releases it;
// returns the message's result.
LRESULT AfxProcessWndProcException(CException* e, const MSG* pMsg);

class CWinApp : public CWinThread {
public:
    explicit CWinApp(LPCWSTR lpszAppName = nullptr);
    ~CWinApp() override;

    HINSTANCE m_hInstance = nullptr;
    LPWSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    CString m_strAppName; // string 0xE000 of the resources, else the executable's name
    CString m_strExeName; // the executable's file name without its extension
    CString m_strHelpFilePath; // the executable's path with ".HLP" for its extension
    CString m_strProfileName; // the ".INI" file name, or the registry profile's name
    CString m_strRegistryKey;

    virtual BOOL InitApplication();
    // Loads the language resource library, when one is beside the executable.
    BOOL InitInstance() override;
    // Releases the language resource library; returns the exit code.
    int ExitInstance() override;

    // Names the registry key under which settings would be kept; touches neither registry nor file.
    void SetRegistryKey(LPCWSTR lpszRegistryKey);

    // Reports an exception that left a message handler; returns the message's result.
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);
    virtual int DoMessageBox(LPCWSTR lpszPrompt, UINT nType, UINT nIDPrompt);

    // The help command: shows the help context of the window that has the focus.
    void OnHelp();
    void WinHelpInternal(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    // Sets the names derived from the executable's path; FALSE when the path does not fit.
    BOOL SetCurrentHandles();

protected:
    HINSTANCE LoadAppLangResourceDLL() const;
    // The executable's full path with its extension cut off, and where its file name starts;
    // null when the path does not fit.
    wchar_t* GetExecutablePathStem(wchar_t (&szPath)[MAX_PATH]) const;

    HINSTANCE m_hLangResourceDLL = nullptr;
    // The help context of the framework message box that is open, else 0.
    DWORD m_dwPromptContext = 0;

    friend int AfxMessageBox(LPCWSTR, UINT, UINT);

    DECLARE_MESSAGE_MAP()
};
