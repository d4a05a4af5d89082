/*
 * Runs the guide's hand frame by frame: SelectPhase names the step the player is at, the phase
 * name picks a parameter from the shared map, and UpdateTargetTransform turns that into a target
 * node. A change of target refreshes the widget, panel depth and layer kept with it, and
 * GetPosition and IsVisible answer from the target and widget. Initialize has to run before the
 * first Process, which reads the map without a null check, and the factory at the end does both
 * the making and the initializing.
 */
#include "ui/screens/playguide/locators/Locator.h"

#include "core/scene/LayerHelper.h"
#include "engine/base/Time.h"
#include "logic/interaction/InteractionObject.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/playguide/locators/CompositeLocators.h"
#include "ui/screens/playguide/locators/LocatorMenu.h"
#include "ui/screens/playguide/locators/WorldLocators.h"
#include "ui/toolkit/widgets/UIPanel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <map>

namespace Tarvish::UI::PlayGuide::ClickTarget {

namespace {
/// The hand waits this long on a new phase, so that it does not flicker between screens.
constexpr double PhaseSettleSeconds = 0.1;
// Added to the depth of the target's panel, so that a control on a panel of depth 40 gives a
// PanelDepth of 50.
constexpr int OverTarget = 10;
} // namespace

// A null map becomes an empty one, so GetParameters can be dereferenced from here on. The map is
// stored before OnInitialized because the overrides read their ids from it.
void Locator::Initialize(std::shared_ptr<const Parameters> parameters) {
    _parameters = parameters ? std::move(parameters) : std::make_shared<const Parameters>();
    OnInitialized();
}

// The order matters: the phase is settled first, then its parameter is loaded, and the target
// comes last because it may read or overwrite that parameter.
void Locator::Process() {
    const std::string phase = SelectPhase();
    // Dropping the old target here gives the new phase a null TargetTransform on its first frame,
    // which subclasses use to scroll a list into view once.
    if (phase != CurrentPhase) {
        SetTargetTransform(nullptr);
        _hasParameter = false;
        CurrentPhase = phase;
        _nextVisibleTime = Time::Now() + PhaseSettleSeconds;
    }
    // The parameter is copied once per phase, not per frame, so what a subclass writes into
    // CurrentParameter stays until the phase changes. A phase absent from the map gets a default
    // parameter.
    if (!_hasParameter) {
        const auto found = _parameters->find(CurrentPhase);
        CurrentParameter = found == _parameters->end() ? Logic::PlayGuide::Parameter{} : found->second;
        _hasParameter = true;
    }
    // Unlike the parameter, these two start afresh each frame, so a phase that wants them has to
    // set them on every update.
    ClearOfWords = false;
    OwnPlaceFirst = false;
    UpdateTargetTransform();
}

void Locator::UpdateTargetTransform() {
    SetTargetTransform(CurrentParameter.Id.empty() ? nullptr : UIManager::FindTransform(CurrentParameter.Id));
}

// Reads the map rather than CurrentParameter, whose values a phase may already have overwritten.
// An entry with all three at zero counts as not placed.
bool Locator::PlacesHandItself() const {
    const auto given = _parameters->find(CurrentPhase);
    return given != _parameters->end() && (given->second.X != 0 || given->second.Y != 0 || given->second.Rotate != 0);
}

// Setting the same target again costs nothing, but it also leaves PanelDepth and PanelLayer as
// they were when the target was first set.
void Locator::SetTargetTransform(Node* target) {
    if (_targetTransform.Get() == target) return;
    _targetTransform = target;
    OnChangeTargetTransform();
}

// Copies what the child holds at this moment, so the child has to be processed earlier in the same
// frame. Its Id, its phase and its settling time stay its own.
void Locator::Follow(const Locator& child) {
    SetTargetTransform(child.TargetTransform());
    CurrentParameter.Rotate = child.CurrentParameter.Rotate;
    CurrentParameter.X = child.CurrentParameter.X;
    CurrentParameter.Y = child.CurrentParameter.Y;
    ClearOfWords = child.ClearOfWords;
    OwnPlaceFirst = child.OwnPlaceFirst;
}

// With no target, or with an object in the world, the depth stays 0 on the default interface
// layer; a control takes the layer of its own node.
void Locator::OnChangeTargetTransform() {
    Node* target = _targetTransform.Get();
    _widget = target ? target->Get<UIWidget>() : nullptr;
    PanelDepth = 0;
    PanelLayer = LayerHelper::UILayer();
    if (!target || !LayerHelper::IsUILayer(target->Layer)) return;
    if (const UIPanel* panel = target->GetInParents<UIPanel>()) PanelDepth = panel->GetDepth() + OverTarget;
    PanelLayer = target->Layer;
}

// A control is measured from its widget's centre, so offsets of half its height reach its edges.
// An object in the world goes through the main camera first. Without a target the result is the
// zero vector, so IsVisible should be asked as well.
Vector3 Locator::GetPosition(Node* relativeTo) const {
    Node* target = _targetTransform.Get();
    if (!target) return {};
    if (LayerHelper::IsUILayer(target->Layer)) {
        const Vector3 world = _widget ? _widget->WorldCenter() : target->Position();
        return relativeTo ? relativeTo->ToLocal(world) : world;
    }
    return MainCamera::WorldToTesselPos(InteractionObject::GetInteractionPosition(target), relativeTo);
}

// A phase entered at 12.0 seconds keeps the hand hidden until 12.1, even if its target is found at
// once. After that the target must be active and, if it has a widget, not fully faded out.
bool Locator::IsVisible() const {
    if (_nextVisibleTime > 0 && Time::Now() < _nextVisibleTime) return false;
    const Node* target = _targetTransform.Get();
    if (!target || !target->IsActive()) return false;
    return !_widget || _widget->CalculateFinalAlpha() > 0;
}

std::unique_ptr<Locator> Factory::Create(const std::string& key, std::shared_ptr<const Parameters> parameters) {
    using Maker = std::unique_ptr<Locator> (*)();
    // Built on the first call and shared by later ones; the entries capture nothing, so each fits
    // a plain function pointer.
    static const std::map<std::string, Maker, std::less<>> makers{
        {"menu", []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorMenu>(); }},
        {"interaction", []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorInteraction>(false); }},
        {"interaction_movable",
         []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorInteraction>(true); }},
        {"context_action", []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorContextAction>(); }},
        {"worldmap", []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorWorldMap>(); }},
        {"emoticon", []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorEmoticon>(); }},
        {"inventory", []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorInventory>(); }},
        {"craft", []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorCraft>(true, false); }},
        {"interaction_and_craft",
         []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorInteractionAndCraft>(); }},
        {"build", []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorBuild>(false); }},
        {"tutorial_boat", []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorBuild>(true); }},
        {"estate", []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorEstate>(); }},
        {"learning_guide", []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorLearningGuide>(); }},
        {"sailing", []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorSailing>(); }},
        {"skill", []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorSkill>(); }},
        {"equip", []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorEquip>(); }},
        {"mission_start", []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorMissionStart>(); }},
        {"delivery", []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorMissionDelivery>(); }},
        {"faction_support_request",
         []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorFactionSupportRequest>(); }},
        {"event", []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorEvent>(); }},
        {"quest", []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorQuest>(); }},
        {"recommended_region",
         []() -> std::unique_ptr<Locator> { return std::make_unique<LocatorRecommendedRegion>(); }},
    };
    const auto maker = makers.find(key);
    std::unique_ptr<Locator> locator = maker == makers.end() ? std::make_unique<Locator>() : maker->second();
    // Initializing follows construction because OnInitialized is virtual, and a call from the base
    // constructor would not reach the subclass.
    locator->Initialize(std::move(parameters));
    return locator;
}

} // namespace Tarvish::UI::PlayGuide::ClickTarget
