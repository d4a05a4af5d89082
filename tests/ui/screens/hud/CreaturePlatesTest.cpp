// The icon over a creature's head stands above it by a gap that grows and shrinks with the creature on the screen.
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/movement/MotionOption.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/scene/Node.h"
#include "net/Connections.h"
#include "net/messages/players/Entities.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "support/client/IslandSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/plates/AnimalFloatingControl.h"
#include "ui/screens/hud/plates/AnimalFloatingGroup.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

/// The template's gap between a creature's head and its icon, at zoom 1.
constexpr float IconGap = 46;

class CreaturePlates : public IslandSession {
protected:
    void SetUp() override {
        IslandSession::SetUp();
        Land();
    }

    /// A deer that stands beside the player.
    static void StandDeerBeside() {
        WorldPosition at;
        at.SetFromClientPosition(Me().CurrentPosition() + Vector3(200, 0, 0));
        Messages::AppearAnimal appear{
            .EntityId = "deer",
            .EntityType = 2003,
            .IsAlive = true,
            .Display = {.EntityId = "deer", .BaseScale = 1},
            .Level = 3,
            .Move = {.EntityId = "deer", .Movements = {{"Walk", MotionOption::LOOPING, 1, 0, {{.Position = at}}}}}};
        appear.Survival = {.EntityId = "deer", .Life = Gauge::Constant(100, 0, 100)};
        Connections::Frontend().PushPacket(appear);
    }

    static AnimalFloatingControl* PlateOfDeer() {
        const auto* plates = UIManager::FindScript<AnimalFloatingGroup>();
        if (!plates) return nullptr;
        for (AnimalFloatingControl* plate : plates->Plates())
            if (plate->Animal && plate->Animal->EntityId == "deer") return plate;
        return nullptr;
    }

    /// Where the plate stands from the head as the screen shows it, in the units of the interface.
    static Vector3 GapOverHead(const AnimalFloatingControl& plate) {
        const Node* head = plate.Animal->GetBodyPartTransform(Shared::Battle::BodyPart::Head);
        const Vector3 at = head ? head->Position() : plate.Animal->CurrentPosition();
        return plate.GetNode()->LocalPosition() - MainCamera::WorldToTesselPos(at);
    }
};

TEST_F(CreaturePlates, TheIconOverAHeadComesNearerAsTheCameraDrawsBack) {
    StandDeerBeside();
    ASSERT_TRUE(RunUntil([] { return PlateOfDeer() != nullptr; }));
    PlateOfDeer()->Animal->Status = Shared::Animal::AnimalStatus::Eat;
    for (const float zoom : {1.0f, CameraController::DefaultMinZoom, 2.0f}) {
        CameraController::Instance()->SetZoom(zoom);
        RunFor(0.2);
        const float shown = MainCamera::Instance()->Zoom();
        ASSERT_NEAR(shown, zoom, 0.01f);
        const Vector3 gap = GapOverHead(*PlateOfDeer());
        EXPECT_NEAR(gap.x, 0, 0.5f) << "at zoom " << zoom;
        EXPECT_NEAR(gap.y, IconGap * shown, 0.5f) << "at zoom " << zoom;
        Look("creature_plate_zoom_" + std::to_string(static_cast<int>(zoom * 10)));
    }
}

} // namespace
} // namespace Tarvish::Testing
