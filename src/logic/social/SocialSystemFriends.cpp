// The social system's friend half: the player's Social record, the questions the screens ask of it, and the requests
// that change friends, follows, blocks and favourite islands. Friends live on the game server, follows and blocks on
// the chat server; after each change the record is replaced whole.
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "app/settings/ConfigInstance.h"
#include "core/text/L10N.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/progression/Tutorial.h"
#include "net/messages/session/Replies.h"
#include "net/messages/session/Session.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"

#include <algorithm>

namespace Tarvish {

namespace {

// Compares whole ids from the front of the list; an empty list gives false, and a duplicate
// changes nothing.
bool Holds(const std::vector<std::string>& ids, const std::string& entityId) {
    return std::ranges::find(ids, entityId) != ids.end();
}

/// The game server owns friends; a local island knows none of it.
bool IsOnline() {
    return GameManager::ClusterMode == ClusterMode::Online;
}

} // namespace

// Hooks up what arrives without being asked for. A pushed record is stored as it is, while notices
// that concern a single player are passed on as events for the screens.
void SocialSystem::RegisterFriendHandlers() {
    auto& game = Connections::Frontend();
    game.On<Messages::Social>(this, [this](const Messages::Social& record) { SetSocial(record); });
    // The handler changes no list itself, so the record is fetched again. FriendRequested is
    // raised before that fetch is sent, so IsFriendRequested may still answer false for the sender
    // while its listeners run.
    game.On<Messages::FriendRequested>(this, [this](const Messages::FriendRequested& record) {
        FriendRequested.Raise(record.EntityId);
        GetSocial();
    });
    // Only the event is raised here; GetFriendly knows the new friend once a newer record has been
    // stored.
    game.On<Messages::FriendRequestAccepted>(
        this, [this](const Messages::FriendRequestAccepted& record) { FriendRequestAccepted.Raise(record.EntityId); });
    game.On<Messages::FollowTutorialColleagues>(this, [this](const Messages::FollowTutorialColleagues& record) {
        OnFollowTutorialColleagues(record.Colleagues);
    });
    auto& chat = Connections::Zevorazoro();
    chat.On<Messages::FollowerStatus>(this, [this](const Messages::FollowerStatus& record) {
        FollowerStatusChanged.Raise(record.EntityId, record.Followed);
    });
    chat.On<Messages::FollowingStatus>(this, [this](const Messages::FollowingStatus& record) {
        FollowingStatusChanged.Raise(record.EntityId, record.Online);
    });
    GameManager::Instance()->WelcomeReceived.Add(
        this, [this](const Messages::Welcome& welcome) { OnSocialOptions(welcome.SocialOptions.Options); });
    // A local island asks for no record here, so until something else calls SetSocial, GetFriendly
    // answers Invalid and the list questions answer false.
    GameManager::Instance()->Ready.Add(this, [this] {
        if (IsOnline()) GetSocial();
    });
}

bool SocialSystem::IsFollowing(const std::string& entityId) const {
    return Holds(_social.FollowingEntityIds, entityId);
}

// Invalid stands for "no friend". It is also the answer while no record has arrived, so a caller
// that must tell the two apart can't do it with this method.
SocialSystem::FriendType SocialSystem::GetFriendly(const std::string& entityId) const {
    const auto found = _social.FriendEntities.find(entityId);
    return found == _social.FriendEntities.end() ? FriendType::Invalid : found->second;
}

bool SocialSystem::IsFriendRequested(const std::string& entityId) const {
    return Holds(_social.ReceivedFriendRequests, entityId);
}

bool SocialSystem::IsSentFriendRequested(const std::string& entityId) const {
    return Holds(_social.SentFriendRequests, entityId);
}

// Covers the time between sending a request and its answer, which the stored record can't show
// yet. RequestFriend puts the id in this list and takes it out again.
bool SocialSystem::IsFriendRequestOnTheWay(const std::string& entityId) const {
    return Holds(_friendRequestsOnTheWay, entityId);
}

// An empty id is never blocked, even if the list were to hold one.
bool SocialSystem::IsBlocked(const std::string& entityId) const {
    return !entityId.empty() && Holds(_social.BlockedEntityIds, entityId);
}

// Kept in the device's preferences rather than in the Social record, and false until it has been
// set.
bool SocialSystem::IgnoreFriendReqestedAlarm() {
    return Preferences::GetBool(IgnoreFriendRequestedAlarmKey, false, Preferences::Level::Device);
}

void SocialSystem::IgnoreFriendReqestedAlarm(bool ignore) {
    Preferences::SetBool(IgnoreFriendRequestedAlarmKey, ignore, Preferences::Level::Device);
}

// Every record this file receives is stored through here. The callback runs when the new lists can
// already be read but before SocialUpdated, so a caller can finish its own change before the
// listeners look at the result.
void SocialSystem::SetSocial(Messages::Social social, const Done& callback) {
    _social = std::move(social);
    _hasSocial = true;
    if (callback) callback();
    SocialUpdated.Raise();
}

// The callback gets a pointer to the stored member, not a copy, so a later record overwrites what
// it points at. It gets null on a refusal or a time-out. The listeners of SocialUpdated have
// already run by the time it is called with a record.
void SocialSystem::GetSocial(SocialCallback callback) {
    Connections::Frontend()
        .Send(Messages::GetSocial{})
        .On<Messages::Social>(this,
                              [this, callback](const Messages::Social& record) {
                                  SetSocial(record);
                                  if (callback) callback(&_social);
                              })
        .Rest(this, [callback] {
            if (callback) callback(nullptr);
        });
}

// Removing a friend is sent at once, while a new request is first checked for duplicates. In both
// cases onSuccess runs only when a new record comes back.
void SocialSystem::RequestFriend(const std::string& entityId, bool enable, Done onSuccess) {
    auto& game = Connections::Frontend();
    auto reply = [this, onSuccess](const Messages::Social& record) { SetSocial(record, onSuccess); };
    if (!enable) {
        game.Send(Messages::RemoveFriend{.EntityId = entityId}).On<Messages::Social>(this, reply);
        return;
    }
    // Asking twice sends one request: the first call puts the id on its way, and the second finds
    // it there and returns without calling onSuccess. Once the answer has cleared that list, the
    // record's SentFriendRequests takes over the check.
    if (IsSentFriendRequested(entityId) || IsFriendRequestOnTheWay(entityId)) return;
    _friendRequestsOnTheWay.push_back(entityId);
    // The rows that offered the request show it on its way; a refusal or no answer offers it again.
    SocialUpdated.Raise();
    // The id is captured by value because the parameter is a reference, and the caller's string
    // may be gone when the answer comes.
    const auto arrived = [this, entityId] { std::erase(_friendRequestsOnTheWay, entityId); };
    game.Send(Messages::RequestFriend{.EntityId = entityId})
        .On<Messages::Social>(this,
                              [reply, arrived](const Messages::Social& record) {
                                  // The id has to leave the list before the record is stored.
                                  // SetSocial raises SocialUpdated, and rows that refresh then
                                  // would otherwise still find the request on its way.
                                  arrived();
                                  reply(record);
                              })
        .Rest(this, [this, arrived] {
            // No record was stored on this path, so the event has to be raised by hand for the
            // rows to ask again.
            arrived();
            SocialUpdated.Raise();
        });
}

// Nothing is edited locally; the reply brings the whole record. After a failure the lists are
// fetched again, but onSuccess is not called.
void SocialSystem::AcceptFriendRequest(const std::string& entityId, Done onSuccess) {
    // A request that is gone meanwhile is dropped from the lists by fetching them again.
    Connections::Frontend()
        .Send(Messages::AcceptFriendRequest{.EntityId = entityId})
        .On<Messages::Social>(this, [this, onSuccess](const Messages::Social& record) { SetSocial(record, onSuccess); })
        .Rest(this, [this] { GetSocial(); });
}

// Fails the same way as AcceptFriendRequest: the lists are refreshed and onSuccess is left out.
void SocialSystem::RefuseFriendRequest(const std::string& entityId, Done onSuccess) {
    Connections::Frontend()
        .Send(Messages::RefuseFriendRequest{.EntityId = entityId})
        .On<Messages::Social>(this, [this, onSuccess](const Messages::Social& record) { SetSocial(record, onSuccess); })
        .Rest(this, [this] { GetSocial(); });
}

void SocialSystem::CancelFriendRequest(const std::string& entityId, Done onSuccess, Done onFailed) {
    Connections::Frontend()
        .Send(Messages::CancelFriendRequest{.EntityId = entityId})
        .On<Messages::Social>(this, [this, entityId, onSuccess, onFailed](const Messages::Social& record) {
            // The other player may accept just before the cancellation arrives, and the answer is
            // a record in that case too. Success is therefore read from its content: if
            // FriendEntities now holds the id, onFailed runs, otherwise onSuccess.
            const bool acceptedMeanwhile = record.FriendEntities.contains(entityId);
            SetSocial(record, acceptedMeanwhile ? onFailed : onSuccess);
        });
}

// The stored kind is not changed ahead of the answer, so GetFriendly gives the old one until the
// new record is in.
void SocialSystem::ChangeFriendType(const std::string& entityId, FriendType type) {
    Connections::Frontend()
        .Send(Messages::SetFriendType{.EntityId = entityId, .Type = type})
        .On<Messages::Social>(this, [this](const Messages::Social& record) { SetSocial(record); });
}

// The answer goes to the callback alone and is not kept, so each call asks the server anew. The
// handlers are owned by the singleton instance rather than by this.
void SocialSystem::GetMyFriendType(const std::string& entityId, Callback<void(const Messages::FriendType&)> callback) {
    Connections::Frontend()
        .Send(Messages::GetMyFriendType{.EntityId = entityId})
        .On<Messages::FriendType>(Instance().Get(),
                                  [callback](const Messages::FriendType& record) {
                                      if (callback) callback(record);
                                  })
        // A refusal or a time-out leaves the kind unknown, which grants what it grants a player who is no friend;
        // the caller is answered either way, so that what waits on the kind does not wait for good.
        .Rest(Instance().Get(), [callback] {
            if (callback) callback(Messages::FriendType{._FriendType = Shared::Player::FriendType::Invalid});
        });
}

// The chat server answers with a plain OK that carries no lists, so the record is fetched from the
// game server afterwards. onSuccess runs before that fetch is sent, when IsFollowing may still
// give the old answer.
void SocialSystem::Follow(const std::string& entityId, bool enable, Done onSuccess) {
    auto succeeded = [this, onSuccess] {
        if (onSuccess) onSuccess();
        GetSocial();
    };
    auto& chat = Connections::Zevorazoro();
    if (enable)
        chat.Send(Messages::Follow{.EntityId = entityId}).On<Messages::OK>(this, succeeded);
    else
        chat.Send(Messages::Unfollow{.EntityId = entityId}).On<Messages::OK>(this, succeeded);
}

// As with Follow, onSuccess runs before the record is refreshed, so IsBlocked may lag behind it.
void SocialSystem::Block(const std::string& entityId, bool block, Done onSuccess) {
    auto succeeded = [this, onSuccess] {
        if (onSuccess) onSuccess();
        GetSocial();
    };
    if (!block) {
        Connections::Zevorazoro().Send(Messages::Unblock{.EntityId = entityId}).On<Messages::OK>(this, succeeded);
        return;
    }
    // The kick goes to the game server and the block to the chat server. They travel on separate
    // connections, so nothing may rely on which arrives first; only the block's OK leads to
    // onSuccess and a new record.
    Connections::Frontend().Send(Messages::KickVisitor{.EntityId = entityId, .Silent = true});
    Connections::Zevorazoro().Send(Messages::Block{.EntityId = entityId}).On<Messages::OK>(this, succeeded);
}

void SocialSystem::AddFavoriteRegionOwners(const std::vector<std::string>& entityIds) {
    Connections::Frontend()
        .Send(Messages::AddFavoriteRegionOwners{.EntityIds = entityIds})
        .On<Messages::Social>(this, [this](const Messages::Social& record) { SetSocial(record); });
}

void SocialSystem::RemoveFavoriteRegionOwners(const std::string& entityId) {
    Connections::Frontend()
        .Send(Messages::RemoveFavoriteRegionOwners{.EntityIds = {entityId}})
        .On<Messages::Social>(this, [this](const Messages::Social& record) { SetSocial(record); });
}

// With three colleagues, three follow requests go out, and each OK fetches the record again. They
// are sent whether or not there is a UI manager to show the message.
void SocialSystem::OnFollowTutorialColleagues(const std::vector<std::string>& colleagues) {
    if (colleagues.empty()) return;
    for (const std::string& colleague : colleagues) Follow(colleague, true);
    if (UIManager::HasInstance())
        UIManager::GetMessageBox()->Show(
            L10N::T::_("같이 뗏목을 만들었던 {0}명의 플레이어들을 친구로 추가했습니다.", colleagues.size()));
}

void SocialSystem::OnSocialOptions(const OrderedMap<Shared::Social::SocialOptionType, bool>& options) {
    // An option the server leaves out counts as off, and the settings' echo of it sends nothing.
    _socialOptions = options;
    // try_emplace leaves a value the server sent alone and adds false only where there is none.
    // This must come before the setting changes: a SetSocialOption call with false then finds
    // false and returns, whereas without the entry the lookup would miss and a message would go
    // out.
    const bool allowed =
        _socialOptions->try_emplace(Shared::Social::SocialOptionType::AllowOutlanderConversation, false).first->second;
    ConfigInstance::ChangeValue("permit_conversation", allowed, false);
}

// Asking for a value that is already held sends nothing. Otherwise the message carries the whole
// map, so the other known options go along unchanged.
void SocialSystem::SetSocialOption(Shared::Social::SocialOptionType type, bool value) {
    if (_socialOptions) {
        const auto known = _socialOptions->find(type);
        if (known != _socialOptions->end() && known->second == value) return;
    }
    // Without options from the server, the one asked for is sent alone and not kept.
    OrderedMap<Shared::Social::SocialOptionType, bool> unknown;
    // This has to be a reference. With a copy, the kept options would stay as they were, and the
    // same request would be sent again the next time.
    auto& options = _socialOptions ? *_socialOptions : unknown;
    options[type] = value;
    // Kept without a reply or a notice: nothing waits for it, and a refusal still reaches the connection's handler.
    Connections::Frontend().Send(Messages::SetSocialOptions{.Options = options});
}

} // namespace Tarvish
