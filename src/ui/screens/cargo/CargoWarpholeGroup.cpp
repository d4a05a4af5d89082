/*
 * Ties the interactions of cargo warpholes to a screen with two panels, one for sending and one
 * for receiving. Static registration adds the interaction handlers; those that need the screen
 * find it and call OpenSender() or OpenCargoReceiver(). Both open the base screen, remember the
 * warphole's id and tile, and request its data. The matching panel opens when the reply arrives,
 * and the panels later read the id and tile back from here for their own requests.
 */
#include "ui/screens/cargo/CargoWarpholeGroup.h"

#include "actors/structures/Artifact.h"
#include "core/text/L10N.h"
#include "logic/estates/CargoWarpholeSystem.h"
#include "logic/interaction/InteractionData.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/Connections.h"
#include "net/messages/map/Cargo.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/controls/title/UITitleWidget.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/cargo/InWarpholeWidget.h"
#include "ui/screens/cargo/OutWarpholeWidget.h"

#include <cmath>
#include <stdexcept>

namespace Tarvish {

DEFINE_COMPONENT(CargoWarpholeGroup, _titleWidget, _inWarpholeWidget, _outWarpholeWidget);

namespace {

using Interaction = InteractionData::Interaction;

// Evaluated for its side effect during static initialisation; SetType() later takes the screen's
// title from these names.
const bool named = L10N::T::NameEnumerators({
    {CargoWarpholeGroup::WarpholeType::Private, "개인 화물 워프홀"},
    {CargoWarpholeGroup::WarpholeType::Clan, "부족 화물 워프홀"},
});

// The casts cut the fraction towards zero, so a tile at (12.7, 3.2) becomes (12, 3).
Point2 TileOf(InteractionObject& target) {
    const Vector2 tile = target.Tile();
    return {static_cast<int>(tile.x), static_cast<int>(tile.y)};
}

// The warpholes' rings open the screen, which is made then.
const bool hooked = ScreenHooks::Add("CargoWarpholeGroup", [](const Owner& owner) {
    using Type = CargoWarpholeGroup::WarpholeType;
    InteractionSystem& system = *InteractionSystem::Instance();
    // Builds the handler for either kind of sender. The kind is copied into the inner lambda,
    // because that runs long after this function has returned. Without a target or a screen the
    // interaction does nothing.
    const auto sender = [&owner](Type type) {
        return Callback<void(InteractionObject*)>{&owner, [type](InteractionObject* target) {
                                                      auto* screen = UIManager::FindScript<CargoWarpholeGroup>();
                                                      if (target && screen)
                                                          screen->OpenSender(target->EntityId(), TileOf(*target), type);
                                                  }};
    };
    system.AddInteractionHandler(Interaction::WarpCargoToPrivate, sender(Type::Private));
    system.AddInteractionHandler(Interaction::WarpCargoToClan, sender(Type::Clan));
    // Activation goes directly to the system with the target's id and tile; it neither looks for
    // the screen nor opens it.
    system.AddInteractionHandler(Interaction::ActivateCargoReceiver,
                                 {&owner, [](InteractionObject* target) {
                                      if (target)
                                          CargoWarpholeSystem::ActivateCargoReceiver(target->EntityId(),
                                                                                     TileOf(*target));
                                  }});
    system.AddInteractionHandler(Interaction::GetCargoItems,
                                 {&owner, [](InteractionObject* target) {
                                      // The receiving end needs the Artifact behind the target,
                                      // and the screen is looked up once that is found. If either
                                      // is null, nothing opens.
                                      const auto* artifact = target ? target->GetTargetComponent<Artifact>() : nullptr;
                                      auto* screen = artifact ? UIManager::FindScript<CargoWarpholeGroup>() : nullptr;
                                      if (screen) screen->OpenCargoReceiver(artifact->EntityId, artifact->WorldTile);
                                  }});
    system.AddInteractionHandler(Interaction::StartToOccupyCargoWarphole,
                                 {&owner, [](InteractionObject* target) {
                                      const auto* artifact = target ? target->GetTargetComponent<Artifact>() : nullptr;
                                      if (artifact) CargoWarpholeGroup::StartOccupying(*artifact);
                                  }});
});

} // namespace

// Starts out closed. The qualified call skips this class's own TryClose(), which would ask the
// receiving panel first and could refuse.
void CargoWarpholeGroup::OnStart() {
    UIBase::OnStart();
    UIBase::TryClose();
}

// An opening without a warphole would have no id or tile to work with. OpenSender() and
// OpenCargoReceiver() therefore call UIBase::Open() by its qualified name; a plain Open() there
// would end in this exception.
bool CargoWarpholeGroup::Open() {
    throw std::logic_error("The cargo warphole opens only from a warphole's ring");
}

// Both panels are closed at once, without a fade, so that a panel from an earlier visit does not
// show while the new warphole's data is on its way.
bool CargoWarpholeGroup::TryOpen() {
    _inWarpholeWidget->Close(true);
    _outWarpholeWidget->Close(true);
    return UIBase::TryOpen();
}

// While the receiving panel is fully visible, its Back() has the first say. On the detail page it
// returns to the lists and this close is refused; from the lists a further attempt goes through. A
// panel that is inactive or below full alpha does not hold the close up.
bool CargoWarpholeGroup::TryClose() {
    const auto* out = _outWarpholeWidget.Get();
    if (out->GetNode()->IsActive() && out->GetAlpha() >= 1 && !_outWarpholeWidget->Back()) return false;
    return UIBase::TryClose();
}

void CargoWarpholeGroup::OpenSender(const std::string& id, Point2 tile, WarpholeType type) {
    UIBase::Open();
    _id = id;
    _tile = tile;
    SetType(type);
    // The reply is routed by the captured kind, the same one that set the title, and not by
    // reading the member when the answer comes.
    CargoWarpholeSystem::GetCargoReceivers(id, tile, {this, [this, type](const Messages::CargoReceivers& receivers) {
                                                          if (type == WarpholeType::Private)
                                                              OnPrivateCargoReceivers(receivers);
                                                          else
                                                              OnClanCargoReceivers(receivers);
                                                      }});
}

// Sets its title directly and leaves the kind alone, so Kind() still reports the last sender's, or
// Private if there was none.
void CargoWarpholeGroup::OpenCargoReceiver(const std::string& id, Point2 tile) {
    UIBase::Open();
    _id = id;
    _tile = tile;
    SetTitle(L10N::T::_("화물 워프홀"));
    CargoWarpholeSystem::GetReceivedItems(id, tile, {this, &CargoWarpholeGroup::OnReceivedItems});
}

// Static, because occupying a warphole needs no screen: the message carries the artifact's id and
// tile itself.
void CargoWarpholeGroup::StartOccupying(const Artifact& artifact) {
    Connections::Frontend()
        .Send(Messages::OccupyCargoWarphole{.EntityId = artifact.EntityId, .Tile = artifact.WorldTile})
        .Awaited(Forever());
}

// A reply can lack a receiver of the requested kind. The sending panel would then have no
// destination, so the screen closes instead of opening it.
void CargoWarpholeGroup::OnPrivateCargoReceivers(const Messages::CargoReceivers& receivers) {
    if (!receivers.PrivateReceiver) return ForceClose();
    _inWarpholeWidget->Open(*receivers.PrivateReceiver, receivers.CostPerSize);
}

void CargoWarpholeGroup::OnClanCargoReceivers(const Messages::CargoReceivers& receivers) {
    if (!receivers.ClanReceiver) return ForceClose();
    _inWarpholeWidget->Open(*receivers.ClanReceiver, receivers.CostPerSize);
}

void CargoWarpholeGroup::OnReceivedItems(const Messages::ReceivedItems& items) {
    _outWarpholeWidget->Open(items);
}

void CargoWarpholeGroup::SetType(WarpholeType type) {
    _type = type;
    SetTitle(L10N::T::GetName(type));
}

// Object() may give null, in which case the title is left as it is.
void CargoWarpholeGroup::SetTitle(const std::string& title) {
    if (auto* widget = _titleWidget->Object()) widget->SetTitle(title);
}

} // namespace Tarvish
