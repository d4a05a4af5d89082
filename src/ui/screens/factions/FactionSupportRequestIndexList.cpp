/*
 * Runs the strip of level numbers and lights them by how near each is to the middle. Set fills one
 * node per level and asks for a layout, OnUpdateLayout pads the ends and places nodes and
 * separators, and OnLateUpdate turns the scroll offset into each node's light. A touched number
 * only raises LevelSelected; moving the strip is left to the listener.
 */
#include "ui/screens/factions/FactionSupportRequestIndexList.h"

#include "engine/scene/Node.h"
#include "logic/factions/Faction.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cmath>

namespace Tarvish::UI {

DEFINE_COMPONENT(FactionSupportRequestIndexNode, _mainObject, _selectorObject, _lockedObject, _indexLabel);
DEFINE_COMPONENT(FactionSupportRequestIndexList, _nodes, _separators);

void FactionSupportRequestIndexNode::OnAwake() {
    PointerEvents::Get(GetNode())->Clicked.Add(this, [this](Node*) { Clicked.Raise(*this); });
}

void FactionSupportRequestIndexNode::Set(int level) {
    _level = level;
    _indexLabel->SetText(std::to_string(level));
}

void FactionSupportRequestIndexNode::SetLocked(bool locked) {
    _isLocked = locked;
    _mainObject->SetAlpha(locked ? LockedAlpha : 1.0f);
    _lockedObject->SetActive(locked);
}

void FactionSupportRequestIndexNode::SetSelectRatio(float ratio) {
    // Squaring keeps the light close to the middle: halfway between two numbers each has a ratio
    // of 0.5 but a weight of only 0.25.
    const float weight = ratio * ratio;
    _selectorObject->SetAlpha(weight);
    const Color from = Colors::White;
    const Color to = PresetColor::UIYellow;
    _indexLabel->SetColor({from.r + (to.r - from.r) * weight, from.g + (to.g - from.g) * weight,
                           from.b + (to.b - from.b) * weight, from.a + (to.a - from.a) * weight});
}

void FactionSupportRequestIndexList::Init() {
    if (std::exchange(_isInit, true)) return;
    // The template is measured once, and both the padding and NodeSize rest on that size. Without
    // a template it stays zero.
    if (const auto* base = _nodes.BaseObject ? _nodes.BaseObject->GetNode()->Get<UIWidget>() : nullptr)
        _baseNodeSize = base->LocalSize();
    _nodes.Init({this, [this](FactionSupportRequestIndexNode* node) {
                     node->Clicked.Add(this, [this](FactionSupportRequestIndexNode& clicked) {
                         LevelSelected.Raise(clicked.Level());
                     });
                 }});
    _separators.Init();
}

float FactionSupportRequestIndexList::NodeSize() const {
    return GetSize(_baseNodeSize) + static_cast<float>(Margin());
}

UIWidget* FactionSupportRequestIndexList::GetNode(int index) {
    return index >= 0 && index < _nodes.Count() ? _nodes[index]->GetNode()->Get<UIWidget>() : nullptr;
}

void FactionSupportRequestIndexList::Set(const Logic::Faction::Faction& faction) {
    Init();
    const int levels = faction.GetMaxLevel();
    _nodes.Set(levels);
    for (int level = 1; level <= levels; ++level) {
        FactionSupportRequestIndexNode* node = _nodes[level - 1];
        node->Set(level);
        // The faction's own level is open: at level 3, numbers 1 to 3 are open and 4 upwards are
        // locked. A locked number can still be touched and raises its event.
        node->SetLocked(faction.Level < level);
    }
    // A separator stands on both sides of each number, so 5 levels need 6; with no levels there
    // are none.
    _separators.Set(levels > 0 ? levels + 1 : 0);
    // Forgetting the last position makes OnLateUpdate light the numbers again even if the strip
    // hasn't moved, as the nodes may now stand for other levels.
    _prevNodeOffset = -1;
    RequestLayout();
}

float FactionSupportRequestIndexList::OnUpdateLayout(bool instant) {
    Init();
    // Each end is padded by half of what one node leaves free in the view, so that the first and
    // last numbers can reach the middle. A view of 500 and a node of 60 give 220 at each end.
    Padding = EndPadding = static_cast<int>(std::lround((ViewLength() - GetSize(_baseNodeSize)) / 2));
    const Vector2 axis = Vector();
    const Vector2 base = GetBasePosition();
    const float step = GetSize(_baseNodeSize);
    if (_separators.BaseObject) {
        // Only the coordinate along the strip comes from the base position; across it, the
        // separators keep the template's place.
        Vector3 origin = _separators.BaseObject->GetNode()->LocalPosition();
        if (axis.x != 0)
            origin.x = base.x;
        else
            origin.y = base.y;
        for (int index = 0; index < _separators.Count(); ++index) {
            const Vector2 along = axis * (step * static_cast<float>(index));
            _separators[index]->GetNode()->SetLocalPosition(origin + Vector3(along.x, along.y, 0));
        }
    }
    return UIUtility::WidgetsReposition(_nodes, axis, base, static_cast<float>(Margin()), 0, instant);
}

void FactionSupportRequestIndexList::OnLateUpdate() {
    const float size = NodeSize();
    if (size <= 0) return;
    const float p = CurrentOffset() / size;
    if (p == _prevNodeOffset) return;
    _prevNodeOffset = p;
    // Flooring, unlike a plain cast, also holds before the first number. At p = 2.25 node 2 gets
    // 0.75 and node 3 gets 0.25; at p = -0.3, c is -1 and node 0 gets 0.7.
    const int c = static_cast<int>(std::floor(p));
    for (int index = 0; index < _nodes.Count(); ++index) {
        const float ratio = index == c       ? 1 - (p - static_cast<float>(c))
                            : index == c + 1 ? p - static_cast<float>(c)
                                             : 0;
        _nodes[index]->SetSelectRatio(ratio);
    }
}

} // namespace Tarvish::UI
