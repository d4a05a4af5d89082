// The fixture of the rendering tests: the game's own cameras and managers, with nothing in front of them.
#pragma once

#include "app/assets/AssetBundleManager.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/templates/Templates.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

namespace Tarvish::Testing {

class WorldView : public testing::Test {
protected:
    WorldView() {
        AssetBundleManager::Instance()->Initialize();
        Templates::Instantiate("render/world_view");
        Controller().SetZoom(1);
        RunFrames();
    }

    static CameraController& Controller() { return *CameraController::Instance(); }
    static MainCamera& Main() { return *MainCamera::Instance(); }

    /// A node made from the text of a template.
    static Node* Build(std::string_view xml) {
        static int built = 0;
        const std::string name = "built" + std::to_string(++built);
        WriteContent(name + ".xml", xml);
        return Templates::Instantiate(name);
    }
};

/// A figure or animal (a component on its node) one of whose pixels on the main camera covers between so many of its
/// units, along a person standing upright where it stands: which detail it draws.
MATCHER_P(ShownAt, pixels, "shown where a pixel covers " + testing::PrintToString(pixels) + " of its units") {
    const float pixel =
        SkinnedMeshRenderer::UprightPixelSize(MainCamera::Instance()->GetCamera(), arg->GetNode()->LocalToWorld());
    *result_listener << "a pixel covers " << pixel;
    return pixel > pixels.first && pixel < pixels.second;
}

} // namespace Tarvish::Testing
