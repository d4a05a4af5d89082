// The guide's characters: K, who rides up on his bike and brings the player round, and the guide dog, who leads
// the way. The dog's progress is kept with the guide's, so that it comes back as the player left it.
#include "actors/ai/NpcAIDog.h"
#include "actors/ai/NpcAIK.h"
#include "actors/ai/NpcAI_KBike.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/model/BoneLookAtTarget.h"
#include "actors/player/PlayerBehavior.h"
#include "app/assets/Asset.h"
#include "app/assets/AssetBundleManager.h"
#include "audio/music/BgmManager.h"
#include "core/maths/Maths.h"
#include "core/maths/WorldPosition.h"
#include "core/scene/QUtility.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "logic/input/InputSystem.h"
#include "logic/playguide/CustomCommand.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "render/camera/CameraController.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "world/terrain/TerrainMeta.h"

#include <cmath>

namespace Tarvish::Logic::PlayGuide {
namespace {

constexpr auto DogPrefab = "Models/Pellor/Animals/Dog/DogPrefab.prefab";
constexpr auto BikeKPrefab = "Models/NPC/NPC_KBikePrefab.prefab";
constexpr auto WalkingKPrefab = "Models/NPC/NPC_K.prefab";
constexpr float CameraMove = 0.3f;
constexpr float ZoomOnDog = 2.2f;
/// The opening starts close on the player lying by the bike, and the dog comes a second after.
constexpr float ZoomOnOpening = 1;
constexpr float DogDelayOnOpening = 1;
constexpr float ZoomOnGettingUp = 1.5f;
/// The zoom that the player is left with when a staged scene ends.
constexpr float ZoomAfterScene = 0.8f;
/// How long the player lies still after getting up before turning to K, and how slowly they turn.
constexpr float FaceToKDelay = 5;
constexpr float FaceToKTurnSpeed = 30;

// Null while there is no guide system, so callers test the result before they use it.
PlayGuideSystem* System() {
    return PlayGuideSystem::HasInstance() ? PlayGuideSystem::Instance() : nullptr;
}

// Turns the body through the controller and the head through the look-at component, both toward
// the node of K's head. Without a player or a head node nothing changes.
void LookAtK(NpcAI_KBike& k) {
    PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return;
    if (Node* head = k.Head()) {
        if (PlayerController::HasInstance()) PlayerController::Instance()->RotateToObject(head);
        if (auto* look = player->GetNode()->Get<BoneLookAtTarget>()) {
            look->SetActivated(true);
            look->SetLookTarget(head);
            look->AutoChangeTarget = false;
        }
    }
}

// Started by StandUp. K is held as a Ref and tested only after the five seconds, because he may
// have been taken off the island meanwhile; the animation refresh that BeginOpening stopped is
// allowed again even then.
Routine FaceToK(Ref<NpcAI_KBike> k) {
    co_await Seconds(FaceToKDelay);
    // The slow speed has to be set before LookAtK starts the turn. It stays in force until
    // EndStagedScene puts the default back.
    if (PlayerController::HasInstance()) PlayerController::Instance()->SetRotateSpeed(FaceToKTurnSpeed);
    if (k) LookAtK(*k);
    if (PlayerController::HasInstance()) PlayerController::Instance()->IsProhibitAnimRefresh = false;
}

void SetHeadLookAt(PlayerBehavior& player, bool on) {
    if (auto* look = player.GetNode()->Get<BoneLookAtTarget>()) look->SetActivated(on);
}

/// Everything but what a cut-scene keeps goes at once; the message box stays usable.
void HideForOpening(bool hide) {
    // Hiding passes a time of 0 and showing passes CameraMove. Both use the same key, which ties
    // the showing to the earlier hiding.
    VisibleController::HideExceptFor(VisibleType::VisibleOnCutScene, hide, std::string(CustomCommand::OpeningHideKey),
                                     hide ? 0 : CameraMove);
    // Has to follow the call above, which would otherwise hide the box again.
    if (hide)
        if (auto* box = UIManager::FindScript<MessageBox>())
            box->GetVisibleController().SetVisible(true, std::string(CustomCommand::OpeningHideKey));
}

// A coroutine keeps its parameters in its own frame, so the action is taken by value and outlives
// the caller's copy. The command is only a pointer and must live for as long as the routine waits.
// With a dog already there the loop is skipped.
Routine WaitForDog(const CustomCommand* command, std::function<void(NpcAIDog&)> action) {
    while (!command->Dog()) co_await NextFrame();
    action(*command->Dog());
}

} // namespace

// Dog_Introduce and Dog_Happy act on a dog that is already there and are dropped without one. The
// tile commands go through CallDogCommand instead, which asks for a dog and waits for it.
void CustomCommand::RegisterCharacterCommands() {
    RegisterEventCommand("Event_BeginMMO", [this] { BeginOpening(); });
    RegisterEventCommand("Event_BeginCPR", [this] {
        if (_npcAiK) _npcAiK->BeginCPR();
        if (CameraController::HasInstance())
            CameraController::Instance()->Target(nullptr, CameraMove).Zoom(ZoomOnDog, CameraMove);
    });
    // Changes the stored progress only, not the dog. RestoreDogState then brings the dog back at
    // its kept tile instead of pausing the music for the opening scenes.
    RegisterEventCommand("Dog_NormalMode", [this] { _lastDogGuideState = DogGuideState::Normal; });
    RegisterEventCommand("Dog_Introduce", [this] {
        if (_npcAiDog) _npcAiDog->Dog_Introduce();
    });
    RegisterEventCommand("Dog_Happy", [this] {
        if (_npcAiDog) _npcAiDog->Dog_Happy();
    });
    RegisterEventCommand("Dog_SetPOI_Tile", [this](const Parameters& parameters) {
        const PlayGuideSystem* system = System();
        // Before the guide has begun the command is dropped here, so it cannot replace the asked
        // tile, which a save stores while there is no dog.
        if (!system || !system->IsGuideBegin) return;
        // "Dog_SetPOI_Tile(x:12,y:7)" gives the tile (12, 7); with y left out it gives (12, 0),
        // because Number returns 0 for a missing parameter.
        const Vector2 tile{Number(parameters, "x"), Number(parameters, "y")};
        _dogPOIAsked = tile;
        CallDogCommand([tile](NpcAIDog& dog) { dog.SetPOIPosTile(tile); });
    });
    RegisterEventCommand("Dog_Set_Farewell_Tile", [this](const Parameters& parameters) {
        // Set without waiting for the dog, so a save made straight afterwards already counts the
        // dog's part as over, and RestoreDogState brings no dog back.
        _lastDogGuideState = DogGuideState::Finished;
        const Vector2 tile{Number(parameters, "x"), Number(parameters, "y")};
        _dogPOIAsked = tile;
        CallDogCommand([tile](NpcAIDog& dog) { dog.SetFarewellTile(tile); });
    });
    RegisterEventCommand("Event_Restore_Standing_K_CutScene", [this] {
        _lastDogGuideState = DogGuideState::AfterCpr;
        if (CameraController::HasInstance())
            CameraController::Instance()->Target(nullptr, CameraMove).Zoom(ZoomOnGettingUp, CameraMove);
        // With K already on the bike the scene is playing live, and only the progress and the
        // camera change. The rest rebuilds the scene for a guide that resumes here without him.
        if (_npcAiK) return;
        // StandUp tests this flag: without it the restored scene would skip the getting-up motion
        // and the turn to K.
        _isSceneStaged = true;
        if (InputSystem::HasInstance()) InputSystem::Instance()->SetMoveLock(true);
        if (PlayerBehavior* player = PlayerBehavior::LocalPlayer()) player->SetOutlineEnabled(false);
        // SpawnBikeK calls this after it has placed K beside the player, so the standing pose is
        // applied last and LookAtK has a K to turn to.
        SpawnBikeK([](NpcAI_KBike& k) {
            k.RestoreStandingKCutScene();
            LookAtK(k);
        });
        CallDogCommand([](NpcAIDog& dog) { dog.RestoreStandingKCutScene(); });
    });
}

void CustomCommand::BeginOpening() {
    _isSceneStaged = true;
    _isOpeningHidden = true;
    if (InputSystem::HasInstance()) InputSystem::Instance()->SetMoveLock(true);
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer()) {
        player->SetOutlineEnabled(false);
        SetHeadLookAt(*player, false);
    }
    if (PlayerController::HasInstance()) {
        PlayerController& controller = *PlayerController::Instance();
        // Stays set until FaceToK has finished its wait or EndStagedScene runs, so that a refresh
        // does not replace the arrival motion started below.
        controller.IsProhibitAnimRefresh = true;
        controller.TurnToYaw(0, true);
        PlayerController::MotionUpdater().Motion(NpcAI_KBike::PlayerArrivalMotion, {.ForceTransition = true});
    }
    HideForOpening(true);
    ShowBottomMenu(false);
    EnableMagnifyingGlass(false);
    const auto* curtains = UIManager::FindScript<LoadingCurtainGroup>();
    // True when no curtain covers the scene: there is none, it is not visible, or it is already
    // fading out. A visible curtain that has not begun to fade gives false, and the intro then
    // waits for it.
    const bool curtainDown = !curtains || !curtains->IsVisible() || curtains->IsFadeoutStarted();
    // Must come before CallDogCommand below. It marks the dog as asked for, so that the later call
    // only waits; in the other order a dog without an intro would be requested first. When the
    // curtain is already going, curtainLifting runs before this delayed dog exists, and the reload
    // flag makes the dog play its intro on arrival instead.
    SpawnNpcDog(true, curtainDown, DogDelayOnOpening);
    if (CameraController::HasInstance()) {
        CameraController::Instance()->Zoom(ZoomOnOpening);
        CameraController::Instance()->LockZoomControl(true);
    }
    CallDogCommand([](NpcAIDog& dog) {
        if (CameraController::HasInstance())
            CameraController::Instance()->Target(dog.GetNode(), CameraMove).Zoom(ZoomOnDog, CameraMove);
    });
    PlayGuideSystem* system = System();
    // Holds the guide until curtainLifting lets it go on. With no curtain in the way that happens
    // further down in this same call.
    if (system) system->PauseUpdate = true;
    // The dog plays its intro, and the guide goes on, as the curtain begins to lift; K speaks once it has gone.
    const auto curtainLifting = [this] {
        if (_npcAiDog) {
            _npcAiDog->RepositionToIntro();
            _npcAiDog->PlayIntroAnim();
        }
        if (PlayGuideSystem* guide = System()) guide->PauseUpdate = false;
    };
    if (curtainDown) {
        curtainLifting();
        Ready.Raise();
        return;
    }
    // The two stages keep the order of the direct path above: the intro and the guide's updates at
    // Closing, and Ready only at Closed.
    UIManager::OnLoadingCurtainHidden({this, curtainLifting}, LoadingState::Closing);
    UIManager::OnLoadingCurtainHidden({this, [this] { Ready.Raise(); }}, LoadingState::Closed);
}

void CustomCommand::EndStagedScene() {
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer()) {
        if (player->LookAtController) player->LookAtController->AutoChangeTarget = true;
        // Stopped before the speed is reset. If the scene ends three seconds after StandUp, the
        // routine would otherwise wake two seconds later and set the speed to 30 again.
        _faceToK.Stop();
        if (PlayerController::HasInstance()) {
            PlayerController& controller = *PlayerController::Instance();
            controller.SetRotateSpeed(PlayerController::DefaultRotSpeed);
            controller.IsProhibitAnimRefresh = false;
            PlayerController::MotionUpdater().RefreshMotion({}, true);
        }
        player->SetOutlineEnabled(true);
    }
    ReleaseMoveLock();
    if (CameraController::HasInstance()) {
        CameraController::Instance()->LockZoomControl(false);
        CameraController::Instance()->Zoom(ZoomAfterScene, CameraMove);
    }
    if (BgmManager::HasInstance()) BgmManager::Instance()->SetPause(false);
    _isSceneStaged = false;
    _isMusicHeld = false;
}

void CustomCommand::ShowWhatTheOpeningHid() {
    // StandUp may come here more than once, or without an opening; only the first call after
    // BeginOpening shows anything.
    if (!_isOpeningHidden) return;
    _isOpeningHidden = false;
    HideForOpening(false);
}

// Each call starts its own waiting routine, so several commands given while the dog loads are all
// kept until it is there.
void CustomCommand::CallDogCommand(std::function<void(NpcAIDog&)> action) {
    // The negative delay asks for the prefab without a timer. If a dog was already asked for,
    // SpawnNpcDog returns at once and only the waiting routine is added.
    if (!_npcAiDog) SpawnNpcDog(false, false, -1);
    if (PlayGuideSystem* system = System()) {
        // Drops the handles of finished routines, so that the list does not grow with each
        // command; the running ones stay for ClearCharacters to stop.
        std::erase_if(_dogRoutines, [](const RoutineHandle& routine) { return !routine.IsRunning(); });
        _dogRoutines.push_back(system->StartRoutine(WaitForDog(this, std::move(action))));
    }
}

void CustomCommand::SpawnNpcDog(bool isIntro, bool isReload, float delay) {
    if (_isNpcDogSpawned) return;
    // Set before the prefab arrives, so that further calls during the delay or the load do not ask
    // for a second dog. ClearCharacters resets it.
    _isNpcDogSpawned = true;
    if (_npcAiDog) return;
    PlayGuideSystem* system = System();
    if (!system) return;
    const auto request = [this, isIntro, isReload] {
        if (!AssetBundleManager::HasInstance()) return;
        AssetBundleManager::Instance()->RequestAsset<Prefab>(
            DogPrefab, {this, [this, isIntro, isReload](const std::shared_ptr<Prefab>& prefab) {
                            Node* node = prefab ? prefab->Instantiate() : nullptr;
                            NpcAIDog* dog = node ? node->Get<NpcAIDog>() : nullptr;
                            if (!dog) return;
                            _npcAiDog = dog;
                            if (!isIntro) return;
                            dog->PrepareIntroMMO();
                            if (const PlayerBehavior* player = PlayerBehavior::LocalPlayer())
                                dog->SetPOIPos(player->CurrentPosition());
                            if (!isReload) return;
                            dog->RepositionToIntro();
                            dog->PlayIntroAnim();
                        }});
    };
    // Only the delayed request is a routine that can be stopped; a negative delay calls the
    // request directly.
    if (delay < 0)
        request();
    else
        _dogRoutines.push_back(system->StartRoutine(QUtility::CoDelayedCall(request, delay)));
}

void CustomCommand::SpawnBikeK(std::function<void(NpcAI_KBike&)> then) {
    if (!AssetBundleManager::HasInstance()) return;
    AssetBundleManager::Instance()->RequestAsset<Prefab>(
        BikeKPrefab, {this, [this, then](const std::shared_ptr<Prefab>& prefab) {
                          Node* node = prefab ? prefab->Instantiate() : nullptr;
                          NpcAI_KBike* k = node ? node->Get<NpcAI_KBike>() : nullptr;
                          if (!k) return;
                          // There is one K: one who is still about leaves the scene to the new one.
                          if (_npcAiK) _npcAiK->GetNode()->Destroy();
                          // The old K is replaced only once the new one has been built, so a
                          // failed load leaves him in place. The callback comes last and gets a K
                          // who is already stored and placed.
                          _npcAiK = k;
                          k->RepositionToIntro();
                          if (then) then(*k);
                      }});
}

void CustomCommand::AppearK() {
    const PlayGuideSystem* system = System();
    // Without a guide system K comes as in the tutorial, on his bike.
    if (!system || system->CurrentRole() == GuideRole::Tutorial) {
        SpawnBikeK();
        return;
    }
    // This sees only a K who has arrived, not one still loading, so the callback tests again.
    if (_walkingK || !AssetBundleManager::HasInstance()) return;
    _isWalkingKWanted = true;
    AssetBundleManager::Instance()->RequestAsset<Prefab>(
        WalkingKPrefab, {this, [this](const std::shared_ptr<Prefab>& prefab) {
                             // If two calls both come before the model has loaded, the first
                             // answer builds K and the second finds _walkingK set and builds
                             // nothing. An answer that comes after DisappearK builds nothing
                             // either.
                             Node* node = prefab && _isWalkingKWanted && !_walkingK ? prefab->Instantiate() : nullptr;
                             if (node) _walkingK = node->Get<NpcAIK>();
                         }});
}

void CustomCommand::DisappearK() {
    if (_npcAiK) _npcAiK->EventRun();
    if (_walkingK) _walkingK->EventRun();
    _isWalkingKWanted = false;
}

void CustomCommand::StandUp() {
    // A scene that has already ended has the player standing: only what it hid comes back.
    if (!_isSceneStaged) return ShowWhatTheOpeningHid();
    if (PlayerController::HasInstance())
        PlayerController::MotionUpdater().Motion("Bike_Getup", {.ForceTransition = true});
    if (PlayGuideSystem* system = System()) {
        // A second StandUp starts the five seconds anew instead of leaving two turns running.
        _faceToK.Stop();
        _faceToK = system->StartRoutine(FaceToK(_npcAiK));
    }
    if (CameraController::HasInstance()) {
        CameraController::Instance()
            ->Target(nullptr, CameraMove)
            .Offset({}, CameraMove)
            .Zoom(ZoomOnGettingUp, CameraMove);
    }
    ShowWhatTheOpeningHid();
    // The bottom menu stays hidden although the rest of the interface has just come back.
    ShowBottomMenu(false);
}

// Only reads the record. RestoreDogState acts on these values, so the loading has to come first.
void CustomCommand::LoadDogGuideProgress(const GuideStorageData& record) {
    _lastDogGuideState = static_cast<DogGuideState>(record.LastDogGuideState);
    _dogPOIOnLoaded = StoredDogTile(record.LastDogPOITile);
}

Vector2 CustomCommand::StoredDogTile(const WorldPosition& stored) {
    // The service keeps it for us, but it arrives from outside like any other point: the dog is sent only to a tile of
    // the island, and one that lies off it, or is no number at all, counts as none was kept.
    const int side = TerrainMeta::TileCount > 0 ? TerrainMeta::TileCount : TerrainMeta::MaxTileCount;
    // The upper bound is exclusive: with a side of 64, 63.5 passes and 64 does not. Both
    // coordinates have to pass, so (10, -1) counts as no tile.
    const auto onIsland = [side](float at) { return std::isfinite(at) && at >= 0 && at < static_cast<float>(side); };
    if (onIsland(stored.x) && onIsland(stored.y)) return stored.ToVector2();
    Log::Warning(Concat("The guide dog's stored point ", stored.x, ", ", stored.y, " is off the island; left out"));
    return {0, 0};
}

void CustomCommand::SaveDogGuideProgress(GuideStorageData& record) const {
    record.LastDogGuideState = static_cast<int>(_lastDogGuideState);
    // A dog that is still on its way has the tile that it was given, rather than none.
    const Vector2 tile = _npcAiDog ? _npcAiDog->GetPOIPosTile() : _dogPOIAsked.value_or(Vector2(0, 0));
    // With the dog still loading after a command for tile (12, 7), {12, 7} is stored; with no dog
    // and no command it is {0, 0}.
    record.LastDogPOITile = {tile.x, tile.y};
}

void CustomCommand::RestoreDogState() {
    switch (_lastDogGuideState) {
    case DogGuideState::Intro:
    case DogGuideState::AfterCpr:
        if (BgmManager::HasInstance()) BgmManager::Instance()->SetPause(true);
        _isMusicHeld = true;
        break;
    case DogGuideState::Normal:
        // Recorded before the dog is asked for, so that a save during its loading writes the
        // loaded tile back and not (0, 0).
        _dogPOIAsked = _dogPOIOnLoaded;
        CallDogCommand([tile = _dogPOIOnLoaded](NpcAIDog& dog) { dog.SetPOIPosTile(tile); });
        // The curtain may lift before the dog's model has loaded, hence the test; the dog then
        // simply stays at its tile.
        UIManager::OnLoadingCurtainHidden({this, [this] {
                                               if (_npcAiDog) _npcAiDog->MoveCloseToPlayer();
                                           }});
        break;
    case DogGuideState::Finished: break;
    }
}

void CustomCommand::ClearCharacters() {
    if (_npcAiDog) _npcAiDog->GetNode()->Destroy();
    if (_npcAiK) _npcAiK->GetNode()->Destroy();
    if (_walkingK) _walkingK->GetNode()->Destroy();
    _npcAiDog = nullptr;
    _npcAiK = nullptr;
    _walkingK = nullptr;
    _isWalkingKWanted = false;
    _faceToK.Stop();
    // A waiting routine left running would carry out its old command on the next dog, since it
    // only looks for the moment when Dog() is set.
    for (RoutineHandle& routine : _dogRoutines) routine.Stop();
    _dogRoutines.clear();
    _lastDogGuideState = DogGuideState::Intro;
    _dogPOIOnLoaded = {0, 0};
    _dogPOIAsked.reset();
    // Left true, it would make SpawnNpcDog return at its first line, and no later guide would get
    // a dog.
    _isNpcDogSpawned = false;
}

} // namespace Tarvish::Logic::PlayGuide
