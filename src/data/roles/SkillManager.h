#pragma once
#include <map>
#include <memory>

#include "data/BaseFuncManager.h"
#include "data/battledata/PassiveSkillEditorDic.h"
#include "data/battledata/SkillEditorDic.h"

namespace NuvoFramework::Persistent {

/// Saved but read by nothing.
struct SkillLocalData : LocalDataRecord<SkillLocalData> {
    using Self = SkillLocalData;
    std::map<int, int> SkillLevelDic;
    HD_JSON_FIELDS(HD_JSON_FIELD(SkillLevelDic))
};

/// Fronts the active and passive skill data files and hands out per-star copies that
/// the caller gives back when done.
class SkillManager : public BaseFuncManager<SkillManager, SkillLocalData> {
public:
    void Install() override {}
    void Uninstall() override {}
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// The shared template; callers only read it.
    std::shared_ptr<BattleSkillData> GetBattleSkillData(int id) { return m_BattleSkillDataDic.Item(id); }
    /// A copy of its own for the star, owned until recovered; null without a readable file.
    std::shared_ptr<BattleSkillData> GetBattleSkillData(int id, int star, int fromId) {
        return BattleSkillData::CopyData(GetBattleSkillData(id), star, fromId);
    }
    void RecoveryBattleSkillData(const std::shared_ptr<BattleSkillData>& data) { BattleSkillData::Recovery(data); }

    std::shared_ptr<BattlePassiveConData> GetPassiveSkillData(int id) { return m_BattlePassiveSkillDataDic.Item(id); }
    std::shared_ptr<BattlePassiveConData> GetPassiveSkillData(int id, int star, int fromId) {
        return BattlePassiveConData::CopyData(GetPassiveSkillData(id), star, fromId);
    }
    void RecoveryBattlePassiveSkillData(const std::shared_ptr<BattlePassiveConData>& data) {
        BattlePassiveConData::Recovery(data);
    }

    SkillEditorDic m_BattleSkillDataDic;
    PassiveSkillEditorDic m_BattlePassiveSkillDataDic;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::SkillLocalData;
using NuvoFramework::Persistent::SkillManager;
