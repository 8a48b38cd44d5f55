#include "platform/SDKUser.h"

namespace {
const char* Flag(bool b) { return b ? "True" : "False"; }
const char* Name(LoginModel m) { return m == LoginModel::Visitor ? "Visitor" : "Nor"; }
}  // namespace

std::string SDKUser::ToString() const {
    // The login token stays out: this text goes to the log.
    return "OpenID = " + OpenID + "," + " LoginType = " + Name(LoginType) + "," +
           " NickName = " + NickName + ", Avatar = " + Avatar + "," + "IsLogin = " + Flag(IsLogin) + ", " +
           "Mobile = " + Mobile + ", " + "IsRealNameVerified = " + Flag(IsRealNameVerified) + ", " + "IsAdult = " +
           Flag(IsAdult);
}
