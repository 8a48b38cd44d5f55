/*
 * Builds the rows of a simple list in one go. Awake caches the layout components and applies the
 * loop setting; RefillCells empties the content, loads a row per item and passes each to Refresh.
 */
#include "ui/listview/ListScroll.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"

void ListScroll::Awake() {
    if (engine::UiRect* c = content.get()) {
        LayoutGroup = c->gameObject()->GetComponent<engine::LayoutGroup>();
        sizeFitter = c->gameObject()->GetComponent<engine::SizeFitter>();
    }
    if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(LayoutGroup.get()); grid && layoutTP == LayoutTP::Grid)
        ItemSize = vertical ? grid->cellSize.y : grid->cellSize.x;
    SetLoop(isLoop);
}

void ListScroll::SetLoop(bool loop) {
    isLoop = loop;
    // Both components are on exactly when looping is off, so they cannot override positions set by
    // the caller.
    if (engine::SizeFitter* f = sizeFitter.get()) f->SetEnabled(!loop);
    if (engine::LayoutGroup* g = LayoutGroup.get()) g->SetEnabled(!loop);
}

void ListScroll::RefillCells() {
    ClearCells();
    if (isLoop || !content) return;
    StarIndex = 0;
    for (int i = 0; i < TotalCount; ++i) {
        engine::SceneObject* row = RsLoadManager::Instance().Get(TemplatePath);
        // A row that fails to load is skipped, so the list can end up shorter than TotalCount,
        // while sibling indexes stay without gaps.
        if (!row) continue;
        auto* rect = engine::UiRect::Ensure(row);
        rect->SetParent(content.get(), false);
        rect->SetLocalPosition({0, 0, 0});
        rect->SetLocalRotation(engine::Quaternion::identity());
        rect->SetLocalScale({1, 1, 1});
        // Measured anew for each row, so the last one made decides the final value.
        ItemSize = vertical ? rect->rect().height : rect->rect().width;
        if (Refresh) Refresh(rect->GetSiblingIndex(), rect);
    }
    // Five rows give 4, and an empty list gives -1.
    EndIndex = content->childCount() - 1;
}

void ListScroll::ClearCells() {
    if (engine::UiRect* c = content.get()) {
        // Detached first: a destroyed row stays a child until the end of the frame, and
        // the rows made next must count from 0.
        while (c->childCount() > 0) {
            engine::Transform* child = c->GetChild(c->childCount() - 1);
            child->SetParent(nullptr, false);
            RsLoadManagerSystem::Destroy(child);
        }
    }
    StarIndex = EndIndex = 0;
}
