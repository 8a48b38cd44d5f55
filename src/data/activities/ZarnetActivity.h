#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/persistence/RecordFields.h"

namespace NuvoFramework::Persistent {

/// One activity the platform announces: the parsed form of a reply element and the base of
/// the kinds the game runs. Times are seconds since 1970.
class ZarnetActivity {
public:
    using Self = ZarnetActivity;
    using Content = std::map<std::string, std::string>;
    static constexpr const char* KeyJointChar = "|";
    static constexpr char ArgsJointChar = ';';
    static constexpr const char* K_Args = "args";

    virtual ~ZarnetActivity() = default;

    std::int32_t instanceID = 0;
    std::int32_t activityType = 0;
    std::int64_t previewTime = 0;
    std::int64_t startTime = 0;
    std::int64_t settlementTime = 0;
    std::int64_t endTime = 0;
    std::string icon;
    std::string activityName;
    std::string backgroudImg;
    std::string tag;
    Content content;
    // Follow the clock; never saved.
    bool IsPreview = false;
    bool IsStart = false;
    bool IsSettlement = false;
    bool IsEnd = false;

    virtual bool CanParticipateActivity(int arg) const;
    virtual void SetParticipateActivity(int) {}
    virtual void OnContentChanged(const Content& fresh) { content = fresh; }
    virtual void ResetProfile() {}
    /// Restored from the save.
    virtual void OnLoadAdd() {}
    /// New in a reply.
    virtual void OnAdd() { ResetProfile(); }
    /// A stored instance listed again; a start after the stored end is a new run.
    virtual void OnUpdate(const ZarnetActivity& fresh);
    /// No longer listed.
    virtual void OnRemove() {}
    /// Found ended in the save, and dropped.
    virtual void OnLoadEnded() {}
    virtual void OnGameUpdate() {}
    /// The JSON of the activity's own class, as saved.
    virtual std::string ToJson() const;

    void Copy(const ZarnetActivity& other);
    void SetStates();
    void Save() const;
    void Notify();
    /// The content key: "args", or the tag, "|" and "args".
    std::string GetKey() const;
    /// Argument `index` of the content; "" when missing.
    std::string GetValue(int index) const;
    /// The kind's default arguments in place of the content.
    void ChangeContent();

// A member of this base, as a member of the kind `Self`.
#define HD_ZARNET_ACTIVITY_FIELD(member) \
    ::data::RecordField<Self>(#member, static_cast<decltype(ZarnetActivity::member) Self::*>(&ZarnetActivity::member))
#define HD_ZARNET_ACTIVITY_FIELDS                                                                   \
    HD_ZARNET_ACTIVITY_FIELD(instanceID), HD_ZARNET_ACTIVITY_FIELD(activityType),                   \
        HD_ZARNET_ACTIVITY_FIELD(previewTime), HD_ZARNET_ACTIVITY_FIELD(startTime),                 \
        HD_ZARNET_ACTIVITY_FIELD(settlementTime), HD_ZARNET_ACTIVITY_FIELD(endTime),                \
        HD_ZARNET_ACTIVITY_FIELD(icon), HD_ZARNET_ACTIVITY_FIELD(activityName),                     \
        HD_ZARNET_ACTIVITY_FIELD(backgroudImg), HD_ZARNET_ACTIVITY_FIELD(tag), HD_ZARNET_ACTIVITY_FIELD(content)
    // The saved members of every kind come first in each kind's list.
    HD_JSON_FIELDS(HD_ZARNET_ACTIVITY_FIELDS)
};

using ZarnetActivityPtr = std::shared_ptr<ZarnetActivity>;

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ZarnetActivity;
