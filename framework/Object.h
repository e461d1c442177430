// CObject and CCmdTarget: the roots of the framework's classes and the command routing they share.
#pragma once

#include "MessageMap.h"

class CObject {
public:
    virtual ~CObject() = default;

protected:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

// A command target owns a message map; OnCmdMsg looks a command up in that map and its bases.
class CCmdTarget : public CObject {
public:
    // Calls the handler entered for this command id and notification code; TRUE when one was found.
    virtual BOOL OnCmdMsg(UINT nID, int nCode);

    virtual const AFX_MSGMAP* GetMessageMap() const;

protected:
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();

    // The first entry for this message, code and id, searching the class's map before its bases'.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;
};
