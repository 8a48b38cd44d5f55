#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

/// The star row: three marks whose filled centres and colour show a role's star. Every
/// `RoleStarChangeSpace` stars the row empties and takes the next colour of `StarColor`.
class ExComStar {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Role/ExCom_Star";
    static constexpr int StarCount = 3;

    /// The shown star value plus one; -1 after close.
    int _id = -1;
    /// Kept for the owner; the row never calls it.
    std::function<void()> _callBack;
    engine::Color curColor;
    engine::Ref<engine::UiRect> recTrans;
    std::array<engine::Ref<engine::UiRect>, StarCount> recTrans_StarArray;
    std::array<engine::Ref<engine::Image>, StarCount> image_CenterArray;
    std::array<engine::Ref<engine::Image>, StarCount> image_FramArray;

    /// Binds the marks "_Star (0)" to "_Star (2)" of `trans`, each with its "Image_Center"
    /// and "Image_Fram".
    explicit ExComStar(engine::UiRect* trans);
    /// A row over a new, unparented instance of the template; null when it is missing.
    static std::unique_ptr<ExComStar> CreateInstance();
    void OnInite() {}

    /// Shows star value `star`.
    void SetExCom(int star, std::function<void()> callBack = nullptr);
    void CloseExCom();
};
