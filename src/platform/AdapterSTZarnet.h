#pragma once
#include <string>

#include "framework/Singleton.h"
#include "platform/BaseStatistician.h"

/// The statistics adapter of the maker's SDK: events go to Java through
/// `AndroidBridgeStatZarnet`; the SDK asks for the game-info snapshot through
/// `EngineBridgeStatZarnet`. Attribution events (tag "adjust") go out only during the
/// account's first day, and their tokens never reach the log.
class AdapterSTZarnet : public BaseStatistician, public ScriptBaseModel::Singleton::Singleton<AdapterSTZarnet> {
public:
    /// The last second of the account's first day.
    static constexpr std::int64_t attributionWindowSeconds = 86399;

    void DOT(std::string key, std::string value, std::string tag) override;
    void DOTCom(std::string key, std::string value) override;
    void SetUserProperty(std::string attributeKVJson, std::string setWay) override;
    void Install(SdkBoolCallBack callBack) override;
    void UnInstall() override;

    /// Answers the SDK's request for the game-info snapshot.
    void SetGameInfo();
    void SetDynamicSuperPropertiesDelegate();
    void TrackAdjust(const std::string& eventName);
    void TrackAdjust(const std::string& eventName, double value);
    /// A loading milestone, straight to Java: it works before the install.
    void DotInit(const std::string& init_id, const std::string& desc);

    /// The game-info JSON of the current records.
    static std::string GameInfoJson();
};
