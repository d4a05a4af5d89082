/*
 * Shows the base that the tribe holds and lets the player warp to it or, with role 0, set its fee
 * rate. Set stores the message and redraws the parts from it; later clicks, countdown updates and
 * the closing of the widget read that stored copy. Cycle and cooldown times are compared with the
 * predicted server time, while the next redraw is scheduled on the local clock. A changed fee rate
 * is sent when the widget is disabled, not while the selector is being moved.
 */
#include "ui/screens/clan/base/ClanBaseWidget.h"

#include "actors/player/PlayerBehavior.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/economy/CurrencyText.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Region.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/map/MapSystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/inputs/IntSelector.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/clan/AdvancedResearchInfoWidget.h"
#include "ui/screens/clan/base/ClanBasePage.h"
#include "ui/screens/clan/base/ClanBattleCycleWidget.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanBaseWidget, _titleLabel, _subtitleLabel, _cycleCountLabel, _stateChangeAtLabel,
                 _stateChangeAtTimeLabel, _tunerStrengthLabel, _taxLabel, _taxRateLabel, _warpCooltimeLabel,
                 _stateSprite, _scrollView, _tunerHelpTooltip, _tunerStrengthHelpTooltip, _taxHelpTooltip,
                 _taxRatioHelpTooltip, _advancedResearchInfoWidget, _battleCycleInfoWidget, _tuners, _taxRateSelector,
                 _warpCooltimeObject, _warpButton);

using L10N::T::_;
using Shared::Estate::OwnerType;

namespace {

constexpr Color OffTuner{1, 1, 1, 0.5f};

double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

// Gives 0 while the constants are not available; SetTuners then falls back on the number of tuners
// built.
int MaxTunerCount() {
    const auto* constants = Yaml::Constants::Instance();
    return constants ? constants->War.MaxTunerCount : 0;
}

std::string ClanId() {
    const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
    return me ? me->Clan.ClanId : std::string();
}

// The translation happens here, so callers pass the untranslated key, marked with N_.
std::string Heading(const char* text) {
    return L10N::T::Format("{0} [icon=icon_question_big]", _(text));
}

} // namespace

bool ClanBaseWidget::IsOwner() {
    const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
    return me && !me->Clan.ClanId.empty() && me->Clan.RoleId == 0;
}

// Rounds instead of cutting off, so that a product just below a whole number does not lose a
// percent: 0.15 gives 15. SetFees and OnDisable both use it, which keeps an untouched selector
// equal to the stored rate.
int ClanBaseWidget::RatePercent(float rate) {
    return static_cast<int>(std::lround(rate * 100));
}

// With protection until 100 and a free visit from 150, a warp is free at 90, paid at 120 and free
// again at 150.
bool ClanBaseWidget::IsPaidWarp(const Messages::EstateLicenses& data, double now) {
    const auto& warphole = data.ClanCargoWarphole;
    return warphole && warphole->BattleInfo && now < data.ClanCargoWarpholeVisitAvailableAt &&
           now >= warphole->BattleInfo->CycleProtectionUntil;
}

std::optional<double> ClanBaseWidget::NextRefresh(const Messages::EstateLicenses& data, double now) {
    std::optional<double> visit;
    // Times already reached are left out. A past time would make OnUpdate redraw the view on every
    // frame.
    if (data.ClanCargoWarpholeVisitAvailableAt > now) visit = data.ClanCargoWarpholeVisitAvailableAt;
    std::optional<double> boundary;
    if (data.ClanCargoWarphole && data.ClanCargoWarphole->BattleInfo) {
        const auto& battle = *data.ClanCargoWarphole->BattleInfo;
        // The end of protection comes first, then the end of the cycle. With protection until 100
        // and the cycle until 200, the boundary is 100 at time 50, 200 at time 100, and none from
        // 200 on.
        if (battle.CycleProtectionUntil > now)
            boundary = battle.CycleProtectionUntil;
        else if (battle.CycleUntil > now)
            boundary = battle.CycleUntil;
    }
    if (visit && boundary) return std::max(*visit, *boundary);
    return visit ? visit : boundary;
}

void ClanBaseWidget::Init() {
    // Set calls this each time; a second run would add the click handlers again.
    if (std::exchange(_isInit, true)) return;
    // The tuners are released from their anchor because SetTuners places them by local position.
    _tuners.Init({this, [](UISprite* tuner) { tuner->SetAnchor(nullptr); }});
    _warpButton->Clicked.Add(this, &ClanBaseWidget::OnWarpClicked);
    const auto help = [this](UILabel& heading, const char* title, std::string text) {
        heading.SetText(Heading(title));
        // The text is captured by value, since the handler outlives this call.
        PointerEvents::Get(heading.GetNode())->Clicked.Add(this, [text](Node* node) {
            ClanBasePage::ShowHelpTitle(*node, text);
        });
    };
    help(*_tunerHelpTooltip, L10N::T::N_("워프홀 튜너"),
         _("워프홀 튜너는 화물 워프홀이 전쟁 기간일 때 점령되는 것을 막습니다. 워프홀 튜너가 하나라도 존재하는 거점은 "
           "점령이 불가능합니다. 최대 {0}개까지만 건설할 수 있습니다.",
           MaxTunerCount()));
    help(*_tunerStrengthHelpTooltip, L10N::T::N_("워프홀 튜너의 강인도"),
         _("워프홀 튜너의 강인도가 높으면 공격으로부터 피해를 덜 입습니다. 강인도가 낮아질수록 더 많은 피해를 입게 "
           "됩니다."));
    help(*_taxHelpTooltip, L10N::T::N_("누적 이용료"),
         _("화물 워프홀 이용자들로부터 징수한 이용요금입니다. 이 금액은 부족 자금으로 자동 이체됩니다."));
    help(*_taxRatioHelpTooltip, L10N::T::N_("이용 요금 조정"),
         _("화물 워프홀을 이용하는 이용자들에게 받을 이용요금 비율을 조정합니다."));
}

void ClanBaseWidget::Set(const Messages::EstateLicenses& data) {
    Init();
    // Stored before the parts are drawn, because SetWarpButton and WarpCost read _data and not the
    // argument.
    _data = data;
    const auto& warphole = data.ClanCargoWarphole;
    if (!warphole || !warphole->Location) return;
    const Messages::RegionTile& location = *warphole->Location;
    _titleLabel->SetText(PointsExtension::GetText(location));
    const Region region(location.Region);
    // The level is argument 1 and the role's name argument 0, so the level is written first.
    _subtitleLabel->SetText(
        L10N::T::Format("{1} {0}", L10N::T::GetName(region.Role()), L10N::T::Format("{0:lv:}", region.Level())));
    SetWarpButton();
    _advancedResearchInfoWidget->Refresh();
    SetBattle(*warphole);
    SetTuners(warphole->BattleInfo ? &*warphole->BattleInfo : nullptr);
    SetFees(*warphole);
    const auto next = NextRefresh(data, Now());
    // Carries the server time over to the local clock by the time left: with the server at 1000, a
    // refresh due at 1060 and a local clock at 20, the redraw comes at 80. Zero means that none is
    // planned.
    _nextRefreshTime = next ? Time::Now() + (*next - Now()) : 0;
    // Comes last, after the calls above have shown or hidden their parts.
    _scrollView->Reposition();
}

void ClanBaseWidget::SetBattle(const Messages::ClanCargoWarphole& warphole) {
    _battleCycleInfoWidget->Set(warphole);
    const bool battle = warphole.BattleInfo.has_value();
    for (Node* part : {_cycleCountLabel->GetNode(), _stateSprite->GetNode(), _stateChangeAtLabel->GetNode(),
                       _stateChangeAtTimeLabel->GetNode(), _battleCycleInfoWidget->GetNode()})
        part->SetActive(battle);
    if (!battle) return;
    const Messages::ClanBattle& info = *warphole.BattleInfo;
    _cycleCountLabel->SetText(_("{0} 회차", L10N::T::Format("[b][i]{0}[/i][/b][size=20]", info.Cycle)));
    // The war begins at the very moment protection ends, the same limit that IsPaidWarp uses.
    const bool peace = Now() < info.CycleProtectionUntil;
    _stateSprite->SetSprite(peace ? "estate_peace" : "act_Attack");
    _stateSprite->SetColor(peace ? Colors::White : WarStateColor);
    _stateChangeAtLabel->SetText(peace ? _("전쟁 시작까지 남은 시간") : _("전쟁 기간 종료까지 남은 시간"));
    _stateChangeAtTimeLabel->SetText(
        SyncString::RemainTime(peace ? info.CycleProtectionUntil : info.CycleUntil, {}, {}, 2, "sec"));
}

void ClanBaseWidget::SetTuners(const Messages::ClanBattle* battle) {
    const int count = battle ? battle->TunerCount : 0;
    // Shows the empty places too: with a maximum of 3 and 2 built, three icons appear, two yellow
    // and one faint. A count above the maximum still gets an icon for each tuner. Without a battle
    // there are none.
    const int shown = battle ? std::max(MaxTunerCount(), count) : 0;
    _tuners.Set(shown);
    const Vector3 origin = _tuners.BaseObject ? _tuners.BaseObject->GetNode()->LocalPosition() : Vector3();
    for (int index = 0; index < shown; ++index) {
        UISprite& tuner = *_tuners[index];
        // The row grows to the left from the template's place; the third icon, index 2, lies 36
        // units left of it.
        tuner.GetNode()->SetLocalPosition(origin - Vector3(TunerGap * static_cast<float>(index), 0, 0));
        tuner.SetColor(index < count ? Color(PresetColor::UIYellow) : OffTuner);
    }
    _tunerStrengthLabel->SetText(battle ? L10N::T::Format("{0:P0}", battle->TunerStrength) : std::string());
}

void ClanBaseWidget::SetFees(const Messages::ClanCargoWarphole& warphole) {
    _taxLabel->SetText(CurrencyText::CurrencyFormat(warphole.RewardInfo.TotalTax, Shared::Economy::Currency::TStone));
    const bool owner = IsOwner();
    // Exactly one of the selector and the label is active. OnDisable takes the selector's active
    // flag as the sign that the rate could be edited.
    _taxRateSelector->GetNode()->SetActive(owner);
    _taxRateLabel->GetNode()->SetActive(!owner);
    if (owner)
        _taxRateSelector->Set(RatePercent(warphole.RewardInfo.TaxRate), 0, 100);
    else
        _taxRateLabel->SetText(L10N::T::Format("{0:P0}", warphole.RewardInfo.TaxRate));
}

// The price depends on the cooldown still left, so it holds for the given moment only. A cooldown
// that has ended counts as 0 and not as a negative time. Without the cost table there is no price.
std::optional<Yaml::Cost> ClanBaseWidget::WarpCost(double now) const {
    const auto* costs = Yaml::CostsYaml::Instance();
    if (!costs) return std::nullopt;
    Yaml::Cost cost = costs->ClanWarpholeVisit;
    cost.SetAmountParams({{"left_time", std::max(0.0, _data.ClanCargoWarpholeVisitAvailableAt - now)}});
    return cost;
}

void ClanBaseWidget::SetWarpButton() {
    const bool paid = IsPaidWarp(_data, Now());
    _warpButton->SetStyle(paid ? PresetButton::Style::Border : PresetButton::Style::Solid);
    _warpCooltimeObject->SetActive(paid);
    if (!paid) {
        _warpButton->SetText(_("거점으로 워프"));
        return;
    }
    const double availableAt = _data.ClanCargoWarpholeVisitAvailableAt;
    // The delegate first gets the bare remaining time in text and then wraps it in the phrase. It
    // rewrites the button's price as well, since that changes with the time left. The period is 1
    // while time remains and 0 after that.
    _warpCooltimeLabel->SetText(SyncString(SyncString::UpdateDelegate{
        this, [this, availableAt](std::string& text, float& period) {
            const double left = SyncString::UpdateRemainTimeColonMsg(availableAt, text, period);
            text = _("{0} 후 무료", text);
            period = left > 0 ? 1.0f : 0.0f;
            if (const auto cost = WarpCost(Now()))
                _warpButton->SetText(_("거점으로 워프 {0}", cost->CostToString(InventorySystem::Wallet())));
        }}));
}

void ClanBaseWidget::OnWarpClicked() {
    if (!_data.ClanCargoWarphole) return;
    // Decided anew at the click, because the cooldown may have ended since the button was drawn;
    // the warp is then requested without a payment.
    if (!IsPaidWarp(_data, Now())) {
        UIBase::CloseAllUI();
        EstateSystem::VisitEstate(OwnerType::ClanWarphole, ClanId(), std::nullopt);
        return;
    }
    const auto cost = WarpCost(Now());
    MessageBox* box = UIManager::GetMessageBox();
    if (!cost || !box) return;
    box->ShowCostConfirm(&*cost,
                         _("재사용 대기시간 중 거점으로 귀환하려면 워프젬이 소모됩니다.\n{0:을} 사용하여 거점으로 "
                           "귀환하시겠습니까?",
                           cost->CostToString(InventorySystem::Wallet())),
                         std::string(),
                         {this, [this](bool confirmed) {
                              if (!confirmed) return;
                              UIBase::CloseAllUI();
                              // Time passes while the box is open, so the price is worked out
                              // again: opened with 600 seconds left and confirmed 10 seconds
                              // later, the request carries the price for 590.
                              const auto now = WarpCost(Now());
                              if (!now) return;
                              EstateSystem::VisitEstate(OwnerType::ClanWarphole, ClanId(),
                                                        Money{static_cast<int>(now->GetAmount()), now->Currency});
                          }});
}

void ClanBaseWidget::OnUpdate() {
    if (_nextRefreshTime <= 0 || Time::Now() < _nextRefreshTime) return;
    // Cleared before the redraw, because Set returns early for data without a location and would
    // leave the old time in place, which would repeat the redraw every frame.
    _nextRefreshTime = 0;
    Set(_data);
}

void ClanBaseWidget::OnDisable() {
    UIWidget::OnDisable();
    const auto& warphole = _data.ClanCargoWarphole;
    if (!warphole || !_taxRateSelector->GetNode()->IsActiveSelf()) return;
    const int value = _taxRateSelector->Value();
    // Compared in whole percent, so an unchanged rate sends nothing. With a stored rate of 0.15, a
    // selector at 15 is left alone and one at 20 sends 0.2.
    if (value != RatePercent(warphole->RewardInfo.TaxRate))
        EstateSystem::SetCargoWarpholeTaxRate(static_cast<float>(value) / 100);
}

} // namespace Tarvish::UI
