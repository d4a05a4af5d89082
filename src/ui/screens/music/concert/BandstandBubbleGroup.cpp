/*
 * Keeps one bubble per entity id, cloned from a hidden template. Each late update moves the
 * bubbles to their bandstands' projected positions and removes those whose time is up or whose
 * nodes are gone.
 */
#include "ui/screens/music/concert/BandstandBubbleGroup.h"

#include "actors/structures/Artifact.h"
#include "engine/base/Time.h"
#include "render/camera/MainCamera.h"

namespace Tarvish {

DEFINE_COMPONENT(BandstandBubbleGroup, _bubble, _worldOffset);

void BandstandBubbleGroup::OnStart() {
    UIBase::OnStart();
    _bubble->SetActive(false);
}

void BandstandBubbleGroup::Show(const Artifact& bandstand, double seconds) {
    // A first call creates the entry. A repeated call reuses its widget but overwrites the
    // deadline, so it can shorten as well as extend: 30 seconds followed by 5 leaves 5.
    Bubble& bubble = _bubbles[bandstand.EntityId];
    if (!bubble.Widget) {
        bubble.Widget = _bubble->Clone(_bubble->Parent());
        bubble.Widget->Name = "Bubble " + bandstand.EntityId;
    }
    bubble.Target = bandstand.GetNode();
    bubble.HideAt = Time::Now() + seconds;
    bubble.Widget->SetActive(true);
}

void BandstandBubbleGroup::Hide(const std::string& entityId) {
    const auto found = _bubbles.find(entityId);
    if (found == _bubbles.end()) return;
    if (found->second.Widget) found->second.Widget->Destroy();
    _bubbles.erase(found);
}

bool BandstandBubbleGroup::IsShown(const std::string& entityId) const {
    const auto found = _bubbles.find(entityId);
    return found != _bubbles.end() && found->second.Widget && found->second.Widget->IsActive();
}

void BandstandBubbleGroup::OnLateUpdate() {
    for (auto bubble = _bubbles.begin(); bubble != _bubbles.end();) {
        auto& [id, shown] = *bubble;
        if (!shown.Target || !shown.Widget || Time::Now() >= shown.HideAt) {
            if (shown.Widget) shown.Widget->Destroy();
            // Erasing returns the next entry, so the loop steps forward itself only for bubbles
            // that stay.
            bubble = _bubbles.erase(bubble);
            continue;
        }
        if (MainCamera::HasInstance())
            shown.Widget->SetLocalPosition(MainCamera::WorldToTesselPos(shown.Target->Position() + _worldOffset));
        ++bubble;
    }
}

} // namespace Tarvish
