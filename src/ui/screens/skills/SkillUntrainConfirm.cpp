/*
 * Asks the player to confirm unlearning a skill level and settles what it will spend. Show gathers
 * the unlearns already made, the vouchers held and the running package effect, and lists them as
 * rows in the message box. It then takes the first way that is open, in the order free, package
 * voucher, ordinary voucher, payment. Each way opens the box with a handler that passes the
 * voucher id, or none, to the caller's callback, which is left to do the unlearning itself.
 */
#include "ui/screens/skills/SkillUntrainConfirm.h"

#include "logic/status/StatusEffectSystem.h"

#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/economy/Costs.h"
#include "data/economy/Vouchers.h"
#include "data/economy/WalletExtension.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/skills/SkillSystem.h"
#include "net/Connections.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/skills/SkillGroup.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::SkillUntrainConfirm {

using L10N::T::_;

namespace {

constexpr double Day = 86400;
constexpr double ResetHour = 15 * 3600;

std::string ResetBox(const std::string& text) {
    return L10N::T::Format("[preset=dialog_round_box?{0}]", text);
}

} // namespace

double SecondsToDailyReset(double serverTime) {
    const double dayStart = std::floor(serverTime / Day) * Day;
    // The added day keeps the difference positive after 15:00, and fmod drops it again when it is
    // too much. At 10:00 the difference is 104400 and the result 18000, five hours; at 16:00 it is
    // 82800, 23 hours. At exactly 15:00 the result is 0, not a full day.
    const double nextReset = dayStart + ResetHour + Day;
    return std::fmod(nextReset - serverTime, Day);
}

void Show(const Logic::Skill::Node& node, Callback<void(std::optional<std::string>)> onConfirm) {
    auto* box = UIManager::GetMessageBox();
    const auto* costs = Yaml::CostsYaml::Instance();
    // Without a box or cost data nothing is shown and onConfirm is never called.
    if (!box || !costs) return;
    auto skills = SkillSystem::Instance();
    const auto& limits = Yaml::Constants::Instance()->SkillUntrain;
    const int untrained = skills->UntrainedCount;
    // Splits one counter in two: with 3 free, 5 unlearns count as 3 free and 2 beyond, while 2
    // count as 2 and 0.
    const int usedFree = std::min(untrained, limits.FreeCount);
    const int paidUsed = std::max(untrained - limits.FreeCount, 0);
    const auto& info = costs->SkillUntrainVoucher;
    // The position in the cost data decides the role: the first voucher is the ordinary one, the
    // second the package's. Either is null when the list is too short, hence the tests further
    // down.
    const auto* voucher = info.Vouchers.size() > 0 ? &info.Vouchers[0] : nullptr;
    const auto* package = info.Vouchers.size() > 1 ? &info.Vouchers[1] : nullptr;
    const auto& wallet = InventorySystem::Wallet();
    const int voucherCount = voucher ? WalletExtension::GetVoucherCount(wallet, voucher->VoucherId) : 0;
    const int packageCount = package ? WalletExtension::GetVoucherCount(wallet, package->VoucherId) : 0;
    const auto* effect =
        package && StatusEffectSystem::HasInstance()
            ? StatusEffectSystem::Instance()->GetStatusEffectFromCommodity(package->IncludingCommodityId)
            : nullptr;
    const bool packageEffect = effect != nullptr;
    const double now = Connections::Frontend().GetPredictedServerTime();
    // To the end of the package's daily contents, whole days dropped.
    const std::string packageReset =
        effect && effect->DailyContents
            ? ResetBox(SkillGroup::GetRemainedTime(now + std::fmod(effect->DailyContents->ValidUntil - now, 86400.0)))
            : std::string{};

    // GetRemainedTime is given a moment in server time, not a duration, so the seconds left are
    // added to now.
    const std::string dailyReset = ResetBox(SkillGroup::GetRemainedTime(now + SecondsToDailyReset(now)));
    box->AddKeyValueInfo(_("무료 습득 취소"),
                         L10N::T::Format(_("<em>{0}</em>/{1} 회  {2}"), usedFree, limits.FreeCount, dailyReset));
    // A running effect keeps the row visible with a count of 0 after its vouchers are used up.
    if (packageCount > 0 || packageEffect) {
        box->AddKeyValueInfo(_("무료 습득 취소 - 패키지"),
                             L10N::T::Format(_("<em>{0}</em>회 사용 가능  {1}"), packageCount, packageReset));
    }
    if (voucherCount > 0)
        box->AddKeyValueInfo(_("스킬 습득 취소 이용권"), L10N::T::Format(_("<em>{0}</em>회 사용 가능"), voucherCount));
    box->AddKeyValueInfo(_("워프젬 습득 취소"), L10N::T::Format(_("<em>{0}</em>/{1} 회  {2}"), paidUsed,
                                                                limits.MaxCount - limits.FreeCount, packageReset));

    const std::string main =
        _("<em>{0}</em>{0:-을} 습득 취소 하고 [icon=icon_sp]{1:을} 돌려받습니다.", node.Name, node.SkillPoints);
    const std::string sub = usedFree < limits.FreeCount
                                ? _("<alert_icon/> 무료 습득 취소 횟수를 먼저 사용합니다.")
                                : _("<alert_icon/> 오늘 무료로 습득 취소 가능한 횟수를 모두 사용했습니다.");
    // Captures by value because the handler may run after Show has returned and its parameters are
    // gone. A cancel does not reach the caller.
    const auto answer = [onConfirm](std::optional<std::string> voucherId) {
        return MessageBox::OnOkCancel{Forever(), [onConfirm, voucherId](bool confirmed) {
                                          if (confirmed && onConfirm) onConfirm(voucherId);
                                      }};
    };
    // The order of these branches is the order of spending: with 2 of 3 free unlearns used, a held
    // voucher stays untouched.
    if (usedFree < limits.FreeCount) return box->Show(main, sub, answer(std::nullopt));
    // Tests the vouchers held, not the effect: a running effect with none left falls through to
    // the next way.
    if (packageCount >= 1 && package) {
        box->SetLowerText(Yaml::Vouchers::GetPackageEffectText(
            package->VoucherId, package->IncludingCommodityId,
            _("<em>{0}</em>의 효과로 무료 스킬 습득 취소 기회가 {1}회 증가합니다.  <bar/>  <em>{2} 남음</em>")));
        return box->Show(main, sub, answer(package->VoucherId));
    }
    if (voucherCount >= 1 && voucher)
        return box->ShowPayConfirmWithVoucher(voucher->VoucherAmount, voucher->VoucherId, main, sub,
                                              answer(voucher->VoucherId));
    // Passes no voucher, just as the free way does, so the callback cannot tell the two apart by
    // its argument.
    box->ShowPayConfirm(info.Amount, info.Currency, main, sub, answer(std::nullopt));
}

} // namespace Tarvish::SkillUntrainConfirm
