/*
 * Fills one calendar cell from a reward and answers taps on it. Set is the way in: it runs Init,
 * stores the reward, lets the small setters fill icon, count, caption and day, then switches the
 * waiting, taken and restorable marks by the reward's state. The stored reward links later calls:
 * OnClick picks a tooltip from it, and the next Set compares its old state to choose between
 * animating and jumping to the end. The dots around a waiting day follow their parent widget's
 * size, both on Set and whenever that widget changes.
 */
#include "ui/screens/events/CalendarNodeWidget.h"

#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "core/values/ItemColor.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/Vouchers.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemIcon.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/effects/highlights/GlitteringDots.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/skin/UISound.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(CalendarNodeWidget, _iconTexture, _currencyIconSprite, _countLabel, _titleLabel, _levelLabel,
                 _emBackground, _readyEffectObject, _completedEffecObject, _restorableMarker, _attendanceDateLabel,
                 _attendanceOrderLabel);

using L10N::T::_;
using Logic::Events::RewardState;
using Shared::Attendance::RewardType;

namespace {

constexpr float TooltipSeconds = 60;
constexpr Color Highlight{255 / 255.0f, 216 / 255.0f, 91 / 255.0f, 1};
constexpr float GlitterInset = 2;

// Both tests must hold: a valid currency with an amount of 0 counts as no money, and so does any
// amount under an Invalid currency.
bool HasMoney(const Logic::Events::CalenderReward& reward) {
    return reward.Money.Currency != Shared::Economy::Currency::Invalid && reward.Money.Amount >= 1;
}

} // namespace

void CalendarNodeWidget::OnAwake() {
    PointerEvents::Get(GetNode())->Clicked.Add(this, [this](Node*) { OnClick(); });
}

// Set calls this each time, but the body runs once, so the change handler is added a single time.
// Both effects stay hidden until Set knows the state.
void CalendarNodeWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    _readyEffectObject->GetNode()->SetActive(false);
    _completedEffecObject->GetNode()->SetActive(false);
    // A calendar lays its days out again when the screen turns, after they were filled: the dots follow their frame.
    if (UIWidget* frame = GlitterFrame()) frame->AddOnChange(this, [this] { OnGlitterFrameChanged(); });
}

// Null when the dots' node has no parent or the parent carries no UIWidget; the callers then leave
// the dots as they are.
UIWidget* CalendarNodeWidget::GlitterFrame() const {
    Node* parent = _readyEffectObject->GetNode()->Parent();
    return parent ? parent->Get<UIWidget>() : nullptr;
}

// Places the corners of the dots' path around the frame's centre. A frame of 100 by 80 has half
// sizes 50 and 40, so the inset of 2 puts the corners at x -48 and 48, y -38 and 38.
void CalendarNodeWidget::OnGlitterFrameChanged() {
    const UIWidget* frame = GlitterFrame();
    if (!frame) return;
    const Point2 size{frame->Width(), frame->Height()};
    // An unchanged size ends here, so refilling a cell does not rebuild its points. The stored
    // size starts at -1 by -1, which differs from a laid out frame, so the first call goes
    // through.
    if (size == _readyEffectParentSize) return;
    _readyEffectParentSize = size;
    const float halfWidth = size.x / 2.0f;
    const float halfHeight = size.y / 2.0f;
    _readyEffectObject->Points = {{-halfWidth + GlitterInset, -halfHeight + GlitterInset, 0},
                                  {-halfWidth + GlitterInset, halfHeight - GlitterInset, 0},
                                  {halfWidth - GlitterInset, halfHeight - GlitterInset, 0},
                                  {halfWidth - GlitterInset, -halfHeight + GlitterInset, 0}};
    // Hidden dots just keep the new points; Set turns their node on and plays them afterwards.
    if (_readyEffectObject->GetNode()->IsActiveSelf()) _readyEffectObject->Initialize();
}

void CalendarNodeWidget::Set(const CalenderReward& reward, bool highlight) {
    Init();
    // Read before _reward is overwritten: the step from old to new state decides below how the
    // completed effect appears.
    const RewardState previous = _reward.State;
    _reward = reward;
    SetIcon(reward);
    SetCount(reward);
    SetCaption(reward);
    SetAttendanceDate(reward.Index + 1);
    SetLabelColor(highlight);
    OnGlitterFrameChanged();
    const bool ready = reward.State == RewardState::Ready;
    _readyEffectObject->GetNode()->SetActive(ready);
    if (ready) {
        _readyEffectObject->SetEnabled(true);
        _readyEffectObject->Play();
    }
    const bool completed = reward.State == RewardState::Completed;
    _completedEffecObject->GetNode()->SetActive(completed);
    if (completed) {
        // A cell last filled as Ready or Restorable has just been taken, so the effect plays. With
        // another state before, such as Completed again on a refill, it goes straight to its end.
        if (previous == RewardState::Ready || previous == RewardState::Restorable)
            _completedEffecObject->Play();
        else
            _completedEffecObject->ResetToLast();
    }
    if (_restorableMarker) _restorableMarker->SetActive(reward.State == RewardState::Restorable);
}

// Items have their own texture, while money and vouchers share one sprite. Both nodes are set on
// each call, since a cell may be filled again with another kind of reward.
void CalendarNodeWidget::SetIcon(const CalenderReward& reward) {
    _iconTexture->GetNode()->SetActive(reward.Item != nullptr);
    _currencyIconSprite->GetNode()->SetActive(false);
    if (reward.Item) return _iconTexture->SetIcon(*reward.Item);
    if (HasMoney(reward)) {
        _currencyIconSprite->GetNode()->SetActive(true);
        _currencyIconSprite->SetSprite(CurrencyText::GetIcon(reward.Money.Currency));
        _currencyIconSprite->SetColor(Colors::White);
    } else if (reward.Voucher) {
        const Yaml::Voucher* voucher = Yaml::Vouchers::Get(reward.Voucher->VoucherId);
        _currencyIconSprite->GetNode()->SetActive(voucher != nullptr);
        // A voucher id that the table does not know leaves the sprite hidden.
        if (!voucher) return;
        _currencyIconSprite->SetSprite(voucher->Icon, ItemIcon::Unknown);
        _currencyIconSprite->SetColor(voucher->IconColors.empty() ? Colors::White
                                                                  : ItemColor(voucher->IconColors).GetColor(0));
    }
    // The shorter side wins, so the sprite ends up square: 48 by 40 becomes 40 by 40.
    const int side = std::min(_currencyIconSprite->Width(), _currencyIconSprite->Height());
    _currencyIconSprite->SetDimensions(side, side);
}

void CalendarNodeWidget::SetCount(const CalenderReward& reward) {
    int count = 0;
    if (reward.Item)
        count = reward.ItemCount;
    else if (reward.Voucher)
        count = reward.Voucher->Count;
    else if (HasMoney(reward))
        count = reward.Money.Amount;
    // A count of 1 is still written out; 0, as for a reward of no kind, hides the label.
    _countLabel->GetNode()->SetActive(count >= 1);
    if (count >= 1) _countLabel->SetText(L10N::T::Format("{0:N0}", count));
}

// The level is read from the item, so money and vouchers hide its label.
void CalendarNodeWidget::SetCaption(const CalenderReward& reward) {
    _emBackground->SetActive(reward.Type == RewardType::Rare);
    _titleLabel->GetNode()->SetActive(false);
    _levelLabel->GetNode()->SetActive(reward.Item != nullptr);
    if (reward.Item) _levelLabel->SetText(_("{0:lv:}", reward.Item->Level));
}

// Set passes the zero-based Index plus one, so index 0 reads as day 1. Either label may be absent
// from a cell's layout, hence the null tests.
void CalendarNodeWidget::SetAttendanceDate(int order) {
    if (_attendanceDateLabel) _attendanceDateLabel->SetText(_("{0}일", order));
    if (_attendanceOrderLabel) _attendanceOrderLabel->SetText(std::to_string(order));
}

void CalendarNodeWidget::SetLabelColor(bool highlight) {
    const Color colour = highlight ? Highlight : Colors::White;
    for (UILabel* label :
         {_attendanceDateLabel.Get(), _attendanceOrderLabel.Get(), _countLabel.Get(), _levelLabel.Get()})
        if (label) label->SetColor(colour);
}

// Tests the kinds of reward in the same order as SetIcon, so the tooltip describes the icon on
// show.
void CalendarNodeWidget::OnClick() {
    UISound::PlayClick(UISound::ClickType::CalendarItem);
    TooltipBase* shown = nullptr;
    if (_reward.Item) {
        if (auto* card = PopupGroup::Take<ItemInfoTooltip>()) {
            card->Set(_reward.Item);
            card->Direction = TooltipBase::TooltipDirection::Horizontal;
            shown = card;
        }
    } else if (HasMoney(_reward)) {
        if (auto* tooltip = PopupGroup::Take<WidgetTooltipControl>()) {
            tooltip->Set(CurrencyText::CurrencyFormat(_reward.Money.Amount, _reward.Money.Currency), {});
            tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
            shown = tooltip;
        }
    } else if (_reward.Voucher) {
        const Yaml::Voucher* voucher = Yaml::Vouchers::Get(_reward.Voucher->VoucherId);
        auto* tooltip = voucher ? PopupGroup::Take<WidgetTooltipControl>() : nullptr;
        if (tooltip) {
            tooltip->Set(
                voucher->Name.ToString(),
                L10N::T::Format("{0}\n{1}", voucher->Description.ToString(),
                                _("해당 이용권은 <em>상점</em> 메뉴 내 <em>특송 화물</em> 카테고리의 <em>이용권 "
                                  "보기</em> 항목을 통해 확인할 수 있습니다.")));
            tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
            shown = tooltip;
        }
    }
    // Nothing is shown for a reward of no kind, an unknown voucher or when no tooltip could be
    // taken. Clicked is raised all the same, so listeners hear of the tap either way.
    if (shown) shown->Show(GetNode(), {}, TooltipSeconds);
    Clicked.Raise();
}

} // namespace Tarvish
