#pragma once
#include <memory>
#include <type_traits>

#include "data/account/BuffManager.h"
#include "data/roles/SkillManager.h"

/// The one skill-data copy a screen holds for one use. Taking a new copy returns the
/// held one first; returning forgets it, and the holder returns what it holds when it
/// goes. `D` is `BattleSkillData`, `BattlePassiveConData` or `BuffData`.
template <class D>
class SkillDataCopy {
public:
    SkillDataCopy() = default;
    SkillDataCopy(const SkillDataCopy&) = delete;
    SkillDataCopy& operator=(const SkillDataCopy&) = delete;
    ~SkillDataCopy() { Return(); }

    /// The copy of `id` at `star` for the role `fromId`; null without readable data.
    D* Take(int id, int star, int fromId) {
        Return();
        std::shared_ptr<D> master;
        if constexpr (std::is_same_v<D, BattleSkillData>) master = SkillManager::Instance().GetBattleSkillData(id);
        else if constexpr (std::is_same_v<D, BattlePassiveConData>) master = SkillManager::Instance().GetPassiveSkillData(id);
        else master = BuffManager::Instance().BuffDataDic.Item(id);
        held_ = D::CopyData(master, star, fromId);
        // A new copy at the file's own level comes unlevelled, without the level texts a
        // description is filled with; levelling it again gathers them.
        if (held_ && held_->UpDesList.empty()) held_->SetDataLevel(*master, star);
        return held_.get();
    }
    void Return() {
        if (held_) D::Recovery(held_);
        held_ = nullptr;
    }
    D* get() const { return held_.get(); }

private:
    std::shared_ptr<D> held_;
};
