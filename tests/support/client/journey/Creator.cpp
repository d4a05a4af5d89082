/*
 * Drives character creation from the prologue to the confirmed name by clicking widgets found by
 * path. MakeCharacter runs the steps in the order of the pages, and Next carries it from one page
 * to the following one with a pause for the change. The two Expect functions stand apart from that
 * path: they compare what the scene holds with what should be seen after the prologue and on the
 * looks page.
 */
#include "support/client/journey/Creator.h"

#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/portraits/PortraitBuilder.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Road.h"
#include "ui/framework/controls/inputs/BinaryToggleSlider.h"
#include "ui/toolkit/widgets/UITexture.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::Testing::Creator {
namespace {

/// Longer than a page takes to fade, and the figure to walk over.
constexpr double SettleSeconds = 0.5;

} // namespace

void MakeCharacter(Player& player, std::string_view name, int island) {
    // Each step looks for widgets of the page on display, so the order here has to match that of
    // the pages.
    AwaitFirstPage(player);
    ChooseIsland(player, island);
    player.Look("creator_region");
    Next(player);

    ChooseGender(player, false);
    ChooseJob(player, Shared::Player::Job::Farmer);
    player.Look("creator_job");
    Next(player);

    ChooseLook(player, "ColorTab", 1, 4);
    ChooseLook(player, "DisplayTab", 0, 1);
    player.Look("creator_looks");
    Next(player);
    GiveName(player, name);
}

void ExpectTrainPutAway(Player& player) {
    player.Expect(!MainCamera::Instance()->GetCamera().IsEnabled(), "the train no longer drawn under the film");
    const PlayerBehavior* played = PlayerBehavior::LocalPlayer();
    // No local player at all also counts as put away.
    player.Expect(!played || !played->GetNode()->IsActiveSelf(), "the character who played the train put away");
    player.Expect(!PlayerController::Instance()->CutScenePlayMode(),
                  "the T-rex's cut-scene no longer holding the walk");
}

void AwaitFirstPage(Player& player) {
    player.Step("making a character");
    // Waits for the curtain to appear before waiting for it to go: the second wait alone could
    // pass before the curtain had come.
    player.WaitFor("PrologueCurtain/Year");
    player.Wait(1);
    player.Look("creator_curtain");
    player.WaitUntilGone("PrologueCurtain");
    SkipPrologue(player);
    player.WaitFor("RegionPage");
}

void SkipPrologue(Player& player) {
    player.Click("MenuButton");
    player.Click("MenuPanel/Skip");
    player.Click("MessageBox/" + Player::Label("확인"));
    // The film has to be seen first, or the wait for its end could pass before it began.
    player.WaitFor("FullScreenMovieGroup/Screen/Film");
    player.WaitUntilGone("FullScreenMovieGroup/Screen/Film", 30);
}

void ChooseIsland(Player& player, int island) {
    player.Click(Concat("RegionPage/Island_", island));
}

void ChooseGender(Player& player, bool isMale) {
    // The slider's value is true for female, so being equal to `isMale` means that the wrong
    // gender shows. With a female showing and a male wanted, both are true and Male is clicked;
    // when the wanted one already shows, nothing is.
    const bool showsFemale = player.WaitFor("PresetPage/Gender").Get<BinaryToggleSlider>()->Value();
    if (showsFemale == isMale) player.Click(isMale ? "Gender/Male" : "Gender/Female");
}

void ChooseJob(Player& player, Shared::Player::Job job) {
    player.Click(Concat("Jobs/Job_", static_cast<int>(job)));
}

void ChooseLook(Player& player, std::string_view tab, int subTab, int item) {
    player.Click(Concat("CostumePage/", tab));
    player.Click(Concat("SubTab_", subTab));
    // What the sub-tab shows decides the item's name, so this comes after both clicks. Colours are
    // looked for first, then voices, and pictures are the fallback: item 4 among colours becomes
    // "CostumePage/Color_4".
    const char* kind = player.Find("CostumePage/Colors") ? "Color" : player.Find("Voices") ? "Voice" : "Picture";
    // The list shows the choice made before, which may stand far from this one.
    const std::string choice = Concat("CostumePage/", kind, "_", item);
    Road::ScrollIntoView(player, Concat("CostumePage/", kind, "s/View"), choice);
    player.Click(choice);
}

void ChooseBodySize(Player& player, float ratio) {
    const Node& gauge = player.WaitFor("BodySize/Gauge");
    const auto corners = gauge.Get<UIWidget>()->WorldCorners();
    // Goes the given part of the way between two opposite corners and keeps only the x: a ratio of
    // 0.25 lands a quarter along the gauge. The drag runs from the centre and stays at its height.
    const float x = Camera::ForLayer(gauge.Layer)->WorldToScreen(glm::mix(corners[0], corners[2], ratio)).x;
    player.Drag(Player::CenterOf(gauge), {x, Player::CenterOf(gauge).y});
}

const PlayerBehavior* Figure() {
    // Only previews count, so a player of the world is passed over.
    for (const PlayerBehavior* each : Scene::FindAll<PlayerBehavior>())
        if (each->IsPreview) return each;
    return nullptr;
}

void ExpectPortraitWearsFigure(Player& player) {
    const UITexture& portrait = *player.WaitFor("CostumePage/Portrait/Picture").Get<UITexture>();
    player.WaitUntil("the figure on the looks page", [&] {
        // The figure, the material and its texture may come on different frames, and the code
        // below dereferences all three.
        return Figure() && portrait.GetMaterial() && portrait.GetMaterial()->GetTexture("_MainTex");
    });
    const PlayerBehavior* figure = Figure();
    const PortraitBuilder& faces = *PortraitBuilder::Instance();
    const std::string& hair = figure->Display.Hair;
    // A figure without a beard is looked up with an empty beard name.
    const std::string beard = figure->Display.Beard.value_or("");
    const std::string shown = portrait.GetMaterial()->GetTexture("_MainTex")->Name;
    bool wears = false;
    std::string wearing;
    // Several face types may wear the same hair and beard, and a match with one of them is enough.
    // The loop still runs to the end, so that a failure can list every candidate.
    for (const int type : faces.TypesWearing(figure->IsMale(), PortraitBuilder::StyleOf(hair, "_hair_"),
                                             PortraitBuilder::StyleOf(beard, "_beard_"))) {
        const auto face = faces.GetTexture(type, figure->IsMale(), PortraitEmotion::Normal).Ramped;
        // Textures are compared by name; a face that has none cannot match and is listed as "?".
        wears |= face && face->Name == shown;
        wearing += Concat(" ", face ? face->Name : "?");
    }
    player.Expect(wears,
                  Concat("a portrait that wears the figure's ", hair, " and ", beard.empty() ? "no beard" : beard, " (",
                         wearing.empty() ? " none" : wearing, "), not ", shown));
}

void Next(Player& player) {
    player.Click("EditPlayerDisplayGroup/Next");
    player.Wait(SettleSeconds);
}

void GiveName(Player& player, std::string_view name, std::string_view shown) {
    player.Click("NameField");
    player.Type(name);
    player.Look("creator_name");
    if (player.IsMobile())
        player.Click("NamePage/Next");
    else
        player.Press(KeyCode::Return);

    // Waits for the name inside the question before saying yes, so a name that was taken in
    // differently is caught before it is confirmed.
    player.WaitFor(Concat("MessageBox/'", shown.empty() ? name : shown, "'"));
    player.Wait(SettleSeconds);
    player.Look("creator_question");
    player.Click("MessageBox/" + Player::Label("확인"));
}

} // namespace Tarvish::Testing::Creator
