/*
 * Puts a player figure into the prologue's state in a single pass, covering gauge, outline,
 * motion, plate, weapon and shadow.
 */
#include "prologue/talk/PlayerBehaviorExtension.h"

#include "actors/animation/PlayerAnimationCondition.h"
#include "actors/player/PlayerBehavior.h"
#include "core/values/Gauge.h"
#include "render/shadows/ContactShadowManager.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/plates/PlayerFloatingGroup.h"

namespace Tarvish::PlayerBehaviorExtension {
namespace {

// Used as both the first and the last argument of the constant gauge, so the two stay equal.
constexpr float PrologueLife = 100;

} // namespace

void MakePrologueMode(PlayerBehavior& player) {
    // The raptor's bites show, but the life stays full.
    player.SetSurvivalGauge(Gauge::Constant(PrologueLife, 0, PrologueLife), std::nullopt);
    player.SetOutlineEnabled(false);
    player.PlayMotionForcely(PlayerBehavior::DefaultMotion, 1, true);
    // The plates, like the shadow manager below, may not exist yet; their step is then skipped and
    // not tried again later.
    if (auto* plates = UIManager::FindScript<PlayerFloatingGroup>()) plates->HideLocalPlayer();
    player.ChangeWeaponType(WeaponFramework::BAREHAND);
    player.SetPlaneShadowEnabled(false);
    if (ContactShadowManager::HasInstance()) ContactShadowManager::Instance()->Create(player.GetNode(), true);
}

} // namespace Tarvish::PlayerBehaviorExtension
