#pragma once
#include <functional>
#include <memory>

#include "data/progression/DropBlock.h"
#include "engine/assets/Material.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "screens/shop/ChoukaCardFace.h"

/// One result cell of the older card draw's pop-ups: a drawn block face up, with its
/// quality colours, icon, count and name, a new fragment marked. A rare role's fragment
/// wears the icon's material of the template; every other block none.
class ExComChoukaFrag : public ChoukaCardFace {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExCom_ChoukaFrag";
    using Callback = std::function<void()>;

    explicit ExComChoukaFrag(engine::UiRect* trans);
    ExComChoukaFrag(const ExComChoukaFrag&) = delete;
    ExComChoukaFrag& operator=(const ExComChoukaFrag&) = delete;
    static std::unique_ptr<ExComChoukaFrag> CreateInstance();

    void SetExCom(const DropBlock& block, bool isNew, Callback callBack);
    void CloseExCom();

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Image> image_Bg;

private:
    engine::Ref<engine::Material> rareMaterial;
    Callback callBack;
};
