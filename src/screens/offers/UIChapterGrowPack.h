#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "screens/offers/GrowPackPager.h"
#include "screens/offers/GrowPackRolePanel.h"
#include "ui/core/ScreenRegistration.h"

class RondixVerticalRect;

/// The chapter packs, a page each dressed with the chapter's title art, its chapter and
/// stage, the value line, the featured role and the items. Shown as [entry icon] from its
/// home-page button or as [button group, page, callback] by the pop-up chain; every close
/// shrinks the panel into the entry icon first, with input blocked meanwhile.
class UIChapterGrowPack : public GrowPackPager {
public:
    static constexpr const char* Path = "Prefabs/UI/GrowPack/Canvas_ChapterGrowPack";
    static constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";
    static constexpr const char* ClickMaskPath = "Prefabs/UI/Common/Canvas_ClickMask";
    static constexpr int ChapterText = 521079;
    static constexpr int ValueText = 500433;
    static constexpr float FlyTime = 0.25f;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    ~UIChapterGrowPack() override;

    /// One slot's dressing.
    struct Page {
        engine::Ref<engine::Image> image_Title;
        std::array<engine::Ref<engine::Image>, 2> image_Decos;
        engine::Ref<engine::Text> text_Title;
        engine::Ref<engine::Text> text_Chapter;
        engine::Ref<engine::Text> text_Value;
        GrowPackRolePanel role;
        engine::Ref<engine::Text> text_RoleDes;
        engine::Ref<RondixVerticalRect> loop_Rewards;
    };

    /// Where the closing panel flies to; the world origin when it is gone.
    engine::Ref<engine::Transform> entryIcon;
    std::array<Page, SlotCount> pages;
    /// The fly-out runs.
    bool flying = false;

    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnExitBtnClicked() override;
    /// The value line of a discount: the whole number nearest to 1 / (1 - discount)
    /// (halves to even) times 100, "%\n" and text 500433; empty at 1 or more, where it
    /// has no value.
    static std::string ValueLine(float discount);

protected:
    GrowPackManager::PackList ReadList() const override;
    bool ShowsDots() const override { return false; }
    void BindSlot(int i, engine::UiRect* slot) override;
    void SetContent(int i, const PackPtr& pack) override;
    void ReadShowArgs(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void TopBarOnShow() override;
    void TopBarOnClose() override;
    void OnPurchaseSucceeded(const IapManager::ProductPtr& product, const PackPtr& pack) override;
    void OnPurchaseFailed(const IapManager::ProductPtr& product) override;

private:
    void ResetRoot();
    std::int64_t flyEnd_ = 0;
};
