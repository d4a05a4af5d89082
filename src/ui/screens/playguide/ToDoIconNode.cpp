#include "ui/screens/playguide/ToDoIconNode.h"

#include "logic/playguide/ToDoCollection.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(ToDoIconNode, _icon, _subIcon);

void ToDoIconNode::Set(std::shared_ptr<Logic::PlayGuide::ToDoCollection> collection) {
    _collection = std::move(collection);
    if (!_collection) return;
    _icon->SetSprite(_collection->Icon, "todo_icon_npc_Unknown");
    if (!_subIcon) return;
    const std::string sub = _collection->GetSubIcon();
    _subIcon->GetNode()->SetActive(!sub.empty());
    if (!sub.empty()) _subIcon->SetSprite(sub);
}

} // namespace Tarvish
