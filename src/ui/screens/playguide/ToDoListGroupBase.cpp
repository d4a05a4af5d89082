#include "ui/screens/playguide/ToDoListGroupBase.h"

#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "logic/menu/MenuSystem.h"
#include "logic/notices/NoticeSystem.h"
#include "logic/notices/WebEventSystem.h"
#include "logic/options/OptionSystem.h"
#include "logic/playguide/ToDoCollection.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/season/SeasonSystem.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/playguide/NavigateGroup.h"
#include "ui/screens/playguide/ToDoDetailWidget.h"
#include "ui/screens/playguide/ToDoIconNode.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <limits>

namespace Tarvish {

DEFINE_COMPONENT(ToDoListGroupBase, _notification, _vertical, Keyed("icons", _icons), _scrollView, _noticeButton,
                 _webEventButton, _detailWidget, _closeBtn, _noticeButtonIcon, _noticeButtonLabel, _noticeSprite,
                 _todoAddedAudio, _todoRemovedAudio);

namespace {

using Logic::PlayGuide::ToDoListSystem;

constexpr double SoundGap = 1;
constexpr float IconGap = 8;
constexpr float IconWidth = 64;
constexpr float FoldGap = 4;
/// With nothing to show, the screen fades out over a second.
constexpr float FadeSpeed = 1;
/// The column keeps clear of the chat line below it, which stands higher on a portrait screen.
constexpr int PortraitBottom = 80;
constexpr int LandscapeBottom = 18;

} // namespace

void ToDoListGroupBase::OnAwake() {
    UIBase::OnAwake();
    _icons.Init({this, [this](ToDoIconNode* node) {
                     node->CanClickWhenDisabled = true;
                     node->Clicked.Add(this, [this, node] { OnIconClicked(*node); });
                 }});
    _updatedWidthRatioFunc = DelayedFunction({this, [this] { BroadcastWidthRatio(WidthRatio()); }});
}

void ToDoListGroupBase::OnStart() {
    UIBase::OnStart();
    ToDoListSystem& list = *ToDoListSystem::Instance();
    list.Added.Add(this, &ToDoListGroupBase::OnAdded);
    list.Removed.Add(this, &ToDoListGroupBase::OnRemoved);
    list.ListUpdated.Add(this, &ToDoListGroupBase::Rebuild);
    list.ContextUpdated.Add(this, &ToDoListGroupBase::OnContextUpdated);
    NoticeSystem::Instance()->StateUpdated.Add(this, &ToDoListGroupBase::RefreshNotice);
    MenuSystem::Instance()->EnableMenuUpdated.Add(this, [this] { RefreshNotice(); });
    WebEventSystem::Instance()->Updated.Add(this, &ToDoListGroupBase::RefreshWebEvent);
    // The service may take the event page away while the island runs; its button goes with it.
    OptionSystem::Instance()->AddOnChange<bool>(OptionSystem::WebEventEnabeldKey, this,
                                                [this](bool) { RefreshWebEvent(); });
    if (_webEventButton) _webEventButton->Clicked.Add(this, [] { WebEventSystem::Instance()->Show(); });
    Logic::SeasonSystem::Instance()->SeasonUpdated.Add(this, [this] {
        for (ToDoIconNode* icon : _icons) icon->RereshSeasonInfo();
    });
    for (const std::string* sound : {&_todoAddedAudio, &_todoRemovedAudio})
        if (!sound->empty() && SoundManager::HasEvent(*sound)) SoundManager::PrepareEvent(*sound);
    GetVisibleController().Changed.Add(this, [this](bool) { BroadcastWidthRatio(WidthRatio()); });
    _noticeButton->Clicked.Add(this, [] { NoticeSystem::Instance()->ShowLastest(); });
    RefreshWebEvent();
    Rebuild(-1);
    RefreshNotice();
}

void ToDoListGroupBase::RefreshNotice() {
    const bool isNew = NoticeSystem::Instance()->State() == NoticeSystem::NoticeState::New;
    _noticeButton->GetNode()->SetActive(isNew);
    PlaceIcons();
    if (isNew) {
        if (_noticeButtonIcon && !_noticeSprite.empty()) _noticeButtonIcon->SetSprite(_noticeSprite);
        if (_noticeButtonLabel) _noticeButtonLabel->SetText(L10N::T::_("NOTICE"));
        ShowVertical(true);
    }
    RefreshNotification();
    TryHideVertical();
}

void ToDoListGroupBase::RefreshWebEvent() {
    if (_webEventButton) _webEventButton->GetNode()->SetActive(WebEventSystem::Instance()->HasEvent());
    PlaceIcons();
    TryHideVertical();
}

void ToDoListGroupBase::RefreshNotification() {
    const bool isNew = NoticeSystem::Instance()->State() == NoticeSystem::NoticeState::New;
    UpdateNotificationEffect(isNew || !ToDoListSystem::Instance()->IsAllEmpty());
}

void ToDoListGroupBase::UpdateNotificationEffect(bool on) {
    _notification->SetActive(on);
}

void ToDoListGroupBase::PlaceIcons(bool glide) {
    // The notice and web-event buttons take the first places of the column while they show, the cards' list the rest.
    float y = 0;
    const auto place = [&y](Node& node) {
        const float height = UIUtility::WidgetHeight(&node);
        node.SetLocalPosition({height / 2, y - height / 2, 0});
        y -= height + IconGap;
    };
    if (_noticeButton->GetNode()->IsActiveSelf()) place(*_noticeButton->GetNode());
    if (_webEventButton && _webEventButton->GetNode()->IsActiveSelf()) place(*_webEventButton->GetNode());
    PlaceList(y, glide);
    // An icon above the card's own that came or went moves the card with its icon.
    FollowIcon();
    OnColumnChanged();
}

void ToDoListGroupBase::PlaceList(float top, bool glide) {
    QWidgetScrollView& list = *_scrollView;
    list.Widgets.clear();
    float length = 0;
    for (ToDoIconNode* icon : _icons) {
        UIWidget* widget = icon->GetNode()->Get<UIWidget>();
        list.Widgets.emplace_back(widget);
        if (!UIUtility::IsVisibleWidget(widget)) continue;
        length += static_cast<float>(widget->Height() + (length > 0 ? list.Margin() : list.Padding + list.EndPadding));
    }
    // The list's padding leaves room for the badges that stand out over the icons' corners, which its clip would cut:
    // the first icon's top stands where the buttons leave off.
    Node& node = *list.GetNode();
    const float listTop = top + static_cast<float>(list.Padding);
    const int height = static_cast<int>(std::max(0.0f, std::min(length, listTop - IconsFloor())));
    if (auto* widget = node.Get<UIWidget>()) widget->SetHeight(height);
    node.SetLocalPosition({node.LocalPosition().x, listTop - static_cast<float>(height) / 2, 0});
    UIUtility::UpdateAnchors(&node);
    list.UpdateViewSize();
    // Laid out where the list stands or glides to: a card chosen a moment ago is still scrolled into sight.
    list.UpdateLayout(!glide);
    if (list.GoalOffset() > list.MaxOffset()) list.MoveTo(list.MaxOffset(), !glide);
}

float ToDoListGroupBase::IconsFloor() const {
    const auto* column = _vertical->Parent() ? _vertical->Parent()->Get<UIWidget>() : nullptr;
    return column ? column->CalculateBounds(_vertical.Get()).Min.y : -std::numeric_limits<float>::max();
}

void ToDoListGroupBase::FollowIcon() {
    if (const int shown = IndexOf(_detailWidget->Collection()); shown >= 0) PlaceDetail(_icons[shown]);
}

void ToDoListGroupBase::PlaceDetail(const ToDoIconNode* beside) {
    Node* card = _detailWidget->GetNode();
    if (!_detailY) _detailY = card->LocalPosition().y;
    float top = 0;
    if (beside) {
        // Level with the icon where the list has scrolled it, and inside the list while it is scrolled out of sight.
        const Node& icon = *beside->GetNode();
        const float height = UIUtility::WidgetHeight(&icon);
        top = _vertical->ToLocal(icon.Position()).y + height / 2;
        const Node& list = *_scrollView->GetNode();
        const float halfList = UIUtility::WidgetHeight(&list) / 2;
        const float listTop = list.LocalPosition().y + halfList - static_cast<float>(_scrollView->Padding);
        const float listBottom = list.LocalPosition().y - halfList;
        top = std::clamp(top, std::min(listBottom + height, listTop), listTop);
    }
    Vector3 at = card->LocalPosition();
    at.y = *_detailY + top;
    if (at == card->LocalPosition()) return;
    card->SetLocalPosition(at);
    // How far down its list may reach depends on where the card stands.
    _detailWidget->OnChangeScreenSize();
}

float ToDoListGroupBase::DetailDrop() const {
    return _detailY ? _detailWidget->GetNode()->LocalPosition().y - *_detailY : 0;
}

void ToDoListGroupBase::ShowVertical(bool show) {
    _showVertical = show;
}

void ToDoListGroupBase::TryHideVertical() {
    if (CanHideVertical()) ShowVertical(false);
}

bool ToDoListGroupBase::CanHideVertical() const {
    return _icons.Count() == 0 && !_noticeButton->GetNode()->IsActiveSelf() &&
           !(_webEventButton && _webEventButton->GetNode()->IsActiveSelf());
}

bool ToDoListGroupBase::IsVerticalVisible() const {
    return _showVertical && IsVisible();
}

int ToDoListGroupBase::ColumnWidth() const {
    const auto* column = _vertical->Parent() ? _vertical->Parent()->Get<UIWidget>() : nullptr;
    return column ? column->Width() : 0;
}

const Node* ToDoListGroupBase::FoldButton() const {
    return _closeBtn ? _closeBtn->GetNode() : nullptr;
}

float ToDoListGroupBase::WidthRatio() const {
    return IsVerticalVisible() ? 0.0f : 1.0f;
}

void ToDoListGroupBase::AddWidthOnChanged(WidthRatioListener listener) {
    listener(WidthRatio());
    _widthRatioChanged.push_back(std::move(listener));
}

void ToDoListGroupBase::BroadcastWidthRatio(float ratio) {
    std::erase_if(_widthRatioChanged, [](const WidthRatioListener& listener) { return !listener; });
    for (const WidthRatioListener& listener : _widthRatioChanged) listener(ratio);
}

void ToDoListGroupBase::OnScreenResized() {
    UIBase::OnScreenResized();
    if (auto* column = _vertical->Parent() ? _vertical->Parent()->Get<UIRect>() : nullptr) {
        column->BottomAnchor.Absolute = UIManager::IsPortraitScreen() ? PortraitBottom : LandscapeBottom;
        column->ResetAnchors();
    }
    // The room that the icons have is the screen's.
    PlaceIcons();
    _updatedWidthRatioFunc.Call(this);
}

int ToDoListGroupBase::IndexOf(const CollectionPtr& collection) const {
    for (int index = 0; index < _icons.Count(); ++index)
        if (_icons[index]->Collection() == collection) return index;
    return -1;
}

void ToDoListGroupBase::Rebuild(int select) {
    const ToDoListSystem& list = *ToDoListSystem::Instance();
    _icons.Set(list.CollectionCount());
    for (int index = 0; index < list.CollectionCount(); ++index) {
        _icons[index]->SetAlpha(1);
        _icons[index]->Set(list.GetCollection(index));
    }
    PlaceIcons();
    _scrollView->ResetPosition();
    SelectNode(select, false);
    RefreshNotification();
    TryHideVertical();
}

void ToDoListGroupBase::SelectNavigation(const CollectionPtr& collection, bool selected) {
    auto* navigation = UIManager::FindScript<NavigateGroup>();
    if (!navigation || !collection) return;
    for (const std::string& key : collection->GetNavigationKey())
        if (navigation->Point().Has(key)) navigation->Point().Select(key, selected);
}

ToDoListGroupBase::CollectionPtr ToDoListGroupBase::SelectNode(int index, bool toggle) {
    for (int at = 0; at < _icons.Count(); ++at) {
        ToDoIconNode& node = *_icons[at];
        if (node.IsSelected()) {
            SelectNavigation(node.Collection(), false);
            if (toggle && at == index) index = -1;
        }
        node.SetSelected(false);
        node.SetDisabled(node.Collection() && node.Collection()->IsDisabled);
    }
    if (index < 0 || index >= _icons.Count()) {
        _detailWidget->Set(nullptr);
        return nullptr;
    }
    ToDoIconNode& chosen = *_icons[index];
    chosen.SetSelected(true);
    _scrollView->MoveToVisibleArea(index, false);
    PlaceDetail(&chosen);
    _detailWidget->Set(chosen.Collection());
    SelectNavigation(chosen.Collection(), true);
    return chosen.Collection();
}

void ToDoListGroupBase::SelectNodeByCollection(const CollectionPtr& collection) {
    const int index = IndexOf(collection);
    if (index >= 0) SelectNode(index, false);
}

void ToDoListGroupBase::OnIconClicked(ToDoIconNode& node) {
    const int index = IndexOf(node.Collection());
    if (const CollectionPtr selected = SelectNode(index, true)) selected->NotifyClicked();
}

void ToDoListGroupBase::PlayOnce(const std::string& sound, double& nextPlayTime) {
    if (sound.empty() || Time::Now() < nextPlayTime) return;
    nextPlayTime = Time::Now() + SoundGap;
    SoundManager::PlayEvent(sound);
}

void ToDoListGroupBase::OnAdded(const CollectionPtr& collection, bool immediately) {
    if (immediately) return;
    ShowVertical(true);
    if (collection->IsPlaySound()) PlayOnce(_todoAddedAudio, _addedAudioPlayTime);
    if (collection->IsMessageOnly()) return;
    SelectNodeByCollection(collection);
    RefreshNotification();
}

void ToDoListGroupBase::OnRemoved(const CollectionPtr& collection, bool immediately) {
    if (collection->IsPlaySound()) PlayOnce(_todoRemovedAudio, _removedAudioPlayTime);
    if (collection->IsMessageOnly() || immediately) return;
    ShowVertical(true);
    SelectNodeByCollection(collection);
}

void ToDoListGroupBase::OnContextUpdated(const CollectionPtr& collection, Logic::PlayGuide::ToDoBase* item,
                                         bool textOnly) {
    if (textOnly) {
        if (_detailWidget->Collection() == collection) _detailWidget->Set(collection);
        return;
    }
    ShowVertical(true);
    SelectNodeByCollection(collection);
    if (_detailWidget->Collection() == collection) _detailWidget->ShowUpdatedFeedBack(item);
}

void ToDoListGroupBase::FadeIcons() {
    if (!IsVerticalVisible()) return;
    _lastNodeAlpha = 1;
    bool crossed = false;
    for (ToDoIconNode* node : _icons) {
        if (!node->Collection()) continue;
        const float ratio = node->Collection()->TweenRatio();
        const float alpha = ratio < 1 ? std::max(ratio, 0.0f) : 1.0f;
        if (ratio < 1) _lastNodeAlpha = alpha;
        crossed |= (node->Alpha() > 0) != (alpha > 0);
        node->SetAlpha(alpha);
    }
    if (crossed) PlaceIcons(true);
}

void ToDoListGroupBase::FadeScreen() {
    const bool mayHide = (!_showVertical || !IsVisible()) && CanHideVertical();
    _screenAlpha = mayHide ? std::clamp(_screenAlpha - FadeSpeed * Time::Delta(), 0.0f, 1.0f) : 1.0f;
    if (auto* panel = GetNode()->Get<UIRect>()) panel->SetAlpha(_screenAlpha);
}

void ToDoListGroupBase::PlaceFold() {
    // The fold button stands beside the card's top, or beside the first button when no card shows, on the side away
    // from the icons: right of a card that hangs right of them, left of one that hangs left of them at the screen's
    // right edge.
    Node* fold = _closeBtn->GetNode();
    if (!_foldY) _foldY = fold->LocalPosition().y;
    const Node* card = _detailWidget->GetNode();
    const Node* icons = _vertical.Get();
    const bool beside = card->IsActiveSelf();
    const bool leftOfIcons = card->LocalPosition().x < icons->LocalPosition().x;
    const float half = FoldGap + UIUtility::WidgetWidth(fold) / 2;
    float x = 0;
    if (leftOfIcons)
        x = (beside ? card->LocalPosition().x : icons->LocalPosition().x) - half;
    else
        x = (beside ? card->LocalPosition().x + UIUtility::WidgetWidth(card) : icons->LocalPosition().x + IconWidth) +
            half;
    const Vector3 at{x, beside ? *_foldY + DetailDrop() : icons->LocalPosition().y - IconWidth / 2, 0};
    if (fold->LocalPosition() != at) fold->SetLocalPosition(at);
}

void ToDoListGroupBase::OnLateUpdate() {
    FadeIcons();
    FadeScreen();
    FollowIcon();
    PlaceFold();
}

} // namespace Tarvish
