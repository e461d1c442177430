// CCmdTarget: an object with a message map, which routes commands to its handlers.
#pragma once

#include "MessageMap.h"
#include "Object.h"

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
