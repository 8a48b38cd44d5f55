#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"

/// The home page's community info widget. So far only its place: the home page builds it
/// on its child and asks it to repaint; what it shows comes with the community screens.
class ExComCommunityInfoBtn {
public:
    engine::Ref<engine::UiRect> recTrans;

    explicit ExComCommunityInfoBtn(engine::UiRect* root) : recTrans(root) {}
    ExComCommunityInfoBtn(const ExComCommunityInfoBtn&) = delete;
    ExComCommunityInfoBtn& operator=(const ExComCommunityInfoBtn&) = delete;

    /// Repaints from the community data; nothing to show yet.
    void SetExCom() {}
};
