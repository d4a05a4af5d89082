// A row of the growth help's candidates: an attribute with arrows for what the food given adds to its chance and the
// foods that favour it, or a special action with the attributes it asks for.
#pragma once

#include "engine/scene/Component.h"
#include "net/messages/pets/Pets.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/events/PointerHandler.h"

#include <optional>
#include <string>

namespace Tarvish {

class UILabel;
class UISprite;
class UIWidget;

namespace Yaml {
struct Tag;
}

class PetMilestoneHelpItemWidget : public Component, public virtual PointerHandler {
    COMPONENT(PetMilestoneHelpItemWidget, Component)

public:
    static constexpr float TooltipSeconds = 10;

    void SetIndex(int number);
    /// The attribute's chance at the milestone, and the one it would have without the food given.
    void SetMiletone(const std::string& tagId, float origin, float weight);
    void SetSkill(const Messages::PetActiveSkill& skill);
    void UpdateLayout();
    void OnClick() override;

    UILabel& TagName() const { return *_tagNameLabel; }
    int ArrowCount() const { return _tagModifierWidget->IsActive() ? _tagModifierArrows.Count() : 0; }
    int FoodCount() const { return _items.Count(); }
    bool ShowsSkill() const { return _activeSkill.has_value(); }

private:
    void Init();
    void OnClickItemWidget(Node* icon);
    void OnClickActiveSkillHelp(Node* clicked);
    bool HasTagConditions() const;

    Link<UILabel> _indexLabel;
    Link<UILabel> _tagNameLabel;
    Link<UILabel> _skillLabel;
    Link<Node> _tagWidget;
    Link<Node> _tagModifierWidget;
    Link<Node> _skillWidget;
    Link<UIWidget> _itemsWidget;
    Link<Node> _activeSkillHelpWidget;
    Link<UISprite> _skillSprite;
    ListObjectPool<> _tagModifierArrows;
    ListObjectPool<> _items;

    const Yaml::Tag* _tag = nullptr;
    std::optional<Messages::PetActiveSkill> _activeSkill;
    bool _isInit = false;
};

} // namespace Tarvish
