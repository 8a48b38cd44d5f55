#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/CommunityBuildConfig.h"
#include "data/items/ItemManager.h"
#include "data/community/CommunityManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgManager.h"
#include "ui/widgets/ExObj/ExObjBuildingTitle.h"

/// The widget on a building of the community scene: its name, level, red dot and full
/// state once built, a lock with the feature's condition while it is not available, and
/// a build button while it is. A tap opens the built building's screen or builds an
/// available one with a short celebration and the building-unlocked pop-up. Owned by the
/// scene; bound by `SetExCom` while the scene shows, unbound by `CloseExCom`. Main
/// thread only.
class ExComBuild {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/ExCom_Build";
    static constexpr const char* VfxPath = "Prefabs/Vfx/Vfx_fanwuxiujian";
    static constexpr const char* UnlockSpaceBuildPath = "Prefabs/UI/Community/Canvas_UnlockSpaceBuild";
    /// Seconds after a build until the widget shows the built look, and until the
    /// celebration ends and the pop-up opens.
    static constexpr float BuiltRedrawDelay = 1.5f;
    static constexpr float CelebrationTime = 4.233f;

    /// The building id; -1 while unbound.
    int _id = -1;
    const CommunityBuildConfig* buildConfig = nullptr;
    /// The level at the last refresh, 0 when absent.
    int _level = 0;
    /// Present in the community's levels: available or built.
    bool isOpen = false;
    /// Built: level 1 or more.
    bool isUnlock = false;
    std::string funcOpenDes;
    CommunityManager::Query isRedFunc;
    CommunityManager::Query isMaxFunc;
    bool isIniting = false;

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button;
    std::unique_ptr<ExObjBuildingTitle> exObj_BuildingTitle;
    engine::Ref<engine::UiRect> recTrans_Unlock;
    engine::Ref<engine::UiRect> recTrans_Lock;
    engine::Ref<engine::Image> image_Lock;
    engine::Ref<engine::Outline> outline_Lock;
    engine::Ref<engine::UiRect> recTrans_UnlockBtn;
    engine::Ref<engine::UiRect> recTrans_UnlockInfo;
    engine::Ref<engine::Text> text_Info;
    engine::Ref<engine::UiRect> recTrans_Vfx;
    /// The celebration of the last build; hidden after it, not pooled.
    engine::Ref<engine::SceneObject> vfx;

    /// Binds the nodes under `root`, hides the build-button look and wires the tap.
    explicit ExComBuild(engine::UiRect* root);
    /// Unbinds and cancels the pending steps of a celebration.
    ~ExComBuild();
    ExComBuild(const ExComBuild&) = delete;
    ExComBuild& operator=(const ExComBuild&) = delete;
    /// A fresh widget over its own template, not parented; null when it cannot be loaded.
    static std::unique_ptr<ExComBuild> CreateInstance();

    /// Binds the widget to building `id` and draws it; a nested call returns at once.
    void SetExCom(int id);
    void CloseExCom();
    /// Draws the widget from the community data.
    void Refresh();
    void RefreshLanguage() { Refresh(); }
    void OnClickBuild();

private:
    void TakeQueries();
    void OnLevelUpdate(MsgArgs* args);
    void OnBuildUnlockQueries(MsgArgs* args);
    void OnMaxUpdate(MsgArgs* args);
    void OnRedUpdate(MsgArgs* args);
    void OnItemChanged(int, int) { RefreshRed(); }
    void RefreshRed();
    void ShowMax(bool max);
    bool IsMine(MsgArgs* args) const { return args && args->Get<int>(0) == _id; }
    void ListenItems(bool on);

    MsgManager::Handler levelHandler = MsgManager::MsgDelegate::Bind(this, &ExComBuild::OnLevelUpdate);
    MsgManager::Handler queriesHandler = MsgManager::MsgDelegate::Bind(this, &ExComBuild::OnBuildUnlockQueries);
    MsgManager::Handler maxHandler = MsgManager::MsgDelegate::Bind(this, &ExComBuild::OnMaxUpdate);
    MsgManager::Handler redHandler = MsgManager::MsgDelegate::Bind(this, &ExComBuild::OnRedUpdate);
    ItemManager::ItemListener::Handler itemHandler = ItemManager::ItemListener::Bind(this, &ExComBuild::OnItemChanged);
    engine::Delegate<void()>::Handler languageHandler = engine::Delegate<void()>::Bind(this, &ExComBuild::RefreshLanguage);
    std::vector<std::int64_t> delays_;
};
