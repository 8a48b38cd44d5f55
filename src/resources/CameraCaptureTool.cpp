/*
 * Polls the keyboard once per update and, on the frame C goes down, passes the camera and the
 * folder with its closing slash to `TextureCapture`.
 */
#include "resources/CameraCaptureTool.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "resources/TextureCapture.h"

CameraCaptureTool::CameraCaptureTool() : Path(engine::Application::streamingAssetsPath()) {}

void CameraCaptureTool::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::C)) return;
    TextureCapture::SaveCapture(CatureCamera.get(), TextureCapture::CaptureSize::ScreenResolution, "10000.png",
                                Path + "/");
}
