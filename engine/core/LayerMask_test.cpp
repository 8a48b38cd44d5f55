/*
 * Checks lookups in both directions, the masks built from them, and that only unknown names leave
 * a log line.
 */
#include "engine/core/LayerMask.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class LayerMaskTest : public testing::EngineTest {};

TEST_F(LayerMaskTest, NamesGiveTheirLayersAndUnknownNamesLog) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Dialogue"), 8);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    for (const char* name : {"Player", "Enemy", "Other"}) {
        const int layer = LayerMask::NameToLayer(name);
        // These three are held to lie above "Dialogue" and to map back to their names; their exact
        // indices are left open.
        EXPECT_GT(layer, 8) << name;
        EXPECT_EQ(LayerMask::LayerToName(layer), name);
    }
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "Player"}),
              (1 << LayerMask::NameToLayer("Enemy")) | (1 << LayerMask::NameToLayer("Player")));
    EXPECT_EQ(LayerMask::LayerToName(31), "");
    // Has to stand before the lookup of "ui", whose warning contains these words.
    EXPECT_FALSE(Logged("Unknown layer"));

    // Names match by exact case.
    EXPECT_EQ(LayerMask::NameToLayer("ui"), -1);
    EXPECT_TRUE(Logged("Unknown layer name: \"ui\""));
    EXPECT_EQ(LayerMask::GetMask({"UI", "Dialogue"}), (1 << 5) | (1 << 8));
    EXPECT_EQ(LayerMask::GetMask({"Nope"}), 0);
}

}  // namespace
}  // namespace engine
