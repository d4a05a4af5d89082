/*
 * Mirrors the to-do system's list as rows cloned from a hidden template. A list update makes,
 * orders, drops and places the rows; updates of progress, text and completion find their row by
 * the to-do's key and do nothing when there is none. A row keeps its plain text and count itself,
 * and its _checked node's active switch is the one record of whether it is done. A row's height
 * comes from its text, so the text has to be set before the rows are placed.
 */
#include "ui/screens/prologue/todo/PrologueToDoListGroup.h"

#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "logic/playguide/ToDoBase.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/tweens/TweenScale.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PrologueToDoListGroup, _itemParent, _checkBoxPrefab, _todoAddedAudio, _todoRemovedAudio);
DEFINE_COMPONENT(PrologueToDoCheckBoxControl, _title, _unchecked, _checked, _text, _progressText, _back,
                 _checkTextColor, _itemOffsetY);

namespace {

using Logic::PlayGuide::ToDoBase;

constexpr float FirstRowY = -55;
/// Between a titled row and the one above it.
constexpr float TitleGap = 30;
constexpr float FadeSeconds = 0.2f;
/// Fainter than this, a row is taken as gone.
constexpr float ShownAlpha = 0.1f;
/// Each sound at most so often.
constexpr double SoundSpacing = 1;

} // namespace

void PrologueToDoListGroup::OnAwake() {
    _checkBoxPrefab->SetActive(false);
    auto& system = *PrologueToDoListSystem::Instance();
    system.ListUpdated.Add(this, &PrologueToDoListGroup::OnListUpdated);
    system.ProgressUpdated.Add(this, &PrologueToDoListGroup::OnProgressUpdated);
    system.TextUpdated.Add(this, &PrologueToDoListGroup::OnTextUpdated);
    system.CompletionUpdated.Add(this, &PrologueToDoListGroup::OnCompletionUpdated);
    SoundManager::PrepareEvent(_todoAddedAudio);
    SoundManager::PrepareEvent(_todoRemovedAudio);
}

void PrologueToDoListGroup::OnListUpdated(const PrologueToDoListSystem::ToDoList& todos, bool added) {
    if (todos.empty()) {
        if (IsOpened()) Close();
    } else {
        if (added) PlayToDoSound(_todoAddedAudio, _addedAudioPlayTime);
        Open();
        for (const auto& todo : todos)
            if (FindItemIndex(todo->Key) < 0) _itemList.push_back(CreateItem(*todo));
    }
    // Brings the rows into the list's order by swapping, which pushes rows without a to-do to the
    // tail. Rows A, B, C with to-dos C, A become C, B, A and then C, A, B, and B is dropped below.
    // This counts on every to-do having a row by now and on keys being unique in the list.
    for (std::size_t index = 0; index < todos.size(); ++index) {
        const int at = FindItemIndex(todos[index]->Key);
        if (at >= 0) std::swap(_itemList[index], _itemList[at]);
    }
    // With an empty list, this clears all the rows.
    while (_itemList.size() > todos.size()) {
        if (_itemList.back().Control) _itemList.back().Control->GetNode()->Destroy();
        _itemList.pop_back();
    }
    RePosition();
}

PrologueToDoListGroup::Item PrologueToDoListGroup::CreateItem(const ToDoBase& todo) {
    Node* row = _checkBoxPrefab->Clone(_itemParent);
    row->SetLocalPosition(_checkBoxPrefab->LocalPosition());
    // The template is inactive, so its clone has to be switched on.
    row->SetActive(true);
    Item item{.Key = todo.Key, .Control = row->Get<PrologueToDoCheckBoxControl>()};
    SetControl(todo, *item.Control);
    return item;
}

void PrologueToDoListGroup::SetControl(const ToDoBase& todo, PrologueToDoCheckBoxControl& control) {
    control.SetText(todo.LocalText);
    control.SetProgress(todo.CurrentProgress, todo.TargetProgress);
    // Comes last because a done row clears the count that SetProgress has just written.
    control.SetChecked(todo.IsCompleted);
}

int PrologueToDoListGroup::FindItemIndex(std::string_view key) const {
    const auto found = std::ranges::find(_itemList, key, &Item::Key);
    return found == _itemList.end() ? -1 : static_cast<int>(found - _itemList.begin());
}

PrologueToDoCheckBoxControl* PrologueToDoListGroup::FindItem(std::string_view key) const {
    const int index = FindItemIndex(key);
    return index < 0 ? nullptr : _itemList[index].Control.Get();
}

// Stacks the rows downwards from FirstRowY. Heights of 40, 30 and 50 with a title on the third row
// give y = -55, -95 and -155, the last including the 30 of TitleGap. A title on the first row adds
// no gap, and a row whose control is gone takes no room.
void PrologueToDoListGroup::RePosition() {
    float offset = 0;
    for (std::size_t index = 0; index < _itemList.size(); ++index) {
        auto* control = _itemList[index].Control.Get();
        if (!control) continue;
        if (control->TitleVisible() && index > 0) offset += TitleGap;
        Node* row = control->GetNode();
        const Vector3 position = row->LocalPosition();
        row->SetLocalPosition({position.x, FirstRowY - offset, position.z});
        offset += static_cast<float>(control->GetHeight());
    }
}

void PrologueToDoListGroup::OnProgressUpdated(const ToDoBase& todo) {
    if (auto* control = FindItem(todo.Key)) control->SetProgress(todo.CurrentProgress, todo.TargetProgress);
}

void PrologueToDoListGroup::OnTextUpdated(const ToDoBase& todo) {
    if (auto* control = FindItem(todo.Key)) control->SetText(todo.LocalText);
}

void PrologueToDoListGroup::OnCompletionUpdated(const ToDoBase& todo) {
    auto* control = FindItem(todo.Key);
    if (!control) return;
    if (todo.IsCompleted) PlayToDoSound(_todoRemovedAudio, _removedAudioPlayTime);
    control->SetChecked(todo.IsCompleted);
}

void PrologueToDoListGroup::PlayToDoSound(const SoundEventType& event, double& nextTime) {
    // Each sound has its own nextTime, so an added to-do does not silence a finished one. After a
    // sound at 10.0, a call at 10.4 is dropped, not put off, and one at 11.2 plays.
    if (Time::Now() <= nextTime) return;
    SoundManager::PlayEvent(event);
    nextTime = Time::Now() + SoundSpacing;
}

std::optional<Box2> PrologueToDoListGroup::ShownBox(const Node& space) const {
    std::optional<Box2> box;
    for (const Item& item : _itemList) {
        const UISprite* back = item.Control ? item.Control->Back() : nullptr;
        // FadeTo changes only the alpha and leaves the nodes active, so a faded list has to be
        // told by its alpha.
        if (!back || !back->GetNode()->IsActive() || back->CalculateFinalAlpha() < ShownAlpha) continue;
        const Box2 row = back->BoxIn(&space);
        box = box ? box->Joined(row) : row;
    }
    return box;
}

void PrologueToDoListGroup::HideToDoList() {
    FadeTo(0);
}

void PrologueToDoListGroup::RestoreToDoList() {
    FadeTo(1);
}

void PrologueToDoListGroup::FadeTo(float alpha) {
    TweenAlpha::Begin(GetNode(), FadeSeconds, alpha);
}

// A row.

void PrologueToDoCheckBoxControl::OnAwake() {
    // Has to be read before SetChecked paints the text, because it is the colour an undone row
    // returns to.
    _uncheckTextColor = _text->GetColor();
}

// Plays both tweens from their start whenever the row is switched on, so a new row comes in
// animated.
void PrologueToDoCheckBoxControl::OnEnable() {
    Component::OnEnable();
    for (Tween* tween : {ScaleTweener(), AlphaTweener()}) {
        if (!tween) continue;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

Tween* PrologueToDoCheckBoxControl::ScaleTweener() const {
    return GetNode()->Get<TweenScale>();
}

Tween* PrologueToDoCheckBoxControl::AlphaTweener() const {
    return GetNode()->Get<TweenAlpha>();
}

void PrologueToDoCheckBoxControl::SetChecked(bool value) {
    // Must stand before the switches below, as Checked() reads the _checked node: only the step
    // from undone to done pulses here.
    if (!Checked() && value) ShowUpdatedFeedBack();
    _unchecked->SetActive(!value);
    _checked->SetActive(value);
    if (value) {
        _text->SetColor(_checkTextColor);
        _progressText->SetText("");
        _progressText->SetColor(_checkTextColor);
    } else {
        _text->SetColor(_uncheckTextColor);
        // Writes back the count that a tick had cleared, and pulses even if the numbers are the
        // same.
        SetProgressText(true);
    }
    // Needs the new state of _checked to decide on the strike-through.
    UpdateText();
}

void PrologueToDoCheckBoxControl::SetProgress(int current, int total) {
    // Compared before the fields are overwritten; the same numbers again rewrite the text without
    // a pulse.
    const bool changed = current != _currentProgress || total != _totalProgress;
    _currentProgress = current;
    _totalProgress = total;
    SetProgressText(changed);
}

void PrologueToDoCheckBoxControl::SetProgressText(bool pulse) {
    // A total below 1 means a to-do without a count, and the text stays empty; 2 of 5 reads "2 /
    // 5".
    _progressText->SetText(_totalProgress < 1 ? "" : L10N::T::Format("{0} / {1}", _currentProgress, _totalProgress));
    _progressText->SetColor(_uncheckTextColor);
    if (pulse) ShowUpdatedFeedBack();
}

void PrologueToDoCheckBoxControl::ShowUpdatedFeedBack() {
    if (Tween* tween = ScaleTweener()) {
        // Rewinding first lets a change in the middle of a pulse start it afresh.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void PrologueToDoCheckBoxControl::UpdateText() {
    // The strike mark goes only into the label and never into _realText, so unticking brings back
    // the plain text. The height is taken after the text is set: a text 24 high with an offset of
    // 8 makes a row of 32, which RePosition then stacks by.
    _text->SetText(Checked() ? "[s]" + _realText : _realText);
    _height = _text->Height() + _itemOffsetY;
    if (_back) _back->SetDimensions(_back->Width(), _height);
}

void PrologueToDoCheckBoxControl::SetText(std::string text) {
    _realText = std::move(text);
    UpdateText();
}

} // namespace Tarvish
