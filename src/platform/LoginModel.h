/*
 * Picks the kind of login; `SDKHelper::Login` passes `Visitor`.
 */
#pragma once

enum class LoginModel { Nor = 0, Visitor = 1 };
