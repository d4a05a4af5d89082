// Turns the server's player records into characters and changes to them, and builds the characters that screens show.
// It keeps the other players; the local one is PlayerBehavior::LocalPlayer, which it replaces when that is announced.
//
// The making and dressing of characters, which need no manager, are in PlayerManagerAvatars.cpp.
#pragma once

#include "core/scene/Singleton.h"
#include "core/shared/Teleport.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"

#include <functional>
#include <optional>

namespace Tarvish {

namespace Messages {
struct AppearPlayer;
struct Location;
struct Member;
struct Move;
struct PlayerDisplay;
struct PlayerDrawLine;
struct Teleported;
struct Title;
} // namespace Messages

namespace Network {
struct PacketHeader;
}

class PlayerBehavior;
struct AnimationClip;
struct SoundSwitch;

class PlayerManager : public Singleton<PlayerManager> {
    COMPONENT(PlayerManager, Singleton)

public:
    using Predicate = std::function<bool(const PlayerBehavior&)>;
    using NamedClips = std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>>;

    /// Whether the lines that other players draw are shown.
    static inline bool ShowDrawLine = false;

    /// These three and the next are raised for the local player too.
    Event<PlayerBehavior*> PlayerAppeared;
    Event<PlayerBehavior*> PlayerTitleChanged;
    Event<PlayerBehavior*> PlayerClanChanged;
    Event<PlayerBehavior*> DisplayUpdated;
    Event<PlayerBehavior*> PlayerDisappeared;
    /// The server has moved the local player.
    Event<Shared::Teleport::TeleportType> Teleported;

    // Null for none.
    PlayerBehavior* GetPlayer(const std::string& entityId) const;
    PlayerBehavior* GetPlayer(const Predicate& matches) const;
    PlayerBehavior* GetPlayerIncludeLocalPlayer(const std::string& entityId) const;
    PlayerBehavior* GetPlayerIncludeLocalPlayer(const Predicate& matches) const;
    /// The others, in the order in which they appeared.
    std::vector<PlayerBehavior*> GetPlayers() const;

    void HideOtherPlayers(bool hide);

    // True when the entity is a player.
    bool HandleMoveMsg(const Messages::Move& move);
    bool HandleDisappearMsg(const std::string& entityId);

    // Characters

    /// A root of the scene, undressed; at the scene's origin without a position.
    static PlayerBehavior* MakePlayerObject(bool isMale, std::optional<Vector3> worldPosition, std::string entityId,
                                            std::string_view motionName, bool loadClips);
    /// For a screen, which owns it. The display may be null.
    static PlayerBehavior* MakePreview(bool isMale, const Messages::PlayerDisplay* display = nullptr, float yaw = 0,
                                       bool loadClips = true);
    static void SetDisplay(PlayerBehavior& player, const Messages::PlayerDisplay& display, bool hideOtherPlayer = false,
                           bool fromAppear = false, bool handleBoarding = false);
    static void SetCostumeColors(PlayerBehavior& player, const Messages::PlayerDisplay& display);
    static SoundSwitch GetVoiceSoundSwitch(bool isMale, int voiceType);
    static void LoadPlayerClips(bool isMale, const Node& model);
    static NamedClips GetPlayerClips(bool isMale);
    static NamedClips GetPlayerClips(std::span<const std::shared_ptr<AnimationClip>> clips);

    // For developers

    /// Makes up that many players around the local one.
    static void MakePlayers(int count, float radius);
    static Messages::AppearPlayer CreateAppearPlayer(const std::string& entityId, bool isMale, std::string playerName,
                                                     Vector3 worldPosition);

private:
    void OnStart() override;
    void RegisterHandlers();
    Routine SendReadyWhenConnected();
    void RemoveOtherPlayers();

    void OnAppearPlayer(const Messages::AppearPlayer& record, const Network::PacketHeader& header);
    void ReplaceLocalPlayer(const Messages::AppearPlayer& record, const Messages::Location& location);
    void AddOtherPlayer(const Messages::AppearPlayer& record, const Messages::Location& location);
    void SetPlayer(PlayerBehavior& player, const Messages::AppearPlayer& record, const Messages::Location& location);
    void SetTitle(PlayerBehavior& player, const Messages::Title& title);
    void SetClan(PlayerBehavior& player, const Messages::Member& member);
    void OnTeleported(const Messages::Teleported& record);
    void OnPlayerDrawLine(const Messages::PlayerDrawLine& record);

    OrderedMap<std::string, Ref<PlayerBehavior>> _players;
    bool _hideOtherPlayer = false;
};

} // namespace Tarvish
