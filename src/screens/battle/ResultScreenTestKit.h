#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "ui/core/UIManager.h"

/// What the result screens' tests read: the top bar's and the tab bar's messages as
/// lines ("HUDState @4 false 100 103 101 106", "MainMenuBtnsSwith 5"), and statistics
/// lines by event.
class ResultMessages {
public:
    /// From now until the bus is reset; call after the test's set-up reset it.
    void Listen() {
        for (int msg : {BattleMsg::HUDState, BattleMsg::MainMenuBtnsSwith})
            MsgManager::Instance().Register(msg, MsgManager::MsgDelegate::Make([this, msg](MsgArgs* args) {
                std::string line = msg == BattleMsg::HUDState ? "HUDState" : "MainMenuBtnsSwith";
                for (int i = 0; args && args->Get(i); ++i) {
                    const std::any* a = args->Get(i);
                    if (const int* v = std::any_cast<int>(a)) line += " " + std::to_string(*v);
                    else if (const bool* b = std::any_cast<bool>(a)) line += *b ? " true" : " false";
                    else if (const auto* t = std::any_cast<engine::TextAlignment>(a))
                        line += " @" + std::to_string(static_cast<int>(*t));
                }
                lines.push_back(line);
            }));
    }
    /// The lines of `dots` ("KEY REST") whose key is `key`, without it, in order.
    static std::vector<std::string> LinesOf(const std::vector<std::string>& dots, const std::string& key) {
        std::vector<std::string> out;
        for (const std::string& d : dots)
            if (d.rfind(key + " ", 0) == 0) out.push_back(d.substr(key.size() + 1));
        return out;
    }
    static bool Showing(const std::string& path) {
        const auto* ui = UIManager::Instance().GetUIByName(path);
        return ui && ui->IsShowing();
    }

    std::vector<std::string> lines;
};
