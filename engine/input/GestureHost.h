#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/GestureRecognizer.h"

namespace engine {

/// The component that runs gesture recognizers. Every enabled host feeds its recognizers
/// the frame's touches in the input phase, in the order they were added: the touches
/// on Android and iOS, the primary mouse button as one finger elsewhere.
class GestureHost : public Behaviour {
public:
    GestureHost();
    ~GestureHost() override;

    /// The host in the loaded scenes, else one made on a new object "GestureHost" that
    /// survives scene loads.
    static GestureHost* Instance();

    /// The host shares ownership; adding one twice keeps one entry.
    void AddGesture(std::shared_ptr<GestureRecognizer> gesture);
    void RemoveGesture(const GestureRecognizer* gesture);
    const std::vector<std::shared_ptr<GestureRecognizer>>& Gestures() const { return gestures_; }

private:
    static void ProcessAll();
    std::vector<std::shared_ptr<GestureRecognizer>> gestures_;
};

}  // namespace engine
