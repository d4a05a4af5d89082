// The sections of the structure information's main page, each shown only when the structure's state holds its
// record. They keep nothing: every refresh builds them again from the state, the menus and the tracked inventory.
#include "actors/player/PlayerInfo.h"
#include "actors/structures/Artifact.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "data/items/Tags.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/estates/EstateSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/TagData.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/Connections.h"
#include "net/messages/pets/PetCages.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/keys/KeyValueLabel.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/tags/TagsViewerWidget.h"
#include "ui/framework/effects/items/ItemGradeViewer.h"
#include "ui/screens/structures/ArtifactInfoMainWidget.h"
#include "ui/screens/structures/ArtifactInfoRights.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <cmath>
#include <memory>

namespace Tarvish {

namespace {

using L10N::T::_;
using BuildingState = Shared::Building::BuildingState;
using OwnerType = Shared::Estate::OwnerType;

constexpr int GroupGap = 8;
constexpr int RowSpace = 18;
constexpr Point2 TextPadding{40, 20};
constexpr float CrackPaddingRatio = 0.7f;

// Run for its side effect while statics are initialised: it registers the display names that
// FillFarming later gets through GetName.
const bool fitnessNamed = L10N::T::NameEnumerators({{Shared::Etc::Fitness::Bad, "나쁨"},
                                                    {Shared::Etc::Fitness::Normal, "보통"},
                                                    {Shared::Etc::Fitness::Good, "좋음"},
                                                    {Shared::Etc::Fitness::Excelent, "최적"}});

// The span is half open: a crack active since 100 until 200 counts at 100 but no longer at 200.
// Without a start it is never active, and without an end it stays active.
bool IsCrackActive(const Messages::Crack& crack, double at) {
    return crack.ActivatedSince && *crack.ActivatedSince <= at && (!crack.ActivatedUntil || *crack.ActivatedUntil > at);
}

// Ids without tag data are dropped, or shown raw in a debug build. The result can therefore be
// shorter than the input or empty, which FillInventory tests before it adds a row.
std::vector<std::string> TagNames(const std::vector<std::string>& ids) {
    std::vector<std::string> names;
    for (const std::string& id : ids) {
        if (const Yaml::Tag* tag = Yaml::TagYaml::Get(id))
            names.push_back(tag->Name.ToString());
        else if (Debug::IsDebugBuild())
            names.push_back(id);
    }
    return names;
}

// Cuts whitespace at the end only, such as the newline that the list-building loops leave after
// their last line. isspace is undefined for negative values other than EOF, and bytes of Korean
// UTF-8 text can be negative as char, hence the cast.
std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

// Complexity is a whole number, so the test means exactly zero: 0 gives the plain factor, while 1
// or -1 puts it in the alert style. Only the factor is printed.
std::string StatFactorText(int factor, int complexity) {
    return L10N::T::Format(std::abs(complexity) < 1 ? "{0} [icon=icon_information]"
                                                    : "<alert>{0}</alert> [icon=icon_information]",
                           factor);
}

} // namespace

// The tracked inventory may still belong to another structure. Then this call only asks for the
// warehouse of this one and adds no row; the categories show on a refresh that finds this EntityId
// as the owner.
void ArtifactInfoMainWidget::FillWarehouse() {
    const auto entry = Interactions.find(Interaction::UseWarehouse);
    if (entry == Interactions.end() || entry->second.Disabled) return;
    InventorySystem& inventories = *InventorySystem::Instance();
    const Inventory& tracked = inventories.TrackingInventory();
    if (tracked.OwnerId != _artifact->EntityId) {
        inventories.SetWarehouseInventory(*_artifact);
        return;
    }
    std::vector<std::string> sections;
    for (const auto& [name, count] : tracked.Categories)
        // The owner names the sections: their words show as typed.
        sections.push_back(L10N::T::Format("{0} <weak>({1})</weak>", EscapeMarkup(name), count));
    if (!sections.empty()) GetInfoLabel()->Set(_("{0:l:{}|, }", sections), {});
}

void ArtifactInfoMainWidget::FillEffector() {
    const auto& effector = _artifact->ArtifactState.Effector;
    if (effector) GetInfoLabel()->Set(_("남은 사용 횟수"), _("{0}회", effector->RemainCount));
}

void ArtifactInfoMainWidget::FillOccupiedWarning() {
    if (_artifact->BuildState() == BuildingState::Occupied)
        AddTextLabel(_("[icon=icon_make_alert] 기간 내에 건설하지 않으면 재료가 모두 사라집니다."), TextPadding);
}

// Left out altogether when MaxHelperCount is below 1. The count is coloured once the places are
// full: 2 of 3 is plain, 3 of 3 is coloured.
void ArtifactInfoMainWidget::FillPostprocess() {
    const auto& postprocess = _artifact->ArtifactState.Postprocess;
    if (!postprocess || postprocess->MaxHelperCount < 1) return;
    const int helpers = static_cast<int>(postprocess->Helpers.size());
    GroupStart();
    GetRawInfoLabel()->Set(_("마무리 참여 인원"),
                           _(helpers < postprocess->MaxHelperCount ? "{0} / {1}명" : "[9E0B0F]{0} / {1}명[-]", helpers,
                             postprocess->MaxHelperCount));
    AddSpace(GroupGap);
    if (helpers > 0) FillPlayerNames(*GetRawInfoLabel(), postprocess->Helpers);
    AddSpace(RowSpace);
}

void ArtifactInfoMainWidget::FillFarming() {
    const auto& farming = _artifact->ArtifactState.Farming;
    if (!farming) return;
    // Taken once per refresh, so the harvest time does not count down by itself, unlike the
    // SyncString texts further down.
    const double remaining = farming->GrowsUntil - Connections::Frontend().GetPredictedServerTime();
    // Three cases: with no time left the crop is ready, time left is formatted down to minutes,
    // and when the formatter returns nothing for what is left, the text says that the harvest is
    // near.
    std::string harvest = _("수확 가능");
    if (remaining > 0) {
        harvest = TimedeltaFormatter::Format(remaining, 2, "min");
        if (harvest.empty()) harvest = _("곧 수확 가능");
    }
    // The row shows y - x, so 3.5 and 5.0 give 1.5; once x reaches y it reads as sufficient
    // instead of a zero or negative amount.
    const Vector2 water = farming->Water;
    const std::string booster = farming->AppliedCropBooster.empty()
                                    ? _("없음")
                                    : TagData::GetTagNameWithLevel(farming->AppliedCropBooster, farming->BoosterLevel);
    // N_ only marks the words for translation; the lookup happens in the loop below through _. The
    // fertilizer amount is rounded down, so 2.9 shows as 2.
    const std::pair<const char*, std::string> rows[] = {
        {L10N::T::N_("작물"), farming->PlantName},
        {L10N::T::N_("수확까지"), harvest},
        {L10N::T::N_("필요 물의 양"), water.x >= water.y ? _("충분") : L10N::T::Format("{0:F1}", water.y - water.x)},
        {L10N::T::N_("기후 적합성"), L10N::T::GetName(farming->BiomeFitness)},
        {L10N::T::N_("비옥도"), L10N::T::Format("{0:P0}", farming->FertilizedRatio)},
        {L10N::T::N_("퇴비"), std::to_string(static_cast<int>(std::floor(farming->FertilizerAmount)))},
        {L10N::T::N_("퇴비 효과"), booster},
    };
    GroupStart();
    // The gap goes before each row but the first, so that the group neither starts nor ends with
    // it.
    for (std::size_t index = 0; index < std::size(rows); ++index) {
        if (index > 0) AddSpace(GroupGap);
        GetRawInfoLabel()->Set(_(rows[index].first), rows[index].second);
    }
    AddSpace(RowSpace);
}

void ArtifactInfoMainWidget::FillHome() {
    const auto& home = _artifact->ArtifactState.Home;
    if (!home) return;
    const int residents = static_cast<int>(home->ResidentEntityIds.size());
    GroupStart();
    GetRawInfoLabel()->Set(
        _("수용 인원"),
        L10N::T::Format(residents < home->Capacity ? "{0} / {1}" : "[9E0B0F]{0} / {1}[-]", residents, home->Capacity));
    if (residents > 0) {
        AddSpace(GroupGap);
        FillPlayerNames(*GetRawInfoLabel(), home->ResidentEntityIds);
    }
    AddSpace(RowSpace);
}

// Lists the candidates only while the crack is not active; an active one, or one without
// PotentialBiocoms, adds nothing. The test uses the buffered server time, not the predicted one
// that FillFarming and FillLandowner count from.
void ArtifactInfoMainWidget::FillCrack() {
    const auto& crack = _artifact->ArtifactState.Crack;
    if (!crack || IsCrackActive(*crack, Connections::Frontend().GetBufferedServerTime()) ||
        crack->PotentialBiocoms.empty())
        return;
    KeyValueLabel* heading = GetInfoLabel();
    heading->Set(_("[icon=icon_map_poi_crack] 워프 가능한 군락"), {});
    heading->TopBottomPaddingRatio = CrackPaddingRatio;
    std::string colonies = "[EAEAEA]";
    for (const auto& colony : crack->PotentialBiocoms) colonies += colony + "\n";
    KeyValueLabel* list = GetInfoLabel();
    list->Set(Trimmed(colonies), {});
    list->TopBottomPaddingRatio = CrackPaddingRatio;
}

void ArtifactInfoMainWidget::FillSprinklable() {
    const auto& sprinkler = _artifact->ArtifactState.Sprinkler;
    if (!sprinkler) return;
    GroupStart();
    GetRawInfoLabel()->Set(_("사용 횟수"),
                           L10N::T::Format("{0}/{1}", sprinkler->ChargeCount, sprinkler->ChargeCapacity));
    AddSpace(GroupGap);
    GetRawInfoLabel()->Set(_("충전 주기"), TimedeltaFormatter::Format(sprinkler->ChargeDelay, 2, "sec"));
    AddSpace(GroupGap);
    GetRawInfoLabel()->Set(_("급수량"), std::to_string(sprinkler->SprinkleWaterCount));
    // FertilizerInventory is the right-hand number of the row, its capacity; below 1 there is
    // nothing to count against, so the row is left out.
    if (sprinkler->FertilizerInventory >= 1) {
        AddSpace(GroupGap);
        GetRawInfoLabel()->Set(_("비료"),
                               L10N::T::Format("{0}/{1}", sprinkler->FertilizerCount, sprinkler->FertilizerInventory));
    }
    AddSpace(RowSpace);
}

// The three rows are independent, and each is left out when it has nothing to say. The velocity is
// a fraction printed as a percentage, so 0.3 reads as 30%.
void ArtifactInfoMainWidget::FillInventory() {
    const auto& inventory = _artifact->ArtifactState.Inventory;
    if (!inventory) return;
    if (const auto names = TagNames(inventory->StorableTags); !names.empty())
        GetInfoLabel()->Set(_("보관 물품 종류"), _("{0:l:{}|, }", names));
    if (const auto names = TagNames(inventory->UnstorableTags); !names.empty())
        GetInfoLabel()->Set(_("보관 불가 품목"), _("{0:l:{}|, }", names));
    if (inventory->ReduceDurabilityVelocity > 0)
        GetInfoLabel()->Set(_("내구도 감소 완화 정도"), L10N::T::Format("{0:p0}", inventory->ReduceDurabilityVelocity));
}

void ArtifactInfoMainWidget::AddCageInfo(int used, int capacity) {
    GroupStart();
    GetRawInfoLabel()->Set(_("축사 공간"), L10N::T::Format("<weak>{0}</weak> / {1}", used, capacity));
    AddSpace(RowSpace);
}

// The records hold the free space, so the used part is Size less RemainSize: a size of 10 with 4
// remaining shows 6 / 10. Cage can hold different record types, so it is tried as each one.
void ArtifactInfoMainWidget::FillCage() {
    const auto& state = _artifact->ArtifactState;
    if (state.DomesticCage)
        AddCageInfo(state.DomesticCage->Size - state.DomesticCage->RemainSize, state.DomesticCage->Size);
    if (const auto* cage = state.Cage.As<Messages::Cage>()) AddCageInfo(cage->Size - cage->RemainSize, cage->Size);
    if (const auto* cage = state.Cage.As<Messages::GrowCage>()) AddCageInfo(cage->Size - cage->RemainSize, cage->Size);
}

void ArtifactInfoMainWidget::FillCatapult() {
    const auto& catapult = _artifact->ArtifactState.Catapult;
    if (catapult)
        GetInfoLabel()->Set(
            _("투척물"), L10N::T::Format("{0} / {1}", catapult->RemainedProjectilesSize, catapult->MaxProjectilesSize));
}

// Only blueprints with the Landowner component get this, and only while the estate is protected.
// The IsProtected test must stay ahead of the read of ProtectedUntil, which is dereferenced
// without a check of its own.
void ArtifactInfoMainWidget::FillLandowner() {
    const auto& components = _artifact->Blueprint.Components();
    if (std::ranges::find(components, "Landowner") == components.end()) return;
    const auto estate = _artifact->GetEstateInfo();
    if (!estate || !EstateLicenseExtension::IsProtected(estate->License)) return;
    const double until = *estate->License.ProtectedUntil;
    GetInfoLabel()->Set(
        _("보호기간 종료까지 남은 시간"),
        SyncString(SyncString::UpdateDelegate{this, [until](std::string& text, float& period) {
                                                  const double left =
                                                      until - Connections::Frontend().GetPredictedServerTime();
                                                  text = TimedeltaFormatter::Format(left, 2, "sec");
                                                  // max keeps fmod from dividing by 0. With 125.5
                                                  // seconds left and a unit of 60 the period is 5.5,
                                                  // the moment at which the shown minutes change; once
                                                  // the time is up it is 0.
                                                  const int unit = std::max(1, TimedeltaFormatter::CurrentMinUnit());
                                                  period = left > 0 ? static_cast<float>(std::fmod(left, unit)) : 0;
                                              }}));
    GetInfoLabel()->Set(
        _("보호 기간이 종료되면 화물 워프홀은 동작을 정지합니다. 전쟁에서 일정 기간 방어에 성공하면 다시 "
          "보호 기간이 됩니다."),
        {});
}

void ArtifactInfoMainWidget::FillDefensive() {
    const auto& defensive = _artifact->ArtifactState.Defensive;
    if (!defensive) return;
    GroupStart();
    GetRawInfoLabel()->Set(_("공격력"), std::to_string(defensive->Atk));
    AddSpace(GroupGap);
    GetRawInfoLabel()->Set(_("공격 주기"), _("{0}초", L10N::T::Format("{0:F1}", defensive->LoadTime)));
    AddSpace(GroupGap);
    GetRawInfoLabel()->Set(_("공격 사거리"), L10N::T::Format("{0:F0}", defensive->AtkRange));
    AddSpace(RowSpace);
}

void ArtifactInfoMainWidget::FillWarpAccelerator() {
    const auto& accelerator = _artifact->ArtifactState.Warpaccelerator;
    if (!accelerator) return;
    using Status = Shared::Accelerator::AcceleratorStatus;
    // Only two states give an end time. RiftInactivated takes StatusUntil as it is, even when it
    // is empty; End counts InactivateTime on from it, so 1000 and 600 give 1600. Without a time no
    // text is added.
    std::optional<double> until;
    if (accelerator->Status == Status::RiftInactivated) {
        until = accelerator->StatusUntil;
    } else if (accelerator->Status == Status::End && accelerator->StatusUntil) {
        until = *accelerator->StatusUntil + Yaml::Constants::Instance()->WarpAccelerator.InactivateTime;
    }
    if (!until) return;
    const double at = *until;
    AddTextLabel(SyncString(SyncString::UpdateDelegate{
                     this,
                     [at](std::string& text, float& period) {
                         SyncString::UpdateRemainTimeMsg(at, "<em>{0}</em> 후 워프 가속기 설치 가능", text, period);
                     }}),
                 TextPadding);
}

void ArtifactInfoMainWidget::FillTags() {
    std::vector<TagData> tags;
    for (const auto& tag : _artifact->Tags()) {
        if (auto data = TagData::Create(tag.Id, tag.Level)) tags.push_back(std::move(*data));
    }
    const bool shown = _tagsViewer->Set(tags);
    _tagsWidget->GetNode()->SetActive(shown);
    // The viewer outlives the refresh, so it gets an empty span when no tags are shown, which
    // clears the marks of the structure shown before.
    _gradeViewer->Set(shown ? std::span<const TagData>(tags) : std::span<const TagData>(), 0, false, 0);
    // Tags of neutral grade draw no mark: the head keeps no empty row for them under the title.
    _gradeViewer->GetNode()->SetActive(_gradeViewer->MarkCount() > 0);
    if (!shown) return;
    AddSeparator();
    _scrollView->Widgets.emplace_back(_tagsWidget.Get());
}

// Structures that are not completed show no stats. One that can be entered lists both totals, even
// at 0, with the complexity warning; any other lists only the stats that are not 0, without it. A
// click on a row raises ArtifactStatsInfoClicked with the type of that stat.
void ArtifactInfoMainWidget::FillStats() {
    const auto& stats = _artifact->ArtifactState.Stats;
    if (!stats || _artifact->BuildState() != BuildingState::Completed) return;
    const Callback<> comfort{this, [this] { ArtifactStatsInfoClicked.Raise(StatsType::Comfort); }};
    const Callback<> antibacterial{this, [this] { ArtifactStatsInfoClicked.Raise(StatsType::Antibacterial); }};
    if (_artifact->IsEnterable()) {
        GetInfoLabel(comfort)->Set(_("총 안락함"), StatFactorText(stats->Comfort.Factor, stats->Comfort.Complexity));
        GetInfoLabel(antibacterial)
            ->Set(_("총 항균력"), StatFactorText(stats->Antibacterial.Factor, stats->Antibacterial.Complexity));
        return;
    }
    constexpr const char* Help = "{0}[icon=img_loading_unknown_question2]";
    if (stats->Comfort.Factor != 0)
        GetInfoLabel(comfort)->Set(L10N::T::Format(Help, _("안락함")), std::to_string(stats->Comfort.Factor));
    if (stats->Antibacterial.Factor != 0)
        GetInfoLabel(antibacterial)
            ->Set(L10N::T::Format(Help, _("항균력")), std::to_string(stats->Antibacterial.Factor));
}

// The rights section and the manage button outlive the refresh, so each path has to turn them on
// or off; otherwise they would keep the state of the structure shown before. Owner types that the
// switch does not list end up hidden.
void ArtifactInfoMainWidget::FillArtifactRights() {
    const auto estate = _artifact->GetEstateInfo();
    const auto hide = [this] {
        _rightsWidget->GetNode()->SetActive(false);
        _manageButton->GetNode()->SetActive(false);
    };
    if (!estate || !Access) return hide();
    switch (estate->OwnerType()) {
    case OwnerType::Player:
    case OwnerType::ClanEstate:
    case OwnerType::ClanWarphole:
    case OwnerType::PersonalPlayer: {
        AddSeparator();
        _manageButton->GetNode()->SetActive(Access->Others && EstateSystem::IsAdmin(estate.get()));
        const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(_artifact->BlueprintId);
        _rightsWidget->GetNode()->SetActive(true);
        _rightsWidget->Set(*Access, estate, blueprint && blueprint->HasComponent("Secured"));
        _scrollView->Widgets.emplace_back(&_rightsWidget->Widget());
        break;
    }
    default: hide();
    }
}

// Fills the row with one name per line once the last id has been answered, so a single missing
// answer keeps it blank. Answers may come in any order: each goes to the slot of its id, which
// keeps the order of ids, and a repeated id gets a line of its own.
void ArtifactInfoMainWidget::FillPlayerNames(KeyValueLabel& row, const std::vector<std::string>& ids) {
    row.Set({}, {});
    struct Names {
        std::vector<std::string> Lines;
        std::size_t Answered = 0;
    };
    auto names = std::make_shared<Names>();
    // Sized before the first request: an answer given at once must already have its slot, and the
    // number of lines decides when the list is complete.
    names->Lines.resize(ids.size());
    Ref<KeyValueLabel> target(&row);
    // The rows are lent out again by every refresh, to another structure's sections too: names that come in after
    // the next refresh would land on whatever row took this one's place.
    const unsigned fill = _fillCount;
    for (std::size_t index = 0; index < ids.size(); ++index) {
        PlayerInfoManager::Instance()->RequestPlayerInfo(
            ids[index], {this, [this, names, index, target, fill](const PlayerInfoManager::Info& info) {
                             names->Lines[index] = info->Valid ? EscapeMarkup(info->Name) : _("알수없음");
                             // The increment has to stay first in the test so that each answer
                             // counts. The row is then left alone while answers are outstanding,
                             // when it is gone, or when a later refresh has begun.
                             if (++names->Answered < names->Lines.size() || !target || fill != _fillCount) return;
                             std::string text;
                             for (const auto& line : names->Lines) text += line + "\n";
                             target->SetValue(Trimmed(text));
                             // Names that arrive during the fill leave the layout to it. Later
                             // ones must lay out the row themselves and report it, as the added
                             // lines change its height.
                             if (_isFillData) return;
                             target->UpdateLayout(target->Widget().Width());
                             LayoutUpdated.Raise(false);
                         }});
    }
}

} // namespace Tarvish
