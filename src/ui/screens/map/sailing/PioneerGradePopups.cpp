/*
 * Fills two tooltips from the pioneer grade info that EstateSystem holds. The rewards popup lays
 * out one row per grade, then sizes the progress track beside the list from the rows' offsets, so
 * rows must be loaded and laid out before the bar is touched. The point popup shows the
 * amplifier's state and fills one pooled node per rate tier of the current grade, then fits its
 * own height to the number of tiers. Child widgets are found by name, and one that is absent is
 * simply left out.
 */
#include "ui/screens/map/sailing/PioneerGradePopups.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/progress/Pioneer.h"
#include "engine/scene/Node.h"
#include "logic/estates/EstateSystem.h"
#include "logic/menu/MenuSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/links/UriParser.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/map/sailing/PioneerPointCalculator.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/SyncString.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PioneerGradeRewardsPopup, _scrollView, _barBg, _bar, _circle, _bottomLabel, _barInset);
DEFINE_COMPONENT(PioneerPointPopup, _gradeLabel, _nodes, _amplifierOn, _amplifierOff, _amplifierOffCover, _shopButton,
                 _paidRemainTime);

namespace {

using L10N::T::_;

/// Below the top of a grade's node, where the progress circle sits.
constexpr float CircleDrop = 70;
// Below this character level the rewards popup explains the level requirement in its bottom label
// instead of the benefits.
constexpr int CommunicationStationLevel = 60;
// Up to this many tiers the point popup takes ShortHeight, beyond it TallHeight: 4 tiers give 560,
// 5 give 638.
constexpr int FewTiers = 4;
constexpr int ShortHeight = 560, TallHeight = 638;
constexpr float TiersTop = -108, TierGap = 30;

// Gives null when the node, the named descendant or the component on it is absent, so callers test
// the result before using it.
template <class T>
T* Child(Node* node, std::string_view name) {
    Node* child = node ? node->FindDescendant(name) : nullptr;
    return child ? child->Get<T>() : nullptr;
}

// Without a payment end there is nothing to count down, and the empty text blanks whatever the
// label showed before.
SyncString PaidRemainTime(const Messages::PioneerGradeInfo& info) {
    if (!info.PaymentEndsAt) return SyncString(std::string());
    return SyncString::RemainTime(*info.PaymentEndsAt, {}, "{0} 남음", 2, "sec");
}

} // namespace

// Works in two passes: first the rows, remembering the index of the player's grade, then the
// track, whose circle and bar are placed from that row's offset. If the table is absent or has no
// row for the grade, current stays -1 and the track starts from offset 0.
void PioneerGradeRewardsPopup::FillData() {
    const auto& info = EstateSystem::Instance()->PioneerGradeInfo();
    const auto* table = Yaml::PioneerGradeRewards::Instance();
    QScrollView& list = *_scrollView;
    int current = -1;
    list.Nodes.BeginLoad();
    if (table) {
        for (std::size_t index = 0; index < table->Rewards.size(); ++index) {
            const auto& reward = table->Rewards[index];
            const bool isCurrent = reward.Grade == info.Grade;
            if (isCurrent && current < 0) current = static_cast<int>(index);
            Node* node = list.Nodes.GetNext();
            if (auto* label = Child<UILabel>(node, "GradeLabel")) {
                label->SetText(_("{0}등급", reward.Grade));
                label->SetColor(isCurrent ? Colors::Black : Colors::White);
            }
            if (auto* back = Child<UISprite>(node, "GradeBG"))
                back->SetColor(isCurrent ? PresetColor::UIYellow : PresetColor::UIBlackAlpha40);
            // Grades still ahead show their Before text; the current grade and those already
            // passed show After.
            if (auto* text = Child<UISpriteLabel>(node, "Description"))
                text->SetText(reward.Grade > info.Grade ? reward.Texts.Before.ToString()
                                                        : reward.Texts.After.ToString());
        }
    }
    list.Nodes.EndLoad();
    list.Reposition(true, false);
    // Even before the popup's first frame: the track below is sized by the list, its circle by the rows' offsets.
    list.LayOutNow();
    if (current >= 0) list.MoveToVisibleArea(current);

    // Index 0 and the -1 of an unmatched grade both count as the top of the list, so the list is
    // not asked for an offset in those cases.
    const auto offset = [&list](int index) { return index <= 0 ? 0.0f : list.GetNodeOffset(index); };
    const Vector3 circle = _circle->GetNode()->LocalPosition();
    _circle->GetNode()->SetLocalPosition({circle.x, -(offset(current) + CircleDrop), circle.z});
    // The next grade's cost is below 1 at the last grade; done is then 0, which avoids the
    // division and keeps the bar's end at the current row.
    const int next = PioneerPointCalculator::DefaultProvider().GetNextGradePoint(info.Grade);
    const float done = next >= 1 ? info.Point / static_cast<float>(next) : 0;
    const float edge = _barInset;
    _barBg->SetHeight(static_cast<int>(edge * 2 + list.ContentsLength()));
    // The bar ends between the current row and the next in proportion to the points. With rows at
    // 200 and 300 and 50 of 100 points, reach is 250; an inset of 8, the drop of 70 and a circle
    // 20 high make the bar 348.
    const float reach = std::lerp(offset(current), offset(current + 1), done);
    _bar->SetHeight(static_cast<int>(edge + reach + CircleDrop + static_cast<float>(_circle->Height())));

    // Without a statistics system the level counts as 0, so the requirement text is shown.
    const int level = StatisticsSystem::HasInstance() ? StatisticsSystem::Instance()->Level() : 0;
    const std::string stationLevel = LocalizeUtil::FormatLevel(CommunicationStationLevel);
    _bottomLabel->SetText(
        level >= CommunicationStationLevel
            ? _("<weak>개인섬 개척도가 높을수록 고유 건물들을 통해 다양한 효과들을 누릴 수 있습니다</weak>")
            : _("<em>개척도는 캐릭터 {0} 부터 개인통신소</em> <weak><help>{1}</help></weak> "
                "<em>건물</em><weak>을 통해 올릴 수 있습니다.</weak>",
                stationLevel, _("{0} 이 되면 개인 통신소를 건설할 수 있습니다.", stationLevel)));
}

void PioneerPointPopup::OnAwake() {
    TooltipBase::OnAwake();
    _nodes.Init();
    // The tooltip hides itself before the shop link is opened, so it does not stay up over the
    // screen that follows.
    _shopButton->Clicked.Add(this, [this] {
        Hide();
        UriParser::OpenUri(UIManager::Instance().Get(), std::string("Shop/Commodity/") + AmplifierCommodity);
    });
}

// The grade label, amplifier state and remaining time are set before the tiers are looked up, so
// they are up to date even for a grade without tiers. In that case the method ends early and
// leaves the tier nodes and the height as they were.
void PioneerPointPopup::FillData() {
    const auto& info = EstateSystem::Instance()->PioneerGradeInfo();
    _gradeLabel->SetText(_("<em>{0}등급</em> 개척 재료 전송 효율 <help>{1}</help>", info.Grade,
                           _("comment='<li>각 구간마다 획득 가능한 개척포인트의 양이 다릅니다</li>\n<li>신호증폭기 "
                             "구입시 추가 포인트 획득이 가능합니다</li>',width=0")));
    const bool paid = PioneerGradeInfoExtension::IsPaid(info);
    _amplifierOn->SetActive(paid);
    _amplifierOff->SetActive(!paid);
    _amplifierOffCover->SetActive(!paid);
    _paidRemainTime->SetText(PaidRemainTime(info));
    // The amplifier is sold only where the shop is, which an online server alone answers.
    const MenuSystem* menus = MenuSystem::HasInstance() ? MenuSystem::Instance() : nullptr;
    _shopButton->GetNode()->SetActive(menus && menus->IsEnabled(MenuType::Shop));
    const auto* tiers = PioneerPointCalculator::DefaultProvider().GetPioneerCostExchangeRate(info.Grade);
    if (!tiers) return;
    _nodes.BeginLoad();
    for (const auto& tier : tiers->Rates) {
        Node* node = _nodes.GetNext();
        // The day's points are keyed by the tier's rate, and a tier not used yet has no entry. The
        // count comes first because at needs an existing key.
        const float exchanged =
            info.DailyExchangedPoints.count(tier.Rate) ? info.DailyExchangedPoints.at(tier.Rate) : 0.0f;
        if (auto* section = Child<UISpriteLabel>(node, "Section"))
            section->SetText(tier.Paid ? _("<em>[icon=icon_amplifier]</em> {0:P0} 구간", tier.Rate)
                                       : _("{0:P0} 구간", tier.Rate));
        // A negative Point marks a tier without a daily limit, shown as the infinity sign.
        if (auto* points = Child<UILabel>(node, "Points"))
            points->SetText(tier.Point < 0 ? std::string("∞")
                                           : L10N::T::Format("{0:0.#} / {1}", exchanged, tier.Point));
        // Testing for less than 1 covers both a zero allowance, which would divide by zero, and
        // the negative unlimited one; their bars stay empty. Otherwise 30 of 120 points fill a
        // quarter.
        if (auto* bar = Child<UISprite>(node, "Bar"))
            bar->SetFillAmount(tier.Point < 1 ? 0 : exchanged / static_cast<float>(tier.Point));
    }
    _nodes.EndLoad();
    if (UIWidget* widget = GetNode()->Get<UIWidget>()) {
        widget->SetHeight(static_cast<int>(tiers->Rates.size()) <= FewTiers ? ShortHeight : TallHeight);
        widget->ResetAnchors();
    }
    // Stacks the nodes downwards from 108 below the origin with a gap of 30, after the loading has
    // settled which nodes are in use.
    UIUtility::WidgetsReposition(_nodes, Vector2(0, -1), Vector2(0, TiersTop), TierGap);
}

} // namespace Tarvish
