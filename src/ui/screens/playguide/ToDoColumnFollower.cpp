#include "ui/screens/playguide/ToDoColumnFollower.h"

#include "engine/scene/Node.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/playguide/ToDoListGroupBase.h"
#include "ui/toolkit/widgets/UIRect.h"

namespace Tarvish {

DEFINE_COMPONENT(ToDoColumnFollower);

void ToDoColumnFollower::OnStart() {
    if (auto* column = UIManager::FindScript<ToDoListGroupBase>())
        column->AddWidthOnChanged({this, &ToDoColumnFollower::Follow});
}

void ToDoColumnFollower::Follow(float widthRatio) {
    auto* rect = GetNode()->Get<UIRect>();
    const auto* column = UIManager::FindScript<ToDoListGroupBase>();
    if (!rect || !column) return;
    // Offsets that differ from those set here were put back by the template, as the screen turned.
    const std::pair<int, int> now{rect->LeftAnchor.Absolute, rect->RightAnchor.Absolute};
    if (!_rest || now != _set) _rest = now;
    const int shift = static_cast<int>((1 - widthRatio) * static_cast<float>(column->ColumnWidth()));
    _set = {_rest->first - shift, _rest->second - shift};
    if (_set == now) return;
    rect->LeftAnchor.Absolute = _set.first;
    rect->RightAnchor.Absolute = _set.second;
    rect->ResetAnchors();
}

} // namespace Tarvish
