#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "data/BaseFuncManager.h"

namespace NuvoFramework::Persistent {

/// The account's record; so far the members the registry reads.
struct AccountLocalData : LocalDataRecord<AccountLocalData> {
    using Self = AccountLocalData;
    /// Seconds; 0 until the registry's first run sets it.
    std::int64_t CreateAccountTime = 0;
    /// The resource version of the previous start.
    std::string lastVersion;
    HD_JSON_FIELDS(HD_JSON_FIELD(CreateAccountTime), HD_JSON_FIELD(lastVersion))
};

/// The account: so far its record, the login and the version it was last started with.
class AccountManager : public BaseFuncManager<AccountManager, AccountLocalData> {
public:
    bool IsLoginSuccess = false;
    std::string UserServerId;
    /// The server time of the last login, in seconds.
    std::int64_t LoginTimeStamp = 0;
    /// Shows the login prompt after a failed login; the prompt stands above the records,
    /// so start-up sets it.
    static inline std::function<void()> ShowLoginTips;

    /// Asks the platform for a visitor login; a success sets the game clock to the
    /// server's time unless the developer stream says otherwise.
    void Login();

    /// A save's first start stores this build's version, so it is never upgraded.
    void Install() override;
    void Uninstall() override {}
    void FirstIniteData() override {}
    /// Runs after every other manager's upgrade; stores the new version.
    void UpVersion() override;

private:
    void VersionStep();
    void OnLogin(bool isOk, const std::string& reply);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::AccountLocalData;
using NuvoFramework::Persistent::AccountManager;
