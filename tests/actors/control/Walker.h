// The fixture of the movement tests: the local player on the meadow island.
#pragma once

#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/LocalMoveOperator.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "core/maths/Maths.h"
#include "core/scene/LayerHelper.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Frame.h"
#include "net/Connections.h"
#include "render/camera/MainCamera.h"
#include "support/client/IslandSession.h"
#include "support/engine/Sandbox.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"

namespace Tarvish::Testing {

// Drives the local player through injected keys, mouse and teleports, and records how its walks
// begin and end. SetUp subscribes to the controller's events, so `Walks` reads "(" during a walk
// and "()" once it has ended. GoToClearing picks the spot and stores it in `Home`, which GoHome
// returns to and PutBox measures from, so `Home` has to be set before either is used.
class Walker : public IslandSession {
protected:
    /// Up the screen, which is where W leads.
    static inline const Vector3 Ahead = glm::normalize(Vector3(1, 0, 1));

    void SetUp() override {
        IslandSession::SetUp();
        Land();
        Controller().MoveStarted.Add(this, [this] { Walks += "("; });
        Controller().MoveEnded.Add(this, [this] { Walks += ")"; });
    }

    static PlayerController& Controller() { return *PlayerController::Instance(); }
    static LocalMotionUpdater& Motions() { return PlayerController::MotionUpdater(); }
    static TerrainBase& Ground() { return *TerrainBase::Instance(); }
    // Flattened by Make2D; tests that care about height read CurrentPosition().y or Floor instead.
    static Vector3 Place() { return Maths::Make2D(Me().CurrentPosition()); }
    static std::string Clip() { return Me().CurrentAnimKeyName(); }

    /// Goes to dry ground, and takes away what stands there.
    void GoToClearing() {
        // Three tiles each way from the middle, so a square of 7 by 7, 49 tiles, must be dry and
        // is then emptied.
        constexpr int Reach = 3;
        const auto around = [](Point2 middle) {
            std::vector<Point2> tiles;
            for (int x = -Reach; x <= Reach; ++x) {
                for (int y = -Reach; y <= Reach; ++y) tiles.emplace_back(middle.x + x, middle.y + y);
            }
            return tiles;
        };
        const auto isDry = [](Point2 tile) { return Ground().GetTileMaxDepth(tile) == 0; };
        GoTo(FindTile([&](Point2 middle) { return std::ranges::all_of(around(middle), isDry); }));
        // Centred on the tile the player stands on after GoTo, so this has to follow it.
        for (const Point2 tile : around(Me().CurrentTile())) {
            Ground().GetTileObject(tile)->RemoveImmovable(true);
            Ground().GetTileObject(tile)->RemoveLandmark();
        }
        Home = Place();
        Walks.clear();
    }

    void GoHome() {
        Controller().Teleport(Home, PlayerController::TeleportType::Unknown, true);
        RunFor(0.2);
        // Cleared after the 0.2 seconds, so that events raised by the teleport or an earlier walk
        // don't count in the next one.
        Walks.clear();
    }

    static void Hold(KeyCode key, double seconds) {
        Input::Inject::Key(key, true);
        RunFor(seconds);
        // No frame runs after the release; callers step on before they check its effect.
        Input::Inject::Key(key, false);
    }

    /// A right click, on the PC interface.
    static void ClickOn(Vector3 place) {
        // Projected once, with the camera as it stands now; the pointer doesn't follow if the
        // camera moves later.
        Input::Inject::Mouse(MainCamera::WorldToScreenPos(place));
        Hold(KeyCode::Mouse1, 2 * FrameSeconds);
        RunFrames();
    }

    /// Its place is that of the middle of its underside, from `Home`.
    Node& PutBox(Vector3 place, Vector3 size, std::string tag = {}) {
        Node& node = *Node::Create("Box");
        node.Layer = LayerHelper::PropLayer();
        node.Tag = std::move(tag);
        node.SetPosition(Home + place);
        auto* box = node.Add<BoxCollider>();
        box->Size = size;
        // Raises the box by half its height: one 200 high is centred at 100 and spans 0 to 200
        // above the node.
        box->Center.y = size.y / 2;
        // Comes after both Size and Center are set, so that the collider takes up the two
        // together.
        box->ShapeChanged();
        return node;
    }

    Vector3 Home;
    /// "(" for each MoveStarted, and ")" for each MoveEnded.
    std::string Walks;
};

} // namespace Tarvish::Testing
