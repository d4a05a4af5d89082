// A crater that warps natural objects in for resource stones, and the warp accelerator's runs that a player starts or
// joins for warp matter.
#include "actors/control/PlayerController.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/interactions/ArtifactInteractions.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/economy/WalletExtension.h"
#include "engine/scene/Node.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/map/WarpAcceleratorSystem.h"
#include "logic/timers/TimerSystem.h"
#include "net/Connections.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/progression/WarpAccelerator.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/ArtifactActions.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/messagebox/MessageBox.h"

namespace Tarvish::Logic::Interactions {
namespace {

using L10N::T::_;

constexpr float MessageSeconds = 3;
constexpr float OpenedNoticeSeconds = 1.8f;

// Builds the text for the expected resources. No kinds give an empty string, one kind A gives
// "<em>A</em>", and A with B gives "<em>A</em>, <em>B</em> 중 1", meaning one of them.
std::string ExpectedResources(const std::vector<Messages::LocalizedText>& kinds) {
    std::vector<std::string> names;
    // The list format below works on plain strings, so each localized text is converted first.
    for (const std::string& kind : kinds) names.push_back(kind);
    if (names.size() > 1) return _("{0:l:<em>{}</em>|, } 중 1", names);
    if (names.size() == 1) return L10N::T::Format("<em>{0}</em>", names.front());
    return {};
}

// Sends the payment and follows its two replies: the Timer starts the gauge and motion, and the OK
// announces that the crater has opened.
void SendInvestment(const Ref<Artifact>& crater, int amount) {
    // This may run only after a walk to the crater, which can vanish on the way, so the Ref is
    // tested again here.
    if (!crater) return;
    Connections::Frontend()
        .Send(Messages::InvestToCrack{.EntityId = crater->EntityId, .Tile = crater->WorldTile, .Amount = amount})
        .On<Messages::Timer>(Forever(),
                             [](const Messages::Timer& timer, const auto&) {
                                 TimerSystem::SetGaugeAndPlayMotion(
                                     timer.Duration, IconMap::Get(ArtifactInteractions::Interaction::Invest),
                                     "Craft_Sit", "Craft");
                             })
        .On<Messages::OK>(Forever(), [](const Messages::OK&, const auto&) {
            if (AlarmGroup* alarm = UIManager::Alarm())
                alarm->ShowNotify(_("크레이터가 열렸습니다. 잠시 후 자연물이 워프되어 옵니다."), "act_warphole", true,
                                  OpenedNoticeSeconds);
        });
}

} // namespace

// Shows the price and the expected resources, then on confirmation checks the wallet, walks the
// player to the crater and sends the investment.
void ArtifactInteractions::Invest(Artifact& artifact) {
    const auto& crack = artifact.ArtifactState.Crack;
    MessageBox* box = UIManager::GetMessageBox();
    const auto* constants = Yaml::Constants::Instance();
    // Tested before the first use: the amount and kinds come from the crack state, and the voucher
    // id from the constants.
    if (!crack || !box || !constants) return;
    // The amount and voucher are copied, as the callback runs later and must not lean on a
    // reference into the structure's state.
    const int amount = crack->RequiredInvestment;
    const std::string voucher = constants->Crack.VoucherId;
    box->AddKeyValueInfo(_("예상 워프 자원"), ExpectedResources(crack->PotentialBiocoms));
    Ref<Artifact> crater(&artifact);
    box->ShowPayConfirmWithVoucher(
        amount, voucher, _("크레이터에 [icon={0}]<em>자원유도석</em>을 넣으면 자연물이 워프됩니다.", voucher),
        _("[icon={0}]<em>자원유도석</em>은 <ref>ui://Quest, 퀘스트</ref> 또는 <ref>ui://Event, 출석부</ref>를 통해 "
          "획득 가능합니다.",
          voucher),
        MessageBox::OnOkCancel{Forever(),
                               [crater, amount, voucher](bool confirmed) {
                                   // Cancelling, a vanished crater or an amount below 1 ends here,
                                   // before the wallet is read.
                                   if (!confirmed || !crater || amount < 1) return;
                                   // Counted at confirmation and not when the box opens, since the
                                   // wallet can change in between. With an amount of 5, holding 4
                                   // vouchers gives the message and holding 5 goes on.
                                   if (WalletExtension::GetVoucherCount(InventorySystem::Wallet(), voucher) < amount) {
                                       UIManager::SystemMsg(_("자원유도석이 부족합니다."), MessageSeconds);
                                       return;
                                   }
                                   // With no player controller there is nobody to walk, so the
                                   // investment is sent at once. Otherwise SendInvestment is
                                   // handed to the move as its callback.
                                   if (!PlayerController::HasInstance()) return SendInvestment(crater, amount);
                                   // The player stands by the crater, within the reach from which every use of it
                                   // is made: its middle lies among its rocks, which no one walks into.
                                   PlayerController::Instance()->MoveToTarget(
                                       crater->GetNode(),
                                       Callback<>(Forever(), [crater, amount] { SendInvestment(crater, amount); }),
                                       crater->InteractionDistance());
                               }},
        _("넣기"));
}

// Hands the order to DoWarpAccelerate as an action, to be run only after the cost has arrived and
// the player has confirmed. The Ref is tested then, because the structure may be gone after those
// two waits.
void ArtifactInteractions::Accelerate(Artifact& artifact) {
    Ref<Artifact> accelerator(&artifact);
    DoWarpAccelerate([accelerator] {
        if (accelerator)
            Connections::Frontend()
                .Send(Messages::Accelerate{.EntityId = accelerator->EntityId, .Tile = accelerator->WorldTile})
                .Awaited(Forever());
    });
}

// Takes the same path as Accelerate, with the same cost request and the same box; only the order
// sent at the end differs.
void ArtifactInteractions::ParticipateAcceleration(Artifact& artifact) {
    Ref<Artifact> accelerator(&artifact);
    DoWarpAccelerate([accelerator] {
        if (accelerator)
            Connections::Frontend()
                .Send(Messages::ParticipateAcceleration{.EntityId = accelerator->EntityId,
                                                        .Tile = accelerator->WorldTile})
                .Awaited(Forever());
    });
}

// Costs nothing to ask for, so it skips the price and confirmation steps and sends straight away.
void ArtifactInteractions::ReceiveAccelerationRewards(Artifact& artifact) {
    Connections::Frontend()
        .Send(Messages::ReceiveAcceleratorRewards{.EntityId = artifact.EntityId, .Tile = artifact.WorldTile})
        .Awaited(Forever());
}

// First of two steps: fetches the current cost, then passes it with the action to the overload
// below. The request names no structure, so starting and joining ask for it alike.
void ArtifactInteractions::DoWarpAccelerate(std::function<void()> action) {
    Connections::Frontend()
        .Send(Messages::GetWarpAcceleratorCost{})
        .On<Messages::Cost>(Forever(), [action](const Messages::Cost& cost, const auto&) {
            DoWarpAccelerate(cost.Currency, cost.Amount, action);
        });
}

// Second step: fills the confirmation box and runs the action if the player agrees. Without a box
// the action is dropped.
void ArtifactInteractions::DoWarpAccelerate(Shared::Economy::Currency currency, std::int64_t amount,
                                            std::function<void()> action) {
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    // The box is set to warp matter, the reward, whatever currency the price itself is in.
    box->SetCurrencyInfo(Shared::Economy::Currency::WarpMatter);
    box->SetLowerText(_("워프 가속 1 단계에서 실패하면 보상을 받을 수 없습니다."));
    // Without the accelerator system both numbers are 0 and the line reads "0/0 개 남음"; with 30
    // obtainable out of 100 it reads "30/100 개 남음".
    const auto [obtainable, most] = WarpAcceleratorSystem::HasInstance()
                                        ? WarpAcceleratorSystem::Instance()->GetWarpMatterAcquisition()
                                        : std::pair(0, 0);
    box->AddKeyValueInfo(L10N::T::Format("<weak>{0}</weak>", _("이번 주 획득 가능")),
                         L10N::T::Format("<weak>{0}</weak>", _("<em>{0:N0}</em>/{1:N0} 개 남음", obtainable, most)));
    std::string subText = _("각 단계 성공 시 [c][preset=warp_matter_particle:1.5][/c] <em>워프 물질</em> 획득 가능");
    // The warning is added only for a player who already has a run on record, because taking part
    // in another one erases that record.
    if (WarpAcceleratorSystem::HasInstance() && WarpAcceleratorSystem::Instance()->GetMyWarpAcceleratorInfo())
        subText += L10N::T::Format("\n<alert><alert_icon/> {0}</alert>",
                                   _("다른 워프 가속 활동에 참여하면 진행중인 이전 활동 기록은 사라집니다."));
    box->ShowPayConfirm(amount, currency, _("<em>워프 가속기</em> 주변에 모여드는 동물들을 처치하세요."), subText,
                        MessageBox::OnOkCancel{Forever(),
                                               [action](bool confirmed) {
                                                   // The action is tested as well, since calling an
                                                   // empty std::function throws.
                                                   if (confirmed && action) action();
                                               }},
                        _("참가"));
}

} // namespace Tarvish::Logic::Interactions
