/*
 * Wraps a page dot whose selected state lives in the active flag of its mark node, not in a field
 * of its own.
 */
#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/ExComParts.h"

/// One page dot with its selected mark ("Image_Selected").
class ExComGrowPackDot {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/GrowPack/ExCom_GrowPackDot";

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::UiRect> image_Selected;

    explicit ExComGrowPackDot(engine::UiRect* root)
        : recTrans(root), image_Selected(ExComParts::ChildRect(root, "Image_Selected")) {}
    static std::unique_ptr<ExComGrowPackDot> CreateInstance() { return ExComParts::Create<ExComGrowPackDot>(); }
    void SetExCom(bool selected, std::function<void()> = nullptr) { ExComParts::Show(image_Selected, selected); }
    // Reads the mark's own flag, so it is false for a dot without the mark node.
    bool Selected() const { return image_Selected && image_Selected->gameObject()->IsActiveSelf(); }
};
