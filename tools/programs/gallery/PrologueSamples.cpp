// The prologue's screens, as a new player meets them in the train.
#include "SampleWorld.h"
#include "Samples.h"

#include "actors/player/PlayerBehavior.h"
#include "core/shared/Player.h"
#include "core/text/LocalizeSystem.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/window/Screen.h"
#include "logic/playguide/ToDoBase.h"
#include "logic/status/StatusEffectSystem.h"
#include "logic/status/StatusEffects.h"
#include "prologue/guide/PrologueGuideFile.h"
#include "prologue/guide/PrologueToDoListSystem.h"
#include "prologue/scenery/PrologueTunnelController.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/prologue/guide/PrologueGuideGroupBase.h"
#include "ui/screens/prologue/guide/PrologueGuideMaskGroup.h"
#include "ui/screens/prologue/guide/ProloguePlayGuideHelperGroup.h"
#include "ui/screens/prologue/menu/PrologueLeftMenuListGroupBase.h"
#include "ui/screens/prologue/overlay/PrologueOverlayGroup.h"
#include "ui/screens/prologue/select/PrologueCharacterSelectGroupBase.h"

#include <memory>

namespace Tarvish::Gallery {
namespace {

/// The prologue's HUD stands alone here: the gallery's hiding of the main scene's HUD leaves it shown.
void ShowAsHud(Node& screen) {
    if (auto* visible = screen.Get<VisibleController>()) visible->SetVisible(true, "GalleryGuest");
}

/// The card of a touched passenger: a farmer of skills, or one without any.
void ShowPassenger(Node& screen, Shared::Player::Job job, bool male) {
    Yaml::Util::Loader::Load();
    auto& card = *screen.GetInChildren<PrologueCharacterSelectGroupBase>(Inactive::Include);
    card.Open();
    card.SetSelectCharactInfo(job, male);
    for (int frame = 0; frame < 10; ++frame) Frame::Step(0.05);
}

/// Halfway into the tunnel, as the black panel sweeps the screen.
void EnterTunnel(Node& screen) {
    PrologueTunnelController::Instance();
    screen.GetInChildren<PrologueOverlayGroup>(Inactive::Include)->PlayTunnelEffect();
    for (int frame = 0; frame < 60; ++frame) Frame::Step(0.05);
}

/// Hungry and thirsty on the way to the cafeteria.
void HungryAndThirsty(Node& screen) {
    Yaml::Util::Loader::Load();
    ShowAsHud(screen);
    BeLocalPlayer("me");
    StatusEffectSystem::Instance()->GetStatusEffects().SetStatusEffects(
        {{"hungry", "배고픔", "배가 출출하다.", "icon_se_satietylow"},
         {"thirst", "갈증", "목이 마르다.", "icon_se_waterlow"}});
    for (int frame = 0; frame < 10; ++frame) Frame::Step(0.05);
}

/// The end of the T-rex's attack, as the screen fills with white.
void WhiteOut(Node& screen) {
    screen.GetInChildren<PrologueOverlayGroup>(Inactive::Include)->PlayWhiteOutEffect();
    for (int frame = 0; frame < 24; ++frame) Frame::Step(0.05);
}

/// The guide asks for a touch on something left of the middle: the screen is dimmed around it, with a hand on the PC;
/// on a phone the play guide's pressing hand stands there (its own sample).
void MaskOverTarget(Node& screen) {
    auto& mask = *screen.GetInChildren<PrologueGuideMaskGroup>(Inactive::Include);
    mask.PlaceOnScreen({Screen::Width() * 0.4f, Screen::Height() * 0.45f, 0}, {}, "Select");
    for (int frame = 0; frame < 10; ++frame) Frame::Step(0.05);
}

/// The hand that presses on a button of the screen that the guide points at.
void HandOnButton(Node& screen) {
    auto& helper = *screen.GetInChildren<ProloguePlayGuideHelperGroup>(Inactive::Include);
    helper.Open();
    Node* spot = Node::Create("Spot", screen.FindDescendant("Arrow")->Parent());
    spot->SetLocalPosition({-160, -90, 0});
    helper.EnableClickTarget(PrologueClickTargetLocator(spot, {}));
    for (int frame = 0; frame < 12; ++frame) Frame::Step(0.05);
}

/// The conductor's first words, typed out in full.
void ConductorSpeaks(Node& screen) {
    Yaml::Util::Loader::Load();
    screen.GetInChildren<PrologueGuideGroupBase>(Inactive::Include)
        ->ShowGuideMsg({.LocalKey = "#prologue_guide_init",
                        .Portrait = "portrait_prologue_conductor:#prologue_name_conductor",
                        .ShowConfirmShortcut = true});
    for (int frame = 0; frame < 80; ++frame) Frame::Step(0.05);
}

/// The tasks of the cafeteria: the meal eaten, the drink still to come, and the lost doll looked for.
void CafeteriaTasks(Node& screen) {
    Yaml::Util::Loader::Load();
    ShowAsHud(screen);
    auto& todos = *PrologueToDoListSystem::Instance();
    const auto add = [&todos](const char* key, const char* text, int target) {
        auto todo = std::make_shared<Logic::PlayGuide::ManualToDo>();
        todo->Key = key;
        todo->LocalText = LocalizeSystem::Get(text);
        todo->TargetProgress = target;
        todos.AddToDoItem(std::move(todo));
    };
    add("eat", "#prologue_todo_eat", 1);
    add("drink", "#prologue_todo_drink", 1);
    add("lost_and_found", "#prologue_todo_doll", 1);
    todos.SetCompleted("eat", true);
    for (int frame = 0; frame < 20; ++frame) Frame::Step(0.05);
}

/// The menu's panel opened from its button at the top left: skipping the prologue, or the settings.
void MenuOpened(Node& screen) {
    screen.SetActive(true);
    ShowAsHud(screen);
    Frame::Step(0.05);
    screen.GetInChildren<PrologueLeftMenuListGroupBase>(Inactive::Include)->MenuClick();
    for (int frame = 0; frame < 10; ++frame) Frame::Step(0.05);
}

const bool registered =
    AddSample("ui/screens/prologue/PrologueToDoListGroup", CafeteriaTasks) &&
    AddSample("ui/screens/prologue/PrologueLeftMenuListGroup", MenuOpened) &&
    AddSample("ui/screens/prologue/PrologueCharacterSelectGroup",
              [](Node& screen) { ShowPassenger(screen, Shared::Player::Job::Farmer, true); }) &&
    AddSample(
        "ui/screens/prologue/PrologueCharacterSelectGroup",
        [](Node& screen) { ShowPassenger(screen, Shared::Player::Job::Jobless, false); }, "jobless") &&
    Samples()
        .emplace_back(Sample{"ui/screens/prologue/PrologueOverlayGroup",
                             {},
                             EnterTunnel,
                             "its panels are of one colour, and pass over the train in a few seconds"})
        .Fill &&
    Samples()
        .emplace_back(Sample{"ui/screens/prologue/ProloguePlayerHudGroup",
                             {},
                             HungryAndThirsty,
                             "it shows only the effects of a player in the train"})
        .Fill &&
    AllowBlank("ui/screens/prologue/PrologueNPCFloatingGroup", "its bubbles hang over passengers of the train") &&
    Samples()
        .emplace_back(Sample{"ui/screens/prologue/PrologueOverlayGroup", "white_out", WhiteOut,
                             "the white-out is one flat colour over the whole screen"})
        .Fill &&
    AddSample("ui/screens/prologue/PrologueGuideMaskGroup", MaskOverTarget) &&
    Samples()
        .emplace_back(Sample{"ui/screens/prologue/ProloguePlayGuideHelperGroup",
                             {},
                             HandOnButton,
                             "it draws only the pressing hand, or the arrow over a place in the train"})
        .Fill &&
    AddSample("ui/screens/prologue/PrologueGuideGroup", ConductorSpeaks) &&
    AllowBlank("ui/screens/prologue/PrologueInteractionButtonGroup",
               "its buttons stand over the passengers and props of the train, which the journey shows");

} // namespace
} // namespace Tarvish::Gallery
