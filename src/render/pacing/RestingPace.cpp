#include "render/pacing/RestingPace.h"

#include "actors/ai/GrazingPetAI.h"
#include "actors/ai/GrazingPetManager.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "engine/app/Application.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Node.h"
#include "offline/server/Server.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(RestingPace);

bool RestingPace::IsSeen(const Node& figure) {
    const auto renderers = figure.GetAllInChildren<Renderer>();
    return std::ranges::any_of(renderers, [](const Renderer* renderer) { return renderer->IsShown(); });
}

std::uint64_t RestingPace::Places() {
    std::uint64_t places = 0;
    const auto add = [&places](const Node* node) { places = places * 31 + node->PlaceVersion(); };
    // A figure that no camera shows changes no pixel as it moves: grazing pets roam for as long as they are out, and
    // a pasture beyond the view must not keep the island from resting. One that comes into view or leaves it changes
    // what is counted, which wakes the loop as a move does.
    const auto addSeen = [&](const Node* node) {
        if (IsSeen(*node)) add(node);
    };
    for (const Camera* camera : Camera::All()) add(camera->GetNode());
    if (PlayerManager::HasInstance())
        for (const PlayerBehavior* player : PlayerManager::Instance()->GetPlayers()) addSeen(player->GetNode());
    if (AnimalManager::HasInstance())
        for (const auto& [id, animal] : AnimalManager::Instance()->Animals())
            if (animal) addSeen(animal->GetNode());
    if (PetManager::HasInstance()) {
        const GrazingPetManager* grazing = PetManager::Instance()->Grazing();
        if (grazing && grazing->Pets())
            for (const auto& pet : *grazing->Pets())
                if (const GrazingPetAI* ghost = grazing->GetGhost(pet.EntityId)) addSeen(ghost->GetNode());
    }
    return places;
}

// The local server answers in the frames of its host, so a host whom others visit keeps the full rate for them.
bool RestingPace::IsHostingVisitors() {
    return Offline::Server::IsRunning() && PlayerManager::HasInstance() &&
           PlayerManager::Instance()->GetPlayers().size() > 1;
}

bool RestingPace::HasInput() {
    return Input::IsAnyHeld() || Input::MouseDelta() != Vector2() || Input::Wheel() != Vector2() ||
           !Input::Touches().empty() || !Input::Keystrokes().empty() || !Input::Composition().empty();
}

void RestingPace::OnUpdate() {
    const std::uint64_t places = Places();
    const CameraLayer::Counts interface = CameraLayer::Totals();
    // A kept picture of the interface is one that has not changed; one redrawn or drawn straight onto the screen has.
    const bool interfaceChanged = interface.Redrawn != _interface.Redrawn || interface.Direct != _interface.Direct;
    const bool still = !HasInput() && places == _places && !interfaceChanged && !IsHostingVisitors();
    _places = places;
    _interface = interface;
    if (!still) _stillSince = Time::Real();
    const bool resting = Time::Real() - _stillSince >= SettleSeconds;
    Application::SetResting(resting);
    Camera::SetKeepingStill(resting);
}

void RestingPace::OnDisable() {
    Application::SetResting(false);
    Camera::SetKeepingStill(false);
}

} // namespace Tarvish
