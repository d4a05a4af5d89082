/*
 * On "BeginEvent" the bone is looked up and the prop parented to the holder; from then on each
 * late update puts the prop at the bone's place plus the offset.
 */
#include "prologue/triggers/TriggerHandProp.h"

#include "core/scene/QUtility.h"
#include "engine/scene/Node.h"

namespace Tarvish {

DEFINE_COMPONENT(TriggerHandProp, _prop, _holder, _boneName);

bool TriggerHandProp::ReceiveScriptMessage(std::string_view name) {
    if (name != "BeginEvent") return false;
    if (_hand || !_prop || !_holder) return true;
    _hand = QUtility::FindObjectByName(_holder.Get(), _boneName);
    if (!_hand) return true;
    // Read before OnLateUpdate first overwrites the local position.
    _offset = _prop->LocalPosition();
    _prop->SetParent(_holder.Get());
    _prop->SetActive(true);
    OnLateUpdate();
    return true;
}

void TriggerHandProp::OnLateUpdate() {
    if (!_hand || !_prop || !_holder) return;
    _prop->SetLocalPosition(_holder->ToLocal(_hand->Position()) + _offset);
}

} // namespace Tarvish
