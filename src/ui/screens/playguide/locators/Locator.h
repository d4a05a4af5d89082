// Where the guide's hand points in each phase of a walk-through: a control of a screen, or an object in the world.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "logic/playguide/GuideEvent.h"

#include <map>
#include <memory>
#include <string>

namespace Tarvish {

class Node;
class UIWidget;

namespace UI::PlayGuide::ClickTarget {

using Parameters = std::map<std::string, Logic::PlayGuide::Parameter>;

/// The base points at the control whose path under the interface's root its parameter names.
class Locator {
public:
    virtual ~Locator() = default;

    Logic::PlayGuide::Parameter CurrentParameter;
    int PanelDepth = 0;
    int PanelLayer = 0;
    std::string CurrentPhase;
    /// Set for this frame by a phase that leaves the hand's place to the helper screen: it points at the control from
    /// whichever side leaves the words around it to be read.
    bool ClearOfWords = false;
    /// Set with it by a phase whose own place for the hand, in `CurrentParameter`, is tried first.
    bool OwnPlaceFirst = false;

    void Initialize(std::shared_ptr<const Parameters> parameters);
    /// Once a frame, while it is the active one.
    void Process();
    /// The hand's place in the coordinates of `relativeTo`.
    Vector3 GetPosition(Node* relativeTo) const;
    bool IsVisible() const;
    Node* TargetTransform() const { return _targetTransform.Get(); }

protected:
    virtual void OnInitialized() {}
    virtual std::string SelectPhase() { return "current"; }
    virtual void UpdateTargetTransform();
    void SetTargetTransform(Node* target);
    const Parameters& GetParameters() const { return *_parameters; }
    /// Whether the guide's data for this phase places or turns the hand itself.
    bool PlacesHandItself() const;
    /// The same map, for the walk-throughs that a composite kind runs inside it.
    const std::shared_ptr<const Parameters>& SharedParameters() const { return _parameters; }
    /// Points where a walk-through inside it points, with its hand turned and moved the same.
    void Follow(const Locator& child);

private:
    void OnChangeTargetTransform();

    std::shared_ptr<const Parameters> _parameters;
    bool _hasParameter = false;
    double _nextVisibleTime = 0;
    Ref<UIWidget> _widget;
    Ref<Node> _targetTransform;
};

namespace Factory {
/// A key that it does not know gives the base.
std::unique_ptr<Locator> Create(const std::string& key, std::shared_ptr<const Parameters> parameters);
} // namespace Factory

} // namespace UI::PlayGuide::ClickTarget

} // namespace Tarvish
