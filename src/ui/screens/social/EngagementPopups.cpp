/*
 * Ties the engagement switch to EngagementSystem, and gives a second popup the way to the account
 * settings. FillData loads the switch from the system, OnSwitched carries the player's change back
 * after a delay, and AgreedChanged moves the switch when the system's value changes.
 */
#include "ui/screens/social/EngagementPopups.h"

#include "app/settings/ConfigInstance.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "logic/engagement/EngagementSystem.h"
#include "logic/options/OptionSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Session.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/inputs/BinaryToggleSlider.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/settings/ConfigGroup.h"

namespace Tarvish {

DEFINE_COMPONENT(EngagementConfigPopup, _okButton, _toggleButton, _rewardReceivedCover);
DEFINE_COMPONENT(EngagementPopup, _cancelButton, _okButton);

namespace {

constexpr float NoticeSeconds = 3;

} // namespace

void EngagementConfigPopup::OnAwake() {
    TooltipBase::OnAwake();
    _okButton->Clicked.Add(this, [this] { Hide(); });
    _toggleButton->ValueChanged.Add(this, &EngagementConfigPopup::OnSwitched);
    _toggleButton->Clicked.Add(this, [this] {
        // Only a disabled switch answers a click with the notice; a working one is handled through
        // ValueChanged.
        if (_toggleButton->IsDisabled())
            UIManager::SystemMsg(L10N::T::_("해당 시스템은 점검 중이며 이용이 불가능합니다."), NoticeSeconds);
    });
    if (EngagementSystem::HasInstance())
        EngagementSystem::Instance()->AgreedChanged.Add(
            this, [this](bool agreed) { _toggleButton->Set(agreed ? 1.0f : 0.0f, false, true); });
}

void EngagementConfigPopup::FillData() {
    auto& engagement = *EngagementSystem::Instance();
    _rewardReceivedCover->SetActive(engagement.EngagementRewardSent);
    _toggleButton->Set(engagement.Agreed() ? 1.0f : 0.0f, false, false);
    _toggleButton->SetDisabled(OptionSystem::IsShutdownEngagement());
}

void EngagementConfigPopup::OnSwitched(bool agreed) {
    // Withdrawing deletes what the agreement allowed to keep, at once.
    if (!agreed) Connections::Frontend().Send(Messages::DeleteEngagementData{}).Awaited(Forever());
    // The value is captured, so the call applies what the switch said when it moved, not what it
    // shows half a second later. Only SetAgreed waits; a withdrawal's delete request has been sent
    // by then.
    QUtility::DelayedCall(this, [agreed] { EngagementSystem::Instance()->SetAgreed(agreed); }, ApplyDelay);
}

void EngagementPopup::OnAwake() {
    TooltipBase::OnAwake();
    _cancelButton->Clicked.Add(this, [this] { Hide(); });
    _okButton->Clicked.Add(this, [this] {
        Hide();
        // With no settings screen found, nothing opens, but the action is still notified.
        if (auto* settings = UIManager::FindScript<ConfigGroup>()) settings->Open("account");
        ConfigInstance::NotifyAction("engagement");
    });
}

} // namespace Tarvish
