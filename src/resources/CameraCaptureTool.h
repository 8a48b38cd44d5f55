#pragma once
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// A development aid: the C key saves a screenshot of `CatureCamera` as
/// `Path` + "/10000.png" at the screen resolution.
class CameraCaptureTool : public engine::Behaviour {
public:
    CameraCaptureTool();

    engine::Ref<engine::Camera> CatureCamera;
    std::string Path;  // the streaming-assets folder at creation
    int width = 0;
    int height = 0;

protected:
    void Update() override;
};
