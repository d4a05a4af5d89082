/*
 * Builds the information panel on first use, fills and opens it, and keeps it fitted to this
 * node's own widget. The Show overloads run Init first, then either open the panel with both
 * placeholders off or fall back to Hide. _asyncLoadingPrototypeData remembers the one prototype
 * request whose reply still counts; showing an item or a pet clears it, so a late reply cannot
 * replace newer content. Size changes of the node's widget arrive through OnWidgetChange, which
 * rescales and repositions the panel.
 */
#include "ui/screens/inventory/ItemInfoContainer.h"

#include "data/items/PrototypePreset.h"
#include "data/items/Prototypes.h"
#include "logic/items/ItemData.h"
#include "net/messages/items/Items.h"
#include "net/messages/pets/Pets.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/inventory/info/ItemInfoWidget.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/layout/PortraitLayout.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ItemInfoContainer, _itemInfoBase, _noSelectWidget, _unreadWidget, _bottomMargin, _enableCraftLink,
                 _infoBgColor, _detailBgColor, _bgBlur, _infoWidget);

// Runs its body once, even when the template was not found, so later calls do not look for it
// again. Without a panel, the Show calls for an item or a pet end in Hide.
void ItemInfoContainer::Init() {
    if (std::exchange(_isInit, true)) return;
    if (_infoWidget) return;
    const Node* original = _itemInfoBase ? Templates::Original(_itemInfoBase.Name) : nullptr;
    if (!original) return;
    Node* panel = TesselTools::AddChild(GetNode(), original);
    panel->Name = "Details";
    PortraitLayout::Settle(*panel);
    _infoWidget = panel->Get<ItemInfoWidget>();
    _infoWidget->Init(_enableCraftLink, _infoBgColor, _detailBgColor, _bgBlur);
    _cachedWidget = GetNode()->Get<UIWidget>();
    if (_cachedWidget) _cachedWidget->OnChange.Add(this, &ItemInfoContainer::OnWidgetChange);
    // Fits the panel now, as OnChange reports only later changes. Settle has to come earlier,
    // because the fit divides by the panel's width. The panel stays inactive until a Show opens
    // it.
    OnWidgetChange();
    panel->SetActive(false);
    UIUtility::UpdateAnchors(panel);
}

void ItemInfoContainer::OnWidgetChange() {
    if (!_cachedWidget || !_infoWidget) return;
    const Vector2 size(_cachedWidget->Width(), _cachedWidget->Height());
    // Skips changes that leave the size alone. The stored size starts at -1, -1, so the first real
    // size gets through.
    if (size == _widgetSize) return;
    _widgetSize = size;
    // The panel's design width, which a portrait screen makes wider.
    const float baseWidth = static_cast<float>(std::max(_infoWidget->Width(), UIWidget::SmallestSize));
    // Width alone sets the scale, and the height is then worked out in the panel's unscaled units.
    // A 600 by 900 widget with a margin of 30 and a panel 400 wide gives scale 1.5 and height 870
    // / 1.5 = 580, which covers 600 by 870 on screen.
    const float scale = size.x / baseWidth;
    _infoWidget->SetHeight(static_cast<int>((size.y - static_cast<float>(_bottomMargin)) / scale));
    const auto corners = _cachedWidget->LocalCorners();
    const Vector2 pivot = _infoWidget->PivotOffset();
    // Corner 0 is the bottom left and corner 2 the top right. Mixing by the pivot puts the panel's
    // own pivot at the matching point of the area, so the fit holds for any pivot; the margin
    // lifts only the lower edge.
    const float x = glm::mix(corners[0].x, corners[2].x, pivot.x);
    const float y = glm::mix(corners[0].y + static_cast<float>(_bottomMargin), corners[2].y, pivot.y);
    Node* panel = _infoWidget->GetNode();
    panel->SetLocalPosition({x, y, 0});
    panel->SetLocalScale(Vector3(scale));
}

void ItemInfoContainer::Show(std::shared_ptr<const ItemData> item, const std::string& warning) {
    Init();
    _asyncLoadingPrototypeData.reset();
    if (!item || !_infoWidget) return Hide();
    _infoWidget->SetItemData(std::move(item), warning);
    _infoWidget->Open();
    if (_noSelectWidget) _noSelectWidget->SetActive(false);
    if (_unreadWidget) _unreadWidget->SetActive(false);
}

void ItemInfoContainer::Show(const std::string& prototypeId, int level) {
    Init();
    const std::pair<std::string, int> wanted{prototypeId, level};
    // An empty optional equals no pair, so this returns only while the same id and level are still
    // loading.
    if (_asyncLoadingPrototypeData == wanted) return;
    Hide();
    // A prototype that the tables hold is made from them at once; the gateway is asked only for another.
    if (Yaml::PrototypeYaml::GetItemPrototype(prototypeId, level))
        return Show(std::make_shared<ItemData>(Messages::Item{.Prototype = prototypeId, .Level = level}), {});
    // Set before the request goes out, so that a reply is compared with the right pair however
    // soon it comes.
    _asyncLoadingPrototypeData = wanted;
    Yaml::PrototypePreset::Request(prototypeId, level,
                                   Callback<void(std::optional<Yaml::PrototypePreset>)>{
                                       this, [this, wanted](std::optional<Yaml::PrototypePreset> preset) {
                                           // A reply counts only while its pair is still the
                                           // wanted one. If level 2 is asked for while level 1
                                           // loads, the reply for level 1 is dropped here.
                                           if (_asyncLoadingPrototypeData != wanted) return;
                                           if (!preset) return ShowUnread();
                                           Show(std::make_shared<ItemData>(ItemData::ToItem(*preset)), {});
                                       }});
}

void ItemInfoContainer::Show(const Messages::Pet& pet, const std::string& warning) {
    Init();
    _asyncLoadingPrototypeData.reset();
    if (!_infoWidget) return Hide();
    _infoWidget->SetPetData(pet, warning);
    _infoWidget->Open();
    if (_noSelectWidget) _noSelectWidget->SetActive(false);
    if (_unreadWidget) _unreadWidget->SetActive(false);
}

void ItemInfoContainer::Hide() {
    if (_infoWidget) _infoWidget->Close();
    if (_noSelectWidget) _noSelectWidget->SetActive(true);
    if (_unreadWidget) _unreadWidget->SetActive(false);
}

void ItemInfoContainer::ShowUnread() {
    _asyncLoadingPrototypeData.reset();
    // Hide turns the ordinary placeholder on and the unread one off, so the two are swapped only
    // after it. Without an unread widget the ordinary placeholder stays.
    Hide();
    if (!_unreadWidget) return;
    if (_noSelectWidget) _noSelectWidget->SetActive(false);
    _unreadWidget->SetActive(true);
}

std::shared_ptr<const ItemData> ItemInfoContainer::Item() const {
    return _infoWidget ? _infoWidget->CurrentItem : nullptr;
}

} // namespace Tarvish
