/*
 * Keeps the chosen kind of currency in the holder and passes it to the widget made from the
 * template. A setter may be called before or after that widget exists: it clears the old kind,
 * stores the new one, and forwards it only if there is a widget. Once a derived MakeComponent has
 * called Instantiate, its Refresh replays the stored kind, so an early choice is not lost.
 */
#include "ui/framework/controls/currency/CurrencyWidgetBase.h"

#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "ui/framework/controls/currency/PresetCurrencyWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(CurrencyWidgetBase, _hideExtraButton, _presetPrefab);

void CurrencyWidgetBase::OnStart() {
    MakeComponent();
}

bool CurrencyWidgetBase::Instantiate() {
    if (_presetPrefab.empty()) return false;
    // An existing widget counts as success and is not initialised again.
    if (_component) return true;
    _component = Templates::Instantiate<PresetCurrencyWidget>(_presetPrefab, GetNode());
    if (!_component) return false;
    _component->Init();
    return true;
}

void CurrencyWidgetBase::ResetCurrency() {
    _currencyType = Currency::Invalid;
    _voucherId.clear();
    _clanFund = _skillPoint = false;
    _resourceType = {};
}

void CurrencyWidgetBase::SetCurrencyType(Currency currency) {
    ResetCurrency();
    _currencyType = currency;
    if (_component) _component->SetCurrencyType(currency);
}

void CurrencyWidgetBase::SetVoucherType(const std::string& voucherId) {
    ResetCurrency();
    _voucherId = voucherId;
    if (_component) _component->SetVoucherType(voucherId);
}

void CurrencyWidgetBase::SetClanFund() {
    ResetCurrency();
    _clanFund = true;
    if (_component) _component->SetClanFund();
}

void CurrencyWidgetBase::SetSkillPoint() {
    ResetCurrency();
    _skillPoint = true;
    if (_component) _component->SetSkillPoint();
}

void CurrencyWidgetBase::SetWarpRushResource(Shared::Season2::ResourceType stone, bool total) {
    ResetCurrency();
    _resourceType = {stone, total};
    if (_component) _component->SetWarpRushResource(stone, total);
}

void CurrencyWidgetBase::HideExtraButton(bool hide) {
    _hideExtraButton = hide;
    if (_component) _component->HideExtraButton(hide);
}

void CurrencyWidgetBase::Refresh() {
    if (_currencyType != Currency::Invalid) return SetCurrencyType(_currencyType);
    // SetVoucherType clears _voucherId before it reads its argument, so it gets a copy; a
    // reference to the field would arrive empty.
    if (!_voucherId.empty()) return SetVoucherType(std::string(_voucherId));
    if (_clanFund) return SetClanFund();
    if (_skillPoint) return SetSkillPoint();
    if (_resourceType.Type != Shared::Season2::ResourceType::Invalid)
        SetWarpRushResource(_resourceType.Type, _resourceType.Total);
}

void CurrencyWidgetBase::DestroyComponent() {
    if (_component) _component->GetNode()->DestroyNow();
    // Dropping the reference lets a later Instantiate make a new widget.
    _component = {};
}

} // namespace Tarvish
