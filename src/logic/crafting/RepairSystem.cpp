/*
 * Sends repair requests to the server and follows each answer to a single yes or no for the
 * caller. The item and structure repairs share one reply handler: a timer starts the gauge and
 * motion and reports success, a low-energy warning asks the player first, and whatever else comes
 * reports failure. One shared state per request ties these paths together. The immediate repair
 * stays outside this, with neither callback nor gauge.
 */
#include "logic/crafting/RepairSystem.h"

#include "actors/player/motions/MotionMap.h"
#include "core/text/IconMap.h"
#include "logic/interaction/LowEnergyWarning.h"
#include "logic/timers/TimerSystem.h"
#include "net/Connections.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/items/Repair.h"
#include "net/messages/session/Replies.h"

#include <memory>
#include <utility>

namespace Tarvish {

DEFINE_COMPONENT(RepairSystem);

namespace {

constexpr const char* Subject = "Repair";

// State of one request, shared by its reply handlers and the warning's callback. Confirming is
// true while the low-energy question is open.
struct Pending {
    RepairSystem::OnResult OnResult;
    bool Confirming = false;

    /// Once: a question the player left is answered no, and the server's refusal that follows tells nothing new;
    /// neither does a question closed by that refusal.
    void Report(bool succeeded) {
        // The callback is moved out before it runs, so a second report, even one made from inside
        // the callback, finds it empty and does nothing.
        if (auto told = std::exchange(OnResult, {})) told(succeeded);
    }
};

void HandleReplies(const Network::ReplyMessageHandlerRegistrar& reply, RepairSystem::OnResult onResult) {
    auto pending = std::make_shared<Pending>(Pending{std::move(onResult)});
    RepairSystem* owner = RepairSystem::Instance().Get();
    reply
        .On<Messages::Timer>(owner,
                             [pending](const Messages::Timer& timer) {
                                 const MotionInfo::WorkMotion motion =
                                     MotionInfo::MotionMap::Instance().GetBuildMotion(Subject, nullptr);
                                 TimerSystem::SetGaugeAndPlayMotion(
                                     timer.Duration, IconMap::Get(Shared::System::Interaction::RepairArtifact),
                                     motion.Motion, Subject, motion.Equip);
                                 // Success means that the timed work has begun, not that it has
                                 // ended: the caller hears it as the gauge starts.
                                 pending->Report(true);
                             })
        .On<Messages::EnergyWarning>(owner,
                                     [pending](const Messages::EnergyWarning&, const Network::PacketHeader& header) {
                                         pending->Confirming = true;
                                         LowEnergyWarning::Show(
                                             header, {Forever(), [pending](LowEnergyWarning::Result result) {
                                                          // Ignoring the warning reports nothing yet; the
                                                          // caller then waits for the timer or a refusal. Any
                                                          // other result is a no at once.
                                                          if (result != LowEnergyWarning::Result::IgnoreWarning)
                                                              pending->Report(false);
                                                          pending->Confirming = false;
                                                      }});
                                     })
        .Rest(owner, [pending] {
            // The flag is cleared before hiding, and the warning is hidden only if this request
            // still has its question open.
            if (std::exchange(pending->Confirming, false)) LowEnergyWarning::Hide();
            pending->Report(false);
        });
}

} // namespace

void RepairSystem::RepairItem(const std::string& itemId, const std::vector<std::string>& kitItemIds,
                              OnResult onResult) {
    HandleReplies(Connections::Frontend().Send(Messages::RepairItem{.ItemId = itemId, .KitItemIds = kitItemIds}),
                  std::move(onResult));
}

void RepairSystem::RepairArtifact(const std::string& entityId, Point2 tile, const std::vector<std::string>& kitItemIds,
                                  OnResult onResult) {
    HandleReplies(Connections::Frontend().Send(
                      Messages::RepairArtifact{.EntityId = entityId, .Tile = tile, .KitItemIds = kitItemIds}),
                  std::move(onResult));
}

void RepairSystem::RepairImmediate(const std::string& entityId, Point2 tile, const Messages::Cost& cost) {
    // Its outcome comes as the structure's state; a refusal or a silent server is told to the player.
    Connections::Frontend()
        .Send(Messages::RepairImmediate{.EntityId = entityId, .Tile = tile, .Cost = cost})
        .Awaited(Forever());
}

} // namespace Tarvish
