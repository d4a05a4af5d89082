/*
 * Keeps a list of those who want the busy icon, and switches the icon as that list fills and
 * empties. Both forms of Set find the component beside the popup holder and pass the wish on to
 * Want, which edits the list. The late update drops entries that no longer hold, and ShowIcon
 * tells PopupGroup the outcome.
 */
#include "ui/framework/popups/BusyIconHolders.h"

#include "engine/scene/Node.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(BusyIconHolders);

bool BusyIconHolders::Holder::Wants() const {
    if (!Alive.IsAlive()) return false;
    // InScreen tells an owner that never had a screen, which keeps its hold, from one whose screen
    // is destroyed, which loses it.
    return !InScreen || (Screen && (!Screen->IsOpenable() || Screen->IsOpened()));
}

BusyIconHolders* BusyIconHolders::Find(bool make) {
    PopupGroup* popups = UIManager::Popup();
    if (!popups) return nullptr;
    if (auto* known = popups->GetNode()->Get<BusyIconHolders>()) return known;
    return make ? popups->GetNode()->Add<BusyIconHolders>() : nullptr;
}

void BusyIconHolders::Set(const Owner& owner, bool wanted) {
    // Letting go passes false to Find, so no component is made just to have nothing to release.
    if (BusyIconHolders* holders = Find(wanted)) holders->Want(owner, nullptr, wanted);
}

void BusyIconHolders::Set(const Component& owner, bool wanted) {
    BusyIconHolders* holders = Find(wanted);
    if (!holders) return;
    holders->Want(owner, owner.GetNode() ? owner.GetNode()->GetInParents<UIBase>() : nullptr, wanted);
}

void BusyIconHolders::Want(const Owner& owner, UIBase* screen, bool wanted) {
    const auto held = std::ranges::find(_holders, &owner, &Holder::Key);
    if (held != _holders.end()) _holders.erase(held);
    if (wanted) {
        _holders.push_back(
            {.Key = &owner, .Alive = owner.GetLifetime(), .Screen = screen, .InScreen = screen != nullptr});
        ShowIcon(true);
    } else if (_holders.empty()) {
        ShowIcon(false);
    }
}

void BusyIconHolders::OnLateUpdate() {
    if (_holders.empty()) return;
    // The icon is told to hide only by the pass that removes the last holder.
    if (std::erase_if(_holders, [](const Holder& holder) { return !holder.Wants(); }) && _holders.empty())
        ShowIcon(false);
}

void BusyIconHolders::ShowIcon(bool shown) {
    if (auto* popups = GetNode()->Get<PopupGroup>()) popups->SetLoading(shown);
}

} // namespace Tarvish
