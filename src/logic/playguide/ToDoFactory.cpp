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

using Maker = std::function<std::shared_ptr<ToDoBase>(const JsonValue&)>;

std::string Text(const JsonValue& todo, std::string_view key) {
    return Json::Get<std::string>(todo, key);
}

int Int(const JsonValue& todo, std::string_view key) {
    return Json::Get<int>(todo, key);
}

float Float(const JsonValue& todo, std::string_view key) {
    return Json::Get<float>(todo, key);
}

MenuType ReadMenu(const std::string& name) {
    return ParseIgnoreCase<MenuType>(name).value_or(MenuType::Character);
}

/// The keys of "filters"; their values are not read.
std::vector<std::string> FilterKeys(const JsonValue& todo) {
    std::vector<std::string> keys;
    const JsonValue* filters = todo.Find("filters");
    if (filters && filters->IsObject())
        for (const auto& [key, value] : filters->Members()) keys.push_back(key);
    return keys;
}

/// None for an empty id, or one that names no category.
std::optional<Shared::Skill::Category> ReadCategory(const std::string& name) {
    return ParseIgnoreCase<Shared::Skill::Category>(name);
}

template <class T>
Maker Plain() {
    return [](const JsonValue&) { return std::make_shared<T>(); };
}

std::shared_ptr<ToDoBase> MakeGetItem(const JsonValue& todo) {
    const std::string tag = Text(todo, "tag");
    const auto filters = FilterKeys(todo);
    if (tag.empty() && filters.empty()) return nullptr;
    auto item = std::make_shared<GetItemToDo>(tag, filters);
    item->TargetProgress = Int(todo, "count");
    return item;
}

const std::map<std::string, Maker, std::less<>>& Makers() {
    static const std::map<std::string, Maker, std::less<>> makers{
        {"manual", [](const JsonValue&) { return std::make_shared<ManualToDo>(); }},
        {"move_player",
         [](const JsonValue& todo) { return std::make_shared<MovePlayerToDo>(Json::Get<float>(todo, "time")); }},
        {"find_tile",
         [](const JsonValue& todo) {
             const JsonValue& pos = todo["pos"];
             const Vector2 tile{Json::Get<float>(pos, "x"), Json::Get<float>(pos, "y")};
             return std::make_shared<FindTileToDo>(tile, Json::Get<float>(todo, "radius"));
         }},
        {"find_biome",
         [](const JsonValue& todo) {
             const auto tiles = static_cast<int>(Json::Get<float>(todo, "radius") / Terrain::Util::SingleTileSize);
             return std::make_shared<FindBiomeToDo>(FindBiomeToDo::ParseBiomes(Text(todo, "id")), tiles);
         }},
        {"menu_button",
         [](const JsonValue& todo) { return std::make_shared<MenuButtonToDo>(ReadMenu(Text(todo, "id"))); }},
        {"click_button", [](const JsonValue& todo) { return std::make_shared<ClickButtonToDo>(Text(todo, "id")); }},
        {"wait_time",
         [](const JsonValue& todo) {
             return std::make_shared<WaitTimeToDo>(Json::Get<int>(todo, "time_begin"),
                                                   Json::Get<int>(todo, "time_end"));
         }},
        {"build", [](const JsonValue& todo) { return std::make_shared<BuildToDo>(Text(todo, "id")); }},
        {"do_interaction",
         [](const JsonValue& todo) {
             return std::make_shared<DoInteractionToDo>(DoInteractionToDo::ParseCode(Text(todo, "id")));
         }},
        {"rest", [](const JsonValue&) { return std::make_shared<RestToDo>(); }},
        {"quest_reward", [](const JsonValue& todo) { return std::make_shared<QuestRewardToDo>(Text(todo, "id")); }},
        {"get", MakeGetItem},
        {"gather_item", [](const JsonValue& todo) { return std::make_shared<GatherItemToDo>(Int(todo, "count")); }},
        {"use_item",
         [](const JsonValue& todo) -> std::shared_ptr<ToDoBase> {
             const std::string tag = Text(todo, "tag");
             return tag.empty() ? nullptr : std::make_shared<UseItemToDo>(tag);
         }},
        {"equip",
         [](const JsonValue& todo) -> std::shared_ptr<ToDoBase> {
             const std::string slots = Text(todo, "id");
             return slots.empty() ? nullptr : std::make_shared<EquipToDo>(slots, Text(todo, "tag"));
         }},
        {"craft",
         [](const JsonValue& todo) -> std::shared_ptr<ToDoBase> {
             const std::string tag = Text(todo, "tag");
             return tag.empty() ? nullptr : std::make_shared<CraftToDo>(tag, Text(todo, "id"));
         }},
        {"build_complete", [](const JsonValue& todo) { return std::make_shared<BuildCompleteToDo>(Text(todo, "id")); }},
        {"completed_artifact",
         [](const JsonValue& todo) { return std::make_shared<CompletedArtifactToDo>(Text(todo, "id")); }},
        {"interact",
         [](const JsonValue& todo) { return std::make_shared<InteractToDo>(Text(todo, "id"), Int(todo, "count")); }},
        {"hunt", [](const JsonValue& todo) { return std::make_shared<HuntToDo>(Text(todo, "id")); }},
        {"run_away", [](const JsonValue& todo) { return std::make_shared<RunAwayToDo>(Float(todo, "time")); }},
        {"find_animal",
         [](const JsonValue& todo) {
             return std::make_shared<FindAnimalToDo>(Strings::TryInt(Text(todo, "id")).value_or(0));
         }},
        {"find_warphole", Plain<FindWarpholeToDo>()},
        {"find_crater", Plain<FindCraterToDo>()},
        {"find_crack", Plain<FindCrackToDo>()},
        {"find_immovable",
         [](const JsonValue& todo) {
             return std::make_shared<FindImmovable>(Util::ParseEntityTypes(Text(todo, "id")), Float(todo, "radius"));
         }},
        {"sailing_recommended_region",
         [](const JsonValue& todo) { return std::make_shared<SailingRecommendedRegionToDo>(Text(todo, "id")); }},
        {"move_to_region",
         [](const JsonValue& todo) {
             using Shared::Region::Role;
             return std::make_shared<MoveToRegionToDo>(ParseIgnoreCase<Role>(Text(todo, "id")).value_or(Role::Sandbox));
         }},
        {"sailing",
         [](const JsonValue& todo) { return std::make_shared<SailingToDo>(Text(todo, "id"), Int(todo, "level")); }},
        {"destruct_prop", [](const JsonValue& todo) { return std::make_shared<DestructPropToDo>(Text(todo, "id")); }},
        {"tutorial_boat",
         [](const JsonValue& todo) {
             return std::make_shared<TutorialIslandSystem::TutorialBoatToDo>(Text(todo, "id"), Int(todo, "count"));
         }},
        {"event_reward",
         [](const JsonValue& todo) {
             using Shared::Attendance::CategoryType;
             return std::make_shared<EventRewardToDo>(
                 ParseIgnoreCase<CategoryType>(Text(todo, "id")).value_or(CategoryType::Invalid), Int(todo, "index"));
         }},
        {"warp", Plain<WarpToDo>()},
        {"return_to_home", Plain<ReturnToHomeToDo>()},
        {"return_to_camp", Plain<ReturnToCampToDo>()},
        {"set_home", Plain<SetHomeToDo>()},
        {"airballoon_landing", Plain<AirBalloonLandingTodo>()},
        {"keyboard_shortcut",
         [](const JsonValue& todo) {
             return std::make_shared<KeyboardShortcutToDo>(
                 ParseIgnoreCase<InputCommand>(Text(todo, "id")).value_or(InputCommand::None));
         }},
        {"view_skill_list",
         [](const JsonValue& todo) { return std::make_shared<ViewSkillListPage>(ReadCategory(Text(todo, "id"))); }},
        {"learn_skill",
         [](const JsonValue& todo) { return std::make_shared<LearnSkillToDo>(Text(todo, "id"), Int(todo, "level")); }},
        {"level_up", [](const JsonValue& todo) { return std::make_shared<LevelUpToDo>(Int(todo, "level")); }},
        {"mission_start", [](const JsonValue& todo) { return std::make_shared<MissionStartToDo>(Text(todo, "id")); }},
        {"faction_support_request", Plain<FactionSupportRequestToDo>()},
        {"category_level_up",
         [](const JsonValue& todo) {
             const std::string id = Text(todo, "id");
             const auto category = id.empty()
                                       ? std::nullopt
                                       : std::optional(ReadCategory(id).value_or(Shared::Skill::Category::Survival));
             return std::make_shared<CategoryLevelToDo>(category, Int(todo, "level"));
         }},
        {"gauge_fill",
         [](const JsonValue& todo) {
             return std::make_shared<GaugeToDo>(Text(todo, "id"), Float(todo, "ratio"), true);
         }},
        {"gauge_empty",
         [](const JsonValue& todo) {
             return std::make_shared<GaugeToDo>(Text(todo, "id"), Float(todo, "ratio"), false);
         }},
        {"status_effect", [](const JsonValue& todo) { return std::make_shared<StatusEffectToDo>(Text(todo, "id")); }},
        {"join_clan", Plain<JoinClanToDo>()},
        {"market_buy", Plain<MarketBuyToDo>()},
        {"play_emoticon", [](const JsonValue& todo) { return std::make_shared<PlayEmoticonToDo>(Text(todo, "id")); }},
        {"set_estate",
         [](const JsonValue& todo) {
             using Shared::Estate::OwnerType;
             return std::make_shared<SetEstateToDo>(
                 ParseIgnoreCase<OwnerType>(Text(todo, "id")).value_or(OwnerType::Player));
         }},
    };
    return makers;
}

} // namespace

std::shared_ptr<ToDoBase> ToDoFactory::CreateToDo(const std::string& eventName, const JsonValue& todo) {
    const std::string type = Text(todo, "type");
    const auto maker = Makers().find(type);
    if (type.empty() || maker == Makers().end()) return nullptr;
    std::shared_ptr<ToDoBase> item = maker->second(todo);
    if (item) PostProcess(eventName, todo, *item);
    return item;
}

void ToDoFactory::PostProcess(const std::string& eventName, const JsonValue& todo, ToDoBase& item) {
    std::string name = Text(todo, "name");
    if (name.empty()) {
        name = Text(todo, "type");
        if (const std::string id = Text(todo, "id"); !id.empty()) name = Concat(name, "_", id);
        if (const std::string tag = Text(todo, "tag"); !tag.empty()) name = Concat(name, "_", tag);
    }
    item.Key = Concat(eventName, ".", name);
    if (const std::string message = Text(todo, "message"); !message.empty()) item.LocalText = L10N::T::_(message);
    const std::string tooltip = Text(todo, "tooltip");
    item.Tooltip = tooltip.empty() ? tooltip : L10N::T::_(tooltip);
}

} // namespace Tarvish::Logic::PlayGuide
