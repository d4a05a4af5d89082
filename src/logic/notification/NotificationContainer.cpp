/*
 * Works out the sum and the urgency from the linked children at each reading, so no stored total
 * can go stale. A link has two ends: the child's list of parents carries its changes up to here,
 * and clearing removes both.
 */
#include "logic/notification/NotificationContainer.h"

#include <algorithm>

namespace Tarvish {

int Notification::Container::Count() const {
    int count = 0;
    for (const auto& child : _children) count += child ? child->Count() : 0;
    return count;
}

NotificationType Notification::Container::GetType() const {
    NotificationType type = NotificationType::Normal;
    for (const auto& child : _children) {
        // A child that is off has no say: an Important toggle that is off leaves the container
        // Normal.
        if (child && child->On()) type = std::max(type, child->GetType());
    }
    return type;
}

void Notification::Container::Refresh() {
    for (const auto& child : std::vector(_children)) {
        if (child) child->Refresh();
    }
}

void Notification::Container::AddChild(Notification* child) {
    if (!child || std::ranges::any_of(_children, [child](const auto& known) { return known.Get() == child; })) return;
    _children.emplace_back(child);
    child->_parents.emplace_back(this);
    // A child that is off adds 0, so linking it changes nothing to announce.
    if (child->On()) OnChanged();
}

void Notification::Container::ClearChild() {
    for (const auto& child : std::exchange(_children, {})) {
        if (child)
            std::erase_if(child->_parents, [this](const auto& parent) { return !parent || parent.Get() == this; });
    }
    OnChanged();
}

} // namespace Tarvish
