/*
 * Builds the runtime event from the JSON form of one guide step, and answers for its quizzes and
 * its to-do card. Create copies the plain fields, turns names into enum values with fallbacks, and
 * wires the to-dos so that finishing the last one completes the event in PlayGuideSystem. The
 * caller hands in the NPC type of the event before, so events have to be created in file order for
 * that type to carry over.
 */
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

// An empty name gives None, but a name that matches no value gives K, which also decides the NPC
// type of an event that names none.
PlayGuide::ShowPortrait ReadPortrait(const std::string& name) {
    if (name.empty()) return ShowPortrait::None;
    return ParseIgnoringCase<PlayGuide::ShowPortrait>(name).value_or(ShowPortrait::K);
}

NPCType ReadNPCType(const std::string& name, PlayGuide::ShowPortrait portrait, NPCType previous) {
    // Without an NPC name, portrait K or K_Indoor gives TheFirm, while Pia, Brian or no portrait
    // keeps the type of the event before.
    if (name.empty())
        return portrait == ShowPortrait::K || portrait == ShowPortrait::K_Indoor ? NPCType::TheFirm : previous;
    return ParseIgnoringCase<NPCType>(name).value_or(previous);
}

std::string Localized(const std::string& text) {
    return text.empty() ? text : L10N::T::_(text);
}

} // namespace

std::shared_ptr<GuideEvent> GuideEvent::Create(const std::string& name, const GuideEventJson& json,
                                               PlayGuide::NPCType previous) {
    auto event = std::make_shared<GuideEvent>();
    event->Name = name;
    event->Messages = json.Messages;
    event->Chapter = json.Chapter;
    event->IsSystem = json.IsSystem;
    event->Duration = json.Duration;
    event->Image = json.Image;
    event->HidePortrait = json.HidePortrait;
    event->IsBlur = json.IsBlur;
    event->Remote = json.Remote;
    event->SpawnFlow = json.SpawnFlow;
    for (const HelperTarget& target : json.Helper)
        event->HelperTargets.push_back(std::make_shared<HelperTarget>(target));
    event->SpotlightTarget = json.Spotlight;
    event->SurvivalMemo = json.SurvivalMemo;
    event->TouchToDo = json.TouchTodo;
    event->CustomCommand = json.CustomCmd;
    event->CardNews = json.CardNews;
    event->VmAds = json.VmAds;
    event->ShowPortrait = ReadPortrait(json.Portrait);
    // Reads the portrait set just above, so the two lines cannot change places.
    event->NPCType = ReadNPCType(json.NpcType, event->ShowPortrait, previous);
    event->NameTag = Localized(json.NameTag);
    // A system event without a duration gets 5; with 0 and no lines or spotlight, ChangeEvent
    // would count it as finished at once.
    if (event->IsSystem && event->Duration == 0) event->Duration = 5;
    // An empty name leaves Invalid, which SetCurrentEvent takes as no request; an unknown name
    // gives ChlorophylForum.
    if (!json.ActivateFaction.empty())
        event->ActivateFaction = ParseIgnoringCase<Shared::Faction::FactionType>(json.ActivateFaction)
                                     .value_or(Shared::Faction::FactionType::ChlorophylForum);

    if (!json.Todos.empty()) {
        auto card = std::make_shared<PlayGuide::ToDoCollection>();
        card->Title = Localized(json.TodoTitle);
        card->Icon = NPCTypeExtensions::ToDoIcon(event->NPCType);
        card->GuideEvent = event;
        card->SetKey(name);
        for (const JsonValue& todo : json.Todos) {
            auto item = ToDoFactory::CreateToDo(name, todo);
            // A to-do that cannot be made is dropped. If none is left, the empty card counts as
            // completed.
            if (!item) continue;
            // The event owns the card, the card owns the item and the item owns this callback, so
            // a strong pointer here would close a cycle and none of them would be freed.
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

    // An entry that is no object keeps its place as an empty slot, so a quiz written third is
    // still index 2; GetQuiz gives null for the empty one.
    for (const JsonValue& quiz : json.Quiz)
        event->QuizArray.push_back(quiz.IsObject() ? std::optional(QuizData::Parse(quiz)) : std::nullopt);
    return event;
}

const QuizData* GuideEvent::GetQuiz(int index) const {
    if (index < 0 || index >= static_cast<int>(QuizArray.size()) || !QuizArray[index]) return nullptr;
    return &*QuizArray[index];
}

bool GuideEvent::CheckAllToDoCompleted(const PlayGuide::ToDoCollection* collection) {
    // No card means nothing to wait for, so null counts as completed.
    return !collection || std::ranges::all_of(collection->ToDoList, [](const auto& item) { return item->IsCompleted; });
}

} // namespace Tarvish::Logic::PlayGuide
