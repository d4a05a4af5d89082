// The records of friends, following and blocking.
#pragma once

#include "core/shared/Player.h"
#include "core/shared/Social.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// The player's social options at login.
struct SocialOptions {
    OrderedMap<Shared::Social::SocialOptionType, bool> Options;
    RECORD(24001, Options)
};

// ---- Requests ----

/// Adds the given players, as region owners, to the favourites.
struct AddFavoriteRegionOwners {
    std::vector<std::string> EntityIds;
    RECORD(20011, EntityIds)
};

/// Goes to the chat server.
struct Block {
    std::string EntityId;
    RECORD(4016, EntityId)
};

struct RemoveFavoriteRegionOwners {
    std::vector<std::string> EntityIds;
    RECORD(20012, EntityIds)
};

/// Follows a player on the chat server.
struct Follow {
    std::string EntityId;
    RECORD(2401, EntityId)
};

struct RemoveFriend {
    std::string EntityId;
    RECORD(1451217, EntityId)
};

struct RequestFriend {
    std::string EntityId;
    RECORD(1451212, EntityId)
};

struct AcceptFriendRequest {
    std::string EntityId;
    RECORD(1451215, EntityId)
};

struct CancelFriendRequest {
    std::string EntityId;
    RECORD(1451220, EntityId)
};

/// Changes the kind of a friend. Answered by Social.
struct SetFriendType {
    std::string EntityId;
    Shared::Player::FriendType Type{};
    RECORD(908134, EntityId, Type)
};

/// Asks how the player stands with an entity. Answered by FriendType.
struct GetMyFriendType {
    std::string EntityId;
    RECORD(78209743, EntityId)
};

struct RefuseFriendRequest {
    std::string EntityId;
    RECORD(1451216, EntityId)
};

/// Answered by Social.
struct GetSocial {
    RECORD(2402)
};

struct SetSocialOptions {
    OrderedMap<Shared::Social::SocialOptionType, bool> Options;
    RECORD(24002, Options)
};

struct Unblock {
    std::string EntityId;
    RECORD(4017, EntityId)
};

struct Unfollow {
    std::string EntityId;
    RECORD(2410, EntityId)
};

// ---- Answers and notices ----

struct FollowerStatus {
    std::string EntityId;
    bool Followed = false;
    RECORD(2406, EntityId, Followed)
};

struct FollowingStatus {
    std::string EntityId;
    bool Online = false;
    RECORD(2407, EntityId, Online)
};

struct FriendRequestAccepted {
    std::string EntityId;
    RECORD(1451219, EntityId)
};

struct FriendRequested {
    std::string EntityId;
    RECORD(1451218, EntityId)
};

/// The answer to GetMyFriendType.
struct FriendType {
    Shared::Player::FriendType _FriendType{};
    RECORD(78209744, _FriendType)
};

/// The answer to GetSocial.
struct Social {
    std::vector<std::string> FollowingEntityIds;
    OrderedMap<std::string, Shared::Player::FriendType> FriendEntities;
    std::vector<std::string> ReceivedFriendRequests;
    std::vector<std::string> SentFriendRequests;
    std::vector<std::string> BlockedEntityIds;
    std::vector<std::string> FavoriteRegionOwners;
    RECORD(2403, FollowingEntityIds, FriendEntities, ReceivedFriendRequests, SentFriendRequests, BlockedEntityIds,
           FavoriteRegionOwners)
};

// ---- Part of the protocol, but not used by this client ----

struct AcceptAllFriendRequests {
    RECORD(1451221)
};

struct Blocklist {
    std::vector<std::string> EntityIds;
    RECORD(4019, EntityIds)
};

struct GetBlocklist {
    RECORD(4018)
};

struct RefuseAllFriendRequests {
    RECORD(1451222)
};

struct GetSocialOptions {
    RECORD(24000)
};

} // namespace Tarvish::Messages
