#pragma once
#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExComItemIcon.h"

/// One row of a chapter pass: the free reward and each paid tier with their lock, claim
/// and tip marks, the row's stage and its lock. Taps claim through the open pass screen.
class ElementPassRewardsItem : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/PassRewards/Element_PassRewardsItem";
    /// The grey of a claimed reward, (200, 200, 200, 128) of 255.
    static constexpr engine::Color ClaimedTint{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};

    /// One reward of the row: its tap area, icon, count and marks.
    struct Part {
        engine::Ref<engine::UiRect> root;
        engine::Ref<engine::Button> button;
        std::unique_ptr<ExComItemIcon> icon;
        engine::Ref<engine::Text> text_Num;
        engine::Ref<engine::UiRect> image_Tip;
        engine::Ref<engine::UiRect> image_Lock;
        engine::Ref<engine::UiRect> image_Claimed;
        engine::Ref<engine::UiRect> image_Claimable;
    };

    ~ElementPassRewardsItem() override;

    /// The row index bound, -1 while unbound.
    int m_row = -1;
    Part free;
    std::array<Part, 2> vips;
    engine::Ref<engine::Image> image_Progress;
    engine::Ref<engine::Text> text_Unlock;
    engine::Ref<engine::UiRect> image_UnlockedBg;
    engine::Ref<engine::UiRect> image_LockedBg;
    engine::Ref<engine::UiRect> image_LockMask;

    void FindMember() override;
    void OnInit() override;
    void UpdateInfo(MsgArgs* args) override;
    void Dispose() override;

    /// A tap on the free reward (`tier` -1) or on tier `tier`.
    void OnClick(int tier);

private:
    void BindPart(Part& part, const std::string& path);
    /// Greys every graphic of the part but its root and its claimed mark.
    static void Tint(const Part& part, bool claimed);
};
