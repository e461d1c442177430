// The uninstall button's four lookups on the real dialog in this process, seen at its registry
// calls: in the order of the plan, each key opened for reading values only and closed again, and
// the value asked for without its type.
#include <gtest/gtest.h>

#include <vector>

#include "DialogThread.h"
#include "RecorderLog.h"
#include "Registry.h"
#include "RegistryCallLog.h"
#include "UninstallPellimorDlg.h"
#include "UninstallPlaces.h"

namespace {

const Place LOOKUP_PLAN[]
    = { Place::MachineNative, Place::UserNative, Place::MachineWow6432Node, Place::UserWow6432Node };

// The product, a 32-bit program, opens its keys for KEY_QUERY_VALUE alone; this 64-bit build adds
// the flag for the view that the product sees by default.
constexpr REGSAM READ_VALUES_IN_THE_32_BIT_VIEW = KEY_QUERY_VALUE | KEY_WOW64_32KEY;

TEST(UninstallLookupTest, OpensFourPlacesInOrderToReadTheValueAndClosesEachKey)
{
    RecorderLog log;
    ScopedRegistry registry;
    registry.SetString(
        HKEY_LOCAL_MACHINE, NATIVE_KEY_PATH, UNINSTALL_STRING_VALUE, log.InstallRecorder(L"Machine\\unins000.exe"));
    CUninstallPellimorDlg mainDialog;
    DialogThread dialog(mainDialog);
    ASSERT_NE(dialog.Dialog(), nullptr) << "the dialog did not open";
    RegistryCallLog calls(dialog.ThreadId());
    ASSERT_TRUE(calls.Hooked()) << "the registry functions are not in the import table";

    PostMessageW(GetDlgItem(dialog.Dialog(), 1000), BM_CLICK, 0, 0);
    ASSERT_EQ(dialog.WaitForEnd(), IDOK);

    std::vector<RegistryOpen> opens = calls.Opens();
    ASSERT_EQ(opens.size(), std::size(LOOKUP_PLAN));
    std::vector<HKEY> opened;
    for (size_t i = 0; i < opens.size(); ++i) {
        SCOPED_TRACE("lookup " + std::to_string(i + 1));
        EXPECT_EQ(opens[i].root, RootOf(LOOKUP_PLAN[i]));
        EXPECT_EQ(opens[i].keyPath, KeyPathOf(LOOKUP_PLAN[i]));
        EXPECT_EQ(opens[i].options, 0u);
        EXPECT_EQ(opens[i].access, READ_VALUES_IN_THE_32_BIT_VIEW);
        if (opens[i].result == ERROR_SUCCESS)
            opened.push_back(opens[i].key);
    }
    // Lookups 1 and 3 meet the machine's key; the user has none.
    EXPECT_EQ(opened.size(), 2u);
    for (const RegistryQuery& query : calls.Queries()) {
        EXPECT_EQ(query.valueName, UNINSTALL_STRING_VALUE);
        EXPECT_FALSE(query.typeAskedFor);
    }
    EXPECT_EQ(calls.Closes(), opened);
    EXPECT_EQ(log.RecordsOnceSettled(1).size(), 1u);
}

} // namespace
