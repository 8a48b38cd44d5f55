#pragma once
#include <memory>
#include <set>
#include <string>

#include "engine/platform/IJavaBackend.h"

namespace sdkstub {

/// Stands in for the billing plug-in of the older store module in front of another Java
/// backend: calls on the plug-in's objects are served here, all others pass through.
/// Every requested product exists; a purchase succeeds unless its id is in `failing`.
/// Answers come a frame later as messages to the object named at "Init".
class StorePluginStandIn : public engine::IJavaBackend {
public:
    explicit StorePluginStandIn(std::shared_ptr<engine::IJavaBackend> next);

    engine::JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const std::vector<engine::JavaValue>& args, engine::JavaResult expect) override;
    engine::JavaValue Call(const engine::JavaObjectHandle& target, const std::string& method,
                           const std::vector<engine::JavaValue>& args, engine::JavaResult expect) override;
    engine::JavaObjectHandle CurrentActivity() override { return next_->CurrentActivity(); }
    void Release(const engine::JavaObjectHandle& object) override { next_->Release(object); }

    std::set<std::string> failing;
    const std::string& receiver() const { return receiver_; }
    const std::string& publicKey() const { return publicKey_; }

private:
    std::shared_ptr<engine::IJavaBackend> next_;
    std::string receiver_;
    std::string publicKey_;
};

}  // namespace sdkstub
