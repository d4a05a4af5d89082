/*
 * Asks the LearningGuideSystem for the learning state of a category, group or level, and has
 * LearningGuideGroup turn that state into colours and a sprite. The other overloads all end in the
 * one that takes the state.
 */
#include "ui/screens/skills/SkillLearningTag.h"

#include "logic/learningguide/LearningGuideSystem.h"
#include "logic/skills/SkillCategory.h"
#include "ui/screens/learningguide/LearningGuideGroup.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(SkillLearningTag, _background, _icon, _effect);

void SkillLearningTag::Refresh(const Logic::Skill::Category& category) {
    Refresh(LearningGuideSystem::Instance()->GetSkillLearningState(category.Type));
}

void SkillLearningTag::Refresh(const Logic::Skill::Group& group) {
    Refresh(LearningGuideSystem::Instance()->GetSkillLearningState(group));
}

void SkillLearningTag::Refresh(const Logic::Skill::Node& node) {
    Refresh(LearningGuideSystem::Instance()->GetSkillLearningState(node, true));
}

void SkillLearningTag::Refresh(Logic::LearningGuide::Learning state) {
    const auto option = LearningGuideGroup::GetLearningTagOption(state);
    // A fully transparent black background means there is no tag to show: the sprites then keep
    // their old look and the whole node is hidden.
    const bool shown = option.BackgroundColor != Color{0, 0, 0, 0};
    if (shown) {
        if (_effect) _effect->SetActive(option.ShowEffect);
        _background->SetColor(option.BackgroundColor);
        option.SpriteData.Set(*_icon);
    }
    GetNode()->SetActive(shown);
}

} // namespace Tarvish
