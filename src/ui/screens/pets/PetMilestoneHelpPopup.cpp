/*
 * Keeps which page is chosen and whether candidates appear as list or wheel, and redraws from that
 * state. Clicks on the tabs or the graph button change the state and then call RefreshPage, which
 * selects the tab and fills the tip or info page. Set has to come before the popup is filled,
 * because title, tabs and pages all read the stored pet. Candidates are cached for that pet: the
 * skill's are worked out on first use, a milestone's are requested and drawn when the reply
 * arrives.
 */
#include "ui/screens/pets/PetMilestoneHelpPopup.h"

#include "actors/pets/PetExtension.h"
#include "actors/pets/PetManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "engine/scene/Node.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/pets/PetMilestoneHelpPage.h"
#include "ui/screens/pets/PetMilestoneHelpTabWidget.h"
#include "ui/screens/pets/PetMilestoneHelpTipPage.h"
#include "ui/screens/pets/PetUtil.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(PetMilestoneHelpPopup, _titleLabel, _tabWidget, _tipPage, _infoPage, _layout);

using L10N::T::_;

void PetMilestoneHelpPopup::OnAwake() {
    TooltipBase::OnAwake();
    _tabWidget->TipClicked.Add(this, &PetMilestoneHelpPopup::ShowTipPage);
    _tabWidget->ActiveSkillClicked.Add(this, &PetMilestoneHelpPopup::ShowActiveSkillPage);
    _tabWidget->MilestoneClicked.Add(this, &PetMilestoneHelpPopup::ShowMilestonePage);
    // The view mode belongs to the popup, so it carries over from one tab to the next until OnShow
    // sets it back to the list.
    _infoPage->GraphButtonClicked.Add(this, [this] {
        _isGraphView = !_isGraphView;
        RefreshPage();
    });
}

// Candidates belong to one pet, so both caches are dropped with the old one. Nothing is drawn
// here.
void PetMilestoneHelpPopup::Set(const Messages::Pet& pet) {
    _pet = pet;
    _milestoneCandidateses.clear();
    _activeSkillCandidates.reset();
}

void PetMilestoneHelpPopup::FillData() {
    _titleLabel->SetText(_("{0}의 성장 정보", PetExtension::GetPetName(_pet)));
    _tabWidget->Set(_pet);
}

void PetMilestoneHelpPopup::UpdateLayout() {
    _layout.UpdateLayout();
    UIUtility::UpdateAnchors(GetNode());
    _tabWidget->UpdateLayout();
}

// Opens on the tip page with the list view, whatever was chosen the last time.
void PetMilestoneHelpPopup::OnShow() {
    TooltipBase::OnShow();
    _isGraphView = false;
    _isTipPage = true;
    _isActiveSkillPage = false;
    _isMilestonePage.reset();
    RefreshPage();
}

void PetMilestoneHelpPopup::ShowTipPage() {
    _isTipPage = true;
    _isActiveSkillPage = false;
    _isMilestonePage.reset();
    RefreshPage();
}

void PetMilestoneHelpPopup::ShowActiveSkillPage() {
    _isTipPage = false;
    _isActiveSkillPage = true;
    _isMilestonePage.reset();
    RefreshPage();
}

void PetMilestoneHelpPopup::ShowMilestonePage(const Messages::MilestoneInfo& milestone) {
    _isTipPage = false;
    _isActiveSkillPage = false;
    _isMilestonePage.reset();
    const auto& milestones = _pet.Statistics.MilestonesInformation;
    const auto found =
        std::ranges::find(milestones, milestone.MilestoneTableId, &Messages::MilestoneInfo::MilestoneTableId);
    if (found == milestones.end()) return;
    // Despite its name this holds a position, not a flag: the third milestone gives 2. The same
    // number picks the tab and the slot in the candidate cache, so all three rely on the order of
    // the pet's list.
    _isMilestonePage = static_cast<int>(found - milestones.begin());
    RefreshPage();
}

void PetMilestoneHelpPopup::RefreshPage() {
    if (_isTipPage) {
        _tabWidget->SelectTip();
        _tipPage->GetNode()->SetActive(true);
        _infoPage->GetNode()->SetActive(false);
    } else if (_isActiveSkillPage) {
        _tabWidget->SelectActiveSkill();
        _tipPage->GetNode()->SetActive(false);
        _infoPage->GetNode()->SetActive(true);
        _infoPage->ShowTitle(_("특수 행동"));
        // An empty optional means not worked out yet, so a pet with no candidates is still worked
        // out just once.
        if (!_activeSkillCandidates) _activeSkillCandidates = PetUtil::GetActiveSkillCandidates(_pet);
        _infoPage->ShowActiveSkillCandidates(*_activeSkillCandidates, _isGraphView, true);
    } else if (_isMilestonePage) {
        RefreshMilestonePage(*_isMilestonePage);
    }
}

void PetMilestoneHelpPopup::RefreshMilestonePage(int index) {
    _tabWidget->SelectMilestone(index);
    _tipPage->GetNode()->SetActive(false);
    _infoPage->GetNode()->SetActive(true);
    const auto& milestones = _pet.Statistics.MilestonesInformation;
    if (index < 0 || index >= std::ssize(milestones)) return;
    // A copy, because the reply handler below captures it and may run after _pet has been
    // replaced.
    const Messages::MilestoneInfo milestone = milestones[index];
    _infoPage->ShowTitle(_("{0} 에 발견할 수 있는 속성", LocalizeUtil::FormatLevel(milestone.Level)));
    if (milestone.Acquired) return _infoPage->ShowAcquiredMilestone(milestone, true);
    // An empty slot means not asked for yet or answered without candidates; either way the request
    // below is sent again.
    if (index < std::ssize(_milestoneCandidateses) && _milestoneCandidateses[index])
        return _infoPage->ShowMilestoneCandidates(milestone, *_milestoneCandidateses[index], _isGraphView, true);
    _infoPage->ShowEmpty(_isGraphView);
    // Numbers the requests so that only the latest is drawn. If milestone 1 is asked for and then
    // milestone 2, the late reply for 1 carries an older number and just fills its slot.
    const unsigned sequence = ++_sequence;
    PetManager::GetMilestoneCandidate(
        _pet.EntityId, milestone.MilestoneTableId,
        {this, [this, index, milestone, sequence](const std::optional<Messages::MilestoneCandidates>& candidates) {
             // The cache grows on demand: a first reply for index 3 makes four slots, with 0 to 2
             // still empty.
             if (std::ssize(_milestoneCandidateses) <= index) _milestoneCandidateses.resize(index + 1);
             _milestoneCandidateses[index] = candidates;
             if (sequence == _sequence && candidates)
                 _infoPage->ShowMilestoneCandidates(milestone, *candidates, _isGraphView, false);
         }});
}

} // namespace Tarvish
