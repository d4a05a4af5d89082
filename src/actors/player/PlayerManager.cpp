#include "actors/player/PlayerManager.h"
#include "actors/vehicles/Driver.h"
#include "logic/social/SocialSystem.h"

#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/movement/PathMovable.h"
#include "actors/movement/Storey.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/collections/Collections.h"
#include "core/maths/VectorExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/model/Model.h"
#include "engine/templates/TemplateOnce.h"
#include "logic/combat/CombatSystem.h"
#include "logic/explore/Region.h"
#include "logic/social/AppearPlayerExtension.h"
#include "net/Connections.h"
#include "net/messages/music/Music.h"
#include "net/messages/social/Emotions.h"
#include "world/terrain/TerrainBase.h"

namespace Tarvish {
namespace {

bool IsLocalPlayerId(const std::string& entityId) {
    const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    return local && local->EntityId == entityId;
}

/// Hands each such record to `apply` with the character that it is about, if there is one.
template <class Record, class Apply>
void OnRecordOfPlayer(PlayerManager* manager, Apply apply) {
    Connections::Frontend().On<Record>(manager, [manager, apply](const Record& record) {
        if (PlayerBehavior* player = manager->GetPlayerIncludeLocalPlayer(record.EntityId)) apply(*player, record);
    });
}

PlayerBehavior& MakeAppearing(const Messages::AppearPlayer& record, const Messages::Location& location,
                              std::string_view motion) {
    PlayerBehavior& player = *PlayerManager::MakePlayerObject(
        AppearPlayerExtension::IsMale(record), location.Position.ToVector3(), record.EntityId, motion, true);
    player.RescueRequested = record.RescueRequested;
    return player;
}

} // namespace

DEFINE_COMPONENT(PlayerManager);

void PlayerManager::OnStart() {
    GameManager::Instance()->PreReconnect.Add(this, &PlayerManager::RemoveOtherPlayers);
    RegisterHandlers();
    StartRoutine(SendReadyWhenConnected());
}

// The server sends the world on this signal, so it waits for every other manager's start.
Routine PlayerManager::SendReadyWhenConnected() {
    do co_await NextFrame();
    while (!Connections::Frontend().Connected());
    GameManager::Instance()->SendReady();
}

void PlayerManager::RegisterHandlers() {
    Network::Connection& frontend = Connections::Frontend();
    frontend.On<Messages::AppearPlayer>(this, &PlayerManager::OnAppearPlayer);
    frontend.On<Messages::Teleported>(this, &PlayerManager::OnTeleported);
    OnRecordOfPlayer<Messages::Member>(this, std::bind_front(&PlayerManager::SetClan, this));
    OnRecordOfPlayer<Messages::Title>(this, std::bind_front(&PlayerManager::SetTitle, this));
    OnRecordOfPlayer<Messages::PlayerDisplay>(this, [this](PlayerBehavior& player, const auto& display) {
        SetDisplay(player, display, _hideOtherPlayer, false, true);
        DisplayUpdated.Raise(&player);
    });
    OnRecordOfPlayer<Messages::VisualEffects>(this, [](PlayerBehavior& player, const auto& effects) {
        player.SetParticleEffects(effects.Effects);
        player.SetSkinEffect(effects.SkinEffect.value_or(""));
    });
    frontend.On<Messages::PlayerDrawLine>(this, &PlayerManager::OnPlayerDrawLine);
    // This client plays no voice messages.
    frontend.On<Messages::PlayerVoice>(this, [] {});
    frontend.On<Messages::SetBaseMoveSpeed>(this, [](const Messages::SetBaseMoveSpeed& speed) {
        if (speed.EntityId == GameManager::PlayerId) PlayerController::Instance()->SetBaseMoveSpeed(speed);
    });
    OnRecordOfPlayer<Messages::Musician>(
        this, [](PlayerBehavior& player, const auto& musician) { player.SetMusician(musician); });
}

// Finding

PlayerBehavior* PlayerManager::GetPlayer(const std::string& entityId) const {
    return Collections::Get(_players, entityId);
}

PlayerBehavior* PlayerManager::GetPlayer(const Predicate& matches) const {
    for (const auto& [id, player] : _players) {
        if (player && matches(*player)) return player;
    }
    return nullptr;
}

PlayerBehavior* PlayerManager::GetPlayerIncludeLocalPlayer(const std::string& entityId) const {
    return IsLocalPlayerId(entityId) ? PlayerBehavior::LocalPlayer() : GetPlayer(entityId);
}

PlayerBehavior* PlayerManager::GetPlayerIncludeLocalPlayer(const Predicate& matches) const {
    PlayerBehavior* local = PlayerBehavior::LocalPlayer();
    return local && matches(*local) ? local : GetPlayer(matches);
}

std::vector<PlayerBehavior*> PlayerManager::GetPlayers() const {
    std::vector<PlayerBehavior*> players;
    for (const auto& [id, player] : _players) {
        if (player) players.push_back(player);
    }
    return players;
}

// Appearing

namespace {

/// The most other characters kept at once. A host may send any number, and each costs a model and its animations:
/// those beyond this are not shown, so that a crowd, or a host that floods, cannot eat the memory.
constexpr size_t MostOtherPlayers = 100;
/// Refusals are logged once until the others go.
bool refusedCrowdLogged = false;

} // namespace

void PlayerManager::OnAppearPlayer(const Messages::AppearPlayer& record, const Network::PacketHeader& header) {
    const auto location = PathMovable::GetLocation(record.Move, Connections::Frontend().GetBufferedServerTime());
    if (IsLocalPlayerId(record.EntityId))
        ReplaceLocalPlayer(record, location);
    else if (!GetPlayer(record.EntityId)) {
        if (_players.size() >= MostOtherPlayers) {
            if (!std::exchange(refusedCrowdLogged, true))
                Log::Warning(Concat("Not showing more than ", MostOtherPlayers,
                                    " other characters at once; later refusals are not logged"));
            return;
        }
        AddOtherPlayer(record, location);
    }
    Connections::Frontend().Handle(record.Survival, header);
}

void PlayerManager::ReplaceLocalPlayer(const Messages::AppearPlayer& record, const Messages::Location& location) {
    TerrainBase::Instance()->SetCorrectionPostion(location.Position.ToVector2());
    const std::string motion = PathMovable::GetLastMotionName(record.Move);
    PlayerBehavior& player = MakeAppearing(record, location, motion);
    // The island's own figure has taken its clips: the other figure's, parsed ahead at the title, would hold several
    // megabytes for as long as the game runs, for a visitor who may never come.
    Model::DropReadAheads();
    // So has the island's interface been made, and with it most of the templates that extend others.
    Templates::LetGoOfSources();
    player.GetNode()->Name = "Player";
    PlayerBehavior& previous = *PlayerBehavior::LocalPlayer();
    PlayerBehavior::SetLocalPlayer(&player);
    previous.GetNode()->Destroy();
    // One who comes back alive is not revived by any record, yet the look of death must go.
    if (!previous.IsAlive() && record.IsAlive) player.Revived.Raise(&player);

    // First, so that a dead player's fall is the newer request.
    PlayerController::MotionUpdater().Motion(motion);
    PlayerController::MotionUpdater().ForceUpdate();
    SetPlayer(player, record, location);

    PlayerController& controller = *PlayerController::Instance();
    const Vector3 position = location.Position.ToClientPosition();
    controller.UpdateLastSentTransform(position, location.Height, location.Yaw, location.Floor);
    controller.Teleport(WithY(position, Storey::BaseOf(location.Floor) + location.Height), location.Floor,
                        PlayerController::TeleportType::Unknown, true);
    PlayerAppeared.Raise(&player);
}

void PlayerManager::AddOtherPlayer(const Messages::AppearPlayer& record, const Messages::Location& location) {
    PlayerBehavior& player =
        MakeAppearing(record, location, PathMovable::GetAppearMotionName(record.Move, location.Time));
    player.GetPathMovable().HandleMoveMsg(record.Move);
    SetPlayer(player, record, location);
    _players[record.EntityId] = &player;
    PlayerAppeared.Raise(&player);
}

void PlayerManager::SetPlayer(PlayerBehavior& player, const Messages::AppearPlayer& record,
                              const Messages::Location& location) {
    player.SetAlive(record.IsAlive, true);
    player.Floor = location.Floor;
    player.TurnToYaw(location.Yaw, true);
    player.PlayerName = record.Name;
    player.Freq = record.Freq;
    player.Level = record.Level;
    player.EntityTypeId = record.EntityType;
    SetDisplay(player, record.Display, _hideOtherPlayer, true, true);
    SetTitle(player, record.Title);
    SetClan(player, record.Member);
    player.SetMusician(record.Musician);
}

// Changes

void PlayerManager::SetTitle(PlayerBehavior& player, const Messages::Title& title) {
    player.Title = title;
    PlayerTitleChanged.Raise(&player);
}

void PlayerManager::SetClan(PlayerBehavior& player, const Messages::Member& member) {
    if (GameManager::Region->IsPvpIsland()) return;
    player.Clan = member;
    PlayerClanChanged.Raise(&player);
}

void PlayerManager::OnTeleported(const Messages::Teleported& record) {
    PlayerController::Instance()->Teleport(Terrain::Util::TilePositionToClientPosition(record.Tile, true), record.Type,
                                           false);
    Teleported.Raise(record.Type);
}

void PlayerManager::OnPlayerDrawLine(const Messages::PlayerDrawLine& record) {
    PlayerBehavior* player = GetPlayer(record.PlayerId);
    if (ShowDrawLine && player && player->GetVisible() && !CombatSystem::IsHostilePlayer(player) &&
        !(SocialSystem::HasInstance() && SocialSystem::Instance()->IsBlocked(record.PlayerId)))
        player->AddDrawLineBuffer(record.DrawCommands);
}

void PlayerManager::HideOtherPlayers(bool hide) {
    _hideOtherPlayer = hide;
    // A player who went invisible stays so when the others come back: showing them would give away where they are.
    for (PlayerBehavior* player : GetPlayers()) player->SetVisible(!hide && !player->Display.Invisible);
}

bool PlayerManager::HandleMoveMsg(const Messages::Move& move) {
    // The server's echo of the local player's own walk.
    if (IsLocalPlayerId(move.EntityId)) return true;
    PlayerBehavior* player = GetPlayer(move.EntityId);
    if (player) player->HandleMoveMsg(move);
    return player;
}

// Leaving

bool PlayerManager::HandleDisappearMsg(const std::string& entityId) {
    PlayerBehavior* player = GetPlayer(entityId);
    if (!player) return false;
    player->StopMusic();
    PlayerDisappeared.Raise(player);
    if (player->Driver && player->Driver->IsRiding()) player->Driver->Unmount({}, true);
    player->GetNode()->Destroy();
    _players.erase(entityId);
    return true;
}

void PlayerManager::RemoveOtherPlayers() {
    for (PlayerBehavior* player : GetPlayers()) player->GetNode()->Destroy();
    _players.clear();
    refusedCrowdLogged = false;
}

} // namespace Tarvish
