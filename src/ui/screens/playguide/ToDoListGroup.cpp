#include "ui/screens/playguide/ToDoListGroup.h"

#include "audio/SoundManager.h"
#include "engine/base/Time.h"
#include "logic/notices/NoticeSystem.h"
#include "logic/playguide/ToDoListSystem.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/screens/playguide/ToDoDetailWidget.h"
#include "ui/screens/playguide/ToDoIconNode.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ToDoListGroup, _vertical, _closeBtn, _handle, _noticeButton, Keyed("icons", _icons), _detailWidget,
                 _todoAddedAudio, _todoRemovedAudio);

namespace {

using Logic::PlayGuide::ToDoListSystem;

constexpr double SoundGap = 1;
constexpr float IconSize = 64;
constexpr float IconGap = 8;
/// A full fold, or unfold, takes a quarter of a second.
constexpr float SlideSpeed = 4;
/// With nothing to show, the screen fades out over a second.
constexpr float FadeSpeed = 1;

} // namespace

void ToDoListGroup::OnStart() {
    UIBase::OnStart();
    _icons.Init(
        {this, [this](ToDoIconNode* node) { node->Clicked.Add(this, [this, node] { OnIconClicked(*node); }); }});
    ToDoListSystem& list = *ToDoListSystem::Instance();
    list.Added.Add(this, &ToDoListGroup::OnAdded);
    list.Removed.Add(this, &ToDoListGroup::OnRemoved);
    list.ListUpdated.Add(this, &ToDoListGroup::Rebuild);
    list.ContextUpdated.Add(this, &ToDoListGroup::OnContextUpdated);
    for (const std::string* sound : {&_todoAddedAudio, &_todoRemovedAudio})
        if (!sound->empty() && SoundManager::HasEvent(*sound)) SoundManager::PrepareEvent(*sound);
    _closeBtn->Clicked.Add(this, [this] { ShowVertical(false); });
    _handle->Clicked.Add(this, [this] { ShowVertical(true); });
    _noticeButton->Clicked.Add(this, [] { NoticeSystem::Instance()->ShowLastest(); });
    NoticeSystem::Instance()->StateUpdated.Add(this, &ToDoListGroup::RefreshNotice);
    if (auto* column = _vertical->Get<UIRect>()) {
        _columnLeft = column->LeftAnchor.Absolute;
        _columnRight = column->RightAnchor.Absolute;
    }
    Rebuild(-1);
    RefreshNotice();
}

void ToDoListGroup::RefreshNotice() {
    const bool isNew = NoticeSystem::Instance()->State() == NoticeSystem::NoticeState::New;
    _noticeButton->GetNode()->SetActive(isNew);
    PlaceIcons();
    if (isNew)
        ShowVertical(true);
    else if (CanHideVertical())
        ShowVertical(false);
}

void ToDoListGroup::PlaceIcons() {
    // The notice button takes the first place of the column while it shows.
    const int first = _noticeButton->GetNode()->IsActiveSelf() ? 1 : 0;
    for (int index = 0; index < _icons.Count(); ++index)
        _icons[index]->GetNode()->SetLocalPosition(
            {IconSize / 2, -IconSize / 2 - static_cast<float>(index + first) * (IconSize + IconGap), 0});
}

void ToDoListGroup::ShowVertical(bool show) {
    _showVertical = show;
}

bool ToDoListGroup::CanHideVertical() const {
    return _icons.Count() == 0 && !_noticeButton->GetNode()->IsActiveSelf();
}

bool ToDoListGroup::IsVerticalVisible() const {
    return _showVertical && IsVisible();
}

int ToDoListGroup::IndexOf(const CollectionPtr& collection) const {
    for (int index = 0; index < _icons.Count(); ++index)
        if (_icons[index]->Collection() == collection) return index;
    return -1;
}

void ToDoListGroup::Rebuild(int select) {
    const ToDoListSystem& list = *ToDoListSystem::Instance();
    _icons.Set(list.CollectionCount());
    for (int index = 0; index < list.CollectionCount(); ++index) _icons[index]->Set(list.GetCollection(index));
    PlaceIcons();
    SelectNode(select, false);
    if (CanHideVertical()) ShowVertical(false);
}

ToDoListGroup::CollectionPtr ToDoListGroup::SelectNode(int index, bool toggle) {
    for (int at = 0; at < _icons.Count(); ++at) {
        ToDoIconNode& node = *_icons[at];
        if (toggle && node.IsSelected() && at == index) index = -1;
        node.SetSelected(false);
        node.SetDisabled(node.Collection() && node.Collection()->IsDisabled);
    }
    if (index < 0 || index >= _icons.Count()) {
        _detailWidget->Set(nullptr);
        return nullptr;
    }
    _icons[index]->SetSelected(true);
    _detailWidget->Set(_icons[index]->Collection());
    return _icons[index]->Collection();
}

void ToDoListGroup::SelectNodeByCollection(const CollectionPtr& collection) {
    const int index = IndexOf(collection);
    if (index >= 0) SelectNode(index, false);
}

void ToDoListGroup::OnIconClicked(ToDoIconNode& node) {
    const int index = IndexOf(node.Collection());
    if (const CollectionPtr selected = SelectNode(index, true)) selected->NotifyClicked();
}

void ToDoListGroup::PlayOnce(const std::string& sound, double& nextPlayTime) {
    if (sound.empty() || Time::Real() < nextPlayTime) return;
    nextPlayTime = Time::Real() + SoundGap;
    SoundManager::PlayEvent(sound);
}

void ToDoListGroup::OnAdded(const CollectionPtr& collection, bool immediately) {
    if (immediately) return;
    ShowVertical(true);
    if (collection->IsPlaySound()) PlayOnce(_todoAddedAudio, _addedAudioPlayTime);
    if (!collection->IsMessageOnly()) SelectNodeByCollection(collection);
}

void ToDoListGroup::OnRemoved(const CollectionPtr& collection, bool immediately) {
    if (collection->IsPlaySound()) PlayOnce(_todoRemovedAudio, _removedAudioPlayTime);
    if (collection->IsMessageOnly() || immediately) return;
    ShowVertical(true);
    SelectNodeByCollection(collection);
}

void ToDoListGroup::OnContextUpdated(const CollectionPtr& collection, Logic::PlayGuide::ToDoBase* item, bool textOnly) {
    if (textOnly) {
        if (_detailWidget->Collection() == collection) _detailWidget->Refresh();
        return;
    }
    ShowVertical(true);
    SelectNodeByCollection(collection);
    if (_detailWidget->Collection() == collection) _detailWidget->ShowUpdatedFeedBack(item);
}

void ToDoListGroup::Slide() {
    if (!IsVisible()) return;
    const float target = _showVertical ? 0.0f : 1.0f;
    if (_verticalVisibleRatio == target && _vertical->IsActive() == (target < 1)) {
        // A card that came while the column was folded away still needs the tab that brings the column back.
        _handle->GetNode()->SetActive(_verticalVisibleRatio > 0 && !CanHideVertical());
        return;
    }
    const float step = SlideSpeed * Time::Delta();
    _verticalVisibleRatio = std::clamp(_verticalVisibleRatio + (_showVertical ? -step : step), 0.0f, 1.0f);
    auto* column = _vertical->Get<UIRect>();
    if (column) {
        // The column slides out over the screen's left edge, by its own width and its margin.
        const int away = static_cast<int>(_verticalVisibleRatio * static_cast<float>(column->GetWidth() + _columnLeft));
        column->LeftAnchor.Absolute = _columnLeft - away;
        column->RightAnchor.Absolute = _columnRight - away;
        column->ResetAnchors();
        column->SetAlpha(1 - _verticalVisibleRatio);
    }
    _vertical->SetActive(_verticalVisibleRatio < 1);
    const bool tab = _verticalVisibleRatio > 0 && !CanHideVertical();
    _handle->GetNode()->SetActive(tab);
    if (auto* handle = _handle->GetNode()->Get<UIRect>()) handle->SetAlpha(_verticalVisibleRatio);
}

void ToDoListGroup::FadeScreen() {
    const bool mayHide = (!_showVertical || !IsVisible()) && CanHideVertical();
    _screenAlpha = mayHide ? std::max(0.0f, _screenAlpha - FadeSpeed * Time::Delta()) : 1.0f;
    if (auto* panel = GetNode()->Get<UIRect>()) panel->SetAlpha(_screenAlpha);
}

void ToDoListGroup::OnLateUpdate() {
    Slide();
    FadeScreen();
    // Icons, and the card of the selected one, follow their collections' fades.
    for (int index = 0; index < _icons.Count(); ++index) {
        ToDoIconNode& node = *_icons[index];
        if (!node.Collection()) continue;
        const float alpha = std::clamp(node.Collection()->TweenRatio(), 0.0f, 1.0f);
        if (auto* widget = node.GetNode()->Get<UIWidget>()) widget->SetAlpha(alpha);
        if (node.IsSelected())
            if (auto* card = _detailWidget->GetNode()->Get<UIWidget>()) card->SetAlpha(alpha);
    }
}

} // namespace Tarvish
