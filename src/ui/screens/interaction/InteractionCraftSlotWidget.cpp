/*
 * Holds either a finished product, a craft in progress or neither, and lets that state decide both
 * the look and what a click does. The setters store the state and call Refresh, which waits until
 * the slot is enabled; OnUpdate then keeps the timer running. Taking out, cancelling and skipping
 * go to the server with the workbench's id and tile. A cancel or skip that succeeds touches the
 * workbench again, while a product taken out leaves the slot at once and returns on refusal.
 */
#include "ui/screens/interaction/InteractionCraftSlotWidget.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "ui/framework/effects/highlights/GlitteringDots.h"
#include "ui/framework/effects/items/ItemGradeViewer.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/effects/items/ItemModifiedCountViewer.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(InteractionCraftSlotWidget, _emphasisBorder, _emphasisDots, _itemTexture, _emptyIcon, _countLabel,
                 _itemGradeViewer, _itemModifiedCountViewer, _cancelButton, _timerLabel, _timerSprite);
DEFINE_COMPONENT(InteractionCraftSlotWidget_PC, _keyLabel);

namespace {

constexpr float GradeAlignPivot = 0.5f;
constexpr int GradesPerRow = 5;
constexpr float TooltipSeconds = 5;
/// Between the slot's top edge and the name over it.
constexpr float TooltipGap = 20;

// The craft's start is in the server's time, so the device's own clock would give a wrong rest.
double ServerNow() {
    return Connections::Frontend().GetPredictedServerTime();
}

void SetShown(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

/// The workbench's tile, as its requests name it.
Point2 TileOf(InteractionObject target) {
    // Truncated towards zero: a target at (3.7, 5.2) is tile (3, 5).
    const Vector2 tile = target.Tile();
    return {static_cast<int>(std::trunc(tile.x)), static_cast<int>(std::trunc(tile.y))};
}

/// Touches the workbench again, so that the ring is filled from its new state.
void TouchAgain(bool succeeded) {
    // A refusal changes nothing, and with no target left there is no ring to fill. It uses nothing
    // of the slot, which may be gone when the reply comes.
    if (succeeded && InteractionSystem::Instance()->Target()) InteractionSystem::Instance()->SendTouchMsg();
}

} // namespace

void InteractionCraftSlotWidget::SetCrafted(const Messages::CraftedResult& crafted) {
    _crafted = crafted;
    // At most one of the two is ever set. Each setter clears the other, and IsEmpty, Id and
    // OnClick rely on it.
    _crafting.reset();
    Valid = true;
    Refresh();
}

void InteractionCraftSlotWidget::SetCrafting(const Messages::Crafting& crafting) {
    _crafting = crafting;
    _crafted.reset();
    Valid = true;
    Refresh();
}

void InteractionCraftSlotWidget::SetEmpty() {
    _crafted.reset();
    _crafting.reset();
    Valid = true;
    Refresh();
}

void InteractionCraftSlotWidget::SetCancelMode(bool on) {
    // Asking for cancel mode on a slot without a craft leaves it off, so the ring can switch all
    // its slots without looking at each.
    _isCancelMode = on && _crafting;
    SetShown(_cancelButton.Get(), _isCancelMode);
}

std::optional<std::string> InteractionCraftSlotWidget::Id() const {
    if (_crafted) return _crafted->Id;
    if (_crafting) return _crafting->Id;
    return std::nullopt;
}

double InteractionCraftSlotWidget::RemainSeconds() const {
    // A craft begun at 100 that lasts 60 has 30 left at 130; at 170 the sum is -10 and is held at
    // 0.
    return _crafting ? std::max(_crafting->Since + _crafting->Duration - ServerNow(), 0.0) : 0;
}

void InteractionCraftSlotWidget::OnEnable() {
    SelectableWidget::OnEnable();
    _isActive = true;
    // What was set while the slot was disabled has been stored but not drawn, so it is drawn now.
    Refresh();
}

void InteractionCraftSlotWidget::OnDisable() {
    _isActive = false;
    SelectableWidget::OnDisable();
}

void InteractionCraftSlotWidget::OnUpdate() {
    if (!_crafting) return;
    // The sprite drains from full to empty: 30 of 60 seconds left fill half of it. The test keeps
    // a duration of 0 from dividing, and the clamp holds the fill at 1 when the predicted clock is
    // still before the craft's start.
    if (_timerSprite && _crafting->Duration > 0)
        _timerSprite->SetFillAmount(std::clamp(static_cast<float>(RemainSeconds() / _crafting->Duration), 0.0f, 1.0f));
    if (!_timerLabel) return;
    const double remain = RemainSeconds();
    std::string text = remain > 0 ? TimedeltaFormatter::Format(remain, 2, "sec") : std::string();
    // Runs every frame, but the text changes far less often, so the label is touched only when it
    // differs.
    if (text != _shownTime) _timerLabel->SetText(_shownTime = std::move(text));
}

void InteractionCraftSlotWidget::Refresh() {
    // Safe to skip, as OnEnable calls it again.
    if (!_isActive) return;
    const bool crafted = _crafted.has_value();
    if (_emphasisBorder) _emphasisBorder->GetNode()->SetActive(crafted);
    if (_emphasisDots) _emphasisDots->GetNode()->SetActive(crafted);
    if (_countLabel) _countLabel->GetNode()->SetActive(crafted);
    if (_itemGradeViewer) _itemGradeViewer->GetNode()->SetActive(crafted);
    if (_itemModifiedCountViewer) _itemModifiedCountViewer->GetNode()->SetActive(crafted);
    _itemTexture->GetNode()->SetActive(!IsEmpty());
    SetShown(_emptyIcon.Get(), IsEmpty());
    if (_timerLabel) _timerLabel->GetNode()->SetActive(_crafting.has_value());
    if (_timerSprite) _timerSprite->GetNode()->SetActive(_crafting.has_value());
    // The mode may outlast its craft, for the setters do not clear it, so the craft is asked for
    // here as well.
    SetShown(_cancelButton.Get(), _isCancelMode && _crafting);
    if (crafted) {
        // The first item stands for the whole product: its icon, grade and modified count are
        // shown. A product may also hold no items, and then the icon is cleared.
        const std::optional<ItemData> item =
            _crafted->Items.empty() ? std::nullopt : std::optional<ItemData>(_crafted->Items.front());
        if (item)
            _itemTexture->SetIcon(*item);
        else
            _itemTexture->SetIcon(std::string());
        if (_itemGradeViewer) _itemGradeViewer->Set(item ? &*item : nullptr, GradeAlignPivot, true, GradesPerRow);
        if (_itemModifiedCountViewer) _itemModifiedCountViewer->Set(item ? item->ModifiedCount : 0);
        const size_t count = _crafted->Items.size();
        // The count shows from two on: three items read "x3", a single one nothing.
        if (_countLabel) _countLabel->SetText(count > 1 ? L10N::T::Format("x{0}", count) : std::string());
        if (_emphasisDots) _emphasisDots->Play();
    } else if (_crafting) {
        const Crafting::Recipe* recipe = RecipeSystem::GetRecipe(_crafting->RecipeId);
        _itemTexture->SetIcon(recipe ? recipe->Icon : std::string());
        // Forgets the last text, so that the update below writes the time left at once, even if
        // the previous craft's read the same.
        _shownTime.clear();
        OnUpdate();
    }
}

// A finished product comes first, and cancel mode matters only to a craft in progress, where a
// plain click offers to finish it for gems.
void InteractionCraftSlotWidget::OnClick() {
    SelectableWidget::OnClick();
    if (_crafted)
        TakeOut();
    else if (!_crafting)
        EmptyClicked.Raise();
    else if (_isCancelMode)
        Cancel();
    else
        Skip();
}

void InteractionCraftSlotWidget::OnPress(bool pressed) {
    SelectableWidget::OnPress(pressed);
    if (!pressed || !_crafted || _crafted->Items.empty()) return;
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    const ItemData item(_crafted->Items.front());
    const size_t count = _crafted->Items.size();
    const std::string level = LocalizeUtil::FormatLevel(item.Level);
    tooltip->Set({}, count > 1 ? L10N::T::Format("<em>{0}</em> {1} x{2}", level, item.Name, count)
                               : L10N::T::Format("<em>{0}</em> {1}", level, item.Name));
    // Without this the tooltip would place itself; it is to stand centred over the slot's top
    // edge.
    tooltip->AutoPosition = false;
    tooltip->Show(TooltipSeconds);
    tooltip->SetPosition(*Widget(), {0.5f, 1}, {0.5f, 0}, Vector2(0, TooltipGap));
}

void InteractionCraftSlotWidget::OnLongPress() {
    SelectableWidget::OnLongPress();
    if (!_crafting) return;
    // The release only ends the press: cancelling takes a click of its own.
    EventCamera::CancelClick();
    // Only asks for the opposite mode. The slot's own flag changes when the listener calls
    // SetCancelMode.
    CancelModeChanged.Raise(!_isCancelMode);
}

void InteractionCraftSlotWidget::TakeOut() {
    const auto& target = InteractionSystem::Instance()->LastInteractionTarget;
    if (!target || !_crafted) return;
    // Copied first, because SetEmpty clears the original, and the copy is what a refusal puts
    // back.
    const Messages::CraftedResult crafted = *_crafted;
    std::vector<std::string> ids;
    for (const auto& item : crafted.Items) ids.push_back(item.Id);
    // Emptied at once; what the server refuses comes back.
    SetEmpty();
    // Put back only while the slot is still empty: the workbench's state may have filled it
    // meanwhile, and that is newer.
    InventorySystem::TakeOutItems(target->EntityId(), TileOf(*target), ids, {this, [this, crafted](bool succeeded) {
                                                                                 if (!succeeded && IsEmpty())
                                                                                     SetCrafted(crafted);
                                                                             }});
}

void InteractionCraftSlotWidget::Cancel() {
    const auto& target = InteractionSystem::Instance()->LastInteractionTarget;
    MessageBox* box = UIManager::GetMessageBox();
    if (!target || !_crafting || !box) return;
    // Copied now, since the target and the slot's craft may both have changed by the time the box
    // is answered; the yes must still mean the craft that was asked about.
    const std::string entityId = target->EntityId();
    const Point2 tile = TileOf(*target);
    const std::string craftingId = _crafting->Id;
    box->Show(L10N::T::_("진행 중인 제작을 취소하시겠습니까? 취소하면 제작 중인 물건은 사라집니다"),
              MessageBox::OnOkCancel{this, [entityId, tile, craftingId](bool confirmed) {
                                         if (confirmed)
                                             CraftSystem::CancelCrafting(entityId, tile, craftingId,
                                                                         {Forever(), &TouchAgain});
                                     }});
}

void InteractionCraftSlotWidget::Skip() {
    const auto& target = InteractionSystem::Instance()->LastInteractionTarget;
    MessageBox* box = UIManager::GetMessageBox();
    // A craft without a skip cost cannot be bought off, so a click on it does nothing.
    if (!target || !_crafting || _crafting->SkipCost.IsNone() || !box) return;
    const std::string entityId = target->EntityId();
    const Point2 tile = TileOf(*target);
    const std::string craftingId = _crafting->Id;
    // The price depends on the server's time at the click and is rounded down: 12.9 is shown as 12
    // gems. It stays as shown while the box is open.
    const auto cost = static_cast<std::int64_t>(std::floor(_crafting->SkipCost.Get(ServerNow())));
    box->ShowPayConfirm(cost, Shared::Economy::Currency::Gem, L10N::T::_("즉시 완료하시겠습니까?"),
                        MessageBox::OnOkCancel{this, [entityId, tile, craftingId](bool confirmed) {
                                                   if (confirmed)
                                                       CraftSystem::SkipEntrustedCraft(entityId, tile, craftingId,
                                                                                       {Forever(), &TouchAgain});
                                               }});
}

void InteractionCraftSlotWidget_PC::OnAwake() {
    InteractionCraftSlotWidget::OnAwake();
    // Blank until SetIndex names a key.
    if (_keyLabel) _keyLabel->SetText("");
}

InputCommand InteractionCraftSlotWidget_PC::GetCommand(int index) {
    if (index < 0 || index >= CommandCount) return InputCommand::None;
    // Counts on from CraftSlot0, so index 2 gives CraftSlot2. The five commands have to stay
    // consecutive in the enum.
    return static_cast<InputCommand>(static_cast<int>(InputCommand::CraftSlot0) + index);
}

void InteractionCraftSlotWidget_PC::SetIndex(int index) {
    // Only the first call counts. A second would subscribe to the key again, and one press would
    // then click twice; a later index is therefore ignored.
    if (std::exchange(_initQuickKey, true)) return;
    _index = index;
    const InputCommand command = GetCommand(index);
    if (_keyLabel)
        _keyLabel->SetText(command == InputCommand::None ? std::string() : InputSystem::GetKeyCaption(command));
    if (command == InputCommand::None) return;
    InputSystem::Instance()->On(command, this, [this] {
        // The key stays subscribed while the slot is hidden, so a hidden slot has to turn it down.
        if (GetNode()->IsActive()) OnClick();
    });
}

} // namespace Tarvish
