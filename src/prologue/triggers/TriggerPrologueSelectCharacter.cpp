/*
 * Takes a passenger from being touched to being played. Select dims the neighbours, opens the card
 * and brings the camera in; Unselect or UnmaskAll undoes the dimming. ChooseCharacter starts
 * WalkToHall, which has PrologueManager begin the player from this passenger's actor, waits for
 * the new model and then destroys the passenger.
 */
#include "prologue/triggers/TriggerPrologueSelectCharacter.h"

#include "actors/character/CostumeActorBehavior.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "prologue/PrologueManager.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/prologue/select/PrologueCharacterSelectGroupBase.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(TriggerPrologueSelectCharacter, _job, _standMotion, _walkMotion);

namespace {

/// How far from the aisle's middle a passenger stands up, and how far towards the front.
constexpr float AisleSide = 70;
constexpr float StepForward = 50;
/// The longest wait for the new player's model.
constexpr double LoadingPatience = 5;
/// The close-up looks at the passenger's chest, which the camera puts in the room that the card leaves.
const Vector3 CloseUpOffset{0, 70, 0};

// Sets the main colour outright and remembers no earlier one, so white stands for undimmed.
void Shade(Node& passenger, const Color& color) {
    for (Renderer* renderer : passenger.GetAllInChildren<Renderer>())
        for (const auto& material : renderer->OwnMaterials())
            if (material) material->SetMainColor(color);
}

} // namespace

void TriggerPrologueSelectCharacter::OnAwake() {
    // Before the passenger starts, so that it draws its clothes once, for this job.
    _actor = GetNode()->Get<CostumeActorBehavior>();
    if (_actor) _actor->Dress(_job);
}

void TriggerPrologueSelectCharacter::OnStart() {
    // Worked out once from the seat and kept for WalkToHall, whenever the passenger is chosen.
    _walkDestPosition = CalcDestPos(GetNode()->Position());
}

// A seat at (300, 0, -120) gives (250, 0, -70): 50 less in x, and 70 from the middle on the seat's
// own side. With z at 40, already within 70 of the middle, the position comes back unchanged.
Vector3 TriggerPrologueSelectCharacter::CalcDestPos(Vector3 seat) {
    if (std::abs(seat.z) < AisleSide) return seat;
    return {seat.x - StepForward, 0, std::copysign(AisleSide, seat.z)};
}

// Searches until the screen is found, then keeps it. The result may be null, which Select allows
// for.
PrologueCharacterSelectGroupBase* TriggerPrologueSelectCharacter::SelectScreen() {
    if (!_prologueCharacterSelectUI)
        _prologueCharacterSelectUI = UIManager::FindScript<PrologueCharacterSelectGroupBase>();
    return _prologueCharacterSelectUI.Get();
}

bool TriggerPrologueSelectCharacter::MayBeChosen() {
    // Relies on the order of the State enumerators: those up to and including CharacterSelect
    // permit a choice. Without a manager the choice is open.
    return !PrologueManager::HasInstance() ||
           PrologueManager::Instance()->CurrentState() <= PrologueManager::State::CharacterSelect;
}

void TriggerPrologueSelectCharacter::Select() {
    MaskOthers(true);
    // Stays zero without a screen, so the close-up then asks for no shift on the screen.
    Vector2 spot{};
    if (PrologueCharacterSelectGroupBase* screen = SelectScreen()) {
        screen->Open();
        screen->SetSelectCharactInfo(_job, _actor ? _actor->IsMale() : true);
        spot = screen->PassengerSpot() / MainCamera::TesselScale();
    }
    if (CameraController::HasInstance()) {
        // Beside the card on a wide screen, above it on an upright one, where the card would otherwise hide them.
        CameraController::Instance()
            ->Target(GetNode(), 0.3f)
            .Zoom(2, 0.4f, EaseType::EaseInQuad)
            .Offset(CloseUpOffset, 0.4f)
            .ScreenOffset(spot, 0.4f)
            .Target(GetNode(), 0.4f);
    }
    PrologueGuideSystem::Instance()->SetNextGuide(PrologueGuideSystem::PrologueGuideState::OnTouchCharacter);
}

void TriggerPrologueSelectCharacter::UnmaskAll() {
    for (TriggerPrologueSelectCharacter* passenger : Scene::FindAll<TriggerPrologueSelectCharacter>())
        Shade(*passenger->GetNode(), Colors::White);
}

void TriggerPrologueSelectCharacter::MaskOthers(bool mask) {
    Node* seats = GetNode()->Parent();
    if (!seats) return;
    const Color shaded{MaskedShade, MaskedShade, MaskedShade, 1};
    // Each sibling is set one way or the other, so touching a second passenger lights that one and
    // dims the first without an Unselect between. With mask false they all turn white.
    for (Node* passenger : seats->Children())
        Shade(*passenger, mask && passenger != GetNode() ? shaded : Colors::White);
}

void TriggerPrologueSelectCharacter::ChooseCharacter() {
    PrologueGuideSystem::Instance()->SetNextGuide(PrologueGuideSystem::PrologueGuideState::OnChooseCharacter);
    // A second choice restarts the walk instead of running two side by side.
    StopAllRoutines();
    StartRoutine(WalkToHall());
}

Routine TriggerPrologueSelectCharacter::WalkToHall() {
    if (_actor) PrologueManager::Instance()->BeginPlayer(*_actor, _walkDestPosition);
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // Hidden until the model has loaded or the patience of 5 seconds runs out; meanwhile the
    // passenger is still there to be seen.
    if (player) player->SetVisible(false);
    const double since = Time::Now();
    while (player && !player->IsLoaded() && Time::Now() - since <= LoadingPatience) co_await NextFrame();
    // Asked for again, since frames have passed and the local player may be another by now.
    if (PlayerBehavior* local = PlayerBehavior::LocalPlayer()) {
        local->SetVisible(true);
        PrologueManager::Instance()->MakeLitSphereOverride(*local->GetNode());
    }
    // Last, because this routine belongs to a component of the very node that goes.
    GetNode()->Destroy();
}

} // namespace Tarvish
