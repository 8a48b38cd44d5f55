/*
 * Shows each rank-up pop-up in turn and checks its window type, its title sprite and what its
 * return button does. SetUp registers the community screens and puts a recorder in place of the
 * language sprite source, so a title request can be checked as an image and name pair.
 */
#include "screens/community/UIBuildRankUp.h"

#include <gtest/gtest.h>

#include "data/IconSprites.h"
#include "screens/community/CommunityScreenSlots.h"
#include "ui/ScreenTestBase.h"

namespace {

using namespace NuvoFramework::UI::Base;

class UIBuildRankUpTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        CommunityScreenSlots::Regist();
        InstallScreens();
        IconSprites::SetLangSource([this](engine::Image* image, const std::string& name) {
            titled.emplace_back(image, name);
        });
    }
    std::vector<std::pair<engine::Image*, std::string>> titled;
};

TEST_F(UIBuildRankUpTest, EveryBuildingsPopUpIsTheFrameTitledInThePlayersLanguageAndClosesWithoutBeingDestroyed) {
    for (const char* path : UIBuildRankUp::Paths) {
        SCOPED_TRACE(path);
        // The recorder outlives each round, so without this the size check of 1 would also count
        // the titles of earlier pop-ups.
        titled.clear();
        auto* pop = dynamic_cast<UIBuildRankUp*>(UIManager::Instance().Show(path));
        ASSERT_NE(pop, nullptr);
        Play(0.5);
        const UIType& type = pop->CurrentUIType();
        EXPECT_EQ(type.uiNodeType, UINodeTypeEnum::PopUp);
        EXPECT_EQ(type.uiShowMode, UIShowModeEnum::Parallel);
        EXPECT_EQ(type.uiTransparent, UITransparentEnum::NoPenetratingMiddle);
        EXPECT_EQ(pop->Flag(), UIFlag::Fix);
        ASSERT_EQ(titled.size(), 1u);
        EXPECT_EQ(titled[0].first, pop->image_NameGrade.get());
        EXPECT_EQ(titled[0].second, "jingjiechengg");
        pop->button_Return->onClick().Invoke();
        // Lets the closing run before the visibility check; the lookup below must still return the
        // same object.
        Play(0.5);
        EXPECT_FALSE(pop->IsShowing());
        EXPECT_EQ(UIManager::Instance().GetUIByName(path), pop) << "kept for the next rise";
    }
}

}  // namespace
