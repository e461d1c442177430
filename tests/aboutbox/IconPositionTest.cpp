// Where the minimised dialog draws its icon: centred in the client area, an odd spare pixel to
// the left and top margins, and a client smaller than the icon rounding toward zero.
#include <gtest/gtest.h>

#include "UninstallPellimorDlg.h"

namespace {

struct Centring {
    int clientWidth, clientHeight;
    int iconWidth, iconHeight;
    int x, y;
};

class IconPosition : public testing::TestWithParam<Centring> { };

TEST_P(IconPosition, CentresTheIconInTheClientArea)
{
    const Centring& row = GetParam();
    RECT client { 0, 0, row.clientWidth, row.clientHeight };
    POINT at = CUninstallPellimorDlg::IconPosition(client, row.iconWidth, row.iconHeight);
    EXPECT_EQ(at.x, row.x);
    EXPECT_EQ(at.y, row.y);
}

INSTANTIATE_TEST_SUITE_P(Table, IconPosition,
    testing::Values(Centring { 32, 32, 32, 32, 0, 0 }, Centring { 33, 33, 32, 32, 1, 1 },
        Centring { 36, 40, 32, 32, 2, 4 }, Centring { 37, 37, 32, 32, 3, 3 }, Centring { 31, 31, 32, 32, 0, 0 },
        Centring { 30, 30, 32, 32, 0, 0 }, Centring { 29, 28, 32, 32, -1, -1 }, Centring { 16, 16, 32, 32, -7, -7 },
        Centring { 0, 0, 32, 32, -15, -15 }, Centring { 160, 28, 48, 48, 56, -9 }));

TEST(IconPosition, TakesOnlyTheClientSizeNotItsCorner)
{
    RECT client { 100, 200, 136, 240 };
    POINT at = CUninstallPellimorDlg::IconPosition(client, 32, 32);
    EXPECT_EQ(at.x, 2);
    EXPECT_EQ(at.y, 4);
}

} // namespace
