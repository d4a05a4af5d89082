/*
 * Keeps the player's engagement agreement as a device preference and reports it to an online
 * server. The shutdown option overrides the stored choice, so the effective value is sent when the
 * game is ready, when the player changes it and when that option changes.
 */
#include "logic/engagement/EngagementSystem.h"

#include "app/GameManager.h"
#include "app/Preferences.h"
#include "logic/options/OptionSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Session.h"

namespace Tarvish {

DEFINE_COMPONENT(EngagementSystem);

bool EngagementSystem::Agreed() const {
    // Shutdown hides the stored choice without erasing it.
    if (OptionSystem::IsShutdownEngagement()) return false;
    return Preferences::GetBool(AgreedKey, false, Preferences::Level::Device);
}

void EngagementSystem::SetAgreed(bool agreed) {
    if (OptionSystem::IsShutdownEngagement() || agreed == Agreed()) return;
    // Stored before the update, which reads the value back through Agreed().
    Preferences::SetBool(AgreedKey, agreed, Preferences::Level::Device);
    UpdateEngagement();
    AgreedChanged.Raise(agreed);
}

void EngagementSystem::UpdateEngagement() const {
    // Only an online server is told of the agreement; the local server keeps it on the device alone.
    if (GameManager::ClusterMode != ClusterMode::Online) return;
    Connections::Frontend().Send(Messages::EngagementAgreementChanged{.Agreed = Agreed()});
}

void EngagementSystem::OnAwake() {
    if (!GameManager::HasInstance()) return;
    GameManager& manager = *GameManager::Instance();
    manager.WelcomeReceived.Add(
        this, [this](const Messages::Welcome& welcome) { EngagementRewardSent = welcome.EngagementRewardSent; });
    manager.AddOnReady(this, [this] { UpdateEngagement(); });
    // Switching the option can change what Agreed() returns without SetAgreed, so the server is
    // told here too.
    OptionSystem::Instance()->AddOnChange<bool>(OptionSystem::EngagementShutdownKey, this,
                                                [this](bool) { UpdateEngagement(); });
}

} // namespace Tarvish
