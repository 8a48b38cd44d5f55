#pragma once
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ExObj/ExObj.h"

/// The widget of a large fragment item of the sweep reward card.
class ExObjCharacFragItemLarge : public ExObj<ExObjCharacFragItemLarge> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Common/ExObj_CharacFragItemLarge";

    engine::Ref<engine::Image> image_FragBG1;
    engine::Ref<engine::Image> image_FragBG2;
    engine::Ref<engine::Image> image_FragIcon;
    engine::Ref<engine::Text> text_Num;

    explicit ExObjCharacFragItemLarge(engine::UiRect* trans) : ExObj(trans) { Bind(); }
    void FindMember();

    /// Tints both backgrounds when `aColor` is an HTML colour without its "#" (else they keep
    /// theirs), shows the sprite `aIcon` and the text `aNum` as given.
    void SetItem(const std::string& aIcon, const std::string& aColor, const std::string& aNum);
};
