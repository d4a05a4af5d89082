// The box that names the attribute or special action under the wheel's pointer, or of a result: "?" while none is
// known, "없음" for the empty slice.
#pragma once

#include "engine/scene/Component.h"
#include "net/messages/pets/Pets.h"

#include <optional>
#include <string>

namespace Tarvish {

class UILabel;
class UISprite;

class PetMilestoneSelectedInfoWidget : public Component {
    COMPONENT(PetMilestoneSelectedInfoWidget, Component)

public:
    void SetTitle(const std::string& text);
    void Set(const std::string& tagId);
    void Set(const Messages::PetActiveSkill& skill);
    void SetUnknown();
    void SetEmpty();
    void SetClear();

    const std::string& TagId() const { return _tagId; }
    const std::optional<Messages::PetActiveSkill>& Skill() const { return _skill; }
    UILabel& Text() const { return *_textLabel; }
    UILabel& SkillLabel() const { return *_skillLabel; }
    bool ShowsSkill() const;

private:
    void OnStart() override;
    void SetUnknownText();
    void SetEmptyText();
    void OnClickSkill();

    Ref<UILabel> _titleLabel;
    Link<UILabel> _textLabel;
    Link<UISprite> _textBg;
    Link<UILabel> _skillLabel;
    Link<UISprite> _skillSprite;
    Link<Node> _skillInfoObject;

    std::string _tagId;
    std::optional<Messages::PetActiveSkill> _skill;
};

} // namespace Tarvish
