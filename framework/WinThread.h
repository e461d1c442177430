// CWinThread: the user-interface thread's framework object, with its main window and its current
// message.
#pragma once

#include "CmdTarget.h"

class CWnd;

class CWinThread : public CCmdTarget {
public:
    // Owner of windows that open without a parent, and target of the help command.
    CWnd* m_pMainWnd = nullptr;
    // The message the framework's loops last looked at or took; zeros until the first.
    MSG m_msgCur {};

    // Returns the exit code: the first parameter of the current message.
    virtual int ExitInstance();
    // Lets the framework window the message is for, or one of its ancestors, translate it.
    BOOL PreTranslateMessage(MSG* pMsg);
};
