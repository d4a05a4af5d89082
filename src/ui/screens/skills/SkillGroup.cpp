/*
 * Runs the two-page skill screen by passing selections between its widgets and moving the scroll
 * between the category page and one category's skill page. Choosing a category fills the
 * information widget; that widget's button, or opening on a skill, leads to ShowSkillListPage,
 * whose list then feeds the tree through SkillInfoWidget. Learn and untrain events come back here
 * and are handed to the same widget, untraining after a confirmation. OnUpdate follows the
 * scroll's goal page to set buttons and title. Two registrations made at load time supply the menu
 * badge and a gathered notice of categories ready for research.
 */
#include "ui/screens/skills/SkillGroup.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "core/time/DelayedFunction.h"
#include "logic/learningguide/LearningGuideSystem.h"
#include "logic/menu/MenuSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillDisplayGroup.h"
#include "logic/skills/SkillSystem.h"
#include "logic/skills/SkillUtil.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/controls/title/UITitle.h"
#include "ui/framework/links/UriMethods.h"
#include "ui/framework/links/UriParser.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/skin/UISound.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/learningguide/LearningGuideGroup.h"
#include "ui/screens/skills/SkillCategoryInfoWidget.h"
#include "ui/screens/skills/SkillCategoryWidget.h"
#include "ui/screens/skills/SkillInfoWidget.h"
#include "ui/screens/skills/SkillListWidget.h"
#include "ui/screens/skills/SkillTreeWidget.h"
#include "ui/screens/skills/SkillUntrainConfirm.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <charconv>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(SkillGroup, _titleWidget, _mainScroll, _skillCategory, _skillCategoryInfo, _skillList, _skillInfo,
                 _guideButton, _guideNewTag, _guideMainInfoLabel, _guideSubInfoLabel);

using L10N::T::_;
using Logic::Skill::Util::CategoryIcon;
using Logic::Skill::Util::CategoryLocalizeName;

namespace {

constexpr float ReadyNoticeDelay = 0.5f;
constexpr float ReadyNoticeSeconds = 1.8f;
// Taken off the view's width and height once in total, not per side: a view of 1280 by 720 gives
// pages of 1260 by 700.
constexpr int PagePadding = 20;

// May be null, so callers test the result before they set a title.
UITitleWidget* TitleBar(UITitle& title) {
    return title.Object();
}

// The variable is there so that its initialiser registers the badge during static initialisation.
// The getter answers null while there is no skill system.
const bool badge = ScreenHooks::AddBadge("SkillGroup", []() -> Notification* {
    return SkillSystem::HasInstance() ? &SkillSystem::Instance()->ResearchReady : nullptr;
});

/// Categories that become ready together are told of in one notice; a touch opens the screen on them.
struct ReadyNotice {
    // Borrowed pointers, held from the event until the delay ends; the first one is dereferenced
    // when the notice is built.
    std::vector<Logic::Skill::Category*> Waiting;
    std::unique_ptr<DelayedFunction> Delay;
};

void TellOfReady(const Owner& owner, std::vector<Logic::Skill::Category*> waiting) {
    auto* alarm = UIManager::Alarm();
    // The batch has already been taken out of Waiting here, so without an alarm screen it is not
    // told later.
    if (waiting.empty() || !alarm) return;
    // Three waiting categories give one notice with the number 3 that opens the screen without
    // choosing among them. A single one is named, shows its own icon and opens the screen on that
    // category.
    if (waiting.size() > 1) {
        alarm->ShowNotify(_("<em>연구가능</em>한 스킬계열이 {0}개 있습니다.", waiting.size()), "icon_mainhud_skill",
                          true, ReadyNoticeSeconds, {&owner, [] { UIManager::Open<SkillGroup>(); }}, {}, Colors::White);
        return;
    }
    // The type is copied out so that the touch handler, which runs later, does not need the
    // category object.
    const Shared::Skill::Category type = waiting.front()->Type;
    alarm->ShowNotify(_("<em>{0}</em> 숙련도를 더 올리려면 <em>연구</em>가 필요합니다.", CategoryLocalizeName(type)),
                      CategoryIcon(type), true, ReadyNoticeSeconds,
                      {&owner,
                       [type] {
                           if (auto* screen = UIManager::FindScript<SkillGroup>()) screen->Open(type);
                       }},
                      {}, Colors::White);
}

const bool hooked = ScreenHooks::Add("SkillGroup", [](const Owner& owner) {
    auto notice = std::make_shared<ReadyNotice>();
    // The delayed function belongs to the notice, so its callback holds only a weak pointer. A
    // shared one would make the notice own itself, and it would never be freed.
    notice->Delay =
        std::make_unique<DelayedFunction>(Callback<>{&owner,
                                                     [&owner, weak = std::weak_ptr(notice)] {
                                                         // Exchanging leaves Waiting empty before the notice
                                                         // is shown, so the next batch starts from nothing
                                                         // and no category is told of twice from one entry.
                                                         if (auto held = weak.lock())
                                                             TellOfReady(owner, std::exchange(held->Waiting, {}));
                                                     }},
                                          [] { return Seconds(ReadyNoticeDelay); });
    // This handler's copy of the shared pointer is what keeps the notice and its delay alive once
    // the hook returns.
    SkillSystem::Instance()->CategoryResearchReady.Add(&owner, [notice](Logic::Skill::Category& category) {
        notice->Waiting.push_back(&category);
        notice->Delay->Call(SkillSystem::Instance().Get());
    });
});

} // namespace

void SkillGroup::OnAwake() {
    UIBase::OnAwake();
    for (auto& page : _mainScroll->Widgets) page->GetNode()->SetActive(true);
    // The qualified call goes past this class's own TryClose, which on a later page would turn
    // back to the first one instead of closing.
    UIBase::TryClose();
}

void SkillGroup::OnStart() {
    UIBase::OnStart();
    if (auto* bar = TitleBar(*_titleWidget)) bar->SetTitle(_("스킬"));
    _skillCategory->CategorySelected.Add(this, &SkillGroup::OnSelectCategory);
    _skillCategoryInfo->InfoButtonClicked.Add(this, &SkillGroup::OnClickInfoButton);
    _skillList->SkillSelected.Add(this, &SkillGroup::OnSelectSkill);
    _skillList->SkillGroupSelected.Add(this, &SkillGroup::OnSelectSkillGroup);
    _skillInfo->NodeInfo().OnLearnSkill.Add(this, &SkillGroup::OnLearnSkill);
    _skillInfo->NodeInfo().OnUntrainSkill.Add(this, &SkillGroup::OnUntrainSkill);
    _skillInfo->Tree().SkillSelected.Add(this, &SkillGroup::OnSkillSelected);
    _guideButton->Clicked.Add(this, &SkillGroup::OnClickGuideButton);
    OnOpenSucceed.Add(this, &SkillGroup::OnOpened);
    // The view settles on its size once the screen's anchors do, which upright is after the resize: a page sized
    // before that left the next page's edge in sight.
    _mainScroll->Panel().OnClipMove.Add(this, [this](UIPanel&) {
        _mainScroll->UpdateViewSize();
        if (_mainScroll->ViewSize() != _pagesFitTo) FitPagesToView();
    });
    auto guide = LearningGuideSystem::Instance();
    guide->AchievedInfoUpdated.Add(this, &SkillGroup::UpdateGuideInfoLabels);
    guide->TargetAdviceUpdated.Add(this, &SkillGroup::UpdateGuideInfoLabels);
    MenuSystem::Instance()->EnableMenuUpdated.Add(this, &SkillGroup::UpdateGuideButton);
    // The events report later changes only, so the labels and the button are filled once by hand
    // here.
    UpdateGuideInfoLabels();
    UpdateGuideButton();
}

void SkillGroup::AddUriMethods(UriMethods& methods) {
    methods.Add("Category/{category}", this, &SkillGroup::CategoryUri);
    UIBase::AddUriMethods(methods);
}

// ---- Opening ----

bool SkillGroup::Open() {
    const bool result = UIBase::Open();
    // A screen that does not count as opened yet starts on the categories without an animation;
    // one that is already open keeps its page.
    if (!IsOpened()) {
        HasBack = false;
        MoveToPage(0, true);
    }
    return result;
}

void SkillGroup::Open(Category category) {
    // Read before Open, which can change both answers. A hidden screen jumps to the first page,
    // while one in sight slides there.
    const bool wasHidden = !IsOpened() || !IsVisible();
    Open();
    _skillCategory->SelectCategory(category);
    HasBack = false;
    MoveToPage(0, wasHidden);
}

void SkillGroup::Open(Logic::Skill::Node* node) {
    Open();
    // A null node still opens the screen, just without a selection.
    if (!node) return;
    _skillCategory->SelectCategory(node->Category());
    // The list is set before the level is selected: a selection that the list raises ends in
    // SkillInfoWidget::Show, which hides the level's information again.
    ShowSkillListPage(node->Category(), node->Group, true);
    _skillInfo->SelectSkill(node->Id(), node->Sub(), node->Level());
}

void SkillGroup::ShowSkillListPage(Category category, std::optional<std::string> groupName, bool instant) {
    // The info button passes on the selected category, which is Invalid when nothing is selected;
    // the page must not turn then.
    if (category == Category::Invalid) return;
    _skillList->Set(category, groupName);
    _skillCategoryInfo->ShowButtonContainer(false);
    HasBack = true;
    MoveToPage(1, instant);
    if (auto* bar = TitleBar(*_titleWidget)) bar->SetTitle(CategoryLocalizeName(category));
    SkillListPageShowed.Raise(category);
}

void SkillGroup::MoveToPage(int page, bool instant) {
    // A page past the last one is ignored: page 1 needs at least two nodes in the scroll.
    if (_mainScroll->GetNodeCount() > page) _mainScroll->MoveToNode(page, instant);
}

int SkillGroup::PageIndex() const {
    return _mainScroll->GetGoalNodeIndex();
}

bool SkillGroup::TryClose() {
    const auto* guide = UIManager::FindScript<LearningGuideGroup>();
    // From the skill page, closing means one step back: the screen turns to the categories,
    // forgets the selected skill and group, and returns false because it stays open. While the
    // learning guide is open this step is left out and the base closes the screen at once.
    if (_mainScroll->GetGoalNodeIndex() >= 1 && !(guide && guide->IsOpened())) {
        _skillCategory->UpdateData();
        HasBack = false;
        MoveToPage(0, false);
        SelectedSkillNode = nullptr;
        SelectedSkillGroup = nullptr;
        return false;
    }
    return UIBase::TryClose();
}

void SkillGroup::OnScreenResized() {
    UIBase::OnScreenResized();
    FitPagesToView();
}

void SkillGroup::FitPagesToView() {
    const Vector2 view = _mainScroll->ViewSize();
    // Noted before the pages are laid out, so a clip move raised by the layout finds the size
    // unchanged and does not start another fitting. The field starts at -1, which no real view
    // matches, so the first clip move does fit the pages.
    _pagesFitTo = view;
    for (auto& page : _mainScroll->Widgets) {
        page->SetDimensions(static_cast<int>(view.x) - PagePadding, static_cast<int>(view.y) - PagePadding);
        UIUtility::UpdateAnchors(page->GetNode());
    }
    _mainScroll->Reposition();
}

void SkillGroup::OnOpened() {
    _skillInfo->GetNode()->SetActive(true);
    _skillCategory->Unselect();
    _skillCategoryInfo->Set(Category::Invalid);
    _skillCategoryInfo->ShowButtonContainer(true);
    // No page has the index -1, so OnUpdate takes the current page as new and sets the buttons
    // again. That matters when the screen reopens on the skill page, where the container shown
    // just above has to be hidden.
    _scrollOffset = -1;
    _scrollIndex = -1;
    // The page stays, but a move that closing cut short ends there at once.
    MoveToPage(_mainScroll->GetGoalNodeIndex(), true);
}

void SkillGroup::OnUpdate() {
    if (!IsOpened()) return;
    const float offset = _mainScroll->CurrentOffset();
    // Exact comparison is enough, as the offset is only checked for having moved at all; a resting
    // scroll costs nothing more.
    if (offset == _scrollOffset) return;
    _scrollOffset = offset;
    // The goal is used rather than the position, so buttons and title change as a move begins and
    // not when it ends. The second page's title comes from ShowSkillListPage, which knows the
    // category.
    const int page = _mainScroll->GetGoalNodeIndex();
    if (page == _scrollIndex) return;
    _scrollIndex = page;
    _skillCategoryInfo->ShowButtonContainer(page == 0);
    if (page == 0)
        if (auto* bar = TitleBar(*_titleWidget)) bar->SetTitle(_("스킬"));
}

// ---- Links ----

void SkillGroup::DefaultUri() {
    const std::string id = UriParser::GetArgument("id").value_or("");
    const std::string sub = UriParser::GetArgument("sub").value_or("");
    const std::string levelText = UriParser::GetArgument("level").value_or("");
    auto skills = SkillSystem::Instance();
    Logic::Skill::Node* node = nullptr;
    if (auto* bundle = id.empty() ? nullptr : skills->FindSkill(id)) {
        // Without a sub the link means the bundle's base skill. An unknown id or sub leaves the
        // node null, and the screen then opens plainly.
        auto* skill = sub.empty() ? bundle->Base.get() : bundle->Get(sub);
        if (skill) {
            int level = 0;
            const auto [end, error] = std::from_chars(levelText.data(), levelText.data() + levelText.size(), level);
            // The whole text has to be a number: "3" asks for level 3, while "3a" stops before its
            // end and falls back to the level that Get() picks.
            const bool valid = !levelText.empty() && error == std::errc{} && end == levelText.data() + levelText.size();
            node = valid ? skill->Get(level) : skill->Get();
        }
    }
    if (node)
        Open(node);
    else
        Open();
}

void SkillGroup::CategoryUri(const std::string& name) {
    for (const auto category : EnumValues<Category>()) {
        // Case does not matter. A name that matches no category does nothing, not even open the
        // screen.
        if (category != Category::Invalid && Strings::EqualsIgnoreCase(EnumName(category), name)) return Open(category);
    }
}

// ---- Wiring ----

void SkillGroup::OnSelectCategory(Category category) {
    _skillCategoryInfo->Set(category);
}

void SkillGroup::OnClickInfoButton() {
    ShowSkillListPage(_skillCategory->SelectedCategory, std::nullopt, false);
}

void SkillGroup::OnSelectSkill(Logic::Skill::Bundle* bundle) {
    if (bundle)
        _skillInfo->Show({bundle});
    else
        _skillInfo->Show({});
}

void SkillGroup::OnSelectSkillGroup(Logic::Skill::Group* group) {
    SelectedSkillGroup = group;
    // A null group becomes an empty list, which makes the widget hide its tree.
    _skillInfo->Show(group ? group->AllBundles() : std::vector<Logic::Skill::Bundle*>{});
}

void SkillGroup::OnLearnSkill(Logic::Skill::Node* node) {
    if (node) _skillInfo->LearnAndSelectNextSkill(*node);
}

void SkillGroup::OnUntrainSkill(Logic::Skill::Node* node) {
    if (!node) return;
    // The answer arrives later, so the ids are kept instead of the pointer and the level is looked
    // up again; if it is not found by then, nothing is untrained.
    const std::string bundleId = node->Id(), subId = node->Sub();
    const int level = node->Level();
    SkillUntrainConfirm::Show(*node, {this, [this, bundleId, subId, level](std::optional<std::string> voucherId) {
                                          if (auto* target = SkillSystem::Instance()->FindSkill(bundleId, subId, level))
                                              _skillInfo->UntrainAndSelectPreviousSkill(*target, std::move(voucherId));
                                      }});
}

void SkillGroup::OnSkillSelected(Logic::Skill::Node* node) {
    SelectedSkillNode = node;
}

void SkillGroup::OnClickGuideButton() {
    auto* guide = UIManager::FindScript<LearningGuideGroup>();
    if (!guide) return;
    // SoftOpen is switched off just for the guide's opening and then gets back the value it had,
    // whichever that was.
    const bool softOpen = SoftOpen;
    SoftOpen = false;
    guide->Open();
    SoftOpen = softOpen;
}

void SkillGroup::UpdateGuideButton() {
    _guideButton->GetNode()->SetActive(MenuSystem::Instance()->IsEnabled(MenuType::LearningGuide));
}

// ---- The learning guide's target ----

void SkillGroup::UpdateGuideInfoLabels() {
    auto guide = LearningGuideSystem::Instance();
    const auto* target = guide->TargetAdvice();
    const auto* state = target ? guide->GetAchievementState(target->RewardTitleId()) : nullptr;
    auto* mainTween = _guideMainInfoLabel->GetNode()->Get<TweenAlpha>();
    auto* subTween = _guideSubInfoLabel->GetNode()->Get<TweenAlpha>();
    // Three outcomes: an achieved target offers its reward, an unfinished one shows its progress,
    // and no target, no state or a completed one invites a new choice.
    if (target && state && !state->Complete()) {
        if (state->Achieved()) {
            _guideMainInfoLabel->SetText(L10N::T::Format("{0} {1}", target->Name(), _("완료")));
            _guideSubInfoLabel->SetText(_("보상 수령 가능!"));
            _guideSubInfoLabel->SetColor(PresetColor::UIYellow);
        } else {
            _guideMainInfoLabel->SetText(L10N::T::Format("{0} {1}", target->Name(), _("진행 중")));
            _guideSubInfoLabel->SetText(L10N::T::Format("{0:P0} {1}", state->Ratio, _("달성")));
            // Takes the main label's colour to undo the yellow that an achieved target leaves
            // behind.
            _guideSubInfoLabel->SetColor(_guideMainInfoLabel->GetColor());
        }
        _guideSubInfoLabel->GetNode()->SetActive(true);
        if (subTween) {
            // The second line pulses only while a reward waits. Resetting the tween also when it
            // is disabled keeps the label from staying at a half-faded alpha.
            subTween->SetEnabled(state->Achieved());
            subTween->ResetToBeginning();
        }
        if (mainTween) {
            mainTween->SetEnabled(false);
            mainTween->ResetToBeginning();
        }
    } else {
        _guideMainInfoLabel->SetText(_("새로운 진로 선택 가능!"));
        _guideSubInfoLabel->GetNode()->SetActive(false);
        if (mainTween) mainTween->SetEnabled(true);
    }
    if (_guideNewTag) _guideNewTag->SetActive(guide->HasReward);
}

// ---- What the play guide points at ----

Node* SkillGroup::GetCategoryTransform(Category category) const {
    auto* node = _skillCategory->GetCategoryNode(category);
    return node ? node->GetNode() : nullptr;
}

Node* SkillGroup::GetCategoryInfoButtonTransform() const {
    return _skillCategoryInfo->DetailButton().GetNode();
}

Node* SkillGroup::GetSkillListNodeTransform(const std::optional<std::string>& groupName) const {
    auto* node = _skillList->GetSkillListNode(groupName);
    return node ? node->GetNode() : nullptr;
}

Node* SkillGroup::GetSkillNodeTransform(std::string_view bundleId, std::string_view subId, int level) const {
    // Null when the tree has no item for that level, so the caller has to check.
    auto* item = _skillInfo->FindSkill(bundleId, subId, level);
    return item ? item->GetNode() : nullptr;
}

Node* SkillGroup::GetLearnButtonTransform() const {
    return _skillInfo->LearnButton().GetNode();
}

Node* SkillGroup::LearningGuideButton() const {
    return _guideButton->GetNode();
}

SkillGroup::Category SkillGroup::SelectedCategory() const {
    return _skillCategory->SelectedCategory;
}

void SkillGroup::ScrollToSkill(std::string_view bundleId, std::string_view subId, int level) {
    _skillInfo->ScrollTo(bundleId, subId, level);
}

std::string SkillGroup::GetRemainedTime(std::optional<double> resetAt) {
    if (!resetAt) return {};
    constexpr double Day = 86400;
    // Clamped first, as fmod keeps the sign of a negative value and a passed reset would count
    // below zero. With 90000 seconds left the remainder is 3600, so one hour is shown.
    const double left = std::fmod(std::max(0.0, *resetAt - Connections::Frontend().GetPredictedServerTime()), Day);
    return _("{0} 후 초기화", TimedeltaFormatter::Format(left, 2, "min"));
}

} // namespace Tarvish
