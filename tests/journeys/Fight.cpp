// A fight against another player on an outpost where players may fight, against the online world.
#include "actors/ObjectManager.h"
#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "journeys/Fighters.h"
#include "journeys/Journey.h"
#include "logic/combat/CombatSystem.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/players/Entities.h"
#include "net/messages/players/Survival.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/BattleActionButton.h"
#include "ui/screens/combat/BattleActionButtonContainer.h"
#include "ui/screens/combat/BattleActionButtons.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/combat/CombatTargetWidget.h"
#include "ui/screens/combat/DamageIndicators.h"
#include "ui/screens/combat/alerts/AreaOfEffectVisualizer.h"
#include "ui/screens/combat/alerts/EnemySelector.h"
#include "ui/screens/combat/alerts/FillBorderAlert.h"
#include "ui/screens/combat/alerts/FillBorderAlerts.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Testing {
namespace {

// The id must be the one the "combat" fixture gives its enemy: the object lookup, the pushed
// records and the target comparisons below all go by this string.
constexpr std::string_view Enemy = "online-wren";
constexpr std::string_view Me = "online-robin";
/// Where the fixture's enemy stands from the player: farther than a punch reaches, up and a little to the right of the
/// player on the screen, in the open between the status gauges and the map, and near enough to stay in sight upright.
constexpr float EnemyEast = 180, EnemySouth = 245;
// Comes to about 304. The opening check allows 50 either way, so 254 to 354, and the walk-up check
// later wants the player nearer than 204.
const float EnemyDistance = std::hypot(EnemyEast, EnemySouth);

// Looks the screen up anew at each call and dereferences the result untested, so it may be called
// only once the combat screen exists.
CombatGroup& Screen() {
    return *UIManager::FindScript<CombatGroup>();
}

// Aims 80 above the object's own position, about the middle of a standing figure, so that a tap
// meets the body and not the ground at its feet. The conversion to Vector2 drops the depth.
Vector2 OnScreen(const Node& object) {
    return Vector2(MainCamera::WorldToScreenPos(object.Position() + Vector3(0, 80, 0)));
}

// Tells whether a record was heard, not how often. It can therefore witness the first punch but
// not the second, which is followed by its mark on the ground instead.
bool Heard(const Online::OnlineWorld& world, std::string_view record) {
    return std::ranges::find(world.FrontendHeard(), record) != world.FrontendHeard().end();
}

// The value is 30 whoever is hit, and only the effects vary. EventAt is taken when the record is
// built, so build it in the push itself rather than ahead of a wait.
Messages::Damaged Hit(std::string_view victim, std::string_view attacker, Shared::Battle::DamageEffects effects) {
    return {.VictimId = std::string(victim),
            .AttackerId = std::string(attacker),
            .Damage = {.Result = Shared::Battle::DamageResult::Hit,
                       .Value = 30,
                       .Part = Shared::Battle::BodyPart::Body,
                       .Direction = Shared::Battle::DamageDirection::Front,
                       .AttackType = Shared::Battle::AttackType::BareHands,
                       .Effects = effects},
            .EventAt = Times::ServerNow()};
}

/// The hit card on show, if any.
const DamageWidgetIndicator* ShownCard() {
    // Indicators that are not showing remain among the children and are skipped. The pointer is
    // good for the moment of the call, so waits ask again on each try.
    for (const auto* card : Screen().GetNode()->GetAllInChildren<DamageWidgetIndicator>())
        if (card->IsShowing()) return card;
    return nullptr;
}

/// A circular warning the given distance east of the player, landing in a second.
Messages::AttackAlerted Warning(float east, float north) {
    // The centre is a WorldPosition, so the player's client position is converted before the
    // offsets are added: east goes onto x and north onto z.
    const Vector3 here = Terrain::Util::ClientPositionToWorldPosition(PlayerBehavior::LocalPlayer()->CurrentPosition());
    // Read once, so that the event and the attack lie exactly 1.2 seconds apart; the waits in the
    // warnings step are measured against that span.
    const double now = Times::ServerNow();
    return {.EntityId = std::string(Enemy),
            .EventAt = now,
            .AttackTime = now + 1.2,
            .DamageType = Shared::Battle::DamageType::CircularArea,
            .Radius = 260,
            .Center = WorldPosition{here.x + east, here.z + north}};
}

// Finds the alerts by type. The marks of the player's own attacks are reached by the node name
// "Player" instead, in the step that needs them.
const FillBorderAlerts& Warnings() {
    return *AreaOfEffectVisualizer::Instance()->GetNode()->GetInChildren<FillBorderAlerts>();
}

/// How many of the names that follow players, over them or under the ring, write the enemy's, as drawn now.
int NamesOverHer() {
    int written = 0;
    for (const auto* label : Scene::FindAll<UILabel>()) {
        const std::string path = label->GetNode()->Path();
        // The trailing slashes matter: a label counts when it lies beneath one of these groups, so
        // the same name written elsewhere on the screen is left out.
        const bool floating = path.find("PlayerFloatingGroup/") != std::string::npos ||
                              path.find("CombatGroup/Inspectors/") != std::string::npos ||
                              path.find("InteractionGroup/") != std::string::npos;
        // A label can be active and yet wholly faded out, hence the alpha test. The name is sought
        // as a part of the text, so a level or markup around it does no harm.
        if (floating && label->GetNode()->IsActive() && label->FinalAlpha() > 0 &&
            label->GetText().find("Wren") != std::string::npos)
            ++written;
    }
    return written;
}

/// A second enemy, dressed as the player is, who walks up once the fight is on.
constexpr std::string_view Newcomer = "online-jay";
// Negative values turn the directions round: she stands 260 west and 60 south of the player, about
// 267 away.
constexpr float NewcomerEast = -260, NewcomerNorth = -60;

Messages::AppearPlayer NewcomerAppears(const Online::OnlineWorld& world, WorldPosition at) {
    // The first AppearPlayer among the entering records serves as the pattern. The search result
    // is dereferenced at once, so the world's script must hold one. The word "template" is
    // required because the lambda's parameter type is deduced.
    const auto* me = std::ranges::find_if(world.Script().Entering, [](const auto& record) {
                         return record.template As<Messages::AppearPlayer>() != nullptr;
                     })->As<Messages::AppearPlayer>();
    // A copy, so the script's record stays as it was. Whatever is not overwritten below, her looks
    // included, remains the player's.
    Messages::AppearPlayer jay = *me;
    const std::string id(Newcomer);
    // The nested records each carry an id of their own. One left out would still name the local
    // player, and that part of the appearance would not be hers.
    jay.EntityId = jay.Display.EntityId = jay.Title.EntityId = jay.Member.EntityId = jay.Move.EntityId =
        jay.Survival.EntityId = id;
    jay.Name = "Jay";
    jay.Level = 9;
    // The path has a single point, so the record places her at the given position instead of
    // sending her along a route.
    jay.Move.Movements = {{.Path = {{.Position = at, .Yaw = 90}}}};
    jay.Survival.Life = Gauge::Constant(100, 0, 100);
    return jay;
}

/// Whether the target card's life gauge writes this life, of a hundred.
bool TargetCardReads(int life) {
    // For 45 this is "45 / 100". The label's whole text must equal it once stripped, so a longer
    // number that ends in the same digits does not pass.
    const std::string reads = Concat(life, " / 100");
    for (const auto* label : Screen().TargetWidget().GetNode()->GetAllInChildren<UILabel>())
        if (TesselText::StripSymbols(label->GetText()) == reads) return true;
    return false;
}

// The index counts as the server's action slots do: 0 holds the dodge and 1 the punch. The button
// is dereferenced untested, so the index must belong to an existing one.
BattleActionButton& Slot(int index) {
    return *Screen().ActionButtons().Container().GetActionButton(index);
}

} // namespace

// The steps build on one another and cannot be reordered freely. The enemy's life runs from 100 to
// a pushed 70 and then to 58 by a granted punch, and she stays the target until the newcomer is
// chosen.
JOURNEY(fight) {
    Online::OnlineWorld world(Online::Fixture::Named("combat"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("meeting the enemy who stands on the outpost and tapping it");
    // The later lookups of the enemy dereference the result without a test and rely on this wait.
    player.WaitUntil("the enemy to stand there", [] { return ObjectManager::FindObject(std::string(Enemy)); });
    // Standing in the scene and being counted as an enemy are two separate things, and the alert
    // on the battle toggle, clicked in the next step, needs the second.
    player.WaitUntil("the combat system to count the enemy",
                     [] { return CombatSystem::Instance()->DamageableEntities().HasEnemies(); });
    player.Wait(1);
    // Just x and z enter the distance, so a difference in height between the two does not count.
    const Vector3 apart =
        ObjectManager::FindObject(std::string(Enemy))->Position() - PlayerBehavior::LocalPlayer()->CurrentPosition();
    player.Expect(std::abs(glm::length(Vector2(apart.x, apart.z)) - EnemyDistance) < 50,
                  Concat("the enemy out of a punch's reach, not ", glm::length(Vector2(apart.x, apart.z)), " away"));
    // Comes before the tap because the tap goes to a point on the screen: an enemy outside it or
    // under the minimap could not be hit there.
    Fighters::ExpectInSight(player, *ObjectManager::FindObject(std::string(Enemy)), "the enemy");
    player.ClickAt(OnScreen(*ObjectManager::FindObject(std::string(Enemy))));
    player.WaitUntil("the target widget to show the enemy", [] {
        // The target is tested for presence before it is read, and the node for being active,
        // since a target that is set does not prove that its widget shows.
        const auto& target = Screen().TargetWidget().Target();
        return IsPresent(target) && target->GetEntityId() == Enemy && Screen().TargetWidget().GetNode()->IsActive();
    });
    player.WaitUntil("the widget to read the enemy's name and level", [] {
        const std::string text = Screen().TargetWidget().Name().GetText();
        return text.find("Wren") != std::string::npos && text.find('8') != std::string::npos;
    });
    // The card stands clear of the minimap, upright too, where both keep to the top of the narrow screen.
    const Rect card = Fighters::Area(*Screen().TargetWidget().GetNode());
    player.Expect(!card.Overlaps(Fighters::MinimapArea(player)), "the target card clear of the minimap");
    player.Look("target_widget");

    player.Step("entering the battle view and choosing the enemy");
    // With an enemy about, the toggle shows its alert.
    player.Click("CombatGroup/Actions/Toggles/Alert");
    player.WaitUntil("the battle view", [] { return Screen().BattleView == CombatGroup::BattleViewMode::Battle; });
    player.WaitUntil("the action slots from the server", [] {
        // The order of the tests matters: the size guards the index, the slot must be filled, and
        // only then is the button asked whether it has taken over the punch.
        const auto& slots = CombatSystem::Instance()->ActionSlots();
        return slots.size() > 1 && slots[1] && Slot(1).Id == "punch";
    });
    // Upright the battle's buttons stand over the enemy's middle: the player taps what shows of her.
    const Node& enemy = *ObjectManager::FindObject(std::string(Enemy));
    player.ClickAt(Ring::PointOn(player, enemy, OnScreen(enemy)));
    player.WaitUntil("the enemy to be the combat target", [] {
        // This is the combat system's own target, not the card's. The first tap was checked on the
        // card alone.
        const auto& target = CombatSystem::Instance()->GetTarget().Value();
        return IsPresent(target) && target->GetEntityId() == Enemy;
    });
    // The server takes the enemy as the target: a refusal would say so over the battle view.
    Road::ExpectNotRefused(player, world, "SelectBattleTarget");
    player.Expect(NamesOverHer() == 1, Concat("the enemy's name written once, not ", NamesOverHer(), " times"));
    player.Look("battle_view");

    player.Step("attacking from slot 1, after walking up");
    player.ClickAt(Player::CenterOf(*Slot(1).GetNode()));
    // Twenty seconds, because the attack is sent only after the player has covered the distance to
    // her.
    player.WaitUntil("the attack to be sent", [&] { return Heard(world, "UseBattleAction"); }, 20);
    // Measured again once the attack was sent. A gap under 204 is at least 50 less than the
    // smallest distance accepted at the start, so standing still cannot pass.
    const Vector3 gap =
        ObjectManager::FindObject(std::string(Enemy))->Position() - PlayerBehavior::LocalPlayer()->CurrentPosition();
    player.Expect(glm::length(Vector2(gap.x, gap.z)) < EnemyDistance - 100, "the player to have walked up first");

    player.Step("the punch begins the battle, as the server grants it");
    player.WaitUntil("combat mode", [] { return CombatSystem::Instance()->CombatMode(); });
    player.Wait(0.7);
    const Vector2 range = CameraController::Instance()->CurrentZoomRange();
    // Here x is the lower end of the zoom range and y the upper. Both are floats, so they are
    // compared within a hundredth.
    player.Expect(std::abs(range.x - CombatGroup::BattleMinZoom) < 0.01f &&
                      std::abs(range.y - CombatGroup::BattleMaxZoom) < 0.01f,
                  Concat("the battle zoom range, not ", range.x, " to ", range.y));

    // Over her head the battle's gauge names her, and her plate gives way to it rather than write it again.
    player.Expect(NamesOverHer() == 1,
                  Concat("the enemy's name written once over her, not ", NamesOverHer(), " times"));

    player.Step("a critical hit lowers the enemy's bar");
    world.Push(Hit(Enemy, Me, Shared::Battle::DamageEffects::Critical));
    // The new life travels in a record of its own, beside the hit. It is set to 70 to agree with
    // the hit's 30 points off 100.
    world.Push(
        Messages::SurvivalUpdated{.EntityId = std::string(Enemy), .Updated = {{"life", Gauge::Constant(100, 0, 70)}}});
    player.WaitUntil("the enemy's life to fall", [] {
        const auto& target = Screen().TargetWidget().Target();
        // A punch worth 12 points would leave 88 of 100, so a value below 71 shows that the pushed
        // 70 has arrived.
        return IsPresent(target) && target->GetLife().Get() < 71;
    });
    player.WaitUntil("the critical hit's card", [] {
        const DamageWidgetIndicator* card = ShownCard();
        // The caption is compared through the same translation as the game's, so the check holds
        // in any language; "30" is the value that Hit puts in the record.
        return card && card->Content().SubText().GetText() == L10N::T::_("치명타") &&
               card->Content().MainText().GetText() == "30";
    });
    player.Wait(0.15);
    player.Look("critical_hit");

    player.Step("a blow takes control away until its clip ends");
    // The roles are swapped: the player is now the victim.
    world.Push(Hit(Me, Enemy, Shared::Battle::DamageEffects::Blow));
    // A hit on the player reddens the edges of the screen, and the flash fades within half a second.
    player.WaitFor("SideEffectGroup/Hit");
    const Color flash = player.Find("SideEffectGroup/Hit/Edges")->Get<UISprite>()->GetColor();
    // The colour is read while the flash fades, so its alpha is checked as a range: no more than
    // half at its strongest, and still above a tenth.
    player.Expect(
        flash.r > 0.9f && flash.g < 0.1f && flash.b < 0.1f && flash.a <= 0.5f && flash.a > 0.1f,
        Concat("the hit's flash in a half-clear red, not ", flash.r, " ", flash.g, " ", flash.b, " ", flash.a));
    player.Look("hit flash");
    player.WaitUntilGone("SideEffectGroup/Hit", 2);
    // The time is set while the blow holds the player and empty otherwise. This wait begins after
    // the flash has gone, so the blow must outlast the flash or the reeling would be missed.
    player.WaitUntil("the player to reel",
                     [] { return CombatSystem::Instance()->DamagedProcesser().ControllLostUntil().has_value(); });
    player.Wait(0.2);
    // The dodge, unused so far, has no cool-down to show instead.
    player.Expect(Slot(0).State == BattleActionButton::ButtonState::Unusable, "the buttons to be locked by the blow");
    // Asks the combat system by the action's id, so the lock is proved in the logic as well as on
    // the button.
    player.Expect(!CombatSystem::Instance()->IsUsableAction(CombatSystem::Instance()->GetBattleAction("punch")),
                  "no action to be usable while reeling");
    player.Look("blow");
    player.WaitUntil("control to come back",
                     [] { return !CombatSystem::Instance()->DamagedProcesser().ControllLostUntil().has_value(); });
    player.Wait(0.2);
    player.Expect(Slot(0).State == BattleActionButton::ButtonState::Activate, "the buttons to be free again");

    player.Step("warnings fill the ground until their attacks land");
    // A static switch, set before the warnings are pushed. It is turned off again after the
    // own-punch step, as it would otherwise stay on for whatever runs next in the same process.
    CombatSystem::AttackAlertEnabled = true;
    world.Push(Warning(300, 0));
    world.Push(Warning(-400, 200));
    world.Push(Warning(0, -600));
    // The other three lie 300, about 447 and 600 from the player and are expected on the ground;
    // this one, at 2001, is expected to be left out.
    world.Push(Warning(2001, 0));
    // A count of three may be seen before the fourth record has been handled, which is why the
    // number is checked again after the waits.
    player.WaitUntil("three warnings on the ground", [] { return Warnings().Shown().size() == 3; });
    player.Wait(0.9);
    player.Look("warnings");
    // Together with the 0.9 before, this makes 1.22 seconds, just past the impact at 1.2. The
    // bands are looked at while they are lit and before the alerts are taken away.
    player.Wait(0.32);
    player.Expect(Warnings().Shown().size() == 3, "the far warning not to be drawn");
    for (const auto& [id, alert] : Warnings().Shown()) {
        const auto& colors = alert->FillColors();
        player.Expect(std::ranges::all_of(colors, [](const Color& color) { return color.a > 0.5f; }),
                      "every warning's band lit at the impact");
    }

    player.Step("with the alerts on, the player's own punch marks where it lands until it has landed");
    const auto& own = *AreaOfEffectVisualizer::Instance()->GetNode()->Find("Player")->Get<FillBorderAlerts>();
    // The pushed warnings are let go first, so that the punch is marked on ground clear of them.
    player.WaitUntil("the warnings to have landed", [] { return Warnings().Shown().empty(); }, 5);
    player.ClickAt(Player::CenterOf(*Slot(1).GetNode()));
    player.WaitUntil("the punch's own mark on the ground", [&] { return !own.Shown().empty(); }, 5);
    player.Look("own punch marked");
    // No mark is also the state before the punch, so this wait means something only after the one
    // that saw the mark appear.
    player.WaitUntil("the mark gone once the punch has landed", [&] { return own.Shown().empty(); }, 3);
    // The server grants the punch on her and takes its 12 points off the 70 that she had left.
    player.WaitUntil("the enemy's life down to 58", [] {
        const auto& target = Screen().TargetWidget().Target();
        return IsPresent(target) && target->GetEntityId() == Enemy && target->GetLife().Get() == 58;
    });
    CombatSystem::AttackAlertEnabled = false;

    player.Step("the enemy turns on the player, with an arrow on the ground");
    // One record has two effects to check: an arrow on the ground, and the target's own TargetId
    // naming the player.
    world.Push(Messages::TargetChanged{
        .EntityId = std::string(Enemy), .EventAt = Times::ServerNow(), .TargetId = std::string(Me)});
    player.WaitUntil("the arrow", [] { return EnemySelector::Instance()->ShowingCount() == 1; });
    player.WaitUntil("the inspector's warning that the enemy aims at the player", [] {
        const auto& target = CombatSystem::Instance()->GetTarget().Value();
        return IsPresent(target) && target->TargetId == Me;
    });
    player.Wait(0.3);
    player.Look("retarget");
    // Nothing further is pushed, so the arrow has to run out by itself within five seconds.
    player.WaitUntil("the arrow to vanish", [] { return EnemySelector::Instance()->ShowingCount() == 0; }, 5);

    player.Step("a second enemy strikes as she comes; chosen, her card follows her life");
    // Her hit names her before the search for fighters around the player has found her.
    const Vector3 here = Terrain::Util::ClientPositionToWorldPosition(PlayerBehavior::LocalPlayer()->CurrentPosition());
    world.Push(NewcomerAppears(world, WorldPosition{here.x + NewcomerEast, here.z + NewcomerNorth}));
    // Pushed straight after her appearance, with no wait between. A pause here could let the
    // search find her first, and the case would go untried.
    world.Push(Hit(Me, Newcomer, Shared::Battle::DamageEffects::None));
    player.WaitUntil("the newcomer to stand there", [] { return ObjectManager::FindObject(std::string(Newcomer)); });
    player.WaitUntil("the combat system to count her among the enemies", [] {
        // She is looked up by id, because HasEnemies is already true through the first enemy and
        // would prove nothing about her.
        return IsPresent(CombatSystem::Instance()->DamageableEntities().Find(std::string(Newcomer)));
    });
    player.Wait(1.2);
    const Node& newcomer = *ObjectManager::FindObject(std::string(Newcomer));
    Fighters::ExpectInSight(player, newcomer, "the newcomer");
    player.ClickAt(Ring::PointOn(player, newcomer, OnScreen(newcomer)));
    player.WaitUntil("the card to show the newcomer", [] {
        const auto& target = Screen().TargetWidget().Target();
        return IsPresent(target) && target->GetEntityId() == Newcomer;
    });
    // Sent only once the card shows her, so the card has to follow a change and cannot simply open
    // on the lower life.
    world.Push(Messages::SurvivalUpdated{.EntityId = std::string(Newcomer),
                                         .Updated = {{"life", Gauge::Constant(100, 0, 45)}}});
    player.WaitUntil("her card to read her fallen life", [] { return TargetCardReads(45); }, 5);
    player.Wait(0.4);
    player.Look("newcomer_hit");

    player.Step("the battle ends");
    world.Push(Messages::BattleEnded{.EntityId = std::string(Me), .EventAt = Times::ServerNow()});
    // No key is pressed: the end of the battle alone must bring the normal view back.
    player.WaitUntil("the normal view", [] { return Screen().BattleView == CombatGroup::BattleViewMode::Normal; });
    player.Wait(0.5);
    const Vector2 normal = CameraController::Instance()->CurrentZoomRange();
    // Only lower bounds are tested here, while the battle range was matched on both sides.
    player.Expect(normal.x > 0.69f && normal.y > 2.19f, "the normal zoom range again");
    player.Look("after_battle");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
