/*
 * Shows a list of drawn blocks in a fixed set of cells, block i in cell i. The constructor fixes
 * the cell paths, FindMember wraps them, OnShow fills or hides each cell, and OnClose closes them
 * again. The two concrete pop-ups differ in their number of cells, in whether surplus blocks are
 * logged, and in what closing announces.
 */
#include "screens/shop/ChoukaResultPopups.h"

#include <utility>

#include "data/items/ItemManager.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "screens/shop/ShopPopups.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {
// Gives "_ChoukaFrag (0)" to "_ChoukaFrag (4)"; the space before the bracket is part of the node
// name.
std::vector<std::string> FiveCells() {
    std::vector<std::string> paths;
    for (int i = 0; i < 5; ++i) paths.push_back("_ChoukaFrag (" + std::to_string(i) + ")");
    return paths;
}
}  // namespace

ChoukaResultPopup::ChoukaResultPopup(const char* path, std::vector<std::string> cellPaths, bool wholeList)
    : path_(path), cellPaths_(std::move(cellPaths)), wholeList_(wholeList) {}

void ChoukaResultPopup::FindMember() {
    ShopPopups::SetPopUpType(*this, UIFlag::Normal);
    engine::UiRect* root = RootAniTrans();
    button_Return = ExComParts::Child<engine::Button>(root, "Button_Return");
    cells.clear();
    for (const std::string& cell : cellPaths_) cells.push_back(ExComParts::Wrap<ExComChoukaFrag>(root, cell));
    if (!button_Return) Log::Error(std::string(path_) + ": the template lacks a node the screen needs", LogColor::red);
}

void ChoukaResultPopup::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener([this] { UIManager::Instance().Close(path_); });
}

// Tests for an entry, not for a count above zero, so an item held once and since spent down to 0
// is not new.
bool ChoukaResultPopup::IsNew(int id) {
    return !ItemManager::Instance().Item().item.contains(id);
}

void ChoukaResultPopup::OnShow(const ShowArgs& args) {
    const Blocks blocks = ShopPopups::ArgAt<Blocks>(args, 0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A missing cell is skipped together with its block; later blocks keep their own cells and
        // do not move up.
        if (!cells[i]) continue;
        const bool shown = i < blocks.size();
        // Hiding matters when the pop-up is shown again with fewer blocks, as the surplus cells
        // would still show the earlier draw.
        ExComParts::Show(cells[i]->recTrans, shown);
        if (shown) cells[i]->SetExCom(blocks[i], IsNew(blocks[i].ID), nullptr);
    }
    if (wholeList_ && blocks.size() > cells.size())
        Log::Warning(std::string(path_) + ": " + std::to_string(blocks.size()) + " results, only " +
                         std::to_string(cells.size()) + " shown",
                     LogColor::yellow);
}

void ChoukaResultPopup::OnClose() {
    for (const auto& cell : cells)
        if (cell) cell->CloseExCom();
}

UIChoukaPopup::UIChoukaPopup() : ChoukaResultPopup(Path, FiveCells(), true) {}

UIDanchouPopup::UIDanchouPopup() : ChoukaResultPopup(Path, {"_ChoukaFrag"}, false) {}

void UIDanchouPopup::OnClose() {
    ChoukaResultPopup::OnClose();
    MsgManager::Instance().Broadcast(BattleMsg::UpdataShopBlesingBagPro);
}
