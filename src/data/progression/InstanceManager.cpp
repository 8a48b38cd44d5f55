#include "data/progression/InstanceManager.h"

#include <stdexcept>

void InstanceManager::LoadRegister() { throw std::logic_error("InstanceManager has no record to load"); }

LocalDataBase* InstanceManager::GetData() { throw std::logic_error("InstanceManager has no record"); }

void InstanceManager::SwitchToCloudData() { throw std::logic_error("InstanceManager has no record to switch"); }
