/*
 * Shows how a rush ended and lets the player leave it. A hook registered at start-up listens for
 * the end of the game, finds this screen and passes the record to ShowResult, which fills the
 * labels and opens it. Leaving is a request to the server: the button stays locked behind a
 * loading ring until a reply refuses it.
 */
#include "ui/screens/warprush/WarpRushResultGroup.h"

#include "core/text/L10N.h"
#include "logic/warprush/WarpRushSystem.h"
#include "net/Connections.h"
#include "net/messages/progression/WarpRush.h"
#include "net/messages/session/Replies.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/warprush/WarpRushResourceWidget.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(WarpRushResultGroup, _titleLabel, _subtitleLabel, _overallRankingLabel, _suvivorCountLabel,
                 _acquiredResourcesLabel, _resourceWidgets, _exitButton);

using L10N::T::_;
using L10N::T::Format;

namespace {

// The end of a rush shows the result, made for it if need be.
const bool hooked = ScreenHooks::Add("WarpRushResultGroup", [](const Owner& owner) {
    // The subscription is tied to the owner the hook receives, not to the screen, which is looked
    // up only when the game ends.
    WarpRushSystem::Instance()->GameFinished.Add(&owner, [](const Logic::WarpRush::MyRecord& record) {
        if (auto* screen = UIManager::FindScript<WarpRushResultGroup>()) screen->ShowResult(record);
    });
});

} // namespace

void WarpRushResultGroup::OnStart() {
    UIBase::OnStart();
    _exitButton->SetText(_("나가기"));
    _exitButton->Clicked.Add(this, &WarpRushResultGroup::ExitButtonClicked);
    // The screen starts closed with its children off, and stays so until ShowResult has something
    // to show.
    Close();
    SetChildrenActive(false);
}

// The record may be absent: the rank is then a dash and both stone counts are 0, while the days
// and survivors still come from the system.
void WarpRushResultGroup::ShowResult(std::optional<Logic::WarpRush::MyRecord> record) {
    _myRecord = std::move(record);
    const auto& rush = *WarpRushSystem::Instance();
    _titleLabel->SetText(_("워프 러시 종료"));
    _subtitleLabel->SetText(_("생존 {0}일 차에 탐사를 마쳤습니다.", rush.DaysPassed()));
    const auto line = [](const std::string& name, const std::string& value) {
        return Format(ContentsFormat, name + "   ", value, "");
    };
    _overallRankingLabel->SetText(
        line(_("최종 순위"), _myRecord ? Format("<em>{0}</em>", _("{0}위", _myRecord->Rank)) : std::string(" - ")));
    const int total = rush.TotalPlayerCount();
    // Survivors are those who haven't retired: 40 players with 12 retired read 28/40.
    _suvivorCountLabel->SetText(
        line(_("생존자"), Format("<em>{0}</em>/{1}", total - rush.RetiredPlayerCount(), total)));
    _acquiredResourcesLabel->SetText(line(_("획득한 워프 스톤"), ""));
    using Stone = Shared::Season2::ResourceType;
    const Stone stones[] = {Stone::AlphaStone, Stone::BravoStone};
    // Widgets and stones are paired by position, and the loop ends with the shorter of the two.
    for (std::size_t index = 0; index < _resourceWidgets.size() && index < std::size(stones); ++index)
        _resourceWidgets[index]->Set(0, _myRecord ? _myRecord->GetResource(stones[index]) : 0,
                                     WarpRushSystem::GetResourceIcon(stones[index]));
    // Opened last, so the player never sees labels that are still unfilled.
    Open();
}

void WarpRushResultGroup::ExitButtonClicked() {
    // A refusal or a time-out gives the button back; the player is told either.
    Connections::Frontend().Send(Messages::S02Leave{}).All(this, [this](const Network::Packet& reply) {
        // After a success the ring and the disabled button are left as they are, so the player
        // can't ask to leave twice.
        if (Network::Packet::IsSuccess(reply)) return;
        if (LoadingRingWidget* ring = LoadingRingWidget::Shared()) ring->DetachFromWidget(_exitButton->GetNode());
        _exitButton->SetDisabled(false);
    });
    if (LoadingRingWidget* ring = LoadingRingWidget::Shared()) ring->AttachToWidget(_exitButton->GetNode());
    _exitButton->SetDisabled(true);
    StopAllRoutines();
}

} // namespace Tarvish
