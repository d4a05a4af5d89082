// The learning guide: curricula by category and sub-category, each with the skills it asks for, its progress and its
// reward. The player picks one as the target, which the skill screens then tag, and claims its reward. It is made when
// first opened; the learning guide system keeps the menu's badge.
#pragma once

#include "core/collections/EnumKeyList.h"
#include "logic/learningguide/Advice.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/skin/SpriteData.h"

namespace Tarvish {

class LearningCategoryListWidget;
class SubCategoryListWidget;
class SubjectInfoWidget;
class UITitle;

class LearningGuideGroup : public UIBase {
    COMPONENT(LearningGuideGroup, UIBase)

public:
    using Advice = Logic::LearningGuide::Advice;
    using Learning = Logic::LearningGuide::Learning;

    struct LearningTagOption {
        Color BackgroundColor{0, 0, 0, 0};
        Tarvish::SpriteData SpriteData;
        bool ShowEffect = false;
        FIELDS(BackgroundColor, SpriteData, ShowEffect)
    };

    std::string_view UriKey() const override { return "LearningGuide"; }

    bool Open() override;
    void SelectSubject(Advice* subject, bool moveTo);
    static void ShowRewardPopupWidget(Advice& subject, bool isRewarded);
    /// An empty option, which hides the tag, for a state the template gives none.
    static LearningTagOption GetLearningTagOption(Learning state);
    static void CloseAndRedirectToSkillNode(Logic::Skill::Node& node);
    void ShowHintPopup(const std::string& id);

protected:
    void OnAwake() override;
    void OnStart() override;
    void AddUriMethods(UriMethods& methods) override;

private:
    void OnSelectCategory(Logic::LearningGuide::AdviceCategory* category);
    void OnAchievedInfoUpdated();
    void OnTargetAdviceUpdated();
    void OnSkillListUpdated();
    void RefreshNotification();
    void ShowHint(const Advice& subject);

    Link<UITitle> _titleWidget;
    Link<LearningCategoryListWidget> _categoryListWidget;
    Link<SubCategoryListWidget> _subCategoryListWidget;
    Link<SubjectInfoWidget> _subjectInfoWidget;
    EnumKeyList<Learning, LearningTagOption> _learningTagOptions;
};

} // namespace Tarvish
