#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "logic/playguide/GuideEvent.h"
#include "logic/playguide/todos/BuildToDos.h"
#include "logic/playguide/todos/FindBiomeToDo.h"
#include "logic/playguide/todos/FindTileToDo.h"
#include "logic/playguide/todos/MenuButtonToDo.h"
#include "logic/playguide/todos/MovePlayerToDo.h"
#include "logic/playguide/todos/QuestToDos.h"
#include "logic/playguide/todos/SimpleToDos.h"
#include "world/terrain/Util.h"

#include <functional>
#include <map>

namespace Tarvish::Logic::PlayGuide {

namespace {

using Maker = std::function<std::shared_ptr<ToDoBase>(const JsonValue&)>;

std::string Text(const JsonValue& todo, std::string_view key) {
    return Json::Get<std::string>(todo, key);
}

MenuType ReadMenu(const std::string& name) {
    for (const MenuType type : EnumValues<MenuType>())
        if (Strings::EqualsIgnoreCase(EnumName(type), name)) return type;
    return MenuType::Character;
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
