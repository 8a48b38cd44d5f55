/*
 * Declares the permission manager, whose checks and requests run through two static functions set
 * from outside. Both take a list of permissions and return pairs of name and state.
 */
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/IManager.h"
#include "framework/Singleton.h"

/// Asks for the Android runtime permissions the game needs, once per loading.
class AuthorizedManager : public NuvoFramework::Singleton::Singleton<AuthorizedManager>,
                          public NuvoFramework::Base::IManager {
public:
    // ShouldAsk makes the single checks send a request; Denied does not.
    enum PermissionState { Denied = 0, Granted = 1, ShouldAsk = 2 };
    using States = std::vector<std::pair<std::string, int>>;
    /// The platform's permission requester; without one every permission counts as granted.
    static inline std::function<States(const std::vector<std::string>&)> CheckPermissionsFunc;
    // When unset, a request falls back to the check above.
    static inline std::function<States(const std::vector<std::string>&)> RequestPermissionsFunc;

    static constexpr const char* PERMISSION_INTERNET = "android.permission.INTERNET";
    static constexpr const char* PERMISSION_READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
    static constexpr const char* PERMISSION_WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";

    // The permissions Install checks, as a plain list; when it is empty Install does nothing.
    std::vector<std::string> _permissionToRequestDict{PERMISSION_INTERNET};

    void Install() override;
    void Uninstall() override {}
    bool CheckPermission(const std::string& permission);
    // Runs the handler before returning when the permission is already granted; an empty handler
    // is allowed.
    void CheckPermission(const std::string& permission, const std::function<void()>& handler);
    bool RequestPermission(const std::string& permission);

private:
    static States Check(const std::vector<std::string>& permissions);
    static States Request(const std::vector<std::string>& permissions);
};

HD_SINGLETON_EXTERN(AuthorizedManager);
