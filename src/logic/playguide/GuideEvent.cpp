#include "logic/playguide/GuideEvent.h"

#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "logic/playguide/PlayGuideSystem.h"

#include <algorithm>

namespace Tarvish::Logic::PlayGuide {

namespace {

template <class E>
std::optional<E> ParseIgnoringCase(std::string_view name) {
    for (const E value : EnumValues<E>())
        if (Strings::EqualsIgnoreCase(EnumName(value), name)) return value;
    return std::nullopt;
}

PlayGuide::ShowPortrait ReadPortrait(const std::string& name) {
    if (name.empty()) return ShowPortrait::None;
    return ParseIgnoringCase<PlayGuide::ShowPortrait>(name).value_or(ShowPortrait::K);
}

NPCType ReadNPCType(const std::string& name, PlayGuide::ShowPortrait portrait, NPCType previous) {
    if (name.empty())
        return portrait == ShowPortrait::K || portrait == ShowPortrait::K_Indoor ? NPCType::TheFirm : previous;
    return ParseIgnoringCase<NPCType>(name).value_or(previous);
}

std::string Localized(const std::string& text) {
    return text.empty() ? text : L10N::T::_(text);
}

} // namespace

std::shared_ptr<GuideEvent> GuideEvent::Create(const std::string& name, const JsonValue& json,
                                               PlayGuide::NPCType previous) {
    auto event = std::make_shared<GuideEvent>();
    event->Name = name;
    event->Messages = Json::Get<std::vector<std::string>>(json, "messages");
    event->Chapter = Json::Get<std::vector<std::string>>(json, "chapter");
    event->IsSystem = Json::Get<bool>(json, "is_system");
    event->Duration = Json::Get<float>(json, "duration");
    event->Image = Json::Get<std::string>(json, "image");
    event->HidePortrait = Json::Get<bool>(json, "hide_portrait");
    event->IsBlur = Json::Get<bool>(json, "is_blur");
    event->Remote = Json::Get<bool>(json, "remote");
    event->SpawnFlow = Json::Get<std::string>(json, "spawn_flow");
    for (auto& target : Json::Get<std::vector<HelperTarget>>(json, "helper"))
        event->HelperTargets.push_back(std::make_shared<HelperTarget>(std::move(target)));
    event->SpotlightTarget = Json::Get<std::optional<PlayGuide::SpotlightTarget>>(json, "spotlight");
    event->SurvivalMemo = Json::Get<int>(json, "survival_memo");
    event->TouchToDo = Json::Get<std::string>(json, "touch_todo");
    event->CustomCommand = Json::Get<std::string>(json, "custom_cmd");
    event->CardNews = Json::Get<std::string>(json, "card_news");
    event->VmAds = Json::Get<std::string>(json, "vm_ads");
    event->ShowPortrait = ReadPortrait(Json::Get<std::string>(json, "portrait"));
    event->NPCType = ReadNPCType(Json::Get<std::string>(json, "npc_type"), event->ShowPortrait, previous);
    event->NameTag = Localized(Json::Get<std::string>(json, "name_tag"));
    if (event->IsSystem && event->Duration == 0) event->Duration = 5;

    const JsonValue& todos = json["todos"];
    if (todos.IsArray() && !todos.Elements().empty()) {
        auto card = std::make_shared<PlayGuide::ToDoCollection>();
        card->Title = Localized(Json::Get<std::string>(json, "todo_title"));
        card->Icon = NPCTypeExtensions::ToDoIcon(event->NPCType);
        card->GuideEvent = event;
        card->SetKey(name);
        for (const JsonValue& todo : todos.Elements()) {
            auto item = ToDoFactory::CreateToDo(name, todo);
            if (!item) continue;
            std::weak_ptr<GuideEvent> owner = event;
            item->Completed.Add(item.get(), [owner] {
                const auto completed = owner.lock();
                if (completed && CheckAllToDoCompleted(completed->ToDoCollection.get()) &&
                    PlayGuideSystem::HasInstance())
                    PlayGuideSystem::Instance()->CompleteEvent(completed);
            });
            card->ToDoList.push_back(std::move(item));
        }
        event->ToDoCollection = std::move(card);
    }

    const JsonValue& quizzes = json["quiz"];
    if (quizzes.IsArray()) {
        for (const JsonValue& quiz : quizzes.Elements())
            event->QuizArray.push_back(quiz.IsObject() ? std::optional(QuizData::Parse(quiz)) : std::nullopt);
    }
    return event;
}

const QuizData* GuideEvent::GetQuiz(int index) const {
    if (index < 0 || index >= static_cast<int>(QuizArray.size()) || !QuizArray[index]) return nullptr;
    return &*QuizArray[index];
}

bool GuideEvent::CheckAllToDoCompleted(const PlayGuide::ToDoCollection* collection) {
    return !collection || std::ranges::all_of(collection->ToDoList, [](const auto& item) { return item->IsCompleted; });
}

} // namespace Tarvish::Logic::PlayGuide
