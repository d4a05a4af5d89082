// The records of logging in and being sent away.
#pragma once

#include "core/shared/System.h"
#include "core/shared/Teleport.h"
#include "net/messages/map/Archipelago.h"
#include "net/messages/map/Regions.h"
#include "net/messages/session/Options.h"
#include "net/messages/social/Friends.h"
#include "net/messages/structures/Storage.h"
#include "net/messages/world/Seasons.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

// ---- Requests ----

/// The first request on the game-server connection. Answered by Welcome or Error.
struct Auth {
    std::string EntityId;
    std::string SessionToken;
    std::string ClientVersion;
    std::string DeviceModel;
    RECORD(1, EntityId, SessionToken, ClientVersion, DeviceModel)
};

struct DeleteEngagementData {
    RECORD(1444251)
};

/// Asks for the deletion of the account after the player has confirmed it. Answered by OK.
struct DeregisterUser {
    RECORD(1999)
};

struct EngagementAgreementChanged {
    bool Agreed = false;
    RECORD(1444250, Agreed)
};

/// Says that the main scene has loaded; the server then sends the world. Answered by OK.
struct Ready {
    RECORD(20)
};

/// The login on the chat server. Answered by Conversations.
struct Tune {
    std::string EntityId;
    std::string SessionToken;
    double SyncedAt = 0;
    RECORD(2400, EntityId, SessionToken, SyncedAt)
};

// ---- Answers and notices ----

/// The player was moved to another island; the client closes the connection and logs in there.
struct Emigrated {
    Shared::Teleport::TeleportType Type{};
    RECORD(2099, Type)
};

/// The server ends the player's stay.
struct Evicted {
    Shared::System::EvictionReason Reason{};
    RECORD(2052, Reason)
    SENT_BY_LOCAL_SERVER
};

/// The answer to Auth: who and where the player is.
struct Welcome {
    std::optional<std::string> UserId;
    std::string Name;
    Messages::Region Region;
    Messages::Storage Storage;
    Messages::Options Options;
    std::optional<Messages::Archipelago> Archipelago;
    std::optional<std::string> PersonalRegionId;
    Messages::Seasons Seasons;
    Messages::SocialOptions SocialOptions;
    bool EngagementRewardSent = false;
    RECORD(22, UserId, Name, Region, Storage, Options, Archipelago, PersonalRegionId, Seasons, SocialOptions,
           EngagementRewardSent)
    SENT_BY_LOCAL_SERVER
};

// ---- Part of the protocol, but not used by this client ----

struct Sign {
    std::string EntityId;
    std::string SessionToken;
    NESTED_RECORD(EntityId, SessionToken)
};

} // namespace Tarvish::Messages
