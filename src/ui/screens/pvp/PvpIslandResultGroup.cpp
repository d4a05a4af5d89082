/*
 * Follows one game on the island from its start to the player's leave. A hook forwards four events
 * of PvpIslandSystem to the screen: the start holds the combat view in normal mode, the battle's
 * start swaps that for battle mode, and a death or a win lifts the hold and stores the figures.
 * The result then opens late, after a delay or a chapter card, so it reads the stored fields and
 * not the message. A generation number lets a leave cancel a result still pending.
 */
#include "ui/screens/pvp/PvpIslandResultGroup.h"

#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "logic/pvp/PvpIslandSystem.h"
#include "net/Connections.h"
#include "net/messages/session/Replies.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/chapter/ChapterGroup.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <map>

namespace Tarvish {

DEFINE_COMPONENT(PvpIslandResultGroup, _titleLabel, _resultLabel, _highlight, _exitButton);

using L10N::T::_;
using BattleViewMode = CombatGroup::BattleViewMode;

namespace {

constexpr int WinCardIndex = 2;
constexpr int TestKillCount = 20;
constexpr float TestSurvivedSeconds = 97;

// Keyed by weapon tag; the values are L10N keys whose {0} takes the killer's name. The map is
// built at the first call and shared from then on.
const std::map<std::string, std::string, std::less<>>& DeathMessages() {
    static const std::map<std::string, std::string, std::less<>> messages{
        {"bow", "\t{0}님의 활이 당신을 고이 모셨습니다."},
        {"sword_onehand", "{0}님의 칼이 당신의 떠나는 길을 배웅했습니다."},
        {"lance_twohand", "{0}님의 창이 당신의 숨결을 흘려 보냅니다."},
        {"sword_twohand", "{0}님의 양손 칼이 당신의 떠나는 길을 배웅했습니다."},
        {"blunt_twohand", "{0}님의 양손 망치가 당신의 최후를 맞이합니다."},
        {"axe_twohand", "{0}님의 양손 도끼가 당신의 마지막 순간을 함께 했습니다."},
        {"crossbow", "{0}님의 석궁이 당신을 고이 모셨습니다."},
        {"blunt_onehand", "{0}님의 망치가 당신의 최후를 맞이합니다."},
        {"axe_onehand", "{0}님의 도끼가 당신의 마지막 순간을 함께 했습니다."},
    };
    return messages;
}

/// Passes an event of the game on to the screen, made for it if need be.
template <class... Args>
void PassOn(Event<Args...>& event, const Owner& owner, void (PvpIslandResultGroup::*method)(Args...)) {
    // The screen is looked up at each event and not captured, so no pointer to it is kept between
    // events; if none is found the event is dropped.
    event.Add(&owner, [method](Args... args) {
        if (auto* screen = UIManager::FindScript<PvpIslandResultGroup>()) (screen->*method)(args...);
    });
}

// Initialising this constant is what registers the hook, with no call needed elsewhere. The
// subscriptions are made later, when the hook is run with its owner.
const bool hooked = ScreenHooks::Add("PvpIslandResultGroup", [](const Owner& owner) {
    auto& game = *PvpIslandSystem::Instance();
    PassOn(game.PlayerDied, owner, &PvpIslandResultGroup::PvpIslandSystem_PlayerDied);
    PassOn(game.Win, owner, &PvpIslandResultGroup::PvpIslandSystem_Win);
    PassOn(game.GameStarted, owner, &PvpIslandResultGroup::OnGameStarted);
    PassOn(game.BattleStarted, owner, &PvpIslandResultGroup::OnBattleStarted);
});

} // namespace

std::string PvpIslandResultGroup::DeathMessage(const std::string& killer, const std::vector<std::string>& weaponTags) {
    if (killer.empty()) return _("사망했습니다.");
    // The first tag in the list's own order that has a message decides; unknown tags before it are
    // passed over. With none known the plain notice is used.
    for (const std::string& tag : weaponTags) {
        const auto found = DeathMessages().find(tag);
        // Another player's name is theirs to choose: it carries no markup here.
        if (found != DeathMessages().end())
            return _(found->second, Concat("<alert>", EscapeMarkup(killer), "</alert>"));
    }
    return _("사망했습니다.");
}

void PvpIslandResultGroup::OnStart() {
    UIBase::OnStart();
    // Looked up once and possibly null, so the handlers test it before they touch the combat view.
    _combatGroup = UIManager::FindScript<CombatGroup>();
    _exitButton->SetText(_("나가기"));
    _exitButton->Clicked.Add(this, &PvpIslandResultGroup::ExitButtonClicked);
    Close();
    SetChildrenActive(false);
}

void PvpIslandResultGroup::OnGameStarted() {
    // A battle whose time has passed already began as the start arrived: it keeps its lock.
    if (!_combatGroup || _inBattle) return;
    _combatGroup->BattleViewChanged.Add(this, &PvpIslandResultGroup::LockNormalMode);
    _combatGroup->SetBattleView(BattleViewMode::Normal);
}

void PvpIslandResultGroup::OnBattleStarted() {
    // A battle start that was on its way when the player fell comes after the end: the result stays as it is.
    if (!_combatGroup || _over) return;
    _inBattle = true;
    // The old lock must go before the view changes, or LockNormalMode would answer the switch to
    // battle by setting normal again.
    _combatGroup->BattleViewChanged.Remove(this, &PvpIslandResultGroup::LockNormalMode);
    _combatGroup->BattleViewChanged.Add(this, &PvpIslandResultGroup::LockBattleMode);
    _combatGroup->SetBattleView(BattleViewMode::Battle);
    _combatGroup->BattleModeLock() = true;
}

void PvpIslandResultGroup::LockNormalMode(BattleViewMode mode) {
    // The test also ends the chain: the change made here may raise the event again, now with the
    // wanted mode, and nothing more is done.
    if (mode != BattleViewMode::Normal) _combatGroup->SetBattleView(BattleViewMode::Normal);
}

void PvpIslandResultGroup::LockBattleMode(BattleViewMode mode) {
    if (mode != BattleViewMode::Battle) _combatGroup->SetBattleView(BattleViewMode::Battle);
}

// Both locks come off before the view is set to normal, as LockBattleMode would otherwise turn it
// back. Either may be attached at this point, depending on whether the battle had begun.
void PvpIslandResultGroup::ResetUI() {
    _inBattle = false;
    if (_combatGroup) {
        _combatGroup->BattleViewChanged.Remove(this, &PvpIslandResultGroup::LockNormalMode);
        _combatGroup->BattleViewChanged.Remove(this, &PvpIslandResultGroup::LockBattleMode);
        _combatGroup->SetBattleView(BattleViewMode::Normal);
    }
    UIBase::CloseAllUI();
}

void PvpIslandResultGroup::PvpIslandSystem_PlayerDied(const Messages::S02PVPDead& death) {
    ResetUI();
    _over = true;
    // Copied now because ShowResult runs seconds later, when the message is gone.
    _ranking = death.VictimRank;
    _killCount = death.VictimKillCount;
    _survivalTime = death.VictimSurvivedTime;
    // The notice lasts 3 seconds and the result comes after 6, so the two do not overlap. A
    // missing killer or missing tags become empty values, which lead to the plain notice.
    UIManager::SystemMsg(
        DeathMessage(death.KillerName.value_or(""), death.WeaponTags.value_or(std::vector<std::string>{})),
        DeathNoticeSeconds);
    QUtility::DelayedCall(
        this,
        [this, generation = _generation] {
            // A leave in the meantime has raised the number: captured as 0, now 1, so the result
            // is skipped.
            if (generation == _generation) ShowResult();
        },
        ResultDelaySeconds);
}

void PvpIslandResultGroup::PvpIslandSystem_Win(const Messages::S02PVPFinish& finish) {
    ResetUI();
    _over = true;
    _killCount = finish.WinnerKillCount;
    _survivalTime = finish.WinnerSurvivedTime;
    // The message is read only for kills and time; the rank is fixed at 1, which ShowResult takes
    // as a win.
    _ranking = 1;
    const std::string name = PlayerController::HasInstance() ? PlayerController::Player().GetName() : std::string();
    auto* chapter = UIManager::FindScript<ChapterGroup>();
    // Without the chapter screen there is no card to wait for, so the result opens at once.
    if (!chapter) return ShowResult();
    chapter->Show(_("임무 종료"), _("{0}님이 모든 스파이를 처치하였습니다!", EscapeMarkup(name)), WinCardIndex,
                  {this, [this, generation = _generation] {
                       if (generation == _generation) ShowResult();
                   }});
}

// Takes the same path as a real win, so it also closes the open UI and marks the match as over.
void PvpIslandResultGroup::TestResult() {
    PvpIslandSystem_Win({.WinnerKillCount = TestKillCount, .WinnerSurvivedTime = TestSurvivedSeconds});
}

void PvpIslandResultGroup::ShowResult() {
    // An earlier leave may have left the button disabled.
    _exitButton->SetDisabled(false);
    const bool won = _ranking == 1;
    _titleLabel->SetText(won ? _("난투 승리") : _("임무 종료"));
    _highlight->SetActive(won);
    _resultLabel->SetText(L10N::T::Format(
        "[FFFFFFA0]{0}[-]<br>8</br>[size=64]{1}[/size][/c]<br>12</br>[preset=separator?line_s02]<br>2</br>"
        "<kv>key=[FFFFFFA0]{2}[-],value=[c]{3}</kv><br>4</br><kv>key=[FFFFFFA0]{4}[-],value=[c][icon=icon_skill_time] "
        "{5}",
        _("순위"), _("{0}위", _ranking), _("처치한 스파이"), _killCount, _("생존시간"),
        TimedeltaFormatter::Format(_survivalTime, 2, "sec")));
    Open();
    // Must be undone with the same key, as TryClose does, or the other screens would stay hidden.
    GetVisibleController().HideExceptForMe(true, std::string(HideKey));
}

bool PvpIslandResultGroup::TryClose() {
    GetVisibleController().HideExceptForMe(false, std::string(HideKey));
    return UIBase::TryClose();
}

void PvpIslandResultGroup::ExitButtonClicked() {
    // A refusal or a time-out gives the button back; the player is told either.
    Connections::Frontend().Send(Messages::S02Leave{}).All(this, [this](const Network::Packet& reply) {
        // On success the button stays disabled and keeps its ring.
        if (Network::Packet::IsSuccess(reply)) return;
        if (LoadingRingWidget* ring = LoadingRingWidget::Shared()) ring->DetachFromWidget(_exitButton->GetNode());
        _exitButton->SetDisabled(false);
    });
    if (LoadingRingWidget* ring = LoadingRingWidget::Shared()) ring->AttachToWidget(_exitButton->GetNode());
    // Stops a second press from sending another leave while the first awaits its answer.
    _exitButton->SetDisabled(true);
    // A result or a card still to come would only be in the way now.
    ++_generation;
}

} // namespace Tarvish
