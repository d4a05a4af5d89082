/*
 * Shows one pet in full: level, experience, load, speed, condition or cage, battle values, tags
 * and the button with what can be done to it. Set copies the pet and the lists it came from and
 * fills every part from these copies; a press on the button raises an event with the action and
 * the pet, and carrying it out is left to the listener. Bars work out their ratio anew in each
 * update from a gauge or a time span, while texts are refreshed by delegates at their own pace.
 * The cage's region is asked of the map system and may arrive later than the rest.
 */
#include "ui/screens/pets/PetInfoWidget.h"

#include "actors/pets/PetManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/islands/RegionTemplates.h"
#include "data/items/Tags.h"
#include "data/pets/Pets.h"
#include "engine/scene/Node.h"
#include "logic/map/MapSystem.h"
#include "net/Connections.h"
#include "net/messages/map/Regions.h"
#include "ui/framework/controls/buttons/DefaultMultipleActionButton.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/tags/TagsViewerWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/screens/map/MapPositionParser.h"
#include "ui/screens/map/sailing/RoutesViewer.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PetGaugeViewerWidget, _gaugeSprite, _ratioLabel);
DEFINE_COMPONENT(PetCageRegionInfoWidget, _titleLabel, _regionLabel, _regionSprite, _biomeSprite);
DEFINE_COMPONENT(PetInfoWidget, _levelLabel, _expGaugeViewer, _containerSizeLabel, _speedLabel, _infosScrollView,
                 _statArea, _lifeLabel, _agingLabel, _hungryLabel, _lifeValueLabel, _agingValueLabel, _hungryValueLabel,
                 _lifeGaugeViewer, _agingGaugeViewer, _hungryGaugeViewer, _attackForbiddenArea, _attackForbiddenLabel,
                 _battleStatsArea, _attackLabel, _defenceLabel, _accuracyLabel, _attackValueLabel, _defenceValueLabel,
                 _accuracyValueLabel, _tagsArea, _tagsViewer, _petCageRegionInfoWidget, _actionButton);

using L10N::T::_;
using Derived = Shared::Ability::Derived;
using PetAction = PetInfoWidget::PetAction;

namespace {

// Run as a static is initialised, so that GetName knows the actions before any button asks. The
// grazing popup of the pet screen takes its button text from here too.
const bool named = L10N::T::NameEnumerators({{PetAction::None, "소환불가"},
                                             {PetAction::Spawn, "소환하기"},
                                             {PetAction::Return, "소환해제"},
                                             {PetAction::Reinify, "귀속해제"},
                                             {PetAction::Release, "풀어주기"},
                                             {PetAction::RevertRank, "등급 초기화"},
                                             {PetAction::PutInToStorage, "방목하기"},
                                             {PetAction::TakeOutFromStorage, "데려오기"}});

// Seconds between two refreshes of a gauge's text.
constexpr float GaugeTextPeriod = 0.1f;
/// World units of a tile's side.
constexpr float TileSize = 200;
constexpr int AgingTooltipWidth = 400;
constexpr float TooltipSeconds = 60;
constexpr int TooltipScreenMargin = 10;

// The server's clock as predicted here, because the times it is compared with come in the server's
// messages.
double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

/// "current/max" of a gauge, refreshed while it changes.
SyncString GaugeText(const Gauge& gauge, const Owner* owner) {
    // A missing gauge gets a fixed text with 0 and no maximum, and needs no refreshing.
    if (gauge.IsNone()) return L10N::T::Format("{0}/<weak>{1}</weak>", 0, "");
    // The delegate keeps its own copy of the gauge and asks it for its value at each refresh. Both
    // numbers are cut to whole ones, so 99.9 shows as 99.
    return SyncString::UpdateDelegate{owner, [gauge](std::string& text, float& period) {
                                          text = L10N::T::Format("{0}/<weak>{1}</weak>", int(gauge.Get()),
                                                                 int(gauge.Max()));
                                          period = GaugeTextPeriod;
                                      }};
}

/// The lifespan left; a grazing pet's stands still at the time it went out.
SyncString AgingText(const Messages::PetStats& stat, const Owner* owner) {
    const auto grazedAt = stat.GrazedAt;
    const double until = stat.AgingUntil;
    const auto aged = [] { return L10N::T::Format("<alert>{0}</alert>", _("노화됨")); };
    // A lifespan already over gets a plain text with no delegate behind it.
    if (until - grazedAt.value_or(Now()) <= 0) return aged();
    return SyncString::UpdateDelegate{owner, [grazedAt, until, aged](std::string& text, float& period) {
                                          // The time of going out stands in for the present: with
                                          // an end at 1000 and grazing since 400, 600 remain
                                          // however late it is. A pet that does not graze has 300
                                          // left at 700.
                                          const double remaining = until - grazedAt.value_or(Now());
                                          if (remaining <= 0) {
                                              text = aged();
                                              // A period of 0 goes with a text that will not
                                              // change any more; the frozen lifespan below uses it
                                              // as well.
                                              period = 0;
                                              return;
                                          }
                                          text = TimedeltaFormatter::Format(remaining, 2, "sec");
                                          period = grazedAt ? 0 : TimedeltaFormatter::NextPeriod(remaining);
                                      }};
}

} // namespace

// ---- The bar ----

void PetGaugeViewerWidget::Set(float ratio) {
    // Without this, the next OnUpdate would overwrite the given ratio from a gauge or time span
    // set earlier.
    ClearArguments();
    SetRatio(ratio);
}

// Gauge and time span exclude each other, so each setter drops the other's source. The bar is
// updated at once and does not show the former pet's value until the next frame.
void PetGaugeViewerWidget::Set(const Gauge& gauge) {
    _timer.reset();
    _gauge = gauge;
    UpdateGaugeValue();
}

// The bar empties from `since` to `until`; with `freezeAt` it stands as it was at that time.
void PetGaugeViewerWidget::Set(double since, double until, std::optional<double> freezeAt) {
    _gauge.reset();
    _timer = {since, until};
    _timerFreezeAt = freezeAt;
    UpdateGaugeValue();
}

void PetGaugeViewerWidget::ClearArguments() {
    _gauge.reset();
    // `_timerFreezeAt` can stay, as it is read only together with a time span, whose setter writes
    // it anew.
    _timer.reset();
}

void PetGaugeViewerWidget::SetRatio(std::optional<float> ratio) {
    // OnUpdate comes through here each time, so sprite and label are touched only when the ratio
    // has changed.
    if (ratio == _ratio) return;
    _ratio = ratio;
    RefreshGauge(ratio);
}

void PetGaugeViewerWidget::RefreshGauge(std::optional<float> ratio) {
    if (!ratio) return;
    _gaugeSprite->SetFillAmount(*ratio);
    // The label is optional. It shows whole percents: 0.25 reads as 25.
    if (_ratioLabel) _ratioLabel->SetText(L10N::T::Format("{0:P0}", *ratio));
}

void PetGaugeViewerWidget::UpdateGaugeValue() {
    if (_gauge) {
        SetRatio(std::clamp(_gauge->Ratio(), 0.0f, 1.0f));
    } else if (_timer) {
        const double now = _timerFreezeAt.value_or(Now());
        // Gives the share that is left. From 100 to 300 at 150, a quarter has passed and the bar
        // stands at 0.75. A span of zero or less counts as passed, which leaves the bar empty and
        // avoids the division; times outside the span are clamped to its ends.
        const auto [since, until] = *_timer;
        const double span = until - since;
        const double passed = span > 0 ? (now - since) / span : 1;
        SetRatio(1 - static_cast<float>(std::clamp(passed, 0.0, 1.0)));
    }
}

void PetGaugeViewerWidget::OnUpdate() {
    // With neither a gauge nor a time span set this changes nothing, so a ratio given directly
    // stays.
    UpdateGaugeValue();
}

void PetGaugeViewerWidget::OnDisable() {
    UIWidget::OnDisable();
    // Forgetting the last ratio makes the next one count as new, so the bar is drawn again after
    // it was hidden even if the value is the same.
    _ratio.reset();
}

// ---- The cage ----

void PetCageRegionInfoWidget::OnStart() {
    _titleLabel->SetText(_("축사 위치"));
}

void PetCageRegionInfoWidget::Set(const Messages::CageInfo& cage) {
    // Stored before the request, because SetRegion compares the answer's region with this one.
    _cage = cage;
    // Must be set before the request: an answer from the cache clears it within the call, and the
    // check at the end would otherwise hide a region that has already been shown.
    _isWait = true;
    // The answer may come at once from the map system's cache, or later.
    if (MapSystem::HasInstance())
        MapSystem::Instance()->GetRegion(cage.RegionId, {this, &PetCageRegionInfoWidget::SetRegion});
    // The cage's tile is turned into world units first, 3 becoming 600, as the parser expects a
    // position.
    const Vector2 tile =
        MapPositionParser::PositionToHumaneTile(Vector3(cage.Tile.x * TileSize, 0, cage.Tile.y * TileSize));
    _regionLabel->SetText(
        L10N::T::Format("[icon=icon_map_pinpoint] {0} ({1:0}, {2:0})", std::string(cage.RegionName), tile.x, tile.y));
    if (_isWait) SetWaitRegion();
}

// The pictures are made transparent until the region is known; the label needs no waiting, since
// name and tile come with the cage.
void PetCageRegionInfoWidget::SetWaitRegion() {
    _regionSprite->SetAlpha(0);
    _biomeSprite->SetAlpha(0);
}

void PetCageRegionInfoWidget::SetRegion(const Messages::Region& region) {
    // A late answer for an earlier pet.
    if (region.Id != _cage.RegionId) return;
    _isWait = false;
    _regionSprite->SetAlpha(1);
    _biomeSprite->SetAlpha(1);
    // A region without a template, or with one the tables do not know, is shown with the layout of
    // the invalid biome.
    const auto* regionTemplate = region.TemplateId.empty() ? nullptr : Yaml::RegionTemplateDict::Get(region.TemplateId);
    const auto biome = regionTemplate ? regionTemplate->MajorBiome() : Shared::Region::Biome::Invalid;
    const RoutesViewer::RegionLayout& shown = RoutesViewer::BiomeLayout(biome);
    _regionSprite->SetColor(shown.Color);
    shown.Sprite.Set(*_biomeSprite);
}

// ---- The panel ----

void PetInfoWidget::Init() {
    // Set calls this each time, and only the first call goes on. Subscribing again would raise
    // each click more than once.
    if (std::exchange(_isInit, true)) return;
    _lifeLabel->SetText(L10N::T::Format("[icon=pet_heart] {0}", _("생명")));
    _agingLabel->SetText(
        L10N::T::Format("[icon=pet_time] {0} <weak>[icon=img_loading_unknown_question2]</weak>", _("수명")));
    PointerEvents::Get(_agingLabel->GetNode())->Clicked.Add(this, &PetInfoWidget::OnClickAgeLabel);
    _hungryLabel->SetText(L10N::T::Format("[icon=pet_energy] {0}", _("활력")));
    _attackForbiddenLabel->SetText(_("공격 불가"));
    _attackLabel->SetText(_("공격"));
    _defenceLabel->SetText(_("방어"));
    _accuracyLabel->SetText(_("명중"));
    _actionButton->Clicked.Add(this, &PetInfoWidget::OnClickAction);
}

void PetInfoWidget::OnClickAction() {
    const int index = _actionButton->Index();
    // The button's index points into `_actions`, which therefore has to keep the order in which
    // UpdateActionButton loaded the button.
    if (index >= 0 && index < static_cast<int>(_actions.size())) PetActionClicked.Raise(_actions[index], _pet);
}

void PetInfoWidget::Set(const Messages::Pet& pet, const Messages::PetsInfo& petsInfo) {
    Init();
    // Compared before `_pet` is overwritten, or no change would ever be seen.
    const bool changed = pet.EntityId != _pet.EntityId;
    _pet = pet;
    _petsInfo = petsInfo;

    _levelLabel->SetText(LocalizeUtil::FormatLevel(pet.Statistics.Level));
    // Where no experience is required the bar stays empty instead of dividing by zero; 30 of 120
    // fills a quarter.
    _expGaugeViewer->Set(pet.Statistics.RequiredExp > 0
                             ? static_cast<float>(pet.Statistics.Exp) / static_cast<float>(pet.Statistics.RequiredExp)
                             : 0.0f);
    _containerSizeLabel->SetText(L10N::T::Format("<weak>[icon=bg_equip_bag]</weak> {0}<weak>/{1:0}</weak>",
                                                 pet.Stat.InventoryUsage,
                                                 PetUtil::GetDerived(pet, Derived::InventoryCapacity)));
    _speedLabel->SetText(
        L10N::T::Format("<weak>[icon=icon_se_charge]</weak> {0}", PetUtil::GetDerived(pet, Derived::Speed)));

    const bool caged = PetUtil::IsCaged(pet);
    // A caged pet shows where its cage is in place of its condition, so the texts of the gauges
    // are filled only for the others.
    _statArea->SetActive(!caged);
    _petCageRegionInfoWidget->GetNode()->SetActive(caged);
    if (caged) {
        _petCageRegionInfoWidget->Set(*pet.CageInfo);
    } else {
        SetGaugeTexts();
    }
    _lifeGaugeViewer->Set(pet.Stat.Life);
    _hungryGaugeViewer->Set(pet.Stat.Hungry);
    // Given the time of going out, the bar stands still for a grazing pet just as the text beside
    // it does.
    _agingGaugeViewer->Set(pet.Stat.AgingSince, pet.Stat.AgingUntil, pet.Stat.GrazedAt);

    SetBattleStats();
    SetTags();
    UpdateActionButton();

    if (changed) {
        _infosScrollView->Reposition(false, true);
    } else {
        _infosScrollView->ResetPosition();
    }
}

void PetInfoWidget::SetGaugeTexts() {
    _lifeValueLabel->SetText(GaugeText(_pet.Stat.Life, this));
    _hungryValueLabel->SetText(GaugeText(_pet.Stat.Hungry, this));
    _agingValueLabel->SetText(AgingText(_pet.Stat, this));
}

void PetInfoWidget::SetBattleStats() {
    // A kind of pet that the tables do not know counts as unable to fight, and its battle values
    // are not filled.
    const auto* row = Yaml::Pets::Get(_pet.EntityType);
    const bool fightable = row && row->IsFightable;
    _attackForbiddenArea->SetActive(!fightable);
    _battleStatsArea->SetActive(fightable);
    if (!fightable) return;
    const auto value = [this](Derived ability) { return L10N::T::Format("{0:0}", PetUtil::GetDerived(_pet, ability)); };
    _attackValueLabel->SetText(value(Derived::Attack));
    _defenceValueLabel->SetText(value(Derived::Defense));
    _accuracyValueLabel->SetText(value(Derived::Accuracy));
}

void PetInfoWidget::SetTags() {
    _tagsViewer->SettingBegin();
    for (const auto& [id, level] : _pet.Stat.Tags) _tagsViewer->AddTagData(id, level);
    // SettingEnd's result decides whether the area for tags is shown at all.
    _tagsArea->SetActive(_tagsViewer->SettingEnd());
}

void PetInfoWidget::UpdateActionButton() {
    _actions.clear();
    const auto* row = Yaml::Pets::Get(_pet.EntityType);
    const bool reinifiable = row && row->IsReinifiable;
    const auto holds = [this](const std::vector<Messages::Pet>& pets) {
        return std::ranges::any_of(pets, [this](const Messages::Pet& pet) { return pet.EntityId == _pet.EntityId; });
    };
    // What a held pet offers, with `call` being either to summon it or to send it back. Releasing
    // from its bond appears only for kinds that allow it.
    const auto heldActions = [&](PetAction call) {
        _actions.push_back(call);
        if (reinifiable) _actions.push_back(PetAction::Reinify);
        _actions.insert(_actions.end(), {PetAction::Release, PetAction::RevertRank, PetAction::PutInToStorage});
    };
    // Asked first, since a pet that is called out may also be in the held list and would then be
    // offered to be summoned again.
    if (PetManager::HasInstance() && PetManager::Instance()->GetPet(_pet.EntityId)) {
        heldActions(PetAction::Return);
    } else if (holds(_petsInfo.Pets.Data)) {
        // A caged pet gets no action, which leaves the button disabled.
        if (!PetUtil::IsCaged(_pet)) heldActions(PetAction::Spawn);
    } else if (holds(_petsInfo.GrazedPets.Data)) {
        _actions.push_back(PetAction::TakeOutFromStorage);
    }
    // Decided before the placeholder goes in, since the list is never empty after it.
    _actionButton->SetDisabled(_actions.empty());
    if (_actions.empty()) _actions.push_back(PetAction::None);
    // Sorted before the button is loaded, so that entry and index agree when it is clicked.
    std::ranges::sort(_actions);
    _actionButton->BeginLoadAction();
    for (const PetAction action : _actions) _actionButton->AddAction(L10N::T::GetName(action));
    _actionButton->EndLoadAction(0);
}

void PetInfoWidget::OnClickAgeLabel(Node* label) {
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set(L10N::T::Format("<em>{0}</em>", _("수명")), PetUtil::GetAgingTooltip(), AgingTooltipWidth, 0);
    // Turned off because the place is set by hand below. The shift into the safe area comes after
    // that, since it corrects the place chosen.
    tooltip->AutoPosition = false;
    tooltip->Show(TooltipSeconds);
    // It stands on the caption it explains, from its left edge, so that the bars below stay in sight.
    if (const auto* widget = label ? label->Get<UIWidget>() : nullptr) tooltip->SetPosition(*widget, {0, 1}, {0, 0});
    tooltip->IntoSafeArea(TooltipScreenMargin);
    tooltip->HideArrow();
}

void PetInfoWidget::OnDisable() {
    UIWidget::OnDisable();
    // With the pet forgotten, the next Set takes even the same pet as a changed one.
    _pet = {};
    _petsInfo = {};
}

} // namespace Tarvish
