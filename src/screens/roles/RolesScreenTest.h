/*
 * Builds a working set of role screens for a test and records what they send out. SetUp loads
 * data, registers the battle elements and screen classes, and then routes sounds, guide openings,
 * statistics and language pictures to loaders or to the two lists. The static helpers open
 * screens, find the ones showing and prepare owned roles, while Errors and Dot give log and
 * statistics lines a form that can be compared. A derived fixture calls this SetUp before its own
 * steps and this TearDown after them.
 */
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "battle/buffs/BuffElementSlots.h"
#include "battle/skills/PassiveConElementSlots.h"
#include "battle/skills/SkillElementSlots.h"
#include "data/roles/CharacterManager.h"
#include "data/account/FuncGuideServices.h"
#include "data/items/IconSprites.h"
#include "data/roles/RoleGrowthTest.h"
#include "framework/AudioManager.h"
#include "platform/SdkStatisticManager.h"
#include "resources/RsLoadManager.h"
#include "screens/roles/RolesScreenSlots.h"
#include "ui/testing/ScreenTestBase.h"

/// The ground of the role screens' tests: the sample roles and their skill data, the
/// role screens shown for real by the screen manager (the role manager's openings too),
/// the sounds they play, and every picture set by language written down as
/// "node=sprite" in `byLang`.
class RolesScreenTest : public ScreenTestBase {
protected:
    // The order matters: the screen classes are registered before InstallScreens, and the audio
    // loader is in place before Install.
    void SetUp() override {
        ScreenTestBase::SetUp();
        PrepareRoleData();
        SkillElementSlots::Regist();
        PassiveConElementSlots::Regist();
        BuffElementSlots::Regist();
        CharacterManager::Instance().SwitchToCloudData();
        RolesScreenSlots::Regist();
        AudioManager* audio = AudioManager::Instance();
        audio->LoadResourceFunc = [](const std::string& path) {
            return RsLoadManager::Instance().Load<engine::AudioClip>(path);
        };
        audio->Install();
        InstallScreens();
        FuncGuideServices::ShowUI() = [](const std::string& path, const FuncGuideServices::ShowArgs& args) {
            UIManager::Instance().Show(path, args);
        };
        // Keeps the first two arguments as one line, "key value", and drops the third. Sent later
        // compares whole lines of this form.
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            dots.push_back(key + " " + value);
        });
        // A null image is written down as "null=sprite", so a picture without a target still shows
        // up in the list.
        IconSprites::SetLangSource([this](engine::Image* image, const std::string& name) {
            byLang.push_back((image ? image->gameObject()->name() : std::string("null")) + "=" + name);
        });
    }
    // Takes back the ShowUI hook of SetUp before the base tears down the rest.
    void TearDown() override {
        FuncGuideServices::Reset();
        ScreenTestBase::TearDown();
    }
    template <class T>
    static T* Showing(const char* path) {
        // Null covers three cases: no screen under this path, one of another class, and one that
        // exists but is closed.
        auto* ui = dynamic_cast<T*>(UIManager::Instance().GetUIByName(path));
        return ui && ui->IsShowing() ? ui : nullptr;
    }
    template <class T>
    static T* Open(const char* path, const UIManager::ShowArgs& args = {}) {
        return dynamic_cast<T*>(UIManager::Instance().Show(path, args));
    }
    // Returns the manager's own entry, so a test that writes to it changes the role the screens
    // read. The id must belong to a known role, as the lookup is dereferenced unchecked.
    static RoleInfo& Own(int roleId) {
        CharacterManager::Instance().UnlockRole(roleId, false);
        return *CharacterManager::Instance().GetRoleInfo(roleId);
    }
    // Looks at the part's own active flag, not at its parents; a null part counts as not shown.
    static bool Shown(const engine::Component* part) { return part && part->gameObject()->IsActiveSelf(); }
    /// The errors logged so far, their colour tags and stack traces left out.
    static std::vector<std::string> Errors() {
        std::vector<std::string> lines;
        for (const auto& line : engine::Console::Lines()) {
            if (line.type != engine::LogType::Error) continue;
            // The trace goes first, because the closing colour tag is looked for at the very end
            // of the text. "<color=red>bad</color>" with a trace after it becomes "bad".
            std::string text = line.text.substr(0, line.text.find("\n  at "));
            if (text.starts_with("<color=")) text = text.substr(text.find('>') + 1);
            // 8 is the length of "</color>".
            if (text.ends_with("</color>")) text.resize(text.size() - 8);
            lines.push_back(text);
        }
        return lines;
    }

    /// The statistics line of `event` with its arguments, as `dots` holds it.
    static std::string Dot(const std::string& event, const std::vector<int>& args) {
        // Arguments are numbered from 0 and joined by commas, so {105, 20} gives two pairs,
        // argument 0 with 105 and argument 1 with 20.
        std::string json;
        for (std::size_t i = 0; i < args.size(); ++i)
            json += (i ? "," : "") + std::string("\"velmora_arg") + std::to_string(i) + "\":" + std::to_string(args[i]);
        return event + " {" + json + "}";
    }
    // True for exactly one matching line; an event sent twice fails just as a missing one does.
    bool Sent(const std::string& line) const { return std::count(dots.begin(), dots.end(), line) == 1; }

    std::vector<std::string> byLang;
    std::vector<std::string> dots;
};
