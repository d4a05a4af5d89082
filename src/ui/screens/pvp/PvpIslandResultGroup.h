// The end of a game on the PvP island: the death notice naming the killer's weapon or the win's card, then the
// result with rank, kills and time survived, and the button that leaves the island. It also holds the combat view to
// the phase of the game. It is made as a game starts or ends, so an island without one never makes it.
#pragma once

#include "net/messages/progression/WarpRush.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/screens/combat/CombatGroup.h"

#include <string>
#include <vector>

namespace Tarvish {

class SelectableButton;
class UILabel;
class UISpriteLabel;

class PvpIslandResultGroup : public UIBase {
    COMPONENT(PvpIslandResultGroup, UIBase)

public:
    static constexpr std::string_view HideKey = "PvpResult";
    static constexpr float ResultDelaySeconds = 6;
    static constexpr float DeathNoticeSeconds = 3;

    /// The notice of a death by that killer and those weapon tags.
    static std::string DeathMessage(const std::string& killer, const std::vector<std::string>& weaponTags);

    void ShowResult();

    // What the game on the island tells, passed on by a hook beside the class, which makes the screen for it.
    void PvpIslandSystem_PlayerDied(const Messages::S02PVPDead& death);
    void PvpIslandSystem_Win(const Messages::S02PVPFinish& finish);
    void OnGameStarted();
    void OnBattleStarted();
    /// For the developer console: a win with 20 kills after 97 seconds.
    void TestResult();

protected:
    void OnStart() override;
    /// Shows the other screens again.
    bool TryClose() override;

private:
    void ResetUI();
    void ExitButtonClicked();
    void LockNormalMode(CombatGroup::BattleViewMode mode);
    void LockBattleMode(CombatGroup::BattleViewMode mode);

    Link<UILabel> _titleLabel;
    Link<UISpriteLabel> _resultLabel;
    Link<Node> _highlight;
    Link<SelectableButton> _exitButton;
    int _ranking = 0;
    int _killCount = 0;
    float _survivalTime = 0;
    Ref<CombatGroup> _combatGroup;
    /// Counts the ends, so that a result asked for before a leave does not show after it.
    int _generation = 0;
    bool _inBattle = false;
    /// From the local player's death or win: the match is over for this screen.
    bool _over = false;
};

} // namespace Tarvish
