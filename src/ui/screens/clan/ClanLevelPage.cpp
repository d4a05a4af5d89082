/*
 * Fills the page anew each time it is enabled, from the player's current tribe, while the reward
 * rows are read once from the tribe table on waking. The rows' fill callback reads _level when it
 * runs, so OnEnable stores the level before it hands the list to the view. The level beside the
 * name and the gauge's fill are then anchored by values worked out from what was just shown.
 */
#include "ui/screens/clan/ClanLevelPage.h"

#include "core/text/L10N.h"
#include "data/social/Clan.h"
#include "engine/scene/Node.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/screens/clan/ClanEmblem.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanLevelInfoNode, _levelLabel, _commentLabel);
DEFINE_COMPONENT(ClanLevelPage, _emblem, _nameLabel, _levelLabel, _gaugeLabel, _gauge, _gaugeFill, _list);

using L10N::T::_;

namespace {

/// Between the tribe's name and its level.
constexpr int LevelAfterName = 5;

} // namespace

void ClanLevelInfoNode::Set(int level, const std::string& description, bool reached) {
    _levelLabel->SetText(_("{0:lv:}", level));
    _commentLabel->SetText(description);
    if (auto* selectable = GetNode()->Get<Selectable>()) selectable->SetDisabled(!reached);
}

float ClanLevelPage::Ratio(std::int64_t exp, std::int64_t min, std::int64_t max) {
    if (max <= min) return 0;
    return std::clamp(static_cast<float>(exp - min) / static_cast<float>(max - min), 0.0f, 1.0f);
}

void ClanLevelPage::OnAwake() {
    if (const Yaml::ClanYaml* table = Yaml::ClanYaml::Instance())
        for (const auto& [level, reward] : table->LevelRewards)
            if (!reward.Description.IsEmpty()) _rewards.emplace_back(level, reward.Description.ToString());
    // Rows run by rising level whatever order the table yields; entries of the same level keep
    // theirs.
    std::ranges::stable_sort(_rewards, {}, &Reward::first);
    _view = _list->Initialize<Reward, ClanLevelInfoNode>([this](ClanLevelInfoNode& node, const Reward& reward) {
        node.Set(reward.first, reward.second, _level >= reward.first);
    });
}

void ClanLevelPage::OnEnable() {
    ClanMenuPage::OnEnable();
    const auto clan = ClanSystem::Instance()->PlayerClan();
    // Without a tribe the page switches itself off before anything below reads the clan.
    if (!clan) return GetNode()->SetActive(false);
    _level = clan->Level;
    _emblem->Show(clan->Id);
    _nameLabel->SetText(EscapeMarkup(clan->Name));
    _levelLabel->SetText(L10N::T::Format("[icon=icon_align_lv:1.2][-] {0}", clan->Level));
    PlaceLevelAfterName();
    if (_view) _view->SetList(_rewards);

    std::int64_t min = 0, max = 0;
    ClanSystem::GetExpRange(clan->Level, min, max);
    // Past the last level there is no next one: the gauge stands full at the last span.
    if (max <= min && min > 0) max = clan->Exp > min ? clan->Exp : min;
    // With a span of 100 to 300 and 150 points the fill covers a quarter and the label reads 50 /
    // 200. With no next level, min 400 and 500 points, max has become 500, so the gauge is full
    // and the label reads 100 / 100.
    const float ratio = max > min ? Ratio(clan->Exp, min, max) : 1;
    _gaugeLabel->SetText(_("{0:lv:} ( <em>{1:N0}</em> [FFFFFF7F]/[-] {2:N0} )", clan->Level,
                           std::max<std::int64_t>(0, clan->Exp - min), std::max<std::int64_t>(0, max - min)));
    // Held to the gauge's own width, which an upright screen only gives it once the page is laid out.
    _gaugeFill->SetAnchor(_gauge->GetNode(), 0.0f, 0, 0.0f, 0, ratio, 0, 1.0f, 0);
    _gaugeFill->UpdateAnchors();
    _gaugeFill->SetAlpha(ratio > 0 ? 1 : 0);
}

// Needs the name's text set first, since it measures the printed width. A name printed 120.3 wide
// puts the level 126 from the label's left edge; a name wider than its label counts only as the
// label's width.
void ClanLevelPage::PlaceLevelAfterName() {
    // The level reads as part of the name's line, just after its last letter.
    const int after =
        static_cast<int>(std::ceil(std::min(_nameLabel->PrintedSize().x, static_cast<float>(_nameLabel->Width())))) +
        LevelAfterName;
    const int width = _levelLabel->Width();
    const int height = _levelLabel->Height();
    _levelLabel->SetAnchor(_nameLabel->GetNode(), 0.0f, after, 1.0f, -height, 0.0f, after + width, 1.0f, 0);
    _levelLabel->UpdateAnchors();
}

} // namespace Tarvish::UI
