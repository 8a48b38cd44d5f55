#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/ImmediateGui.h"

/// The frame-rate overlay: the rate measured over two seconds of real time, the quality
/// level, the target frame rate and a free line, drawn in the immediate-mode GUI pass.
class ShowFPS : public engine::Behaviour {
public:
    /// Seconds per measurement.
    float fpsMeasuringDelta = 2;
    /// A free line under the rates, set by whoever wants it shown.
    static inline std::string customstring;

    /// The last measured rate; 0 until the first measurement ends.
    float m_FPS = 0;
    /// The rate as drawn: "FPS: " and at most one decimal.
    std::string FpsText() const;

protected:
    void Update() override;
    void OnImmediateGui() override;

private:
    float m_TimeCounter = 0;
    int m_FrameCounter = 0;
    engine::GuiStyle style{50, {1, 1, 1, 1}};
};
