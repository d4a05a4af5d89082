// One of the island's animals that has wandered into a house: the house's walls and roof are drawn in front of it, so a
// click or a tap there is on the house, whose ring opens, and not on the animal hidden inside.
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/ClientAnimalActor.h"
#include "actors/animals/ClientAnimalGroup.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "logic/interaction/InteractionObject.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "world/terrain/Util.h"

#include <limits>
#include <string>

namespace Tarvish::Testing {
namespace {

/// Within this of the animal on the screen, a click would be taken as one on the animal if it were in front.
constexpr float NearTheAnimal = 32;
/// Frames for an animal put somewhere to be drawn there, its bones and all.
constexpr int FramesToSettle = 20;
/// How far from the house's corner to its middle the animal stands.
constexpr float InsideTheCorner = 0.15f;

/// Of the animals that roam about the landing on their own, out of a flock, the lowest, which a house's walls hide
/// whole.
AnimalBehavior* RoamingAnimal() {
    const auto height = [](const AnimalBehavior& body) {
        return InteractionObject::GetInteractionPosition(body.GetNode()).y - body.CurrentPosition().y;
    };
    AnimalBehavior* lowest = nullptr;
    for (ClientAnimalActor* actor : Scene::FindAll<ClientAnimalActor>()) {
        const Node* parent = actor->GetNode()->Parent();
        auto* body = actor->GetNode()->Get<AnimalBehavior>();
        if (!body || (parent && parent->Get<ClientAnimalGroup>())) continue;
        if (!lowest || height(*body) < height(*lowest)) lowest = body;
    }
    return lowest;
}

} // namespace

JOURNEY(house_over_an_animal) {
    Road::ReachIsland(player);
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();

    player.Step("building a house beside the landing");
    const std::string id =
        StructureSteps::Build(player, 6001, "size:3,3 tile:plank pillar:wood wall:wood roof:leaf", here + Point2(2, 2));
    const Artifact& house = *StructureSteps::Find(id);
    player.WaitUntil("an animal about the landing", [] { return RoamingAnimal() != nullptr; }, 20);

    player.Step("an animal inside the house, and a click on the house where it stands hidden");
    AnimalBehavior& animal = *RoamingAnimal();
    const std::string onlineOnly = L10N::T::_("야생 동물은 온라인 서버에서만 길들이거나 사냥할 수 있습니다.");
    const auto animalOnScreen = [&] {
        return Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(animal.GetNode())));
    };
    // It stands just inside the corner of the house nearest the camera: before the house's middle, behind its walls.
    Vector3 corner;
    Point2 outside;
    float nearest = std::numeric_limits<float>::max();
    for (const Point2 side : {Point2(0, 0), Point2(3, 0), Point2(0, 3), Point2(3, 3)}) {
        const Vector3 at = Terrain::Util::TilePositionToClientPosition(house.WorldTile + side);
        if (const float away = MainCamera::WorldToScreenPos(at).z; away < nearest) {
            nearest = away;
            corner = at;
            // The tile beyond that corner, outside the house.
            outside = house.WorldTile + side - Point2(side.x == 0, side.y == 0);
        }
    }
    // There, with the corner before the player's eyes.
    StructureSteps::WalkTo(player, outside);
    const Vector3 middle = house.Center();
    const Vector3 inside = corner + (Vector3(middle.x, corner.y, middle.z) - corner) * InsideTheCorner;
    // Held there, frame after frame, until its bones follow it where it is drawn.
    int frames = 0;
    player.WaitUntil("the animal inside", [&] {
        animal.SetCurrentPosition(inside);
        return ++frames > FramesToSettle;
    });
    // Nearer than the house's middle, it would be taken to be in front of the house, were it not for the walls.
    const auto depth = [](Vector3 at) { return MainCamera::WorldToScreenPos(at).z; };
    player.Expect(depth(InteractionObject::GetInteractionPosition(animal.GetNode())) <
                      depth(InteractionObject::GetInteractionPosition(house.GetNode())),
                  "the animal nearer the camera than the house's middle");
    const Vector2 point = Ring::PointOn(player, *house.GetNode(), animalOnScreen());
    player.Expect(glm::distance(point, animalOnScreen()) < NearTheAnimal,
                  Concat("the click over the animal, not ", glm::distance(point, animalOnScreen()), " pixels off"));
    player.ClickAt(point);
    player.WaitUntil("the house's ring", [] { return InteractionMenuListWidgetBase::IsShow; });
    player.Expect(player.Read().find(onlineOnly) == std::string::npos, "no word of the animal that the walls hide");
    player.Look("house_over_animal");
    Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
