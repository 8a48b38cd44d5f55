#pragma once
#include "data/IFuncDataManager.h"
#include "framework/Singleton.h"

/// The instance entry manager: driven by the data registry like the feature managers,
/// but it has no record, so the registry never loads, reads or switches it. Its screens
/// and events come with the instances.
class InstanceManager : public NuvoFramework::Singleton::Singleton<InstanceManager>, public IFuncDataManager {
public:
    void Install() override {}
    void Uninstall() override {}
    void FirstIniteData() override {}
    void UpVersion() override {}
    /// These three throw std::logic_error: there is no record.
    void LoadRegister() override;
    LocalDataBase* GetData() override;
    void SwitchToCloudData() override;
};
