#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"

#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/dialogue/DialogueGroupBase.h"
#include "ui/screens/shop/rewards/RewardItemWidget.h"
#include "ui/screens/shop/rewards/WarpAcceleratorRewardWidget.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ReceiveRewardsPopup, _showTweener, _rewardTitle, _warpAcceleratorRewardWidget, _scrollWidget,
                 _scrollView, _captionWidget, _captionLabel, _bottomWidget, _button, _rewardedEffect,
                 Keyed("layout", _layout));

namespace {

/// What the popup keeps free of the safe screen height.
constexpr int HeightLeft = 120;
/// The caption box is this much taller than its text.
constexpr int CaptionPadding = 20;
constexpr int CaptionLines = 2;

} // namespace

std::string ReceiveRewardsPopup::ItemArgument::GetSubText() const {
    if (SubTitle.empty()) return Amount < 1 ? std::string() : L10N::T::Format("{0:N0}", Amount);
    return Amount < 1 ? SubTitle : L10N::T::Format("{0} x{1:N0}", SubTitle, Amount);
}

ReceiveRewardsPopup* ReceiveRewardsPopup::Queue() {
    PopupGroup* holder = UIManager::Popup();
    return holder ? holder->FindTooltip<ReceiveRewardsPopup>() : nullptr;
}

void ReceiveRewardsPopup::OnAwake() {
    _parent = GetNode()->Parent() ? GetNode()->Parent()->GetInParents<UIBase>() : nullptr;
    if (_parent)
        _parent->GetVisibleController().Changed.Add(this, [this](bool visible) {
            // What waited for the screen shows now. An argument on show stays until the player confirms it: the next
            // taking its place would drop its button's action unseen.
            if (visible && !IsVisible()) ShowNextInQueue();
        });
    _button->Clicked.Add(this, &ReceiveRewardsPopup::Confirm);
    _button->SetEffect(PresetButton::Effect::Emphasis);
}

void ReceiveRewardsPopup::AddQueue(Argument argument) {
    _queue.push_back(std::move(argument));
    if (!IsVisible()) ShowNextInQueue();
}

bool ReceiveRewardsPopup::ShowNextInQueue() {
    if (_parent && !_parent->IsVisible()) return true;
    if (_queue.empty()) return false;
    Argument next = std::move(_queue.front());
    _queue.pop_front();
    ShowArgument(next);
    return true;
}

void ReceiveRewardsPopup::Hide() {
    if (!ShowNextInQueue()) TooltipBase::Hide();
}

void ReceiveRewardsPopup::SetTitle(const std::string& text) {
    _rewardTitle->SetText(text);
}

void ReceiveRewardsPopup::Confirm() {
    if (_clicked) _clicked();
    Hide();
}

void ReceiveRewardsPopup::OnTryConfirmOnModal() {
    if (_bottomWidget->GetNode()->IsActive()) Confirm();
}

void ReceiveRewardsPopup::ShowArgument(const Argument& argument) {
    _rewardTitle->SetText(argument.Title);

    _warpAcceleratorRewardWidget->GetNode()->SetActive(argument.WarpAccelerator.has_value());
    if (argument.WarpAccelerator) _warpAcceleratorRewardWidget->Set(*argument.WarpAccelerator);

    _captionWidget->GetNode()->SetActive(!argument.Caption.empty());
    if (!argument.Caption.empty()) _captionLabel->SetText(argument.Caption);

    _bottomWidget->GetNode()->SetActive(!argument.Button.empty());
    // A preview has no button to close it by: a touch on the shade or Back closes it, as the player expects.
    HideWhenTouchModalBg = argument.Button.empty();
    if (!argument.Button.empty()) {
        _button->SetText(argument.Button);
        _clicked = argument.Clicked;
    }

    FillEntries(argument.Items);

    if (_rewardedEffect) {
        _rewardedEffect->GetNode()->SetActive(argument.EffectOn);
        if (argument.EffectOn) {
            _rewardedEffect->ResetToBeginning();
            _rewardedEffect->Play();
        }
    }
    if (!argument.Sound.empty()) SoundManager::PlayEvent(argument.Sound);
    TooltipBase::Show(Vector2{});
}

void ReceiveRewardsPopup::FillEntries(const ItemList& items) {
    auto& nodes = _scrollView->Nodes;
    nodes.BeginLoad();
    if (items) {
        // Bonuses first, then the rest, each in the order given.
        for (const bool bonus : {true, false}) {
            for (const ItemArgument& entry : *items) {
                if (entry.IsBonus != bonus) continue;
                Node* node = nodes.GetNext();
                node->SetActive(true);
                node->Get<RewardItemWidget>()
                    ->SetTitle(entry.Title, entry.GetSubText())
                    .SetIcon(entry.Icon, entry.IconColor, entry.IconRTable, entry.IconGTable, entry.IconBTable)
                    .SetSupText(entry.Sup)
                    .SetBonus(entry.IsBonus)
                    .SetGoodEffect(entry.GoodEffect);
            }
        }
    }
    nodes.EndLoad();
}

namespace {

constexpr float StoryScreensFadeSeconds = 0.2f;

/// The story's talk and title cards give way to the rewards while they show.
void SetStoryScreensVisible(bool visible, float seconds) {
    DialogueGroupBase::SetStoryScreensVisible(visible, "ReceiveRewardsPopup", seconds);
}

} // namespace

void ReceiveRewardsPopup::OnShow() {
    TooltipBase::OnShow();
    if (_showTweener) {
        _showTweener->ResetToBeginning();
        _showTweener->Play();
    }
    SetStoryScreensVisible(false, 0);
}

void ReceiveRewardsPopup::OnHide() {
    TooltipBase::OnHide();
    SetStoryScreensVisible(true, StoryScreensFadeSeconds);
    _reset = true;
}

float ReceiveRewardsPopup::EntriesLength() const {
    const auto& nodes = _scrollView->Nodes;
    float length = static_cast<float>(_scrollView->Padding + _scrollView->EndPadding);
    for (const Node* node : nodes) length += static_cast<float>(node->Get<UIWidget>()->Height());
    if (nodes.Count() > 1) length += static_cast<float>((nodes.Count() - 1) * _scrollView->Margin());
    return length;
}

void ReceiveRewardsPopup::UpdateLayout() {
    // The popup lays out before it shows, while its own node is still inactive: the box's own switch tells.
    if (_captionWidget->GetNode()->IsActiveSelf()) {
        // The caption grows with its text up to the cap, and each is measured afresh: the cap that a long one took
        // does not squeeze the next.
        _captionLabel->SetOverflowMethod(UILabel::Overflow::ResizeHeight);
        const float limit =
            static_cast<float>(CaptionLines * _captionLabel->GetFontSize()) + _captionLabel->GetSpacing().y;
        if (_captionLabel->PrintedSize().y > limit) {
            _captionLabel->SetOverflowMethod(UILabel::Overflow::ShrinkContent);
            _captionLabel->SetHeight(static_cast<int>(limit));
        }
        _captionWidget->SetHeight(_captionLabel->Height() + CaptionPadding);
    }

    const int cap = UIManager::SafeHeight() - HeightLeft;
    Vector2 size = _layout.UpdateLayout({}, static_cast<float>(cap));
    UIUtility::UpdateAnchors(GetNode());
    // A short list shrinks the popup rather than leave an empty frame.
    // The view may be inset in its frame, so what is spare is measured on the view itself.
    _scrollView->UpdateViewSize();
    const float spare = _scrollView->ViewLength() - EntriesLength();
    if (spare > 0) {
        size = _layout.UpdateLayout({}, std::ceil(static_cast<float>(cap) - spare));
        UIUtility::UpdateAnchors(GetNode());
    }

    Widget().SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
    UIUtility::UpdateAnchors(GetNode());
    _scrollView->UpdateLayout(true);
    if (_reset) {
        _scrollView->MoveTo(0, true);
    } else {
        _scrollView->MoveTo(_scrollView->CurrentOffset(), false);
    }
    _reset = false;
}

} // namespace Tarvish
