#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

/// The community's rank badge: the graphic of the last unlocked area with one star per
/// building at its cap. Graphic i stands for area i, so the community has at most six
/// areas. The owner binds the tap.
class ExComCommunityInfoBtn {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Community/ExCom_CommunityInfoBtn";
    static constexpr int RankCount = 6;

    engine::Ref<engine::UiRect> recTrans;
    std::array<engine::Ref<engine::UiRect>, RankCount> recTrans_Img_RankArray;
    /// The "Img_StarIcon" images below each graphic, in their order.
    std::array<std::vector<engine::Ref<engine::Image>>, RankCount> rankStars;

    explicit ExComCommunityInfoBtn(engine::UiRect* root);
    ExComCommunityInfoBtn(const ExComCommunityInfoBtn&) = delete;
    ExComCommunityInfoBtn& operator=(const ExComCommunityInfoBtn&) = delete;

    /// Redraws the badge from the community data.
    void SetExCom();
    void CloseExCom() {}
};
