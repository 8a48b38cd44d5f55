#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"
#include "platform/sdkstub/ZarnetStandInState.h"

namespace sdkstub {

/// The in-process stand-in for the maker's Android SDK, plugged in behind the engine's
/// Java bridge. It serves the static methods of the SDK's five Java classes, answers
/// later (never inside the call) as one-text messages to the five receiver objects, and
/// keeps its state in "ZarnetSdkStandIn.json" of the persistent folder. Calls to other
/// Java classes get empty answers. What was called is read from `engine::JavaRecorder`.
class ZarnetSdkStandIn : public engine::IJavaBackend {
public:
    /// How a scripted Java method answers instead of doing its work.
    enum class ReplyKind {
        Normal,   // does its work and answers success (or its own failure)
        Fail,     // answers its failure message, changes nothing
        Garbage,  // answers its success message with `text` (a malformed text by default)
        Silent,   // never answers (a payment then stays pending at the store)
    };
    struct Reply {
        ReplyKind kind = ReplyKind::Normal;
        std::string text{};
        int delayFrames = 1;  // the answer arrives this many frames later (at least one)
    };

    /// The service's error code for a gift code it does not know or that was used.
    static constexpr const char* RedemptionRefusedCode = "40001";

    /// State from `stateFile`, or from the persistent folder's file when empty.
    explicit ZarnetSdkStandIn(std::string stateFile = {});

    engine::JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const std::vector<engine::JavaValue>& args, engine::JavaResult expect) override;
    engine::JavaValue Call(const engine::JavaObjectHandle& target, const std::string& method,
                           const std::vector<engine::JavaValue>& args, engine::JavaResult expect) override;
    engine::JavaObjectHandle CurrentActivity() override;
    void Release(const engine::JavaObjectHandle& object) override;

    /// Test hooks: a scripted answer per Java method name, until cleared.
    void Script(const std::string& javaMethod, Reply reply);
    void ClearScripts();
    const ZarnetStandInState& State() const { return state_; }
    ZarnetStandInState& MutableState() { return state_; }
    void SaveState() const;
    const std::string& stateFile() const { return stateFile_; }

private:
    using Args = std::vector<engine::JavaValue>;
    /// What a Java method does: its return value and, unless it is silent by nature,
    /// its answer (success or failure, one text).
    struct Outcome {
        engine::JavaValue result;
        bool answers = true;
        bool ok = true;
        std::string text{};
    };
    /// `fail` asks for the method's failure answer with no change of state.
    using Handler = Outcome (ZarnetSdkStandIn::*)(const Args& args, bool fail);
    struct Entry {
        const char* className;
        const char* method;
        const char* receiver;
        const char* successMethod;
        const char* failMethod;  // the success method when one message carries both
        Handler handler;
    };
    static const std::vector<Entry>& Entries();
    static const Entry* Find(const std::string& className, const std::string& method);
    static void Deliver(std::string receiver, std::string method, std::string text, int delayFrames);

    Outcome Login(const Args& args, bool fail);
    Outcome BindAccount(const Args& args, bool fail);
    Outcome GetCloudSave(const Args& args, bool fail);
    Outcome SetCloudSave(const Args& args, bool fail);
    Outcome DeleteCloudSave(const Args& args, bool fail);
    Outcome ShowAd(const Args& args, bool fail);
    Outcome GetActivity(const Args& args, bool fail);
    Outcome DoRedemptionCode(const Args& args, bool fail);
    Outcome GetCountryCode(const Args& args, bool fail);
    Outcome NoAnswer(const Args& args, bool fail);
    Outcome SetDynamicSuperPropertiesDelegate(const Args& args, bool fail);
    Outcome GetProductsList(const Args& args, bool fail);
    Outcome Pay(const Args& args, bool fail);
    Outcome GetUnCompleteOrders(const Args& args, bool fail);
    Outcome CompleteOrder(const Args& args, bool fail);

    std::string stateFile_;
    ZarnetStandInState state_;
    std::map<std::string, Reply> scripts_;
    bool answerLost_ = false;  // the call being served will never be answered
    engine::EmptyJavaBackend others_;
};

}  // namespace sdkstub
