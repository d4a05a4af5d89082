// Making a character: every choice shows at once, and arrives on the island and in the save.
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerCostumeTable.h"
#include "app/GameManager.h"
#include "core/colors/ColorExtensions.h"
#include "core/colors/ColorTableLoader.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "journeys/Journey.h"
#include "logic/explore/Region.h"
#include "support/client/journey/Creator.h"
#include "support/client/journey/Road.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>

namespace Tarvish::Testing {
namespace {

using Shared::Player::Job;

constexpr auto Figure = "Preview/Figure";
constexpr auto Portrait = "Portrait/Picture";
/// Even the lips of a portrait are larger.
constexpr int LeastChangedPixels = 20;

/// Of the appearance page. Each is set to its first item before the one that stays, so that it must change.
struct Choice {
    const char* Tab;
    int SubTab;
    int Item;
    std::vector<const char*> ShowsOn;
};

// The hair and beard first: each brings a face that wears it, and the face chosen after them is the player's own.
const Choice Choices[] = {
    {"DisplayTab", 0, 2, {Figure}},
    {"DisplayTab", 1, 3, {Figure}},
    {"DisplayTab", 2, 4, {}},
    {"PortraitTab", 0, 2, {Portrait}},
    {"PortraitTab", 1, 3, {Portrait}},
    {"PortraitTab", 2, 6, {Portrait}},
    {"ColorTab", 0, 12, {Figure, Portrait}},
    {"ColorTab", 1, 7, {Figure, Portrait}},
    {"ColorTab", 2, 15, {Figure}},
    {"ColorTab", 3, 9, {Figure}},
    {"ColorTab", 4, 12, {Figure}},
    {"ColorTab", 5, 7, {Portrait}},
    {"ColorTab", 6, 5, {Portrait}},
};

int CountChangedPixels(const Image& before, const Image& after, const Node& widget) {
    const auto corners = widget.Get<UIWidget>()->WorldCorners();
    const Camera& camera = *Camera::ForLayer(widget.Layer);
    const glm::ivec2 low(camera.WorldToScreen(corners[0]));
    const glm::ivec2 high = glm::min(glm::ivec2(camera.WorldToScreen(corners[2])), {after.Width(), after.Height()});
    int changed = 0;
    for (int y = std::max(low.y, 0); y < high.y; ++y) {
        for (int x = std::max(low.x, 0); x < high.x; ++x) changed += before.Pixel(x, y) != after.Pixel(x, y);
    }
    return changed;
}

/// With game time stopped, so that the figure's breathing is no change.
void ExpectToShow(Player& player, const std::vector<const char*>& widgets, const std::function<void()>& act) {
    Time::SetScale(0);
    player.Wait(0.2);
    // A part or its picture may still be arriving from the loaders: what it settles on is what the choice changes.
    Image before = player.Look();
    player.WaitUntil("the figure to hold still", [&] {
        Image now = player.Look();
        const bool still = CountChangedPixels(before, now, player.WaitFor(Figure)) == 0;
        before = std::move(now);
        return still;
    });
    act();
    player.Wait(0.2);
    const Image after = player.Look();
    Time::SetScale(1);
    for (const char* widget : widgets)
        player.Expect(CountChangedPixels(before, after, player.WaitFor(widget)) >= LeastChangedPixels,
                      Concat(widget, " to change"));
}

/// After the hair colour was chosen: every hair and beard on offer wears it, as the figure does.
void ExpectHairsInTheChosenColour(Player& player) {
    player.Step("the hairs and beards on offer wear the hair colour chosen");
    const Color chosen = ColorTableLoader::GetAll(ColorTableLoader::HairFile).at(12);
    for (const int subTab : {0, 1}) {
        player.Click("CostumePage/DisplayTab");
        player.Click(Concat("SubTab_", subTab));
        player.WaitUntil(Concat("every picture of sub-tab ", subTab, " in the hair colour"), [&] {
            int shown = 0;
            for (int index = 0; Node* picture = player.Find(Concat("CostumePage/Picture_", index)); ++index) {
                if (!picture->IsActive()) continue;
                const Node* hair = picture->Find("Hair");
                if (!hair || !hair->IsActive() || hair->Get<UIWidget>()->GetColor() != chosen) return false;
                ++shown;
            }
            return shown > 0;
        });
        player.Look(Concat("creator_hairs_in_colour_", subTab));
    }
}

/// The hair colours fill the honeycomb's rows: each of its columns holds as many as the others, none is left alone at
/// the end.
void ExpectWholeRowsOfHairColours(Player& player) {
    player.Step("the hair colours in whole rows");
    player.Click("CostumePage/ColorTab");
    player.Click("SubTab_0");
    player.Wait(0.3);
    std::map<long, int> perColumn;
    for (int index = 0; const Node* cell = player.Find(Concat("CostumePage/Color_", index)); ++index)
        if (cell->IsActive()) ++perColumn[std::lround(Player::CenterOf(*cell).x)];
    const auto counts = std::views::values(perColumn);
    player.Expect(perColumn.size() > 1 && std::ranges::min(counts) == std::ranges::max(counts),
                  Concat("as many colours in each of the ", perColumn.size(), " columns, from ",
                         std::ranges::min(counts), " to ", std::ranges::max(counts)));
    player.Look("creator_hair_colours");
}

/// A portrait chosen at the end of its list shows whole when the list comes back, where the list's jump to its start
/// left it cut by the edge or beyond it. `face` is chosen again after.
void ExpectChosenPortraitWhole(Player& player, int face) {
    player.Step("a portrait chosen at the end of its list shows whole when the list comes back");
    player.Click("CostumePage/PortraitTab");
    player.Click("SubTab_0");
    const auto shown = [&](int index) {
        const Node* picture = player.Find(Concat("CostumePage/Picture_", index));
        return picture && picture->IsActive();
    };
    int last = 0;
    while (shown(last + 1)) ++last;
    const std::string chosen = Concat("CostumePage/Picture_", last);
    Creator::ChooseLook(player, "PortraitTab", 0, last);
    player.Click("SubTab_1");
    player.Click("SubTab_0");
    player.Wait(0.3);
    const Node& view = player.WaitFor("CostumePage/Pictures/View");
    const Node& picture = player.WaitFor(chosen);
    const float viewBottom = Player::PointOn(view, {0, 0}).y, viewTop = Player::PointOn(view, {1, 1}).y;
    const float bottom = Player::PointOn(picture, {0, 0}).y, top = Player::PointOn(picture, {1, 1}).y;
    player.Look("creator_chosen_portrait_whole");
    player.Expect(bottom >= viewBottom - 1 && top <= viewTop + 1,
                  Concat("the chosen portrait from ", bottom, " to ", top, " within the list's view from ", viewBottom,
                         " to ", viewTop));
    Creator::ChooseLook(player, "PortraitTab", 0, face);
}

void ChooseEveryLook(Player& player) {
    for (const Choice& choice : Choices) {
        player.Step(Concat("choosing under ", choice.Tab, " ", choice.SubTab));
        Creator::ChooseLook(player, choice.Tab, choice.SubTab, 0);
        ExpectToShow(player, choice.ShowsOn,
                     [&] { Creator::ChooseLook(player, choice.Tab, choice.SubTab, choice.Item); });
        player.Look(Concat("creator_", choice.Tab, choice.SubTab));
    }
    ExpectHairsInTheChosenColour(player);
    // Upright the list is wider, and its last row shorter.
    if (!player.IsMobile()) ExpectWholeRowsOfHairColours(player);
    player.Step("growing, turning and trying the torn clothes on");
    Creator::ChooseBodySize(player, 0);
    ExpectToShow(player, {Figure}, [&] { Creator::ChooseBodySize(player, 1.2f); });
    const Vector2 middle = Player::CenterOf(player.WaitFor(Figure));
    ExpectToShow(player, {Figure}, [&] { player.Drag(middle, middle - Vector2(50, 0)); });
    ExpectToShow(player, {Figure}, [&] { player.Click("CostumePage/Torn"); });
}

void ExpectTheChosenCharacter(Player& player) {
    using namespace ColorTableLoader;
    const auto hex = [](std::string_view palette, int index) { return ToHex(GetAll(palette).at(index)); };
    const PlayerCostumeTable& table = *PlayerCostumeTable::Instance();
    const PlayerBehavior& me = *PlayerBehavior::LocalPlayer();
    const Messages::PlayerDisplay& look = me.Display;
    const std::pair<const char*, bool> facts[] = {
        {"island", GameManager::Region->TemplateId == "pe10sn_3"},
        {"name", me.PlayerName == "Ben Gunn"},
        {"gender", me.IsMale()},
        {"job's clothes, whole", look.Body.ends_with("m_body_soldier.fbx")},
        {"portrait", look.Portrait == 2 && look.PortraitBg == 3 && look.PortraitBgColor == hex(PortraitBg, 6)},
        {"hair", look.Hair == table.MaleHairs[2].AssetBundlePathBase && look.HairColor == hex(HairFile, 12)},
        {"beard", look.Beard == table.MaleBeards[3].AssetBundlePathBase},
        {"voice", look.VoiceType == 5},
        {"skin", look.SkinColor == hex(SkinFile, 7)},
        {"dyes", look.BodyColor == std::vector{hex(ClothFile, 15), hex(ClothFile, 9), hex(ClothFile, 12)}},
        {"eyes and lips", look.EyeColor == hex(EyeFile, 7) && look.LipColor == hex(LipMaleFile, 5)},
        {"body size", look.BodySize == PlayerBehavior::MaxBodySizeRatio},
    };
    for (const auto& [what, holds] : facts) player.Expect(holds, Concat("the chosen ", what));
}

} // namespace

/// Away from the name field, the island's keys have nothing to open on the creator, and say nothing over its title; the
/// train's Tab for its menu does not take the player back through the creator's pages.
void PressUnusedKeys(Player& player) {
    player.Step("the island's keys beside the name field do nothing");
    const std::string later = L10N::T::_("섬에 도착하면 쓸 수 있습니다.");
    const UIInput* field = player.WaitFor("NameField").Get<UIInput>();
    player.ClickAt(Player::CenterOf(player.WaitFor("NamePage/Stand")));
    player.Expect(!field->IsSelected(), "the name field to let go of the keys");
    for (const KeyCode key : {KeyCode::P, KeyCode::I, KeyCode::R, KeyCode::T, KeyCode::Z, KeyCode::F12, KeyCode::Tab}) {
        player.Press(key);
        player.Wait(0.3);
        player.Expect(!Strings::Contains(player.Read(), later), Concat("no word of the island after key ", int(key)));
        player.Expect(player.Find("NamePage/Stand") != nullptr,
                      Concat("the name page still there after key ", int(key)));
    }
    player.Look("creator_name_keys");
    player.Expect(field->GetValue().empty(), "the name field to hold none of the keys");
}

JOURNEY(creation) {
    Road::PressStart(player);
    Creator::AwaitFirstPage(player);
    Creator::ChooseIsland(player, 2);
    player.Look("creator_region");
    Creator::Next(player);

    player.Step("choosing a gender and a job");
    Creator::ChooseGender(player, false);
    // A job tells its skills' levels and what it is; one without skills says so.
    Creator::ChooseJob(player, Job::Jobless);
    player.WaitUntil("the jobless one's info", [&] {
        return player.Read("PresetPage/Info/Skills") == L10N::T::_("스킬 없음") &&
               player.Read("PresetPage/Info/Description") ==
                   L10N::T::_("특별한 기술은 없지만 무엇이든 될 수 있습니다.");
    });
    Creator::ChooseJob(player, Job::Student);
    player.WaitUntil("the student's skill and its level",
                     [&] { return player.Read("PresetPage/Info/Skills").find("20") != std::string::npos; });
    player.Look("creator_woman");
    Creator::Next(player);
    player.WaitFor(Portrait);
    player.Wait(0.5);
    Creator::ExpectPortraitWearsFigure(player);
    Time::SetScale(0);
    const Image woman = player.Look("creator_woman_portrait");
    Time::SetScale(1);
    player.Press(KeyCode::Escape);
    player.WaitFor("PresetPage");
    ExpectToShow(player, {Figure}, [&] { Creator::ChooseGender(player, true); });
    ExpectToShow(player, {Figure}, [&] { Creator::ChooseJob(player, Job::Soldier); });
    player.Wait(0.5);
    player.Look("creator_man");

    player.Step("going back, which ends at the first page");
    for (int presses = 0; presses < 2; ++presses) player.Press(KeyCode::Escape);
    player.WaitUntilGone("PresetPage");
    Creator::Next(player);
    Creator::Next(player);
    Time::SetScale(0);
    player.Wait(0.2);
    player.Expect(CountChangedPixels(woman, player.Look("creator_man_portrait"), player.WaitFor(Portrait)) >=
                      LeastChangedPixels,
                  "the portrait to follow the gender");
    Time::SetScale(1);

    ChooseEveryLook(player);
    ExpectChosenPortraitWhole(player, 2);
    Creator::Next(player);
    PressUnusedKeys(player);
    player.Step("a name with a sign that the help does not allow, which the island will not take");
    Creator::GiveName(player, "Ben#Gunn");
    player.WaitFor("MessageBox/" + Player::Label("이름에는 특수문자 - 와 . 만 쓸 수 있습니다."));
    player.Look("creator_name_refused");
    player.Click("MessageBox/" + Player::Label("확인"));
    player.WaitFor("NameField");
    for (int letter = 0; letter < 8; ++letter) player.Press(KeyCode::Backspace);
    Creator::GiveName(player, "Ben Gunn");
    player.WaitUntil("the island", GameManager::IsMainScene);
    player.WaitFor("PrologueCurtain/" + Player::Label("미지의 땅"));
    player.WaitUntilGone("PrologueCurtain");
    player.Look("creator_landed");
    ExpectTheChosenCharacter(player);

    player.Step("finding it all in the save");
    player.Restart();
    Road::ReachIsland(player);
    ExpectTheChosenCharacter(player);
}

} // namespace Tarvish::Testing
