/*
 * Arranges the rows of one section as a grid. AddSettingItem moves a row's node under this one but
 * does not place it, so Reposition has to follow once the rows are in and again when the
 * orientation or width changes. DetachAllChilds hands the nodes back.
 */
#include "ui/screens/settings/controls/GridWidget.h"

#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/settings/ConfigMainWidget.h"
#include "ui/screens/settings/SettingItem.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(GridWidget, _cellHeight, _widget, _seperatorSprite);

namespace {

constexpr int Margin = 20;
/// What a row keeps clear of its label: enough for a switch or a check box.
constexpr int ControlRoom = 100;

} // namespace

UIWidget* GridWidget::Widget() const {
    return _widget;
}

void GridWidget::Init(int gridNumber) {
    // Lets go of the rows without moving their nodes; DetachAllChilds is what gives those another
    // parent.
    _children.clear();
    GridNumber = gridNumber;
}

void GridWidget::AddSettingItem(std::shared_ptr<SettingItem> item) {
    item->GameObj()->SetParent(GetNode());
    _children.push_back(std::move(item));
}

void GridWidget::DetachAllChilds(Node* root) {
    for (const auto& item : std::exchange(_children, {})) item->GameObj()->SetParent(root);
}

void GridWidget::Reposition(const ConfigMainWidget& page) {
    const bool portrait = UIManager::IsPortraitWidget(*GetNode());
    _seperatorSprite->GetNode()->SetActive(!portrait);

    UIWidget& parent = *Ref(UIUtility::FindComponentInParent<UIWidget>(GetNode()));
    const int columns = portrait ? 1 : 2;
    // For a parent 1000 wide this is 960 in portrait and 480 in each of two columns.
    const int width = portrait ? parent.Width() - 2 * Margin : parent.Width() / 2 - Margin;
    const int count = static_cast<int>(_children.size());
    for (int index = 0; index < count; ++index) {
        const SettingItem& item = *_children[index];
        item.Widget->SetWidth(width);
        if (item.Label) item.Label->SetWidth(width - ControlRoom);
        // The last argument is true for a row that has another beneath it: of five rows in two
        // columns, those with index 0 to 2.
        if (item.Label && item.Contents)
            page.SetItemChild(item, *item.Contents->GetNode(), width, index < count - columns);
        // In two columns, index 3 goes to the right column, and 3 / 2 = 1 puts it one cell height
        // down.
        const int x = index % columns == 1 ? _widget->Width() / 2 : Margin;
        item.GameObj()->SetLocalPosition(Vector3(x, -_cellHeight * (index / columns), 0));
    }

    // An odd row at the end still takes a full line: five rows in two columns need (5 - 1) / 2 + 1
    // = 3.
    const int height = _cellHeight * (portrait ? count : (count - 1) / 2 + 1);
    _widget->SetHeight(height);
    parent.SetHeight(height);
}

} // namespace Tarvish
