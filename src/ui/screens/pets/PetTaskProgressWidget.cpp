/*
 * Shows a running pet task as a countdown, a filling gauge and cross-fading icons, or a finished
 * sprite once its end has passed. Set stores the records, picks the running or finished look and
 * then calls Step, which OnUpdate repeats to refresh the gauge and icons. When the stored deadline
 * passes, Step calls Set again with the kept records, and that switches the look. The countdown
 * text is produced separately, through a delegate that the label calls.
 */
#include "ui/screens/pets/PetTaskProgressWidget.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "data/pets/Pets.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PetTaskProgressWidget, _timerWidget, _timerLabel, _iconTexture, _finishedSprite, _progressSprite,
                 _predictProgressSprite);

namespace {

/// Each product shows for a second, and the last tenth of it fades into the next.
constexpr double FadeStart = 0.9;
// FadeStart and FadeLength must add up to 1, so that the fade is complete just as the next icon
// takes over.
constexpr double FadeLength = 0.1;

// Task ends are compared with this server clock, while _dirtyAt and the icon cycle use
// Time::Now().
double Now() {
    return Times::ServerNow();
}

// Gives the elapsed share of a span that finishes at end: with end 100, now 70 and duration 60,
// half is left and the result is 0.5. A duration of zero or less counts as full, which also avoids
// the division.
float FillBefore(double end, double now, float duration) {
    if (duration <= 0) return 1;
    return 1 - std::clamp(static_cast<float>((end - now) / duration), 0.f, 1.f);
}

} // namespace

void PetTaskProgressWidget::IconData::SetIcon(ItemIconTex& texture) const {
    if (Icon) texture.SetIcon(*Icon);
    if (ItemIcon) texture.SetIcon(ItemIcon->first, ItemIcon->second);
}

// The cross-fade needs two textures, so the second is cloned under the same parent. The flag keeps
// repeated calls from Set from adding another clone each time.
void PetTaskProgressWidget::Init() {
    if (std::exchange(_initialized, true)) return;
    Node* copy = _iconTexture->GetNode()->Clone(_iconTexture->GetNode()->Parent());
    _iconTextures = {Ref<ItemIconTex>(_iconTexture.Get()), Ref<ItemIconTex>(copy->Get<ItemIconTex>())};
}

void PetTaskProgressWidget::Set(const Messages::Pet& pet, const Messages::TaskStatus& task,
                                std::optional<double> modified) {
    Init();
    // Cleared before anything else, since the Step at the end would enter Set again if a passed
    // deadline were still here.
    _dirtyAt = 0;
    // On a call from Step, pet and task refer to these very members, so they must not be emptied
    // before they are read.
    _pet = pet;
    _taskStatus = task;
    // With an end of 1000, a predicted 1000.5 is dropped and 990 is kept.
    _modifiedTaskTime = modified && std::abs(*modified - task.Until) >= 1 ? modified : std::nullopt;
    const auto* row = task.TaskId.empty() ? nullptr : Yaml::PetTasks::Get(task.TaskId);
    // The table's duration wins; without a row the span from Since to Until stands in.
    _duration = row ? row->Duration : static_cast<float>(task.Until - task.Since);
    _iconList.clear();
    _currentIconIndex.reset();

    if (Now() < task.Until) {
        _timerWidget->GetNode()->SetActive(true);
        _progressSprite->GetNode()->SetActive(true);
        _finishedSprite->GetNode()->SetActive(false);
        _predictProgressSprite->GetNode()->SetActive(_modifiedTaskTime.has_value());
        _timerLabel->SetText(SyncString(
            SyncString::UpdateDelegate{this, [this](std::string& text, float& period) { UpdateTimer(text, period); }}));
        // Other task types, an unknown task or a level below 1 leave the icon list empty.
        if (row && pet.Statistics.Level > 0) {
            if (row->Type == Shared::Animal::PetTaskType::Training) {
                _iconList.push_back({.Icon = "pet_move_compi_01"});
                _iconList.push_back({.Icon = "pet_move_compi_02"});
            } else if (row->Type == Shared::Animal::PetTaskType::Production) {
                for (const auto& [prototype, chances] : row->ProducedPrototype)
                    _iconList.push_back({.ItemIcon = std::pair(prototype, pet.Statistics.Level)});
            }
        }
        // Converted because Step compares it with Time::Now(), not with server time.
        _dirtyAt = Times::UnixTimeToOmrekTime(task.Until);
    } else {
        _timerWidget->GetNode()->SetActive(false);
        _progressSprite->GetNode()->SetActive(false);
        _predictProgressSprite->GetNode()->SetActive(false);
        _finishedSprite->GetNode()->SetActive(true);
    }
    Step();
}

void PetTaskProgressWidget::OnUpdate() {
    Step();
}

void PetTaskProgressWidget::Step() {
    if (_dirtyAt > 0 && Time::Now() > _dirtyAt) {
        Set(_pet, _taskStatus, _modifiedTaskTime);
        return;
    }
    const double now = Now();
    _progressSprite->SetFillAmount(FillBefore(_taskStatus.Until, now, _duration));
    if (_modifiedTaskTime) _predictProgressSprite->SetFillAmount(FillBefore(*_modifiedTaskTime, now, _duration));
    RefreshIcons();
}

void PetTaskProgressWidget::RefreshIcons() {
    auto& [first, second] = _iconTextures;
    // OnUpdate can run before Init has filled the pair.
    if (!first || !second) return;
    const int count = static_cast<int>(_iconList.size());
    if (count == 0) {
        if (!_currentIconIndex) {
            _currentIconIndex = 0;
            first->SetAlpha(0);
            second->SetAlpha(0);
        }
        first->SetAlpha(1);
        return;
    }
    if (count == 1) {
        // An empty index also differs from 0, so the icon is loaded once after each Set and not on
        // every frame.
        if (_currentIconIndex != 0) _iconList[0].SetIcon(*first);
        _currentIconIndex = 0;
        first->SetAlpha(1);
        second->SetAlpha(0);
        return;
    }
    // With 3 icons at time 7.95, at is 1.95: icon 1 is on the first texture, icon 2 on the second,
    // and the fade is about 0.5. After icon 2 the modulo wraps the next one to 0.
    const double at = std::fmod(Time::Now(), count);
    const int index = static_cast<int>(std::floor(at));
    if (_currentIconIndex != index) {
        _currentIconIndex = index;
        _iconList[index].SetIcon(*first);
        _iconList[(index + 1) % count].SetIcon(*second);
    }
    const double part = at - index;
    const float fade = part >= FadeStart ? static_cast<float>((part - FadeStart) / FadeLength) : 0.f;
    first->SetAlpha(1 - fade);
    second->SetAlpha(fade);
}

void PetTaskProgressWidget::UpdateTimer(std::string& text, float& period) const {
    const double now = Now();
    const double remaining = _taskStatus.Until - now;
    if (_modifiedTaskTime) {
        const double predicted = std::clamp(*_modifiedTaskTime - now, 0.0, static_cast<double>(_duration));
        const std::string left = TimedeltaFormatter::Format(remaining, 2, "sec");
        text = L10N::T::Format("{0} [preset=animation_arrow] <em>{1}</em>", left,
                               TimedeltaFormatter::Format(predicted, 2, "sec"));
    } else {
        text = remaining > 0 ? TimedeltaFormatter::Format(remaining, 2, "sec") : std::string();
    }
    if (remaining <= 0) {
        period = 0;
        return;
    }
    // The period runs to the next whole unit: 125 seconds left with a unit of 60 gives 5, and
    // exactly 120 gives 60. The lower bound of 1 keeps fmod from dividing by zero.
    const int unit = std::max(1, TimedeltaFormatter::CurrentMinUnit());
    const double rest = std::fmod(remaining, unit);
    period = static_cast<float>(rest > 0 ? rest : unit);
}

// Reports the look chosen by the last Set, not a fresh reading of the clock.
bool PetTaskProgressWidget::IsFinished() const {
    return _finishedSprite->GetNode()->IsActiveSelf();
}

float PetTaskProgressWidget::Progress() const {
    return _progressSprite->GetFillAmount();
}

std::optional<float> PetTaskProgressWidget::PredictedProgress() const {
    if (!_modifiedTaskTime) return std::nullopt;
    return _predictProgressSprite->GetFillAmount();
}

std::string PetTaskProgressWidget::TimerText() const {
    return std::string(_timerLabel->GetText());
}

} // namespace Tarvish
