/*
 * Turns the guide's helper targets into pointers on the screen. When an event's targets are
 * applied, arrow types become a world marker in NavigateGroup, and click targets become locators
 * on a list whose last entry the hand follows. Some places are asked of the server, so their
 * marker may appear or move only when the reply comes. The cache ties a target to its event,
 * locator and last answer; the locator list holds bare pointers into it, so a locator must leave
 * the list before its entry goes. The update switches itself off once no locator is left.
 * Spotlights and card news start separately, when the current event changes.
 */
#include "ui/screens/playguide/PlayGuideHelperGroupBase.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "audio/SoundManager.h"
#include "core/scene/LayerHelper.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "logic/playguide/EnumNames.h"
#include "logic/playguide/GuideEvent.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/playguide/Util.h"
#include "logic/playguide/todos/FindBiomeToDo.h"
#include "logic/timers/TimerSystem.h"
#include "net/Connections.h"
#include "net/messages/map/Exploration.h"
#include "net/messages/progression/Guide.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/framework/popups/guides/CardNewsPopup.h"
#include "ui/framework/popups/guides/GuideTooltip.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/playguide/NavigateGroup.h"
#include "ui/screens/playguide/locators/ClearOfWords.h"
#include "ui/screens/playguide/locators/Locator.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PlayGuideHelperGroupBase, _clickTargetPanel, _clickTarget, _clickTargetSound);

namespace {

using Logic::PlayGuide::GuideEvent;
using Logic::PlayGuide::HelperTarget;
using Logic::PlayGuide::PlayGuideSystem;

constexpr std::string_view ClickType = "click";
constexpr std::string_view TileType = "tile";
constexpr float SpotlightSeconds = 3600;
/// How far an "immovable" target looks for the nearest object of its types.
constexpr float ImmovableReach = 9600;
/// How often the hand looks again for a place beside its control that leaves the words around it free.
constexpr double AimSeconds = 0.25;
/// For so long after it takes a new control it looks every frame: the screen around the control is often still
/// fading in, and its words, not yet shown when the hand first looked, would be left under the hand until it looked
/// again.
constexpr double AppearingSeconds = 0.6;
/// The hand's picture within its sprite, from the thumb to the knuckles and from the wrist to the finger's tip.
constexpr Box2 HandInSprite{{0.18f, 0.03f}, {0.93f, 0.97f}};

/// Whether a modal popup's shade lies over what the hand points at, which can't be pressed until it closes: the hand
/// would stand bright on the shade. A spotlight lends its target's widgets to the popup, which draws them over it.
bool ShadedOver(const Node* target) {
    const PopupGroup* popups = UIManager::Popup();
    if (!popups || !target) return false;
    // One covering popup is enough. Popups without a modal box, without an active shade sprite, or
    // in the Hide or Wait state cover nothing and are passed over.
    for (const TooltipBase* popup : popups->GetNode()->GetAllInChildren<TooltipBase>()) {
        const Node* shade = popup->IsModal() ? popup->ModalBox() : nullptr;
        if (!shade || !shade->IsActive() || !shade->Get<UISprite>() ||
            popup->State() == TooltipBase::VisibleState::Hide || popup->State() == TooltipBase::VisibleState::Wait)
            continue;
        const Node* node = popup->GetNode();
        // A control inside the popup itself is not covered by that popup's shade, though another
        // popup may still cover it.
        if (target->IsUnder(node)) continue;
        const auto* widget = target->Get<UIWidget>();
        const UIPanel* drawn = widget ? widget->GetDrawPanel() : nullptr;
        // A target without a widget or a draw panel can't have been lent to the popup, so it
        // counts as covered.
        if (!drawn || !drawn->GetNode()->IsUnder(node)) return true;
    }
    return false;
}

// These types are shown by a marker in the world, not by the hand. Each but "tile" has its own
// search in CalcArrowHelperTarget; a type added here without one falls back on the target's Tile
// text.
bool IsArrowType(std::string_view type) {
    return type == "biome" || type == "natural" || type == "immovable" || type == TileType || type == "nearest_poi" ||
           type == "entity_type";
}

} // namespace

// The constructors and destructors are defined here, where Locator is a complete type: the header
// only declares it, and a unique_ptr needs the full type to delete it.
PlayGuideHelperGroupBase::PlayGuideHelperGroupBase() = default;
PlayGuideHelperGroupBase::~PlayGuideHelperGroupBase() = default;

// "12, 34" gives (12, 34), while "12", "12,x" and "1,2,3" all give (0, 0). A text of "0,0"
// therefore can't be told from no tile.
Point2 PlayGuideHelperGroupBase::StringToTile(const std::string& text) {
    const auto parts = Strings::SplitAndTrim(text, ',');
    if (parts.size() != 2) return {};
    const auto x = Strings::TryInt(parts[0]);
    const auto y = Strings::TryInt(parts[1]);
    return x && y ? Point2(*x, *y) : Point2();
}

// Keeps "no tile" as a zero vector instead of converting (0, 0) to a real place, since the callers
// test for zero.
Vector3 PlayGuideHelperGroupBase::GetHelperTileClientPosition(Point2 tile) {
    return tile == Point2() ? Vector3() : Terrain::Util::TilePositionToClientPosition(tile, true);
}

Vector3 PlayGuideHelperGroupBase::TileToClientPosition(const std::string& tile) {
    return GetHelperTileClientPosition(StringToTile(tile));
}

PlayGuideHelperGroupBase::HelperCache::HelperCache() = default;
PlayGuideHelperGroupBase::HelperCache::~HelperCache() = default;

void PlayGuideHelperGroupBase::HelperCache::Remove(const HelperTarget* target) {
    _dict.erase(target);
}

PlayGuideHelperGroupBase::Cache* PlayGuideHelperGroupBase::HelperCache::Get(const HelperTarget* target) {
    const auto found = _dict.find(target);
    return found == _dict.end() ? nullptr : &found->second;
}

// An entry keeps the first event it was made with. Holding that event shared also keeps alive the
// target whose address is the key, as long as the event still lists it.
PlayGuideHelperGroupBase::Cache& PlayGuideHelperGroupBase::HelperCache::GetOrCreate(const EventPtr& event,
                                                                                    const HelperTarget* target) {
    Cache& cache = _dict[target];
    if (!cache.GuideEvent) cache.GuideEvent = event;
    return cache;
}

// The result is in the space of the hand's parent, because OnUpdate sets it as a local position. A
// locator at (100, 50) with an offset of (20, -10) gives (120, 40); without a locator the result
// is zero.
Vector3 PlayGuideHelperGroupBase::GetCurrentClickTargetPos() const {
    const Locator* locator = ActiveLocator();
    if (!locator) return {};
    return locator->GetPosition(_clickTarget->Parent()) +
           Vector3(locator->CurrentParameter.X, locator->CurrentParameter.Y, 0);
}

void PlayGuideHelperGroupBase::OnStart() {
    UIBase::OnStart();
    if (!_clickTargetSound.empty() && SoundManager::HasEvent(_clickTargetSound))
        SoundManager::PrepareEvent(_clickTargetSound);
    _clickTarget->SetActive(false);
    PlayGuideSystem& guide = *PlayGuideSystem::Instance();
    guide.HelperTargetApplied.Add(this, &PlayGuideHelperGroupBase::PlayGuideSystem_HelperTargetApplied);
    guide.HelperTargetRemoved.Add(this, &PlayGuideHelperGroupBase::PlayGuideSystem_HelperTargetRemoved);
    guide.EventChanged.Add(this, &PlayGuideHelperGroupBase::OnEventChanged);
    // The group hears of new artifacts only if the manager already exists when this runs.
    if (ArtifactManager::HasInstance())
        ArtifactManager::Instance()->Added.Add(this, &PlayGuideHelperGroupBase::OnArtifactAdded);
    // One standing handler takes the nearest-place replies, so OnNearestPOI must match them to a
    // target by type. The "entity_type" request instead attaches a handler to its own reply.
    Connections::Frontend().On<Messages::NearestPOI>(this, &PlayGuideHelperGroupBase::OnNearestPOI);
}

void PlayGuideHelperGroupBase::PlayGuideSystem_HelperTargetApplied(const EventPtr& event) {
    for (const auto& target : event->HelperTargets) {
        if (IsArrowType(target->Type)) {
            _helperCache.GetOrCreate(event, target.get());
            SetArrowHelperTarget(event, *target);
        } else if (target->Type == ClickType) {
            Cache& cache = _helperCache.GetOrCreate(event, target.get());
            // Applying the same target again keeps its locator, and EnableClickTarget then only
            // moves it to the end of the list.
            if (!cache.Locator) {
                auto parameters = std::make_shared<const UI::PlayGuide::ClickTarget::Parameters>(target->ClickTargets);
                cache.Locator = UI::PlayGuide::ClickTarget::Factory::Create(target->Id, std::move(parameters));
            }
            EnableClickTarget(cache.Locator.get());
        }
    }
}

void PlayGuideHelperGroupBase::PlayGuideSystem_HelperTargetRemoved(const EventPtr& event) {
    for (const auto& target : event->HelperTargets) {
        // The marker is keyed by the event's name, not by the target, so it goes even when the
        // target has no cache entry.
        if (IsArrowType(target->Type)) ClearNavigateTaget(event);
        Cache* cached = _helperCache.Get(target.get());
        if (!cached) continue;
        // Must come before Remove, which destroys the locator while the list would still point to
        // it.
        if (cached->Locator) DisableClickTarget(cached->Locator.get());
        _helperCache.Remove(target.get());
    }
}

void PlayGuideHelperGroupBase::SetArrowHelperTarget(const EventPtr& event, const HelperTarget& target) {
    // A zero vector means no place was found, or none is known yet. The target's own Tile is tried
    // next, and if that names none either, a marker already set stays where it is.
    Vector3 position = CalcArrowHelperTarget(target, _helperCache.GetOrCreate(event, &target));
    if (position == Vector3()) position = TileToClientPosition(target.Tile);
    if (position == Vector3()) return;
    SetNavigateTarget(event, position);
}

Vector3 PlayGuideHelperGroupBase::CalcArrowHelperTarget(const HelperTarget& target, Cache& cache) {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // Without a local player or a terrain there is nothing to measure from, so every type ends up
    // on the Tile fallback.
    if (!player || !TerrainBase::HasInstance()) return {};
    if (target.Type == "biome") {
        const auto biomes = Logic::PlayGuide::FindBiomeToDo::ParseBiomes(target.Id);
        return TerrainBase::Instance()->GetNearestBiome(biomes, player->CurrentPosition());
    }
    if (target.Type == "natural") {
        // Parts that aren't numbers are dropped: "12|x|40" searches for types 12 and 40.
        std::vector<int> types;
        for (const std::string& type : Strings::SplitAndTrim(target.Id, '|'))
            if (const auto parsed = Strings::TryInt(type)) types.push_back(*parsed);
        return TerrainBase::Instance()->GetNearestNaturalObject(types, player->CurrentPosition());
    }
    if (target.Type == "immovable") {
        // The parsed list also serves OnArtifactAdded, which finds there the targets that a new
        // artifact may concern.
        if (cache.Immovable.empty()) cache.Immovable = Logic::PlayGuide::Util::ParseEntityTypes(target.Id);
        const ImmovableBase* nearest = Logic::PlayGuide::Util::GetNearestImmovable(cache.Immovable, ImmovableReach);
        return nearest ? nearest->InteractionPosition() : Vector3();
    }
    const auto tilePosition = [&cache] {
        return cache.HelperTile ? GetHelperTileClientPosition(*cache.HelperTile) : Vector3();
    };
    if (target.Type == "nearest_poi") {
        using Shared::System::PointOfInterest;
        // Stored before the request goes out, since OnNearestPOI compares the reply's type with
        // it. An id that names no known place counts as Port.
        cache.PointOfInterest =
            Logic::PlayGuide::ParseIgnoreCase<PointOfInterest>(target.Id).value_or(PointOfInterest::Port);
        Connections::Frontend().Send(
            Messages::RequestNearestPOI{.Type = cache.PointOfInterest, .Tile = player->CurrentTile()});
        // The reply comes later through OnHelperTileChanged. Until then this gives the last known
        // tile, or zero the first time.
        return tilePosition();
    }
    if (target.Type == "entity_type") {
        // The reply handler uses this address only to look up the cache, never to read the target,
        // which may have been removed by then.
        const HelperTarget* key = &target;
        Connections::Frontend()
            .Send(Messages::FindTargetEntityPosition{.EntityType = static_cast<uint16_t>(Strings::ToInt(target.Id)),
                                                     .ReasonFindTarget = Shared::Etc::ReasonFindTarget::PlayGuide})
            .On<Messages::TargetEntityPosition>(this, [this, key](const Messages::TargetEntityPosition& reply) {
                OnHelperTileChanged(key, reply.Tile);
            });
        return tilePosition();
    }
    return {};
}

// A reply for a target no longer in the cache is dropped. An empty answer replaces the stored tile
// but doesn't move the marker; the next SetArrowHelperTarget then falls back on the target's Tile.
void PlayGuideHelperGroupBase::OnHelperTileChanged(const HelperTarget* target, std::optional<Point2> tile) {
    Cache* cached = _helperCache.Get(target);
    if (!cached) return;
    cached->HelperTile = tile;
    if (tile) SetNavigateTarget(cached->GuideEvent, Terrain::Util::TilePositionToClientPosition(*tile, true));
}

void PlayGuideHelperGroupBase::OnNearestPOI(const Messages::NearestPOI& reply) {
    // The answer goes to the target that asked for that kind of place, not to whichever asked first.
    for (const auto& [target, cache] : _helperCache) {
        if (target->Type != "nearest_poi" || cache.PointOfInterest != reply.Type) continue;
        OnHelperTileChanged(target, reply.Tile);
        return;
    }
}

// Searches again for the nearest object instead of taking the new artifact, which may be farther
// off than the present one. Only "immovable" targets have a list to match. The entries already
// exist, so the map doesn't grow during the loop.
void PlayGuideHelperGroupBase::OnArtifactAdded(Artifact* artifact) {
    if (!artifact) return;
    for (const auto& [target, cache] : _helperCache)
        if (std::ranges::find(cache.Immovable, artifact->EntityType) != cache.Immovable.end())
            SetArrowHelperTarget(cache.GuideEvent, *target);
}

// Arrow targets of one event share the key, so they don't get a marker each.
void PlayGuideHelperGroupBase::SetNavigateTarget(const EventPtr& event, Vector3 position) {
    auto* navigation = UIManager::FindScript<NavigateGroup>();
    if (!navigation) return;
    navigation->Point().SetTarget(
        event->Name, {.Position = position, .Icon = Logic::PlayGuide::NPCTypeExtensions::ToDoIcon(event->NPCType)});
}

void PlayGuideHelperGroupBase::ClearNavigateTaget(const EventPtr& event) {
    if (auto* navigation = UIManager::FindScript<NavigateGroup>()) navigation->Point().ClearTarget(event->Name);
}

void PlayGuideHelperGroupBase::EnableClickTarget(Locator* locator) {
    // Erasing first keeps the list free of duplicates and makes the locator the active one: with A
    // and B listed, enabling A gives B, A.
    std::erase(_locators, locator);
    _locators.push_back(locator);
    // OnUpdate disables the group when the list is empty, so it has to be woken here.
    SetEnabled(true);
}

// If the active locator goes, the one enabled before it takes over at the next update. If none is
// left, that update hides the hand.
void PlayGuideHelperGroupBase::DisableClickTarget(Locator* locator) {
    std::erase(_locators, locator);
}

bool PlayGuideHelperGroupBase::IsHandShown() const {
    return _clickTarget->IsActive();
}

void PlayGuideHelperGroupBase::OnUpdate() {
    Locator* locator = ActiveLocator();
    if (!locator) {
        _clickTarget->SetActive(false);
        _wasShown = false;
        SetEnabled(false);
        return;
    }
    // The order matters: Process runs first, then AimClearOfWords may replace the offset and
    // rotation, and only then are they read to place the hand.
    locator->Process();
    if (locator->ClearOfWords) AimClearOfWords(*locator);
    // A locator that doesn't avoid words gets a scale of 1, so that a size chosen for an earlier
    // control isn't carried over.
    _clickTarget->SetLocalScale(Vector3(locator->ClearOfWords ? _aim.Scale : 1.0f));
    _clickTarget->SetLocalPosition(GetCurrentClickTargetPos());
    _clickTarget->SetLocalRotation(glm::angleAxis(glm::radians(locator->CurrentParameter.Rotate), Vector3(0, 0, 1)));
    Node* panel = _clickTargetPanel->GetNode();
    if (panel->Layer != locator->PanelLayer) panel->SetLayerRecursively(locator->PanelLayer);
    _clickTargetPanel->SetDepth(locator->PanelDepth);
    const bool timers = TimerSystem::HasInstance() && TimerSystem::Instance()->HasTimerExceptPostProcess();
    const bool shown = locator->IsVisible() && !timers && !ShadedOver(locator->TargetTransform());
    _clickTarget->SetActive(shown);
    // Runs only on the change from hidden to shown, and after the hand is active. Going straight
    // from one visible target to another doesn't repeat the sound or the fade.
    if (shown && !_wasShown) OnBeginVisible();
    _wasShown = shown;
}

void PlayGuideHelperGroupBase::AimClearOfWords(Locator& locator) {
    Node* target = locator.TargetTransform();
    Node* space = _clickTarget->Parent();
    Node* finger = _clickTarget->Find("Finger");
    const auto* sprite = finger ? finger->Get<UIWidget>() : nullptr;
    const Camera* camera = Camera::ForLayer(locator.PanelLayer);
    // Without all of these, or for a target outside the UI layers, the locator's own offset and
    // rotation stand, at normal size.
    if (!target || !space || !sprite || !camera || !LayerHelper::IsUILayer(target->Layer)) {
        _aim.Scale = 1;
        return;
    }
    // For a control taken at 10.0 s the hand looks every frame until 10.6 s, then about every 0.25
    // s. On the frame the control changes, this still uses the old control's time, but the change
    // alone is enough to look again.
    const bool appearing = Time::Now() < _targetTime + AppearingSeconds;
    if (_aimedAt.Get() != target) _targetTime = Time::Now();
    if (_aimedAt.Get() != target || appearing || Time::Now() >= _aimedTime + AimSeconds) {
        // Where the hand is drawn in its sprite, the finger's tip and the thumb too, which stand over a word's end
        // when they are left out; its pulse is left out, so that the choice holds still.
        const Vector2 at(finger->LocalPosition());
        const Box2 hand = sprite->LocalBox().Moved(at).Part(HandInSprite);
        std::optional<UI::PlayGuide::ClickTarget::Aim> own;
        // Read before the lines at the end overwrite these values, so the locator's own place can
        // be offered to the search.
        if (locator.OwnPlaceFirst)
            own = {.Offset = {locator.CurrentParameter.X, locator.CurrentParameter.Y},
                   .Rotate = locator.CurrentParameter.Rotate};
        _aim = UI::PlayGuide::ClickTarget::AimClearOfWords(*target, hand, *space, NodeSpace::ViewBox(*camera, space),
                                                           _clickTargetPanel->GetNode(), own);
        _aimedAt = target;
        _aimedTime = Time::Now();
    }
    // Written every frame, also between two looks, so that the hand keeps the place last chosen.
    locator.CurrentParameter.X = _aim.Offset.x;
    locator.CurrentParameter.Y = _aim.Offset.y;
    locator.CurrentParameter.Rotate = _aim.Rotate;
}

void PlayGuideHelperGroupBase::OnBeginVisible() {
    if (!_clickTargetSound.empty()) SoundManager::PlayEvent(_clickTargetSound);
}

void PlayGuideHelperGroupBase::OnEventChanged(const EventPtr&, const EventPtr& current) {
    // A resumed event brings up neither its spotlight nor its card news.
    if (!current || current->Resumed) return;
    ApplySpotlightTarget(current);
    if (current->CardNews.empty() || !UIManager::Popup()) return;
    auto* news = UIManager::Popup()->Tooltip<CardNewsPopup>();
    if (news && news->Load(current->CardNews)) news->Show();
}

void PlayGuideHelperGroupBase::ApplySpotlightTarget(const EventPtr& event) {
    if (!event->SpotlightTarget) return;
    const auto& spotlight = *event->SpotlightTarget;
    if (!UIManager::FindTransform(spotlight.Id)) return;
    // A spotlight needs a title or a comment; with neither, no popup is started.
    if (spotlight.Title.empty() && spotlight.Comment.empty()) return;
    StartRoutine(DisplayGuidePopup(event));
}

// The event is taken by value so that the routine keeps it alive across the wait.
Routine PlayGuideHelperGroupBase::DisplayGuidePopup(EventPtr event) {
    co_await NextFrame();
    // The guide may have gone past it meanwhile, as when all its events are completed at once: a spotlight of an event
    // that is over would hold the screen for nothing.
    if (PlayGuideSystem::Instance()->GetCurrentEvent() != event) co_return;
    const auto& spotlight = *event->SpotlightTarget;
    // Looked up again because the control may have gone during the frame that passed.
    Node* target = UIManager::FindTransform(spotlight.Id);
    if (!target) co_return;
    auto* tooltip = UIManager::Popup()->Tooltip<GuideTooltip>();
    // An empty text stays empty and isn't looked up as a translation key.
    tooltip->Set(spotlight.Title.empty() ? "" : L10N::T::_(spotlight.Title),
                 spotlight.Comment.empty() ? "" : L10N::T::_(spotlight.Comment));
    tooltip->CommentWidth = spotlight.CommentWidth;
    tooltip->Direction = static_cast<TooltipBase::TooltipDirection>(spotlight.Direction);
    tooltip->SetDragLock(true);
    tooltip->Show(target, Vector2(spotlight.XOffset, spotlight.YOffset), SpotlightSeconds);
    tooltip->ModifyDrawPanel(target);
    tooltip->LockSkip(GuideTooltip::SpotlightGuideUnskippableTime);
    SoundManager::PlayEvent("ui_guide_pop_up");
    // Closing the spotlight is what tells the guide that its message has been finished.
    tooltip->AddOnFinished({this, [] { PlayGuideSystem::Instance()->OnGuideMsgFinished(); }});
}

} // namespace Tarvish
