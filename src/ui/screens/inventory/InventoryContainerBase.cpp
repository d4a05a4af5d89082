/*
 * Runs the bag screen and the inventory opened beside it: tabs, category and tag filters, the item
 * grid, the details of the chosen item and the actions on it. Events and mode changes mostly set
 * _isDirty, and LateRefresh then reads the inventories anew, fetches contents for a new tab and
 * rebuilds the tabs and the grid. A selection flows from the grid to the details and the use
 * button, whose OnUse comes back through ItemAction. Actions that ask the player first carry item
 * ids through the dialog and find the item again after the answer. Tab 0 is the bag, and higher
 * tabs belong to the other inventory.
 */
#include "ui/screens/inventory/InventoryContainerBase.h"

#include "actors/pets/PetExtension.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerInfo.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/items/Prototypes.h"
#include "data/items/Tags.h"
#include "data/pets/Animals.h"
#include "data/pets/Pets.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "logic/building/Blueprint.h"
#include "logic/building/BuildSystem.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/equipment/EquipSystem.h"
#include "logic/estates/EstateClan.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Region.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/TagData.h"
#include "logic/skills/SkillSystem.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/Connections.h"
#include "net/messages/items/Inventory.h"
#include "net/messages/session/Developer.h"
#include "net/messages/structures/Capsules.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/TextInputPopup.h"
#include "ui/framework/popups/tags/TagSelectPopup.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/skin/UISound.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/building/BuildGridGroupBase.h"
#include "ui/screens/creator/EditPlayerDisplayGroup.h"
#include "ui/screens/inventory/InventoryActionButtons.h"
#include "ui/screens/inventory/InventoryMenuBarBase.h"
#include "ui/screens/inventory/ItemInfoContainer.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/pets/PetGroup.h"
#include "ui/screens/repair/RepairGroup.h"
#include "ui/screens/warehouse/WarehouseTabConfig.h"
#include "ui/screens/warehouse/WarehouseTabSelector.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(InventoryContainerBase, _titleWidget, _pinnedTabList, _tabList, _categoryTabList, _warehouseTabAddBtn,
                 _warehouseTabConfigBtn, _itemInfo, _buttonContainer, _multiselectButton, _actionButtons, _menuBar,
                 _itemList, _emptyLabel, _inventorySizeIcon, _textInventorySize, _rearrangeSound, _layout);
DEFINE_COMPONENT(InventoryContainer);

namespace {

/// The size of the owner's frequency in the box that asks before dropping on their estate.
constexpr int DropOwnerFreqSize = 21;

using Mode = Inventory::InventoryMode;
using Type = Inventory::InventoryType;

constexpr float MessageSeconds = 3;
constexpr int SectionNameLimit = 140;

// Adds up the room that the items take, which the section picker is given. The pointers must not
// be null.
int TotalSize(const std::vector<const ItemData*>& items) {
    int size = 0;
    for (const ItemData* item : items) size += item->Size;
    return size;
}
constexpr const char* DroppedInPersonalRegion = "dropped_item_in_personal_region";
/// The blueprint whose footprint a chosen drop place takes.
constexpr const char* PackageBlueprint = "package";
constexpr std::string_view SkillResetTicket = "skill_reset_ticket";
/// The animal in the question before it is bound stands as on the pet screen: from a little above, half turned to
/// the player.
constexpr float ImprintCameraAngle = 35;
constexpr float ImprintModelRotation = 140;

// The first entry has to stay "all" here and in the shorter list below: index 0 is what the screen
// selects to show everything.
const std::vector<std::string> CategoryIdList{"all",
                                              "food/medicine",
                                              "plant_collectible",
                                              "material",
                                              "animal_collectible",
                                              "building/furniture",
                                              "mineral",
                                              "weapon/tool",
                                              "seed",
                                              "clothing",
                                              "taming"};
const std::vector<std::string> PvpCategoryIds{"all", "food/medicine", "weapon/tool", "clothing"};

std::string CategorySprite(std::string id) {
    // The id is a copy, so it can be changed in place: "food/medicine" gives
    // "bag_category_food_medicine".
    std::ranges::replace(id, '/', '_');
    return "bag_category_" + id;
}

bool OnPersonalIsland() {
    // Before a region is known the answer is false.
    return GameManager::Region && GameManager::Region->Role() == Shared::Region::Role::Personal;
}

} // namespace

// The flag is set as it is tested, so a second call returns at once. The handlers below are added
// without being removed first, and running this twice would make each click act twice.
void InventoryContainerBase::Init() {
    if (std::exchange(_initialized, true)) return;
    UIExtension::Show(_buttonContainer, false);
    // The button asks this screen for its captions, because the words for moving an item depend on
    // the inventory opened beside the bag.
    _actionButtons->UseTypeToString = [this](UseType type) { return UseTypeToString(type); };
    _actionButtons->OnUse.Add(this, &InventoryContainerBase::OnUseItem);
    _multiselectButton->Clicked.Add(this, [this] { MultiselectMode(!IsMultiselect()); });

    _menuBar->OnSort.Add(this, &InventoryContainerBase::OnSortItemList);
    _menuBar->OnRemove.Add(this, &InventoryContainerBase::AskDropSelectItem);
    _menuBar->OnLock.Add(this, &InventoryContainerBase::OnLockItem);
    _menuBar->OnSelectAll.Add(this, &InventoryContainerBase::OnSelectAllItem);
    _menuBar->OnFilter.Add(this, &InventoryContainerBase::OnFilterItem);

    _itemList->OnUpdateSelectItem.Add(this, &InventoryContainerBase::OnUpdateSelectItem);
    _itemList->OnChangeItemList.Add(this, &InventoryContainerBase::CheckValidItemInfo);
    // Whoever fills the grid, by tab, kind, tag or order.
    _itemList->OnChangeItemList.Add(this, [this] { ShowWhyEmpty(GetCurrentInventory()); });
    _itemList->OnLongPress.Add(this, [this](const ItemData& item) {
        // During multiple selection a long press works on the items similar to the pressed one;
        // otherwise it starts multiple selection with that item.
        if (IsMultiselect()) return _itemList->ToggleSimillarItems(item);
        // The mode changes before the item is selected, since a change of mode clears the
        // selection.
        MultiselectMode(true);
        _itemList->SelectItem(item.Id, true, true);
        UISound::PlayClick(UISound::ClickType::ButtonDefault);
    });
    _itemList->SetSelectableCount(1);
    _itemList->EquipmentsSelectable = true;

    // Either button may be absent from a layout. Both start hidden, and FillTabs shows them for a
    // warehouse.
    for (Selectable* button : {_warehouseTabAddBtn.Get(), _warehouseTabConfigBtn.Get()})
        if (button) button->GetNode()->SetActive(false);
    if (_warehouseTabAddBtn)
        _warehouseTabAddBtn->Clicked.Add(this, [this] {
            if (auto* input = PopupGroup::Take<TextInputPopup>())
                input->Show(
                    {this, [](const std::string& name) { InventorySystem::Instance()->AddWarehouseCategory(name); }},
                    L10N::T::_("새로 추가할 탭을 적어주세요"), {}, false, {}, SectionNameLimit);
        });
    if (_warehouseTabConfigBtn)
        _warehouseTabConfigBtn->Clicked.Add(this, [] {
            if (auto* editor = PopupGroup::Take<WarehouseTabConfig>()) editor->Show();
        });

    // The kind of region is read once, here, so the set of categories stays the same for the life
    // of the screen.
    const bool pvp = GameManager::Region && GameManager::Region->IsPvpIsland();
    _categoryIdList = pvp ? PvpCategoryIds : CategoryIdList;
    _categoryTabList->Nodes.Set(static_cast<int>(_categoryIdList.size()));
    for (int index = 0; index < static_cast<int>(_categoryIdList.size()); ++index) {
        Node* node = _categoryTabList->Nodes.Get<Selectable>(index)->GetNode();
        if (Node* icon = node->Find("Icon"))
            Ref(icon->Get<UISprite>())->SetSpriteName(CategorySprite(_categoryIdList[index]));
        // The index is captured by value; a reference to the loop variable would be dead by the
        // time of the click.
        Ref(node->Get<Selectable>())->Clicked.Add(this, [this, index] { OnCategorySelect(index); });
        Ref(node->Get<Selectable>())->SetSelected(index == 0);
    }
    _categoryTabList->ResetPosition();
    _selectedCategoryTabIndex = 0;
    // A view that changes in height alone keeps its content where it was: upright, as the chosen item's panel takes
    // its height under the grid, that left a band above the first row until a choice laid it out again. The view is
    // measured in its new room, and the grid starts again at its top.
    _layout.UpdateOnSizeChange({this, [this] {
                                    UIUtility::UpdateAnchors(_itemList->GetNode());
                                    _itemList->UpdateViewSize();
                                    _itemList->ResetPosition();
                                    PlaceAddButton();
                                }});
}

void InventoryContainerBase::OnEnable() {
    Component::OnEnable();
    if (!_initialized) Init();
    // A selected tab of -1 lets LateRefresh pick the starting tab, and a previous tab of -1 makes
    // that tab count as new, so its contents are asked for again at each opening.
    _prevSelectedTab = -1;
    _selectedTab = -1;
    auto system = InventorySystem::Instance();
    if (system) {
        system->PlayerInventoryUpdated.Add(this, &InventoryContainerBase::Refresh);
        system->TrackingInventoryUpdated.Add(this, &InventoryContainerBase::Refresh);
    }
    if (auto equip = EquipSystem::Instance())
        equip->EquipmentsUpdated.Add(this, &InventoryContainerBase::EquipmentsUpdated);
    // SetInventoryMode only stores the mode while the node is inactive, so it is applied again
    // here. It comes before LateRefresh, which needs the mode to choose the first tab, and
    // LateRefresh comes before the category, because filtering does nothing until the inventories
    // are known.
    SetInventoryMode(_inventoryMode);
    LateRefresh();
    OnCategorySelect(0);
    _layout.UpdateLayout();
    PlaceAddButton();
}

void InventoryContainerBase::OnDisable() {
    // HasInstance is asked first, so Instance is not called on a system that no longer exists. The
    // removals answer the additions in OnEnable; without them each opening would add the handlers
    // once more.
    if (auto system = InventorySystem::HasInstance() ? InventorySystem::Instance() : nullptr) {
        system->PlayerInventoryUpdated.RemoveAll(this);
        system->TrackingInventoryUpdated.RemoveAll(this);
    }
    if (EquipSystem::HasInstance()) EquipSystem::Instance()->EquipmentsUpdated.RemoveAll(this);
    // The mode does not outlive the opening: unless another one is set before the next OnEnable,
    // the screen comes back in the normal mode.
    _inventoryMode = Mode::Normal;
    if (_itemList) {
        _itemList->DeselectAllItems(true);
        MultiselectMode(false);
        OnCategorySelect(0);
    }
    _tagFilters.clear();
    Component::OnDisable();
}

// However often the screen is marked dirty in a frame, it is rebuilt once, after the frame's
// updates.
void InventoryContainerBase::OnLateUpdate() {
    if (_isDirty) LateRefresh();
}

void InventoryContainerBase::SetInventoryMode(InventoryMode mode) {
    // Stored before the check on the node, so a mode chosen for a closed screen takes effect when
    // OnEnable applies it.
    _inventoryMode = mode;
    if (!GetNode()->IsActive()) return;
    switch (mode) {
    case Mode::Normal:
        UIExtension::Show(_tabList, false);
        MultiselectMode(false);
        break;
    // An exchange needs both the tabs of the other side and the selection of several items. After
    // death several items can be selected too, but there is no other side to show.
    case Mode::Exchange:
        UIExtension::Show(_tabList, true);
        MultiselectMode(true);
        break;
    case Mode::Dead:
        UIExtension::Show(_tabList, false);
        MultiselectMode(true);
        break;
    }
    _isDirty = true;
}

// Rebuilds the screen from the current inventories. The order matters: the pointers come first,
// then the tab that depends on them, then the request for its contents, the row of tabs, the grid
// under that row, and last the selection, which needs the icons of the grid.
void InventoryContainerBase::LateRefresh() {
    _isDirty = false;
    auto system = InventorySystem::Instance();
    _player = system ? &system->PlayerInventory() : nullptr;
    // A tracked inventory without an owner counts as none, and the screen then shows the bag
    // alone.
    _other = system && !system->TrackingInventory().OwnerId.empty() ? &system->TrackingInventory() : nullptr;
    if (_selectedTab == -1) {
        // An exchange with a structure or a pet opens on the other side, at tab 1. A warehouse
        // opens on the bag, at tab 0, as do the other modes.
        const bool storage = _other && (_other->Type == Type::Artifact || _other->Type == Type::Pet);
        _selectedTab = _inventoryMode == Mode::Exchange && storage ? 1 : 0;
    }
    if (_selectedTab != _prevSelectedTab) {
        _prevSelectedTab = _selectedTab;
        // Contents are asked for once for each change of tab and not at each refresh. The bag, tab
        // 0, needs no request. Sections count from 0 and tabs from 1, so tab 3 of a warehouse asks
        // for section 2.
        if (Inventory* current = GetCurrentInventory(); current && _selectedTab > 0) {
            if (current->Type == Type::Artifact || current->Type == Type::Pet)
                current->Request();
            else if (current->Type == Type::Warehouse && system)
                system->GetWarehouseCategory(_selectedTab - 1);
        }
    }
    UpdateInventoryInfo();
    // Remembered before UpdateTabList, which may show or hide the row.
    const bool tabsShown = _tabList && _tabList->GetNode()->IsActive();
    UpdateTabList();
    // A row that comes or goes changes the room of the grid below it.
    if (_tabList && _tabList->GetNode()->IsActive() != tabsShown) _layout.UpdateLayout();
    // Measured in the row that the layout has sized.
    PlaceAddButton();
    UpdateItemList();
    // A wait given up changes no item, so the list tells nothing of it.
    ShowWhyEmpty(GetCurrentInventory());
    // The item may not have arrived yet. Until its icon is in the grid the id is kept, and a later
    // refresh tries again.
    if (!_pendingSelection.empty() && _itemList->FindIcon(_pendingSelection)) {
        // In single selection an item that is already selected is left as it is. The id is cleared
        // either way, so it does not force the selection again at the next refresh.
        if (IsMultiselect() || !_itemList->IsSelected(_pendingSelection))
            _itemList->SelectItem(std::exchange(_pendingSelection, {}), true, true);
        _pendingSelection.clear();
    }
    UpdateSelectedItemCount();
}

// Only notes the wish; LateRefresh selects the item once the grid holds it.
void InventoryContainerBase::SelectOnRefresh(std::string itemId) {
    _pendingSelection = std::move(itemId);
    _isDirty = true;
}

void InventoryContainerBase::ShowTabRow(bool shown) {
    if (!_tabList) return;
    Node* view = _tabList->GetNode();
    // The view itself stays active inside its row, and the row does the hiding. When the parent is
    // this screen's own node, the view has to be switched instead, because hiding the parent would
    // take the whole screen away.
    view->SetActive(true);
    // The row is the item of the layout; the view is only its list.
    if (Node* row = view->Parent(); row && row != GetNode())
        row->SetActive(shown);
    else
        view->SetActive(shown);
}

// Rebuilds the names and the nodes of the tabs and returns whether the row is shown. _tabNames is
// emptied first, so with a hidden row SelectTabBy counts the bag alone.
bool InventoryContainerBase::FillTabs() {
    _tabNames.clear();
    // A layout with a pinned row keeps it for the bag even when nothing is opened beside it.
    if (!_other && !_pinnedTabList) {
        ShowTabRow(false);
        return false;
    }
    ShowTabRow(true);
    const bool warehouse = _other && _other->Type == Type::Warehouse;
    if (_warehouseTabConfigBtn) _warehouseTabConfigBtn->GetNode()->SetActive(warehouse);
    // A new section can be added only below the limit: with 4 of 5 sections the button shows, with
    // 5 of 5 it goes.
    if (_warehouseTabAddBtn)
        _warehouseTabAddBtn->GetNode()->SetActive(warehouse && static_cast<int>(_other->Categories.size()) <
                                                                   _other->CategoryCapacity);
    // The order sets the meaning of an index: the bag is 0, and a warehouse then has one tab for
    // each section, where another inventory has a single tab with its name.
    _tabNames.push_back(L10N::T::_("가방"));
    if (_other && _other->Type == Type::Warehouse) {
        // A section's name is free text, so it is escaped; brackets in it would otherwise be read
        // as markup.
        for (const auto& [name, used] : _other->Categories) _tabNames.push_back(EscapeMarkup(name));
    } else if (_other) {
        _tabNames.push_back(TargetInventoryName(_other, L10N::T::_("알수없음")));
    }
    _tabList->Nodes.Set(static_cast<int>(_tabNames.size()));
    for (int index = 0; index < static_cast<int>(_tabNames.size()); ++index) {
        Node* node = _tabList->Nodes.Get<Selectable>(index)->GetNode();
        auto selectable = Ref(node->Get<Selectable>());
        // The nodes are kept from one refresh to the next, so the old handler is removed before a
        // new one is added. Otherwise one click would call OnTabSelect several times.
        selectable->Clicked.RemoveAll(this);
        selectable->Clicked.Add(this, [this, index] { OnTabSelect(index); });
        selectable->SetSelected(index == _selectedTab);
    }
    return true;
}

void InventoryContainerBase::UpdateTabList() {
    if (!FillTabs()) return;
    for (int index = 0; index < static_cast<int>(_tabNames.size()); ++index) {
        auto* label = _tabList->Nodes.Get<Selectable>(index)->GetNode()->GetInChildren<KeyValueLabel>();
        if (!label) continue;
        const auto size = TabSize(index);
        // A loaded section with 12 of 50 places taken reads "12 / 50". While the size is unknown
        // the second text stays empty.
        label->Set(_tabNames[index], size ? L10N::T::Format("{0:0} / {1:0}", size->first, size->second) : "");
    }
    _tabList->ResetPosition();
}

// Puts the button right after the last tab, or at its usual place on the right when the tabs reach
// that far. With a row from 0 to 600, a margin of 4, a button 40 wide and a usual offset of -10, a
// last tab ending at 300 puts the button's right edge at 344. One ending at 560 would need 604, so
// the button stays at -10 from the right.
void InventoryContainerBase::PlaceAddButton() {
    if (!_warehouseTabAddBtn || !_tabList || _tabList->Nodes.Count() == 0) return;
    Node* node = _warehouseTabAddBtn->GetNode();
    auto* button = node->Get<UIRect>();
    auto* row = node->Parent() ? node->Parent()->Get<UIRect>() : nullptr;
    // Without a pinned right edge there is nothing to move, and a hidden button needs no place.
    if (!node->IsActiveSelf() || !button || !row || !button->RightAnchor.Pin) return;
    // The usual offset is remembered once, before the first move. Read later, it would be the
    // offset of an already moved button.
    if (!_addButtonRest) _addButtonRest = button->RightAnchor.Absolute;
    // The tabs are laid out now, where the view would wait for the frame, and measured in the row that holds both.
    _tabList->LayOutNow();
    const auto* last = _tabList->Nodes.Get<UIRect>(_tabList->Nodes.Count() - 1);
    if (!last) return;
    const Box2 rowBox = row->BoxIn(node->Parent());
    const float right = last->BoxIn(node->Parent()).Max.x + static_cast<float>(_tabList->Margin()) + button->GetWidth();
    // Held from the row's left, as the tabs are, while it stands after them; from its right at its own place.
    if (right - rowBox.Max.x < static_cast<float>(*_addButtonRest))
        button->RightAnchor.Set(0, std::round(right - rowBox.Min.x));
    else
        button->RightAnchor.Set(1, static_cast<float>(*_addButtonRest));
    button->UpdateAnchors();
}

// The used and the total places behind a tab, or nothing while they are not known: the inventory
// is absent or not loaded, the section does not exist, or the capacity is below 1.
std::optional<std::pair<int, int>> InventoryContainerBase::TabSize(int index) const {
    const Inventory* inventory = GetInventory(index);
    if (!inventory || inventory->State != Inventory::InventoryState::Loaded) return std::nullopt;
    // Sections are counted one by one and share a common limit. Tab 2 reads Categories[1].
    if (inventory->Type == Type::Warehouse && index > 0) {
        if (index - 1 >= static_cast<int>(inventory->Categories.size())) return std::nullopt;
        return std::pair{static_cast<int>(inventory->Categories[index - 1].second),
                         static_cast<int>(Yaml::Constants::Instance()->Warehouse.SectionSize)};
    }
    if (inventory->Capacity < 1) return std::nullopt;
    return std::pair{static_cast<int>(inventory->CurrentSize()), static_cast<int>(inventory->Capacity)};
}

void InventoryContainerBase::UpdateInventoryInfo() {
    const Inventory* inventory = GetCurrentInventory();
    const int used = inventory ? inventory->CurrentSize() : 0;
    const int capacity = inventory ? inventory->Capacity : 1;
    if (!_inventorySizeIcon || !_textInventorySize) return;
    // Contents not yet come, or given up, tell nothing of the room in the box.
    if (inventory && !HasCome(*inventory)) {
        _inventorySizeIcon->SetFillAmount(0);
        _textInventorySize->SetText("- [3f3f3f]/[-] -");
        return;
    }
    // The gauge starts a little above its empty end and stops short of its full one: 25 of 50
    // gives 0.5 * 0.85 + 0.09 = 0.515, and 50 of 50 gives 0.94. With nothing inside it is 0. An
    // overfull bag, such as 120 of 100, would reach 1.11 and is held at 1.
    const float fill =
        used < 1 ? 0.0f : std::clamp(static_cast<float>(used) / std::max(capacity, 1) * 0.85f + 0.09f, 0.0f, 1.0f);
    _inventorySizeIcon->SetFillAmount(fill);
    // The number changes colour above the capacity; exactly full still has the normal one.
    const std::string usedText = L10N::T::Format("[c][{0}]{1}[-][/c]", used > capacity ? "e05a47" : "ffffff", used);
    _textInventorySize->SetText(L10N::T::Format("{0} [3f3f3f]/[-] {1}", usedText, capacity));
}

// Gives the grid a function that greys out what the other inventory does not take. It applies to
// the bag alone, and just when the other side has rules about tags; otherwise an empty function is
// returned and the icons keep their mode.
std::function<void(ItemIconWidget&)> InventoryContainerBase::GetCurrentInitFunc() const {
    if (_selectedTab != 0 || !_other || (!_other->StorableTags && !_other->UnstorableTags)) return {};
    const Inventory* other = _other;
    return [other](ItemIconWidget& icon) {
        const ItemData* item = icon.Item().get();
        if (!item) return;
        // No list, or an empty one, lets everything in. The list of refusals is then applied on
        // top, so an item with a storable and an unstorable tag is still refused.
        bool storable = !other->StorableTags || other->StorableTags->empty() ||
                        std::ranges::any_of(*other->StorableTags, [&](const auto& tag) { return item->HasTag(tag); });
        if (other->UnstorableTags)
            storable = storable &&
                       std::ranges::none_of(*other->UnstorableTags, [&](const auto& tag) { return item->HasTag(tag); });
        icon.SetMode(storable ? ItemIconWidget::IconMode::Enabled : ItemIconWidget::IconMode::Disabled);
    };
}

void InventoryContainerBase::UpdateItemList() {
    const Inventory* inventory = GetCurrentInventory();
    ItemList::Comparer comparer;
    if (_inventoryMode == Mode::Exchange && _other && (_other->StorableTags || _other->UnstorableTags)) {
        // What the other inventory takes comes first, what it refuses last.
        const std::vector<std::string> high = _other->StorableTags.value_or(std::vector<std::string>{});
        const std::vector<std::string> low = _other->UnstorableTags.value_or(std::vector<std::string>{});
        // The grouping would replace the order chosen in the menu bar, so that order is carried
        // along and decides within a group.
        const auto order = ItemUtil::GetItemComparison(_menuBar->CurrentSortOption());
        const int sign = _menuBar->IsReversedSort() ? -1 : 1;
        // The storable tags are tested first, so an item with tags of both kinds gets 0 and comes
        // first. An item with neither gets 1 and stands in the middle.
        auto grade = [high, low](const ItemData& item) {
            if (std::ranges::any_of(high, [&](const auto& tag) { return item.HasTag(tag); })) return 0;
            if (std::ranges::any_of(low, [&](const auto& tag) { return item.HasTag(tag); })) return 2;
            return 1;
        };
        comparer = [grade, order, sign](const ItemData& a, const ItemData& b) {
            const int difference = grade(a) - grade(b);
            if (difference != 0) return difference;
            // The sign turns the order inside a group only; a reversed sort still keeps the
            // accepted items on top. Without a comparison for the sort option the items count as
            // equal.
            return order ? sign * order(a, b) : 0;
        };
    }
    // A null list empties the grid. The comparer stays unset outside an exchange with tag rules.
    _itemList->SetItemList(
        inventory ? &inventory->Items : nullptr, [this](const ItemData& item) { return FilterItem(item); },
        GetCurrentInitFunc(), comparer);
}

// The bag counts as present whatever its state says; another inventory has to be loaded first.
bool InventoryContainerBase::HasCome(const Inventory& inventory) const {
    return &inventory == _player || inventory.State == Inventory::InventoryState::Loaded;
}

void InventoryContainerBase::ShowWhyEmpty(const Inventory* inventory) {
    // An inventory that has not come yet is not empty; one whose wait was given up says so.
    const bool gaveUp = inventory && !HasCome(*inventory) && inventory->GaveUp;
    const bool empty = inventory && (HasCome(*inventory) || gaveUp) && _itemList->Count() == 0;
    _emptyLabel->GetNode()->SetActive(empty);
    if (!empty) return;
    // The order of the cases matters. A wait that was given up comes first, since its items are
    // not known. Items in the inventory but none in the grid mean that the filters hid them all,
    // and only then is the inventory itself called empty.
    if (gaveUp)
        _emptyLabel->SetText(L10N::T::_("서버가 제때 응답하지 않았습니다."));
    else if (!inventory->Items.empty())
        _emptyLabel->SetText(L10N::T::_("이 분류에 맞는 물건이 없습니다."));
    else
        _emptyLabel->SetText(inventory == _player ? L10N::T::_("가방이 비어 있습니다.") : L10N::T::_("비어 있습니다."));
}

void InventoryContainerBase::UpdateSelectedItemCount() {
    // In single selection the title is the name of the bag, which MultiselectMode has set.
    if (!IsMultiselect()) return;
    const int count = _itemList->SelectedCount();
    SetTitle(count == 0 ? L10N::T::_("선택") : L10N::T::_("<em>{0}개</em> 선택", count));
}

void InventoryContainerBase::SetTitle(const std::string& title) {
    if (!_titleWidget) return;
    if (auto* widget = _titleWidget->Object()) widget->SetTitle(title);
}

void InventoryContainerBase::MultiselectMode(bool enable) {
    // Read before the limit changes, because IsMultiselect takes its answer from the list.
    const bool changed = IsMultiselect() != enable;
    // A limit of -1 selects any number of items, and 1 keeps to a single one.
    _itemList->SetSelectableCount(enable ? -1 : 1);
    _multiselectButton->SetSelected(enable);
    if (!enable) SetTitle(L10N::T::_("가방"));
    _menuBar->SetSelectAllButtonActive(enable);
    // Setting the mode that is already on keeps the selection, so applying it again costs the
    // player nothing.
    if (changed) _itemList->DeselectAllItems(true);
    UpdateSelectedItemCount();
}

void InventoryContainerBase::OnTabSelect(int index) {
    if (index == _selectedTab) return;
    _selectedTab = index;
    _itemList->DeselectAllItems(false);
    // The new contents are fetched and shown by LateRefresh, which notices that the tab differs
    // from the previous one.
    _isDirty = true;
    _itemList->ResetPosition();
}

void InventoryContainerBase::SelectTabBy(int step) {
    // The tabs shown now: a hidden row keeps the nodes of the inventory last beside the bag, and counts as the bag
    // alone.
    const int count = std::max(1, static_cast<int>(_tabNames.size()));
    // Goes round at both ends: with 3 tabs a step of -1 from tab 0 gives (-1 % 3 + 3) % 3 = 2. The
    // second remainder is needed because % keeps the sign of a negative number. A tab not yet
    // chosen, -1, counts as 0.
    const int next = ((std::max(_selectedTab, 0) + step) % count + count) % count;
    _selectedTab = next;
    _itemList->DeselectAllItems(false);
    _isDirty = true;
    _itemList->ResetPosition();
}

void InventoryContainerBase::OnSelectAllItem() {
    // Coming from single selection, this clears the selection, so with more than one item in the
    // grid the test below fails and everything gets selected. Pressed again with everything
    // selected, it clears it.
    MultiselectMode(true);
    if (IsEveryItemSelected())
        _itemList->DeselectAllItems(true);
    else
        _itemList->SelectAllItems();
}

void InventoryContainerBase::OnLockItem() {
    const auto selected = _itemList->SelectedList();
    if (selected.empty()) return;
    // One unlocked item is enough to lock them all: with 2 of 3 locked the request locks, and only
    // with 3 of 3 does it unlock.
    const bool lock = !std::ranges::all_of(selected, [](const ItemData* item) { return item->Locked(); });
    std::vector<std::string> ids;
    for (const ItemData* item : selected) ids.push_back(item->Id);
    InventorySystem::Instance()->LockItem(lock, ids);
    // The button shows the new state at once, without waiting for an answer to the request.
    _menuBar->SetLockButtonSelection(lock);
}

void InventoryContainerBase::OnUpdateSelectItem() {
    UpdateSelectedItemCount();
    // The details follow the item clicked last. If that click took it out of the selection, the
    // item selected last takes its place, and when there is none ShowItemInfo hides the panel.
    ItemIconWidget* icon = _itemList->LastClickedItem();
    if (!icon || !_itemList->IsSelected(icon->Item()->Id)) icon = _itemList->LastSelectedItem();
    ShowItemInfo(icon);
    _menuBar->SetSelectAllButtonSelected(IsEveryItemSelected());
}

// Called when the grid is filled anew. The item on show stays on show while it is still in the
// grid and selected; otherwise the choice falls as in OnUpdateSelectItem.
void InventoryContainerBase::CheckValidItemInfo() {
    UpdateSelectedItemCount();
    _menuBar->SetSelectAllButtonSelected(IsEveryItemSelected());
    const auto& shown = _itemInfo->Item();
    if (shown && _itemList->FindIcon(shown->Id) && _itemList->IsSelected(shown->Id)) {
        // The marks and the actions may have changed with the item.
        ShowItemInfo(_itemList->FindIcon(shown->Id));
        return;
    }
    ItemIconWidget* icon = _itemList->LastClickedItem();
    if (!icon || !_itemList->IsSelected(icon->Item()->Id)) icon = _itemList->LastSelectedItem();
    ShowItemInfo(icon);
}

// Brings the details, the warning, the use button and the menu bar into line with one icon. No
// icon, or one without an item, hides the panel and disables locking and removing.
void InventoryContainerBase::ShowItemInfo(ItemIconWidget* icon) {
    if (!icon || !icon->Item()) {
        _itemInfo->Hide();
        UIExtension::Show(_buttonContainer, false);
        _menuBar->ItemLockEnable(false);
        _menuBar->ItemRemoveEnable(false);
        return;
    }
    std::string warning;
    // A greyed icon in the bag means that the other inventory refuses the item, so the warning
    // names the tags that matter: the required ones when such a list exists, otherwise the refused
    // ones.
    if (icon->Mode() != ItemIconWidget::IconMode::Enabled && _selectedTab == 0 && _other) {
        // Named by the tag table; an id that it does not know names nothing.
        const auto& tags = _other->StorableTags ? _other->StorableTags : _other->UnstorableTags;
        FormatValue::List names;
        for (const std::string& id : tags.value_or(std::vector<std::string>{}))
            if (Yaml::TagYaml::Get(id)) names.emplace_back(TagData::GetTagName(id));
        // With no tag that can be named there is nothing to tell the player.
        if (!names.empty())
            warning = _other->StorableTags
                          ? L10N::T::_("[icon=icon_make_alert] {0:l:{}|, } 속성이 없는 아이템은 옮길 수 없습니다.",
                                       FormatValue(std::move(names)))
                          : L10N::T::_("[icon=icon_make_alert] {0:l:{}|, } 속성을 갖는 아이템은 옮길 수 없습니다.",
                                       FormatValue(std::move(names)));
    }
    _itemInfo->Show(icon->Item(), warning);
    UIExtension::Show(_buttonContainer, true);
    // The actions are worked out for the whole selection, not just for the item on show.
    _actionButtons->UpdateUseButtonAction(GetUsableActions(), _itemList->SelectedList());
    const auto selected = _itemList->SelectedList();
    // Only an online server keeps locks: a local one, ours or a host's, leaves the request unanswered.
    _menuBar->ItemLockEnable(_selectedTab == 0 && GameManager::ClusterMode == ClusterMode::Online);
    _menuBar->SetLockButtonSelection(
        _selectedTab == 0 && !selected.empty() &&
        std::ranges::all_of(selected, [](const ItemData* item) { return item->Locked(); }));
    // Offered for whatever is selected; AskDropSelectItem sorts out what cannot be dropped.
    _menuBar->ItemRemoveEnable(true);
}

std::vector<UseType> InventoryContainerBase::GetUsableActions() {
    _usableList.clear();
    const Inventory* current = GetCurrentInventory();
    if (!current) return _usableList;
    Useable::FillUsable(_usableList, _itemList->SelectedList(), *current, _other, _inventoryMode);
    // The button takes the first action as its default, so the order of the values in UseType
    // decides which one that is, whatever order FillUsable adds them in.
    std::ranges::sort(_usableList);
    return _usableList;
}

void InventoryContainerBase::EquipmentsUpdated() {
    _isDirty = true;
}

// Gives the words for moving items by where they go: a warehouse gets the plain word for moving,
// and another inventory is named when its name is known. All other cases use the general name of
// the action.
std::string InventoryContainerBase::UseTypeToString(UseType type) const {
    if (type == UseType::TakeOut && _other && _other->Type == Type::Warehouse) return L10N::T::_("옮기기");
    if (type == UseType::PutIn && _other) {
        if (_other->Type == Type::Warehouse) return L10N::T::_("옮기기");
        const std::string name = TargetInventoryName(_other, {});
        if (!name.empty()) return L10N::T::_("{0:으로} 옮기기", name);
    }
    return InventoryActionButtons::DisplayName(type);
}

void InventoryContainerBase::OnSortItemList(ItemUtil::SortOption option, bool descending) {
    Inventory* inventory = GetCurrentInventory();
    if (!inventory) return;
    if (!_rearrangeSound.empty()) SoundManager::PlayEvent(_rearrangeSound);
    // Sorts the stored items themselves and not just their view, and the new arrangement is then
    // sent. The grid has to be given the list again to show it.
    ItemUtil::SortItems(&inventory->Items, option, descending);
    InventorySystem::Instance()->SendItemLocationInfo(inventory);
    _itemList->SetItemList(&inventory->Items, [this](const ItemData& item) { return FilterItem(item); });
}

// Works as a switch: with a filter on, it is removed; without one, a popup offers the tags to
// filter by.
void InventoryContainerBase::OnFilterItem() {
    const Inventory* inventory = GetCurrentInventory();
    if (!inventory) return;
    if (IsFilterApplied()) {
        _tagFilters.clear();
        if (!_rearrangeSound.empty()) SoundManager::PlayEvent(_rearrangeSound);
        // The tags were just cleared, so the category is the one test left.
        _itemList->SetItemList(&inventory->Items, [this](const ItemData& item) { return CheckBeingInCategory(item); });
        _menuBar->ItemFilterSelection(false);
        return;
    }
    // Collects each tag found in this inventory once, whatever number of items carry it, so that
    // the popup can be told which tags occur here.
    std::set<std::string> bagTags;
    for (const auto& item : inventory->Items)
        if (item)
            for (const TagData& tag : item->Tags()) bagTags.insert(tag.Id);
    auto* popup = UIManager::Popup()->Tooltip<TagSelectPopup>();
    popup->Show();
    popup->Set({_tagFilters.begin(), _tagFilters.end()},
               {this, [this](const std::set<std::string>& tags) { ApplyTagsFilter(tags); }}, bagTags);
}

void InventoryContainerBase::ApplyCategoryFilter(std::set<std::string> categories) {
    const Inventory* inventory = GetCurrentInventory();
    if (!inventory) return;
    if (!_rearrangeSound.empty()) SoundManager::PlayEvent(_rearrangeSound);
    // An empty set means no restriction by category. The filter by tags stays as it was and still
    // applies.
    _categoryFilters = std::move(categories);
    _itemList->SetItemList(&inventory->Items, [this](const ItemData& item) { return FilterItem(item); });
}

void InventoryContainerBase::ApplyTagsFilter(std::set<std::string> tags) {
    const Inventory* inventory = GetCurrentInventory();
    if (!inventory) return;
    if (!_rearrangeSound.empty()) SoundManager::PlayEvent(_rearrangeSound);
    _tagFilters = std::move(tags);
    _itemList->SetItemList(&inventory->Items, [this](const ItemData& item) { return FilterItem(item); });
    _menuBar->ItemFilterSelection(IsFilterApplied());
}

bool InventoryContainerBase::FilterItem(const ItemData& item) const {
    return CheckBeingInCategory(item) && CheckContainingTag(item);
}

bool InventoryContainerBase::CheckBeingInCategory(const ItemData& item) const {
    // Tested before the prototype, so an item whose prototype is unknown still shows under "all"
    // and disappears only under a particular category.
    if (_categoryFilters.empty()) return true;
    const auto* prototype = Yaml::PrototypeYaml::GetItemPrototype(item.PrototypeId, item.Level);
    return prototype && _categoryFilters.contains(prototype->Category);
}

bool InventoryContainerBase::CheckContainingTag(const ItemData& item) const {
    // An item needs all the chosen tags: with two chosen, one that carries a single one of them is
    // hidden. No tags chosen lets everything through.
    return std::ranges::all_of(_tagFilters, [&](const std::string& tag) { return item.HasTag(tag); });
}

void InventoryContainerBase::OnCategorySelect(int index) {
    if (index < 0 || index >= static_cast<int>(_categoryIdList.size()) || !_categoryTabList) return;
    // The old tab is switched off before the new one is switched on, so choosing the same tab
    // again leaves it selected.
    if (auto* previous = _categoryTabList->Nodes.Get<Selectable>(_selectedCategoryTabIndex))
        previous->SetSelected(false);
    if (auto* node = _categoryTabList->Nodes.Get<Selectable>(index)) node->SetSelected(true);
    _selectedCategoryTabIndex = index;
    const std::string& id = _categoryIdList[index];
    std::set<std::string> categories;
    if (id != "all") categories.insert(id);
    // Accessories have a category of their own but no tab, so they appear under clothing.
    if (id == "clothing") categories.insert("accessory");
    ApplyCategoryFilter(std::move(categories));
}

void InventoryContainerBase::OnUseItem(UseType type) {
    // The selection is read again at the time of use, and an action without any item does nothing.
    const auto selected = _itemList->SelectedList();
    if (!selected.empty()) ItemAction(type, selected);
}

void InventoryContainerBase::UseItem(const ItemData& item) {
    auto* box = UIManager::GetMessageBox();
    // The dialog may stay open for long, and the item may be gone by the time of the answer. The
    // id is copied and the item looked up again, and nothing happens when it is no longer held.
    const std::string id = item.Id;
    auto use = [this, id] {
        auto system = InventorySystem::Instance();
        const ItemData* held = system ? system->FindItem(id) : nullptr;
        if (!held) return;
        system->UseItem(*held, false);
        if (CloseAfterUsingItem()) Close();
    };
    // Without a dialog to ask with, the item is used straight away.
    if (!box) return use();
    // The reset of skills gets a question of its own that shows the points before and after. With
    // 5 of 20 points unspent it reads 5 / 20, then 20 / 20.
    if (item.PrototypeId == SkillResetTicket) {
        // All the points come back: the unspent ones now, and the whole sum after.
        const auto skills = SkillSystem::Instance();
        box->AddKeyValueInfo(L10N::T::_("스킬 포인트"),
                             L10N::T::_("[icon=icon_sp] <em>{0}</em> / {1}    [preset=animation_arrow]    "
                                        "[icon=icon_sp] <em>{1}</em> / {1}",
                                        skills->RemainSkillPoint, skills->SkillPoint));
        box->Show(L10N::T::_("스킬 초기화권을 사용하시겠습니까?"),
                  L10N::T::_("<alert><alert_icon/> 모든 스킬이 초기화됩니다.</alert>"),
                  MessageBox::OnOkCancel{this,
                                         [use](bool confirmed) {
                                             if (confirmed) use();
                                         }},
                  L10N::T::_("사용"));
        return;
    }
    box->ShowLockConfirm(item, {this, use});
}

void InventoryContainerBase::ChooseResurrectionRewards(const std::vector<const ItemData*>& items) {
    auto* box = UIManager::GetMessageBox();
    if (!box) return;
    // The ids that the dialog hands back are the ones sent, not the list given to it.
    box->ShowLockConfirm(items, {this, [](const std::vector<std::string>& ids) {
                                     InventorySystem::Instance()->SetResurrectionReward(ids);
                                     UIBase::CloseAllUI();
                                 }});
}

// The first of two steps: after the lock confirmation the item is found again by its id, and
// DoImprinting asks the actual question.
void InventoryContainerBase::Imprint(const ItemData& item) {
    auto* box = UIManager::GetMessageBox();
    if (!box) return;
    const std::string id = item.Id;
    box->ShowLockConfirm(item, {this, [this, id] {
                                    auto system = InventorySystem::Instance();
                                    const ItemData* held = system ? system->FindItem(id) : nullptr;
                                    if (held) DoImprinting(*held);
                                }});
}

void InventoryContainerBase::DoImprinting(const ItemData& item) {
    auto* box = UIManager::GetMessageBox();
    // An item without reins has no animal to bind.
    if (!box || !item.Reins) return;
    // The animal at the top of the question.
    if (auto* viewer = dynamic_cast<UIModelViewer*>(box->ModelViewer())) {
        // A type that the table does not know leaves the path empty, and the question is still
        // asked.
        const auto* row = Yaml::Pets::Get(item.Reins->PetEntityType);
        viewer->SetPlainModel(
            row ? Yaml::AnimalYaml::GetPrefabPath(row->VehicleEntityType) : std::string(),
            {.CameraAngle = ImprintCameraAngle,
             .Rotation = ImprintModelRotation,
             .Loaded = {this, [](Node* model) { UIModelViewer::DefaultAnimalPlay(model, "idle", "stand"); }}});
        box->SetCustomWidget(viewer, MessageBox::Position::Top);
    }
    const auto& pet = item.Reins->Pet;
    // The animal's own name is used when the reins hold one, and the name of the item otherwise.
    // The same name appears in the question and in the later notice.
    const std::string name = pet ? PetExtension::GetPetName(*pet) : item.Name;
    const std::string petId = pet ? pet->EntityId : std::string();
    const std::string id = item.Id;
    box->Show(
        L10N::T::_("<em>{0}</em>{0:-을} 귀속하시겠습니까?", name),
        L10N::T::_("[icon=icon_make_alert] 한 번 귀속한 동물은 귀속해제 전까지 판매하거나 다른 사람에게 양도할 수 "
                   "없습니다."),
        MessageBox::OnSelect{this,
                             [id, name, petId](int index) {
                                 // The answers are told apart by the position of their buttons, so
                                 // the button for yes has to stay first.
                                 if (index != 0) return;
                                 auto system = InventorySystem::Instance();
                                 const ItemData* held = system ? system->FindItem(id) : nullptr;
                                 if (!held) return;
                                 // The follow-up holds copies of the two strings and nothing of
                                 // this screen, so it does not depend on the screen when it runs.
                                 system->UseItem(*held, false,
                                                 {Forever(), [name, petId] { ImprintDone(name, petId); }});
                             }},
        {MessageBox::Button(L10N::T::_("네"), PresetButton::Style::Solid),
         MessageBox::Button(L10N::T::_("아니오"), PresetButton::Style::Border)});
}

// Plays the sound, shows the notice and opens the pet screen at the animal. The id is empty when
// the reins carried no pet.
void InventoryContainerBase::ImprintDone(const std::string& name, const std::string& petId) {
    SoundManager::PlayEvent("ui_button_animal_bind");
    if (AlarmGroup* alarms = UIManager::Alarm())
        alarms->ShowNotify(L10N::T::_("{0:을} 귀속했습니다!", name), "act_domesticate_1", true, ImprintNoticeSeconds);
    if (auto* pets = UIManager::FindScript<PetGroup>()) pets->Open(petId);
}

void InventoryContainerBase::SendItemCommand(std::string_view word, const ItemData& item) {
    // The id goes into a command line, where a space would add words to it.
    if (item.Id.empty() || item.Id.find_first_of(" \t\n") != std::string::npos) {
        Log::Warning(Concat("An item id that is not one word was not sent: ", item.Id));
        return;
    }
    // The command is the word, one space and the id: "it_color" with the id "a1" gives "it_color
    // a1".
    Connections::Frontend().Send(Messages::Cheat{Concat(word, " ", item.Id)});
}

// Sends an action to the method that does it. Rewards, taking out and putting in work on the whole
// selection, the other cases on its first item. A type without a case does nothing.
void InventoryContainerBase::ItemAction(UseType type, const std::vector<const ItemData*>& items) {
    if (items.empty()) return;
    const ItemData& first = *items.front();
    switch (type) {
    case UseType::Eat:
    case UseType::Drink:
    case UseType::Ticket:
    case UseType::GainRecipes:
    case UseType::OpenBox:
    case UseType::Use: UseItem(first); break;
    case UseType::Equip:
    case UseType::UnEquip: EquipSystem::Instance()->EquipItem(&first); break;
    case UseType::Repair:
        if (auto* repair = UIManager::FindScript<RepairGroup>()) repair->Open(first);
        break;
    case UseType::Imprint: Imprint(first); break;
    case UseType::ChangeDisplay:
        if (auto* editor = UIManager::FindScript<EditPlayerDisplayGroup>()) editor->OpenEditPlayerCostume(&first);
        break;
    case UseType::Place: Place(first); break;
    case UseType::Build: Build(first); break;
    case UseType::ResurrectionRewards: ChooseResurrectionRewards(items); break;
    case UseType::TakeOut: TakeOut(items); break;
    case UseType::PutIn: PutIn(items); break;
    case UseType::Dye: SendItemCommand("it_color", first); break;
    case UseType::Grazing: SendItemCommand("pet_grazing", first); break;
    default: break;
    }
}

void InventoryContainerBase::Build(const ItemData& item) {
    // The id is carried through the dialog and not the reference, and the item is looked up again
    // after the confirmation.
    UIManager::GetMessageBox()->ShowLockConfirm(item, {this, [this, id = item.Id] {
                                                           if (const ItemData* held =
                                                                   InventorySystem::Instance()->FindItem(id))
                                                               DoBuildItem(*held);
                                                       }});
}

void InventoryContainerBase::Place(const ItemData& item) {
    UIManager::GetMessageBox()->ShowLockConfirm(item, {this, [this, id = item.Id] {
                                                           if (const ItemData* held =
                                                                   InventorySystem::Instance()->FindItem(id))
                                                               DoPlaceItem(*held);
                                                       }});
}

void InventoryContainerBase::DoBuildItem(const ItemData& item) {
    const Building::Blueprint* blueprint =
        item.Blueprint ? RecipeSystem::GetBlueprint(item.Blueprint->BlueprintId) : nullptr;
    // Checked before the interface closes, so an item without a usable blueprint leaves the screen
    // as it is.
    if (!blueprint) return;
    UIBase::CloseAllUI();
    // The callbacks belong to the build system and not to this screen, which has just been closed.
    // They carry the item's id by value.
    BuildGridGroupBase::Open(
        *blueprint, {BuildSystem::Instance().Get(), [id = item.Id](const BuildSystem::GridResult& result) {
                         // The blueprint is spent on the site: the player confirms before it goes.
                         UIManager::GetMessageBox()->Show(
                             L10N::T::_("<em>도면 아이템</em> 이 사라집니다. 건설 부지 선택을 완료하시겠습니까?"),
                             MessageBox::OnOkCancel{BuildSystem::Instance().Get(), [id, result](bool confirmed) {
                                                        if (confirmed)
                                                            BuildSystem::Instance()->OccupyArtifactSite(result, id);
                                                    }});
                     }});
}

void InventoryContainerBase::DoPlaceItem(const ItemData& item) {
    const Building::Blueprint* blueprint =
        item.Capsule ? RecipeSystem::GetBlueprint(item.Capsule->BlueprintId) : nullptr;
    // As with building, a missing capsule or blueprint ends here, with the interface still open.
    if (!blueprint) return;
    UIBase::CloseAllUI();
    // The packed structure keeps its size and its look, and shows under its roof as it stood.
    BuildGridGroupBase::Open(
        *blueprint, item.Capsule->OccupySize, std::nullopt, true, item.Capsule->Display,
        {BuildSystem::Instance().Get(), [id = item.Id, icon = item.Icon.Main](const BuildSystem::GridResult& result) {
             BuildSystem::Instance()->PlaceCapsulatedArtifact(result, id, icon);
         }});
}

// The name of the warehouse section on show: tab 1 is Categories[0]. The bag, another kind of
// inventory or a section that has since gone gives nothing.
std::optional<std::string> InventoryContainerBase::GetCurrentCategory() const {
    if (!_other || _other->Type != Type::Warehouse || _selectedTab < 1) return std::nullopt;
    const auto section = static_cast<std::size_t>(_selectedTab - 1);
    if (section >= _other->Categories.size()) return std::nullopt;
    return _other->Categories[section].first;
}

void InventoryContainerBase::TakeOut(const std::vector<const ItemData*>& items) {
    if (!_other) return;
    std::vector<std::string> ids;
    for (const ItemData* item : items) ids.push_back(item->Id);
    switch (_other->Type) {
    case Type::Warehouse:
        // With two sections or more the items may also go to another section, so the player picks
        // the target. With fewer they go straight to the bag.
        if (_other->Categories.size() >= 2) {
            const std::string current = GetCurrentCategory().value_or("");
            // The owner, the place and the section are copied, because _other may point elsewhere
            // by the time the player has picked.
            const std::string owner = _other->OwnerId;
            const Point2 tile = _other->OwnerPosition;
            if (auto* picker = PopupGroup::Take<WarehouseTabSelector>()) {
                picker->Set(_other, true,
                            {this,
                             [owner, tile, current, ids](const std::optional<std::string>& section) {
                                 // A picked section moves the items within the warehouse; no
                                 // section means that they go to the bag.
                                 if (section)
                                     InventorySystem::MoveToItemsFromWarehouse(owner, tile, current, *section, ids);
                                 else
                                     InventorySystem::TakeOutItemsFromWarehouse(owner, tile, current, ids);
                             }},
                            TotalSize(items), {current});
                picker->Show();
            }
            break;
        }
        InventorySystem::TakeOutItemsFromWarehouse(_other->OwnerId, _other->OwnerPosition,
                                                   GetCurrentCategory().value_or(""), ids);
        break;
    case Type::Pet: InventorySystem::TakeOutItemsFromPet(_other->OwnerId, ids); break;
    default: InventorySystem::TakeOutItems(_other->OwnerId, _other->OwnerPosition, ids); break;
    }
}

void InventoryContainerBase::PutIn(const std::vector<const ItemData*>& items) {
    if (!_other) return;
    std::vector<const ItemData*> movable;
    // Worn and locked items stay behind without stopping the rest.
    std::ranges::copy_if(items, std::back_inserter(movable),
                         [](const ItemData* item) { return !item->Locked() && !item->IsEquipments; });
    // The number before the sorting out. DoPutIn passes it on, so that the message can tell when
    // something was left behind.
    const int given = static_cast<int>(items.size());
    const bool needed =
        std::ranges::any_of(movable, [](const ItemData* item) { return item->SafeLevel == SafeLevel::Protected; });
    std::vector<std::string> ids;
    for (const ItemData* item : movable) ids.push_back(item->Id);
    auto* box = UIManager::GetMessageBox();
    // The question is asked only when an item that will really move is protected. Without a dialog
    // the move goes on unasked.
    if (!needed || !box) return DoPutIn(ids, given);
    box->Show(L10N::T::_("<em>임무</em> 수행에 필요한 아이템이 포함되어 있습니다. 이동하시겠습니까?"),
              MessageBox::OnOkCancel{this, [this, ids, given](bool confirmed) {
                                         if (confirmed) DoPutIn(ids, given);
                                     }});
}

void InventoryContainerBase::DoPutIn(const std::vector<std::string>& ids, int given) {
    Inventory* other = _other;
    // Checked again, since a question may have come between the choice and this call.
    if (!other) return;
    // Copied for the callbacks below, which run after this method has returned.
    const std::string owner = other->OwnerId;
    const Point2 tile = other->OwnerPosition;
    switch (other->Type) {
    case Type::Pet:
        DisplayPutInMessage(ids, given);
        InventorySystem::PutInItemsIntoPet(owner, ids);
        break;
    case Type::Warehouse:
        if (other->Categories.empty()) {
            // A warehouse without sections gets its first one for what goes in.
            const std::string name = L10N::T::_("새 탭");
            if (auto system = InventorySystem::Instance())
                system->AddWarehouseCategory(name, {this, [this, ids, given, owner, tile, name](bool succeeded) {
                                                        // The items are sent only after the section exists;
                                                        // a failure leaves them in the bag.
                                                        if (!succeeded) return;
                                                        DisplayPutInMessage(ids, given);
                                                        InventorySystem::PutInItemsIntoWarehouse(owner, tile, name,
                                                                                                 ids);
                                                    }});
            break;
        }
        if (other->Categories.size() >= 2) {
            // Adds up the room needed, so that the picker can be given it. Items no longer in the
            // bag are not counted.
            int size = 0;
            for (const std::string& id : ids)
                if (const ItemData* item = InventorySystem::Instance()->PlayerInventory().Find(id)) size += item->Size;
            if (auto* picker = PopupGroup::Take<WarehouseTabSelector>()) {
                picker->Set(other, false,
                            {this,
                             [this, owner, tile, ids, given](const std::optional<std::string>& section) {
                                 // Closing the picker without a section cancels the move.
                                 if (!section) return;
                                 DisplayPutInMessage(ids, given);
                                 InventorySystem::PutInItemsIntoWarehouse(owner, tile, *section, ids);
                             }},
                            size, {});
                picker->Show();
            }
            break;
        }
        // A single section needs no choice. The message goes before the request because it looks
        // the items up in the bag by their ids.
        DisplayPutInMessage(ids, given);
        InventorySystem::PutInItemsIntoWarehouse(owner, tile, other->Categories.front().first, ids);
        break;
    default:
        DisplayPutInMessage(ids, given);
        InventorySystem::PutInItems(owner, tile, ids);
        break;
    }
}

// Tells the player what was left behind. With 5 items given, no ids means that nothing could move,
// 3 ids mean that some were left out, and 5 ids need no message.
void InventoryContainerBase::DisplayPutInMessage(const std::vector<std::string>& ids, int given) const {
    auto system = InventorySystem::Instance();
    if (!system || given == 0) return;
    const Inventory& tracked = system->TrackingInventory();
    // Nothing is said of an inventory that is not valid or that gives things out but takes none.
    if (tracked.State == Inventory::InventoryState::Invalid || tracked.OnlyTakeOut) return;
    std::vector<const ItemData*> movable;
    for (const std::string& id : ids)
        if (const ItemData* item = system->PlayerInventory().Find(id)) movable.push_back(item);
    // When the move is refused for another reason, a message about worn or locked items would
    // mislead.
    if (!movable.empty() && !Useable::CheckEnableUseType(movable, UseType::PutIn)) return;
    if (ids.empty())
        UIManager::SystemMsg(L10N::T::_("<em>착용</em> 중이거나 <em>잠긴</em> 물품은 이동할 수 없습니다."),
                             MessageSeconds);
    else if (static_cast<int>(ids.size()) < given)
        UIManager::SystemMsg(L10N::T::_("<em>착용</em> 중이거나 <em>잠긴</em> 물품을 제외하고 이동하였습니다."),
                             MessageSeconds);
}

void InventoryContainerBase::AskDropSelectItem() {
    const auto selected = _itemList->SelectedList();
    if (selected.empty()) return;
    // Each item is counted under the first reason that fits, so one that is both worn and locked
    // counts as worn. What has no reason against it goes into ids.
    int worn = 0, locked = 0, refused = 0;
    bool untradable = false, protectedItem = false;
    std::vector<std::string> ids;
    for (const ItemData* item : selected) {
        if (item->IsEquipments)
            ++worn;
        else if (item->Locked())
            ++locked;
        else if (!item->Dumpable())
            ++refused;
        else {
            ids.push_back(item->Id);
            untradable = untradable || !item->Tradable;
            protectedItem = protectedItem || item->SafeLevel == SafeLevel::Protected;
        }
    }
    const int count = static_cast<int>(selected.size());
    // With nothing left to drop, the message names the one reason that fits all the items. A
    // mixture, such as one worn and one locked, gets the general message.
    if (ids.empty()) {
        std::string message;
        if (worn == count)
            message = L10N::T::_("<em>착용</em> 중인 아이템은 버릴 수 없습니다.");
        else if (locked == count)
            message = L10N::T::_("<em>잠긴</em> 아이템은 버릴 수 없습니다.");
        else if (refused == count)
            message = L10N::T::_("버릴 수 없는 아이템입니다.");
        else
            message = L10N::T::_("<em>착용</em> 중이거나 <em>잠긴</em> 물품은 버릴 수 없습니다.");
        UIManager::SystemMsg(message, MessageSeconds);
        return;
    }
    // One item that cannot be traded is enough for the stronger warning and for the title that
    // goes with it.
    std::string warning =
        untradable ? L10N::T::_("<alert><alert_icon/> 거래할 수 없는 아이템은 버리면 다시 주울 수 없습니다.</alert>")
                   : L10N::T::_("<alert_icon/> 버린 아이템은 시간이 지나면 사라집니다.");
    // Fewer ids than selected items means that some stay behind, and the warning says so before
    // the player decides.
    if (static_cast<int>(ids.size()) < count)
        warning += L10N::T::_("\n<alert_icon/> <em>착용</em> 중이거나 <em>잠긴</em> 물품은 제외됩니다.");
    if (protectedItem)
        warning += L10N::T::_("\n<alert><alert_icon/> 임무 수행에 필요한 아이템이 포함되어 있습니다.</alert>");
    Inventory* source = GetCurrentInventory();
    auto* box = UIManager::GetMessageBox();
    if (!source || !box) return;
    const std::string title =
        untradable ? L10N::T::_("거래불가 아이템을 버리시겠습니까?") : L10N::T::_("아이템을 버리시겠습니까?");
    box->Show(
        title, warning,
        MessageBox::OnSelect{
            this,
            [this, ids, source, warning](int index) {
                // The index follows the order of the buttons below: 0 drops here, 1 picks a place,
                // and cancelling or anything else ends it.
                if (index != 0 && index != 1) return;
                // On the personal island a further question comes first. Agreeing is remembered in
                // the preferences, so it is not asked again; refusing leaves the mark unset, and
                // the next drop asks once more.
                if (OnPersonalIsland() && !Preferences::GetBool(DroppedInPersonalRegion)) {
                    UIManager::GetMessageBox()->Show(
                        L10N::T::_("아이템을 정말 버리시겠습니까?"),
                        L10N::T::_(
                            "\n<alert><alert_icon/> 개인섬에서도 버려진 물건은 내구도가 감소되어 사라집니다.</alert>"),
                        MessageBox::OnOkCancel{this, [this, ids, source, index, warning](bool confirmed) {
                                                   if (!confirmed) return;
                                                   Preferences::SetBool(DroppedInPersonalRegion, true);
                                                   DropConfirmed(index, ids, *source, warning);
                                               }});
                    return;
                }
                DropConfirmed(index, ids, *source, warning);
            }},
        {MessageBox::Button(L10N::T::_("버리기"), PresetButton::Style::Solid),
         MessageBox::Button(L10N::T::_("장소 선택하여 버리기"), PresetButton::Style::Solid),
         MessageBox::Button(L10N::T::_("취소"))});
}

// Builds the request and carries out the chosen way of dropping. With index 1 the request moves on
// to get its tile and floor from the player before it is sent; with index 0 it goes out as it is.
void InventoryContainerBase::DropConfirmed(int index, const std::vector<std::string>& ids, Inventory& source,
                                           const std::string& warning) {
    Messages::DumpItems request = InventorySystem::MakeDumpItemsPacket(source, ids);
    if (index == 1) return DropToSpecificTile(std::move(request), warning);
    if (index != 0) return;
    InventorySystem::DropItems(request);
    SoundManager::PlayEvent("ui_item_dump");
}

// Asks before dropping on someone else's estate. True means that this method has taken charge and
// that drop runs if the player agrees. False means that there is nothing to ask, as with no
// estate, one's own, one's own clan's or another type, and the caller has to drop.
bool InventoryContainerBase::DropToEstate(const Logic::Estate::EstateInfo* estate, const std::string& warning,
                                          std::function<void()> drop) {
    if (!estate) return false;
    using enum Shared::Estate::OwnerType;
    const auto& license = estate->License;
    // Holds copies of the warning and the action, because it runs when the owner's details arrive,
    // after this method has returned.
    const auto ask = [warning, drop](const std::string& main) {
        if (MessageBox* box = UIManager::GetMessageBox())
            box->Show(main, warning, MessageBox::OnOkCancel{InventorySystem::Instance().Get(), [drop](bool confirmed) {
                                                                if (confirmed) drop();
                                                            }});
    };
    switch (license.Type) {
    case Player:
    case PersonalPlayer:
        if (license.OwnerId == GameManager::PlayerId) return false;
        PlayerInfoManager::Instance()->RequestPlayerInfo(
            license.OwnerId, {InventorySystem::Instance().Get(), [ask](const PlayerInfoManager::Info& owner) {
                                  ask(L10N::T::_("<em>{0}</em> 님의 사유지에 아이템을 버리시겠습니까?",
                                                 owner->GetNameFreq(DropOwnerFreqSize)));
                              }});
        // Returned before the answer is known, which keeps the caller from dropping in the
        // meantime.
        return true;
    case ClanEstate:
    case ClanWarphole:
        if (Logic::Estate::IsMyClan(license.OwnerId)) return false;
        ClanSystem::GetClanInfo(license.OwnerId,
                                {InventorySystem::Instance().Get(), [ask](const ClanSystem::ClanPtr& clan) {
                                     // A clan that was not found leaves the name empty, and the
                                     // question is still asked.
                                     const std::string name = clan ? EscapeMarkup(clan->Name) : std::string();
                                     ask(L10N::T::_("<em>{0}</em> 부족의 영토에 아이템을 버리시겠습니까?", name));
                                 }});
        return true;
    default: return false;
    }
}

void InventoryContainerBase::DropToSpecificTile(Messages::DumpItems request, const std::string& warning) {
    BuildGridGroupBase::Arguments arguments;
    if (const Building::Blueprint* package = RecipeSystem::GetBlueprint(PackageBlueprint)) {
        // Without the package blueprint a single outdoor tile stands in, so a place can still be
        // chosen.
        arguments.Args = BuildLocator::Arguments::MakeFrom(*package);
    } else {
        arguments.Args.Size = {1, 1};
        arguments.Args.Exterior = true;
    }
    // Set after either branch, so these hold whichever way the arguments came about: no turning,
    // no interior, and a place for dropping.
    arguments.Args.RotatableDirections = 0;
    arguments.Args.Interior = false;
    arguments.Args.Dump = true;
    arguments.Comment = L10N::T::_("아이템을 버릴 장소를 선택하세요.");
    // Mutable because the callback writes the chosen tile and floor into its own copy of the
    // request.
    arguments.Confirmed = {this, [request, warning](const BuildSystem::GridResult& result) mutable {
                               request.Tile = result.Tile;
                               request.Floor = result.Floor;
                               // Made after the tile and floor are filled in, since it copies the
                               // request as it stands at this point.
                               const auto drop = [request] {
                                   InventorySystem::DropItems(request);
                                   SoundManager::PlayEvent("ui_item_dump");
                               };
                               const auto estate = EstateSystem::GetEstateInfo(result.Tile);
                               // Drops at once when there is no one to ask about; otherwise
                               // DropToEstate runs the same action after the player agrees.
                               if (!DropToEstate(estate.get(), warning, drop)) drop();
                           }};
    BuildGridGroupBase::Open(std::move(arguments));
}

bool InventoryContainerBase::OnClose() {
    // In the normal mode the first attempt to close just ends multiple selection, and false keeps
    // the screen open. In the other modes multiple selection is part of the mode, so the screen
    // closes directly.
    if (_inventoryMode == Mode::Normal && IsMultiselect()) {
        MultiselectMode(false);
        return false;
    }
    return true;
}

void InventoryContainerBase::Close() {
    UIBase::CloseAllUI();
}

// Finds the name of the structure or pet that owns the inventory. The fallback is returned for no
// inventory, for other types and for an owner that cannot be found, so callers can pass an empty
// text to recognise a missing name.
std::string InventoryContainerBase::TargetInventoryName(const Inventory* inventory, const std::string& fallback) {
    if (!inventory) return fallback;
    // A warehouse stands on the island too, but its tabs are its sections and the bag names nothing.
    if (inventory->Type == Type::Artifact && ArtifactManager::HasInstance()) {
        if (const Artifact* artifact = ArtifactManager::Instance()->Find(inventory->OwnerId))
            return EscapeMarkup(artifact->LocalizedName());
    }
    if (inventory->Type == Type::Pet && PetManager::HasInstance()) {
        if (const auto pet = PetManager::Instance()->GetPet(inventory->OwnerId)) return PetExtension::GetPetName(*pet);
    }
    return fallback;
}

Inventory* InventoryContainerBase::GetInventory(int tab) const {
    if (tab < 0) return nullptr;
    // All tabs above 0 lead to the same inventory, since the sections of a warehouse share one.
    // Either pointer may be null, so callers have to check.
    return tab == 0 ? _player : _other;
}

InventoryActionButtons* InventoryContainerBase::Buttons() const {
    return _actionButtons.Get();
}

InventoryMenuBarBase* InventoryContainerBase::MenuBar() const {
    return _menuBar.Get();
}

ItemList* InventoryContainerBase::GetItemList() const {
    return _itemList.Get();
}

ItemInfoContainer* InventoryContainerBase::ItemInfo() const {
    return _itemInfo.Get();
}

bool InventoryContainerBase::IsMultiselect() const {
    return _itemList && _itemList->IsMultiSelectMode();
}

bool InventoryContainerBase::IsEveryItemSelected() const {
    // An empty grid does not count as fully selected, though 0 equals 0; the button for selecting
    // everything would otherwise light up with nothing to select.
    return _itemList && _itemList->Count() > 0 && _itemList->SelectedCount() == _itemList->Count();
}

} // namespace Tarvish
