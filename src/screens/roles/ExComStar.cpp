/*
 * Turns a star value into a colour step and a number of filled centres, and draws both on the
 * marks bound at construction. The row reads the step and the palette from CommonData anew on each
 * SetExCom, so changed settings show only after the next call.
 */
#include "screens/roles/ExComStar.h"

#include <algorithm>
#include <string>

#include "data/CommonData.h"
#include "ui/widgets/ExComParts.h"

ExComStar::ExComStar(engine::UiRect* trans) : recTrans(trans) {
    for (int i = 0; i < StarCount; ++i) {
        engine::UiRect* star = ExComParts::ChildRect(trans, "_Star (" + std::to_string(i) + ")");
        recTrans_StarArray[i] = star;
        image_CenterArray[i] = ExComParts::Child<engine::Image>(star, "Image_Center");
        image_FramArray[i] = ExComParts::Child<engine::Image>(star, "Image_Fram");
    }
}

std::unique_ptr<ExComStar> ExComStar::CreateInstance() { return ExComParts::Create<ExComStar>(); }

void ExComStar::SetExCom(int star, std::function<void()> callBack) {
    _id = star + 1;
    _callBack = std::move(callBack);
    const CommonData& common = CommonData::Current();
    const int space = common.RoleStarChangeSpace;
    // With a space of 6, star 4 makes 5: colour 0 and all three centres filled. Star 5 makes 6:
    // colour 1 and none filled. A space of 0 must not divide, so it stays on colour 0.
    const int colorIndex = space == 0 ? 0 : _id / space;
    const int filled = space == 0 ? _id : _id % space;
    // An empty palette leaves the colour as it was; an index past the end takes the last colour.
    if (!common.StarColor.empty())
        curColor = common.StarColor[std::min<std::size_t>(static_cast<std::size_t>(std::max(colorIndex, 0)),
                                                          common.StarColor.size() - 1)];
    for (int i = 0; i < StarCount; ++i) {
        const engine::Ref<engine::Image>& centre = image_CenterArray[i];
        if (!centre) continue;
        centre->gameObject()->SetActive(i < filled);
        centre->SetColor(curColor);
    }
}

void ExComStar::CloseExCom() {
    _callBack = nullptr;
    _id = -1;
}
