#include "ui/screens/playguide/ToDoListGroup.h"

#include "engine/base/Time.h"
#include "logic/playguide/ToDoCollection.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/display/UIRootAnchor.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/playguide/ToDoDetailWidget.h"
#include "ui/screens/playguide/ToDoIconNode.h"
#include "ui/screens/playguide/ToDoListHandleWidget.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ToDoListGroup, _handle);
DEFINE_COMPONENT(ToDoListGroup_PC, _handle, _bottomFrame, _verticalBG, _verticalAppearTweenerPlayer,
                 _notificationTweenerPlayer, _iconsFoot);

namespace {

/// A full slide, either way, takes a quarter of a second.
constexpr float SlideSpeed = 4;

UIRect* ColumnOf(Node& vertical) {
    return vertical.Parent() ? vertical.Parent()->Get<UIRect>() : nullptr;
}

float HeightOf(const Node* node) {
    return node && node->IsActiveSelf() ? UIUtility::WidgetHeight(node) : 0;
}

/// Group 0 brings a button of the column in, group 1 takes it away.
void PlayAppearance(Node* node, bool show) {
    auto* player = node ? node->Get<TweenerPlayer>() : nullptr;
    if (!player) return;
    player->ResetToFirst();
    player->Play(true, Callback<>{}, 0, show ? 0 : 1);
}

} // namespace

void ToDoListGroup::OnStart() {
    if (UIRect* column = ColumnOf(*_vertical)) {
        _columnLeft = column->LeftAnchor.Absolute;
        _columnRight = column->RightAnchor.Absolute;
    }
    ToDoListGroupBase::OnStart();
    _vertical->SetActive(false);
    _handle->Clicked.Add(this, [this] { ShowVertical(true); });
    _closeBtn->Clicked.Add(this, [this] { ShowVertical(false); });
}

void ToDoListGroup::Slide() {
    if (!IsVisible()) return;
    const float target = ShowsVertical() ? 0.0f : 1.0f;
    if (_verticalVisibleRatio != target) {
        const float step = SlideSpeed * Time::Delta();
        _verticalVisibleRatio = std::clamp(_verticalVisibleRatio + (ShowsVertical() ? -step : step), 0.0f, 1.0f);
        PlaceColumn();
        BroadcastWidthRatio(_verticalVisibleRatio);
    }
    // What shows follows the slide even where it has ended: a notice that came before the screen started must not
    // wait in a column left inactive, and a tab with nothing behind it goes.
    _handle->GetNode()->SetActive(_verticalVisibleRatio > 0 && !CanHideVertical());
    _vertical->SetActive(_verticalVisibleRatio < 1);
}

void ToDoListGroup::PlaceColumn() {
    if (UIRect* column = ColumnOf(*_vertical)) {
        // The column moves out over the screen's right edge by its own width.
        const int away = static_cast<int>(_verticalVisibleRatio * static_cast<float>(ColumnWidth()));
        column->LeftAnchor.Absolute = _columnLeft + away;
        column->RightAnchor.Absolute = _columnRight + away;
        column->ResetAnchors();
        column->SetAlpha(1 - _verticalVisibleRatio);
    }
    Node* handle = _handle->GetNode();
    handle->SetLocalScale(Vector3(_verticalVisibleRatio, _verticalVisibleRatio, 1));
    if (auto* widget = handle->Get<UIRect>()) widget->SetAlpha(_verticalVisibleRatio);
    if (auto* card = _detailWidget->GetNode()->Get<UIWidget>())
        card->SetAlpha((1 - _verticalVisibleRatio) * _lastNodeAlpha);
}

void ToDoListGroup::FollowDetail() {
    if (!IsVerticalVisible() || !_detailWidget->Collection()) return;
    for (ToDoIconNode* node : _icons)
        if (node->Collection() == _detailWidget->Collection())
            if (auto* card = _detailWidget->GetNode()->Get<UIWidget>()) card->SetAlpha(node->Alpha());
}

void ToDoListGroup::OnLateUpdate() {
    Slide();
    FadeIcons();
    FadeScreen();
    FollowDetail();
    FollowIcon();
    PlaceFold();
}

void ToDoListGroup_PC::OnStart() {
    ToDoListGroupBase::OnStart();
    // Cards that came while the island loaded wait in the folded column: it folds from the look of the template.
    if (_icons.Count() > 0) SetShowVertical(true);
    ShowVertical(false);
    _handle->Clicked.Add(this, [this] { ShowVertical(true); });
    _closeBtn->Clicked.Add(this, [this] { ShowVertical(false); });
}

void ToDoListGroup_PC::ShowVertical(bool show) {
    if (!ShowContent(show || ShowsVertical())) return;
    if (ShowsVertical() == show) return;
    _handle->Show(!show);
    if (_verticalAppearTweenerPlayer) {
        if (show)
            _verticalAppearTweenerPlayer->ResetToFirst();
        else
            _verticalAppearTweenerPlayer->ResetToLast();
        _verticalAppearTweenerPlayer->Play(show, Callback<>{this, [this] { ShowContent(ShowsVertical()); }});
    }
    PlayAppearance(_noticeButton->GetNode(), show);
    if (_webEventButton) PlayAppearance(_webEventButton->GetNode(), show);
    for (ToDoIconNode* icon : _icons) PlayAppearance(icon->GetNode(), show);
    _detailWidget->Show(show);
    SetShowVertical(show);
    BroadcastWidthRatio(WidthRatio());
}

void ToDoListGroup_PC::UpdateNotificationEffect(bool on) {
    _notification->SetActive(on);
    if (on && _notificationTweenerPlayer) {
        _notificationTweenerPlayer->ResetToFirst();
        _notificationTweenerPlayer->Play();
    }
}

void ToDoListGroup_PC::OnColumnChanged() {
    // A card or a notice that comes while the column is folded waits behind the tab.
    if (ShowContent(ShowsVertical()) && !ShowsVertical() && !_handle->GetNode()->IsActiveSelf()) _handle->Show(true);
}

bool ToDoListGroup_PC::ShowContent(bool iconsShown) {
    // With nothing to show, neither the column's frame nor its tab stays: the notice and web-event buttons count as
    // much as a card. Whether the column is meant to be shown is kept for what comes next. A folded column's buttons
    // go once they have faded, so that they take no clicks meant for the world.
    const bool any = !CanHideVertical();
    if (UIRect* column = ColumnOf(*_vertical)) column->GetNode()->SetActive(any);
    _vertical->SetActive(any && iconsShown);
    _closeBtn->GetNode()->SetActive(any && iconsShown);
    if (!any) {
        _detailWidget->GetNode()->SetActive(false);
        _handle->GetNode()->SetActive(false);
        return false;
    }
    UpdateHeight();
    return true;
}

float ToDoListGroup_PC::IconsFloor() const {
    const UIWidget* screen = UIRootAnchor::GetRootAnchor(AnchorType::Fullscreen);
    return screen ? screen->CalculateBounds(_vertical.Get()).Min.y + static_cast<float>(_iconsFoot)
                  : ToDoListGroupBase::IconsFloor();
}

void ToDoListGroup_PC::UpdateHeight() {
    // Down to where the icons' list ends under the buttons, and its foot: the fold button stands beside the card, and
    // the list holds the icons' gaps and the room for their labels.
    UIRect* column = ColumnOf(*_vertical);
    if (!column) return;
    const auto* list = _scrollView->GetNode()->Get<UIWidget>();
    const float reach = list ? -list->CalculateBounds(column->GetNode()).Min.y : 0;
    if (auto* widget = column->GetNode()->Get<UIWidget>())
        widget->SetHeight(static_cast<int>(std::max(0.0f, reach) + HeightOf(_bottomFrame.Get())));
    column->ResetAnchors();
    _verticalBG->ResetAnchors();
}

} // namespace Tarvish
