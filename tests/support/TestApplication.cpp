// The application object of the in-process tests: the framework reports a handler's exceptions
// through it, and the dialogs take their resources from the test program, which links the
// program's own.
#include <gtest/gtest.h>

#include "Afx.h"

namespace {

CWinApp testApplication(L"UninstallPellimor");

class ProgramResources : public testing::Environment {
public:
    void SetUp() override { AfxSetResourceHandle(GetModuleHandleW(nullptr)); }
};

const auto* const programResources = testing::AddGlobalTestEnvironment(new ProgramResources);

} // namespace
