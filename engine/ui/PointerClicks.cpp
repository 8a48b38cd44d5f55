/*
 * Keeps the last click in one function-local static that the calls share; a new click replaces the
 * object and its path together.
 */
#include "engine/ui/PointerClicks.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UITestHooks.h"

namespace engine {
namespace {

struct Click {
    Ref<SceneObject> object;
    std::string path;
};

Click& LastClick() {
    static Click last;
    return last;
}

}  // namespace

void PointerClicks::Record(SceneObject* button) { LastClick() = {button, UITestHooks::PathOf(button)}; }
SceneObject* PointerClicks::lastClicked() { return LastClick().object.get(); }
// The reference is to the shared record, so the next click changes what a caller still holds.
const std::string& PointerClicks::lastClickedPath() { return LastClick().path; }
void PointerClicks::ForgetLastClick() { LastClick() = {}; }

}  // namespace engine
