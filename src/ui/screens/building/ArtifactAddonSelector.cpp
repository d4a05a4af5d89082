#include "ui/screens/building/ArtifactAddonSelector.h"

#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ArtifactAddonSelector, _addonItems, _nextButton, _prevButton, _noData);

namespace {

constexpr const char* AddonTagGroup = "add_on";
constexpr const char* ModelKeyAttribute = "add_on_model_key";

bool IsAddonItem(const ItemData& item) {
    return std::ranges::any_of(item.Tags(), [](const TagData& tag) { return tag.Group == AddonTagGroup; });
}

} // namespace

Messages::Item ArtifactAddonSelector::ToRecord(const ItemData& item) {
    Messages::Item record{
        .Id = item.Id, .Name = item.Name, .Icon = item.Icon.Main, .Prototype = item.PrototypeId, .Level = item.Level};
    for (const TagData& tag : item.Tags()) record.Tags.push_back({tag.Id, tag.Level});
    return record;
}

ModularAddon ArtifactAddonSelector::MakeAddon(const ItemData& item) {
    ModularAddon addon;
    addon.Item = ToRecord(item);
    addon.Type = ModularAddon::GetAddOnType(*addon.Item);
    if (const std::string* key = item.GetStringAttribute(ModelKeyAttribute)) addon.ModelKey = *key;
    return addon;
}

void ArtifactAddonSelector::OnEnable() {
    EventCamera::Pressed.Add(this, &ArtifactAddonSelector::OnPressed);
    EventCamera::Dragged.Add(this, &ArtifactAddonSelector::OnDragged);
}

void ArtifactAddonSelector::OnDisable() {
    EventCamera::Pressed.Remove(this, &ArtifactAddonSelector::OnPressed);
    EventCamera::Dragged.Remove(this, &ArtifactAddonSelector::OnDragged);
    _selectedItem.reset();
}

void ArtifactAddonSelector::ResetAddonList() {
    _addonList.clear();
    for (const auto& item : InventorySystem::Instance()->PlayerItemList()) {
        if (IsAddonItem(*item)) _addonList.push_back(item);
    }
    _removedList.clear();
    _usedList.clear();
    ShowAddonItemPage(0);
}

bool ArtifactAddonSelector::IsUsed(const std::string& itemId) const {
    return std::ranges::find(_usedList, itemId) != _usedList.end();
}

std::vector<std::shared_ptr<ItemData>> ArtifactAddonSelector::Sequence(const std::string& keep) const {
    std::vector<std::shared_ptr<ItemData>> all;
    for (const auto& item : _addonList) {
        if (!IsUsed(item->Id) || item->Id == keep) all.push_back(item);
    }
    all.insert(all.end(), _removedList.begin(), _removedList.end());
    return all;
}

void ArtifactAddonSelector::ShowAddonItemPage(int page) {
    if (!std::exchange(_isInit, true)) {
        _nextButton->Clicked.Add(this, [this] { ShowAddonItemPage(_currentPage + 1); });
        _prevButton->Clicked.Add(this, [this] { ShowAddonItemPage(_currentPage - 1); });
        _addonItems.Init();
        if (const Node* entry = _addonItems.BaseObject) {
            _itemsContainer = entry->Parent() ? entry->Parent()->Get<UIWidget>() : nullptr;
            if (const auto* widget = entry->Get<UIWidget>()) _itemBaseSize = widget->Width();
        }
    }
    // Pages hold what fits across the container; a full page spans it.
    const auto* own = GetNode()->Get<UIWidget>();
    if (own && _itemsContainer && Point2(own->Width(), own->Height()) != _widgetSize) {
        _widgetSize = {own->Width(), own->Height()};
        const int width = _itemsContainer->Width();
        _pageItemCount = std::max(1, (width + ItemMargin) / (_itemBaseSize + ItemMargin));
        _itemMargin =
            _pageItemCount > 1 ? float(width - _itemBaseSize * _pageItemCount) / float(_pageItemCount - 1) : 0;
    }
    // A page starts after the pages before it among the items shown, so that no page is ever left short.
    const std::vector<std::shared_ptr<ItemData>> all = Sequence();
    const int last = std::max(0, int(std::ceil(float(all.size()) / float(_pageItemCount))) - 1);
    _currentPage = std::clamp(page, 0, last);

    _currentPageList.assign(all.begin() + std::min<size_t>(all.size(), size_t(_currentPage * _pageItemCount)),
                            all.begin() + std::min<size_t>(all.size(), size_t((_currentPage + 1) * _pageItemCount)));
    _addonItems.Set(int(_currentPageList.size()));
    const float left = _itemsContainer ? -float(_itemsContainer->Width()) / 2 + float(_itemBaseSize) / 2 : 0;
    for (int index = 0; index < int(_currentPageList.size()); ++index) {
        Node* entry = _addonItems[index];
        if (auto* icon = entry->GetInChildren<ItemIconTex>(Inactive::Include)) icon->SetIcon(*_currentPageList[index]);
        entry->SetLocalPosition({left + float(index) * (float(_itemBaseSize) + _itemMargin), 0, 0});
    }
    _prevButton->GetNode()->SetActive(_currentPage > 0);
    _nextButton->GetNode()->SetActive(_currentPage < last);
    _noData->SetActive(all.empty());
}

void ArtifactAddonSelector::PlacedAddon(const std::string& itemId) {
    if (IsUsed(itemId)) return;
    if (const auto removed = std::ranges::find(_removedList, itemId, &ItemData::Id); removed != _removedList.end()) {
        _removedList.erase(removed);
    } else if (std::ranges::find(_addonList, itemId, &ItemData::Id) != _addonList.end()) {
        _usedList.push_back(itemId);
    } else {
        return;
    }
    ShowAddonItemPage(_currentPage);
}

void ArtifactAddonSelector::RemovedAddon(const Messages::Item& item) {
    if (const auto used = std::ranges::find(_usedList, item.Id); used != _usedList.end()) {
        _usedList.erase(used);
    } else if (std::ranges::find(_removedList, item.Id, &ItemData::Id) != _removedList.end() ||
               std::ranges::find(_addonList, item.Id, &ItemData::Id) != _addonList.end()) {
        return;
    } else {
        _removedList.push_back(std::make_shared<ItemData>(item));
    }
    ShowAddonItemPage(_currentPage);
}

Vector3 ArtifactAddonSelector::GetItemPosition(const std::string& itemId) {
    const Node* entry = _addonItems.BaseObject;
    if (!entry || !entry->Parent()) return {};
    const std::vector<std::shared_ptr<ItemData>> all = Sequence(itemId);
    const auto found = std::ranges::find(all, itemId, &ItemData::Id);
    const int index = int(found - all.begin()) - _currentPage * _pageItemCount;
    const int slot = std::clamp(index, -1, _pageItemCount);
    const float left = _itemsContainer ? -float(_itemsContainer->Width()) / 2 + float(_itemBaseSize) / 2 : 0;
    const Vector3 local{left + float(slot) * (float(_itemBaseSize) + _itemMargin), 0, 0};
    return UIUtility::ToRootPosition(*entry->Parent(), local);
}

std::shared_ptr<ItemData> ArtifactAddonSelector::EntryItem(Node* node) const {
    for (; node; node = node->Parent()) {
        for (int index = 0; index < _addonItems.Count() && index < int(_currentPageList.size()); ++index) {
            if (_addonItems[index] == node && node->IsActive()) return _currentPageList[index];
        }
    }
    return nullptr;
}

void ArtifactAddonSelector::OnPressed(Node* node, bool pressed) {
    if (pressed) {
        const auto item = EntryItem(node);
        if (item) AddonItemTouched.Raise(item.get(), true);
        return;
    }
    const auto item = std::exchange(_selectedItem, nullptr);
    if (item || EntryItem(node)) AddonItemTouched.Raise(item.get(), false);
}

void ArtifactAddonSelector::OnDragged(Node* node, Vector2) {
    if (_selectedItem) return;
    const auto item = EntryItem(node);
    if (!item) return;
    _selectedItem = item;
    AddonSelected.Raise(MakeAddon(*item));
}

} // namespace Tarvish
