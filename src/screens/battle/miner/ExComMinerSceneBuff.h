#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

/// One offered mining buff of the buff choice: its tinted icon and description on a
/// toggle; switching it on hands its id to the owner. Lives as long as its host.
class ExComMinerSceneBuff {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Miner/ExCom_MinerSceneBuff";
    using CallBack = std::function<void(int)>;

    explicit ExComMinerSceneBuff(engine::UiRect* root);
    ~ExComMinerSceneBuff();
    ExComMinerSceneBuff(const ExComMinerSceneBuff&) = delete;
    ExComMinerSceneBuff& operator=(const ExComMinerSceneBuff&) = delete;
    /// A widget over a fresh instance of `AssetsName`; null when the template is missing.
    static std::unique_ptr<ExComMinerSceneBuff> CreateInstance();

    /// A `MinerBuffConfig` id.
    int id = 0;
    CallBack callback;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Image> img_Icon;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::UiRect> select;

    /// Shows buff `buffId`; turning the toggle on with `isOn` reports the id at once.
    void SetExCom(int buffId, CallBack aCallback, bool isOn);
    void CloseExCom() { callback = nullptr; }
    void OnClickToggle(bool isOn);
};
