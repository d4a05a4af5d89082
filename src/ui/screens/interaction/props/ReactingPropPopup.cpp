/*
 * Fills a tooltip with what a prop costs and gives, and runs a callback when the player accepts.
 * Show does the work in one pass: it loads the pooled rows, sizes the areas around them, builds
 * the price on the button and sets the two flags that block use, one for time and one for
 * resources. RefreshButton turns those flags into the button's disabled state, which IsUsable and
 * ButtonClicked then read. While the start time lies ahead, a countdown on a label clears the time
 * flag by itself.
 */
#include "ui/screens/interaction/props/ReactingPropPopup.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/WalletExtension.h"
#include "data/player/StatusEffects.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "logic/items/TagData.h"
#include "logic/status/StatusEffect.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/currency/CurrencyWidget.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/SyncString.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ReactingPropItemWidget, _itemIconTexture, _textLevel, _textCount);
DEFINE_COMPONENT(ReactingPropResourceWidget, _iconCheck, _textName, _textCount, _checkIcon, _normalIcon, _widget);
DEFINE_COMPONENT(ReactingPropPopup, _currencyWidget, _scrollView, _labelEffect, _textStatusEffect, _effectLowerMargin,
                 _labelGivingItems, _givingItems, _itemWidgetBase, _durationWidget, _textDuration, _cooltimeWidget,
                 _textCooltime, _labelResource, _requiredResource, _resourceWidgetBase, _availableAtWidget,
                 _textAvailableAt, _button, _layout);

using L10N::T::_;
using L10N::T::Format;

namespace {

constexpr float MessageSeconds = 3;
constexpr float ItemTooltipSeconds = 60;
constexpr float PriceIconScale = 1.2f;
constexpr float ReleaseFadeSeconds = 0.1f;

// The clock that _availableAt is compared with: the predicted time of the server, not the time of
// the device.
double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

// Text of nothing but blanks gives an empty string. Once a first non-blank character is found, a
// last one must exist too, so the second search needs no check.
std::string Trimmed(std::string text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

std::string TimeLeft(double until) {
    // Held at zero, so a moment that has just passed does not give a negative time.
    return TimedeltaFormatter::Format(std::max(0.0, until - Now()), 2, "sec");
}

} // namespace

// ---- What it asks for ----

ReactingPropPopup::RequiredItemTags::RequiredItemTags(const std::vector<std::string>& tags, int count)
    : Count(count), _tagFilter(tags, 0) {
    // The first tag alone gives the icon, however many tags there are. An empty list has no front
    // to read and gets the question mark.
    Icon = tags.empty() ? "icon_question" : TagData::GetTagIcon(tags.front());
    LocalizedTagRequiredMsg = ItemUtil::LocalizedTagRequiredMsg(&_tagFilter, false);
}

// An item also passes by what it contains, not just by its own tags. A destroyed item fails in
// both cases.
bool ReactingPropPopup::RequiredItemTags::Filter(const ItemData& item) const {
    return !item.IsDestroyed() && (item.HasTag(&_tagFilter, true) || item.HasTagInContents(&_tagFilter, true));
}

std::optional<ReactingPropPopup::RequiredItemTags>
ReactingPropPopup::GetRequiredItemTags(const std::optional<Messages::RequiredItems>& items) {
    // No requirement stays no requirement: Show then adds no row for items and nothing to the
    // price.
    if (!items) return std::nullopt;
    return RequiredItemTags(items->RequiredTags, items->Count);
}

bool ReactingPropResourceWidget::Set(const Messages::Cost& cost) {
    _textName->SetText(L10N::T::GetName(cost.Currency));
    _textCount->SetText(CurrencyText::CurrencyFormat(cost.Amount, cost.Currency));
    // A balance equal to the price is enough.
    const bool met = WalletExtension::GetBalance(InventorySystem::Wallet(), cost.Currency) >= cost.Amount;
    SetMet(met);
    return met;
}

bool ReactingPropResourceWidget::Set(const ReactingPropPopup::RequiredItemTags& tags) {
    const auto& bag = InventorySystem::Instance()->PlayerItemList();
    // Each matching entry of the bag counts as one, and null entries are skipped. With 2 matches
    // and a Count of 3 the text reads 2 / 3 in the colour for a shortage, and the method returns
    // false.
    const int have =
        static_cast<int>(std::ranges::count_if(bag, [&](const auto& item) { return item && tags.Filter(*item); }));
    const bool met = have >= tags.Count;
    _textName->SetText(tags.LocalizedTagRequiredMsg);
    _textCount->SetText(
        Format(met ? "[FFD85B]{0}[-] [71716B]/[-] [E8E5DF]{1}[-]" : "[DD5C56]{0}[-] [71716B]/[-] [E8E5DF]{1}[-]", have,
               tags.Count));
    SetMet(met);
    return met;
}

void ReactingPropResourceWidget::SetMet(bool met) {
    (met ? _checkIcon : _normalIcon).Set(*_iconCheck);
}

const std::string& ReactingPropResourceWidget::CountText() const {
    return _textCount->GetText();
}

// ---- What it gives ----

void ReactingPropItemWidget::OnAwake() {
    UIWidget::OnAwake();
    // The handler is added once and reads _prototypeId and _level at the time of the click, so it
    // stays right when Set gives the widget another item. Before the first Set the id is empty and
    // a click opens nothing.
    PointerEvents::Get(GetNode())->Clicked.Add(this, [this](Node*) {
        auto* tooltip = PopupGroup::Take<ItemInfoTooltip>();
        if (!tooltip || _prototypeId.empty()) return;
        tooltip->Set(_prototypeId, _level);
        tooltip->Direction = TooltipBase::TooltipDirection::Horizontal;
        tooltip->Show(GetNode(), Vector2(0, 0), ItemTooltipSeconds);
    });
}

void ReactingPropItemWidget::Set(const Messages::RewardItem& item) {
    _prototypeId = item.PrototypeId;
    _level = item.Level;
    _itemIconTexture->SetIcon(item);
    _textLevel->SetText(LocalizeUtil::FormatLevel(item.Level));
    _textCount->SetText(std::to_string(item.Count));
}

// ---- The popup ----

void ReactingPropPopup::OnStart() {
    TooltipBase::OnStart();
    // Without this a disabled button would not report the click, and ButtonClicked could not tell
    // the player why the prop cannot be used.
    _button->CanClickWhenDisabled = true;
    _button->Clicked.Add(this, &ReactingPropPopup::ButtonClicked);
    // Both pools get their template before Init; Show then takes its rows from them.
    _resourceWidgets.BaseObject = _resourceWidgetBase.Get();
    _resourceWidgets.UseBase = true;
    _resourceWidgets.Init();
    _itemWidgets.BaseObject = _itemWidgetBase.Get();
    _itemWidgets.UseBase = true;
    _itemWidgets.Init();
    UpdateLayout();
}

// Prefers the text built from the effects at this level and falls back to the template's
// description when that is blank. An unknown template gives an empty string, which makes Show hide
// the effect section.
std::string ReactingPropPopup::GetStatusEffectText(const Messages::RewardStatusEffect& effect) {
    const auto* found = Yaml::StatusEffectTemplateYaml::GetStatusEffectTemplate(effect.StatusEffectId, effect.Level);
    if (!found) return {};
    std::string text = Trimmed(Logic::StatusEffect::EffectsText(found->GetEffects(effect.Level)));
    return text.empty() ? Trimmed(found->Description) : text;
}

void ReactingPropPopup::Show(std::optional<RequiredItemTags> requiredItems, std::optional<Messages::Cost> requiredMoney,
                             const std::vector<Messages::RewardItem>& givingItems,
                             const std::optional<Messages::RewardStatusEffect>& statusEffect,
                             const std::optional<Messages::Cooltime>& cooltime, Callback<> onConfirm) {
    const double now = Now();
    _onConfirm = std::move(onConfirm);
    // Without a cooldown this is 0, which lies behind the server's clock, so the comparison
    // further down finds the prop available.
    _availableAt = cooltime ? cooltime->AvailableAt : 0;

    _currencyWidget->GetNode()->SetActive(requiredMoney.has_value());
    if (requiredMoney) _currencyWidget->SetCurrencyType(requiredMoney->Currency);

    const std::string effectText = statusEffect ? GetStatusEffectText(*statusEffect) : std::string();
    // The heading, the text and the margin below come and go together, so an effect without text
    // leaves no gap.
    for (Node* node : {_labelEffect.Get(), _textStatusEffect->GetNode(), _effectLowerMargin.Get()})
        node->SetActive(!effectText.empty());
    if (!effectText.empty()) _textStatusEffect->SetText(effectText);

    _itemWidgets.BeginLoad();
    for (const auto& item : givingItems) _itemWidgets.GetNext()->Set(item);
    _itemWidgets.EndLoad();
    const bool gives = _itemWidgets.Count() >= 1;
    _labelGivingItems->SetActive(gives);
    _givingItems->GetNode()->SetActive(gives);
    if (gives) {
        const UIWidget& cell = *_itemWidgetBase;
        // The cells start at the top left corner of the area, (Min.x, Max.y), and the rows go
        // downwards within its width. The height that comes out is then given back to the area, so
        // that what lies below it makes room.
        const Box2 box = _givingItems->LocalBox();
        const auto grid = UIUtility::WidgetsGridReposition(UIUtility::WidgetList(_itemWidgets),
                                                           {.Direction = {0, -1},
                                                            .BasePos = {box.Min.x, box.Max.y},
                                                            .Breadth = static_cast<float>(_givingItems->Width()),
                                                            .BaseNodeSize = Vector2(cell.Width(), cell.Height())});
        _givingItems->SetHeight(static_cast<int>(grid.Size.y));
    }

    // This asks for the effect itself and not for its text: an effect that has nothing to describe
    // still shows how long it lasts.
    _durationWidget->SetActive(statusEffect.has_value());
    if (statusEffect) _textDuration->SetText(TimedeltaFormatter::Format(statusEffect->Duration, 2, "min"));
    _cooltimeWidget->SetActive(cooltime.has_value());
    if (cooltime) _textCooltime->SetText(TimedeltaFormatter::Format(cooltime->Duration, 2, "min"));

    _resourceWidgets.BeginLoad();
    // The popup can be shown again with other costs, so the flag starts afresh. The rows below can
    // only raise it, and one shortage is enough.
    _notEnoughResources = false;
    std::string price;
    const auto addPrice = [&price](const std::string& part) {
        // The first part stands alone and a later one follows after three spaces, so money and
        // items read as one price.
        price = price.empty() ? part : Format("{0}   {1}", price, part);
    };
    if (requiredMoney) {
        _notEnoughResources |= !_resourceWidgets.GetNext()->Set(*requiredMoney);
        addPrice(CurrencyText::CurrencyFormat(requiredMoney->Amount, requiredMoney->Currency));
    }
    if (requiredItems) {
        // The right side of |= is evaluated in any case, so this row is filled even when the money
        // already fell short.
        _notEnoughResources |= !_resourceWidgets.GetNext()->Set(*requiredItems);
        addPrice(CurrencyText::CurrencyFormat(requiredItems->Count, requiredItems->Icon, PriceIconScale));
    }
    _resourceWidgets.EndLoad();
    _labelResource->SetActive(_resourceWidgets.Count() >= 1);
    std::vector<UIWidget*> rows;
    // The rows are components and not widgets themselves, so the layout works on the widget that
    // each one links to.
    for (ReactingPropResourceWidget* row : _resourceWidgets) rows.push_back(&row->Widget());
    const float stacked = UIUtility::WidgetsReposition(UIUtility::WidgetList(rows), *_requiredResource, {0, -1});
    // With no rows to stack, the area keeps the smallest size that a widget may have.
    _requiredResource->SetHeight(std::max(static_cast<int>(stacked), UIWidget::SmallestSize));
    _button->SetText(price.empty() ? _("이용") : Format("{0}  [preset=round_box?{1}]", _("이용"), price));

    // At exactly _availableAt the prop is already available.
    _notAvailable = now < _availableAt;
    _availableAtWidget->SetActive(_notAvailable);
    if (!_notAvailable) {
        // Clears what an earlier Show may have left on the label.
        _textAvailableAt->SetText(std::string());
    } else {
        // The label runs this delegate to renew its text. When no time is left it clears the flag,
        // hides the line and refreshes the button, so the popup becomes usable while it is open,
        // provided that the resources suffice. The changed height then calls for a new layout.
        _textAvailableAt->SetText(SyncString(SyncString::UpdateDelegate{
            this, [this](std::string& text, float& period) {
                const double left = SyncString::UpdateRemainTimeMsg(_availableAt, _("{0} 후 이용 가능"), text, period);
                if (left > 0) return;
                _notAvailable = false;
                _availableAtWidget->SetActive(false);
                RefreshButton();
                MarkAsChanged(ChangedType::RefreshLayout);
            }}));
    }
    // Comes after both flags are known, and the popup is shown after all its contents are in
    // place.
    RefreshButton();
    _scrollView->ResetPosition();
    TooltipBase::Show();
}

void ReactingPropPopup::RefreshButton() {
    _button->SetDisabled(_notAvailable || _notEnoughResources);
}

bool ReactingPropPopup::IsUsable() const {
    return !_button->IsDisabled();
}

const std::string& ReactingPropPopup::ButtonText() const {
    return _button->GetText();
}

void ReactingPropPopup::UpdateLayout() {
    _layout.UpdateLayout(Widget().Width(), Widget().Height());
    UIUtility::UpdateAnchors(GetNode());
}

// OnShow and OnHide must use the same key: OnHide releases exactly the hiding of the base
// interface that was asked for here.
void ReactingPropPopup::OnShow() {
    TooltipBase::OnShow();
    VisibleController::Hide(VisibleType::Base, true, VisibleKey);
}

void ReactingPropPopup::OnHide() {
    VisibleController::Hide(VisibleType::Base, false, VisibleKey, ReleaseFadeSeconds);
    TooltipBase::OnHide();
}

TooltipBase::ShortcutButton ReactingPropPopup::GetConfirmButton() const {
    return {_button.Get(), true};
}

// Confirming by the modal shortcut takes the same path as a click, refusals included.
void ReactingPropPopup::OnTryConfirmOnModal() {
    ButtonClicked();
}

void ReactingPropPopup::ButtonClicked() {
    if (_button->IsDisabled()) {
        // When both reasons hold, the wait is the one named. Its remaining time is worked out at
        // the moment of the click.
        if (_notAvailable)
            UIManager::SystemMsg(_("{0} 후 이용 가능합니다.", TimeLeft(_availableAt)), MessageSeconds);
        else if (_notEnoughResources)
            UIManager::SystemMsg(_("필요 자원이 부족합니다."), MessageSeconds);
        return;
    }
    // The popup hides before the callback runs, so this Hide cannot touch anything that the
    // callback opens.
    Hide();
    if (_onConfirm) _onConfirm();
}

} // namespace Tarvish
