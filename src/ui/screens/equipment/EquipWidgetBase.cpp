/*
 * Runs the equipment page: a preset or avatar tab sets SelectedEquipPreset, a cell of the grid
 * sets the slot, and the two together filter the item list. The item picked there becomes
 * LastSelected, which decides what the equip button does. Preset changes and equipping are
 * requests to EquipSystem whose callbacks redraw the page, and _waitForChangingPreset keeps the
 * slots of an ordinary preset hidden in between. EquipWidget keeps a slot chosen at all times and
 * equips on a second tap, while EquipWidget_PC starts without a slot and shows item details and a
 * right-click menu.
 */
#include "ui/screens/equipment/EquipWidgetBase.h"

#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/session/Host.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/progress/Titles.h"
#include "logic/input/InputSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemEvaluator.h"
#include "logic/menu/MenuSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/shop/ShopSystem.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/lists/StringSelector.h"
#include "ui/framework/popups/tooltips/ItemInfoTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/character/CharacterInfoGroup.h"
#include "ui/screens/equipment/EquipPresetTabListWidget.h"
#include "ui/screens/equipment/EquipSlot.h"
#include "ui/screens/equipment/EquipSlotsWidget.h"
#include "ui/screens/inventory/ItemInfoContainer.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(EquipWidgetBase, _tabForEquipPreset, _tabForAvatarEquip, _equipPane, _equipPresetTabListWidget,
                 _titleSelector, _titleLabel, _slotContainer, _equipSlotWidget, _infoAvatarEquip, _infoLockedPreset,
                 _buyButton, _equipButton, _itemList, _emptyItemList, _chooseSlotHint);
DEFINE_COMPONENT(EquipWidget);
DEFINE_COMPONENT(EquipWidget_PC, _characterAbilityWidget, _abilityList, _detailShowButton, _itemInfo);

namespace {

using PresetType = Shared::Item::EquipSlotType;
using Slot = EquipSystem::Slot;

constexpr float NoticeSeconds = 3;
constexpr int RightClickMenuWidth = 170;
constexpr int RightClickMenuScreenPadding = 10;
constexpr float UntitledAlpha = 0.5f;
constexpr float ItemCardSeconds = 60;

const char* const EquipCaption = "장착";
const char* const UnequipCaption = "해제";

/// Whether an item of that "slot" attribute goes on the slot.
bool FitsSlot(const ItemData& item, Slot slot) {
    // A two-handed weapon is listed under Main and a hooded garment under Body, the cells that
    // stay enabled for them in the grid. Neither appears under Sub or Head by those attributes.
    switch (slot) {
    case Slot::Main: return item.HasAttribute("slot", "main") || item.HasAttribute("slot", "both");
    case Slot::Body: return item.HasAttribute("slot", "body") || item.HasAttribute("slot", "hoody");
    default: return item.HasAttribute("slot", Strings::ToLower(EnumName(slot)));
    }
}

/// Empty for no title, or one that the title table does not know.
std::string TitleName(const std::string* titleId) {
    const auto* title = titleId ? StatisticsSystem::GetTitle(*titleId) : nullptr;
    return title ? title->name.ToString() : std::string();
}

} // namespace

// Runs once, however often the page is enabled. The handlers added here concern the page's own
// controls; those on the game systems are added in OnEnable and removed in OnDisable.
void EquipWidgetBase::Init() {
    if (std::exchange(_initialized, true)) return;
    _tabForEquipPreset->Clicked.Add(this, &EquipWidgetBase::TabForEquipPreset_Clicked);
    _tabForAvatarEquip->Clicked.Add(this, &EquipWidgetBase::TabForAvatarEquip_Clicked);
    _equipPresetTabListWidget->Init();
    _equipPresetTabListWidget->TabClicked.Add(this, &EquipWidgetBase::EquipPresetTabListWidget_TabClicked);
    if (auto* title = _titleSelector->Get<Selectable>()) title->Clicked.Add(this, &EquipWidgetBase::ChooseTitle);
    if (_buyButton) _buyButton->Clicked.Add(this, &EquipWidgetBase::BuyButton_Clicked);
    _equipSlotWidget->Init();
    _equipSlotWidget->SlotClicked.Add(this, [this](Slot slot) { EquipSlotWidget_SlotClicked(slot); });
    _equipButton->Clicked.Add(this, &EquipWidgetBase::ToggleEquipLastSelectedItem);
    // One item at a time, since LastSelected holds just one. Worn items must be selectable too,
    // because picking one is a way to take it off.
    _itemList->SetSelectableCount(1);
    _itemList->EquipmentsSelectable = true;
    _itemList->OnUpdateSelectItem.Add(this, [this] { ItemList_OnUpdateSelectItem(); });
    _itemList->OnItemIconRightClick.Add(this, [this] { OnItemIconRightClick(); });
}

void EquipWidgetBase::OnEnable() {
    // Everything below relies on the tabs and cells that Init creates.
    Init();
    if (auto system = EquipSystem::Instance())
        system->EquipmentsUpdated.Add(this, &EquipWidgetBase::RefreshEquipSlotContainer);
    if (auto inventory = InventorySystem::Instance())
        inventory->PlayerInventoryUpdated.Add(this, &EquipWidgetBase::RefreshItemList);
    // Also clears the waiting flag, so a preset change still pending when the page was closed does
    // not keep the slots hidden. It must come before SelectEquipPreset, which reads the flag.
    ShowLoadingRingInEquipPane(false);
    if (_buyButton) {
        const auto menus = MenuSystem::Instance();
        _buyButton->GetNode()->SetActive(menus && menus->IsEnabled(MenuType::Shop));
    }
    _equipChanged = false;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    SetTitle(player ? std::string(player->Title._Title) : std::string());
    const auto system = EquipSystem::Instance();
    // The page opens on the preset being worn, whatever was viewed last time.
    SelectEquipPreset(system ? system->CurrentEquipPreset : PresetType::Invalid);
}

void EquipWidgetBase::OnDisable() {
    // A page closed with the scene dresses nobody: the player and its systems go with it.
    if (Host::Current().IsSceneClosing()) return;
    if (auto system = EquipSystem::Instance()) system->EquipmentsUpdated.RemoveAll(this);
    if (auto inventory = InventorySystem::Instance()) inventory->PlayerInventoryUpdated.RemoveAll(this);
    // The dressing motion plays once on closing, however many items were changed, and not at all
    // if the button was never used.
    if (std::exchange(_equipChanged, false) && PlayerBehavior::LocalPlayer())
        PlayerController::MotionUpdater().Motion("Avatar_Dress");
}

EquipSystem::Slot EquipWidgetBase::SelectedSlot() const {
    return _equipSlotWidget->SelectedSlot;
}

Node* EquipWidgetBase::GetSlotTransform(Slot slot) const {
    EquipSlotBase* widget = _equipSlotWidget->GetSlot(slot);
    return widget ? widget->GetNode() : nullptr;
}

// Takes the first listed item that matches the expression and has an icon. A match without an icon
// is passed over, and null means that nothing fits.
Node* EquipWidgetBase::GetItemTransform(const std::string& tagExpression) const {
    const TagEvaluator evaluator(tagExpression);
    for (const auto& item : _itemList->Shown()) {
        if (!evaluator.Evaluate(item.get())) continue;
        if (ItemIconWidget* icon = _itemList->FindIcon(item->Id)) return icon->GetNode();
    }
    return nullptr;
}

Node* EquipWidgetBase::GetEquipButtonTransform() const {
    return _equipButton->GetNode();
}

void EquipWidgetBase::ShowLoadingRingInEquipPane(bool show) {
    if (auto* ring = UIManager::Popup() ? UIManager::Popup()->LoadingRing() : nullptr) {
        if (show) {
            ring->AttachToWidget(_equipPane.Get());
            ring->ShowInstantly();
        } else {
            ring->DetachFromWidget(_equipPane.Get());
        }
    }
    // Set even when there is no ring to show, since the page's refreshes go by this flag and not
    // by the ring.
    _waitForChangingPreset = show;
}

void EquipWidgetBase::SetTitle(const std::string& text) {
    const bool titled = !text.empty();
    _titleLabel->SetText(titled ? text : L10N::T::_("칭호 없음"));
    _titleLabel->SetColor(titled ? PresetColor::UIYellow : Color{1, 1, 1, UntitledAlpha});
}

void EquipWidgetBase::SelectEquipPreset(PresetType presetType) {
    SelectedEquipPreset = presetType;
    // Avatar equipment has its own tab and none in the numbered list. For Invalid the list finds
    // no tab and keeps its mark.
    if (presetType != PresetType::Avatar) _equipPresetTabListWidget->SelectTab(presetType);
    RefreshEquipOrAvatarTabs();
    RefreshEquipSlotContainer();
}

void EquipWidgetBase::RefreshEquipOrAvatarTabs() {
    _tabForEquipPreset->SetSelected(SelectedEquipPreset != PresetType::Avatar);
    _tabForAvatarEquip->SetSelected(SelectedEquipPreset == PresetType::Avatar);
}

void EquipWidgetBase::RefreshEquipSlotContainer() {
    const PresetType preset = SelectedEquipPreset;
    Node* tabs = _equipPresetTabListWidget->GetNode();
    // Without a preset there is nothing to show, not even the numbered tabs.
    if (preset == PresetType::Invalid) {
        for (Node* node :
             {tabs, _titleSelector.Get(), _slotContainer.Get(), _infoAvatarEquip.Get(), _infoLockedPreset.Get()})
            node->SetActive(false);
        return;
    }
    const auto system = EquipSystem::Instance();
    const bool locked = system && system->IsLockedPreset(preset);
    const bool avatar = preset == PresetType::Avatar;
    tabs->SetActive(!avatar);
    // An ordinary preset shows its title and slots only when it is unlocked and no change is
    // pending. Avatar equipment has no title and shows its slots in any case. A locked preset
    // leaves the tabs and the notice about the lock.
    _titleSelector->SetActive(!avatar && !locked && !_waitForChangingPreset);
    _slotContainer->SetActive(avatar || (!locked && !_waitForChangingPreset));
    _infoAvatarEquip->SetActive(avatar);
    _infoLockedPreset->SetActive(locked && !avatar);
    if (!avatar)
        for (const PresetType type : EquipSystem::EnumerateEquipPresetTypes(false))
            _equipPresetTabListWidget->Refresh(type);
    // Hidden cells are not filled; they are when a later refresh shows the container.
    if (_slotContainer->IsActiveSelf()) _equipSlotWidget->RefreshSlots(preset);
}

// The common condition for listing items and enabling the button: a preset and a slot are chosen,
// no change is pending and the preset is not locked.
bool EquipWidgetBase::UsableEquipPresetSelected() const {
    const auto system = EquipSystem::Instance();
    return SelectedEquipPreset != PresetType::Invalid && SelectedSlot() != Slot::Invalid && !_waitForChangingPreset &&
           !(system && system->IsLockedPreset(SelectedEquipPreset));
}

void EquipWidgetBase::SelectSlot(Slot slot) {
    _equipSlotWidget->SelectSlot(SelectedEquipPreset, slot);
    RefreshItemList();
    // The button looks at LastSelected before the slot, so an item picked for the previous slot
    // must be forgotten before the button is refreshed.
    LastSelected.reset();
    RefreshEquipButton();
}

void EquipWidgetBase::RefreshItemList() {
    const bool usable = UsableEquipPresetSelected();
    if (_chooseSlotHint) {
        const auto system = EquipSystem::Instance();
        const bool slotsShown = SelectedEquipPreset != PresetType::Invalid && !_waitForChangingPreset &&
                                !(system && system->IsLockedPreset(SelectedEquipPreset));
        // The hint appears only when the slot is the one thing still missing; a locked or changing
        // preset shows no hint.
        _chooseSlotHint->SetActive(slotsShown && SelectedSlot() == Slot::Invalid);
    }
    if (!usable) {
        _itemList->GetNode()->SetActive(false);
        if (_emptyItemList) _emptyItemList->SetActive(false);
        return;
    }
    const bool avatar = SelectedEquipPreset == PresetType::Avatar;
    const bool online = GameManager::ClusterMode == ClusterMode::Online;
    const Slot slot = SelectedSlot();
    // Avatar equipment takes only items tagged for it. An ordinary preset refuses those in online
    // mode and accepts them in other modes.
    const auto typeFits = [avatar, online](const ItemData& item) {
        const bool costume = item.HasTag(EquipSystem::AttrForAvatarEquip);
        return avatar ? costume : (!costume || !online);
    };
    _itemList->DeselectAllItems(false);
    const auto inventory = InventorySystem::Instance();
    _itemList->SetItemList(inventory ? &inventory->PlayerItemList() : nullptr,
                           [typeFits, slot](const ItemData& item) { return typeFits(item) && FitsSlot(item, slot); });
    // The list and the notice for an empty list take turns.
    const bool any = _itemList->Count() > 0;
    if (_emptyItemList) _emptyItemList->SetActive(!any);
    _itemList->GetNode()->SetActive(any);
    _itemList->ResetPosition();
}

// A picked item comes first: worn gives the unequip caption, not worn the equip caption. With none
// picked, the item in the chosen cell can be taken off, except from the greyed second cell of a
// two-slot item. Otherwise the button is disabled. Hiding the ring first ends the wait that
// ToggleEquipLastSelectedItem begins.
void EquipWidgetBase::RefreshEquipButton() {
    SelectableButton& button = *_equipButton;
    button.ShowLoadingRing(false);
    const auto setButton = [&button](bool enabled, const char* caption) {
        button.SetDisabled(!enabled);
        button.SetText(L10N::T::_(caption));
    };
    if (!UsableEquipPresetSelected()) return setButton(false, EquipCaption);
    if (LastSelected) return setButton(true, LastSelected->IsEquipments ? UnequipCaption : EquipCaption);
    const EquipSlotBase* slotWidget = _equipSlotWidget->GetSlot(SelectedSlot());
    if (slotWidget && slotWidget->Item) return setButton(!slotWidget->IsDisabled(), UnequipCaption);
    setButton(false, EquipCaption);
}

void EquipWidgetBase::ToggleEquipLastSelectedItem() {
    const Selectable* current = Selectable::Current.Get();
    if ((current && current->IsDisabled()) || SelectedSlot() == Slot::Invalid) return;
    // Null stands for taking off: it results when the picked item is already worn and when nothing
    // is picked, so the slot alone says what goes.
    const ItemData* item = LastSelected && !LastSelected->IsEquipments ? LastSelected.get() : nullptr;
    if (auto system = EquipSystem::Instance()) {
        system->EquipItem(SelectedEquipPreset, Strings::ToLower(EnumName(SelectedSlot())), item,
                          {this, [this] { RefreshEquipButton(); }});
    }
    _itemList->DeselectAllItems(false);
    _equipChanged = true;
    // The request above uses a plain pointer into LastSelected, so the reference is given up only
    // after the call.
    LastSelected.reset();
    // Blocks a second request until the callback refreshes the button.
    _equipButton->SetDisabled(true);
    _equipButton->ShowLoadingRing(true);
}

void EquipWidgetBase::TabForEquipPreset_Clicked() {
    if (SelectedEquipPreset != PresetType::Avatar) return;
    const auto system = EquipSystem::Instance();
    // Coming back from avatar equipment leads to the preset being worn, which need not be the one
    // viewed before.
    SelectEquipPreset(system ? system->CurrentEquipPreset : PresetType::Invalid);
}

void EquipWidgetBase::TabForAvatarEquip_Clicked() {
    const auto system = EquipSystem::Instance();
    const EquipSystem::EquipPreset* avatar = system ? system->GetEquipPreset(PresetType::Avatar) : nullptr;
    if (avatar && avatar->IsHidden) {
        UIManager::SystemMsg(L10N::T::_("현재 섬에서는 외형 장비를 착용할 수 없습니다."), NoticeSeconds);
        // The page stays on its preset, so the tab marks are set again from SelectedEquipPreset.
        RefreshEquipOrAvatarTabs();
        return;
    }
    // Clicking the tab already open does not reload the page.
    if (SelectedEquipPreset != PresetType::Avatar) SelectEquipPreset(PresetType::Avatar);
}

// An unlocked preset is put on as well as viewed; a locked one is only viewed, with its notice.
void EquipWidgetBase::EquipPresetTabListWidget_TabClicked(PresetType presetType) {
    const auto system = EquipSystem::Instance();
    if (system && !system->IsLockedPreset(presetType)) {
        // The flag is raised before SelectEquipPreset below, so that the new preset's slots stay
        // hidden until the answer arrives.
        ShowLoadingRingInEquipPane(true);
        system->ChangePreset(presetType, {this, [this] {
                                              ShowCurrentTitle();
                                              // The flag must fall before the three refreshes that
                                              // follow, because each of them tests it and would
                                              // otherwise keep the page hidden or disabled.
                                              ShowLoadingRingInEquipPane(false);
                                              RefreshEquipSlotContainer();
                                              RefreshItemList();
                                              RefreshEquipButton();
                                          }});
    }
    SelectEquipPreset(presetType);
}

void EquipWidgetBase::ChooseTitle() {
    // The title the character carries, as the server last told it.
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    const std::string current = player ? player->Title.TitleId.value_or("") : std::string();
    // The chosen name is shown at once, without waiting for an answer to SelectTitle. An id that
    // the title table does not know is shown as no title.
    CharacterInfoGroup::ShowTitleSelector(current, {this, [this](const std::string& id) {
                                                        StatisticsSystem::Instance()->SelectTitle(id);
                                                        SetTitle(TitleName(&id));
                                                    }});
}

void EquipWidgetBase::ShowCurrentTitle() {
    const auto system = EquipSystem::Instance();
    SetTitle(TitleName(system ? system->GetCurrentTitleId() : nullptr));
}

void EquipWidgetBase::BuyButton_Clicked() {
    const auto menus = MenuSystem::Instance();
    if (!menus || !menus->IsEnabled(MenuType::Shop)) return;
    // The preset is noted at the click, so switching tabs before the list arrives does not change
    // what is looked for.
    const PresetType preset = SelectedEquipPreset;
    ShopSystem::Instance()->GetPurchasableCommodities({this, [preset](const ShopSystem::CommodityList& list) {
                                                           for (const auto* commodity : list) {
                                                               // The shop opens at the first commodity for this
                                                               // preset; if there is none, the click has no effect.
                                                               if (commodity->Data->SlotType != preset) continue;
                                                               if (auto* shop = UIManager::FindScript<ShopGroup>())
                                                                   shop->Open(commodity->Id, true);
                                                               return;
                                                           }
                                                       }});
}

void EquipWidget::SelectEquipPreset(PresetType presetType) {
    EquipWidgetBase::SelectEquipPreset(presetType);
    // The chosen slot is carried over to the new preset, or Main when there was none. SelectSlot
    // corrects one that is not offered: Shoes becomes Head on avatar equipment.
    SelectSlot(SelectedSlot() == Slot::Invalid ? Slot::Main : SelectedSlot());
}

// A selection shows the item's card and readies the button. An empty selection while LastSelected
// is still set means a second tap, which equips the item or takes it off.
void EquipWidget::ItemList_OnUpdateSelectItem() {
    if (const ItemIconWidget* icon = List()->LastSelectedItem()) {
        LastSelected = icon->Item();
        RefreshEquipButton();
        if (auto* card = PopupGroup::Take<ItemInfoTooltip>()) {
            card->Set(LastSelected);
            card->Sign = -1;
            card->Show(List()->GetNode(), {}, ItemCardSeconds);
            card->HideArrow();
        }
    } else if (LastSelected) {
        // The chosen item was tapped again.
        ToggleEquipLastSelectedItem();
    }
}

void EquipWidget_PC::OnAwake() {
    EquipWidgetBase::OnAwake();
    ShowInfo(false);
    if (auto input = InputSystem::Instance()) {
        for (const InputCommand command : {InputCommand::PrevTab, InputCommand::NextTab}) {
            input->On(command, this, [this, command](const InputCommandMessage& message) {
                // The command is registered once for the life of the page, so a hidden page has to
                // ignore it. Acting on release gives one switch per key press.
                if (message.CurrentTrigger == InputTrigger::Up && GetNode()->IsActive())
                    SwitchTab(command == InputCommand::PrevTab ? -1 : 1);
            });
        }
    }
}

void EquipWidget_PC::SwitchTab(int step) {
    constexpr int TabCount = 2;
    // TabCount is added because the remainder of a negative number is negative in C++: from 0 with
    // step -1 the sum is 1, the other tab.
    _selectedTab = (_selectedTab + step + TabCount) % TabCount;
    if (_selectedTab == 0)
        TabForEquipPreset_Clicked();
    else
        TabForAvatarEquip_Clicked();
}

// Showing concerns only the equip button; the details themselves are opened by
// ItemList_OnUpdateSelectItem, which has the item. Hiding closes both.
void EquipWidget_PC::ShowInfo(bool show) {
    if (!show && _itemInfo) _itemInfo->Hide();
    EquipButton().GetNode()->SetActive(show);
}

void EquipWidget_PC::SetTitle(const std::string& text) {
    // Where the title is a selectable widget, its selected state marks a title in place of the
    // base class's colours.
    auto* selectable = _titleSelector->Get<SelectableWidget>();
    if (!selectable) return EquipWidgetBase::SetTitle(text);
    _titleLabel->SetText(text.empty() ? L10N::T::_("칭호 없음") : text);
    selectable->SetSelected(!text.empty());
}

void EquipWidget_PC::SelectEquipPreset(PresetType presetType) {
    EquipWidgetBase::SelectEquipPreset(presetType);
    // Overrides whatever slot was chosen before: each preset opens with no slot, and so with the
    // hint in place of the item list.
    DeselectAllSlot();
    ShowInfo(false);
}

void EquipWidget_PC::DeselectAllSlot() {
    // Has to come first, since the list and the button below are worked out from the slot.
    Slots().DeselectAllSlot();
    RefreshItemList();
    LastSelected.reset();
    RefreshEquipButton();
}

void EquipWidget_PC::RefreshEquipSlotContainer() {
    EquipWidgetBase::RefreshEquipSlotContainer();
    const auto system = EquipSystem::Instance();
    const bool avatar = SelectedEquipPreset == PresetType::Avatar;
    const bool locked = system && system->IsLockedPreset(SelectedEquipPreset);
    const bool invalid = SelectedEquipPreset == PresetType::Invalid;
    // With no preset the ability panel is left as it is; otherwise it is hidden only for a locked
    // ordinary preset.
    if (_characterAbilityWidget && !invalid) _characterAbilityWidget->SetActive(!locked || avatar);
    for (Node* node : {_abilityList.Get(), _detailShowButton.Get()})
        if (node) node->SetActive(invalid || !avatar);
}

void EquipWidget_PC::EquipSlotWidget_SlotClicked(Slot slot) {
    SelectSlot(slot);
    // Clears the details of the previous slot, which would otherwise remain when nothing is worn
    // on this one.
    ShowInfo(false);
    // The list now holds only items for this slot, so the first worn one is picked for the player.
    for (const auto& item : List()->Shown()) {
        if (!item->IsEquipments) continue;
        List()->SelectItem(item->Id, true, true);
        break;
    }
}

void EquipWidget_PC::ItemList_OnUpdateSelectItem() {
    const ItemIconWidget* icon = List()->LastSelectedItem();
    // Unlike in EquipWidget, an emptied selection just drops the item and hides its details; it
    // does not equip.
    LastSelected = icon ? icon->Item() : nullptr;
    RefreshEquipButton();
    if (LastSelected && _itemInfo) _itemInfo->Show(LastSelected, "");
    ShowInfo(LastSelected != nullptr);
}

void EquipWidget_PC::OnItemIconRightClick() {
    if (!LastSelected) return;
    auto* menu = PopupGroup::Take<StringSelector>();
    if (!menu) return;
    // A different menu still open from an earlier click is closed, so that one is open at a time.
    if (_stringSelector && _stringSelector != menu) _stringSelector->Hide();
    menu->Set({L10N::T::_(LastSelected->IsEquipments ? UnequipCaption : EquipCaption)},
              {this, [this](int) { ToggleEquipLastSelectedItem(); }}, false);
    menu->AddOnFinished({this, [this, menu] {
                             // The older menu may finish after a newer one has been noted; the
                             // comparison keeps it from clearing the newer one.
                             if (_stringSelector == menu) _stringSelector = nullptr;
                         }});
    _stringSelector = menu;
    menu->ShowAtPointer(RightClickMenuWidth, RightClickMenuScreenPadding);
}

} // namespace Tarvish
