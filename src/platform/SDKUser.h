/*
 * Holds account data in plain fields that default to a logged-out, unverified user, with a log
 * text that omits the token.
 */
#pragma once
#include <string>

#include "platform/LoginModel.h"

/// The account information record of `QueryAccountInfo`.
struct SDKUser {
    std::string Token;
    std::string OpenID;
    LoginModel LoginType = LoginModel::Nor;
    std::string NickName;
    std::string Avatar;
    bool IsLogin = false;
    std::string Mobile;
    bool IsRealNameVerified = false;
    bool IsAdult = false;

    std::string ToString() const;
};
