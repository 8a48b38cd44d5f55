/*
 * Counts frames and real time in Update, turns them into a rate once a window has passed, and
 * draws the last rate in the GUI pass.
 */
#include "framework/ShowFPS.h"

#include "engine/core/Time.h"
#include "engine/math/NumberText.h"

std::string ShowFPS::FpsText() const {
    std::string rate = engine::NumberText::Fixed(m_FPS, 1);
    // 29.96 is formatted as "30.0" and shown as "30", while "29.5" stays whole.
    if (rate.ends_with(".0")) rate.resize(rate.size() - 2);
    return "FPS: " + rate;
}

void ShowFPS::Update() {
    // Real time: a paused game still draws frames.
    ++m_FrameCounter;
    m_TimeCounter += engine::Time::unscaledDeltaTime();
    if (m_TimeCounter <= fpsMeasuringDelta) return;
    // Divides by the time really elapsed, as a window overshoots its length: 14 frames of 0.15
    // seconds take 2.1 seconds and give 6.67, not 7.
    m_FPS = static_cast<float>(m_FrameCounter) / m_TimeCounter;
    m_FrameCounter = 0;
    m_TimeCounter = 0;
}

void ShowFPS::OnImmediateGui() {
    using engine::ImmediateGui;
    ImmediateGui::Label({0, 0, 200, 30}, FpsText(), style);
    ImmediateGui::Label({400, 0, 500, 30}, "QualityLevel: " + std::to_string(engine::Time::qualityLevel()), style);
    ImmediateGui::Label({800, 0, 800, 30}, "TargetFrameRate: " + std::to_string(engine::Time::targetFrameRate()), style);
    ImmediateGui::Label({0, 60, 800, 30}, customstring, style);
}
