/*
 * Shows one of three sources: an item, a prototype at a level, or a pet. Each Set drops the other
 * two, so FillData finds at most one. The size noted on waking is shared by all cards, and lets
 * popups reckon the room for one before it is shown.
 */
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"

#include "logic/items/ItemData.h"
#include "net/messages/pets/Pets.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/inventory/ItemInfoContainer.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ItemInfoTooltip, _itemInfo);

void ItemInfoTooltip::Set(std::shared_ptr<const ItemData> item) {
    _item = std::move(item);
    _prototype.reset();
    _pet.reset();
}

void ItemInfoTooltip::Set(std::string prototypeId, int level) {
    _prototype.emplace(std::move(prototypeId), level);
    _item = nullptr;
    _pet.reset();
}

void ItemInfoTooltip::Set(const Messages::Pet& pet) {
    // The card keeps its own copy, so the caller's pet need not outlive the call.
    _pet = std::make_shared<const Messages::Pet>(pet);
    _item = nullptr;
    _prototype.reset();
}

int ItemInfoTooltip::CardWidth() {
    // The lookup is made for its effect: a card made by it wakes and fills in Width.
    if (Width == 0)
        if (PopupGroup* holder = UIManager::Popup()) holder->FindTooltip<ItemInfoTooltip>();
    return Width;
}

float ItemInfoTooltip::RoomBeside() {
    constexpr int UsualWidth = 400;
    // CardWidth runs first and may set Width. A width of 400 gives 410.
    return static_cast<float>((CardWidth() > 0 ? Width : UsualWidth) + GapBeside);
}

bool ItemInfoTooltip::FitsBeside(const UIWidget& popup) {
    return RoomBeside() + static_cast<float>(popup.Width()) <= static_cast<float>(UIManager::SafeWidth());
}

void ItemInfoTooltip::OnAwake() {
    TooltipBase::OnAwake();
    SoundType = UISound::GroupType::NoSound;
    if (const auto* widget = GetNode()->Get<UIWidget>()) {
        Width = widget->Width();
        Height = widget->Height();
    }
}

void ItemInfoTooltip::FillData() {
    if (_item) {
        _itemInfo->Show(_item, {});
    } else if (_pet) {
        _itemInfo->Show(*_pet, {});
    } else if (_prototype) {
        _itemInfo->Show(_prototype->first, _prototype->second);
    }
}

void ItemInfoTooltip::OnHide() {
    TooltipBase::OnHide();
    _pet.reset();
    // With no size noted, the widget is left alone and not shrunk to 0.
    if (auto* widget = GetNode()->Get<UIWidget>(); widget && Width > 0) widget->SetDimensions(Width, Height);
}

} // namespace Tarvish
