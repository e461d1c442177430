// The module's framework state and the accessors to it.
#include "ModuleState.h"

namespace {

HINSTANCE hResourceHandle = nullptr;

} // namespace

HINSTANCE AfxGetResourceHandle()
{
    return hResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE hInstResource)
{
    hResourceHandle = hInstResource;
}

HINSTANCE AfxFindStringResourceHandle(UINT)
{
    return AfxGetResourceHandle();
}

void AfxEnableControlContainer(COccManager*)
{
}
