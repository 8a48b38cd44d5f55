/*
 * Sets up a test world in which community screens can open and their effects can be read back as
 * text lines. SetUp fills small config tables, resets the managers, creates the cell pools,
 * registers the screen classes and puts a probe in place of a shop screen from another group. The
 * probe and the tutorial hook both write to the fixture's events list, so a test can check what
 * was opened or started, and in which order. TearDown detaches the probe from that list before the
 * base class cleans up.
 */
#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "config/GuideConfig.h"
#include "data/account/BuffManager.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/account/FuncGuideServices.h"
#include "data/account/GuideManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/CommunityTest.h"
#include "data/community/HouseManager.h"
#include "data/community/TrapManager.h"
#include "engine/ui/Button.h"
#include "framework/AudioManager.h"
#include "resources/SpawnManager.h"
#include "ui/core/UIClassRegistry.h"
#include "screens/community/CommunityScreenSlots.h"
#include "ui/testing/BareTemplates.h"
#include "ui/testing/ScreenTestBase.h"
#include "ui/testing/OpenedScreenProbe.h"
#include "ui/HotFix/BaseUI.h"

/// The screens of other groups that the community screens open, written down as
/// "opened NAME" and their int or long arguments.
struct OpenedNameAndNumbers {
    // Opening Prefabs/UI/Shop/Canvas_BuyPopupToShop with the int 5 gives "opened
    // Canvas_BuyPopupToShop 5". A path without a slash is kept whole, because rfind then returns
    // npos and npos + 1 is 0.
    std::string operator()(const std::string& path, const NuvoFramework::UI::Base::ShowArgs& args) const {
        std::string line = "opened " + path.substr(path.rfind('/') + 1);
        for (const std::any& a : args) {
            // The pointer form of any_cast returns null on another type instead of throwing. The
            // type must match exactly, so a bool, a string or an unsigned number leaves no trace
            // in the line.
            if (const int* i = std::any_cast<int>(&a)) line += " " + std::to_string(*i);
            if (const std::int64_t* l = std::any_cast<std::int64_t>(&a)) line += " " + std::to_string(*l);
        }
        return line;
    }
};
using OpenedScreen = OpenedScreenProbe<OpenedNameAndNumbers>;

/// The community screens over their sample templates and tables, with the community's
/// events written down (`CommunityTestOf`); the trap building stands in the first area,
/// and tutorial starts are written down as "guide ID".
class CommunityScreenTest : public CommunityTestOf<ScreenTestBase> {
protected:
    void SetUp() override {
        CommunityTestOf::SetUp();
        // A fresh object for each test, so settings changed by one test don't reach the next.
        CommonData::Instance = std::make_shared<CommonData>();
        // The text holds a line of column names, a line of types, a blank row and then the data.
        // Here area 0 lists building 12000, and BuildMaxLevel maps 12000 to 4. A new column has to
        // be added to all four lines.
        CommunityAreaConfig::SetString(
            "ID,Name,Icon,UnlockLevel,PerfabPath,BuildIDList,UnlockRole,BuildMaxLevel,ShopBlessingBag,AwardID,AwardNum\n"
            "int,int,string,int,string,int list,int list,int-int map,int,int,int\n,,,,,,,,,,\n"
            "0,0,,0,,12000,,12000|4,0,0,0\n");
        CommunityBuildConfig::SetString(
            "ID,Name,Des,Icon,UIIcon,Area,FuncID,UIPath,RankUpUIPath,MaxDes\n"
            "int,int,int,string,string,int,int,string,string,int\n,,,,,,,,,\n"
            "12000,600603,0,,,0,0,,,0\n");
        GuideConfig::SetString("ID,TutorialTP,EndTP,Type,ShowID,CustomParam,ClassName,StarID,AutoNextID,SaveID,IsSave,Delay,UnlockID\n"
                               "int,int,int,int,int,string list,string,int,int,int,int,float,int\n,,,,,,,,,,,,\n"
                               "1531,0,0,0,0,,,0,0,0,0,0,0\n1401,0,0,0,0,,,0,0,0,0,0,0\n4204,0,0,0,0,,,0,0,0,0,0,0\n"
                               "4301,0,0,0,0,,,0,0,0,0,0,0\n4521,0,0,0,0,,,0,0,0,0,0,0\n");
        // Stands in for the tutorial panel: it notes the ID and clears IsInGuide at once, so a
        // started tutorial doesn't stay open for the rest of the test.
        FuncGuideServices::GuideShowPanel() = [this](int id) {
            events.push_back("guide " + std::to_string(id));
            GuideManager::Instance().IsInGuide = false;
        };
        // Runs after the tables are set, so whatever the managers read from them is the sample
        // data.
        GuideManager::Instance().SwitchToCloudData();
        CharacterManager::Instance().SwitchToCloudData();
        HouseManager::Instance().SwitchToCloudData();
        TrapManager::Instance().SwitchToCloudData();
        SpawnManager& pools = SpawnManager::Instance();
        pools.Install();
        // These paths repeat the cells' own constants as text; the second equals
        // ElementBuildTrap_Item::AssetsName. A changed path must be changed here too.
        for (const char* cell : {"Prefabs/UI/House/Element_HouseAttribute", "Prefabs/UI/Community/Trap/Element_BuildTrap_Item",
                                 "Prefabs/UI/Community/Trap/Element_TrapPoint", "Prefabs/UI/Community/Trap/Element_TrapArrange",
                                 "Prefabs/UI/Community/Trap/Element_Build_TrapRankUp",
                                 "Prefabs/UI/Community/Hospital/Element_BuildHospital_Item",
                                 "Prefabs/UI/Community/Recycling/Element_BuildRecycling_Item",
                                 "Prefabs/UI/Community/WishTree/Element_BuildWishTree_Item",
                                 "Prefabs/UI/Community/Hospital/Element_Build_HospitalRankUp",
                                 "Prefabs/UI/Community/Recycling/Element_Build_RecyclingRankUp",
                                 "Prefabs/UI/Community/WishTree/Element_Build_WishTreeRankUp"})
            pools.CreatePool(cell, "UI", 0);
        AudioManager* audio = AudioManager::Instance();
        // The loader is set before Install so that it is already there if a clip is asked for.
        audio->LoadResourceFunc = [](const std::string& path) { return RsLoadManager::Instance().Load<engine::AudioClip>(path); };
        audio->Install();
        CommunityScreenSlots::Regist();
        UIClassRegistry::Add<OpenedScreen>("", "OpenedScreen");
        OpenedScreen::lines = &events;
        InstallScreens();
        for (const char* p : {"Prefabs/UI/Shop/Canvas_BuyPopupToShop"}) {
            StandInTemplate(p);
            // Ties the path to the probe by the name added above, so the two texts must agree.
            UIManager::Instance().RegistFunctionCallFun(p, "OpenedScreen");
        }
    }
    void TearDown() override {
        // The list belongs to this fixture while the pointer is static, so it mustn't outlive the
        // test.
        OpenedScreen::lines = nullptr;
        CommunityTestOf::TearDown();
    }
    template <class S>
    static S* Open(const char* path, const NuvoFramework::UI::Base::ShowArgs& args = {}) {
        // Null if nothing was shown or the screen is of another class, so tests should check the
        // result first.
        auto* screen = dynamic_cast<S*>(UIManager::Instance().Show(path, args));
        Play(0.3);
        return screen;
    }
    // A null object counts as inactive, and so does one whose parent is hidden.
    static bool Active(const engine::Component* c) { return c && c->gameObject()->IsActiveInTree(); }
    static bool Active(const engine::SceneObject* o) { return o && o->IsActiveInTree(); }
    static void Hold(int item, std::int64_t n) { ItemManager::Instance().Item().SetItem(item, n); }
    static void Save(std::initializer_list<int> steps) {
        for (int s : steps) GuideManager::Instance().SaveGuide(s);
    }
};
