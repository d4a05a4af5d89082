// The small tag on a skill category, group or level that tells how far the player's learning-guide target reaches
// it: in progress, learned, or nothing (hidden).
#pragma once

#include "engine/scene/Component.h"
#include "logic/learningguide/Advice.h"

namespace Tarvish {

namespace Logic::Skill {
class Category;
class Group;
class Node;
} // namespace Logic::Skill

class UISprite;

class SkillLearningTag : public Component {
    COMPONENT(SkillLearningTag, Component)

public:
    void Refresh(const Logic::Skill::Category& category);
    void Refresh(const Logic::Skill::Group& group);
    void Refresh(const Logic::Skill::Node& node);
    void Refresh(Logic::LearningGuide::Learning state);

private:
    Link<UISprite> _background;
    Link<UISprite> _icon;
    Ref<Node> _effect;
};

} // namespace Tarvish
