#include "ui/screens/playguide/ToDoCheckBoxControl.h"

#include "core/text/L10N.h"
#include "logic/missions/ArchipelagoMissionSystem.h"
#include "logic/playguide/ToDoBase.h"
#include "logic/social/ChatFilterType.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/guides/GuideTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/chat/ChattingGroupBase.h"
#include "ui/screens/playguide/ToDoDetailWidget.h"
#include "ui/screens/playguide/ToDoListGroupBase.h"
#include "ui/screens/playguide/ToDoProgressGauge.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ToDoCheckBoxControl, _unchecked, _checked, _bulletPoint, _text, _subtext, _progress, _tooltipParent);

namespace {
/// Room the tooltip leaves beside the column and the card.
constexpr int TooltipMargin = 350;
constexpr float TooltipSeconds = 10;
/// Between the tooltip and what it stands beside.
constexpr float TooltipGap = 8;
/// An archipelago to-do keeps to one line of its text.
constexpr int BulletTextHeight = 20;
} // namespace

void ToDoCheckBoxControl::OnAwake() {
    if (auto* selectable = GetNode()->Get<Selectable>()) selectable->Clicked.Add(this, &ToDoCheckBoxControl::OnClick);
}

void ToDoCheckBoxControl::SetToDo(std::shared_ptr<Logic::PlayGuide::ToDoBase> todo) {
    _todo = std::move(todo);
    if (!_todo) return;
    const auto* archipelago = dynamic_cast<const Logic::Archipelago::ArchipelagoToDo*>(_todo.get());
    if (archipelago) {
        _unchecked->SetActive(false);
        _checked->SetActive(false);
        if (_bulletPoint) _bulletPoint->SetActive(true);
        _text->SetOverflowMethod(UILabel::Overflow::ClampContent);
        _text->SetOverflowEllipsis(true);
        _text->SetHeight(BulletTextHeight);
        _text->SetText(_todo->LocalText);
        if (_subtext) {
            _subtext->GetNode()->SetActive(true);
            _subtext->SetText(L10N::T::Format(L10N::T::_("{0:pt:}"), archipelago->Point));
        }
    } else {
        _unchecked->SetActive(!_todo->IsCompleted);
        _checked->SetActive(_todo->IsCompleted);
        if (_bulletPoint) _bulletPoint->SetActive(false);
        if (_subtext) _subtext->GetNode()->SetActive(false);
        _text->SetOverflowMethod(UILabel::Overflow::ResizeHeight);
        _text->SetText(_todo->IsCompleted ? "[s]" + _todo->LocalText : _todo->LocalText);
    }
    if (_progress) {
        _progress->GetNode()->SetActive(_todo->IsVisibleProgress());
        if (_todo->IsVisibleProgress()) _progress->Set(_todo->CurrentProgress, _todo->TargetProgress);
    }
    auto* row = UIUtility::NeededOn<UIWidget>(GetNode(), "to fit the task's text to");
    if (!row) return;
    // Nothing to its right: the text takes the row's width rather than wrapping beside an empty space.
    if (!_besideWidth) _besideWidth = _text->Width();
    const bool beside =
        (_progress && _progress->GetNode()->IsActiveSelf()) || (_subtext && _subtext->GetNode()->IsActiveSelf());
    const int alone = row->Width() - static_cast<int>(_text->GetNode()->LocalPosition().x);
    _text->SetWidth(beside ? _besideWidth : std::max(_besideWidth, alone));
    row->SetHeight(Height());
}

int ToDoCheckBoxControl::Height() const {
    // The row reaches down to the bottom of its text and of its box, each below its own offset from the row's top
    // (its pivot): a row only as tall as the text cut off the last line of a to-do that wraps.
    _text->ProcessText();
    const Node* row = GetNode();
    float height = -_text->BoxIn(row).Min.y;
    if (_subtext && _subtext->GetNode()->IsActiveSelf()) height += static_cast<float>(_subtext->Height());
    if (const auto* box = _unchecked->Get<UIWidget>()) height = std::max(height, -box->BoxIn(row).Min.y);
    return static_cast<int>(std::ceil(height));
}

void ToDoCheckBoxControl::ShowUpdatedFeedBack() {
    if (auto* player = GetNode()->Get<TweenerPlayer>()) {
        player->ResetToFirst();
        player->Play(true, Callback<>{});
    }
}

void ToDoCheckBoxControl::OnClick() {
    if (!_todo || _todo->OnClicked()) return;
    if (_todo->Tooltip.empty()) {
        if (auto* chat = UIManager::FindScript<ChattingGroupBase>())
            chat->Open(Logic::Social::ChatFilterType::System, "1000");
        return;
    }
    auto* tooltip = UIManager::Popup() ? UIManager::Popup()->Tooltip<GuideTooltip>() : nullptr;
    if (!tooltip) return;
    tooltip->Set("", _todo->Tooltip);
    tooltip->CommentWidth = UIManager::SafeWidth() - TooltipMargin;
    tooltip->Direction = TooltipBase::TooltipDirection::Horizontal;
    if (_tooltipParent) {
        tooltip->Show(_tooltipParent.Get(), Vector2(5, 0), TooltipSeconds);
        return;
    }
    // Beside the row, past the edge of its card and the fold button beside that: the words stand on the shade, not
    // over the card's edge. A card at the screen's right edge has them on its left.
    Node* row = GetNode();
    const auto* rowWidget = row->Get<UIWidget>();
    float beyond = 0;
    if (rowWidget) {
        const Box2 own = rowWidget->BoxIn(row);
        tooltip->Sign = TooltipBase::CalcSign(Vector2(UIUtility::ToRootPosition(*row, {own.Center(), 0})),
                                              TooltipBase::TooltipDirection::Horizontal);
        const auto reach = [&](const Node* node) {
            const auto* widget = node && node->IsActive() ? node->Get<UIWidget>() : nullptr;
            if (!widget) return;
            const Box2 box = widget->BoxIn(row);
            beyond = std::max(beyond, tooltip->Sign > 0 ? box.Max.x - own.Max.x : own.Min.x - box.Min.x);
        };
        if (const auto* card = row->GetInParents<ToDoDetailWidget>()) reach(card->GetNode());
        if (const auto* column = row->GetInParents<ToDoListGroupBase>()) reach(column->FoldButton());
    }
    tooltip->Show(row, Vector2(beyond + TooltipGap, -5), TooltipSeconds);
}

} // namespace Tarvish
