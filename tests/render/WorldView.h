// The fixture of the rendering tests: the game's own cameras and managers, with nothing in front of them.
#pragma once

#include "app/assets/AssetBundleManager.h"
#include "engine/templates/Templates.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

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

} // namespace Tarvish::Testing
