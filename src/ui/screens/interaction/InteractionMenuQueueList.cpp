/*
 * Keeps a row of icons in step with a reservation list. SetList matches icons to queue numbers,
 * taking new ones from a pool or copying the template, and Reposition then drops, slides or fades
 * them. Index is the place an icon should have and PrevIndex the place it was last laid out at; -1
 * marks one to drop in the first and a new one in the second. Icons that leave the row go back to
 * the pool switched off.
 */
#include "ui/screens/interaction/InteractionMenuQueueList.h"

#include "ui/screens/interaction/InteractionQueueIconWidget.h"
#include "ui/toolkit/TesselTools.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/tweens/TweenPosition.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(InteractionMenuQueueList, _baseIcon);

void InteractionMenuQueueList::OnEnable() {
    Component::OnEnable();
    _baseIcon->SetActive(false);
}

void InteractionMenuQueueList::OnDisable() {
    Clear();
    Component::OnDisable();
}

void InteractionMenuQueueList::Clear() {
    // Goes from the back because RemoveItem erases from the vector being walked.
    for (int position = Count() - 1; position >= 0; --position) RemoveItem(*_icons[position]);
    Reposition();
}

void InteractionMenuQueueList::SetList(const std::optional<QueueItems>& items, int sign) {
    _signFactor = sign;
    if (!items || items->empty()) return Clear();
    // Every icon counts as gone until the list names its queue number again; Reposition drops
    // those still at -1.
    for (const auto& icon : _icons) icon->Index = -1;
    for (int place = 0; place < static_cast<int>(items->size()); ++place) {
        const auto& [queueId, picture] = (*items)[place];
        InteractionQueueIconWidget* icon = Find(queueId);
        if (!icon) icon = PopNext();
        icon->Set(queueId, place, picture);
    }
    Reposition();
}

InteractionQueueIconWidget* InteractionMenuQueueList::Find(int queueId) const {
    for (const auto& icon : _icons) {
        if (icon && icon->Id == queueId) return icon.Get();
    }
    return nullptr;
}

InteractionQueueIconWidget* InteractionMenuQueueList::PopNext() {
    InteractionQueueIconWidget* icon = nullptr;
    while (!icon && !_iconPool.empty()) {
        icon = _iconPool.front().Get();
        _iconPool.pop_front();
    }
    if (!icon) {
        icon = TesselTools::AddChild(GetNode(), _baseIcon.Get())->Get<InteractionQueueIconWidget>();
        // Only a fresh copy subscribes. A pooled icon still has its handler, and a second one
        // would raise IconClicked twice for a tap.
        icon->Clicked.Add(this, [this] { IconClicked.Raise(); });
    }
    icon->Reset();
    _icons.emplace_back(icon);
    icon->GetNode()->SetActive(true);
    return icon;
}

void InteractionMenuQueueList::RemoveItem(InteractionQueueIconWidget& icon) {
    std::erase_if(_icons, [&](const auto& shown) { return shown.Get() == &icon; });
    _iconPool.emplace_back(&icon);
    icon.GetNode()->SetActive(false);
}

void InteractionMenuQueueList::Reposition() {
    const Vector3 base = _baseIcon->LocalPosition();
    const auto* widget = _baseIcon->Get<UIWidget>();
    const float width = widget ? static_cast<float>(widget->Width()) : 0;
    // Repetitions no longer reserved go at once.
    for (int position = Count() - 1; position >= 0; --position) {
        if (_icons[position]->Index == -1) RemoveItem(*_icons[position]);
    }
    for (const auto& icon : _icons) {
        // With a base x of 40, a width of 30 and sign -1, the icon at Index 2 stands at -(40 + 60)
        // = -100.
        const Vector3 target(_signFactor * (std::abs(base.x) + icon->Index * width), base.y, base.z);
        Node* node = icon->GetNode();
        // An icon that keeps its place is set there outright, so a changed sign takes it across at
        // once.
        if (icon->PrevIndex == icon->Index) {
            node->SetLocalPosition(target);
            continue;
        }
        if (icon->PrevIndex == -1) {
            node->SetLocalPosition(target);
            if (auto* fade = TweenAlpha::Begin(node, FadeSeconds, 1)) fade->From = 0;
        } else {
            TweenPosition::Begin(node, SlideSeconds, target);
        }
        icon->PrevIndex = icon->Index;
    }
}

} // namespace Tarvish
