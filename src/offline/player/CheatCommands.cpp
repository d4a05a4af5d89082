#include "offline/player/CheatCommands.h"

#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/items/Prototypes.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/session/Developer.h"
#include "net/messages/session/Replies.h"
#include "offline/player/BagRequests.h"
#include "offline/player/Player.h"
#include "offline/world/Cheats.h"
#include "offline/world/PerformanceYaml.h"
#include "offline/world/World.h"

namespace Tarvish::Offline::CheatCommands {
namespace {

using namespace Messages;

struct Command {
    Player& Caller;
    std::vector<std::string_view> Words;
    uint32_t Seq;

    /// Empty when there are fewer words.
    std::string Word(size_t index) const { return index < Words.size() ? std::string(Words[index]) : ""; }
    std::optional<int> Number(size_t index) const { return Strings::TryInt(Word(index)); }
    Item* NamedItem() const { return Words.size() > 1 ? Caller.Context().FindItem(Word(1)) : nullptr; }
    void Refuse(std::string reason) const { Caller.Send(Abort{std::move(reason)}, Seq); }
    /// Tells the sender, whose console prints it, why its command changed nothing.
    void RefuseAsError(std::string reason) const { Caller.Send(Error{"Cheat", std::move(reason)}, Seq); }
};

/// m X Y: moves only its sender, and only onto a tile of the island.
void Teleport(const Command& command) {
    const auto x = command.Number(1), y = command.Number(2);
    if (!x || !y) return;
    const TerrainData& terrain = command.Caller.Island().Terrain();
    if (*x < 0 || *y < 0 || *x >= terrain.Width || *y >= terrain.Height) return;
    command.Caller.Send(Teleported{{*x, *y}, Shared::Teleport::TeleportType::Unknown});
}

/// it PROTOTYPE LEVEL [COUNT]
void MakeItems(const Command& command) {
    const auto level = command.Number(2);
    const int asked = command.Number(3).value_or(0);
    const int count = asked == 0 ? 1 : asked;
    if (!level || count < 0) return;
    if (!BagRequests::HasRoomFor(command.Caller, count))
        return command.Refuse(L10N::T::_("가방에 빈 공간이 부족합니다."));

    std::vector<Item> items;
    for (int i = 0; i < count; ++i) {
        auto item = Cheats::MakeItem(command.Word(1), *level);
        if (!item) return;
        items.push_back(std::move(*item));
    }
    command.Caller.Send(Info{L10N::T::_("{0} {1}개 획득", items[0].Name, count)}, command.Seq);
    BagRequests::AddItems(command.Caller, std::move(items));
}

/// Building and planting by command is the creative island's build panel; a saved world is changed only by playing.
bool MayEdit(const Command& command) {
    if (command.Caller.Island().Mode() == ClusterMode::Editable) return true;
    command.RefuseAsError(L10N::T::_("이 섬은 편집할 수 없어 {0} 명령을 따를 수 없습니다.", command.Word(0)));
    if (!command.Caller.RefusedChangeLogged) {
        command.Caller.RefusedChangeLogged = true;
        Log::Warning(Concat("Refused the command ", command.Word(0), " from ", command.Caller.Peer().Address,
                            ": this island is not for editing; later refusals are not logged"));
    }
    return false;
}

/// prop TYPE OPTION:VALUE ...
void Build(const Command& command) {
    if (!MayEdit(command)) return;
    World& world = command.Caller.Island();
    auto made = Cheats::MakeAppearArtifact(command.Words, {world.Terrain().Width, world.Terrain().Height});
    // Whoever puts it up on the creative island founded it, as the guide's building steps and the site's effects read.
    if (made) made->Artifact.FounderEntityId = command.Caller.EntityId();
    if (made && !world.ConstructArtifact(std::move(made->Artifact), made->AddOns))
        command.Refuse(L10N::T::_("이 섬에는 더 이상 놓을 수 없습니다."));
}

/// it_color ITEM
void Recolor(const Command& command) {
    Item* item = command.NamedItem();
    const auto* prototype = item ? Yaml::PrototypeYaml::GetItemPrototype(item->Prototype) : nullptr;
    if (!prototype) return;

    Player& player = command.Caller;
    Cheats::ApplyDefaultColors(*item, *prototype, Random::Range(0, std::numeric_limits<int>::max()));
    player.Send(InventoryUpdated{.EntityId = player.EntityId(), .Items = {*item}});
    const auto& worn = player.Context().EquippedItems;
    if (std::any_of(worn.begin(), worn.end(), [&](const auto& slot) { return slot.second == item->Id; }))
        BagRequests::BroadCastLook(player);
}

/// natural X Y TYPE
void AddNatural(const Command& command) {
    if (!MayEdit(command)) return;
    const auto number = [&](size_t index) { return command.Number(index).value_or(0); };
    command.Caller.Island().AddNatural({number(1), number(2)}, number(3));
}

/// weather
void DrawWeather(const Command& command) {
    std::vector<std::string> others{"sunny", "cloudy", "rainy", "heavy_rainy", "snowy", "heavy_snowy"};
    World& world = command.Caller.Island();
    std::erase(others, world.Weather());
    world.ChangeWeather(others[Random::Range(0, static_cast<int>(others.size()))]);
}

/// pet_grazing ITEM
void Graze(const Command& command) {
    // An item id is one word; more words name no item.
    const Item* item = command.Words.size() == 2 ? command.NamedItem() : nullptr;
    const auto* rein = item ? PerformanceYaml::GetRein(item->Prototype) : nullptr;
    if (!rein) return;

    const Pet pet{.EntityId = item->Id,
                  .EntityType = static_cast<uint16_t>(rein->PetEntityType),
                  .Name = rein->PetName.ToString(),
                  .Stat = {.PlaybackRate = rein->PlaybackRate, .GrazedAt = Time::Unix()}};
    if (command.Caller.Island().AddGrazedPet(pet))
        BagRequests::RemoveItems(command.Caller, {pet.EntityId});
    else
        command.Refuse(L10N::T::_("이 섬에는 더 이상 놓을 수 없습니다."));
}

/// remove_grazing PET
/// Only the island's own player takes pets off its pasture: a visitor is shown no removal, and may remove none. An id
/// is one word, so a line with more words names no pet.
void StopGrazing(const Command& command) {
    if (command.Words.size() != 2) return;
    if (!command.Caller.IsLocalPlayer()) {
        if (!command.Caller.RefusedChangeLogged) {
            command.Caller.RefusedChangeLogged = true;
            Log::Warning(Concat("Refused removing a grazing pet for ", command.Caller.Peer().Address,
                                ": only the host may; later refusals are not logged"));
        }
        return;
    }
    command.Caller.Island().RemoveGrazedPet(command.Word(1));
}

constexpr std::pair<std::string_view, void (*)(const Command&)> Commands[] = {
    {"m", Teleport},          {"it", MakeItems},      {"immortal", Build},
    {"prop", Build},          {"it_color", Recolor},  {"natural", AddNatural},
    {"weather", DrawWeather}, {"pet_grazing", Graze}, {"remove_grazing", StopGrazing},
};

void HandleCheatMsg(Player& player, const Cheat& request, uint32_t seq) {
    const auto line = Strings::ToLower(request._Cheat);
    const Command command{player, Words(line, " "), seq};
    if (command.Words.empty()) return;

    for (const auto& [word, run] : Commands) {
        if (word == command.Words[0]) run(command);
    }
    player.ContextChanged.Raise();
}

} // namespace

void Register(Player& player) {
    player.Serve(HandleCheatMsg);
}

} // namespace Tarvish::Offline::CheatCommands
