/*
 * Carries one placed structure from an empty site to a finished building and on to its removal.
 * Init sets its place, size and models; SetArtifactState then steps through the building states,
 * swapping site tiles, colliders and scaffolding, while UpdateDisplay supplies models, effect and
 * music. Attached components hear of these steps, and for selection, state and display a component
 * that returns true replaces the default handling. Models and tiles load asynchronously, so their
 * callbacks check or refresh what has changed meanwhile. Timers and timed clips are worked out
 * against the predicted server clock.
 */
#include "actors/structures/Artifact.h"

#include "data/constants/Constants.h"

#include "logic/estates/EstateSystem.h"

#include "actors/animation/AnimationSequence.h"
#include "actors/model/AnimatingModel.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/AnimationTimeline.h"
#include "actors/structures/ArtifactComponent.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/ArtifactStateExtension.h"
#include "actors/structures/ArtifactUtil.h"
#include "actors/structures/model/ModelComponent.h"
#include "actors/structures/modular/EnterableArtifact.h"
#include "app/GameManager.h"
#include "app/assets/Asset.h"
#include "app/assets/AssetBundleManager.h"
#include "audio/SoundManager.h"
#include "core/scene/QUtility.h"
#include "core/time/Times.h"
#include "data/items/Tags.h"
#include "data/structures/ArtifactModels.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "logic/building/BuildSystem.h"
#include "logic/timers/Timer.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "render/effects/DamageEffectManager.h"
#include "render/effects/DamagedEffect.h"
#include "render/effects/IntegratedEffect.h"
#include "render/particles/ParticleManager.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/gauges/TimerProgressGauge.h"
#include "ui/screens/structures/ArtifactSiteDecoration.h"
#include "ui/screens/structures/DecorationGroup.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"
#include <random>

namespace Tarvish {
namespace {

using Shared::Building::BuildingState;

constexpr float StoreyHeight = 200;
// A tile is 200 units wide, so an offset of `Size * 100` in the code below is the middle of the
// footprint: 300 for three tiles.
constexpr float TileSize = 200;
constexpr Tarvish::Color BrokenGrey{0.7f, 0.7f, 0.7f, 1};
constexpr float BuildingOpacity = 0.4f;
constexpr std::string_view PostprocessSubject = "postprocess";
const std::string RepairSubject = "repairment";
const std::string CrackSubject = "crack_activated";
/// The site marker floats over the middle of the footprint.
constexpr float SiteMarkerHalfTile = TileSize / 2;
/// Low enough to lie under what stands beside the site, high enough for a pointer from above to meet.
constexpr float SiteColliderHeight = 20;
constexpr const char* MusicParticle = "Particle/Prefabs/Tarvish_01/02_Common/FX_Music_01.prefab";
constexpr float MusicFade = 1;

/// The share of durability below which a finished structure starts to look worn.
constexpr float WornRatio = 0.5f;

/// The events about every structure outlive the structures, but not a new start of the game.
const bool clearsAtReset = [] {
    GameManager::Reset.Add(Forever(), [] {
        Artifact::ArtifactStateChanged.Clear();
        Artifact::ArtifactDisplayChanged.Clear();
    });
    return true;
}();

} // namespace

// ---- Blueprint ----

Point2 ArtifactBlueprint::Size() const {
    // Missing dimensions count as one tile: a size of [3] gives 3 by 1, an empty one 1 by 1.
    const auto& size = Prototype->size;
    return {size.size() > 0 ? size[0] : 1, size.size() > 1 ? size[1] : 1};
}

bool ArtifactBlueprint::Permanent() const {
    return Prototype->permanent;
}

bool ArtifactBlueprint::TransparentSite() const {
    return Prototype->transparent_site;
}

std::string ArtifactBlueprint::Name() const {
    return Recipe ? Recipe->name.ToString() : std::string();
}

const std::vector<std::string>& ArtifactBlueprint::Components() const {
    return Prototype->components;
}

std::optional<ArtifactBlueprint> ArtifactBlueprint::OfEntityType(int entityType) {
    const auto* prototype = Yaml::ArtifactPrototypeDict::Get(entityType);
    const auto* recipe = Yaml::ArtifactPrototypeDict::GetBlueprint(entityType);
    if (!prototype || !recipe) return std::nullopt;
    return ArtifactBlueprint{prototype->name, prototype, recipe};
}

// ---- Structure ----

DEFINE_COMPONENT(Artifact);

Artifact::Artifact() = default;
Artifact::~Artifact() = default;

void Artifact::Init(const ArtifactBlueprint& blueprint, Point2 worldTile, Shared::Etc::Rotation rotation, Point2 size,
                    std::optional<int> floor, std::optional<int> stories, std::optional<bool> hasRoof, int height) {
    // Components must be attached before Init, since they are called at its start and again at its
    // end. WorldTile and EntityId are read from the members, so they must be set beforehand too;
    // the `worldTile` argument only reaches the components.
    for (auto& component : _components) component->PreInit(blueprint.Id, worldTile, rotation, size);
    IntegratedEffect::Precache(BuildingCrashEffect);
    Rotation = rotation;
    BlueprintId = blueprint.Id;
    _tags.clear();
    // Starting from Invalid makes the first real state count as a change, so SetArtifactState runs
    // OnUpdateBuildState for it.
    ArtifactState = Messages::ArtifactState{.BuildingState = BuildingState::Invalid};

    Models = std::make_unique<ModelComponent>(GetNode(), ArtifactUtil::StableHash(EntityId));
    Models->LoadCompleted.Add(this, &Artifact::Models_LoadCompleted);
    Models->Unloaded.Add(this, &Artifact::Models_Unloaded);

    Blueprint = blueprint;
    // A size with a side below 1 gives way to the blueprint's. It has to be settled before
    // SetStories, which multiplies it into the number of interior slots.
    Size = size.x >= 1 && size.y >= 1 ? size : blueprint.Size();
    _height = height;
    _floor = floor;
    SetStories(stories, hasRoof);

    const Vector3 place = Terrain::Util::TilePositionToClientPosition(WorldTile);
    GetNode()->SetLocalRotation({});
    // On a storey the terrain height is ignored: floor 2 stands at 400.
    GetNode()->SetLocalPosition({place.x, _floor ? *_floor * StoreyHeight : place.y, place.z});
    // Called here as well because SetStories returns before its own call when the storeys have not
    // changed.
    UpdateCollider();
    if (KeepsGroundSite())
        MakeGroundSite();
    else if (_floor)
        RemoveGroundSite();
    for (auto& component : _components) component->PostInit(blueprint.Id, worldTile, rotation, size);
}

Artifact::Interaction Artifact::InteractionType() const {
    return BuildCompleted() ? _interactionType : Interaction::Normal;
}

void Artifact::RaiseInteractionType(Interaction interaction) {
    // Relies on the order of the enum values: the highest one asked for wins, whichever component
    // came first.
    if (interaction > _interactionType) _interactionType = interaction;
}

int Artifact::Height() const {
    int height = _height;
    for (const auto& component : _components) height = std::max(height, component->Height());
    return height;
}

std::string Artifact::LocalizedName() const {
    if (!ArtifactState.ChangedName.IsNone()) return ArtifactState.ChangedName;
    return Blueprint.Recipe ? Blueprint.Name() : std::string();
}

Vector2 Artifact::CenterTile() const {
    return WorldTile.ToVector2() + Size.ToVector2() * 0.5f;
}

bool Artifact::IsEnterable() const {
    return ArtifactManager::IsEnterable(*this);
}

bool Artifact::IsIgnoreWaterDepth() const {
    return std::ranges::any_of(_components, &ArtifactComponent::IsIgnoreWaterDepth);
}

Vector3 Artifact::Center() const {
    return Terrain::Util::TilePositionToClientPosition(CenterTile()) + Axis::Up * (_floor.value_or(0) * StoreyHeight);
}

Vector3 Artifact::InteractionPosition() const {
    Vector3 position = ImmovableBase::InteractionPosition();
    for (const auto& component : _components) position += component->InteractionPositionOffset();
    return position;
}

float Artifact::InteractionDistance() const {
    // Half the longer side plus a quarter of a tile: 2 by 3 tiles give (3 + 0.5) * 100 = 350.
    return (static_cast<float>(std::max(Size.x, Size.y)) + 0.5f) * 100;
}

std::string Artifact::GetName() const {
    // The first component that has a name wins, so the order of attachment decides; the changed or
    // blueprint name is used when none has one.
    for (const auto& component : _components) {
        if (auto name = component->GetName()) return *name;
    }
    return LocalizedName();
}

void Artifact::Select(bool isSelected) {
    if (auto* marker = _siteMarker ? _siteMarker->Get<ArtifactSiteDecoration>() : nullptr) marker->Visible(!isSelected);
    bool handled = false;
    // The call stands left of `||` so that it runs for each component even after one has handled
    // it. Swapped round, the rest would no longer be told. OnUpdateState and UpdateDisplay depend
    // on the same order.
    for (auto& component : _components) handled = component->OnSelectArtifact(isSelected) || handled;
    if (!handled) ImmovableBase::Select(isSelected);
}

void Artifact::SetColor(Tarvish::Color color) {
    if (Models) Models->SetColor(color);
}

void Artifact::AddArtifactComponent(std::unique_ptr<ArtifactComponent> component) {
    ArtifactComponent& added = *_components.emplace_back(std::move(component));
    added.SetParent(this);
}

void ArtifactComponent::SetParent(Tarvish::Artifact* artifact) {
    Artifact = artifact;
    // Conflicts between components are settled in different ways: the last non-empty asset path
    // wins, the first non-empty icon wins, and the highest interaction type wins.
    if (const auto path = ConsiteAssetPath(); !path.empty()) artifact->ConsiteAssetPath = path;
    if (const auto path = ScaffoldingAssetPath(); !path.empty()) artifact->ScaffoldingAssetPath = path;
    artifact->RaiseInteractionType(InteractionType());
    if (auto icon = ContextIcon(); artifact->ContextIcon.empty() && !icon.empty()) artifact->ContextIcon = icon;
}

// ---- Storeys and interior slots ----

void Artifact::SetStories(std::optional<int> stories, std::optional<bool> hasRoof) {
    // Set ahead of the early return, so that a change of roof alone is still recorded.
    HasRoof = hasRoof;
    if (Stories.Value() == stories) return;
    const std::optional<int> previous = Stories.Value();
    Stories = stories;
    // A storey built on or taken off: the pointer meets the building as high as it now stands.
    UpdateCollider();

    // One slot per tile per storey: two storeys of 3 by 2 tiles make 12. Without storeys the count
    // is 0.
    const size_t count = static_cast<size_t>(std::max(0, stories.value_or(0) * Size.x * Size.y));
    if (count == (_interiors ? _interiors->size() : 0)) return;
    std::vector<Ref<Artifact>> slots(count);
    if (_interiors) {
        // Slots are laid out storey by storey, so copying the front part keeps the lower storeys
        // in place, and the tail is what stood on those taken off. This holds while Size stays as
        // it was.
        std::copy_n(_interiors->begin(), std::min(count, _interiors->size()), slots.begin());
        std::vector<Ref<Artifact>> dropped(_interiors->begin() + std::min(count, _interiors->size()),
                                           _interiors->end());
        // The new slots are in place before anything is removed, so whatever a removal calls back
        // into sees the shortened list.
        _interiors = std::move(slots);
        for (const Ref<Artifact>& structure : dropped) {
            if (structure && ArtifactManager::HasInstance()) ArtifactManager::Instance()->Remove(structure.Get());
        }
    } else {
        _interiors = std::move(slots);
    }
    // A storey added to or taken from a building that already stood.
    if (previous && stories && BuildCompleted()) BuildSystem::PlayBuildFinished(Center());
}

void Artifact::SetInterior(Point2 pos, int floor, int height, Artifact* structure) {
    if (!_interiors) return;
    // With 3 by 2 tiles, position (1, 1) on floor 1 at height 0 is slot 3 * (1 + 2 * 1) + 1 = 10.
    // `height` addresses the storeys above the base of a tall structure.
    const int index = Size.x * (pos.y + Size.y * (floor + height)) + pos.x;
    if (index < 0 || index >= static_cast<int>(_interiors->size())) return;
    Artifact* displaced = (*_interiors)[index].Get();
    (*_interiors)[index] = structure;
    // A tall structure can fill several slots, but only its base slot reports attaching and
    // detaching, so it does not hear of them once per storey. Writing the same structure again
    // reports nothing.
    if (height == 0 && displaced != structure) {
        if (structure) structure->OnAttached();
        if (displaced) displaced->OnDetached();
    }
    OnChangeInterior();
}

Artifact* Artifact::GetInterior(Point2 pos, int floor) const {
    if (!_interiors) return nullptr;
    const int index = Size.x * (pos.y + Size.y * floor) + pos.x;
    // The range test is on the index alone, so `pos` must lie within the footprint: on a building
    // 3 wide, (3, 0) would name the same slot as (0, 1).
    if (index < 0 || index >= static_cast<int>(_interiors->size())) return nullptr;
    return (*_interiors)[index].Get();
}

bool Artifact::HasInterior() const {
    return _interiors && std::ranges::any_of(*_interiors, [](const Ref<Artifact>& slot) { return bool(slot); });
}

bool Artifact::IsOccupiablePos(Point2 pos) const {
    if (!_interiors) return false;
    // Mixing a table entry with an empty temporary makes this a copy, whose life the reference
    // extends to the end of the function.
    const auto& banned = Blueprint.Prototype ? Blueprint.Prototype->unoccupiable_tiles
                                             : decltype(Blueprint.Prototype->unoccupiable_tiles){};
    if (banned.empty()) return true;
    // Back into the blueprint's unturned frame. The far edge is the size less one: mirrored from the size itself,
    // the near corner would fall outside the footprint.
    const Point2 last = Size - Point2::one;
    // Size is the turned one. A blueprint of 3 by 2 at a quarter turn covers 2 by 3, so `last` is
    // (1, 2), the near corner (0, 0) maps to (0, 1) and the far corner (1, 2) to (2, 0).
    Point2 mapped = pos;
    switch (Rotation) {
    case Shared::Etc::Rotation::Quarter: mapped = {pos.y, last.x - pos.x}; break;
    case Shared::Etc::Rotation::Half: mapped = {last.x - pos.x, last.y - pos.y}; break;
    case Shared::Etc::Rotation::ThreeQuarter: mapped = {last.y - pos.y, pos.x}; break;
    default: break;
    }
    return std::ranges::none_of(banned, [mapped](const std::vector<int>& tile) {
        return tile.size() >= 2 && tile[0] == mapped.x && tile[1] == mapped.y;
    });
}

// ---- Records ----

void Artifact::SetArtifactState(const Messages::ArtifactState& state, double eventTime) {
    const Gauge previousDurability = ArtifactState.Durability;
    const BuildingState previousState = ArtifactState.BuildingState;
    ArtifactState = state;
    // Timers come before the looks: RefreshArtifactLook reads PostProcessTimer to decide whether
    // the building is translucent.
    UpdatePostProcessTimer();
    UpdateArtifactTimer();
    if (ArtifactState.BuildingState != previousState) OnUpdateBuildState();
    OnUpdateState(eventTime);
    ArtifactStateChanged.Raise(this);
    CheckDurabilityChanged(previousDurability, eventTime);
}

void Artifact::UpdatePostProcessTimer() {
    using Logic::Timer::InterruptCondition;
    using Logic::Timer::Timer;
    const auto& postprocess = ArtifactState.Postprocess;
    const bool finishing = BuildState() == BuildingState::Built || BuildState() == BuildingState::Remodeling;
    if (postprocess && finishing) {
        const double now = Connections::Frontend().GetPredictedServerTime();
        // A start time of zero or less means that it starts now. Started at 100, ending at 200 and
        // with the clock at 130, the timer lasts 100 seconds and opens at ratio 0.3.
        const double until = postprocess->EndsAt, since = postprocess->StartedAt > 0 ? postprocess->StartedAt : now;
        if (until > now && until > since) {
            const auto duration = static_cast<float>(until - since);
            const auto ratio = static_cast<float>(now - since) / duration;
            // A running timer is adjusted in place, so its gauge and its Finished handler are not
            // made twice.
            if (PostProcessTimer && !PostProcessTimer->IsStop) {
                PostProcessTimer->SetDuration(EntityId, std::string(PostprocessSubject), duration, ratio,
                                              InterruptCondition::None);
                return;
            }
            PostProcessTimer = std::make_shared<Timer>(EntityId, std::string(PostprocessSubject), duration, ratio,
                                                       InterruptCondition::None);
            PostProcessTimer->Finished.Add(this, [this](Timer*) {
                // Cleared before the refresh, which would otherwise still find a timer and keep
                // the building at 0.4 opacity.
                PostProcessTimer.reset();
                RefreshArtifactLook();
            });
            if (auto* gauge = Timer::Play<TimerProgressGauge>(PostProcessTimer))
                gauge->SetTarget(GetNode(), {static_cast<float>(Size.x) * 100, static_cast<float>(Height()) * 200,
                                             static_cast<float>(Size.y) * 100});
            return;
        }
    }
    if (PostProcessTimer && !PostProcessTimer->IsStop) PostProcessTimer->Stop(true);
}

void Artifact::UpdateArtifactTimer() {
    bool running = false;
    // Repair and crack share one timer. The crack is looked at second, so if both are running, its
    // subject and time are what remain set.
    if (ArtifactStateExtension::RepairInfo repair; ArtifactStateExtension::TryGetRepairInfo(ArtifactState, repair)) {
        SetArtifactTimer(RepairSubject, repair.Duration, repair.Ratio, false);
        running = true;
    }
    if (const auto& crack = ArtifactState.Crack; crack && crack->ActivatedSince && crack->ActivatedUntil) {
        const double now = Connections::Frontend().GetPredictedServerTime();
        const double since = *crack->ActivatedSince > 0 ? *crack->ActivatedSince : now, until = *crack->ActivatedUntil;
        // An end that has passed, or that is not after the start, starts nothing; this also keeps
        // the ratio's divisor above zero.
        if (until > now && until > since) {
            const auto duration = static_cast<float>(until - since);
            SetArtifactTimer(CrackSubject, duration, static_cast<float>(now - since) / duration, true);
            running = true;
        }
    }
    if (!running && ArtifactTimer && !ArtifactTimer->IsStop) ArtifactTimer->Stop(true);
}

void Artifact::SetArtifactTimer(const std::string& subject, float duration, float ratio, bool crater) {
    using Logic::Timer::InterruptCondition;
    using Logic::Timer::Timer;
    if (ArtifactTimer && !ArtifactTimer->IsStop) {
        ArtifactTimer->SetDuration(EntityId, subject, duration, ratio, InterruptCondition::None);
        return;
    }
    ArtifactTimer = std::make_shared<Timer>(EntityId, subject, duration, ratio, InterruptCondition::None);
    ArtifactTimer->Finished.Add(this, [this](Timer*) {
        RefreshArtifactLook();
        ArtifactTimer.reset();
    });
    if (crater) {
        if (auto* gauge = Timer::Play<CraterProgressGauge>(ArtifactTimer))
            gauge->SetTarget(GetNode(), {static_cast<float>(Size.x) * 200, 100, static_cast<float>(Size.y) * 200});
    } else if (auto* gauge = Timer::Play<TimerProgressGauge>(ArtifactTimer)) {
        gauge->SetTarget(GetNode(), {static_cast<float>(Size.x) * 100, 100, static_cast<float>(Size.y) * 100});
    }
}

bool Artifact::KeepsGroundSite() const {
    // What stands on a storey stands on the building's floor, which covers the trodden earth under it: its tiles
    // would cost a draw and their pixels for nothing, most of all in the storeys that no eye reaches.
    return !Blueprint.Permanent() && !Blueprint.TransparentSite() && !_floor &&
           std::ranges::none_of(_components, [](const auto& part) { return part->CoversGroundSite(); });
}

void Artifact::RefreshGroundSite() {
    const BuildingState state = BuildState();
    // An Occupied site is left out because OnUpdateBuildState lays its tiles whatever
    // KeepsGroundSite says.
    if (state != BuildingState::Built && state != BuildingState::Remodeling && state != BuildingState::Completed)
        return;
    if (KeepsGroundSite())
        MakeGroundSite();
    else
        RemoveGroundSite();
}

void Artifact::OnUpdateBuildState() {
    // The later states clear what an Occupied site may have left without asking whether it was
    // ever shown, so a structure first met as Built or Completed takes the same path. The removals
    // do nothing when there is nothing to remove. States without a case return before the
    // components are told.
    switch (BuildState()) {
    case BuildingState::Occupied:
        MakeGroundSite();
        MakeSiteCollider();
        if (FounderId == GameManager::PlayerId) MakeSiteDecoration();
        break;
    case BuildingState::Built:
    case BuildingState::Remodeling:
        RemoveSiteCollider();
        RemoveSiteDecoration();
        RefreshGroundSite();
        MakeScaffolding();
        break;
    case BuildingState::Completed:
        RemoveSiteCollider();
        RemoveSiteDecoration();
        RefreshGroundSite();
        RemoveScaffolding();
        OnCompleted();
        break;
    default: return;
    }
    for (auto& component : _components) component->OnUpdateBuildState();
}

void Artifact::OnUpdateState(double eventTime) {
    bool handled = false;
    for (auto& component : _components) handled = component->OnUpdateState(eventTime) || handled;
    if (!handled) RefreshArtifactLook();
}

void Artifact::CheckDurabilityChanged(const Gauge& previous, double eventTime) {
    const auto& before = previous.Determination();
    const auto& after = ArtifactState.Durability.Determination();
    // Compares the points of the two gauges, so a state that repeats the same durability raises
    // nothing.
    const bool same = std::ranges::equal(
        before, after, [](const GaugeNode& a, const GaugeNode& b) { return a.Time == b.Time && a.Value == b.Value; });
    if (same) return;
    // The event waits until the buffered server clock reaches it: at event time 105 with the clock
    // at 104.7 it is raised 0.3 seconds later, and a time already past gets no delay.
    const double wait = eventTime - Connections::Frontend().GetBufferedServerTime();
    QUtility::DelayedCall(
        this, [this] { DurabilityGaugeUpdated.Raise(this); }, static_cast<float>(std::max(wait, 0.0)));
}

Tarvish::Color Artifact::GetConditionColor(Shared::Building::Condition condition) {
    return condition == Shared::Building::Condition::Broken ? BrokenGrey : Colors::White;
}

void Artifact::RefreshArtifactLook() {
    Tarvish::Color color = Colors::White;
    switch (BuildState()) {
    case BuildingState::Built:
    case BuildingState::Remodeling:
        if (PostProcessTimer) color.a = BuildingOpacity;
        break;
    case BuildingState::Completed:
        color = GetConditionColor(Condition);
        SetDamagedMaterial();
        break;
    default: break;
    }
    // The components tint the base colour by multiplication, so opaque white leaves it as it is.
    for (const auto& component : _components) color = color * component->GetColor();
    SetArtifactColor(color);
}

void Artifact::SetArtifactColor(Tarvish::Color color) {
    Color = color;
    SetColor(color);
}

void Artifact::SetDamagedMaterial() {
    if (ArtifactState.Durability.Determination().empty() || !Models) return;
    // The damage shows fully once the durability falls to the ratio at which the tables call a structure worn.
    float worn = WornRatio;
    if (const auto* constants = Yaml::Constants::Instance()) {
        const auto& scales = constants->Build.ConditionoScales;
        if (const auto found = scales.find(static_cast<int>(Shared::Building::Condition::Worn));
            found != scales.end() && found->second > 0)
            worn = found->second;
    }
    // With a worn ratio of 0.5, a durability of 0.8 gives -0.6 and is clamped to no damage, 0.25
    // gives half damage and 0 gives full damage.
    const float ratio = ArtifactState.Durability.Ratio();
    Models->SetDamaged(std::clamp(1 - ratio / worn, 0.0f, 1.0f));
}

void Artifact::SetTagList(const std::vector<Messages::Tag>& tags) {
    // A tag that the tag table does not know means nothing to the screens.
    _tags.clear();
    for (const auto& tag : tags)
        if (Yaml::TagYaml::Get(tag.Id)) _tags.push_back(tag);
}

const Messages::Tag* Artifact::GetTag(std::string_view id) const {
    // The pointer leads into the tag list and lasts until SetTagList or Init rebuilds it.
    const auto found =
        std::find_if(_tags.begin(), _tags.end(), [id](const Messages::Tag& tag) { return tag.Id == id; });
    return found == _tags.end() ? nullptr : &*found;
}

void Artifact::MakeSiteDecoration() {
    auto* decorations = UIManager::FindScript<DecorationGroup>();
    if (_siteMarker || !decorations || !ArtifactManager::HasInstance()) return;
    const Vector3 halfFootprint(Size.x * SiteMarkerHalfTile, 0, Size.y * SiteMarkerHalfTile);
    _siteMarker = decorations->Register(GetNode(), ArtifactManager::Instance()->GetSiteIconPrefab(),
                                        {.WorldOffset = halfFootprint});
    if (auto* marker = _siteMarker ? _siteMarker->Get<ArtifactSiteDecoration>() : nullptr) marker->Set(*this);
}

void Artifact::RemoveSiteDecoration() {
    if (!_siteMarker) return;
    if (auto* decorations = UIManager::FindScript<DecorationGroup>()) decorations->Stop(_siteMarker.Get());
    _siteMarker = nullptr;
}

std::shared_ptr<Logic::Estate::EstateInfo> Artifact::GetEstateInfo() const {
    if (Size.x < 1) return nullptr;
    std::shared_ptr<Logic::Estate::EstateInfo> common;
    for (int x = 0; x < Size.x; ++x) {
        for (int y = 0; y < Size.y; ++y) {
            // An estate is returned if each tile of the footprint lies in that same one; a single
            // tile outside it, or in another, yields null. Estates are compared by pointer, so
            // this relies on EstateSystem giving the same shared object for the tiles of one
            // estate.
            auto estate = EstateSystem::GetEstateInfo(WorldTile + Point2(x, y));
            if (!estate || (common && common != estate)) return nullptr;
            common = std::move(estate);
        }
    }
    return common;
}

void Artifact::UpdateDisplay(const Messages::ArtifactDisplay& display) {
    Display = display;
    _displayShown = true;
    // Zero is in the past, so the next OnUpdate looks at the new animations.
    _animationSequenceDirtyAt = 0;
    bool handled = false;
    for (auto& component : _components) handled = component->OnUpdateDisplay(display) || handled;
    if (!handled) {
        // Needs Init to have made Models. The offset is the middle of the footprint: 3 by 2 tiles
        // give (300, 0, 200).
        FillModels(*Models, display, Vector3(Size.x * 100.0f, 0, Size.y * 100.0f), Rotation);
        UpdateEffect(display.Effect);
        UpdateMusic(display.Music);
    }
    // Must precede the refresh, which derives the colour of a completed structure from it.
    Condition = display.Condition;
    RefreshArtifactLook();
    ArtifactDisplayChanged.Raise(this);
}

void Artifact::KeepDisplay(const Messages::ArtifactDisplay& display) {
    // Stores the record without loading models or raising the event; ShowDisplay applies it later,
    // once.
    Display = display;
    Condition = display.Condition;
    _displayShown = false;
}

void Artifact::ShowDisplay() {
    if (_displayShown) return;
    // A copy, since UpdateDisplay assigns what it is given to `Display`.
    const Messages::ArtifactDisplay display = Display;
    UpdateDisplay(display);
}

void Artifact::FillModels(ModelComponent& models, const Messages::ArtifactDisplay& display, Vector3 offset,
                          Shared::Etc::Rotation rotation) {
    models.BeginLoad();
    const Vector3 angle = ArtifactUtil::DirectionToAngle(ArtifactUtil::RotationToDirection(rotation));
    const auto update = [&](const std::string& category, const std::string& key,
                            const std::string& modelKey) -> ModelComponent::IModel& {
        return models.Load(key, modelKey, {}, category).SetPosition(offset).SetAngle(angle);
    };
    for (const auto& [key, modelKey] : display.Parts) {
        if (!modelKey.empty()) update({}, key, modelKey);
    }
    for (const auto& [key, decoration] : display.Decorations) {
        const auto& [modelKey, color] = decoration;
        if (modelKey.empty()) continue;
        ModelComponent::IModel& model = update("Decoration", key, modelKey);
        // A colour that cannot be parsed becomes white; an empty one leaves the model's colour
        // alone.
        if (!color.empty()) model.SetColor(ArtifactUtil::ParseHexColor(color).value_or(Colors::White));
    }
    // A part whose pattern was taken away goes back to plain.
    for (const auto& [key, modelKey] : display.Parts) {
        if (!modelKey.empty() && display.Textures.find(key) == display.Textures.end())
            models.GetModel(key).SetPatternTex({});
    }
    for (const auto& [key, pattern] : display.Textures) models.GetModel(key).SetPatternTex(pattern);
    models.EndLoad();
}

void Artifact::UpdateEffect(const HeapOptional<std::string>& key) {
    // The old effect is cleared first, so an empty or unknown key simply leaves none.
    ClearEffect();
    const Yaml::ArtifactEffect* effect = key && !key->empty() ? Yaml::ArtifactEffectDict::Get(*key) : nullptr;
    if (!effect) return;
    _particleEffectId = ParticleManager::Emit(Concat(effect->path, "/", effect->file_name, ".prefab"), Center());
}

void Artifact::UpdateMusic(const HeapOptional<std::pair<std::string, double>>& music) {
    const std::string name = music ? music->first : std::string();
    if (name.empty())
        StopMusic();
    else
        PlayMusic(name);
}

void Artifact::PlayMusic(const std::string& name) {
    // Without this test, a display update that names the same music would restart it.
    if (name == _musicName) return;
    StopMusic();
    _musicName = name;
    _musicOcclusion = GetMusicOcclusionState();
    const SoundPosition position{.PositionType = SoundPosition::Type::ChaseObject, .Target = GetNode()};
    _musicInstanceId = SoundManager::PlayEvent(name, position, GetMusicSoundSwitch(_musicOcclusion), true);
    _musicParticleEffectId = ParticleManager::Emit(MusicParticle, Center());
}

void Artifact::StopMusic() {
    _musicName.clear();
    // An id of 0 means nothing is playing. The id is zeroed as it is handed over, so a second
    // StopMusic does not stop it twice.
    if (_musicInstanceId != 0) SoundManager::StopEvent(std::exchange(_musicInstanceId, 0), MusicFade);
    if (_musicParticleEffectId != 0) ParticleManager::Stop(std::exchange(_musicParticleEffectId, 0), true);
}

bool Artifact::GetMusicOcclusionState() const {
    if (!TerrainBase::HasInstance()) return false;
    const TileObject* tile = TerrainBase::Instance()->GetTileObject(WorldTile);
    const Artifact* building = tile ? tile->GetArtifact() : nullptr;
    // Music counts as occluded when its structure stands inside another, enterable one that the
    // local player is not in. In the open, or for the building that owns the tile itself, it does
    // not.
    if (!building || building->EntityId == EntityId) return false;
    const auto* enterable = building->GetArtifactComponent<EnterableArtifact>();
    return enterable && !enterable->LocalPlayerIsInHere();
}

SoundSwitch Artifact::GetMusicSoundSwitch(bool occluded) {
    return {.Group = "house", .State = occluded ? "outside" : "inside"};
}

void Artifact::RefreshMusicOcclusion() {
    if (!_musicName.empty()) RefreshMusicSwitch(GetMusicOcclusionState());
}

void Artifact::RefreshMusicSwitch(bool occluded) {
    if (_musicName.empty() || occluded == _musicOcclusion) return;
    _musicOcclusion = occluded;
    SoundManager::SetSwitch(_musicInstanceId, GetMusicSoundSwitch(occluded));
}

void Artifact::SetDestroyed() {
    // An effect that picks its particle and sound, not a particle of its own.
    IntegratedEffect::Emit(BuildingCrashEffect, {.Position = Center()});
    for (DamagedEffect* effect : GetNode()->GetAllInChildren<DamagedEffect>()) effect->PlayDestoryed();
}

void Artifact::OnTakeDamage(const Messages::Damage& damage, std::string_view attackerId) {
    Messages::Damage demolition = damage;
    // The effect set is asked for as demolition, whatever type the blow had; the caller's record
    // is untouched.
    demolition.AttackType = Shared::Battle::AttackType::Demolition;
    DamageEffectManager::PlayDamageEffectSet(attackerId, demolition, Center());
    for (DamagedEffect* effect : GetNode()->GetAllInChildren<DamagedEffect>()) effect->PlayDamaged();
}

void Artifact::ClearEffect() {
    if (_particleEffectId != 0) ParticleManager::Stop(std::exchange(_particleEffectId, 0), true);
}

// ---- Looks of a site ----

void Artifact::UpdateCollider() {
    const int height = Height();
    // The lowest storey is left out: a structure 3 storeys high on one tile gets a box of 200 by
    // 400 by 200 that starts 200 up. It is centred at half its size because the node's origin is
    // the corner of the footprint.
    if (height >= 2 && _floor && !ArtifactManager::IsStairs(*this)) {
        if (!_heightCollider) _heightCollider = Node::Create("HeightCollider", GetNode());
        _heightCollider->SetLocalPosition({0, StoreyHeight, 0});
        auto* box = _heightCollider->GetOrAdd<BoxCollider>();
        box->Size = Vector3(Size.x, height - 1, Size.y) * TileSize;
        box->Center = box->Size * 0.5f;
    }
    for (auto& component : _components) component->OnUpdateCollider();
}

// A zero vector for either argument asks for the default: the footprint at the structure's height,
// centred at half the box's size.
void Artifact::CreateCollider(Vector3 size, Vector3 center) {
    auto* box = GetNode()->GetOrAdd<BoxCollider>();
    box->IsTrigger = true;
    // A structure of no stated height still stands a storey tall, so that a pointer can meet it.
    box->Size = size != Vector3(0) ? size : Vector3(Size.x, std::max(1, Height()), Size.y) * TileSize;
    box->Center = center != Vector3(0) ? center : box->Size * 0.5f;
    box->ShapeChanged();
}

void Artifact::MakeGroundSite() {
    // The flag turns repeated calls into no-ops, and also tells the loading callback in MakeTiles
    // that the tiles are still wanted.
    if (std::exchange(_hasGroundSite, true)) return;
    MakeTiles(std::string(ConsiteAssetPath), "site", false);
}

void Artifact::RemoveGroundSite() {
    // Cleared even when no tiles exist yet, so that a prefab still loading is dropped on arrival.
    _hasGroundSite = false;
    RemoveTiles("site");
}

void Artifact::MakeSiteCollider() {
    if (_siteCollider) return;
    _siteCollider = Node::Create("SiteCollider", GetNode());
    auto* box = _siteCollider->GetOrAdd<BoxCollider>();
    box->IsTrigger = true;
    box->Size = Vector3(Size.x * TileSize, SiteColliderHeight, Size.y * TileSize);
    box->Center = box->Size * 0.5f;
    box->ShapeChanged();
}

void Artifact::RemoveSiteCollider() {
    if (_siteCollider) _siteCollider->Destroy();
    _siteCollider = nullptr;
}

void Artifact::MakeScaffolding() {
    if (std::exchange(_hasScaffolding, true)) return;
    MakeTiles(std::string(ScaffoldingAssetPath), "scaffolding", true);
}

void Artifact::RemoveScaffolding() {
    _hasScaffolding = false;
    RemoveTiles("scaffolding");
}

void Artifact::MakeTiles(std::string path, std::string group, bool turn) {
    if (!AssetBundleManager::HasInstance()) return;
    AssetBundleManager::Instance()->RequestAsset<Prefab>(
        path, {this, [this, group, turn](std::shared_ptr<Prefab> prefab) {
                   // The prefab may arrive after the tiles were removed, or after an earlier
                   // request already laid them; the flag and the lookup by name catch both.
                   // `group` names the holder node and also picks the flag, with everything but
                   // "site" read as scaffolding.
                   const bool wanted = group == "site" ? _hasGroundSite : _hasScaffolding;
                   if (!prefab || !wanted || GetNode()->Find(group)) return;
                   Node* holder = Node::Create(group, GetNode());
                   // Moves the origin to the middle of the first tile; in a row of three, the
                   // tiles stand at 100, 300 and 500.
                   holder->SetLocalPosition({TileSize / 2, 0, TileSize / 2});
                   // Seeded from the id, so the same structure gets the same turns, in steps of 90
                   // degrees, each time it is laid.
                   std::mt19937 yaw(static_cast<std::uint32_t>(ArtifactUtil::StableHash(EntityId)));
                   for (int y = 0; y < Size.y; ++y) {
                       for (int x = 0; x < Size.x; ++x) {
                           Node* tile = prefab->Instantiate(holder);
                           if (!tile) continue;
                           const float angle = turn ? 90.0f * static_cast<float>(yaw() % 4) : 0.0f;
                           tile->SetLocal({x * TileSize, 0, y * TileSize}, FromEuler({0, angle, 0}), Vector3(1));
                       }
                   }
                   holder->SetLayerRecursively(GetNode()->Layer);
               }});
}

void Artifact::RemoveTiles(const std::string& group) {
    if (Node* holder = GetNode()->Find(group)) {
        // Unparented first, so that Find no longer meets the old holder and new tiles can be laid
        // at once, even if Destroy takes effect later.
        holder->SetParent(nullptr);
        holder->Destroy();
    }
}

// ---- Life ----

bool Artifact::IsLocalPlayerInside() const {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return false;
    // Counts from the structure's corner and ignores floors: at (10, 20) with 3 by 2 tiles, a
    // player on (12, 21) is inside and one on (13, 20) is not.
    const Point2 tile = player->CurrentTile() - WorldTile;
    return tile.x >= 0 && tile.y >= 0 && tile.x < Size.x && tile.y < Size.y;
}

void Artifact::ArtifactPlaced() {
    for (auto& component : _components) component->ArtifactPlaced();
    // A player already standing on these tiles has no step in to make, so the entry is announced
    // here.
    if (IsLocalPlayerInside()) OnPlayerEnter();
}

void Artifact::OnCompleted() {
    for (auto& component : _components) component->OnCompleted();
}

void Artifact::OnPlayerEnter() {
    for (auto& component : _components) component->OnPlayerEnter();
}

void Artifact::OnPlayerExit() {
    for (auto& component : _components) component->OnPlayerExit();
}

void Artifact::OnPlayerFloorChange() {
    for (auto& component : _components) component->OnPlayerFloorChange();
}

void Artifact::OnChangeInterior() {
    for (auto& component : _components) component->OnChangeInterior();
}

void Artifact::OnRemoved() {
    // Components hear of the exit before their OnRemoved.
    if (IsLocalPlayerInside()) OnPlayerExit();
    if (_interiors) {
        // The slots are emptied before the contents are removed: SetInterior then returns early,
        // and nothing writes to the list being walked.
        auto interiors = std::move(*_interiors);
        _interiors.reset();
        for (const Ref<Artifact>& structure : interiors) {
            if (structure && ArtifactManager::HasInstance()) ArtifactManager::Instance()->Remove(structure.Get());
        }
    }
    for (auto& component : _components) component->OnRemoved();
    if (!TerrainBase::HasInstance()) return;
    const TileObject* tile = TerrainBase::Instance()->GetTileObject(WorldTile);
    Artifact* building = tile ? tile->GetArtifact() : nullptr;
    // The building that owns the tile may hold this structure, so it is told that its interior has
    // changed.
    if (building && building != this) building->OnChangeInterior();
}

void Artifact::OnUpdate() {
    for (auto& component : _components) component->Update();
    if (_animationSequenceDirtyAt && *_animationSequenceDirtyAt < Time::Now())
        RefreshAnimationSequence(Display.Animations);
    if (_animationSequence) _animationSequence->Update();
}

void Artifact::RefreshAnimationSequence(const HeapOptional<std::vector<std::pair<std::string, double>>>& entries) {
    // Cleared first, so the check in OnUpdate passes again only once a next start has been set.
    _animationSequenceDirtyAt.reset();
    if (!entries || entries->empty() || !_animationProp) {
        // Forgetting the clips makes the same list count as new once a model or entries come back.
        _prevAnimations.clear();
        if (_animationSequence) _animationSequence->Reset();
        return;
    }
    const double now = Connections::Frontend().GetPredictedServerTime();
    // With clips starting at 100, 200 and 300 and the clock at 250, the plan plays the one from
    // 200 and names 300 as the next start.
    const AnimationTimeline plan = AnimationTimeline::Plan(*entries, _prevAnimations, now);
    // Whether or not it changes now, the next clip must start when it is due.
    if (plan.NextStart) _animationSequenceDirtyAt = Times::UnixTimeToOmrekTime(*plan.NextStart);
    // Setting the same clips again would restart what is playing now.
    if (plan.Unchanged) return;
    _prevAnimations = plan.Started;
    ClipSeries clips;
    for (const auto& [clip, start] : plan.Started) clips.push_back({.Clip = clip});
    // Made for the few structures that play timed clips, not for every one whose model has loaded.
    if (!_animationSequence) _animationSequence = std::make_unique<AnimationSequence>();
    // The lambda carries its own copy of the clips, since the local list ends with this function.
    _animationSequence->Set(*_animationProp, [clips] { return clips; }, {.Loop = false, .PlaybackRatio = 1});
}

void Artifact::OnDestroy() {
    // Particles and sounds are held here as ids given by their managers, so they are stopped by
    // hand. The models' callbacks lead to this object, and are lapsed before it goes.
    ClearEffect();
    StopMusic();
    if (Models) Models->LapseCallbacks();
}

void Artifact::FindAnimatedModel() {
    _animationProp = GetNode()->GetInChildren<AnimatingModel>();
    // A new model plays nothing yet, so the clips that are due start again on it.
    _prevAnimations.clear();
    _animationSequenceDirtyAt = 0;
}

void Artifact::Models_LoadCompleted(bool) {
    SetDirtyInteractionTransform();
    // What the pointer meets follows what is drawn.
    UpdateCollider();
    // Looked up before the components and listeners are told, so that they meet a structure whose
    // collider and animated model are already up to date.
    FindAnimatedModel();
    for (auto& component : _components) component->ResourcesLoadCompleted();
    ResourceLoadCompleted.Raise();
}

void Artifact::Models_Unloaded() {
    SetDirtyInteractionTransform();
    // Looks again, so that clips are not played on a model that has been unloaded.
    FindAnimatedModel();
}

} // namespace Tarvish
