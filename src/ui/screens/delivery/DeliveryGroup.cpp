/*
 * Opens a faction storage's screen from its interaction and sends the chosen items to that
 * storage. The handlers pass the entity id, tile and faction to Open, which keeps them, shows the
 * screen with its list invisible and asks for the delivery conditions. The answer fills the list
 * and fades it in. A confirmed choice comes back through DeliveryConfirmed and is sent with the
 * same three values.
 */
#include "ui/screens/delivery/DeliveryGroup.h"

#include "actors/structures/Artifact.h"
#include "core/text/L10N.h"
#include "logic/factions/FactionSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/clan/Factions.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/delivery/DeliveryWidget.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <stdexcept>

namespace Tarvish {

DEFINE_COMPONENT(DeliveryGroup, _titleWidget, _deliveryWidget);

namespace {

using L10N::T::_;
using Interaction = Shared::System::Interaction;

// The faction's number is added to this code, so faction 2 is handled under this value plus 2. The
// interaction codes must therefore stay consecutive and in the order of FactionType.
constexpr Interaction FirstDelivery = Interaction::DeliveryChlorophylForum;
constexpr int FactionCount = 6;
constexpr float FadeSeconds = 0.2f;
constexpr float MessageSeconds = 3;

// Each faction's storage opens the screen from its ring, which makes it then.
const bool hooked = ScreenHooks::Add("DeliveryGroup", [](const Owner& owner) {
    InteractionSystem& interaction = *InteractionSystem::Instance();
    for (int faction = 0; faction < FactionCount; ++faction) {
        const auto code = static_cast<Interaction>(static_cast<int>(FirstDelivery) + faction);
        // The faction is captured by value, so each handler keeps its own number after the loop
        // has moved on.
        interaction.AddInteractionHandler(
            code, {&owner, [faction](InteractionObject* target) {
                       // Without a target, an Artifact on it or the screen itself, the interaction
                       // does nothing.
                       const auto* storage = target ? target->GetTargetComponent<Artifact>() : nullptr;
                       auto* screen = storage ? UIManager::FindScript<DeliveryGroup>() : nullptr;
                       if (screen)
                           screen->Open(storage->EntityId, storage->WorldTile,
                                        static_cast<Shared::Faction::FactionType>(faction));
                   }});
    }
});

} // namespace

void DeliveryGroup::OnStart() {
    _deliveryWidget->DeliveryConfirmed.Add(this, &DeliveryGroup::OnDeliveryConfirmed);
    Close();
}

bool DeliveryGroup::Open() {
    throw std::logic_error("The camp storage opens only at a faction camp's storage");
}

void DeliveryGroup::Open(const std::string& entityId, Point2 tile, Shared::Faction::FactionType faction) {
    // Kept for OnDeliveryConfirmed, so that the items go to the same storage whose conditions were
    // asked for.
    EntityId = entityId;
    Tile = tile;
    Faction = faction;
    if (auto* title = _titleWidget->Object()) title->SetTitle(_("캠프창고"));
    UIBase::Open();
    UIWidget* widget = _deliveryWidget->GetNode()->Get<UIWidget>();
    // The list stays invisible until the answer comes, because until then it may still hold what
    // the storage opened before had set.
    widget->SetAlpha(0);
    UIManager::Popup()->LoadingRing()->AttachToWidget(widget->GetNode());
    FactionSystem::GetFactionDeliveryConditions(
        entityId, tile, faction,
        {this,
         [this, widget](const Messages::FactionDeliveryCondition& condition) {
             TweenAlpha::Begin(widget->GetNode(), FadeSeconds, 1.0f);
             UIManager::Popup()->LoadingRing()->DetachFromWidget(widget->GetNode());
             _deliveryWidget->Set(condition);
         }},
        // Refused or not answered in time: the empty screen would wait for good, so it closes; the player has been
        // told why, and touching the storage asks again.
        {this, [this, widget] {
             UIManager::Popup()->LoadingRing()->DetachFromWidget(widget->GetNode());
             // The screen may have been closed while the request was running.
             if (IsOpened()) ForceClose();
         }});
}

bool DeliveryGroup::CanDeliver() const {
    return _deliveryWidget->CanDeliver();
}

void DeliveryGroup::OnDeliveryConfirmed(const std::vector<const ItemData*>& items) {
    // One locked item refuses the whole delivery: nothing is sent, and the screen stays open so
    // that the choice can be changed.
    if (std::ranges::any_of(items, [](const ItemData* item) { return item->Locked(); })) {
        UIManager::SystemMsg(_("<em>잠금</em> 설정된 아이템은 캠프창고에 넣을 수 없습니다."), MessageSeconds);
        return;
    }
    std::vector<std::string> ids;
    for (const ItemData* item : items) ids.push_back(item->Id);
    FactionSystem::DeliveryItems(EntityId, Tile, Faction, ids);
    // Closes at once, without waiting for the delivery's result.
    ForceClose();
}

} // namespace Tarvish
