/*
 * Fills the block from one licence and keeps its two running values fresh. Set stores the licence,
 * works out the daily upkeep, builds the rows and the timer, then asks the map for the region;
 * OnRegion adds name, level and biome when the answer comes. OnUpdate renews the validity text
 * when its wording is due to change, while the deposit row is polled through its own delegate.
 * Rows and timer read the stored licence, and the deposit row the stored upkeep, so both must be
 * set before they are built.
 */
#include "ui/screens/map/estate/EstateInfoWidget.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "data/economy/Costs.h"
#include "data/economy/CurrencyText.h"
#include "data/islands/RegionTemplates.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "logic/map/MapSystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/map/MapPositionParser.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(EstateInfoWidget, _titleObject, _titleLabel, _emblemSprite, _privateIsland, _nameLabel, _posLabel,
                 _levelLabel, _periodLabel, _helperLabel, _bottomLabelPool);

namespace {

using L10N::T::_;
using OwnerType = Shared::Estate::OwnerType;
using Currency = Shared::Economy::Currency;

constexpr double Day = 86'400;
// Above this the time left is plain white; at exactly 259,200 seconds or less it takes the alert
// colour and an icon.
constexpr double WhiteSeconds = 3 * Day;
constexpr Color Alert = Color::FromRgb(0xf53e3e);
constexpr int WarpholeFontSize = 17;
constexpr float DepositSeconds = 0.5f;

} // namespace

// Text and delay come from the same seconds, so the caller can ask again just when this wording
// goes stale.
std::string EstateInfoWidget::FormatRemaining(double seconds, float& nextDelay) {
    std::string text = TimedeltaFormatter::Format(seconds, 2, "min");
    nextDelay = TimedeltaFormatter::NextPeriod(seconds);
    return text;
}

void EstateInfoWidget::OnAwake() {
    _bottomLabelPool.Init();
}

// Charges the upkeep pro rata since the time the amount was recorded: 1,000 at 240 a day leaves
// 940 after 6 hours, as 21,600 * 240 / 86,400 = 60. The truncation leaves a started unit uncharged
// until it is used up. A licence without a deposit gives 0.
std::int64_t EstateInfoWidget::DepositLeft(const Messages::EstateLicense& license, std::int64_t dailyCost, double now) {
    if (!license.Deposit) return 0;
    const auto& [amount, at] = *license.Deposit;
    const auto spent = static_cast<std::int64_t>(std::trunc((now - at) * static_cast<double>(dailyCost) / Day));
    return std::max<std::int64_t>(0, amount - spent);
}

void EstateInfoWidget::GetTimerText(const Messages::EstateLicense& license, std::string& text, Color& color,
                                    float& nextDelay) {
    text.clear();
    color = Colors::White;
    nextDelay = 0;
    const double now = Connections::Frontend().GetPredictedServerTime();
    // Leaving here keeps the text empty and nextDelay at 0, so UpdateTimer plans no further
    // refresh.
    if (!license.DepositRunsOutAt || !license.ExpiresAt || now > *license.ExpiresAt) return;
    const double left = *license.DepositRunsOutAt - now;
    if (left > 0) {
        const std::string time = FormatRemaining(left, nextDelay);
        if (left > WhiteSeconds) {
            text = _("{0} 남음", time);
        } else {
            text = _("[icon=icon_make_alert] {0} 남음", time);
            color = Alert;
        }
        return;
    }
    // The deposit is used up, so the count now runs to ExpiresAt: with the deposit out an hour ago
    // and expiry 2 days ahead, the text says expired and gives the 2 days.
    text =
        _("[icon=icon_make_alert] 만료됨 ({0} 후 완전히 사라짐)", FormatRemaining(*license.ExpiresAt - now, nextDelay));
    color = Alert;
}

void EstateInfoWidget::Set(const Messages::EstateLicense& license, int largestSize,
                           const std::optional<Messages::EntityTile>& warpholeTile) {
    _license = license;
    // DepositLeft is never negative, so -1 matches no result and the first poll formats the text
    // anew for this licence.
    _costValue = -1;
    const auto* costs = Yaml::CostsYaml::Instance();
    // The rate for this kind and size is multiplied by the size: a rate of 5 at size 12 makes 60 a
    // day. Without cost data the upkeep is 0 and the deposit does not shrink.
    _extendCost = costs ? costs->Estate.GetExtendingCost(license.Type, license.Size) * license.Size : 0;

    const bool personal = license.Type == OwnerType::PersonalPlayer;
    _titleObject->SetActive(!personal);
    if (license.Type == OwnerType::ClanEstate) {
        const auto& clan = ClanSystem::Instance()->PlayerClan();
        _titleLabel->SetText(_("<em>{0} 부족</em> 영토", clan ? EscapeMarkup(clan->Name) : std::string()));
    } else if (license.Type == OwnerType::Player) {
        _titleLabel->SetText(_("도시섬"));
    }
    _helperLabel->SetText(_("사유지 이사 <help>{0}</help>",
                            _("사유지 권한을 포기한 뒤, 다시 사유지를 선언할 때에는 <em>사유지 선언 비용만 들고, 한번 "
                              "확장했던 땅 면적만큼은 확장 비용이 무료</em>입니다!\n<hr/>\n인구 밀도가 낮은 섬으로 "
                              "이사가고 싶다면?<br>8</br><ref>ui://Estate/RecommendedRegion,추천 섬 보기</ref>")));
    const Vector2 humane = MapPositionParser::PositionToHumaneTile(
        Terrain::Util::TilePositionToWorldPosition(license.Tile.ToVector2(), false));
    _posLabel->SetText(MapPositionParser::ToString(static_cast<int>(humane.x), static_cast<int>(humane.y)));
    FillRows(largestSize, warpholeTile);
    UpdateTimer();

    _privateIsland->SetActive(personal);
    // Hidden until the region is known, so the former island's name and level do not stand beside
    // the new licence. This comes before the request, or an answer given at once would be hidden
    // again.
    for (Component* part : std::initializer_list<Component*>{_nameLabel.Get(), _levelLabel.Get()})
        part->GetNode()->SetActive(false);
    _emblemSprite->SetActive(false);
    const std::string regionId = license.RegionId;
    if (MapSystem::HasInstance())
        MapSystem::Instance()->GetRegion(regionId, {this, [this, regionId](const Messages::Region& region) {
                                                        // Another licence may have been set while the
                                                        // request was under way; an answer for the earlier
                                                        // region is dropped.
                                                        if (region.Id == regionId && _license.RegionId == regionId)
                                                            OnRegion(region);
                                                    }});
}

// An unknown template gives level 0, no biome and no emblem; the region's own name still shows.
void EstateInfoWidget::OnRegion(const Messages::Region& region) {
    _nameLabel->GetNode()->SetActive(true);
    _levelLabel->GetNode()->SetActive(true);
    _nameLabel->SetText(EscapeMarkup(region.Name));
    const auto* island = Yaml::RegionTemplateDict::Get(region.TemplateId);
    const int level = island ? island->Level : 0;
    const std::string biome = island ? L10N::T::GetName(island->MajorBiome()) : std::string();
    _levelLabel->SetText(L10N::T::Format("{0:lv:} {1}", level, biome));
    if (_license.Type == OwnerType::PersonalPlayer || !island || island->Emblem.empty()) return;
    _emblemSprite->SetActive(true);
    if (auto* sprite = _emblemSprite->Get<UISprite>())
        sprite->SetSprite(island->Emblem + "_estate", "estate_tab_urban");
}

// Rows appear in the order they are taken from the pool: a personal island gets its linked island
// and size, other kinds get upkeep, deposit and size.
void EstateInfoWidget::FillRows(int largestSize, const std::optional<Messages::EntityTile>& warpholeTile) {
    const OwnerType type = _license.Type;
    const bool town = type == OwnerType::Player;
    _bottomLabelPool.BeginLoad();
    if (type == OwnerType::PersonalPlayer) {
        _bottomLabelPool.GetNext()->Set(
            _("연결된 섬 <help>{0}</help>", _("연결된 섬이란, 내 개인섬 워프홀이 연결된 도시섬을 말합니다.")),
            warpholeTile ? PointsExtension::GetText(*warpholeTile, WarpholeFontSize) : _("없음"));
    } else {
        _bottomLabelPool.GetNext()->Set(
            _("1일 유지비 <help>{0}</help>",
              town ? _("사유지의 면적에 비례하여 1일 유지비가 결정됩니다. 유지비는 지속적으로 예치금에서 차감됩니다.")
                   : _("부족 영토의 면적에 비례하여 1일 유지비가 결정됩니다. 유지비는 지속적으로 예치금에서 "
                       "차감됩니다.")),
            CurrencyText::CurrencyFormat(_extendCost, Currency::TStone));
        _bottomLabelPool.GetNext()->Set(
            _("예치금 <help>{0}</help>",
              town ? _("사유지의 면적과 예치금 액수에 따라 사유지 기간이 결정됩니다. 예치금을 늘리려면 우측의 사유지 "
                       "기간 연장 버튼을 누르세요.")
                   : _("부족 영토의 면적과 예치금 액수에 따라 부족 영토 기간이 결정됩니다. 예치금을 늘리려면 우측의 "
                       "부족 영토 기간 연장 버튼을 누르세요.")),
            SyncString::UpdateDelegate{this, [this](std::string& text, float& period) {
                                           // Runs at each poll, not when the row is built, so it
                                           // reads the members as they are then. The currency text
                                           // is rebuilt only when the amount differs from the last
                                           // one.
                                           const std::int64_t left = DepositLeft(
                                               _license, _extendCost, Connections::Frontend().GetPredictedServerTime());
                                           if (left != _costValue) {
                                               _costValue = left;
                                               _costValueText = CurrencyText::CurrencyFormat(left, Currency::TStone);
                                           }
                                           text = _costValueText;
                                           period = DepositSeconds;
                                       }});
    }
    std::string sizeKey;
    switch (type) {
    case OwnerType::Player:
        sizeKey = _("사유지 면적 현재 / 최대 <help>{0}</help>",
                    _("사유지의 현재 면적이 최대 면적보다 작다면, 최대 면적까지 확장하는데는 추가로 티스톤이 들지 "
                      "않습니다. 최대 면적을 확장할 때만 티스톤이 필요합니다."));
        break;
    case OwnerType::ClanEstate:
        sizeKey = _("부족 영토 면적 현재 / 최대 <help>{0}</help>",
                    _("부족 영토의 현재 면적이 최대 면적보다 작다면, 최대 면적까지 확장하는데는 추가로 티스톤이 들지 "
                      "않습니다. 최대 면적을 확장할 때만 티스톤이 필요합니다."));
        break;
    default:
        sizeKey = _("개인섬 사유지 면적 현재 / 최대 <help>{0}</help>",
                    _("개인섬 사유지로 선언한 면적과 최대 확장 가능한 면적을 의미합니다."));
        break;
    }
    _bottomLabelPool.GetNext()->Set(sizeKey, L10N::T::Format("<em>{0}</em> / {1}", _license.Size, largestSize));
    _bottomLabelPool.EndLoad();
    UIUtility::Reposition(_bottomLabelPool, Vector2(0, 1));
}

void EstateInfoWidget::UpdateTimer() {
    std::string text;
    Color color;
    float next = 0;
    GetTimerText(_license, text, color, next);
    _periodLabel->SetText(text);
    // Takes the colour of the phase but keeps the label's present alpha, so a refresh does not
    // change how opaque it is.
    _periodLabel->SetColor(color.WithAlpha(_periodLabel->GetColor().a));
    // Turns the delay into a point in time: at 100 s with 60 s to go, the next refresh is due
    // after 160 s. A 0 keeps OnUpdate from refreshing.
    _timerUpdateAt = next > 0 ? static_cast<float>(Time::Now()) + next : 0;
}

void EstateInfoWidget::OnUpdate() {
    if (_timerUpdateAt > 0 && Time::Now() > _timerUpdateAt) UpdateTimer();
}

} // namespace Tarvish
