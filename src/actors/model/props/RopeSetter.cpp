/*
 * Creates one rope for each configured pair of points and updates them all late in the frame.
 */
#include "actors/model/props/RopeSetter.h"

#include "actors/model/props/Rope.h"

namespace Tarvish {

DEFINE_COMPONENT(RopeSetter, _ropeTemplate, _ropeSets);

void RopeSetter::InitRopes() {
    if (!_ropeTemplate || !_ropes.empty()) return;
    for (const auto& set : _ropeSets) {
        // A rope that could not be made keeps its empty slot, so the list still counts as filled
        // and later calls do nothing.
        Rope* rope = _ropes.emplace_back(Templates::Instantiate<Rope>(_ropeTemplate.Name, GetNode()));
        if (rope) rope->Init(set.AttachmentB, set.AttachmentA, set.Length, set.Thickness);
    }
    SetEnabled(true);
}

void RopeSetter::OnLateUpdate() {
    for (Rope* rope : _ropes) {
        if (rope) rope->UpdateBones();
    }
}

} // namespace Tarvish
