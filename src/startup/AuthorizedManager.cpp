/*
 * Checks permissions and requests those not granted, through two replaceable functions. Install
 * handles the whole list in one pass, while the other methods handle one permission each. Both
 * paths go through Check and Request, which supply the answers when a function is not set.
 */
#include "startup/AuthorizedManager.h"

#include "framework/Log.h"

AuthorizedManager::States AuthorizedManager::Check(const std::vector<std::string>& permissions) {
    if (CheckPermissionsFunc) return CheckPermissionsFunc(permissions);
    States granted;
    for (const auto& p : permissions) granted.emplace_back(p, Granted);
    return granted;
}

AuthorizedManager::States AuthorizedManager::Request(const std::vector<std::string>& permissions) {
    if (RequestPermissionsFunc) return RequestPermissionsFunc(permissions);
    // Without a requester the current state is the answer, which is Granted for everything when no
    // checker is set either.
    return Check(permissions);
}

void AuthorizedManager::Install() {
    if (_permissionToRequestDict.empty()) return;
    States states = Check(_permissionToRequestDict);
    if (states.empty()) return;
    std::vector<std::string> missing;
    for (const auto& [permission, state] : states) {
        Log::InfoF(">>{0}: {1}", permission, state);
        // Denied permissions are requested again along with those that should be asked for.
        if (state != Granted) missing.push_back(permission);
    }
    if (missing.empty()) return;
    for (const auto& [permission, state] : Request(missing)) Log::InfoF(">>Re request {0} : {1}", permission, state);
}

bool AuthorizedManager::CheckPermission(const std::string& permission) {
    States states = Check({permission});
    // Only ShouldAsk leads to a request; Denied or an empty answer returns false without asking.
    if (!states.empty() && states[0].second == ShouldAsk) return RequestPermission(permission);
    return !states.empty() && states[0].second == Granted;
}

void AuthorizedManager::CheckPermission(const std::string& permission, const std::function<void()>& handler) {
    States states = Check({permission});
    // An empty answer counts as Denied, so the handler does not run.
    int state = states.empty() ? Denied : states[0].second;
    if (state == ShouldAsk) RequestPermission(permission);
    else if (state == Granted) {
        if (handler) handler();
    } else {
        Log::Debug(permission + "is NOT authorized! ", LogColor::green);
    }
}

bool AuthorizedManager::RequestPermission(const std::string& permission) {
    States states = Request({permission});
    return !states.empty() && states[0].second == Granted;
}

HD_SINGLETON_INSTANTIATE(AuthorizedManager);
