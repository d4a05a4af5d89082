/*
 * Switches the page between three containers, the list, the wheel and the text for a found
 * attribute, and fills the one it shows. The public methods that change the container run Init
 * first, and the two for candidates keep a copy of what they were given. With the wheel showing,
 * its focus events come back to handlers here, which look the slice up in that copy and turn its
 * weight into a share of the total. The page does not swap list and wheel by itself: it raises
 * GraphButtonClicked, and the listener has to call a Show method again with the other graph value.
 */
#include "ui/screens/pets/PetMilestoneHelpPage.h"

#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "engine/scene/Node.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/screens/pets/PetMilestoneHelpItemWidget.h"
#include "ui/screens/pets/PetMilestoneRollWidget.h"
#include "ui/screens/pets/PetMilestoneSelectedInfoWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/tweens/TweenAlpha.h"

#include <numeric>

namespace Tarvish {

DEFINE_COMPONENT(PetMilestoneHelpPage, _titleLabel, _helpTextLabel, _ratioTextLabel, _infoLabel, _graphTabButton,
                 _listViewContainer, _graphViewContainer, _infoViewContainer, _listView, _graphLinker,
                 _focusedInfoWidget);

using L10N::T::_;

// The flag is set before the body runs, so a second call returns at once and no handler is added
// twice. The wheel's own Init runs before its events are hooked up and before any Show method uses
// it.
void PetMilestoneHelpPage::Init() {
    if (std::exchange(_initialized, true)) return;
    _rollWidget = _graphLinker.Get();
    _rollWidget->Init();
    _rollWidget->TagFocused.Add(this, &PetMilestoneHelpPage::GraphTagFocused);
    _rollWidget->SkillFocused.Add(this, &PetMilestoneHelpPage::GraphSkillFocused);
    _rollWidget->Unfocused.Add(this, &PetMilestoneHelpPage::GraphUnfocused);
    _graphTabButton->Clicked.Add(this, [this] { GraphButtonClicked.Raise(); });
}

void PetMilestoneHelpPage::ShowTitle(const std::string& text) {
    _titleLabel->SetText(text);
}

// Brings a container in, at once or with a fade from 0 to 1 over FadeSeconds. It hides nothing, so
// callers switch the other containers off themselves.
void PetMilestoneHelpPage::ShowPage(UIWidget& container, bool instant) {
    container.GetNode()->SetActive(true);
    if (instant) {
        // A fade left over from an earlier call would go on writing the alpha, so it is stopped
        // before the alpha is set to 1.
        if (auto* fade = container.GetNode()->Get<TweenAlpha>()) fade->SetEnabled(false);
        container.SetAlpha(1);
        return;
    }
    container.SetAlpha(0);
    TweenAlpha::Begin(container.GetNode(), FadeSeconds, 1);
}

// Hides all three containers but leaves the list and wheel button usable and in step with graph.
// The popup shows this state while a milestone's candidates are on their way.
void PetMilestoneHelpPage::ShowEmpty(bool graph) {
    Init();
    _listViewContainer->GetNode()->SetActive(false);
    _graphViewContainer->GetNode()->SetActive(false);
    _infoViewContainer->GetNode()->SetActive(false);
    _graphTabButton->SetDisabled(false);
    _graphTabButton->SetSelected(graph);
}

// A found attribute has no chances to draw, so the button for the wheel is disabled here; the
// other Show methods enable it again.
void PetMilestoneHelpPage::ShowAcquiredMilestone(const Messages::MilestoneInfo& milestone, bool instant) {
    Init();
    _graphViewContainer->GetNode()->SetActive(false);
    _listViewContainer->GetNode()->SetActive(false);
    _graphTabButton->SetDisabled(true);
    // A missing TagId and an empty one are treated alike: both give the weakened text instead of a
    // tag.
    const std::string tag = milestone.TagId && !milestone.TagId->empty()
                                ? L10N::T::Format("<tag>{0}</tag>", *milestone.TagId)
                                : L10N::T::Format("<weak>{0}</weak>", _("능력 없음"));
    _infoLabel->SetText(L10N::T::Format("{0}\n[size=16] [/size]\n{1}", _("속성 발견을 완료했습니다."), tag));
    ShowPage(*_infoViewContainer, instant);
}

void PetMilestoneHelpPage::ShowMilestoneCandidates(const Messages::MilestoneInfo& milestone,
                                                   const Messages::MilestoneCandidates& candidates, bool graph,
                                                   bool instant) {
    Init();
    _infoViewContainer->GetNode()->SetActive(false);
    _graphTabButton->SetDisabled(false);
    // Copied because the focus handlers need the weights long after this call. The skill
    // candidates are emptied with it, so just one of the two lists can hold entries.
    _milestoneCandidates = candidates;
    _activeSkillCandidates.clear();
    _graphTabButton->SetSelected(graph);
    if (graph) {
        _helpTextLabel->SetText(L10N::T::Format("<em>{0}</em>\n[size=10] [/size]\n[size=22]{1}[/size]",
                                                LocalizeUtil::FormatLevel(milestone.Level), _("속성 발견 확률")));
        ShowPage(*_graphViewContainer, instant);
        _listViewContainer->GetNode()->SetActive(false);
        _rollWidget->Show(candidates);
        // Puts the help text back and clears the info of a slice focused earlier, which would
        // otherwise stay beside the new wheel.
        return GraphUnfocused();
    }
    ShowPage(*_listViewContainer, instant);
    _graphViewContainer->GetNode()->SetActive(false);
    auto& rows = _listView->Nodes;
    rows.BeginLoad();
    int number = 0;
    for (const auto& [tagId, weight] : candidates.Result) {
        // An entry without a tag gets no row and no number, so the rows count 1, 2, 3 without
        // gaps. Its weight still counts in the total used for the wheel's ratio.
        if (tagId.empty()) continue;
        const auto original = std::ranges::find(candidates.Original, tagId, &std::pair<std::string, float>::first);
        auto* row = rows.GetNext()->Get<PetMilestoneHelpItemWidget>();
        row->SetIndex(++number);
        // The chance with the food given goes first and the one from Original second. An attribute
        // that Original lacks counts as 0 there.
        row->SetMiletone(tagId, weight, original == candidates.Original.end() ? 0 : original->second);
    }
    rows.EndLoad();
    _listView->ResetPosition();
}

void PetMilestoneHelpPage::ShowActiveSkillCandidates(const std::vector<SkillCandidate>& candidates, bool graph,
                                                     bool instant) {
    Init();
    _infoViewContainer->GetNode()->SetActive(false);
    _graphTabButton->SetDisabled(false);
    _activeSkillCandidates = candidates;
    _milestoneCandidates = {};
    _graphTabButton->SetSelected(graph);
    if (graph) {
        _helpTextLabel->SetText(
            L10N::T::Format("<em>{0}</em>\n[size=6] [/size]\n[size=22]{1}[/size]", _("특수 행동"), _("발견 확률")));
        ShowPage(*_graphViewContainer, instant);
        _listViewContainer->GetNode()->SetActive(false);
        _rollWidget->Show(candidates);
        return GraphUnfocused();
    }
    _listViewContainer->GetNode()->SetActive(true);
    _graphViewContainer->GetNode()->SetActive(false);
    auto& rows = _listView->Nodes;
    rows.BeginLoad();
    int number = 0;
    // The rows show the skill alone; the weight matters to the wheel and to the ratio of a focused
    // slice.
    for (const auto& [skill, weight] : candidates) {
        auto* row = rows.GetNext()->Get<PetMilestoneHelpItemWidget>();
        row->SetIndex(++number);
        row->SetSkill(skill);
    }
    rows.EndLoad();
    _listView->ResetPosition();
}

// Shows a weight as a percentage with one decimal in place of the help text: 3 of a total of 4 is
// 0.75, so 75 percent. A total of 0, as with no candidates, would divide by zero, so the ratio is
// hidden instead.
void PetMilestoneHelpPage::ShowRatio(float share, float sum) {
    _helpTextLabel->GetNode()->SetActive(false);
    _ratioTextLabel->GetNode()->SetActive(sum > 0);
    if (sum > 0) _ratioTextLabel->SetText(L10N::T::Format("{0:P1}", share / sum));
}

void PetMilestoneHelpPage::GraphTagFocused(const std::string& tagId) {
    _focusedInfoWidget->Set(tagId);
    const auto& result = _milestoneCandidates.Result;
    // The start value has to be a float, since its type is the type of the running total: with a
    // plain 0, weights of 0.4 and 0.4 would each be cut to 0.
    const float sum = std::accumulate(result.begin(), result.end(), 0.0f,
                                      [](float total, const auto& pair) { return total + pair.second; });
    const auto found = std::ranges::find(result, tagId, &std::pair<std::string, float>::first);
    ShowRatio(found == result.end() ? 0 : found->second, sum);
}

void PetMilestoneHelpPage::GraphSkillFocused(const Messages::PetActiveSkill& skill) {
    _focusedInfoWidget->Set(skill);
    const float sum = std::accumulate(_activeSkillCandidates.begin(), _activeSkillCandidates.end(), 0.0f,
                                      [](float total, const SkillCandidate& pair) { return total + pair.second; });
    // Id and rank are compared together, so the same skill at two ranks counts as two candidates,
    // each with its own weight. A skill that is not found gets a share of 0.
    const auto found = std::ranges::find_if(_activeSkillCandidates, [&skill](const SkillCandidate& pair) {
        return pair.first.SkillId == skill.SkillId && pair.first.Rank == skill.Rank;
    });
    ShowRatio(found == _activeSkillCandidates.end() ? 0 : found->second, sum);
}

void PetMilestoneHelpPage::GraphUnfocused() {
    _helpTextLabel->GetNode()->SetActive(true);
    _ratioTextLabel->GetNode()->SetActive(false);
    _focusedInfoWidget->SetClear();
}

} // namespace Tarvish
