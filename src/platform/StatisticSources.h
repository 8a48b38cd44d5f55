#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/Singleton.h"

/// What the statistics read of the layers above the platform services: each feature
/// fills its slot when it installs. An empty slot answers 0, false or an empty text, as
/// a record that has not loaded yet does.
class StatisticSources : public NuvoFramework::Singleton::Singleton<StatisticSources> {
public:
    std::function<bool()> IsLoadingEnd;
    std::function<int()> CurStage;
    std::function<int()> HouseLevel;
    std::function<int()> CommunityLevel;
    std::function<std::int64_t(int itemId)> ItemNum;
    /// Seconds since the account was made; 0 without a creation time.
    std::function<std::int64_t()> CreateAccountDurBySec;
    std::function<std::string()> ActivityTags;
    std::function<std::string()> CombinationActivityGachaCount;
    std::function<std::string()> CombinationActivityPassRewardExps;
    std::function<std::string()> CombinationActivityPassRewardLevels;

    template <class R, class... A>
    static R Ask(const std::function<R(A...)>& slot, A... args) {
        return slot ? slot(args...) : R{};
    }
};
