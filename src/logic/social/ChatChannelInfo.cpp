/*
 * Keeps the per-channel and per-room settings in one map keyed by text: a channel uses its enum
 * name, a room its conversation id. Overloads for types, filters and conversations all reduce to
 * such an id. Setters raise _changed, which SaveStorage checks before it prunes the map and calls
 * Save; LoadStorage replaces the map and lowers the flag.
 */
#include "logic/social/ChatChannelInfo.h"

#include "app/GameManager.h"
#include "core/json/Json.h"
#include "logic/social/Conversation.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"
#include "net/messages/structures/Storage.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Tarvish::Logic::Social {

using Shared::Chat::ChannelType;

namespace {

std::string IdOf(ChannelType type) {
    return std::string(EnumName(type));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

bool ChatChannelInfo::IsChannelName(std::string_view id) {
    int number = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    // The whole text must be a number: "12" passes, while "12a" stops early and goes on to the
    // name comparison. No check is made that the number belongs to a channel type.
    if (!id.empty() && error == std::errc{} && end == id.data() + id.size()) return true;
    return std::ranges::any_of(EnumValues<ChannelType>(),
                               [&](ChannelType type) { return EqualsIgnoringCase(EnumName(type), id); });
}

// Uses find, so asking about an unknown id adds no entry and reads as visible.
bool ChatChannelInfo::IsHidden(const std::string& id) const {
    const auto found = _channelInfos.find(id);
    return found != _channelInfos.end() && found->second.Hidden;
}

bool ChatChannelInfo::IsHidden(ChannelType type) const {
    return IsHidden(IdOf(type));
}

bool ChatChannelInfo::IsHidden(ChatFilterType filter) const {
    return IsHidden(SocialSystem::ConvertToChannelType(filter, ChannelType::Invalid));
}

bool ChatChannelInfo::IsHidden(const Conversation& conversation) const {
    return IsHidden(conversation.Id());
}

bool ChatChannelInfo::ToggleHide(const std::string& id) {
    // Set even when a second toggle restores the old value, so that pair still leads to a save.
    _changed = true;
    ChannelInfo& info = GetOrAdd(id);
    info.Hidden = !info.Hidden;
    return info.Hidden;
}

bool ChatChannelInfo::ToggleHide(ChannelType type) {
    return ToggleHide(IdOf(type));
}

bool ChatChannelInfo::ToggleHide(ChatFilterType filter) {
    return ToggleHide(SocialSystem::ConvertToChannelType(filter, ChannelType::Invalid));
}

bool ChatChannelInfo::ToggleHide(const Conversation& conversation) {
    return ToggleHide(conversation.Id());
}

// ToggleHide does not consult this itself; Invalid is also what a filter falls back to in the
// conversions above.
bool ChatChannelInfo::IsHideable(ChannelType type) {
    return type != ChannelType::Invalid && type != ChannelType::System;
}

double ChatChannelInfo::GetReadAt(const std::string& id) const {
    const auto found = _channelInfos.find(id);
    return found != _channelInfos.end() ? found->second.ReadAt : 0;
}

void ChatChannelInfo::SetReadAt(const std::string& id, double readAt) {
    ChannelInfo& info = GetOrAdd(id);
    // An equal value leaves the flag alone, so repeated reads of a channel cause no save.
    if (info.ReadAt == readAt) return;
    info.ReadAt = readAt;
    _changed = true;
}

std::optional<std::string> ChatChannelInfo::GetCustomName(const std::string& id) const {
    const auto found = _channelInfos.find(id);
    return found != _channelInfos.end() ? found->second.CustomName : std::nullopt;
}

void ChatChannelInfo::SetCustomName(const std::string& id, std::optional<std::string> name) {
    ChannelInfo& info = GetOrAdd(id);
    if (info.CustomName == name) return;
    info.CustomName = std::move(name);
    _changed = true;
}

void ChatChannelInfo::LoadStorage(const OrderedMap<std::string, Bytes>& storage) {
    // Cleared before the lookup, so settings from an earlier load cannot survive when the key is
    // missing or its value unreadable.
    _channelInfos.clear();
    _changed = false;
    const auto stored = storage.find(StorageKey);
    if (stored == storage.end()) return;
    if (auto infos = Json::Read<Infos>(stored->second)) _channelInfos = std::move(*infos);
}

void ChatChannelInfo::Save() {
    // The flag is lowered before anything is sent; a later change raises it again and leads to
    // another save.
    _changed = false;
    // Queued once however often the settings change before the session is ready; it sends them as they are then.
    GameManager::Instance()->AddOnReady(this, &ChatChannelInfo::SendStorage);
}

void ChatChannelInfo::SendStorage() {
    // Sends the whole map under one key, not just the entries that changed.
    Connections::Frontend().Send(
        Messages::SetStorageItem{.Key = StorageKey, .Value = Json::WriteToBytes(_channelInfos)});
}

} // namespace Tarvish::Logic::Social
