// What a player's character does with vehicles, instruments and the props of structures.
#include "actors/ObjectManager.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/model/AnimatingModel.h"
#include "actors/model/props/PlayerAttachedProp.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerBehaviorParts.h"
#include "actors/structures/Artifact.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehicleAirBalloon.h"
#include "audio/music/MusicManager.h"
#include "core/collections/Collections.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "engine/templates/Templates.h"
#include "logic/input/InputSystem.h"
#include "logic/music/Music.h"
#include "net/Connections.h"
#include "net/messages/music/Music.h"
#include "net/messages/players/Mounts.h"
#include "ui/framework/screens/UIManager.h"
#include "world/terrain/TileObject.h"

namespace Tarvish {
namespace {

// Seconds between two lookups in MountWhenItAppears. With 0.5, a vehicle that appears 1.2 seconds
// after the first try is mounted at about 1.5.
constexpr double MountRetrySeconds = 0.5;
/// A performance that is stopped this close to its end counts as completed.
constexpr double CompletedWithinSeconds = 1;
constexpr float MessageSeconds = 3;

std::string PerformanceMotionOf(const std::string& timbre) {
    static const std::map<std::string, std::string> motions{
        {"guitar", "Play_Guitar_A"},    {"xylophone", "Play_Synth"}, {"horn", "Play_Horn"},
        {"bass", "Play_Guitar_B"},      {"drum", "Play_Drum_A"},     {"smalldrum", "Play_Drum_B"},
        {"pianoelec", "Play_Keyboard"}, {"piano", "Play_Keyboard"},
    };
    return Collections::Get(motions, timbre);
}

} // namespace

// Boarding

void PlayerBehavior::SetBoardingOn(Shared::Display::BoardingOn boardingOn, const std::string& vehicleEntityId,
                                   bool fromAppear) {
    using enum Shared::Display::BoardingOn;
    switch (boardingOn) {
    case None:
        // With its motion, which ends with the rider stepping aside rather than standing inside the mount.
        if (Driver && Driver->IsRiding()) Driver->Unmount({}, false);
        // Ends a wait for a vehicle that has not appeared yet; otherwise the character would still
        // climb on after being told to ride nothing.
        _parts->ReservedMount.Stop();
        break;
    case Pet:
    case Vehicle: _parts->ReservedMount.Start(this, MountWhenItAppears(vehicleEntityId)); break;
    case AirBalloon:
        // A balloon is the local player's ride alone; another player's display that names one changes nothing here.
        if (IsLocalPlayer()) BoardAirBalloon(fromAppear);
        break;
    // Other values leave both the current ride and a pending mount as they are.
    default: break;
    }
}

void PlayerBehavior::BoardAirBalloon(bool fromAppear) {
    // Already flying in a balloon is enough, so a repeated display spawns no second one.
    if (!Driver || Driver->IsRidingKindOf<VehicleAirBalloon>()) return;
    // Riding is checked again when the balloon is handed over, because the state seen before the
    // spawn may no longer hold. This check is wider than the one above: a ride of any kind makes
    // the new balloon be removed rather than left without a rider.
    const auto board = [this, fromAppear](VehicleAirBalloon* balloon) {
        if (!Driver || Driver->IsRiding()) return balloon->RemoveVehicle();
        // One who comes into view flying is already up there.
        if (fromAppear) balloon->StartInTheAir();
        Driver->Mount(balloon);
    };
    VehicleAirBalloon::Spawn(this, board, CurrentPosition());
}

// Takes the id by value, since the routine goes on over many frames after the caller's string may
// be gone. An empty id ends it without mounting anything.
Routine PlayerBehavior::MountWhenItAppears(std::string vehicleEntityId) {
    co_await NextFrame();
    while (!vehicleEntityId.empty() && !TryMountTarget(vehicleEntityId)) co_await Seconds(MountRetrySeconds);
}

// False means "try again later", either because the vehicle is not found yet or because there is
// no riding component. True ends the retry loop.
bool PlayerBehavior::TryMountTarget(const std::string& vehicleEntityId) {
    VehicleBase* vehicle = ObjectManager::FindVehicle(vehicleEntityId);
    if (!vehicle || !Driver) return false;
    Driver->Mount(vehicle);
    return true;
}

// Music

void PlayerBehavior::SetMusician(const std::optional<Messages::Musician>& musician) {
    if (!musician || !musician->Music || !musician->PlayedAt) return StopMusic();
    // Measured on the server's clock, so that someone who comes upon the performance late joins it
    // midway. For a piece of 180 seconds begun 30 seconds ago, elapsed is 30 and remaining is 150.
    const double elapsed = Connections::Frontend().GetBufferedServerTime() - *musician->PlayedAt;
    const double remaining = musician->Music->Duration - elapsed;
    // Catches a piece that is already over, and also a NaN or infinite time, which the comparison
    // with zero alone would not fully rule out.
    if (!std::isfinite(remaining) || remaining <= 0) return StopMusic();
    // The start time identifies a performance, so the same one received again plays on without a
    // restart. This comes after the check for its end, so a repeat that arrives too late still
    // stops the music.
    if (_parts->CurrentPerformance && _parts->CurrentPerformance->PlayedAt == *musician->PlayedAt) return;

    // The one before ends here, whether or not this one can start.
    if (const auto before = std::exchange(_parts->CurrentPerformance, std::nullopt))
        MusicManager::StopMidi(before->PlaybackId);
    const auto score = Logic::Music::Music::Create(*musician->Music);
    const auto playback = score ? MusicManager::PlayMidi(musician->Timbre.value_or(""), *score,
                                                         SoundPosition::Chase(GetNode()), static_cast<float>(elapsed))
                                : MusicManager::InvalidInstanceId;
    if (playback == MusicManager::InvalidInstanceId) return;
    // The end is kept on the local clock, as IsPlayingMusic and StopMusic compare it with
    // Time::Now().
    _parts->CurrentPerformance = {
        .PlaybackId = playback, .PlayedAt = *musician->PlayedAt, .EndsAt = Time::Now() + remaining};
    SetInstrument(musician->Timbre.value_or(""));
    if (IsLocalPlayer()) BeginPerformanceMotion(_instrumentTimbre, static_cast<float>(remaining));
}

void PlayerBehavior::BeginPerformanceMotion(const std::string& timbre, float seconds) {
    // A performance is played on foot, so the server is told of the dismount as well as the local
    // riding component.
    if (IsRiding()) {
        Connections::Frontend().Send(Messages::Unmount{});
        Driver->Unmount({}, true);
    }
    // The lock lasts as long as the motion. StopMusic releases it when the performance is cut
    // short.
    InputSystem::Instance()->MoveLockTimer(seconds);
    PlayerController::MotionUpdater().Motion(PerformanceMotionOf(timbre), {.Time = seconds, .ForceTransition = true});
}

bool PlayerBehavior::IsPlayingMusic() const {
    return _parts->CurrentPerformance && Time::Now() < _parts->CurrentPerformance->EndsAt;
}

void PlayerBehavior::StopMusic() {
    SetInstrument({});
    // Takes the performance out while clearing it, so a second call finds none and leaves the
    // character's motion and movement lock alone.
    const auto performance = std::exchange(_parts->CurrentPerformance, std::nullopt);
    if (performance) MusicManager::StopMidi(performance->PlaybackId);
    if (!performance || !IsLocalPlayer()) return;
    // Reserved motions are dropped before standing up, so none of them follows the performance.
    PlayerController::MotionUpdater().ClearReservedMotions();
    PlayerController::MotionUpdater().Motion("Stand");
    InputSystem::Instance()->SetMoveLock(false);
    // With an end at 100, stopping at 99.5 shows the message and stopping at 98 does not.
    if (Time::Now() > performance->EndsAt - CompletedWithinSeconds)
        UIManager::SystemMsg(L10N::T::_("만족스러운 연주였다."), MessageSeconds);
}

void PlayerBehavior::SetInstrument(const std::string& timbre) {
    // Stores the new timbre and compares the old one with it, so an unchanged timbre keeps the
    // object already shown. An empty timbre is how StopMusic puts the instrument away.
    if (std::exchange(_instrumentTimbre, timbre) == timbre) return;
    if (_instrumentObject) _instrumentObject->Destroy();
    _instrumentObject = nullptr;
    const MusicManager::Instrument* instrument =
        MusicManager::HasInstance() ? MusicManager::Instance()->GetInstrument(timbre) : nullptr;
    if (!instrument || instrument->InstrumentObject.empty()) return;
    // It stands where the character does and turns with it, on its floor.
    _instrumentObject = Templates::Instantiate(instrument->InstrumentObject, GetNode());
}

// Props

Node* PlayerBehavior::FindStructureUnderfoot() const {
    // Null while the chunk is not loaded, which the next line allows for.
    const TileObject* tile = GetTileObject();
    const Artifact* structure = tile ? tile->GetArtifact() : nullptr;
    // The interior is looked up by the offset from the structure's own tile: for a structure at
    // (10, 20) and a character at (12, 21), that is (2, 1).
    if (!structure) return nullptr;
    // What stands in the building on this tile and floor comes first.
    if (const Artifact* inside = structure->GetInterior(CurrentTile() - structure->WorldTile, Floor.Value()))
        return inside->GetNode();
    return structure->GetNode();
}

void PlayerBehavior::PlayPropAnimation(const std::string& name) {
    if (auto* model = GetCurrentTileComponent<AnimatingModel>()) model->Play(name, true);
}

void PlayerBehavior::AttachToProp() {
    if (auto* prop = GetCurrentTileComponent<PlayerAttachedProp>()) prop->Attach(*this);
    AttachedReady = true;
}

void PlayerBehavior::DetachFromProp() {
    // The prop is looked up afresh from the tile underfoot, not remembered from AttachToProp, so
    // call this while the character is still on the prop's structure.
    if (auto* prop = GetCurrentTileComponent<PlayerAttachedProp>()) prop->Detach(*this, true);
    AttachedReady = false;
}

} // namespace Tarvish
