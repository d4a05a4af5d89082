#include "offline/player/StructureRequests.h"

#include "core/text/L10N.h"
#include "core/text/Utf8.h"
#include "data/islands/Naturals.h"
#include "data/items/Prototypes.h"
#include "data/items/Recipes.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "data/structures/PatternTextures.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/interaction/Touch.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/players/Entities.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/ArtifactActions.h"
#include "net/messages/structures/Building.h"
#include "net/messages/structures/Farming.h"
#include "net/messages/world/Terrain.h"
#include "offline/net/MeasureRecord.h"
#include "offline/player/Player.h"
#include "offline/world/BoardPicture.h"
#include "offline/world/Cheats.h"
#include "offline/world/ItemFacts.h"
#include "offline/world/PerformanceYaml.h"
#include "offline/world/World.h"

namespace Tarvish::Offline::StructureRequests {
namespace {

using namespace Messages;
using Shared::System::Interaction;

constexpr int FirstNaturalType = 10000;
constexpr float TileSize = 200;
constexpr float WashSeconds = 5;
// The client's own codes, beyond those of the online server.
constexpr Interaction ChangeDecoration{10267};
constexpr Interaction RemoveNatural{10268};

ArtifactManager& Structures(Player& player) {
    return player.Island().Artifacts();
}

/// Whatever the menu's rule, a structure or tree that the island does not know is left to the manager, which changes
/// nothing for it.
constexpr std::string_view AnyKind;
/// Kinds that no component names: a blueprint with musics, one with decoration recipes, and any that the island has.
constexpr std::string_view MusicBox = "#music", Decorated = "#decoration", AnyStanding = "#any";

/// The interaction ring keeps a target only this near the player, in world units, and its entries walk the player up
/// to the target before they are sent.
constexpr float RingReach = 2000;

/// A visitor acts on a thing within the ring's reach of where the visitor's own moves have put it; the host's own
/// client holds itself to the ring. `size` is in tiles.
bool IsWithinReach(const Player& player, Point2 tile, Point2 size = Point2::one) {
    const Vector2 centre = (tile.ToVector2() + size.ToVector2() * 0.5f) * TileSize;
    return player.IsLocalPlayer() || glm::distance(player.Standing(), centre) <= RingReach;
}

void RefuseAsTooFar(Player& player, uint32_t seq, std::string_view request) {
    player.Refuse(Abort{LocalizedText::Entry("너무 멀리 있습니다.")}, seq,
                  Concat(request, " from farther than the ring reaches"));
}

/// What the touch menu offers to change is all that may be changed: on an island that is not for editing, nothing,
/// whoever asks; elsewhere only what the structure's kind has, within the ring's reach. A refusal is answered, so that
/// the client can put back what it showed ahead of the answer.
bool MayChange(Player& player, uint32_t seq, std::string_view request, const std::string& entityId,
               std::string_view component = AnyKind) {
    bool allowed = player.Island().Mode() == ClusterMode::Editable, near = true;
    const AppearArtifact* placed = allowed ? Structures(player).Get(entityId) : nullptr;
    // What only one kind of structure does is asked of one that the island has: a structure that is gone, or never
    // was, is refused like any other, so that its sender hears back.
    if (allowed && !component.empty()) {
        const auto& kind = Yaml::ArtifactPrototypeDict::GetOrEmpty(placed ? placed->EntityType : 0);
        allowed = placed && (component == AnyStanding ? true
                             : component == MusicBox  ? !kind.musics.empty()
                             : component == Decorated ? Yaml::RecipeDict::HasDecoration(kind.name)
                                                      : kind.HasComponent(component));
    }
    if (allowed && placed) near = IsWithinReach(player, placed->Tile, placed->Size);
    if (!allowed)
        player.Refuse(Abort{LocalizedText::Entry("이 섬에서는 할 수 없는 일입니다.")}, seq,
                      Concat(request, ", which the island's menu does not offer there"));
    else if (!near)
        RefuseAsTooFar(player, seq, request);
    allowed = allowed && near;
    // Every change is told to everybody on the island.
    return allowed && player.KeepsPace(player.Changes, seq);
}

/// What came of an order that has no reply when it is carried out. Its sender's client waits for the structure's news:
/// where the structure stood as asked already, so that nobody was told anything, the sender alone is told how it
/// stands (its ring may have offered what another player had just done); where the order could not be kept, the sender
/// is told why.
void Answer(Player& player, uint32_t seq, const std::string& entityId, ArtifactManager::Outcome outcome) {
    using enum ArtifactManager::Outcome;
    const AppearArtifact* placed = Structures(player).Get(entityId);
    if (outcome == AsItWas && placed) {
        ArtifactState state = placed->States;
        ArtifactDisplay display = placed->Display;
        state.EntityId = display.EntityId = entityId;
        player.Send(state);
        player.Send(display);
    } else if (outcome != Changed) {
        player.Refuse(Abort{LocalizedText::Entry("이 섬에는 더 이상 놓을 수 없습니다.")}, seq,
                      "a change that the island has no room for");
    }
}

/// `placed` is null for a structure that the island does not know.
std::vector<int> InteractionsOf(const Yaml::ArtifactPrototype& kind, const AppearArtifact* placed, bool canEdit) {
    std::vector<int> menu;
    const auto offer = [&](bool applies, auto... interactions) {
        if (applies) (menu.push_back(static_cast<int>(interactions)), ...);
    };
    offer(canEdit, Interaction::DestructArtifact);
    offer(kind.HasComponent("Washable"), Interaction::Wash);
    offer(kind.HasComponent("Shelter"), Interaction::Rest);
    if (!canEdit) return menu;

    const bool isOpen = placed && placed->States.GateOpened, isPlaying = placed && placed->Display.Music;
    offer(kind.HasComponent("Growable"), Interaction::Plant);
    offer(kind.HasComponent("Modular"), Interaction::AddOnManage, Interaction::RemodelArtifact);
    // A house grows a storey at a time, up to the island's limit; the request's handler applies the same rule.
    offer(placed && kind.HasComponent("Modular") && placed->Stories && *placed->Stories < Limits::Stories,
          Interaction::ExtendFloor);
    offer(kind.HasComponent("Scribble"), Interaction::ScribbleDrawing, Interaction::ScribbleText);
    offer(placed && kind.HasComponent("Gate"), isOpen ? Interaction::CloseGate : Interaction::OpenGate);
    offer(kind.HasComponent("Mannequin"), Interaction::ChangeMannequinHead, Interaction::ChangeMannequinBody);
    offer(placed && !kind.musics.empty(), isPlaying ? Interaction::TurnOffMusic : Interaction::TurnOnMusic);
    offer(Yaml::RecipeDict::HasDecoration(kind.name), ChangeDecoration);
    return menu;
}

void HandleTouchMsg(Player& player, const Touch& touch, uint32_t seq) {
    if (touch.EntityType == 0) return;
    const bool canEdit = player.Island().Mode() == ClusterMode::Editable;

    Touched touched{.EntityId = touch.EntityId};
    if (Player* other = player.Island().FindPlayer(touch.EntityId); other && other != &player) {
        // Of another player, this island can show the profile that its figure carries; what else the ring offers
        // online (a whisper, a party, a report) only the online service answers.
        const auto& figure = other->Context().AppearPlayer;
        touched.EntityName = figure.Name;
        touched.Level = figure.Level;
        touched.Interactions = {static_cast<int>(Interaction::GetProfile)};
    } else if (touch.EntityType < FirstNaturalType) {
        if (const auto* blueprint = Yaml::ArtifactPrototypeDict::GetBlueprint(touch.EntityType)) {
            touched.EntityName = LocalizedText::Of(blueprint->name);
            touched.Interactions = InteractionsOf(Yaml::ArtifactPrototypeDict::GetOrEmpty(touch.EntityType),
                                                  Structures(player).Get(touch.EntityId), canEdit);
        }
        touched.Mannequin = Structures(player).GetMannequin(touch.EntityId);
    } else if (DataHelper::IsNaturalObject(touch.EntityType)) {
        if (const auto* natural = Yaml::NaturalDict::Get(touch.EntityType))
            touched.EntityName = LocalizedText::Of(natural->name);
        if (canEdit) touched.Interactions = {static_cast<int>(RemoveNatural)};
    }
    player.Send(touched, seq);
    player.ContextChanged.Raise();
}

void HandleRestOnMsg(Player& player, const RestOn& request, uint32_t seq) {
    player.Send(OK{}, seq);
    // The rest is told as every server tells it, so that what waits for a rest hears of it.
    player.Send(ArtifactResponse{.ArtifactId = request.EntityId, .Action = "rest", .Success = true});
    player.ContextChanged.Raise();
}

void HandleWashMsg(Player& player, const Wash&, uint32_t seq) {
    player.Send(Timer{WashSeconds}, seq);
    player.ContextChanged.Raise();
}

void HandlePlantSeedMsg(Player& player, const PlantSeed& request, uint32_t seq) {
    if (!MayChange(player, seq, "planting", request.EntityId, "Growable")) return;
    // Sown, the field itself tells of it; a seed that is not in the bag, or grows nothing here, is answered.
    const Item* seed = player.Context().FindItem(request.SeedItemId);
    if (!seed || !Structures(player).SeedPlant(request.EntityId, seed->Prototype))
        player.Refuse(Abort{LocalizedText::Entry("가방에 심을 수 있는 씨앗이 없습니다.")}, seq,
                      "a seed that grows nothing");
}

void HandleChargeEffectMsg(Player& player, const ChargeEffect& request, uint32_t seq) {
    // The burner's selector offers only incense from the bag: what its kind's table calls incense.
    const Item* incense = player.Context().FindItem(request.ItemId);
    const auto* kind = incense ? Yaml::PrototypeYaml::GetItemPrototype(incense->Prototype) : nullptr;
    if (!kind || !kind->Tags.contains("incense_store"))
        return player.Refuse(Abort{LocalizedText::Entry("가방에 태울 수 있는 향이 없습니다.")}, seq,
                             "charging an effect without incense");
    if (!MayChange(player, seq, "charging an effect", request.EntityId, "Effector")) return;
    if (Structures(player).ChargeEffect(request.EntityId) == ArtifactManager::Outcome::Changed)
        player.Send(OK{}, seq);
    else
        Answer(player, seq, request.EntityId, ArtifactManager::Outcome::Failed);
}

/// What the board's own popups let a player leave there: a text of a few lines where the board takes text, and a
/// drawing where it has a canvas.
bool IsFitFor(const AppearArtifact* board, const Scribble& scribble) {
    const auto& surface = board ? Yaml::ArtifactPrototypeDict::GetOrEmpty(board->EntityType).scribble : std::nullopt;
    if (!surface) return false;
    const std::string_view text(reinterpret_cast<const char*>(scribble.Data.data()), scribble.Data.size());
    switch (scribble.Type) {
    case Shared::MessageBoard::Drawing::Text:
        return surface->text && Utf8::IsValid(text) && Utf8::Length(text) <= Limits::BoardTextLength;
    case Shared::MessageBoard::Drawing::Canvas: return surface->canvas.width >= 1 && surface->canvas.height > 0;
    default: return false;
    }
}

/// Every client decodes the picture that a board keeps; it is the size of the board's canvas and has no more frames
/// than the board shows, as the drawing popup makes it.
bool FitsCanvas(const AppearArtifact& board, const Scribble& scribble) {
    const std::string_view bytes(reinterpret_cast<const char*>(scribble.Data.data()), scribble.Data.size());
    return BoardPicture::Fits(bytes, Yaml::ArtifactPrototypeDict::GetOrEmpty(board.EntityType).scribble->canvas);
}

void HandleGetAddOnsMsg(Player& player, const GetAddOns& request, uint32_t seq) {
    AddOns addOns = Structures(player).GetAddons(request.EntityId);
    // A saved building holds its add-ons' names in the language that the game had when each was made.
    for (auto entry = addOns._AddOns.begin(); entry != addOns._AddOns.end(); ++entry)
        Cheats::RetellTexts(entry.value());
    player.Send(addOns, seq);
}

/// An add-on comes from the bag, where it stays, or from another place on the same structure; only what the add-on
/// selector offers, an item that is made to go on a building, is one.
const Item* FindAddOnItem(Player& player, const AddOns& current, const std::string& itemId) {
    const Item* carried = player.Context().FindItem(itemId);
    if (carried) return PerformanceYaml::GetAddOn(carried->Prototype) ? carried : nullptr;
    for (const auto& [slot, item] : current._AddOns) {
        if (item.Id == itemId) return &item;
    }
    return nullptr;
}

void HandlePlaceAddOnsMsg(Player& player, const PlaceAddOns& request, uint32_t seq) {
    if (!MayChange(player, seq, "placing add-ons", request.EntityId, "Modular")) return;
    const auto refuse = [&](std::string_view why) {
        player.Refuse(Abort{LocalizedText::Entry("이 섬에서는 할 수 없는 일입니다.")}, seq, why);
    };
    // A building has a few dozen places; more than a bag holds names none.
    if (request.AddOnPlacements.size() > Limits::BagItems) return refuse("add-ons for more places than a bag holds");
    const AddOns current = Structures(player).GetAddons(request.EntityId);
    AddOns placements;
    size_t size = 0;
    for (const auto& [slot, itemId] : request.AddOnPlacements) {
        const Item* item = FindAddOnItem(player, current, itemId);
        if (!item) continue;
        // One large item named for every slot must not be copied that often.
        if ((size += MeasureRecord(*item)) > Limits::StructureRecordSize) return refuse("add-ons too large to keep");
        placements._AddOns[slot] = *item;
    }
    if (!Structures(player).PlaceAddOns(request.EntityId, placements)) return refuse("add-ons that do not fit");
    player.Send(placements, seq);
}

void ReplyOutcome(Player& player, bool succeeded, uint32_t seq) {
    if (succeeded)
        player.Send(OK{}, seq);
    else
        player.Send(Abort{LocalizedText::Entry("마네킹에 입히거나 벗길 수 없습니다.")}, seq);
}

/// The mannequin's selector offers, for a slot, the clothes made for it that the player is not wearing.
bool FitsMannequin(const PlayerContext& character, const Item& item, std::string_view slot) {
    if (std::ranges::any_of(character.EquippedItems, [&](const auto& worn) { return worn.second == item.Id; }))
        return false;
    const auto* armor = PerformanceYaml::GetArmor(item.Prototype);
    const auto madeFor = [&](std::string_view kind) { return armor && armor->Slot == kind; };
    return slot == "head" ? madeFor("head") : madeFor("body") || madeFor("hoody");
}

void HandleChangeMannequinMsg(Player& player, const ChangeMannequinDisplay& request, uint32_t seq) {
    if (!MayChange(player, seq, "dressing a mannequin", request.EntityId, "Mannequin")) return;
    const Item* item = player.Context().FindItem(request.ItemId);
    if (!item || !FitsMannequin(player.Context(), *item, request.Slot)) return ReplyOutcome(player, false, seq);
    // Whoever touches the mannequin is shown the clothes' name and description: those of their kind, whatever the
    // record that a visitor brought says.
    Item worn = *item;
    Cheats::RetellTexts(worn);
    ReplyOutcome(player, Structures(player).ChangeMannequin(request.EntityId, request.Slot, worn), seq);
}

void HandleTakeOutItemMsg(Player& player, const TakeOutItem& request, uint32_t seq) {
    if (!MayChange(player, seq, "undressing a mannequin", request.EntityId, "Mannequin")) return;
    // A mannequin holds two items; no more are looked for.
    if (request.ItemIds.size() > Limits::BagItems)
        return player.Refuse(Abort{LocalizedText::Entry("가방에 그만큼의 아이템이 없습니다.")}, seq,
                             "taking out more items than a bag holds");
    ReplyOutcome(player, Structures(player).TakeOutItems(request.EntityId, request.ItemIds), seq);
}

/// These have no reply when they are carried out: the island's events tell every client what changed, the one who asked
/// too, whose client waits for that news. A refusal is answered.
void RegisterOrders(Player& to) {
    to.Serve(+[](Player& player, const DestructArtifact& it, uint32_t seq) {
        if (!MayChange(player, seq, "removing a structure", it.EntityId)) return;
        // Another player took it down first: the sender alone is told that it is gone, as a client whose view still
        // holds it waits for that news.
        if (!Structures(player).Get(it.EntityId)) return player.Send(DisappearEntity{it.EntityId});
        player.Island().DestructArtifact(it.EntityId);
    });
    to.Serve(+[](Player& player, const ExtendFloor& it, uint32_t seq) {
        if (!MayChange(player, seq, "adding a storey", it.EntityId, "Modular")) return;
        // A building as high as one may be gets no storey more, and its builder is told why.
        if (const AppearArtifact* building = Structures(player).Get(it.EntityId);
            building && building->Stories && *building->Stories >= Limits::Stories)
            return player.Refuse(Abort{LocalizedText::Entry("더 이상 증축할 수 없습니다.")}, seq,
                                 "adding a storey to a building of the most storeys");
        if (!player.Island().ExtendFloor(it.EntityId, it.WithRoof))
            player.Refuse(Abort{LocalizedText::Entry("더 이상 증축할 수 없습니다.")}, seq,
                          "adding a storey to a building that takes none");
    });
    to.Serve(+[](Player& player, const DisappearEntityOnTile& it, uint32_t seq) {
        // A tree or a rock is named by its tile alone.
        if (player.Island().Mode() == ClusterMode::Editable && !IsWithinReach(player, it.Tile))
            return RefuseAsTooFar(player, seq, "removing a natural object");
        if (!MayChange(player, seq, "removing a natural object", it.EntityId)) return;
        const Garden::Removal removal = player.Island().DestroyNatural(it.Tile);
        // Another player took it first: the sender alone is told that it is gone, and nothing is kept.
        if (removal == Garden::Removal::NothingThere) player.Send(DisappearEntityOnTile{.Tile = it.Tile});
        if (removal == Garden::Removal::OffTheIsland)
            player.Refuse(Abort{LocalizedText::Entry("이 섬에서는 할 수 없는 일입니다.")}, seq,
                          "removing a natural object off the island");
    });
    to.Serve(
        +[](Player& player, const Scribble& it, uint32_t seq) {
            const AppearArtifact* board = Structures(player).Get(it.EntityId);
            if (!IsFitFor(board, it))
                return player.Refuse(Abort{LocalizedText::Entry("이 섬에서는 할 수 없는 일입니다.")}, seq,
                                     "a board's text or drawing that its popups do not make");
            if (!MayChange(player, seq, "writing on a board", it.EntityId, "Scribble") ||
                !player.KeepsPace(player.Drawings, seq))
                return;
            // Read only at a drawing's pace, since it is decoded to be measured.
            if (it.Type == Shared::MessageBoard::Drawing::Canvas && !FitsCanvas(*board, it))
                return player.Refuse(Abort{LocalizedText::Entry("이 표지판에 맞지 않는 그림입니다.")}, seq,
                                     "a picture that is not of the board's canvas, or no picture");
            Answer(player, seq, it.EntityId, Structures(player).Scribble(it));
        },
        Limits::LargeRequest);
    to.Serve(+[](Player& player, const Display& it, uint32_t seq) {
        if (!MayChange(player, seq, "changing a decoration", it.EntityId, Decorated)) return;
        Answer(player, seq, it.EntityId, Structures(player).ChangeDecoration(it.EntityId));
    });
    // The remodelling popup sends a structure's whole look with its part textures changed (on the creative island
    // anything whose model takes a pattern may wear one); the textures are all that remodelling changes, so the rest
    // of the look stays as the island has it, whatever a client sends. Each is one of the popup's patterns, which every
    // client then loads by its name.
    to.Serve(+[](Player& player, const ArtifactDisplay& it, uint32_t seq) {
        const auto isOffered = [](const auto& part) {
            return part.second.empty() ||
                   std::ranges::find(Yaml::PatternTextures, part.second) != Yaml::PatternTextures.end();
        };
        if (!std::ranges::all_of(it.Textures, isOffered))
            return player.Refuse(Abort{LocalizedText::Entry("이 섬에서는 할 수 없는 일입니다.")}, seq,
                                 "a pattern that the remodelling popup does not offer");
        if (!MayChange(player, seq, "remodelling", it.EntityId, AnyStanding)) return;
        Answer(player, seq, it.EntityId, Structures(player).ChangeTextures(it.EntityId, it.Textures));
    });
    to.Serve(+[](Player& player, const OpenGate& it, uint32_t seq) {
        if (!MayChange(player, seq, "opening a gate", it.EntityId, "Gate")) return;
        Answer(player, seq, it.EntityId, Structures(player).OpenGate(it.EntityId, true));
    });
    to.Serve(+[](Player& player, const CloseGate& it, uint32_t seq) {
        if (!MayChange(player, seq, "closing a gate", it.EntityId, "Gate")) return;
        Answer(player, seq, it.EntityId, Structures(player).OpenGate(it.EntityId, false));
    });
    to.Serve(+[](Player& player, const TurnOnMusic& it, uint32_t seq) {
        if (!MayChange(player, seq, "playing music", it.EntityId, MusicBox)) return;
        Answer(player, seq, it.EntityId, Structures(player).TurnOnMusic(it.EntityId));
    });
    to.Serve(+[](Player& player, const TurnOffMusic& it, uint32_t seq) {
        if (!MayChange(player, seq, "stopping music", it.EntityId, MusicBox)) return;
        Answer(player, seq, it.EntityId, Structures(player).TurnOffMusic(it.EntityId));
    });
    to.Serve(HandlePlantSeedMsg);
}

} // namespace

void Register(Player& player) {
    player.Serve(HandleTouchMsg);
    player.Serve(HandleRestOnMsg);
    player.Serve(HandleWashMsg);
    player.Serve(HandleChargeEffectMsg);
    player.Serve(HandleGetAddOnsMsg);
    player.Serve(HandlePlaceAddOnsMsg, 4 * Limits::Request);
    player.Serve(HandleChangeMannequinMsg);
    player.Serve(HandleTakeOutItemMsg);
    RegisterOrders(player);
}

} // namespace Tarvish::Offline::StructureRequests
