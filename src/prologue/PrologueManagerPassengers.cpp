// How the PrologueManager lets the player pick a passenger of the train, and makes the chosen one the player.
#include "actors/character/CostumeActorBehavior.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "core/scene/QUtility.h"
#include "core/text/Strings.h"
#include "engine/scene/Node.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/Connections.h"
#include "net/messages/players/Movement.h"
#include "prologue/PrologueManager.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "prologue/talk/PlayerBehaviorExtension.h"
#include "prologue/triggers/TriggerPrologueSelectCharacter.h"
#include "render/camera/CameraController.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/creator/EditPlayerDisplayProxy.h"
#include "ui/screens/hud/JoystickGroup.h"
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroupBase.h"
#include "ui/screens/prologue/select/PrologueCharacterSelectGroupBase.h"

namespace Tarvish {
namespace {

/// How fast the player walks once it is the chosen passenger.
constexpr int PlayerMoveSpeed = 500;
constexpr float CameraSeconds = 0.3f;
constexpr float DefaultZoom = 0.7f;

float YawOf(const Node& node) {
    const Vector3 forward = node.Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

} // namespace

void PrologueManager::DelayedCall(std::function<void()> action, float seconds) {
    if (seconds < 0) return action();
    QUtility::DelayedCall(this, std::move(action), seconds);
}

TriggerPrologueSelectCharacter* PrologueManager::TouchedPassenger() const {
    const InteractionObject* target = InteractionSystem::Instance()->Target();
    return target ? target->GetTargetComponent<TriggerPrologueSelectCharacter>() : nullptr;
}

void PrologueManager::OnSubmitSelectCharacter() {
    if (TriggerPrologueSelectCharacter* passenger = TouchedPassenger()) {
        passenger->ChooseCharacter();
        passenger->Unselect();
        _selectedJob = passenger->Job();
    }
    ReturnCameraToDefault();
    _prologueCharacterSelectUI->Close();
}

void PrologueManager::OnCancelSelectCharacter() {
    // All of them: the passenger touched may be gone from the interaction by now.
    TriggerPrologueSelectCharacter::UnmaskAll();
    if (_selectedJob) PrologueInteractionButtonGroupBase::ClearInteractions();
    ReturnCameraToDefault();
    if (_selectedJob || _curState != State::CharacterSelect) return;
    // Back to choosing: nobody touched, so that a touch of the same passenger opens the card again rather than
    // letting go of them, and the words that say how in place of those about the card.
    InteractionSystem::Instance()->SetInteractionTarget(std::nullopt);
    PrologueGuideSystem::Instance()->SetNextGuide("ChooseCharacter");
}

void PrologueManager::OnChangeCostumeSelectCharacter() {
    TriggerPrologueSelectCharacter* passenger = TouchedPassenger();
    if (CostumeActorBehavior* actor = passenger ? passenger->Actor() : nullptr) actor->RandomizeLook();
}

void PrologueManager::ReturnCameraToDefault() {
    if (!CameraController::HasInstance()) return;
    CameraController::Instance()
        ->Target(nullptr, CameraSeconds)
        .Offset({}, CameraSeconds)
        .ScreenOffset({}, CameraSeconds)
        .ZoomRatio(1, CameraSeconds)
        .Zoom(DefaultZoom, CameraSeconds);
}

namespace {

/// The chosen passenger's outfit, read as the new character's first look.
Messages::PlayerDisplay DisplayOf(const CostumeActorBehavior& actor) {
    OrderedMap<std::string, std::string> outfit;
    for (const auto& [key, value] : actor.GetCostumeDictionary()) outfit[Strings::ToLower(key)] = value;
    Messages::PlayerDisplay display = EditPlayerDisplayProxy::ParseCostume(outfit);
    // The clothes of the passenger's job are what the character keeps under anything it puts on.
    display.DefaultBody = display.Body;
    EditPlayerDisplayProxy::FillRandomPortrait(actor.IsMale(), display);
    return display;
}

} // namespace

void PrologueManager::BeginPlayer(const CostumeActorBehavior& actor, Vector3 destination) {
    InputSystem::Instance()->SetMoveLock(false);
    PrologueInteractionButtonGroupBase::HideInteractionButton();
    PlayerController& controller = *PlayerController::Instance();
    controller.StopMove();
    Connections::Frontend().PushPacket(Messages::SetBaseMoveSpeed{
        .EntityId = GameManager::PlayerId, .NormalSpeed = PlayerMoveSpeed, .BattleSpeed = PlayerMoveSpeed});

    PlayerBehavior* previous = PlayerBehavior::LocalPlayer();
    if (previous) previous->GetNode()->SetActive(true);
    if (JoystickGroup* stick = UIManager::VirtualStick()) stick->GetNode()->SetActive(true);
    const bool male = actor.IsMale();
    PlayerBehavior& player = *PlayerManager::MakePlayerObject(male, {}, {}, PlayerBehavior::DefaultMotion, false);
    SetPrologueModelAnimation(player, male);
    const float yaw = YawOf(*actor.GetNode());
    player.TurnToYaw(yaw, true);
    player.GetNode()->Name = "Player";
    player.EntityId = GameManager::PlayerId;
    player.SetAlive(true, true);

    _selectedGender = male;
    _selectedDisplay = DisplayOf(actor);
    PlayerManager::SetDisplay(player, *_selectedDisplay);
    PlayerBehavior::SetLocalPlayer(&player);
    if (previous) previous->GetNode()->Destroy();

    controller.Teleport(destination, PlayerController::TeleportType::Unknown, true);
    controller.RotateToPosition(destination + Vector3(glm::sin(glm::radians(yaw)), 0, glm::cos(glm::radians(yaw))),
                                true);
    PlayerBehaviorExtension::MakePrologueMode(player);
    ReturnCameraToDefault();
    if (CameraController::HasInstance()) CameraController::Instance()->LockZoomControl(false);
    _nextState = State::TrainPlayBegin;
}

} // namespace Tarvish
