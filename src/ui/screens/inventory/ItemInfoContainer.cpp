#include "ui/screens/inventory/ItemInfoContainer.h"

#include "core/text/LocalizeUtil.h"
#include "logic/items/ItemData.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(ItemInfoContainer, _content, _empty, _name, _level, _description, _warning);

void ItemInfoContainer::Show(std::shared_ptr<const ItemData> item, const std::string& warning) {
    _item = std::move(item);
    if (!_item) return Hide();
    UIExtension::Show(_content, true);
    UIExtension::Show(_empty, false);
    _name->SetText(_item->Name);
    _level->SetText(LocalizeUtil::FormatLevel(_item->Level));
    _description->SetText(_item->Description);
    _warning->SetText(warning);
    UIExtension::Show(_warning, !warning.empty());
}

void ItemInfoContainer::Hide() {
    _item = nullptr;
    UIExtension::Show(_content, false);
    UIExtension::Show(_empty, true);
}

} // namespace Tarvish
