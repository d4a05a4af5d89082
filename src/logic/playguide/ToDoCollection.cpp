/*
 * Runs one card: it passes updates, arrival and departure on to the to-dos and works out the
 * card's key, sub icon, detail and fade. Two time stamps carry the fade; OnAddItem and
 * OnRemoveItem each set one and zero the other, and TweenRatio and IsReady read them. Nothing here
 * takes the card off the list, so its holder must go on asking for the ratio.
 */
#include "logic/playguide/ToDoCollection.h"

#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "logic/season/SeasonSystem.h"

#include <algorithm>

namespace Tarvish::Logic::PlayGuide {

namespace {
constexpr double FadeSeconds = 1;
constexpr double HoldSeconds = 1;
} // namespace

void ToDoCollection::Update() {
    // A to-do may complete its card and so change the list while it is walked.
    const auto list = ToDoList;
    for (const auto& item : list)
        if (!item->IsCompleted) item->Process();
}

void ToDoCollection::OnAddItem() {
    _removedTime = 0;
    _addedTime = Time::Real();
    for (const auto& item : ToDoList) item->OnAddItem();
}

void ToDoCollection::OnRemoveItem() {
    _addedTime = 0;
    // Lies in the future, so the ratio stays at 1 until the hold is over.
    _removedTime = Time::Real() + HoldSeconds;
    for (const auto& item : ToDoList) item->OnRemoveItem();
}

std::string ToDoCollection::GetMessage() const {
    return L10N::T::_("이 섬에서 진행할 수 없습니다.");
}

std::string ToDoCollection::GetSubIcon() const {
    if (!SubIcon.empty()) return SubIcon;
    if (Season.empty() || !SeasonSystem::HasInstance()) return {};
    const Messages::Season* season = SeasonSystem::Instance()->GetSeason(Season);
    return season ? season->IconSmall : std::string();
}

std::optional<ToDoCollection::Detail> ToDoCollection::GetDetail() const {
    Detail detail;
    detail.IsTodoListVisible = !IsDisabled;
    if (IsDisabled) {
        detail.CommonText = GetMessage();
        detail.CommonTextAlignment = TesselText::Alignment::Left;
    }
    return detail;
}

std::string ToDoCollection::Key() const {
    // With neither a key of its own nor a to-do the key is empty, and the list system refuses the
    // card.
    if (!_key.empty() || ToDoList.empty()) return _key;
    return ToDoList.front()->Key;
}

bool ToDoCollection::IsReady() const {
    return _addedTime > 0 && _removedTime <= 0 &&
           std::ranges::any_of(ToDoList, [](const auto& item) { return !item->IsCompleted; });
}

float ToDoCollection::TweenRatio() const {
    const double now = Time::Real();
    const double sinceAdded = std::clamp((now - _addedTime) / FadeSeconds, 0.0, 1.0);
    if (sinceAdded < 1) return static_cast<float>(sinceAdded);
    if (_removedTime <= 0) return 1;
    // Removed at 10, the stamp is 11: the ratio is 1 at 10.5, 0.5 at 11.5 and -0.5 at 12.5. It has
    // no lower bound, because the list system drops a card only below 0.
    return static_cast<float>(std::min(1.0, 1 - (now - _removedTime) / FadeSeconds));
}

ToDoBase* ToDoCollection::FindToDo(std::string_view key) const {
    const auto found = std::ranges::find_if(ToDoList, [&](const auto& item) { return item->Key == key; });
    return found == ToDoList.end() ? nullptr : found->get();
}

bool ToDoCollection::Has(const ToDoBase& item) const {
    return std::ranges::any_of(ToDoList, [&](const auto& own) { return own.get() == &item; });
}

} // namespace Tarvish::Logic::PlayGuide
