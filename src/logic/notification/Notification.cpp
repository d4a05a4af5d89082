/*
 * Passes a change on to the listeners and then up through the linked parents, and holds it back
 * while several values are being set.
 */
#include "logic/notification/Notification.h"

namespace Tarvish {

Notification::~Notification() = default;

void Notification::OnChanged() {
    if (_ignoreOnChanged) return;
    Changed.Raise();
    // Goes over a copy, since a listener may link or clear containers meanwhile.
    for (const Ref<Notification>& parent : std::vector(_parents)) {
        if (parent) parent->OnChanged();
    }
}

void Notification::BeginSetting() {
    _prevCount = Count();
    _prevType = GetType();
    _ignoreOnChanged = true;
}

void Notification::EndSetting() {
    _ignoreOnChanged = false;
    if (Count() != _prevCount || GetType() != _prevType) OnChanged();
}

} // namespace Tarvish
