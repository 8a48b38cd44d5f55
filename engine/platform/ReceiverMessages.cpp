/*
 * Send queues a closure for the main thread, and Deliver, run from that queue or called directly,
 * looks up the target among the scene roots and hands it the text.
 */
#include "engine/platform/ReceiverMessages.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {
namespace {

/// A live root object of that exact name (the name may hold any character).
SceneObject* FindRoot(const std::string& name) {
    // Only roots are searched, and the first match in scene order wins. An inactive or dying
    // object is passed over, so a later live root of the same name can still receive.
    for (Scene* s : World::Get().LoadedScenes())
        for (Transform* r : s->roots) {
            SceneObject* o = r->gameObject();
            if (o->name() == name && o->IsActiveInTree() && !o->IsPendingDestroy()) return o;
        }
    return nullptr;
}

}  // namespace

void ReceiverMessages::Send(std::string objectName, std::string method, std::string text) {
    // The closure owns its strings, since it runs after the sending call has returned.
    MainThreadQueue::Post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        Deliver(objectName, method, text);
    });
}

bool ReceiverMessages::Deliver(const std::string& objectName, const std::string& method, const std::string& text) {
    SceneObject* target = FindRoot(objectName);
    if (!target) {
        Console::LogWarning("Receiver message dropped: no object named " + objectName + " for " + method);
        return false;
    }
    if (!target->SendMessage(method, &text)) {
        Console::LogWarning("Receiver message dropped: " + objectName + " has no method " + method);
        return false;
    }
    return true;
}

}  // namespace engine
