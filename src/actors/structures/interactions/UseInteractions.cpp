// The everyday uses of a finished structure that take more than one request: resting, washing, burning incense, the
// return point, reporting what a player put on a structure, and the workbench's tech support.
#include "actors/player/PlayerInfo.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/interactions/ArtifactInteractions.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/items/ItemData.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/timers/TimerSystem.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/map/Warp.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/ArtifactActions.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/items/PopupItemSelector.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/social/SendReportPopup.h"
#include "ui/screens/techsupport/TechSupportEstimatePageWidget.h"
#include "ui/screens/techsupport/TechSupportGroup.h"

namespace Tarvish::Logic::Interactions {
namespace {

constexpr float MessageSeconds = 3;
// One hour, handed to the item selector when it is shown.
constexpr float SelectorSeconds = 3600;

} // namespace

void ArtifactInteractions::Rest(Artifact& artifact) {
    // Resting needs no free seat: with none the player rests where it stands.
    SetInteractionMotion(artifact, Interaction::Rest, true, false);
    // The request goes out whatever SetInteractionMotion gave back, unlike in Wash, which stops
    // without a result.
    Connections::Frontend().Send(Messages::RestOn{artifact.EntityId, artifact.WorldTile}).Awaited(Forever());
}

// Starts the motion first and asks the server afterwards. A Timer reply puts the gauge on top of
// the motion, and a reply of another kind reaches the last handler, which undoes the motion unless
// the reply is a success.
void ArtifactInteractions::Wash(Artifact& artifact) {
    auto restore = SetInteractionMotion(artifact, Interaction::Wash, true, true);
    // Without a result there is no motion to undo later, so no request is sent either.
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
            // The handler holds its own copy of the restoring function, since the local one is
            // gone by the time a reply arrives. On success the motion is left as it is.
            if (!Network::Packet::IsSuccess(reply)) restore();
        });
}

// Lets the player choose an item tagged incense_store and sends it to the burner. Filter, title
// and callback are all set before Show, so the selector opens complete.
void ArtifactInteractions::ChargeEffect(Artifact& artifact) {
    auto* selector = PopupGroup::Take<PopupItemSelector>();
    if (!selector) return;
    // The choice may come long after this call has returned, so the callback keeps a Ref and tests
    // it instead of holding the plain reference.
    Ref<Artifact> burner(&artifact);
    selector->MyInventory()
        .Filter([](const ItemData& item) { return item.HasTag("incense_store"); })
        .Title(L10N::T::GetName(Interaction::ChargeEffect))
        .OnConfirmed(PopupItemSelector::OnItem{Forever(),
                                               [burner](const ItemData* incense) {
                                                   // Nothing is sent when no item came back or the
                                                   // burner has gone in the meantime.
                                                   if (!incense || !burner) return;
                                                   // The burning comes as the structure's state: a refusal or a
                                                   // time-out still tells the player.
                                                   Connections::Frontend()
                                                       .Send(Messages::ChargeEffect{.EntityId = burner->EntityId,
                                                                                    .Tile = burner->WorldTile,
                                                                                    .ItemId = incense->Id})
                                                       .Awaited(Forever());
                                               }})
        .Show(SelectorSeconds);
}

// Works out whom the report is about and why, asks for that player's information, and opens the
// report popup from the answer. The order of the tests decides: a clan_warehouse with a scribble
// on it is reported as a drawing, against its scribbler and not its founder.
void ArtifactInteractions::SendReport(Artifact& artifact) {
    enum class Report { Drawing, Name, ClanWarehouse };
    std::string reported;
    Report report = Report::Name;
    if (const auto& scribble = artifact.ArtifactState.Scribble) {
        reported = scribble->Scribbler;
        report = Report::Drawing;
    } else if (artifact.GetNode()->Name == "clan_warehouse") {
        // A clan warehouse can be reported even if its name was never changed.
        reported = artifact.FounderId;
        report = Report::ClanWarehouse;
    } else if (!artifact.ArtifactState.ChangedName.IsNone()) {
        // The report kind stays at its starting value, Name.
        reported = artifact.FounderId;
    } else {
        // With no scribble, no clan warehouse and no changed name there is nothing to report, so
        // no request is made.
        return;
    }
    Ref<Artifact> target(&artifact);
    PlayerInfoManager::Instance()->RequestPlayerInfo(
        reported, {Forever(), [target, report](const PlayerInfoManager::Info& info) {
                       // Runs when the player information arrives. If the structure has gone or
                       // there is no popup, it ends without a message.
                       auto* popup = PopupGroup::Take<SendReportPopup>();
                       if (!target || !popup) return;
                       // The popup is neither filled nor shown for invalid information; the player
                       // gets a message instead.
                       if (!info->Valid)
                           return UIManager::SystemMsg(
                               L10N::T::_("건물에서 플레이어의 정보를 가져오는데 실패하였습니다."), MessageSeconds);
                       if (report == Report::Drawing)
                           popup->SetForScribbles(info->Name, *target);
                       else
                           popup->SetForArtifactName(info->Name, *target, report == Report::ClanWarehouse);
                       // Shown last, after one of the two setters has filled it with the name and
                       // the structure.
                       popup->Show();
                   }});
}

void ArtifactInteractions::SetAsHome(const std::string& entityId, Point2 tile) {
    // The hint about returning here waits for the server's OK, so it can't appear for a return
    // point that was not accepted.
    Connections::Frontend().Send(Messages::SetAsHome{entityId, tile}).On<Messages::OK>(Forever(), [] {
        UIManager::SystemMsg(L10N::T::_("이제 지도 보기에서 '귀환 지점으로'를 누르면 이곳으로 돌아옵니다."), 3);
    });
}

void ArtifactInteractions::OpenTechSupport(Artifact& artifact) {
    // A disabled menu gets the shutdown warning and never reaches the screen lookup.
    if (InteractionSystem::CurrentMenu.Disabled) return UI::TechSupportEstimatePageWidget::ShowShutdownWarningMsg();
    if (auto* screen = UIManager::FindScript<UI::TechSupportGroup>()) screen->Open(artifact);
}

} // namespace Tarvish::Logic::Interactions
