// The guide's pointers: a hand over the control or object that the current step names, a marker towards a place,
// and the spotlight on one control.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/System.h"
#include "engine/scene/Routine.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/screens/playguide/locators/ClearOfWords.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

class Artifact;
class UIPanel;

namespace Messages {
struct NearestPOI;
}

namespace Logic::PlayGuide {
class GuideEvent;
struct HelperTarget;
} // namespace Logic::PlayGuide

namespace UI::PlayGuide::ClickTarget {
class Locator;
}

/// Several events may point at once; the hand follows the one enabled last, and falls back when it goes.
class PlayGuideHelperGroupBase : public UIBase {
    COMPONENT(PlayGuideHelperGroupBase, UIBase)

public:
    using EventPtr = std::shared_ptr<Logic::PlayGuide::GuideEvent>;
    using Locator = UI::PlayGuide::ClickTarget::Locator;

    PlayGuideHelperGroupBase();
    ~PlayGuideHelperGroupBase() override;

    /// The locator that the hand follows, or null.
    Locator* ActiveLocator() const { return _locators.empty() ? nullptr : _locators.back(); }
    /// The hand shows now.
    bool IsHandShown() const;
    Node* Hand() const { return _clickTarget.Get(); }

    /// The tile of a text "x,y"; (0, 0), which counts as none, for anything else.
    static Point2 StringToTile(const std::string& text);
    /// The centre of a tile named "x,y"; zero for none.
    static Vector3 TileToClientPosition(const std::string& tile);
    static Vector3 GetHelperTileClientPosition(Point2 tile);
    /// Where the hand points: the active locator's place, moved by its phase's offset.
    Vector3 GetCurrentClickTargetPos() const;

protected:
    void OnStart() override;
    void OnUpdate() override;
    virtual void OnBeginVisible();

    Link<UIPanel> _clickTargetPanel;
    Link<Node> _clickTarget;
    std::string _clickTargetSound;

private:
    /// Places the hand beside the locator's control where it covers none of the words around it.
    void AimClearOfWords(Locator& locator);

    struct Cache {
        EventPtr GuideEvent;
        std::unique_ptr<Locator> Locator;
        /// Where the server last said the place is, for the targets that ask it.
        std::optional<Point2> HelperTile;
        /// The entity types of an "immovable" target, parsed once.
        std::vector<int> Immovable;
        Shared::System::PointOfInterest PointOfInterest = Shared::System::PointOfInterest::Port;
    };

    /// The entries of the helper targets in use, by the target's identity.
    class HelperCache {
    public:
        HelperCache();
        ~HelperCache();
        Cache* Get(const Logic::PlayGuide::HelperTarget* target);
        Cache& GetOrCreate(const EventPtr& event, const Logic::PlayGuide::HelperTarget* target);
        void Remove(const Logic::PlayGuide::HelperTarget* target);
        auto begin() { return _dict.begin(); }
        auto end() { return _dict.end(); }

    private:
        std::map<const Logic::PlayGuide::HelperTarget*, Cache> _dict;
    };

    void PlayGuideSystem_HelperTargetApplied(const EventPtr& event);
    void PlayGuideSystem_HelperTargetRemoved(const EventPtr& event);
    void OnEventChanged(const EventPtr& previous, const EventPtr& current);
    void ApplySpotlightTarget(const EventPtr& event);
    void SetArrowHelperTarget(const EventPtr& event, const Logic::PlayGuide::HelperTarget& target);
    Vector3 CalcArrowHelperTarget(const Logic::PlayGuide::HelperTarget& target, Cache& cache);
    void OnHelperTileChanged(const Logic::PlayGuide::HelperTarget* target, std::optional<Point2> tile);
    void OnNearestPOI(const Messages::NearestPOI& reply);
    void OnArtifactAdded(Artifact* artifact);
    void SetNavigateTarget(const EventPtr& event, Vector3 position);
    void ClearNavigateTaget(const EventPtr& event);
    void EnableClickTarget(Locator* locator);
    void DisableClickTarget(Locator* locator);
    Routine DisplayGuidePopup(EventPtr event);

    std::vector<Locator*> _locators;
    HelperCache _helperCache;
    bool _wasShown = false;
    /// The place chosen beside this control, looked for again now and then as the words around it change.
    Ref<Node> _aimedAt;
    double _aimedTime = 0;
    /// When the hand took the control it points at.
    double _targetTime = 0;
    UI::PlayGuide::ClickTarget::Aim _aim;
};

} // namespace Tarvish
