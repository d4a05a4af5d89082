// On an outpost where players fight, against the online test world: two strangers of two tribes are both hostile,
// their names red over their heads; once the tribe of one has taken the player in, that one is an ally, named in the
// tribe's green and left out of the combat target, and the other stays an enemy.
#include "actors/ObjectManager.h"
#include "actors/player/PlayerBehavior.h"
#include "engine/base/Strings.h"
#include "journeys/Fighters.h"
#include "journeys/Journey.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/combat/CombatTargetWidget.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish::Testing {
namespace {

struct Stranger {
    std::string Id;
    std::string Name;
    std::string ClanId;
    std::string ClanName;
    float East;
};

const Stranger Hana{"online-hana", "Hana", "c2", "Coral Reef", 320};
const Stranger Wren{"online-wren", "Wren", "c3", "Stonefang", -320};

void Appear(Online::OnlineWorld& world, const Stranger& stranger) {
    Messages::AppearPlayer appear = Fighters::Stranger(world, stranger.Id, stranger.Name, 20, stranger.East);
    appear.Member = {.EntityId = stranger.Id, .ClanId = stranger.ClanId, .ClanName = stranger.ClanName, .RoleId = 3};
    world.Push(appear);
}

/// The colour of the name over the stranger's head.
Color NameColor(Player& player, const Stranger& stranger) {
    const Node& name = player.WaitFor(Concat("PlayerFloatingGroup/'", stranger.Name, "'"));
    return Ref(name.Get<UILabel>())->GetColor();
}

void ExpectNameIn(Player& player, const Stranger& stranger, Color color, std::string_view what) {
    player.WaitUntil(Concat(stranger.Name, "'s name in ", what), [&] { return NameColor(player, stranger) == color; });
}

Vector2 OnScreen(const Stranger& stranger) {
    const Node& figure = *Ref(ObjectManager::FindObject(stranger.Id));
    return Vector2(MainCamera::WorldToScreenPos(figure.Position() + Vector3(0, 80, 0)));
}

const CombatTargetWidget& Target() {
    return UIManager::FindScript<CombatGroup>()->TargetWidget();
}

bool TargetShows(const Stranger& stranger) {
    const auto& target = Target().Target();
    return Target().GetNode()->IsActive() && IsPresent(target) && target->GetEntityId() == stranger.Id;
}

void JoinCoralReef(Player& player, Online::OnlineWorld& world) {
    // The strangers' plates hold a "Clan" of their own.
    Road::ChooseFromMenu(player, "MenuListGroup/Clan");
    player.Click(Concat("ClanGroup/Tabs/", Player::Label("검색")));
    player.Click("ClanGroup/List/Bar/Search");
    player.Type("Reef");
    player.Click("ClanGroup/List/Bar/Find");
    Node& row = *Ref(player.WaitFor("ClanGroup/List/List/'Coral Reef'").Parent());
    player.ClickAt(Player::CenterOf(*Ref(row.Find("Join"))));
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("the application granted", [&] { return world.TimesGranted("JoinClan") == 1; });
    player.Press(KeyCode::Escape);
    player.WaitUntilGone("ClanGroup/Tabs");
    Road::CloseMenu(player);
}

} // namespace

JOURNEY(online_tribe_allies) {
    Online::OnlineWorld world(Online::Fixture::Named("tribe_allies"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("two strangers of two tribes, both enemies where players fight");
    Appear(world, Hana);
    Appear(world, Wren);
    for (const Stranger* stranger : {&Hana, &Wren}) {
        player.WaitUntil(Concat(stranger->Name, " standing there"),
                         [&] { return ObjectManager::FindObject(stranger->Id) != nullptr; });
        ExpectNameIn(player, *stranger, PresetColor::PlayerHostile, "an enemy's red");
    }
    player.Wait(0.5);
    player.Look("strangers");

    player.Step("applying to Hana's tribe, which takes the player in");
    JoinCoralReef(player, world);
    player.WaitUntil("the player one of Coral Reef", [] {
        const auto& clan = ClanSystem::Instance()->PlayerClan();
        return clan && clan->Id == "c2" && PlayerBehavior::LocalPlayer()->HasClan();
    });

    player.Step("the tribe's member an ally, the other tribe's an enemy still");
    ExpectNameIn(player, Hana, PresetColor::PlayerClan, "the tribe's green");
    player.Expect(NameColor(player, Wren) == PresetColor::PlayerHostile, "Wren's name still in an enemy's red");
    player.Look("tribe_ally");

    player.Step("the enemy taken as the combat target, the ally not");
    player.ClickAt(OnScreen(Wren));
    player.WaitUntil("the target widget on Wren", [] { return TargetShows(Wren); });
    player.Look("enemy_touched");
    // The ring turns the camera to Wren: it is put away, and the camera comes back, before Hana is touched. The phone
    // has no key for it: a tap on the ground beside the ring walks a step there.
    if (player.IsMobile()) {
        const Vector3 beside = PlayerBehavior::LocalPlayer()->GetNode()->Position() + Vector3(60, 0, -60);
        player.ClickAt(Vector2(MainCamera::WorldToScreenPos(beside)));
    } else {
        player.Press(KeyCode::Escape);
    }
    player.WaitUntil("the ring put away", [] { return Ring::Shown().empty(); });
    player.Wait(1.5);
    player.ClickAt(OnScreen(Hana));
    player.WaitUntil("Hana touched", [&] { return world.TimesGranted("Touch") == 2; });
    player.WaitUntil("Hana's ring", [] { return !Ring::Shown().empty(); });
    player.Wait(0.5);
    player.Expect(!TargetShows(Hana) && !TargetShows(Wren), "no combat target on a member of the player's own tribe");
    player.Look("ally_touched");
}

} // namespace Tarvish::Testing
