#pragma once
#include <string>
#include <vector>

#include "ui/HotFix/BaseUI.h"

/// Stands in for a screen a test only needs to see opened: each show writes a line into
/// `lines`, worded by `Line` from the screen's path and its arguments.
template <class Line>
class OpenedScreenProbe : public NuvoFramework::HotFix::BaseUI {
public:
    static inline std::vector<std::string>* lines = nullptr;
    static int RegistSystem(const std::string&) { return 1; }
    void OnAwake() override {}
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override {
        if (lines) lines->push_back(Line{}(AssetsName(), args));
    }
};
