// How one pet grows: a tip page, and for each milestone and the special action what the pet found or may still find
// with the chances, as a list or as the wheel. A milestone's candidates are asked for when its page is first shown.
#pragma once

#include "net/messages/pets/PetGrowth.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <optional>
#include <utility>
#include <vector>

namespace Tarvish {

class PetMilestoneHelpPage;
class PetMilestoneHelpTabWidget;
class PetMilestoneHelpTipPage;
class UILabel;

class PetMilestoneHelpPopup : public TooltipBase {
    COMPONENT(PetMilestoneHelpPopup, TooltipBase)

public:
    using SkillCandidate = std::pair<Messages::PetActiveSkill, float>;

    void Set(const Messages::Pet& pet);
    void ShowTipPage();
    void ShowActiveSkillPage();
    void ShowMilestonePage(const Messages::MilestoneInfo& milestone);
    void RefreshPage();

    bool IsTipPage() const { return _isTipPage; }
    bool IsActiveSkillPage() const { return _isActiveSkillPage; }
    const std::optional<int>& MilestonePage() const { return _isMilestonePage; }
    bool IsGraphView() const { return _isGraphView; }
    PetMilestoneHelpTabWidget& TabWidget() const { return *_tabWidget; }
    PetMilestoneHelpPage& InfoPage() const { return *_infoPage; }
    PetMilestoneHelpTipPage& TipPage() const { return *_tipPage; }

protected:
    bool DragLock() const override { return true; }
    void OnAwake() override;
    void OnShow() override;
    void FillData() override;
    void UpdateLayout() override;

private:
    void RefreshMilestonePage(int index);

    Link<UILabel> _titleLabel;
    Link<PetMilestoneHelpTabWidget> _tabWidget;
    Link<PetMilestoneHelpTipPage> _tipPage;
    Link<PetMilestoneHelpPage> _infoPage;
    RectLayout _layout;

    Messages::Pet _pet;
    bool _isTipPage = false;
    bool _isActiveSkillPage = false;
    std::optional<int> _isMilestonePage;
    bool _isGraphView = false;
    std::vector<std::optional<Messages::MilestoneCandidates>> _milestoneCandidateses;
    std::optional<std::vector<SkillCandidate>> _activeSkillCandidates;
    unsigned _sequence = 0;
};

} // namespace Tarvish
