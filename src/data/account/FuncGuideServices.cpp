/*
 * Holds the replaceable callbacks behind `FuncGuideServices` in one function-local object. Each
 * accessor returns a reference to its slot, so the same call serves to install a callback and to
 * read it. The first access also registers a hook that empties the slots on an engine reset.
 */
#include "data/account/FuncGuideServices.h"

#include "engine/core/Engine.h"

namespace {

struct Slots {
    std::function<int()> currentStage;
    std::function<std::string(int)> levelStageName;
    std::function<bool(const std::string&)> isUIShowing;
    std::function<void(const std::string&, const FuncGuideServices::ShowArgs&)> showUI;
    std::function<void(const std::string&)> closeUI, hit;
    std::function<void(const FuncGuideServices::MessageBox&)> showMessageBox;
    std::function<void(int)> guideShowPanel, dialogueStartShow;
};

Slots& S() {
    // Built on first use, so a slot can be set during static initialisation in another source
    // file.
    static Slots s;
    // A static initialiser runs once, so the hook is added a single time however often `S()` is
    // called.
    static const bool hooked = [] {
        engine::AddResetHook([] { FuncGuideServices::Reset(); });
        return true;
    }();
    (void)hooked;
    return s;
}

}  // namespace

std::function<int()>& FuncGuideServices::CurrentStage() { return S().currentStage; }
std::function<std::string(int)>& FuncGuideServices::LevelStageName() { return S().levelStageName; }
std::function<bool(const std::string&)>& FuncGuideServices::IsUIShowing() { return S().isUIShowing; }
std::function<void(const std::string&, const FuncGuideServices::ShowArgs&)>& FuncGuideServices::ShowUI() {
    return S().showUI;
}
std::function<void(const std::string&)>& FuncGuideServices::CloseUI() { return S().closeUI; }
std::function<void(const FuncGuideServices::MessageBox&)>& FuncGuideServices::ShowMessageBox() {
    return S().showMessageBox;
}
std::function<void(const std::string&)>& FuncGuideServices::Hit() { return S().hit; }
std::function<void(int)>& FuncGuideServices::GuideShowPanel() { return S().guideShowPanel; }
std::function<void(int)>& FuncGuideServices::DialogueStartShow() { return S().dialogueStartShow; }
// Assigns in place: references handed out earlier stay valid but now see empty slots.
void FuncGuideServices::Reset() { S() = Slots{}; }
