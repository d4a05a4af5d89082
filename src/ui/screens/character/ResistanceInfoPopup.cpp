/*
 * Lists one row per climate in the constants table and refills the rows whenever the statistics or
 * the experience caps change while the popup is enabled. FillData gathers level, experience and
 * rate for each resistance and hands them to a row's Set, which turns them into a bar, a
 * percentage and a help text. The same pass decides whether the header can be clicked: only the
 * highlighted climate, with a cap time still ahead, attaches the handler that opens the countdown
 * tooltip. UpdateLayout then sizes the popup from its rows.
 */
#include "ui/screens/character/ResistanceInfoPopup.h"

#include "app/GameManager.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/constants/Constants.h"
#include "logic/explore/Region.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/SyncString.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(ResistanceInfo, _labels, _weatherIcon, _iconHightlight, _backgroundHighlight, _progressBar,
                 _progressLabel);
DEFINE_COMPONENT(ResistanceInfoPopup, _baseNode, _header, _infoButton, _items);

using L10N::T::_;
using L10N::T::Format;
using Shared::Region::Biome;

namespace {

constexpr int CapTooltipWidth = 320;
/// What the cap tooltip takes beside the header: itself, its arrow and the screen's margin.
constexpr float CapTooltipRoom = CapTooltipWidth + 24;
constexpr float CapTooltipSeconds = 10;

// The bool exists for its initialiser, which registers the icons during static initialisation so
// that FillData can look them up. Register therefore must not rely on static objects of other
// source files having been built already.
const bool climateIcons = IconMap::Register({{Biome::TemperateForest, "icon_biome_temperate"},
                                             {Biome::TropicalForest, "icon_biome_tropical"},
                                             {Biome::Desert, "icon_biome_desert"},
                                             {Biome::Tundra, "icon_biome_tundra"},
                                             {Biome::SnowField, "icon_biome_snowfield"},
                                             {Biome::Grassland, "icon_biome_grassland"},
                                             {Biome::SwampMud, "icon_biome_swamp"},
                                             {Biome::Volcanic, "icon_biome_volcanic"}});

} // namespace

void ResistanceInfo::Set(Biome climate, const std::string& name, const std::string& icon, int level, int current,
                         int needed, float rate, bool highlighted) {
    // A need below 1 gives an empty bar instead of a division by zero; 150 of 600 gives 0.25.
    const float ratio = needed >= 1 ? static_cast<float>(current) / static_cast<float>(needed) : 0.f;
    const auto* constants = Yaml::Constants::Instance();
    // From the highest level on, the bar is full and yellow and reads 100 percent whatever the
    // experience. Without constants no level counts as the highest, and the plain ratio is shown.
    const bool atTop = constants && level >= constants->MaxLevels.Resistance;
    _progressBar->SetColor(atTop ? PresetColor::UIYellow : PresetColor::ProgressBarBlue);
    _progressBar->SetFillAmount(atTop ? 1.f : ratio);
    _progressLabel->SetText(atTop ? Format("{0:P0}", 1) : Format("{0:P0}", ratio));
    _weatherIcon->SetSprite(icon);
    _iconHightlight->SetActive(highlighted);
    _backgroundHighlight->SetActive(highlighted);

    const std::string climateName = LocalizeUtil::Get(climate);
    const std::string comment =
        Format("{0}\n\n[size=20][D4CEBEBE]{1}\n{2}[-][/size]\n\n{3}\n{4}",
               _("<em>{0} 기후</em>에서 피로도 소모량이 감소합니다. <em>{0} 기후</em>에서만 <em>경험치</em>를 얻을 수 "
                 "있습니다.",
                 climateName),
               _("다음 레벨까지 필요한 경험치"), Format("({0:N0}/{1:N0})", current, needed), _("현재 경험치 획득 비율"),
               _("경험치 <em>{0:P0}</em> 획득중", rate));
    // The explanation built above is nested in the key's help tag along with the title, so the
    // whole row label, help included, travels as one string.
    const std::string key =
        Format("{0}  <help>title={1},comment={2},width=340,sign=1,direction=horizontal</help>",
               highlighted ? Format("<em>{0}</em>", name) : name, Format("<em>{0}</em>", name), comment);
    _labels->Set(key, Format("<em>{0}</em>", LocalizeUtil::FormatLevel(level)));
}

void ResistanceInfoPopup::OnAwake() {
    TooltipBase::OnAwake();
    _itemPool.BaseObject = _baseNode.Get();
    _itemPool.UseBase = true;
    _itemPool.Init();
}

void ResistanceInfoPopup::OnEnable() {
    TooltipBase::OnEnable();
    auto statistics = StatisticsSystem::Instance();
    // A cap update matters as much as a level change: it alters the rate shown in the rows and
    // whether the header offers the countdown.
    statistics->ResistanceExpCapUpdated.Add(this, &ResistanceInfoPopup::FillData);
    statistics->StatisticsUpdated.Add(this, &ResistanceInfoPopup::FillData);
}

void ResistanceInfoPopup::OnDisable() {
    // The statistics system may already be gone when the popup is disabled, so it is checked
    // before the handlers are removed.
    if (StatisticsSystem::HasInstance()) {
        StatisticsSystem::Instance()->ResistanceExpCapUpdated.RemoveAll(this);
        StatisticsSystem::Instance()->StatisticsUpdated.RemoveAll(this);
    }
    TooltipBase::OnDisable();
}

void ResistanceInfoPopup::FillData() {
    // Without a region the comparison value is Invalid, so the listed climates such as Desert or
    // Tundra are not highlighted.
    const Biome here = GameManager::Region ? GameManager::Region->MajorBiome() : Biome::Invalid;
    const auto* constants = Yaml::Constants::Instance();
    const auto& statistics = *StatisticsSystem::Instance();
    bool explained = false;
    // Each fill may attach a handler again, so the old one goes first. Otherwise repeated updates
    // would pile them up and one click would open several tooltips, some for a climate already
    // left.
    PointerEvents::Get(_header->GetNode())->Clicked.RemoveAll(this);
    // Rows are taken between BeginLoad and EndLoad. If the constants are absent the pair still
    // runs, with no row taken.
    _itemPool.BeginLoad();
    if (constants) {
        for (const auto& [climate, resistance] : constants->Resistance.TypeByBiome) {
            const int level = statistics.GetResistanceLevel(resistance);
            const auto [current, needed] = statistics.GetCurrentAndMaxResistanceExp(resistance);
            const bool highlighted = climate == here;
            _itemPool.GetNext()->Set(climate, _("신체 {0} 레벨", L10N::T::GetName(resistance)), IconMap::Get(climate),
                                     level, current, needed, statistics.GetResistanceExpCap(resistance).ExpRate,
                                     highlighted);
            // Only a server that caps the day's gain says when the cap resets; a local island caps nothing, and
            // a tooltip of that time would show an empty box.
            if (!highlighted || !HasCapTime(resistance)) continue;
            explained = true;
            // The resistance is copied into the handler because the click comes long after the
            // loop's reference has ended.
            PointerEvents::Get(_header->GetNode())->Clicked.Add(this, [this, type = resistance](Node*) {
                ShowCapTooltip(type);
            });
        }
    }
    // The mark follows the same flag as the click handler, so it shows only when a click would do
    // something.
    _infoButton->SetActive(explained);
    _itemPool.EndLoad();
}

// The test is strict: a reset at 5000 counts while the predicted server time is 4400, but no
// longer at 5000. A time already past means there is nothing to count down to.
bool ResistanceInfoPopup::HasCapTime(Shared::Ability::Derived resistance) {
    return StatisticsSystem::Instance()->GetResistanceExpCap(resistance).ExpiresAt >
           Connections::Frontend().GetPredictedServerTime();
}

void ResistanceInfoPopup::ShowCapTooltip(Shared::Ability::Derived resistance) {
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    // The time is copied into the countdown, so a tooltip already open keeps running to the reset
    // known when it was clicked.
    const double expiresAt = StatisticsSystem::Instance()->GetResistanceExpCap(resistance).ExpiresAt;
    tooltip->Set(SyncString(SyncString::UpdateDelegate{
                     this,
                     [expiresAt](std::string& text, float& period) {
                         SyncString::UpdateRemainTimeMsg(
                             expiresAt, "신체 저항 레벨의 경험치는 일일 획득량이 제한됩니다.\n초기화까지 남은 시간 {0}",
                             text, period, {}, 2, "sec");
                     }}),
                 SyncString(), SyncString(), CapTooltipWidth);
    // Beside the header, to its right; where the popup leaves no room there, as in portrait where it spans the
    // screen, pushed back into the screen the tooltip would cover the header's mark and the first row's level, so it
    // opens above or below the header instead.
    const bool fitsBeside = RoomRightOfHeader() >= CapTooltipRoom;
    // The room needed is 320 + 24 = 344: with 360 free the tooltip opens to the right, with 300 it
    // goes vertical and Sign 0 names no fixed side.
    tooltip->Direction = fitsBeside ? TooltipDirection::Horizontal : TooltipDirection::Vertical;
    tooltip->Sign = fitsBeside ? 1 : 0;
    tooltip->Show(_header->GetNode(), Vector2(0, 0), CapTooltipSeconds);
}

float ResistanceInfoPopup::RoomRightOfHeader() const {
    const Vector3 edge = UIUtility::ToRootPosition(*_header->GetNode(), {_header->LocalBox().At({1, 0.5f}), 0});
    // The safe area is a fraction of the screen, and subtracting one half measures it from the
    // centre, as the header's edge is. An XMax of 0.95 on a width of 1280 gives 576; with the edge
    // at 200, 376 remains. The result is negative when the header reaches past the safe area.
    const float safeRight = (UIManager::SafeArea().XMax() - 0.5f) * static_cast<float>(UIManager::ScreenWidth());
    return safeRight - edge.x;
}

void ResistanceInfoPopup::UpdateLayout() {
    // The rows are stacked downwards and their total height comes back. Rows of 412.6 with a
    // header of 60 make the popup 413 + 60 = 473 high.
    const float height = UIUtility::WidgetsReposition(_itemPool, *_items, {0, -1});
    if (auto* widget = GetNode()->Get<UIWidget>())
        widget->SetHeight(static_cast<int>(std::round(height)) + _header->GetHeight());
}

} // namespace Tarvish
