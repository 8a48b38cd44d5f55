/*
 * Checks that the name PipelineCam in a JSON template becomes a component on the instantiated
 * object, with no log entry naming it.
 */
#include "ui/PipelineCam.h"

#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "ui/core/UiComponents.h"

namespace {

class PipelineCamTest : public engine::testing::EngineTest {};

TEST_F(PipelineCamTest, ACameraTemplateCarriesIt) {
    // Registered before the template is parsed and instantiated, so that the type name can be
    // matched to the class.
    UiComponents::Register();
    auto t = engine::Template::FromJson("UICamera", R"({"name": "UICamera",
        "components": [{"type": "Camera"}, {"type": "PipelineCam"}]})");
    ASSERT_NE(t, nullptr);
    engine::SceneObject* cam = engine::Instantiate(t.get());
    ASSERT_NE(cam, nullptr);
    EXPECT_NE(cam->GetComponent<PipelineCam>(), nullptr);
    EXPECT_FALSE(Logged("PipelineCam")) << "a known component type";
}

}  // namespace
