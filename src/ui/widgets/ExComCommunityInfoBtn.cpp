/*
 * Shows the community's rank badge by switching ready-made graphics on and off. The constructor
 * finds the rank graphics and their stars by node name and keeps them; `SetExCom` then reads
 * `CommunityManager` and shows the one graphic whose index equals the last unlocked area's id.
 */
#include "ui/widgets/ExComCommunityInfoBtn.h"

#include <string>

#include "data/community/CommunityManager.h"
#include "engine/core/SceneObject.h"

namespace {

/// The first node named `name` below `root`, depth first.
engine::Transform* FindBelow(engine::Transform* root, const std::string& name) {
    // `root` itself is not compared, and a child is tested before its own subtree.
    if (!root) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (engine::Transform* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

ExComCommunityInfoBtn::ExComCommunityInfoBtn(engine::UiRect* root) : recTrans(root) {
    for (int i = 0; i < RankCount; ++i) {
        engine::Transform* rank = FindBelow(root, "_Img_Rank (" + std::to_string(i) + ")");
        // A template without this graphic leaves a null reference and an empty star list, which
        // `SetExCom` skips.
        if (!rank) continue;
        recTrans_Img_RankArray[i] = engine::UiRect::Ensure(rank->gameObject());
        for (engine::Image* image : rank->gameObject()->GetComponentsInChildren<engine::Image>(true))
            if (image->gameObject()->name() == "Img_StarIcon") rankStars[i].emplace_back(image);
    }
}

void ExComCommunityInfoBtn::SetExCom() {
    const CommunityManager& community = CommunityManager::Instance();
    // Before the community's record loads there is no area to show.
    const CommunityAreaConfig* last = community.LocalData() ? community.LastUnlockAreaConfig() : nullptr;
    // -1 equals no index, so every graphic is hidden.
    const int shown = last ? last->ID : -1;
    const int stars = community.GetMaxLevelBuildCount();
    for (int i = 0; i < RankCount; ++i) {
        if (recTrans_Img_RankArray[i]) recTrans_Img_RankArray[i]->gameObject()->SetActive(i == shown);
        if (i != shown) continue;
        // Stars light from the first: with 2 capped buildings, stars 0 and 1 show and the rest
        // hide.
        for (std::size_t s = 0; s < rankStars[i].size(); ++s)
            if (rankStars[i][s]) rankStars[i][s]->gameObject()->SetActive(static_cast<int>(s) < stars);
    }
}
