#pragma once
#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgArgs.h"
#include "screens/battle/ExComSkill.h"
#include "screens/battle/ExComSkillCore.h"

/// What a skill bar screen does with its six skill buttons: binds them to the battle's
/// roles when the scene is ready, ticks their cooldowns while the fight runs and owns
/// the common cooldown that every cast starts. The bar screen creates one over its six
/// button nodes and calls `Show` and `Close` from its own. Main thread only.
class SkillButtonRow {
public:
    static constexpr int ButtonCount = 6;

    /// A mode's button over one node.
    using MakeButton = std::unique_ptr<ExComSkillCore> (*)(engine::UiRect* node);
    template <class Button>
    static std::unique_ptr<ExComSkillCore> Make(engine::UiRect* node) {
        return std::make_unique<Button>(node);
    }

    std::array<std::unique_ptr<ExComSkillCore>, ButtonCount> buttons;
    /// The node that holds the buttons, hidden until the scene is ready; may be null.
    engine::Ref<engine::UiRect> row;
    /// Seconds left of the common cooldown and its length.
    float curTime = 0;
    float allTime = 5;
    /// Buttons bound to a role, from the first.
    int count = 0;

    /// A button over each node given; a missing node leaves its slot empty.
    SkillButtonRow(engine::UiRect* rowNode, const std::array<engine::UiRect*, ButtonCount>& nodes,
                   MakeButton make = &Make<ExComSkill>);
    SkillButtonRow(const SkillButtonRow&) = delete;
    SkillButtonRow& operator=(const SkillButtonRow&) = delete;
    ~SkillButtonRow();

    /// Resets the common cooldown, hides the row and hooks the frame step and the scene's
    /// readiness; showing again hooks them once.
    void Show();
    /// Unbinds every button and unhooks.
    void Close();

    /// Binds button i to the battle's role i, the rest to none, and shows the row.
    void OnSceneReadyEnd(MsgArgs* args);
    /// Only while the fight runs: the buttons' own steps, then the common countdown.
    void Update();
    /// A button cast: every bound button waits out the common cooldown.
    void OnCast();

private:
    void Unhook();
};
