/*
 * Turns the to-do entries of a guide file into live to-do objects. An entry is read from JSON, its
 * type is looked up in a table of makers, the maker builds the matching kind from the keys it
 * needs, and PostProcess then adds the key, text and tooltip. An unknown type or a missing
 * required key gives null, so callers must check the result. Several enum ids that match no value
 * fall back to a default instead, so a misspelt id can still build a to-do.
 */
#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "logic/playguide/EnumNames.h"
#include "logic/playguide/GuideEvent.h"
#include "logic/playguide/Util.h"
#include "logic/playguide/todos/BuildToDos.h"
#include "logic/playguide/todos/FactionToDos.h"
#include "logic/playguide/todos/FindBiomeToDo.h"
#include "logic/playguide/todos/FindTileToDo.h"
#include "logic/playguide/todos/ItemToDos.h"
#include "logic/playguide/todos/MenuButtonToDo.h"
#include "logic/playguide/todos/MovePlayerToDo.h"
#include "logic/playguide/todos/ProgressToDos.h"
#include "logic/playguide/todos/QuestToDos.h"
#include "logic/playguide/todos/SimpleToDos.h"
#include "logic/playguide/todos/WorldToDos.h"
#include "logic/tutorial/TutorialIslandSystem.h"
#include "world/terrain/Util.h"

#include <functional>
#include <map>

namespace Tarvish::Logic::PlayGuide {

namespace {

using ToDoJson = ToDoBase::ToDoJson;
using Maker = std::function<std::shared_ptr<ToDoBase>(const ToDoJson&)>;

MenuType ReadMenu(const std::string& name) {
    // A name that matches no menu becomes Character, so the to-do is still built.
    return ParseIgnoreCase<MenuType>(name).value_or(MenuType::Character);
}

/// The keys of "filters"; their values are not read.
std::vector<std::string> FilterKeys(const ToDoJson& todo) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : todo.Filters) keys.push_back(key);
    return keys;
}

/// None for an empty id, or one that names no category.
std::optional<Shared::Skill::Category> ReadCategory(const std::string& name) {
    return ParseIgnoreCase<Shared::Skill::Category>(name);
}

// For kinds that take nothing from the entry; T needs a default constructor. Their entries can
// still carry a name, a message and a tooltip, which PostProcess reads.
template <class T>
Maker Plain() {
    return [](const ToDoJson&) { return std::make_shared<T>(); };
}

std::shared_ptr<ToDoBase> MakeGetItem(const ToDoJson& todo) {
    const std::string tag = todo.Tag;
    const auto filters = FilterKeys(todo);
    // A tag or at least one filter has to say which item counts; with neither, the entry is
    // refused.
    if (tag.empty() && filters.empty()) return nullptr;
    auto item = std::make_shared<GetItemToDo>(tag, filters);
    // Set from outside, while gather_item hands its count to the constructor. A count left at 0
    // means no counter, and then CallProgressChange completes the to-do at a progress of 1.
    item->TargetProgress = todo.Count;
    return item;
}

// Built on the first call and kept for the rest of the run, so the reference and iterators into
// the table stay valid. A new kind needs one entry here, and its maker may return null to refuse
// an entry that lacks a key.
const std::map<std::string, Maker, std::less<>>& Makers() {
    static const std::map<std::string, Maker, std::less<>> makers{
        {"manual", [](const ToDoJson&) { return std::make_shared<ManualToDo>(); }},
        {"move_player", [](const ToDoJson& todo) { return std::make_shared<MovePlayerToDo>(todo.Time); }},
        {"find_tile",
         [](const ToDoJson& todo) {
             const Vector2 tile{todo.Pos.X, todo.Pos.Y};
             return std::make_shared<FindTileToDo>(tile, todo.Radius);
         }},
        {"find_biome",
         [](const ToDoJson& todo) {
             // The radius is divided by the size of a tile and the fraction is cut off: 2.5 tile
             // sizes become 2 tiles, and half a tile size becomes 0.
             const auto tiles = static_cast<int>(todo.Radius / Terrain::Util::SingleTileSize);
             return std::make_shared<FindBiomeToDo>(FindBiomeToDo::ParseBiomes(todo.Id), tiles);
         }},
        {"menu_button", [](const ToDoJson& todo) { return std::make_shared<MenuButtonToDo>(ReadMenu(todo.Id)); }},
        {"click_button", [](const ToDoJson& todo) { return std::make_shared<ClickButtonToDo>(todo.Id); }},
        {"wait_time",
         [](const ToDoJson& todo) { return std::make_shared<WaitTimeToDo>(todo.TimeBegin, todo.TimeEnd); }},
        {"build", [](const ToDoJson& todo) { return std::make_shared<BuildToDo>(todo.Id); }},
        {"do_interaction",
         [](const ToDoJson& todo) {
             return std::make_shared<DoInteractionToDo>(DoInteractionToDo::ParseCode(todo.Id));
         }},
        {"rest", [](const ToDoJson&) { return std::make_shared<RestToDo>(); }},
        {"quest_reward", [](const ToDoJson& todo) { return std::make_shared<QuestRewardToDo>(todo.Id); }},
        {"get", MakeGetItem},
        {"gather_item", [](const ToDoJson& todo) { return std::make_shared<GatherItemToDo>(todo.Count); }},
        {"use_item",
         [](const ToDoJson& todo) -> std::shared_ptr<ToDoBase> {
             // An entry without a tag is refused; CreateToDo then returns the null as it is.
             const std::string tag = todo.Tag;
             return tag.empty() ? nullptr : std::make_shared<UseItemToDo>(tag);
         }},
        {"equip",
         [](const ToDoJson& todo) -> std::shared_ptr<ToDoBase> {
             // The id holds the slots and is required; an empty tag is passed on.
             const std::string slots = todo.Id;
             return slots.empty() ? nullptr : std::make_shared<EquipToDo>(slots, todo.Tag);
         }},
        {"craft",
         [](const ToDoJson& todo) -> std::shared_ptr<ToDoBase> {
             // The reverse of equip: here the tag is required and the id may be empty.
             const std::string tag = todo.Tag;
             return tag.empty() ? nullptr : std::make_shared<CraftToDo>(tag, todo.Id);
         }},
        {"build_complete", [](const ToDoJson& todo) { return std::make_shared<BuildCompleteToDo>(todo.Id); }},
        {"completed_artifact", [](const ToDoJson& todo) { return std::make_shared<CompletedArtifactToDo>(todo.Id); }},
        {"interact", [](const ToDoJson& todo) { return std::make_shared<InteractToDo>(todo.Id, todo.Count); }},
        {"hunt", [](const ToDoJson& todo) { return std::make_shared<HuntToDo>(todo.Id); }},
        {"run_away", [](const ToDoJson& todo) { return std::make_shared<RunAwayToDo>(todo.Time); }},
        {"find_animal",
         [](const ToDoJson& todo) { return std::make_shared<FindAnimalToDo>(Strings::TryInt(todo.Id).value_or(0)); }},
        {"find_warphole", Plain<FindWarpholeToDo>()},
        {"find_crater", Plain<FindCraterToDo>()},
        {"find_crack", Plain<FindCrackToDo>()},
        {"find_immovable",
         [](const ToDoJson& todo) {
             return std::make_shared<FindImmovable>(Util::ParseEntityTypes(todo.Id), todo.Radius);
         }},
        {"sailing_recommended_region",
         [](const ToDoJson& todo) { return std::make_shared<SailingRecommendedRegionToDo>(todo.Id); }},
        {"move_to_region",
         [](const ToDoJson& todo) {
             using Shared::Region::Role;
             // An id that names no role makes this a to-do for the Sandbox role.
             return std::make_shared<MoveToRegionToDo>(ParseIgnoreCase<Role>(todo.Id).value_or(Role::Sandbox));
         }},
        {"sailing", [](const ToDoJson& todo) { return std::make_shared<SailingToDo>(todo.Id, todo.Level); }},
        {"destruct_prop", [](const ToDoJson& todo) { return std::make_shared<DestructPropToDo>(todo.Id); }},
        {"tutorial_boat",
         [](const ToDoJson& todo) {
             return std::make_shared<TutorialIslandSystem::TutorialBoatToDo>(todo.Id, todo.Count);
         }},
        {"event_reward",
         [](const ToDoJson& todo) {
             using Shared::Attendance::CategoryType;
             // A bad id is not refused: it reaches the to-do as Invalid, together with the index.
             return std::make_shared<EventRewardToDo>(
                 ParseIgnoreCase<CategoryType>(todo.Id).value_or(CategoryType::Invalid), todo.Index);
         }},
        {"warp", Plain<WarpToDo>()},
        {"return_to_home", Plain<ReturnToHomeToDo>()},
        {"return_to_camp", Plain<ReturnToCampToDo>()},
        {"set_home", Plain<SetHomeToDo>()},
        {"airballoon_landing", Plain<AirBalloonLandingTodo>()},
        {"keyboard_shortcut",
         [](const ToDoJson& todo) {
             return std::make_shared<KeyboardShortcutToDo>(
                 ParseIgnoreCase<InputCommand>(todo.Id).value_or(InputCommand::None));
         }},
        {"view_skill_list",
         [](const ToDoJson& todo) { return std::make_shared<ViewSkillListPage>(ReadCategory(todo.Id)); }},
        {"learn_skill", [](const ToDoJson& todo) { return std::make_shared<LearnSkillToDo>(todo.Id, todo.Level); }},
        {"level_up", [](const ToDoJson& todo) { return std::make_shared<LevelUpToDo>(todo.Level); }},
        {"mission_start", [](const ToDoJson& todo) { return std::make_shared<MissionStartToDo>(todo.Id); }},
        {"faction_support_request", Plain<FactionSupportRequestToDo>()},
        {"category_level_up",
         [](const ToDoJson& todo) {
             const std::string id = todo.Id;
             // An empty id passes no category, a known one passes that category, and an unknown
             // one passes Survival. The empty case has to be tested first, because ReadCategory
             // returns none for both and they could not be told apart afterwards. For
             // view_skill_list both cases stay none.
             const auto category = id.empty()
                                       ? std::nullopt
                                       : std::optional(ReadCategory(id).value_or(Shared::Skill::Category::Survival));
             return std::make_shared<CategoryLevelToDo>(category, todo.Level);
         }},
        {"gauge_fill", [](const ToDoJson& todo) { return std::make_shared<GaugeToDo>(todo.Id, todo.Ratio, true); }},
        {"gauge_empty", [](const ToDoJson& todo) { return std::make_shared<GaugeToDo>(todo.Id, todo.Ratio, false); }},
        {"status_effect", [](const ToDoJson& todo) { return std::make_shared<StatusEffectToDo>(todo.Id); }},
        {"join_clan", Plain<JoinClanToDo>()},
        {"market_buy", Plain<MarketBuyToDo>()},
        {"play_emoticon", [](const ToDoJson& todo) { return std::make_shared<PlayEmoticonToDo>(todo.Id); }},
        {"set_estate",
         [](const ToDoJson& todo) {
             using Shared::Estate::OwnerType;
             // Player is the owner unless the id names another type.
             return std::make_shared<SetEstateToDo>(ParseIgnoreCase<OwnerType>(todo.Id).value_or(OwnerType::Player));
         }},
    };
    return makers;
}

} // namespace

std::shared_ptr<ToDoBase> ToDoFactory::CreateToDo(const std::string& eventName, const JsonValue& todo) {
    const auto read = Json::Read<ToDoJson>(todo);
    return read ? CreateToDo(eventName, *read) : nullptr;
}

std::shared_ptr<ToDoBase> ToDoFactory::CreateToDo(const std::string& eventName, const ToDoJson& todo) {
    const std::string type = todo.Type;
    const auto maker = Makers().find(type);
    // The type must match a name in the table exactly, case included, whereas the enum ids are
    // read without regard to case.
    if (type.empty() || maker == Makers().end()) return nullptr;
    std::shared_ptr<ToDoBase> item = maker->second(todo);
    // PostProcess takes a reference, so it must not run when the maker has refused the entry.
    if (item) PostProcess(eventName, todo, *item);
    return item;
}

void ToDoFactory::PostProcess(const std::string& eventName, const ToDoJson& todo, ToDoBase& item) {
    std::string name = todo.Name;
    if (name.empty()) {
        // For the event intro, the type hunt, the id wolf and the tag big, the key becomes
        // intro.hunt_wolf_big; without the tag it is intro.hunt_wolf. Two unnamed entries of one
        // event with the same type, id and tag get the same key, and a search by key then finds
        // just the first, so such entries need names.
        name = todo.Type;
        if (const std::string id = todo.Id; !id.empty()) name = Concat(name, "_", id);
        if (const std::string tag = todo.Tag; !tag.empty()) name = Concat(name, "_", tag);
    }
    item.Key = Concat(eventName, ".", name);
    // An empty message leaves the text that the kind may have set in its constructor, whereas the
    // tooltip below is overwritten even when the entry has none.
    if (const std::string message = todo.Message; !message.empty()) item.LocalText = L10N::T::_(message);
    const std::string tooltip = todo.Tooltip;
    item.Tooltip = tooltip.empty() ? tooltip : L10N::T::_(tooltip);
}

} // namespace Tarvish::Logic::PlayGuide
