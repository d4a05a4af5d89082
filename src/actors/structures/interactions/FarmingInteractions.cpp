#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/interactions/ArtifactInteractions.h"
#include "actors/structures/parts/Sprinklable.h"
#include "app/GameManager.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/timers/PredictTimer.h"
#include "logic/timers/TimerSystem.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/Farming.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/EscapeMarkup.h"

namespace Tarvish::Logic::Interactions {
namespace {

using Timer::PredictTimer;

/// What the client shows of a sprinkling before the server says how long it takes.
constexpr float GuessedSprinkleSeconds = 10;
constexpr const char* UprootIcon = "tool_bare_hands";
constexpr const char* GatherMotion = "Farming_Gather";
constexpr const char* SprinkleMotion = "Farming_sprinkler";

} // namespace

void ArtifactInteractions::MakeTimers() {
    _sprinkleTimer = std::make_shared<PredictTimer>(GameManager::PlayerId, "sprinkle");
    _sprinkleTimer->Started.Add(_sprinkleTimer.get(), [](PredictTimer* started) {
        if (auto* gauge = Timer::Timer::Play<IconProgressGauge>(started->GetTimer()))
            gauge->AddIcon(IconMap::Get(Interaction::Sprinkle));
    });
    // TODO(build locator): hide the sprinkled tiles' overlay when the sprinkling ends.
}

void ArtifactInteractions::AddFarmingHandlers(const AddHandler& add) {
    using I = Interaction;
    // TODO(item selector): planting, watering and fertilising choose their items in the item selector.
    add(I::Uproot, Register(&Uproot));
    add(I::GrowRapidly, Register(&GrowRapidly));
    add(I::Sprinkle, Register([this](Artifact& artifact) { Sprinkle(artifact); }));
    if (InteractionSystem::HasInstance()) {
        InteractionSystem::Instance()->PostTouched.Add(_sprinkleTimer.get(),
                                                       [](InteractionMenuList& menus, const InteractionObject& target) {
                                                           Sprinklable::SetSprinklerMenu(menus, target);
                                                       });
    }
}

void ArtifactInteractions::Uproot(Artifact& artifact) {
    Connections::Frontend()
        .Send(Messages::UprootPlant{artifact.EntityId, artifact.WorldTile})
        .On<Messages::Timer>(Forever(), [](const Messages::Timer& timer) {
            TimerSystem::SetGaugeAndPlayMotion(timer.Duration, UprootIcon, GatherMotion, "uproot");
        });
}

void ArtifactInteractions::GrowRapidly(Artifact& artifact) {
    const auto& farming = artifact.ArtifactState.Farming;
    if (!farming || !farming->RapidGrowthCost) return;
    const auto price = static_cast<std::int64_t>(farming->RapidGrowthCost->Get());
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    // The plant's name comes from the server's tables, but a field may carry a name of its owner's.
    const std::string comment =
        L10N::T::_("<em>{0}</em>{0:-을} 즉시 성장시키시겠습니까?\n<alert>성공률에는 영향을 주지 않습니다.</alert>",
                   EscapeMarkup(farming->PlantName));
    Ref<Artifact> field(&artifact);
    box->ShowPayConfirm(price, Shared::Economy::Currency::Gem, comment,
                        MessageBox::OnOkCancel{Forever(), [field](bool confirmed) {
                                                   if (confirmed && field) SendGrowRapidly(*field);
                                               }});
}

void ArtifactInteractions::SendGrowRapidly(Artifact& artifact) {
    const Vector3 centre = artifact.Center();
    Connections::Frontend()
        .Send(Messages::GrowRapidly{artifact.EntityId, artifact.WorldTile})
        .On<Messages::OK>(Forever(), [centre] {
            // TODO(building): play the build-finished effect at the field's centre.
            (void)centre;
        });
}

void ArtifactInteractions::Sprinkle(Artifact& artifact) {
    _sprinkleTimer->Play(GuessedSprinkleSeconds);
    Node* attachment = FindAvailableAttachment(Interaction::Sprinkle, *artifact.GetNode());
    if (!attachment) {
        UIManager::SystemMsg(L10N::T::_("인원이 초과되어 사용할 수 없습니다."), 3);
        return;
    }
    SnapToAttachment(*attachment);
    std::weak_ptr<PredictTimer> timer = _sprinkleTimer;
    Connections::Frontend()
        .Send(Messages::Sprinkle{artifact.EntityId, artifact.WorldTile})
        .On<Messages::SprinkledInfo>(Forever(),
                                     [](const Messages::SprinkledInfo&) {
                                         // TODO(build locator): show the watered and fertilised tiles in their tints.
                                     })
        .On<Messages::Timer>(Forever(),
                             [timer](const Messages::Timer& reply) {
                                 if (auto sprinkling = timer.lock()) {
                                     sprinkling->Play(reply.Duration);
                                     PlayerController::MotionUpdater().Motion(
                                         SprinkleMotion, {.Time = reply.Duration, .ForceTransition = true});
                                 }
                             })
        .Rest(Forever(), [timer](const Network::Packet&) {
            if (auto sprinkling = timer.lock()) sprinkling->Stop(true);
        });
}

} // namespace Tarvish::Logic::Interactions
