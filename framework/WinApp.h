// CWinApp: the application object. Constructing it registers it with the framework; the entry
// code runs InitInstance, then the exit processing.
#pragma once

#include "String.h"
#include "WinThread.h"

class CException;

class CWinApp : public CWinThread {
public:
    explicit CWinApp(LPCWSTR lpszAppName = nullptr);
    ~CWinApp() override;

    HINSTANCE m_hInstance = nullptr;
    // The command line and show state the process started with, recorded by the start-up as the
    // framework always records them; this program reads neither.
    LPWSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    CString m_strAppName; // string 0xE000 of the resources, else the executable's name
    CString m_strExeName; // the executable's file name without its extension
    CString m_strHelpFilePath; // the executable's path with ".HLP" for its extension
    // The ".INI" file name, or the registry profile's name, and the registry key: kept as the
    // framework keeps them, though this program stores no settings under either.
    CString m_strProfileName;
    CString m_strRegistryKey;

    // Kept as the framework's start-up step that reads the user's policy values; none of them
    // changes this program, so it reads nothing.
    BOOL InitApplication();
    // Loads the language resource library, when one is beside the executable.
    virtual BOOL InitInstance();
    // Releases the language resource library; returns the exit code.
    int ExitInstance() override;

    // Names the registry key under which settings would be kept; touches neither registry nor file.
    void SetRegistryKey(LPCWSTR lpszRegistryKey);

    // Reports an exception that left a message handler; returns the message's result.
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);
    // The framework's message box: owned by the main window's last active pop-up, with the
    // application's name as caption; nIDPrompt names the help context asked for while it is open.
    int DoMessageBox(LPCWSTR lpszPrompt, UINT nType, UINT nIDPrompt);

    // The help command: shows the help context of the window that has the focus.
    void OnHelp();
    void WinHelpInternal(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    // Sets the names derived from the executable's path; FALSE when the path does not fit.
    BOOL SetCurrentHandles();

protected:
    // The executable's full path with its extension cut off, and where its file name starts;
    // null when the path does not fit.
    wchar_t* GetExecutablePathStem(wchar_t (&szPath)[MAX_PATH]) const;

    HINSTANCE m_hLangResourceDLL = nullptr;
    // The help context of the framework message box that is open, else 0.
    DWORD m_dwPromptContext = 0;

    DECLARE_MESSAGE_MAP()
};

// The application object, registered by its constructor; null before it and after its end.
CWinApp* AfxGetApp();
// The user-interface thread's framework object: the application object itself.
CWinThread* AfxGetThread();
// The application's main window, or null.
CWnd* AfxGetMainWnd();
