#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/cells/ElementCell.h"

/// One owned rune rank in a section of the equipment screen's rune bag. Its hooks do
/// nothing: the screen fills it through `OnRefresh`.
class ElementRune_Rank : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Role/Element_Rune_Rank";

    /// A cell over a pooled instance of the template; null when the pool has none.
    static std::unique_ptr<ElementRune_Rank> CreateInstance() { return Spawn<ElementRune_Rank>(); }

    ElementRune_Rank() = default;
    explicit ElementRune_Rank(engine::UiRect* root) { SetLinkedTrans(root); }

    engine::Ref<engine::Button> button_Self;
    engine::Ref<engine::UiRect> recTrans_Select;
    engine::Ref<engine::Image> image_RuneRank;
    engine::Ref<engine::Text> text_RuneRank;
    engine::Ref<engine::Text> text_RuneRankDesc;
    engine::Ref<engine::Text> text_RuneRankNum;

    void FindMember() override;
};
