/*
 * Records where the local player stands as movements, plays each on the character, and sends them
 * to the server in batches. An update appends at most one movement to _movements and raises the
 * send flag, which sets a deadline; TrySendMoveMessage polls it. _preLocation links the steps, as
 * the path of a step starts with the location that was written last. Compaction works on copies at
 * the moment of sending, so the character plays the full path.
 */
#include "actors/control/MoveMsgGenerator.h"

#include "actors/control/PlayerController.h"
#include "actors/movement/PathMovable.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "engine/base/Time.h"
#include "engine/math/Scalar.h"
#include "logic/combat/CombatSystem.h"
#include "logic/options/OptionSystem.h"
#include "net/Connections.h"

namespace Tarvish {
namespace {

using Messages::Location;
using Messages::Movement;

constexpr auto NormalPathDelayKey = "client_normal_path_delay";
constexpr auto BattlePathDelayKey = "client_battle_path_delay";

/// Rates of change, a second.
struct PathArguments {
    Vector2 Position;
    float Yaw = 0;
    float Height = 0;
};
// Each axis is compared by itself: 300 and 308 units a second along x count as the same pace, 300
// and 311 do not.
constexpr PathArguments Tolerance{{10, 10}, 1, 1};

/// None between two locations of the same instant, as at a teleport.
std::optional<PathArguments> GetLocationPathArguments(const Location& from, const Location& to) {
    const auto seconds = static_cast<float>(to.Time - from.Time);
    if (seconds == 0) return std::nullopt;
    return PathArguments{(to.Position.ToVector2() - from.Position.ToVector2()) / seconds, (to.Yaw - from.Yaw) / seconds,
                         (to.Height - from.Height) / seconds};
}

bool IsSimilarPathArguments(const PathArguments& first, const PathArguments& second) {
    return glm::all(glm::lessThanEqual(glm::abs(first.Position - second.Position), Tolerance.Position)) &&
           std::abs(first.Yaw - second.Yaw) <= Tolerance.Yaw &&
           std::abs(first.Height - second.Height) <= Tolerance.Height;
}

bool IsSimilarMovement(const Movement& first, const Movement& second) {
    return first.MotionName == second.MotionName && first.MotionOption == second.MotionOption &&
           Approximately(first.PlaybackRate, second.PlaybackRate) && Approximately(first.RotSpeed, second.RotSpeed);
}

bool IsSamePlace(const Location& first, const Location& second) {
    // Exact equality is enough, because the repeats to be found are copies: a step's first
    // location is _preLocation itself.
    return first.Position == second.Position && first.Floor == second.Floor && first.Height == second.Height &&
           first.Yaw == second.Yaw;
}

} // namespace

MoveMsgGenerator::MoveMsgGenerator() {
    const auto follow = [this](std::string_view key, float& delay) {
        // It writes straight into the member. A changed delay counts from the next time the send
        // flag is raised; a deadline already set stays.
        const auto store = [&delay](double seconds) { delay = static_cast<float>(seconds); };
        OptionSystem::Instance()->AddOnChange<double>(key, this, store);
        store(OptionSystem::GetDouble(key, DefaultPathDelay));
    };
    follow(NormalPathDelayKey, _normalPathDelay);
    follow(BattlePathDelayKey, _battlePathDelay);
}

void MoveMsgGenerator::UpdateCurrentLocation(bool addMove, Vector3 targetPosition, std::uint8_t floor, float height,
                                             float targetYaw, bool movedByUserInput, bool force) {
    const double now = GameManager::IsPrologueMode ? Time::Now() : Connections::Frontend().GetPredictedServerTime();
    // The first still frame after a walk gets past this test because of _preMove, and so records
    // the stop. In later ones only the time moves on: after ten seconds of rest, the next step
    // starts at the last frame's time and not ten seconds back, which would stretch it into a
    // crawl.
    if (!_preMove && !addMove && !force) {
        if (_preLocation) _preLocation->Time = now;
        return;
    }

    // Each step starts where the last ended, by which other clients know that a walk goes on.
    std::vector<Location> path;
    if (addMove && _preLocation) path.push_back(*_preLocation);
    path.push_back({.Yaw = targetYaw, .Time = now, .Floor = floor, .Height = height});
    path.back().Position.SetFromClientPosition(targetPosition);

    // An online server hears when a walk starts after standing still; the local server follows the moves alone.
    if (!_preMove && movedByUserInput && !GameManager::IsPrologueMode &&
        GameManager::ClusterMode == ClusterMode::Online)
        Connections::Frontend().Send(Messages::Depart{});
    SetSendMoveRequired(true);
    WriteCurrentMovement(std::move(path));
    _preMove = addMove;
}

void MoveMsgGenerator::WriteCurrentMovement(std::vector<Location> path) {
    _preLocation = path.back();
    _movements.push_back({.MotionName = _curMotionName,
                          .MotionOption = _curMotionOption,
                          .PlaybackRate = _curPlaybackRate,
                          .RotSpeed = PlayerController::Instance()->RotateSpeed(),
                          .Path = std::move(path)});
    PlayerController::Player().GetPathMovable().HandleMovement(_movements.back());
}

void MoveMsgGenerator::MotionChanged(std::string motionName, float playBackRate, std::uint8_t motionOption) {
    _curMotionName = std::move(motionName);
    _curPlaybackRate = playBackRate;
    _curMotionOption = motionOption;
    SetSendMoveRequired(true);
}

void MoveMsgGenerator::SetSendMoveRequired(bool required) {
    // Only the rise of the flag sets the deadline. Raised at 10.0 with a delay of 0.5, it lets the
    // send go from 10.5 on, however often steps raise it again meanwhile; otherwise steady walking
    // would keep putting the send off.
    if (required && !_sendMoveRequired)
        _nextSendMoveTime = Time::Now() + (CombatSystem::IsInCombat() ? _battlePathDelay : _normalPathDelay);
    _sendMoveRequired = required;
}

void MoveMsgGenerator::TrySendMoveMessage() {
    if (GameManager::IsPrologueMode)
        _movements.clear();
    else if (_sendMoveRequired && Time::Now() >= _nextSendMoveTime)
        SendMoveMessage();
}

void MoveMsgGenerator::SendMoveMessage() {
    // The flag stays up here. After a mere change of motion the delay runs on, and the first step
    // written past it goes out at the next try.
    if (_movements.empty()) return;
    const Messages::Move move{.EntityId = GameManager::PlayerId, .Movements = CompactMovement(_movements)};
    _movements.clear();
    Connections::Frontend().Send(move);
    _sendMoveRequired = false;
}

std::vector<Movement> MoveMsgGenerator::CompactMovement(std::span<const Movement> movements) {
    std::vector<Movement> runs;
    for (const Movement& movement : movements) {
        // Only neighbours join, which keeps the order in time: motions A, A, B, A become three
        // runs.
        if (!runs.empty() && IsSimilarMovement(runs.back(), movement))
            std::ranges::copy(movement.Path, std::back_inserter(runs.back().Path));
        else
            runs.push_back(movement);
    }
    for (Movement& run : runs) run.Path = CompactPath(run.Path);
    return runs;
}

std::vector<Location> MoveMsgGenerator::CompactPath(std::span<const Location> path) {
    // The last one kept is the base of the present stretch, and the candidate its end so far.
    std::vector<Location> kept;
    const Location* candidate = nullptr;
    PathArguments reference;
    for (const Location& location : path) {
        if (kept.empty()) {
            kept.push_back(location);
            continue;
        }
        const Location& previous = candidate ? *candidate : kept.back();
        if (location.Time == previous.Time && IsSamePlace(location, previous)) continue;

        const auto rates = GetLocationPathArguments(kept.back(), location);
        // Missing rates make it a jump, so `*rates` below is read only where there is a value.
        const bool isJump = !rates || location.Time == previous.Time || location.Floor != previous.Floor;
        if (isJump || (candidate && !IsSimilarPathArguments(*rates, reference))) {
            if (isJump && candidate) kept.push_back(*candidate);
            kept.push_back(location);
            candidate = nullptr;
        } else {
            // The pace of the stretch is set by its first location after the base, and later ones
            // are measured from the base too, so small bends cannot add up unseen. At x 0, 30, 60
            // and 90, a tenth of a second apart, the rate stays 300, and only 0 and 90 are kept.
            if (!candidate) reference = *rates;
            candidate = &location;
        }
    }
    if (candidate) kept.push_back(*candidate);
    return kept;
}

} // namespace Tarvish
