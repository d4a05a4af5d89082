// One tag of a reform slot in tech support: its name, its level now and the level that an estimate gives it, with an
// arrow for better or worse, a lock that keeps it out of the next estimate, and an effect as a new level is revealed.
#pragma once

#include "core/shared/Item.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "ui/framework/skin/SpriteData.h"

#include <string>
#include <vector>

namespace Tarvish {
class Selectable;
class UILabel;
class UISprite;
class UISpriteLabel;
class UIWidget;
namespace Messages {
struct Tag;
}
namespace Yaml {
struct ReformTechSupport;
}
} // namespace Tarvish

namespace Tarvish::UI {

class TechSupportTag : public Component {
    COMPONENT(TechSupportTag, Component)

public:
    using TagLevelRareness = Shared::Item::TagLevelRareness;
    NESTED_ENUM(State, Idle, FinishedForNormal, FinishedForRare, FinishedForSuperRare);

    Event<TechSupportTag&> LockButtonClicked;
    std::string TagId;

    void Init();
    UIWidget* Widget() const { return _widget; }
    bool IsLocked() const { return _isLocked; }
    void SetLocked(bool locked);
    State CurrentState() const { return _currentState; }
    int AfterLevel() const { return _afterLevel; }
    /// What the after column reads now; empty when it is hidden.
    std::string AfterText() const;

    /// Only the present level; the after column shows "??", or nothing with `hideAfterText`.
    void SetBeforeOnly(const std::string& tagId, int beforeLevel, TagLevelRareness beforeRareness, int maxLevel,
                       bool hideAfterText = false);
    void SetAll(const std::string& tagId, int beforeLevel, TagLevelRareness beforeRareness, int afterLevel,
                TagLevelRareness afterRareness, int maxLevel);
    void UpdateAfter(int afterLevel, TagLevelRareness afterRareness);
    /// Reveals the new level with its effect after `delay` seconds; at once for a negative delay.
    void UpdateToFinished(int afterLevel, TagLevelRareness afterRareness, float delay);
    void ShowSeperator(bool show);

    /// The tag of that id, or an empty one at level 0.
    static Messages::Tag GetTag(const std::vector<Messages::Tag>& tags, const std::string& id);
    static int GetMaxLevelFromTechSupport(const std::string& tagId, const Yaml::ReformTechSupport& techSupport);
    static State GetFinishedState(TagLevelRareness rareness);
    /// A tag that the map does not name has no rareness (0).
    static TagLevelRareness RarenessOf(const OrderedMap<std::string, TagLevelRareness>& rareness,
                                       const std::string& id);
    static std::string GetMaxLevelText(int maxLevel);
    static std::string GetColoredLevelText(int level, TagLevelRareness rareness);
    static std::string GetTagNameText(const std::string& name, TagLevelRareness rareness);

private:
    void OnAwake() override;
    void OnUpdate() override;
    void Finish(int afterLevel, TagLevelRareness afterRareness);
    void SetCurrentState(State state);
    void SetNameText(TagLevelRareness rareness);
    void SetBeforeText(const std::string& levelText, const std::string& maxText);
    void RefreshAfterText(bool hideAfterText);
    void RefreshLockState();

    Link<UIWidget> _widget;
    Ref<Node> _seperator;
    Link<UILabel> _textName;
    Link<UISprite> _bgForTextName;
    Link<UISpriteLabel> _textBefore;
    Link<Node> _arrows;
    Link<UISpriteLabel> _textAfter;
    Link<UISprite> _iconUpDown;
    /// One look per state, by its number; those of the finished states switch themselves off when their effect ends.
    std::vector<Ref<Node>> _widgetsForAfter;
    Ref<Selectable> _lockButton;
    Ref<UISprite> _iconLock;
    SpriteData _spriteUp;
    SpriteData _spriteDown;

    bool _initialized = false;
    int _beforeLevel = -1;
    int _afterLevel = -1;
    TagLevelRareness _beforeRareness = TagLevelRareness::Invalid;
    TagLevelRareness _afterRareness = TagLevelRareness::Invalid;
    int _maxLevel = -1;
    State _currentState = State::Idle;
    bool _isLocked = false;
    /// Counts the reveals asked for, so that one set-up cancels a reveal still waiting.
    int _finishSerial = 0;
};

} // namespace Tarvish::UI
