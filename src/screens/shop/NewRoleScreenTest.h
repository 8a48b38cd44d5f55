#pragma once
#include <string>

#include "data/roles/RoleGrowthTest.h"
#include "framework/AudioManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "resources/RsLoadManager.h"
#include "screens/shop/ShopScreenSlots.h"
#include "ui/testing/ScreenTestBase.h"

/// The ground of the tests of the screens that show new roles: the sample roles, the shop
/// screens, the sound the introduction plays, and a count of `RecruitNewRoleUIClose`.
class NewRoleScreenTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        PrepareRoleData();
        ShopScreenSlots::Regist();
        AudioManager* audio = AudioManager::Instance();
        audio->LoadResourceFunc = [](const std::string& path) {
            return RsLoadManager::Instance().Load<engine::AudioClip>(path);
        };
        audio->Install();
        InstallScreens();
        MsgManager::Instance().Register(BattleMsg::RecruitNewRoleUIClose,
                                        MsgManager::MsgDelegate::Make([this](MsgArgs*) { ++broadcasts; }));
    }

    int broadcasts = 0;
};
