// The combat screen in its three views, the target's panel, and the tooltips of the battle actions.
#include "SampleWorld.h"
#include "Samples.h"

#include "actors/animals/AnimalBehavior.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "data/pets/Animals.h"
#include "data/player/PlayerActions.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Templates.h"
#include "logic/combat/CombatSystem.h"
#include "net/messages/combat/Combat.h"
#include "render/camera/MainCamera.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/ActionTooltipBase.h"
#include "ui/screens/combat/CPRGroup.h"
#include "ui/screens/combat/CatapultStateWidget.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/combat/CombatInspectors.h"
#include "ui/screens/combat/CombatTargetWidget.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/widgets/UIRoot.h"

namespace Tarvish::Gallery {

namespace {

/// A fighter for the gallery, which has no world: a name, a level and a life over a bare node.
class SampleFighter : public DamageableEntity {
public:
    // Life is a fixed value on a scale from 0 to 100. The node is not owned: it has to outlive the
    // fighter.
    SampleFighter(Node& node, std::string name, int level, float life, int entityType = 1001)
        : DamageableEntity(&node), _name(std::move(name)), _level(level), _life(Gauge::Constant(100, 0, life)),
          _entityType(entityType) {}

    float XRadius() const override { return 40; }
    float YRadius() const override { return 40; }
    ProjectileController* GetProjectileController() const override { return nullptr; }
    // Read from the node at each call, so moving the node moves the fighter.
    Vector3 GetCurrentPosition() const override { return SceneObject()->Position(); }
    Vector3 GetInteractionPosition() const override { return SceneObject()->Position(); }
    // Built from the name, so fighters shown together need different names to be told apart.
    std::string GetEntityId() const override { return "gallery-" + _name; }
    int GetEntityTypeId() const override { return _entityType; }
    Gauge GetLife() const override { return _life; }
    std::string GetName() const override { return _name; }
    int GetLevel() const override { return _level; }
    // The gauge is constant and damage is ignored, so there are no updates to subscribe to.
    void AddGaugeUpdateDelegate() override {}
    void RemoveGaugeUpdateDelegate() override {}
    // Whatever body part is asked for, the answer is the one bare node.
    Node* GetBodyPartTransform(Shared::Battle::BodyPart, bool, Vector3) const override { return SceneObject(); }
    void OnTakeDamage(const Messages::Damage&, const Ptr&) override {}

protected:
    float CalcHeight() override { return 0; }

private:
    std::string _name;
    int _level;
    Gauge _life;
    int _entityType;
};

/// The server's four actions, the basic attack in slot 1 cooling down.
void GiveActions() {
    // The rows looked up below exist only once the tables are read.
    Yaml::Util::Loader::Load();
    // The order of the names sets the slots: with all four rows found, roll is 0, punch 1, sweep 2
    // and thrust 3. The times below are set by these indexes.
    std::vector<CombatSystem::BattleActionPtr> actions;
    for (const char* id : {"roll", "punch", "sweep", "thrust"})
        if (const auto* row = Yaml::PlayerActions::Get(id))
            actions.push_back(std::make_shared<Logic::Combat::BattleAction>(*row));
    const double now = Times::ServerNow();
    // A cooldown of 0.8 seconds with 0.3 already gone, so the button is caught partway through.
    actions[1]->CooldownSince = now - 0.3;
    actions[1]->CooldownUntil = now + 0.5;
    // Sweep is barred for five seconds rather than cooling down, which puts a second kind of
    // blocked button in the same picture.
    actions[2]->ProhibitedUntil = now + 5;
    CombatSystem::Instance()->SetCurrentBattleActions(actions);
}

std::shared_ptr<SampleFighter> Fighter(Node& screen, std::string name, int level, float life, Vector3 at) {
    // The node takes its name before the string is moved into the fighter below; after the move
    // there would be no name to rely on. As a child of the screen, the node lives with it.
    Node* body = Node::Create(Concat("Sample", name), &screen);
    body->SetPosition(at);
    return std::make_shared<SampleFighter>(*body, std::move(name), level, life);
}

/// A thorntail of the animal table, whose body gives the target's panel its portrait.
std::shared_ptr<SampleFighter> Beast(Node& screen) {
    constexpr int Thorntail = 2004;
    // Needed before the name is looked up in the animal table.
    Yaml::Util::Loader::Load();
    Node* body = Node::Create("SampleThorntail", &screen);
    body->Add<AnimalBehavior>();
    return std::make_shared<SampleFighter>(*body, Yaml::AnimalYaml::GetName(Thorntail), 8, 64, Thorntail);
}

void ShowBattle(Node& screen) {
    GiveActions();
    WatchFromAbove(screen);
    auto& combat = *Ref(screen.GetInChildren<CombatGroup>(Inactive::Include));
    combat.SetBattleView(CombatGroup::BattleViewMode::Battle);
    // Static, so that the fighters live on after this function returns. The next call replaces
    // them.
    static std::vector<std::shared_ptr<SampleFighter>> fighters;
    fighters = {Beast(screen), Fighter(screen, "Ash", 5, 30, {-260, 0, 120}),
                Fighter(screen, "Juniper", 11, 90, {280, 0, -60})};
    combat.TargetWidget().SetTarget(fighters[0]);
    // Over the target a large gauge, over the others small ones.
    CombatInspectors& inspectors = combat.Inspectors();
    // The enemies are added between the begin and the end of one setting, and the target is named
    // only afterwards, when its gauge is among them.
    inspectors.BeginSetting();
    for (const auto& fighter : fighters) inspectors.AddEnemey(fighter);
    inspectors.EndSetting();
    inspectors.TargetChaged(fighters[0]);
    Frame::Step(0.8);
}

void ShowMount(Node& screen) {
    auto& combat = *Ref(screen.GetInChildren<CombatGroup>(Inactive::Include));
    // The battle view may have left a target on this same screen, so it is cleared before the view
    // changes.
    combat.TargetWidget().SetTarget(nullptr);
    combat.SetBattleView(CombatGroup::BattleViewMode::Mount);
    // A catapult with three stones of ten, cooling down after a throw.
    CatapultStateWidget& catapult = combat.CatapultWidget();
    catapult.SetBulletCount(3, 10);
    // These times come from the local clock, not from the server's as for the battle actions. The
    // cooldown starts now and runs for 3.2 seconds.
    catapult.SetCooltime(Time::Now(), Time::Now() + 3.2);
    Frame::Step(0.6);
}

/// Out of battle the panel names what was struck last, with its portrait: a fighter of neither kind would have none.
void ShowTarget(Node& screen) {
    // Kept beyond the call for the same reason as the fighters of the battle view.
    static std::shared_ptr<SampleFighter> enemy;
    enemy = Beast(screen);
    auto& combat = *Ref(screen.GetInChildren<CombatGroup>(Inactive::Include));
    combat.SetBattleView(CombatGroup::BattleViewMode::Normal);
    combat.TargetWidget().SetTarget(enemy);
    Frame::Step(0.4);
}

// The action must be in the table, since its row is used without a check. The button exists only
// to give the tooltip something to point at.
void ShowActionTooltip(ActionTooltipBase& tooltip, const char* actionId) {
    Yaml::Util::Loader::Load();
    const Ref<Node> button = Templates::Instantiate("ui/combat/action_button", UIManager::GetUIRoot()->GetNode());
    button->SetLocalPosition({300, -200, 0});
    // The callback holds its own reference to the button, so it can still remove it after this
    // function has returned. Without it the button would stay under the interface root and show in
    // later samples.
    tooltip.AddOnFinished({Forever(), [button] { button->DestroyNow(); }});
    tooltip.Set(*Yaml::PlayerActions::Get(actionId));
    tooltip.Show(button.Get(), {10, 0});
}

// Works as the action tooltip does, but the help text belongs to no action, so no row is looked
// up.
void ShowTamingHelp(ActionTooltipBase& tooltip) {
    const Ref<Node> button = Templates::Instantiate("ui/combat/action_button", UIManager::GetUIRoot()->GetNode());
    button->SetLocalPosition({300, -200, 0});
    tooltip.AddOnFinished({Forever(), [button] { button->DestroyNow(); }});
    tooltip.SetTamingHelp();
    tooltip.Show(button.Get(), {10, 0});
}

/// The compressions under way: the countdown over and the first notes falling.
void PlayCompressions(Node& screen) {
    auto& game = *Ref(screen.GetInChildren<CPRGroup>(Inactive::Include));
    game.StartCPR();
    // The press has to wait for this step: it carries the game past the countdown, and the short
    // step after the press lets its effect show.
    Frame::Step(4.4);
    game.PressChest();
    Frame::Step(0.2);
}

// A function rather than a chain of conditions, because the first sample is put into the list
// directly to carry its own tidying step, and that gives no result to chain on.
const bool registered = [] {
    // The world's camera hangs under the interface, and would draw it a second time, squashed, in later pictures.
    Samples().push_back({.Template = "ui/screens/combat/CombatGroup",
                         .Variant = "battle",
                         .Fill = ShowBattle,
                         .Tidy = [](Node& screen) {
                             // Found by name, and skipped if the screen holds no such camera.
                             if (Node* eye = screen.FindDescendant("World Camera")) eye->Destroy();
                         }});
    AddSample("ui/screens/combat/CombatGroup", ShowMount, "mount");
    AddSample("ui/screens/combat/CombatGroup", ShowTarget, "normal");
    AddSample("ui/screens/combat/CPRGroup", PlayCompressions);
    AddSample(
        "ui/screens/messagebox/MessageBox",
        [](Node& screen) {
            // The name fills the {0} of the translated text. The answer goes nowhere, as only the
            // open box is shown.
            screen.Get<MessageBox>()->Show(L10N::T::_("{0}님이 당신을 일으켜 세웁니다.\n부활하시겠습니까?", "Wren"),
                                           MessageBox::OnOkCancel{Forever(), [](bool) {}});
        },
        "resurrection offer");
    AddSample("Popup/ActionTooltip", [](Node& node) { ShowActionTooltip(*node.Get<ActionTooltipBase>(), "sweep"); });
    AddSample(
        "Popup/ActionTooltip", [](Node& node) { ShowActionTooltip(*node.Get<ActionTooltipBase>(), "punch"); },
        "no stamina");
    AddSample("Popup/ActionTooltip", [](Node& node) { ShowTamingHelp(*node.Get<ActionTooltipBase>()); }, "taming");
    return true;
}();

} // namespace

} // namespace Tarvish::Gallery
