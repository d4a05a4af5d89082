// The everyday uses of a finished structure that take more than one request: resting, washing, the return point,
// and the workbench's tech support.
#include "actors/structures/Artifact.h"
#include "actors/structures/interactions/ArtifactInteractions.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/timers/TimerSystem.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/map/Warp.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/ArtifactActions.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/techsupport/TechSupportEstimatePageWidget.h"
#include "ui/screens/techsupport/TechSupportGroup.h"

namespace Tarvish::Logic::Interactions {

void ArtifactInteractions::Rest(Artifact& artifact) {
    // Resting needs no free seat: with none the player rests where it stands.
    SetInteractionMotion(artifact, Interaction::Rest, true, false);
    Connections::Frontend().Send(Messages::RestOn{artifact.EntityId, artifact.WorldTile});
}

void ArtifactInteractions::Wash(Artifact& artifact) {
    auto restore = SetInteractionMotion(artifact, Interaction::Wash, true, true);
    if (!restore) return;
    Connections::Frontend()
        .Send(Messages::Wash{artifact.EntityId, artifact.WorldTile})
        .On<Messages::Timer>(Forever(),
                             [](const Messages::Timer& timer) {
                                 // The washing motion of the snap goes on under the gauge.
                                 TimerSystem::SetGaugeAndPlayMotion(timer.Duration, IconMap::Get(Interaction::WashBody),
                                                                    {}, "WashBody");
                             })
        .Rest(Forever(), [restore = *restore](const Network::Packet& reply) {
            if (!Network::Packet::IsSuccess(reply)) restore();
        });
}

void ArtifactInteractions::SetAsHome(const std::string& entityId, Point2 tile) {
    Connections::Frontend().Send(Messages::SetAsHome{entityId, tile}).On<Messages::OK>(Forever(), [] {
        UIManager::SystemMsg(L10N::T::_("이제 지도 보기에서 '귀환 지점으로'를 누르면 이곳으로 돌아옵니다."), 3);
    });
}

void ArtifactInteractions::OpenTechSupport(Artifact& artifact) {
    if (InteractionSystem::CurrentMenu.Disabled) return UI::TechSupportEstimatePageWidget::ShowShutdownWarningMsg();
    if (auto* screen = UIManager::FindScript<UI::TechSupportGroup>()) screen->Open(artifact);
}

} // namespace Tarvish::Logic::Interactions
