/*
 * Connects an account adapter to the account hub's slots and disconnects it again. `Register` and
 * `UnRegister` run the same list with different lambdas, one adding and one removing, so a new
 * line in the list covers both.
 */
#include "platform/SDKAccountBase.h"

#include "platform/SdkAccountManager.h"

namespace {

using Base = SDKAccountBase;

/// Adds or removes the adapter's bindings, one per slot, the same list both ways.
template <class Op>
void ForEachBinding(Base* self, Op&& op) {
    SdkAccountManager& hub = SdkAccountManager::Instance();
    op(hub.InstallEventHandler, self, &Base::Install);
    op(hub.UnInstallEventHandler, self, &Base::UnInstall);
    op(hub.RealNameHandler, self, &Base::RealName);
    // `Login` is overloaded, so the cast picks the version: this slot gets the one without a
    // callback, `LoginNewHandler` the one with it.
    op(hub.LoginHandler, self, static_cast<void (Base::*)(LoginModel)>(&Base::Login));
    op(hub.LoginNewHandler, self, static_cast<void (Base::*)(LoginModel, SdkBoolTextCallBack)>(&Base::Login));
    op(hub.BindAccountHandler, self, &Base::BindAccount);
    op(hub.GetCloudSaveHandler, self, &Base::GetCloudSave);
    op(hub.SetCloudSaveHandler, self, &Base::SetCloudSave);
    op(hub.DeleteCloudSaveHandler, self, &Base::DeleteCloudSave);
    op(hub.SwitchAccountHandler, self, &Base::SwitchAccount);
    op(hub.IsVisitorHandler, self, &Base::IsVisitor);
    op(hub.QueryAccountInfoHandler, self, &Base::QueryAccountInfo);
}

}  // namespace

void SDKAccountBase::Register() {
    ForEachBinding(this, [](auto& slot, Base* self, auto method) { slot.Add(self, method); });
}

void SDKAccountBase::UnRegister() {
    ForEachBinding(this, [](auto& slot, Base* self, auto method) { slot.Remove(self, method); });
}
