#include "offline/player/CheatCommands.h"

#include "core/text/Strings.h"
#include "data/islands/Naturals.h"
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
#include "offline/world/Placement.h"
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
    bool IsVisitor() const { return !Caller.IsLocalPlayer(); }
    /// Tells the sender, whose console prints it and whose screen shows it, why its command changed nothing.
    void Refuse(LocalizedText reason, std::string_view why) const {
        Caller.Refuse(Error{"Cheat", std::move(reason)}, Seq, Concat("the command ", Word(0), ": ", why));
    }
    /// A line whose words name nothing that the command can act on.
    void RefuseUnread(std::string_view why) const {
        Refuse(LocalizedText::Entry("{0} 명령을 읽을 수 없습니다.", {Word(0)}), why);
    }
};

/// Who may give a command. The host's developer tools work anywhere on its own island, and the creative island is
/// everybody's to build on; what it shares out is bounded for each visitor when it is used.
enum class Rule {
    /// Moves only the sender, as the map offers on every local island: anybody.
    Anyone,
    /// Recolours what the sender has, as the bag offers on every local island: anybody, but a visitor at the pace of
    /// its changes, since what it wears is shown again to everybody each time.
    OwnThings,
    /// Makes things from nothing, which only developer tools do: the host anywhere, a visitor on the creative island.
    MakesOnTheCreativeIsland,
    /// Changes the island: anybody on the creative island, nobody on a saved world.
    EditsTheIsland,
    /// The host's pasture: the host anywhere, a visitor on the creative island.
    Pasture,
    /// Shared by everybody on the island, or taken from the host's: the host's alone.
    HostOnly,
};

/// What a visitor changes on the island is told to everybody, so it keeps a pace; the host's own building does not.
bool KeepsPace(const Command& command, Rule rule) {
    if (rule == Rule::Anyone || !command.IsVisitor() || command.Caller.Changes.Take()) return true;
    command.Refuse(LocalizedText::Entry("잠시 후에 다시 해 주세요."), "a change sent too soon");
    return false;
}

bool Permits(const Command& command, Rule rule) {
    const bool editable = command.Caller.Island().Mode() == ClusterMode::Editable;
    switch (rule) {
    case Rule::Anyone:
    case Rule::OwnThings: return true;
    case Rule::EditsTheIsland:
        if (editable) return true;
        command.Refuse(LocalizedText::Entry("이 섬은 편집할 수 없어 {0} 명령을 따를 수 없습니다.", {command.Word(0)}),
                       "this island is not for editing");
        return false;
    case Rule::MakesOnTheCreativeIsland:
    case Rule::Pasture:
        if (editable || !command.IsVisitor()) return true;
        break;
    case Rule::HostOnly:
        if (!command.IsVisitor()) return true;
        break;
    }
    command.Refuse(LocalizedText::Entry("섬의 주인만 할 수 있는 일입니다."), "only the host may");
    return false;
}

/// m X Y: moves only its sender, and only onto a tile of the island where a character can stand.
void Teleport(const Command& command) {
    const auto x = command.Number(1), y = command.Number(2);
    if (!x || !y) return command.RefuseUnread("no tile");
    const TerrainData& terrain = command.Caller.Island().Terrain();
    if (*x < 0 || *y < 0 || *x >= terrain.Width || *y >= terrain.Height)
        return command.Refuse(LocalizedText::Entry("섬 밖으로는 갈 수 없습니다."), "a tile off the island");
    if (!command.Caller.CanStandAt((Point2(*x, *y).ToVector2() + 0.5f) * Player::TileSize))
        return command.Refuse(LocalizedText::Entry("먼 바다로는 갈 수 없습니다."), "a tile on the open sea");
    command.Caller.PutAt({*x, *y});
}

/// it PROTOTYPE LEVEL [COUNT]
void MakeItems(const Command& command) {
    const auto level = command.Number(2);
    const int asked = command.Number(3).value_or(0);
    const int count = asked == 0 ? 1 : asked;
    if (!level || count < 0) return command.RefuseUnread("no level, or a count below none");
    if (!BagRequests::HasRoomFor(command.Caller, count))
        return command.Caller.Send(Abort{LocalizedText::Entry("가방에 빈 공간이 부족합니다.")}, command.Seq);

    std::vector<Item> items;
    for (int i = 0; i < count; ++i) {
        auto item = Cheats::MakeItem(command.Word(1), *level);
        if (!item) return command.RefuseUnread("an item that the tables do not know");
        items.push_back(std::move(*item));
    }
    command.Caller.Send(Info{LocalizedText::Entry("{0} {1}개 획득", {items[0].Name, count})}, command.Seq);
    BagRequests::AddItems(command.Caller, std::move(items));
}

/// Whether a visitor may take one more of what the island shares: a few for each, and half for all of them together.
bool HasVisitorsShare(const Command& command, size_t own, size_t allVisitors, size_t ofOne, size_t ofAll) {
    if (!command.IsVisitor() || (own < ofOne && allVisitors < ofAll)) return true;
    command.Refuse(LocalizedText::Entry("방문객이 쓸 수 있는 자리를 모두 썼습니다."), "more than a visitor's share");
    return false;
}

/// prop TYPE OPTION:VALUE ...
void Build(const Command& command) {
    World& world = command.Caller.Island();
    const auto& founder = command.Caller.EntityId();
    const auto [own, visitors] = world.CountFounded(founder);
    if (!HasVisitorsShare(command, own, visitors, Limits::StructuresOfAVisitor, Limits::StructuresOfAllVisitors))
        return;

    std::optional<Cheats::MadeArtifact> made;
    try {
        made = Cheats::MakeAppearArtifact(command.Words, {world.Terrain().Width, world.Terrain().Height});
    } catch (const std::invalid_argument& malformed) {
        // A stranger's typing, not a fault of ours.
        return command.Refuse(LocalizedText::Entry("{0} 명령을 읽을 수 없습니다.", {command.Word(0)}),
                              malformed.what());
    }
    if (!made) return command.RefuseUnread("a structure that the tables do not know");
    // Whoever puts it up on the creative island founded it, as the guide's building steps and the site's effects read.
    made->Artifact.FounderEntityId = founder;
    // Else one fence could take a field's worth of the island, and a visitor's share all the room that the host keeps.
    if (auto refusal = command.IsVisitor() ? Placement::ShapeRefusal(made->Artifact) : std::nullopt)
        return command.Refuse(std::move(*refusal), "a size that the build panel does not give");
    // The builder's client has already checked the place against its own tiles; the island checks it again against
    // what stands there, since a client's tiles may have lost a structure that the island keeps.
    if (auto refusal = Placement::Refusal(made->Artifact, world.Artifacts().All()))
        return command.Refuse(std::move(*refusal), "a place where the structure may not stand");
    // The host's own build grid lets nothing stand where something grows, so the host's request is held to that too,
    // and both players' grids and the island give one answer for a tile. The rest of the ground binds a visitor: the
    // host's developer tools build into the shallows and on the beach.
    if (auto refusal = command.IsVisitor() ? Placement::GroundRefusal(made->Artifact, world.Ground())
                                           : Placement::GrowthRefusal(made->Artifact, world.Ground()))
        return command.Refuse(std::move(*refusal), "ground where the build grid lets nothing stand");
    if (!world.ConstructArtifact(std::move(made->Artifact), made->AddOns))
        command.Caller.Send(Abort{LocalizedText::Entry("이 섬에는 더 이상 놓을 수 없습니다.")}, command.Seq);
}

/// it_color ITEM
void Recolor(const Command& command) {
    Item* item = command.NamedItem();
    const auto* prototype = item ? Yaml::PrototypeYaml::GetItemPrototype(item->Prototype) : nullptr;
    if (!prototype) return command.Refuse(LocalizedText::Entry("가방에 없는 아이템입니다."), "an item not in the bag");

    Player& player = command.Caller;
    Cheats::ApplyDefaultColors(*item, *prototype, Random::Range(0, std::numeric_limits<int>::max()));
    player.Send(InventoryUpdated{.EntityId = player.EntityId(), .Items = {*item}});
    const auto& worn = player.Context().EquippedItems;
    if (std::any_of(worn.begin(), worn.end(), [&](const auto& slot) { return slot.second == item->Id; }))
        BagRequests::BroadCastLook(player);
}

/// natural X Y TYPE: one of the natural objects that the build panel offers; a visitor's on a tile where the panel
/// lets it grow.
void AddNatural(const Command& command) {
    const auto x = command.Number(1), y = command.Number(2), type = command.Number(3);
    const auto* kind = type && DataHelper::IsNaturalObject(*type) ? Yaml::NaturalDict::Get(*type) : nullptr;
    if (!x || !y || !kind || !kind->is_craft) return command.RefuseUnread("no tile, or a natural object not offered");
    World& world = command.Caller.Island();
    const auto refusal = command.IsVisitor()
                             ? Placement::NaturalRefusal({*x, *y}, world.Artifacts().All(), world.Ground())
                             : std::nullopt;
    if (refusal) return command.Refuse(*refusal, "a tile where nothing may grow");
    if (!world.AddNatural({*x, *y}, *type))
        command.Refuse(LocalizedText::Entry("섬 밖에는 지을 수 없습니다."), "a tile off the island");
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
    if (!item) return command.Refuse(LocalizedText::Entry("가방에 없는 아이템입니다."), "an item not in the bag");
    // The pet that the reins hold goes out.
    std::optional<Pet> pet = Cheats::PetOfReins(*item);
    if (!pet) return command.Refuse(LocalizedText::Entry("방목할 수 없는 아이템입니다."), "an item that holds no pet");

    World& world = command.Caller.Island();
    const auto& pets = world.GetGrazedPets();
    // The pet takes the id of its reins, and two pets of one id would be one to the pasture's clients.
    if (std::ranges::find(pets, item->Id, &Pet::EntityId) != pets.end())
        return command.Refuse(LocalizedText::Entry("이미 방목 중인 동물입니다."), "a pet of an id that already grazes");
    const auto own = std::ranges::count(pets, command.Caller.EntityId(), &Pet::TamerEntityId);
    const auto visitors =
        std::ranges::count_if(pets, [&](const Pet& grazing) { return world.IsVisitors(grazing.TamerEntityId); });
    if (!HasVisitorsShare(command, own, visitors, Limits::GrazedPetsOfAVisitor, Limits::GrazedPetsOfAllVisitors))
        return;

    pet->TamerEntityId = command.Caller.EntityId();
    pet->Stat.GrazedAt = Time::Unix();
    if (world.AddGrazedPet(*pet, *item))
        BagRequests::RemoveItems(command.Caller, {item->Id});
    else
        command.Caller.Send(Abort{LocalizedText::Entry("이 섬에는 더 이상 놓을 수 없습니다.")}, command.Seq);
}

std::optional<Pet> FindGrazing(const World& island, const std::string& petId) {
    const auto& pets = island.GetGrazedPets();
    const auto found = std::ranges::find(pets, petId, &Pet::EntityId);
    return found == pets.end() ? std::nullopt : std::optional(*found);
}

/// A visitor's pet that the host takes off gives its reins back to the visitor who put it out: into its bag on the
/// island, or into the character that the island keeps for a visitor who has left, for when it comes back. A bag
/// without room, or a visitor no longer kept, loses only the visit's copy: a visit never changes the visitor's own
/// save.
void GiveBackToVisitor(World& island, const std::string& visitorId, std::optional<Item> reins) {
    if (!reins) return;
    if (Player* visitor = island.FindPlayer(visitorId)) {
        if (BagRequests::HasRoomFor(*visitor, 1)) BagRequests::AddItems(*visitor, {std::move(*reins)});
        return;
    }
    PlayerContext* kept = island.KeptVisitor(visitorId);
    if (kept && kept->InventoryItems.size() < Limits::BagItems) kept->InventoryItems.push_back(std::move(*reins));
}

/// remove_grazing PET
/// Only the island's own player takes pets off its pasture: a visitor is shown no removal. An id is one word, so a
/// line with more words names no pet. A pet that the player put out gives its reins back into the bag, which must have
/// room; one that a visitor put out gives them back to that visitor.
void StopGrazing(const Command& command) {
    World& island = command.Caller.Island();
    const std::string& petId = command.Word(1);
    const std::optional<Pet> pet = command.Words.size() == 2 ? FindGrazing(island, petId) : std::nullopt;
    if (!pet) return command.Refuse(LocalizedText::Entry("방목 중인 동물이 아닙니다."), "a pet that does not graze");
    // Pets put out before their tamer was kept were the island's own player's.
    const bool own = pet->TamerEntityId.empty() || pet->TamerEntityId == command.Caller.EntityId();
    if (own && !BagRequests::HasRoomFor(command.Caller, 1))
        return command.Caller.Send(Abort{LocalizedText::Entry("가방에 빈 공간이 부족합니다.")}, command.Seq);
    std::optional<Item> reins = island.RemoveGrazedPet(petId);
    if (!own) return GiveBackToVisitor(island, pet->TamerEntityId, std::move(reins));
    // A pet put out to graze before its reins were kept gets a new pair of the kind that binds it.
    if (!reins)
        if (const auto prototype = PerformanceYaml::FindReinsOf(pet->EntityType))
            reins = Cheats::MakeItem(*prototype, 1);
    if (reins) BagRequests::AddItems(command.Caller, {std::move(*reins)});
}

struct Entry {
    std::string_view Word;
    Rule Rule;
    void (*Run)(const Command&);
};

constexpr Entry Commands[] = {
    {"m", Rule::Anyone, Teleport},
    {"it", Rule::MakesOnTheCreativeIsland, MakeItems},
    {"immortal", Rule::EditsTheIsland, Build},
    {"prop", Rule::EditsTheIsland, Build},
    {"it_color", Rule::OwnThings, Recolor},
    {"natural", Rule::EditsTheIsland, AddNatural},
    {"weather", Rule::HostOnly, DrawWeather},
    {"pet_grazing", Rule::Pasture, Graze},
    {"remove_grazing", Rule::HostOnly, StopGrazing},
};

void HandleCheatMsg(Player& player, const Cheat& request, uint32_t seq) {
    const auto line = Strings::ToLower(request._Cheat);
    const Command command{player, Words(line, " "), seq};
    // A console waits for its answer: a word that the island does not know is refused as any other command.
    const auto entry =
        command.Words.empty() ? std::end(Commands) : std::ranges::find(Commands, command.Words[0], &Entry::Word);
    if (entry == std::end(Commands))
        return command.Refuse(LocalizedText::Entry("이 섬에서는 할 수 없는 일입니다."),
                              "a command that the island does not know");
    if (Permits(command, entry->Rule) && KeepsPace(command, entry->Rule)) entry->Run(command);
    player.ContextChanged.Raise();
}

} // namespace

void Register(Player& player) {
    player.Serve(HandleCheatMsg);
}

} // namespace Tarvish::Offline::CheatCommands
