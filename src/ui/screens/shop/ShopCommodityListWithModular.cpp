/*
 * Fills the view of modular structures from the list of commodities and keeps one of them chosen
 * by its index. SetList makes one button for each commodity in the order of CurrentList, so a
 * button's place in the grid is also the commodity's index there. Clicks and SetList both end in
 * Set, which marks the button, fills the information and the price, and has the model shown. The
 * purchase button does not buy by itself: it raises Selected with the commodity's id.
 */
#include "ui/screens/shop/ShopCommodityListWithModular.h"

#include "core/text/L10N.h"
#include "data/shop/Contents.h"
#include "data/shop/ShopCategories.h"
#include "logic/notification/Notification.h"
#include "logic/shop/Commodity.h"
#include "net/messages/structures/ArtifactDisplay.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/shop/ShopCommodityGroupedTab.h"
#include "ui/screens/shop/ShopCommodityWidget.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ShopCommodityListWithModular, _categoryList, _selectButton, _groupedListContainer, _groupedList,
                 _infoWidget, _modelViewer);

using L10N::T::_;

namespace {

constexpr float ModelCameraAngle = 35;
constexpr float ModelRotation = -45;

// Just the first structure of a commodity counts for its size text and its model. The pointer
// leads into the vector of the contents, so it holds no longer than those contents do. Null means
// that the commodity has no modular structure.
const Yaml::ModularArtifactContent* FirstModular(Logic::Shop::Commodity& commodity) {
    const auto& modulars = commodity.Contents().Modulars;
    return modulars.empty() ? nullptr : &modulars.front();
}

} // namespace

std::string ShopCommodityListWithModular::SizeText(Commodity& commodity) {
    const Yaml::ModularArtifactContent* modular = FirstModular(commodity);
    return modular ? L10N::T::Format("{0} × {1}", modular->size_x, modular->size_y) : commodity.Title();
}

void ShopCommodityListWithModular::OnInit() {
    BindCategoryTiles(*_categoryList);
    // The handler keeps the button and looks up its place at the moment of the click, so it stays
    // right when a later SetList fills the grid with other commodities.
    _groupedList.Init({this, [this](SelectableWidget* button) {
                           button->Clicked.Add(this, [this, button] { Set(_groupedList.IndexOf(button)); });
                       }});
    _selectButton->Clicked.Add(this, [this] {
        // Set stores its index even when it lies outside the list, so the range is checked again
        // here before CurrentList is read.
        if (_selectedIndex && *_selectedIndex >= 0 && *_selectedIndex < std::ssize(CurrentList))
            Selected.Raise(CurrentList[*_selectedIndex]->Id);
    });
}

void ShopCommodityListWithModular::SetSubCategories(const std::vector<const Category*>* categories,
                                                    const Category* selected) {
    Init();
    FillCategoryTiles(*_categoryList, categories, selected);
}

void ShopCommodityListWithModular::RefreshCategoryNotification() {
    RefreshCategoryTileBadges(*_categoryList);
}

void ShopCommodityListWithModular::SetList(const CommodityList& list, bool reset) {
    Init();
    ShopCommodityListBase::SetList(list, reset);
    // Without a reset the choice survives as an index, not as a commodity: after a refill, index 2
    // means whatever now stands third. If just two commodities are left, Set(2) finds none and
    // hides the information.
    if (reset) _selectedIndex.reset();
    if (!_selectedIndex) _selectedIndex = 0;
    _groupedList.BeginLoad();
    for (Commodity* commodity : CurrentList)
        _groupedList.GetNext()->GetNode()->Find("Text")->Get<UILabel>()->SetText(SizeText(*commodity));
    _groupedList.EndLoad();
    // Set and LayOutGrid both walk the buttons of the pool, so they come after EndLoad, when the
    // pool matches CurrentList.
    Set(*_selectedIndex);
    LayOutGrid();
}

// Places the buttons from left to right and starts a new row when the next one would pass the
// container's width. With a width of 300 and buttons of 90 × 40, three fit (the third ends at
// 290); the fourth would end at 390, so it moves to x = 0, y = 50. The container then becomes 90
// high, with no gap under the last row.
void ShopCommodityListWithModular::LayOutGrid() {
    UIWidget& container = *_groupedListContainer;
    float x = 0;
    float y = 0;
    float rowHeight = 0;
    for (SelectableWidget* button : _groupedList) {
        const UIWidget& widget = *button->Widget();
        const float width = static_cast<float>(widget.Width());
        const float height = static_cast<float>(widget.Height());
        // A button wider than the container stays at the start of its row: without the test on x
        // it would wrap there too and leave an empty row above it.
        if (x > 0 && x + width > static_cast<float>(container.Width())) {
            x = 0;
            y += rowHeight + GridGap;
            rowHeight = 0;
        }
        // From the container's top-left corner, going down.
        button->GetNode()->SetLocalPosition({x + width / 2 - container.Width() / 2.f, -y - height / 2, 0});
        // Positions name the middle of a button, while x and y track its top-left corner; hence
        // the halves added above. The first button of 90 × 40 in a width of 300 lands at (-105,
        // -20).
        x += width + GridGap;
        rowHeight = std::max(rowHeight, height);
    }
    container.SetHeight(static_cast<int>(y + rowHeight));
}

void ShopCommodityListWithModular::Set(int index) {
    _selectedIndex = index;
    for (int place = 0; place < _groupedList.Count(); ++place) _groupedList[place]->SetSelected(place == index);
    // An index outside the list, such as 0 for an empty one, gives no commodity. The information,
    // the purchase button and the model are then all hidden, and no grid button is marked.
    Commodity* commodity = index >= 0 && index < std::ssize(CurrentList) ? CurrentList[index] : nullptr;
    _infoWidget->GetNode()->SetActive(commodity != nullptr);
    _selectButton->GetNode()->SetActive(commodity != nullptr);
    if (!commodity) {
        _modelViewer->GetNode()->SetActive(false);
        return;
    }
    _infoWidget->Set(*commodity);
    _selectButton->SetText(
        L10N::T::Format("{0}  [preset=round_box?{1}]", _("구매"), commodity->GetCurrencyText(false)));
    // The discount badge is an optional child of the button. It is switched off as well as on,
    // because the same button serves one commodity after another.
    if (auto* rate = _selectButton->GetNode()->Find("DiscountRate")) {
        const float discount = commodity->GetDiscountRate();
        rate->SetActive(discount > 0);
        if (discount > 0) rate->Find("Text")->Get<UILabel>()->SetText(L10N::T::Format("{0:P0}", discount));
    }
    ShowModel(*commodity);
}

void ShopCommodityListWithModular::ShowModel(Commodity& commodity) {
    const Yaml::ModularArtifactContent* modular = FirstModular(commodity);
    // A commodity without a modular structure keeps its information and its purchase button; just
    // the viewer goes away.
    _modelViewer->GetNode()->SetActive(modular != nullptr);
    if (!modular) return;
    const Messages::ArtifactDisplay display = modular->GetPreview();
    _modelViewer->SetArtifactModel({.Display = &display,
                                    .Size = {modular->size_x, modular->size_y},
                                    .Stories = 0,
                                    .Rotation = Shared::Etc::Rotation::None,
                                    .IsModular = true},
                                   // The viewer's own framing leaves room about the structure and over its roof.
                                   {.CameraAngle = ModelCameraAngle, .Rotation = ModelRotation});
}

void ShopCommodityListWithModular::OnChangeScreenSize() {
    if (_categoryList) TurnCategoryTiles(*_categoryList);
}

} // namespace Tarvish
