#pragma once
#include <any>
#include <memory>

#include "data/BaseFuncManager.h"
#include "data/community/CommunityManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

namespace NuvoFramework::Persistent {

/// The life cycle every community building's manager shares: dormant until its
/// building is built, then initialised with its red-dot query (and, for some, a
/// max-state query) registered in the community under its id. `T` names its id (`ID`)
/// and may replace the hooks below by members of the same name:
/// - `FirstBuild()`: runs once when the building is built, before `Inite`;
/// - `OnInite()`: starts the building's own production or daily state;
/// - `OnUninstall()`: drops that state again;
/// - `IsMainRed()`: the red dot;
/// - `HasMaxState` (true) with `MaxState()`: the max-state query.
/// Main thread only.
template <class T, class M>
class CommunityBuilding : public BaseFuncManager<T, M> {
public:
    static constexpr bool HasMaxState = false;

    /// The building's level as the community keeps it.
    int Level() const { return CommunityManager::Instance().BuildLevel(T::ID); }

    void Install() override {
        if (CommunityManager::Instance().IsUnlockBuild(T::ID)) {
            Inite();
            return;
        }
        MsgManager::Instance().UnRegister(BattleMsg::CommunityBuildUlock, unlockHandler);
        MsgManager::Instance().Register(BattleMsg::CommunityBuildUlock, unlockHandler);
    }
    void Uninstall() override {
        MsgManager::Instance().UnRegister(BattleMsg::CommunityBuildUlock, unlockHandler);
        Self().OnUninstall();
    }
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// The message that a building was built: ignored unless it is this one.
    void OnUnlockBuild(MsgArgs* msg) {
        if (!msg || msg->template Get<int>(0) != T::ID) return;
        Self().FirstBuild();
        Inite();
        MsgManager::Instance().UnRegister(BattleMsg::CommunityBuildUlock, unlockHandler);
    }
    /// Registers the building's queries in the community and starts its own work.
    void Inite() {
        Self().IniteLevels();
        CommunityManager& community = CommunityManager::Instance();
        community.IsShowRedDic[T::ID] = [] { return T::Instance().IsMainRed(); };
        if constexpr (T::HasMaxState) community.IsShowMaxDic[T::ID] = [] { return T::Instance().MaxState(); };
        Self().OnInite();
    }

    /// The record, made empty on first use when none was loaded.
    M& Data() {
        if (!this->_localData) this->_localData = std::make_shared<M>();
        return *this->_localData;
    }

    void FirstBuild() {}
    void OnInite() {}
    void OnUninstall() {}
    bool IsMainRed() const { return false; }
    /// The levelled buildings learn their table's size here.
    void IniteLevels() {}

protected:
    /// Tells the building widget that the max state and the red dot may have changed.
    static void BroadcastRefresh(int id) {
        for (int msg : {BattleMsg::CommunityStateRefresh, BattleMsg::CommunityRedRefresh}) {
            MsgArgs args(MsgArgs::Array{std::any(id)});
            MsgManager::Instance().Broadcast(msg, &args);
        }
    }
    T& Self() { return static_cast<T&>(*this); }
    const T& Self() const { return static_cast<const T&>(*this); }

private:
    MsgManager::Handler unlockHandler = MsgManager::MsgDelegate::Bind(this, &CommunityBuilding::OnUnlockBuild);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::CommunityBuilding;
