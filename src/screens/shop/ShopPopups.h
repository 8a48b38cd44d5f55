#pragma once
#include <any>
#include <cstddef>
#include <string>

#include "ui/core/IBaseUI.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIType.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"

/// What the shortfall pop-ups share: their kind of screen, their arguments and the way
/// to the new shop.
namespace ShopPopups {

constexpr const char* NewShopPath = "Prefabs/UI/Shop/Canvas_NewShop";

/// A pop-up shown beside the others over a middle dimming mask.
inline void SetPopUpType(NuvoFramework::UI::Base::IBaseUI& ui, UIFlag flag) {
    NuvoFramework::UI::Base::SetPopUpType(ui, NuvoFramework::UI::Base::UITransparentEnum::NoPenetratingMiddle, flag);
}

/// Argument `i` as a `T`; the type's default when it is missing or of another type.
template <class T>
T ArgAt(const NuvoFramework::UI::Base::ShowArgs& args, std::size_t i) {
    const T* value = i < args.size() ? std::any_cast<T>(&args[i]) : nullptr;
    return value ? *value : T{};
}

inline void OpenNewShop(const NuvoFramework::UI::Base::ShowArgs& args = {}) { UIHud::OpenScreen(NewShopPath, args); }
inline void Close(const std::string& path) { UIManager::Instance().Close(path); }

}  // namespace ShopPopups
