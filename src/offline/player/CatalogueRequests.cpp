#include "offline/player/CatalogueRequests.h"

#include "core/text/L10N.h"
#include "core/text/Utf8.h"
#include "data/islands/Naturals.h"
#include "data/progress/Story.h"
#include "data/social/Emotions.h"
#include "data/structures/ArtifactPrototypes.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "net/messages/crafting/Recipes.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/pets/PetCare.h"
#include "net/messages/progression/Quests.h"
#include "net/messages/session/Replies.h"
#include "net/messages/social/Chat.h"
#include "net/messages/social/Emotions.h"
#include "net/messages/structures/Storage.h"
#include "offline/net/MeasureRecord.h"
#include "offline/player/Player.h"
#include "offline/world/World.h"

namespace Tarvish::Offline::CatalogueRequests {
namespace {

using namespace Messages;

/// How far ahead of this island's clock a client's own may run, as it predicts the island's time from its replies.
constexpr double ClockLeewaySeconds = 10;

/// Whatever was asked, the answer is the story, with every quest finished.
void HandleGetQuestsMsg(Player& player, const GetQuests&, uint32_t seq) {
    const auto* story = Yaml::StoryYaml::Get(Player::EpicCategory);
    if (!story) return;

    Quests quests{.Category = Player::EpicCategory};
    for (const auto& chapter : story->ChapterList) {
        for (const auto& id : chapter.Quests) quests.Todos.push_back({.Id = id, .Finished = true});
    }
    player.Send(quests, seq);
}

void HandleGetRecipesMsg(Player& player, const GetRecipes&, uint32_t seq) {
    player.Send(Recipes{}, seq);
}

void HandleGetArtifactBlueprintsMsg(Player& player, const GetArtifactBlueprints&, uint32_t seq) {
    ArtifactBlueprints blueprints;
    for (const auto& [entityType, prototype] : Yaml::ArtifactPrototypeDict::All()) {
        if (prototype.is_craft && Yaml::ArtifactPrototypeDict::GetBlueprint(entityType))
            blueprints.Ids.push_back(prototype.name);
    }
    for (const auto& [entityType, natural] : Yaml::NaturalDict::All()) {
        if (natural.is_craft) blueprints.Ids.push_back(Concat("natural_", entityType));
    }
    player.Send(blueprints, seq);
}

void HandleGetAvailableEmotionsMsg(Player& player, const GetAvailableEmotions&) {
    AvailableEmotions all;
    if (const auto* table = Yaml::Emotions::Instance()) {
        for (const auto& [key, motion] : table->Motions) all.Motions.push_back(key);
        for (const auto& emoticon : table->Emoticons) all.Emoticons.push_back(emoticon.Id);
    }
    player.Send(all);
}

/// Every emoticon of the table is the player's here. The sender is the session's player, whatever the record names.
void HandlePlayEmoticonMsg(Player& player, const PlayEmoticon& request, uint32_t seq) {
    const auto* table = Yaml::Emotions::Instance();
    if (!table || !std::ranges::any_of(table->Emoticons, [&](const auto& row) { return row.Id == request.EmoticonId; }))
        return player.Refuse(Abort{LocalizedText::Entry("이 섬에서는 할 수 없는 일입니다.")}, seq,
                             "an emoticon that the island does not know");
    // An emoticon is a line of chat without words.
    if (!player.ChatLines.Take())
        return player.Refuse(Abort{LocalizedText::Entry("잠시 후에 다시 말해 주세요.")}, seq,
                             "an emoticon sent too soon");
    player.Island().BroadCast(PlayEmoticon{.EntityId = player.EntityId(), .EmoticonId = request.EmoticonId});
}

/// What a player draws on the ground is shown to everybody else on the island, in the name of the session's player
/// whatever the record names; the drawer's own client has drawn it already.
void HandlePlayerDrawLineMsg(Player& player, const PlayerDrawLine& request, uint32_t seq) {
    if (!player.KeepsPace(player.Strokes, seq)) return;
    const PlayerDrawLine stroke{.PlayerId = player.EntityId(), .DrawCommands = request.DrawCommands};
    for (const auto& other : player.Island().Players())
        if (other.get() != &player) other->Send(stroke);
}

void HandleSayMsg(Player& player, const SayInExclusiveChannel& request, uint32_t seq) {
    if (!IsPlayersOwnLine(request))
        return player.Refuse(Abort{LocalizedText::Entry("채팅으로 보낼 수 없는 내용입니다.")}, seq,
                             "a chat line: a player may only type or dictate on the island's channel");
    if (!player.ChatLines.Take())
        return player.Refuse(Abort{LocalizedText::Entry("잠시 후에 다시 말해 주세요.")}, seq,
                             "a chat line sent too soon");
    const auto& speaker = player.Context().AppearPlayer;
    SayInExclusiveChannel line = request;
    line.Message.EntityId = player.EntityId();
    line.Message.Speaker = RadioId{speaker.Name, speaker.Freq};
    // Every chat window orders its lines by their time: one from beyond this island's clock would stand below every
    // later line, as the newest, for as long as the window keeps it.
    const double now = Time::Unix();
    if (line.Message.Time > now + ClockLeewaySeconds) line.Message.Time = now;
    player.Island().BroadCast(line);
}

void HandleGetEstateLicensesMsg(Player& player, const GetEstateLicenses&, uint32_t seq) {
    player.Send(EstateLicenses{}, seq);
}

void HandleSetStorageItemMsg(Player& player, const SetStorageItem& request, uint32_t seq) {
    Storage storage{player.Context().Storage};
    storage.Data[request.Key] = request.Value;
    if (storage.Data.size() > Limits::StorageKeys || MeasureRecord(storage) > Limits::StorageSize)
        return player.Refuse(Abort{LocalizedText::Entry("이 섬에는 더 이상 기록할 수 없습니다.")}, seq,
                             "a stored value beyond what the island keeps for a player");

    player.Context().Storage = std::move(storage.Data);
    player.ContextChanged.Raise();
}

void HandleGetGrazedPetsMsg(Player& player, const GetGrazedPets&, uint32_t seq) {
    player.Send(GrazedPets{player.Island().GetGrazedPets()}, seq);
}

} // namespace

bool IsPlayersOwnLine(const Messages::SayInExclusiveChannel& line) {
    const auto& body = line.Message.Body;
    const auto* typed = body.As<Messages::RadioTalk>();
    const auto* spoken = body.As<Messages::RadioDictation>();
    const std::string* text = typed ? &typed->Text : spoken ? &spoken->Text : nullptr;
    return text && Utf8::Length(*text) <= Limits::ChatLineLength &&
           line.ChannelType == Shared::Chat::ChannelType::Region;
}

void Register(Player& player) {
    player.Serve(HandleGetQuestsMsg);
    player.Serve(HandleGetRecipesMsg);
    player.Serve(HandleGetArtifactBlueprintsMsg);
    player.Serve(HandleGetAvailableEmotionsMsg);
    player.Serve(HandleSayMsg);
    player.Serve(HandlePlayEmoticonMsg);
    player.Serve(HandlePlayerDrawLineMsg);
    player.Serve(HandleGetEstateLicensesMsg);
    player.Serve(HandleSetStorageItemMsg, Limits::LargeRequest);
    player.Serve(HandleGetGrazedPetsMsg);
}

} // namespace Tarvish::Offline::CatalogueRequests
