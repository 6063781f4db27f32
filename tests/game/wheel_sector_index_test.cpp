// Reading the sector under the pointer from the body's rotation, and that the
// drawn sectors agree with it.

#include <gtest/gtest.h>

#include <cmath>

#include "wheel_fixture.h"

namespace {

using Vortanas::VortanaScript;
using wheel_testing::WheelTest;

struct IndexCase {
    float rotation;
    int index;
};

TEST(WheelSectorIndex, WorkedValues) {
    const IndexCase cases[] = {
        {0, 0},    {-7.4f, 0},     {-7.6f, 23},   {-30, 22},     {-367, 0},
        {30, 22},  {-15, 23},      {-345, 1},     {-352.4f, 1},  {-352.6f, 0},
        {-720, 0}, {-3607.6f, 23}, {-187.5f, 12}, {-172.4f, 13}, {-172.6f, 12},
    };
    for (const IndexCase& c : cases)
        EXPECT_EQ(VortanaScript::GetSectorIndex(c.rotation), c.index) << "rotation " << c.rotation;
}

TEST(WheelSectorIndex, EveryRotationReadsAPosition) {
    for (float rotation = -1080; rotation <= 0; rotation += 0.37f) {
        const int index = VortanaScript::GetSectorIndex(rotation);
        ASSERT_GE(index, 0) << rotation;
        ASSERT_LT(index, 24) << rotation;
    }
}

class WheelGeometryTest : public WheelTest {};

// The sector drawn nearest the pointer is the one the wheel reports, for a wheel
// turned the way a push turns it.
TEST_F(WheelGeometryTest, SectorUnderThePointerIsTheOneRead) {
    for (float rotation : {0.0f, -7.4f, -7.6f, -100.0f, -359.0f, -725.0f}) {
        Body().SetRotation(rotation);
        harness.Step();
        int nearest = -1;
        float best = 1000;
        for (int i = 0; i < 24; ++i) {
            const float world = Main().Sectors[static_cast<std::size_t>(i)]->transform().rotation();
            const float off = std::abs(std::remainder(world, 360.0f));
            if (off < best) {
                best = off;
                nearest = i;
            }
        }
        EXPECT_EQ(nearest, VortanaScript::GetSectorIndex(rotation)) << "rotation " << rotation;
        EXPECT_EQ(wheel->oldIndex, nearest) << "rotation " << rotation;
    }
}

}  // namespace
