#pragma once
#include <string>

struct FriendConfig;

/// The texts the bond displays share.
namespace BondTexts {

/// The bond buff's description at `level`: its `BattleBuffConfig.Des` filled with the
/// buff data copy's level texts (returned before this ends); a format that does not fit
/// logs "策划！！！文本ID<id>错误！" and shows unformatted.
std::string BuffDescription(const FriendConfig& bond, int level);
/// The buff level the bond list shows: the lowest level among the bond's roles (0 for a
/// role not owned) divided by `BuffLevelSpace`, less one, never below 0.
int ListBuffLevel(const FriendConfig& bond);

}  // namespace BondTexts
