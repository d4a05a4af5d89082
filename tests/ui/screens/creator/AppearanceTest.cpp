/*
 * Drives the character creator at two levels. Some tests work on a bare display proxy, which turns
 * gender, job, hair and colours into a figure, a matching portrait and a change request. Others
 * open the real screens, click through the pages, and either answer the request as the server or
 * measure the drawn picture. The fixture precaches the assets before each of these tests, and the
 * upright variant changes the platform and the safe area around it. The last test checks the
 * tidying of names and needs no fixture.
 */
#include "actors/player/PlayerBehavior.h"
#include "actors/portraits/PortraitBuilder.h"
#include "app/assets/AssetBundleManager.h"
#include "app/platform/DeviceInfo.h"
#include "app/platform/Platform.h"
#include "core/collections/Collections.h"
#include "core/colors/ColorExtensions.h"
#include "core/colors/ColorTableLoader.h"
#include "core/enums/Enums.h"
#include "core/text/PlayerNames.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "logic/items/ItemData.h"
#include "net/messages/session/Replies.h"
#include "prologue/ScalableGaugeAddon.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/client/Players.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/creator/EditPlayerDisplayGroup.h"
#include "ui/screens/creator/EditPlayerDisplayProxy.h"
#include "ui/screens/creator/EditPlayerNamePage.h"
#include "ui/screens/creator/SelectPersonalRegion.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/widgets/UITexture.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Proxy = EditPlayerDisplayProxy;
using Shared::Player::Job;
using testing::ElementsAre;
using testing::HasSubstr;

class AppearanceTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        // Precaching goes on over later frames, so it is waited for here. A fatal failure in SetUp
        // keeps the test's body from running on models that never arrived.
        AssetBundleManager::Instance()->Initialize();
        AssetBundleManager::Instance()->PrecacheAssets();
        ASSERT_TRUE(RunUntil([] { return AssetBundleManager::Instance()->IsPrecachedAssetsReady(); }));
    }

    // Makes a dressed female player the local one before the screens start, so that the creator
    // has a look to change. Her skin colour, FBD8BB, must come back unchanged in the request that
    // the ticket test expects.
    EditPlayerDisplayGroup& StartAsWoman() {
        LogIn();
        PlayerBehavior& me = MakePlayer(false);
        me.Display = {.DefaultInner = PlayerCostumeTable::DeaultInnerFemaleBody,
                      .Hair = "Models/PC/Female/Hair/f_hair_bun",
                      .Body = "Models/PC/Female/Body/f_body_farmer.fbx",
                      .SkinColor = "FBD8BB",
                      .BodySize = 1};
        PlayerBehavior::SetLocalPlayer(&me);
        Templates::Instantiate("ui/model_stages");
        StartScreens({"creator/", "messagebox/"});
        return *UIManager::FindScript<EditPlayerDisplayGroup>();
    }

    /// The creator alone, on a session that has logged in.
    EditPlayerDisplayGroup& StartCreator() {
        LogIn();
        Templates::Instantiate("ui/model_stages");
        StartScreens({"creator/"});
        return *UIManager::FindScript<EditPlayerDisplayGroup>();
    }

    // Several pages have a button called Next, so the search is kept to CostumePage. The half
    // second afterwards lets the click take effect before the caller looks at the result.
    static void Press(std::string_view name) {
        Click(*Named("CostumePage").FindDescendant(name));
        RunFor(0.5);
    }
};

TEST_F(AppearanceTest, EachGenderKeepsItsHairAndGetsItsOwnFigureAndClothes) {
    Proxy display;
    display.Set(true, {.Hair = "his hair", .Beard = "his beard"});
    display.Job = Job::Farmer;
    display.SetClothState(Proxy::ClothState::Torn);
    // This reference is kept to find out later whether the man's figure is really gone, and not
    // merely no longer shown.
    const Ref<PlayerBehavior> man = display.Preview.Value();

    display.Gender = false;
    RunFrames();
    EXPECT_FALSE(man || display.Preview.Value()->IsMale());
    // No hair was ever given for a woman, so the proxy has to supply some itself, and the beard
    // has to go.
    EXPECT_THAT(display.Hair.Value(), HasSubstr("f_hair_"));
    EXPECT_EQ(display.Beard.Value(), "");
    // The dot pins the end of the model's name, so that a longer name with the same beginning does
    // not pass.
    EXPECT_THAT(display.Body.Value(), HasSubstr("f_body_farmer."));

    display.Gender = true;
    // Going back restores what was set for the man at the start, though the woman's look has been
    // shown in between.
    EXPECT_EQ(display.Hair.Value() + ", " + display.Beard.Value(), "his hair, his beard");

    display.Set(true, {});
    display.Job = Job::Farmer;
    EXPECT_THAT(display.Body.Value(), HasSubstr("m_body_farmer."));
}

TEST_F(AppearanceTest, ColoursThatAreMissingOrTooShortFallBack) {
    Proxy display;
    display.SetDisplay({.BodyColor = Proxy::ColorTexts{"FF0000"}, .HeadColor = Proxy::ColorTexts{"F00", "00FF00AA"}});
    const auto change = display.MakeChangePlayerDisplay();
    // Three colours come out however few went in. The single body colour fills all three places,
    // while a head colour falls back to the grey 808080: "F00" is too short, "00FF00AA" is cut to
    // its first six digits, and the third is missing.
    EXPECT_THAT(change.BodyColor, ElementsAre("FF0000", "FF0000", "FF0000"));
    EXPECT_THAT(change.HeadColor, ElementsAre("808080", "00FF00", "808080"));
    // No gender was set on this proxy, and it reports female.
    EXPECT_EQ(change.Gender, "female");

    const auto actor = Proxy::ParseCostume({{"voice_type", "3"}, {"body_color_1", "FF8000"}, {"invisible", "TRUE"}});
    // The key body_color_1 fills the second place, since the keys count from zero. Places without
    // a key are black here, not the grey of the request above.
    EXPECT_THAT(*actor.BodyColor, ElementsAre("000000", "FF8000", "000000"));
    EXPECT_TRUE(actor.VoiceType == 3 && actor.Invisible && actor.BodySize == 0);
}

TEST_F(AppearanceTest, ARandomLookIsOneThatTheCreatorOffers) {
    Proxy display;
    std::set<int> voices;
    for (int round = 0; round < 160; ++round) {
        // The 160 rounds give each of the job values 0 to 7 twenty looks.
        display.Job = static_cast<Job>(round % 8);
        display.RandomCostume();
        voices.insert(display.VoiceType);
        for (const Color dye : {display.BodyColor1.Value(), display.BodyColor2.Value(), display.BodyColor3.Value()})
            ASSERT_TRUE(Collections::Contains(ColorTableLoader::GetAll(ColorTableLoader::ClothFile), dye));
        // The tolerance around 0.975 allows builds from 0.85 to 1.1, with 0.0001 to spare for
        // rounding.
        ASSERT_NEAR(display.BodySize, 0.975f, 0.1251f);
    }
    // The set is sorted, so this asks for exactly the voices 1 to 7. Were the draws even, 160 of
    // them would miss one of the seven less than once in a billion runs.
    EXPECT_THAT(voices, ElementsAre(1, 2, 3, 4, 5, 6, 7));
    // Job value 8 lies just past those used above and has no cloth colour to offer.
    EXPECT_FALSE(Proxy::GetSuitableClothColor(8));
}

TEST_F(AppearanceTest, ATableWithoutFacesOrBackgroundsGivesTheFirst) {
    PortraitBuilder& builder = const_cast<PortraitBuilder&>(*PortraitBuilder::Instance());
    // The shared builder is emptied for one call and filled again before the check, so that later
    // tests find its faces in place.
    const PortraitBuilder shipped = std::exchange(builder, {});
    Messages::PlayerDisplay look{.Portrait = 5, .PortraitBg = 5};
    Proxy::FillRandomPortrait(true, look);
    builder = shipped;
    // Both fields start at 5, so a call that left them alone would give 10.
    EXPECT_EQ(look.Portrait + look.PortraitBg, 0);
}

TEST_F(AppearanceTest, ThePortraitWearsTheFiguresHairAndBeard) {
    const PortraitBuilder& faces = *PortraitBuilder::Instance();
    // Tells whether the chosen face is among those that wear both the hair and the beard of the
    // display. Each style is taken from the model's path by its marker, "_hair_" or "_beard_".
    const auto wears = [&](const Proxy& display) {
        const std::vector<int> types =
            faces.TypesWearing(display.Gender, PortraitBuilder::StyleOf(display.Hair.Value(), "_hair_"),
                               PortraitBuilder::StyleOf(display.Beard.Value(), "_beard_"));
        return !types.empty() && Collections::Contains(types, display.Portrait.Value());
    };
    Proxy display;
    // Faces holds the portraits accepted for a look. Two faces wear the bun, so either will do,
    // while the spiky hair leads to a different face with each beard.
    const struct {
        bool Male;
        const char* Hair;
        const char* Beard;
        std::vector<int> Faces;
    } cases[] = {
        {false, "Models/PC/Female/Hair/f_hair_bun", "", {2, 8}},
        {true, "Models/PC/Male/Hair/m_hair_spiky", "none", {2}},
        {true, "Models/PC/Male/Hair/m_hair_spiky", "Models/PC/Male/Beard/m_beard_goatee.fbx", {15}},
        // A hair model that no face wears leaves the face chosen.
        {true, "Models/PC/Male/Hair/m_hair_bald", "none", {0}},
        {true, "Models/PC/Male/Hair/m_hair_spiky", "Models/PC/Male/Beard/m_beard_full.fbx", {18}},
    };
    for (const auto& look : cases) {
        // Each case starts from face 0, which is how the bald case can show that the face was not
        // moved.
        display.Set(look.Male, {.Hair = look.Hair, .Beard = look.Beard, .Portrait = 0});
        display.MatchPortraitToHair();
        EXPECT_TRUE(Collections::Contains(look.Faces, display.Portrait.Value())) << look.Hair << " " << look.Beard;
    }
    // A face that wears the hair already is the player's own choice, and stays.
    display.Set(false, {.Hair = "Models/PC/Female/Hair/f_hair_bun", .Portrait = 8});
    display.MatchPortraitToHair();
    // Faces 2 and 8 both wear the bun, so a search made regardless of the present face could have
    // moved it to 2.
    EXPECT_EQ(display.Portrait.Value(), 8);

    // Another gender brings its own hair, and a face of its own with it.
    display.Gender = true;
    RunFrames();
    EXPECT_TRUE(wears(display)) << display.Hair.Value() << " under face " << display.Portrait.Value();
    for (int round = 0; round < 24; ++round) {
        // Every third round is a woman's, which gives 8 women and 16 men. No frame runs between
        // the draw and the check, so the face must already match when RandomCostume returns.
        display.Gender = round % 3 != 0;
        display.RandomCostume();
        ASSERT_TRUE(wears(display)) << display.Hair.Value() << " under face " << display.Portrait.Value();
    }
}

// A passenger of the prologue wears any hair and beard that the creator offers, and so may the figure that the creator
// starts from: a mop with a full beard, which no face wore, began under a face with another beard or none.
TEST_F(AppearanceTest, EveryHairAndBeardOnOfferHasAFaceThatWearsBoth) {
    const PortraitBuilder& faces = *PortraitBuilder::Instance();
    const PlayerCostumeTable& table = *PlayerCostumeTable::Instance();
    // Women get one empty beard, so that the same loops cover both genders.
    const std::vector<std::string> beardless{""};
    std::vector<std::string> beards;
    for (const auto& beard : table.MaleBeards) beards.push_back(beard.AssetBundlePathBase);
    for (const bool isMale : {true, false})
        for (const auto& hair : isMale ? table.MaleHairs : table.FemaleHairs)
            for (const std::string& beard : isMale ? beards : beardless) {
                const std::vector<int> types =
                    faces.TypesWearing(isMale, PortraitBuilder::StyleOf(hair.AssetBundlePathBase, "_hair_"),
                                       PortraitBuilder::StyleOf(beard, "_beard_"));
                // These checks do not stop the test, so one run names every pairing that lacks a
                // face.
                EXPECT_FALSE(types.empty()) << hair.AssetBundlePathBase << " with " << beard;
                Proxy display;
                // The face starts at 0 for each pairing, so the check below covers the matching as
                // well as the table.
                display.Set(isMale, {.Hair = hair.AssetBundlePathBase, .Beard = beard, .Portrait = 0});
                display.MatchPortraitToHair();
                EXPECT_TRUE(Collections::Contains(types, display.Portrait.Value()))
                    << hair.AssetBundlePathBase << " with " << beard << " under face " << display.Portrait.Value();
            }
}

TEST_F(AppearanceTest, ATicketChangesTheLookOnceTheServerAgrees) {
    EditPlayerDisplayGroup& screen = StartAsWoman();
    ItemData stone;
    stone.Id = "1";
    stone.Name = "Stone";
    screen.OpenEditPlayerCostume(&stone);
    // An item without the tag must not open the screen, and must not leave it in a state where
    // Open would succeed.
    EXPECT_FALSE(screen.IsOpened() || screen.Open());

    ItemData ticket;
    ticket.Id = "2";
    ticket.Name = "Ticket";
    // The tag is what makes this item a ticket for the creator; its id and name play no part in
    // that.
    ticket.SetTags({{"gender_changes"}});
    screen.OpenEditPlayerCostume(&ticket);
    RunFor(0.5);
    EXPECT_FALSE(Named("Torn").IsActive());
    Press("ColorTab");
    EXPECT_FALSE(Named("CostumePage").FindDescendant("SubTab_4"));
    // Only the gender is changed by hand, so the request below should carry a man's hair with the
    // skin colour she already had.
    Press("Male");

    // The refusal has to come first: it leaves the screen open for a second attempt, whereas
    // agreement closes it.
    for (const bool agrees : {false, true}) {
        Press("Next");
        // The request goes out only after the message box is confirmed, not on Next itself.
        UIManager::GetMessageBox()->ClickOkButton();
        const auto request = Server->Expect<Messages::ChangePlayerDisplay>();
        EXPECT_EQ(request.ItemId + " " + request.Gender + " " + request.SkinColor, "2 male FBD8BB");
        EXPECT_THAT(request.Hair, HasSubstr("m_hair_"));
        // Looked at before the reply is sent: while an answer is pending, Next is disabled and the
        // same ticket cannot be sent twice.
        EXPECT_TRUE(Named("CostumePage").Find("Next")->Get<Selectable>()->IsDisabled());
        if (agrees)
            Server->Reply(request, Messages::OK{});
        else
            Server->Reply(request, Messages::Abort{});
        RunFor(0.5);
        EXPECT_EQ(screen.IsOpened(), !agrees);
    }
}

/// The phone's interface, held upright.
class CreatorUpright : public AppearanceTest {
protected:
    // The platform and the safe area are put in place before the base sets up, so that whatever is
    // built afterwards already sees them.
    void SetUp() override {
        Platform::Install(std::make_unique<Platform_Android>());
        // The room that a tall phone leaves over the menu's strip at its foot, or over a bar of its own there.
        DeviceInfo::SafeRect = {0.043f, 0, 0.957f, 1};
        AppearanceTest::SetUp();
    }
    // Both settings are global, so they are put back for the tests that follow, after the base has
    // finished with them.
    void TearDown() override {
        AppearanceTest::TearDown();
        DeviceInfo::SafeRect = {0, 0, 1, 1};
        Platform::Install(nullptr);
    }
};

/// Where the preview's figure is drawn on the screen, from its feet to the top of its hair, or none.
std::optional<std::pair<float, float>> FigureOnScreen(Node& screen) {
    const auto& figure = *screen.Find("Preview/Figure")->Get<UITexture>();
    // The pixels come from the texture that the figure is rendered into, not from the screen, so
    // nothing drawn over the preview can hide a part of it.
    const Image picture = Graphics::ReadPixels(dynamic_cast<RenderTexture&>(*figure.GetMainTexture()));
    // A row counts as drawn if a single pixel in it is not fully transparent.
    const auto drawnIn = [&](int y) {
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixel(x, y).a > 0) return true;
        return false;
    };
    // Rows count upward from the feet, and highest is one past the top drawn row: with rows 10 to
    // 89 drawn, the result is 10 and 90. The second search needs no bound, because the first has
    // already found a drawn row.
    int lowest = 0, highest = picture.Height();
    while (lowest < highest && !drawnIn(lowest)) ++lowest;
    if (lowest == highest) return std::nullopt;
    while (!drawnIn(highest - 1)) --highest;
    const Rect shown = figure.GetUvRect();
    const Box2 box = figure.BoxIn(&screen);
    // Maps a row of the picture to a height in the screen's space, through the part of the picture
    // that is shown. With 100 rows, a shown part from 0.25 to 0.75 and a box from 200 to 600, row
    // 50 lands at 400. Row 90 lands at 720, above the box, and that is how the caller notices hair
    // that is cut off.
    const auto onScreen = [&](int row) {
        const float fraction = static_cast<float>(row) / static_cast<float>(picture.Height());
        return box.Min.y + (fraction - shown.Y) / shown.Height * (box.Max.y - box.Min.y);
    };
    return std::pair{onScreen(lowest), onScreen(highest)};
}

/// On each page that shows the preview, for either gender, each job and the smallest and largest build, the whole
/// figure stands on its turf, hair to feet, below the title bar and inside the part of the picture that is shown.
void ExpectWholeFigures(EditPlayerDisplayGroup& screen, Display& display, std::span<const Job> jobs) {
    Node& root = *screen.GetNode();
    // Boxes are taken relative to the root, the same space that FigureOnScreen answers in, so the
    // two can be compared.
    const auto box = [&](std::string_view path) { return root.Find(path)->Get<UIWidget>()->BoxIn(&root); };
    ScalableGaugeAddon& build = *root.Find("CostumePage/BodySize/Gauge")->Get<ScalableGaugeAddon>();
    for (const bool isMale : {true, false})
        for (const Job job : jobs) {
            screen.OpenCreateCharacter(isMale, {}, job, {});
            root.Find("RegionPage")->Get<SelectPersonalRegion>()->SelectedRegionid = "pe10gr_1";
            // The pages place the figure alike whatever it wears: the first job is seen on each.
            constexpr std::array<std::string_view, 3> Pages{"RegionPage", "PresetPage", "CostumePage"};
            // The first job goes through all three pages, each later one only past the first.
            for (const std::string_view page : std::span(Pages).first(job == jobs.front() ? 3 : 1)) {
                // The click leaves the named page, so what is measured is the page that comes
                // after it.
                Click(*root.Find(std::string(page) + "/Next"));
                display.Skip(0.6);
                for (const float size : {PlayerBehavior::MinBodySizeRatio, PlayerBehavior::MaxBodySizeRatio}) {
                    // The gauge belongs to CostumePage, but it is set directly here to change the
                    // build on whichever page is showing.
                    build.Set(size, true);
                    display.Skip(0.1);
                    // The shot has to come between the new build and the reading of the pixels, or
                    // the figure of the previous build would be measured.
                    display.Shoot();
                    const auto figure = FigureOnScreen(root);
                    // A fatal check returns from this helper alone, which is also why the helper
                    // has to return void.
                    ASSERT_TRUE(figure);
                    const auto [feet, top] = *figure;
                    const Box2 shown = box("Preview/Figure"), turf = box("Preview/Turf");
                    SCOPED_TRACE(testing::Message() << "past " << page << ", " << (isMale ? "male " : "female ")
                                                    << static_cast<int>(job) << ", build " << size);
                    EXPECT_LE(top, shown.Max.y) << "hair cut off by the picture's edge";
                    // Heights grow upward, so the lower edge of the title bar is its Min.y.
                    EXPECT_LE(top, box("Title").Min.y) << "hair under the title bar";
                    EXPECT_GE(feet, shown.Min.y) << "feet cut off";
                    EXPECT_TRUE(feet >= turf.Min.y && feet <= turf.Max.y) << "feet off the turf";
                }
            }
        }
}

// Framed by the figure's body alone, its head and hair were cut off under the title bar.
TEST_F(AppearanceTest, ThePreviewShowsTheWholeFigure) {
    Display display(1280, 720);
    // Takes each job whose value lies above Invalid.
    const std::vector<Job> jobs = Enums<Job>::Greater(Job::Invalid);
    ExpectWholeFigures(StartCreator(), display, jobs);
}

TEST_F(CreatorUpright, NoPageDrawsOneOfItsPartsOverAnother) {
    Display display(720, 1280);
    EditPlayerDisplayGroup& screen = StartCreator();
    screen.OpenCreateCharacter(true, {}, Job::Farmer, {});
    display.Skip(0.5);
    Node& root = *screen.GetNode();
    // With heights growing upward, one part is clear of another below it when its Min.y is at
    // least the other's Max.y; touching is allowed.
    const auto box = [&](std::string_view path) { return root.Find(path)->Get<UIWidget>()->BoxIn(&root); };

    // The islands' cards take the breadth of their view, whose two rows stand between the question and the note.
    const Box2 islands = box("RegionPage/Islands");
    EXPECT_LE(islands.Max.y, box("RegionPage/Prompt").Min.y);
    EXPECT_GE(islands.Min.y, box("RegionPage/Note").Max.y);
    EXPECT_GE(islands.Max.y - islands.Min.y, 860) << "room for both rows";

    // The figure's island stands above the choice of gender.
    root.Find("RegionPage")->Get<SelectPersonalRegion>()->SelectedRegionid = "pe10gr_1";
    Click(*root.Find("RegionPage/Next"));
    display.Skip(0.6);
    EXPECT_GE(box("Preview/Turf").Min.y, box("PresetPage/Gender").Max.y);
}

TEST_F(CreatorUpright, ThePreviewShowsTheWholeFigure) {
    Display display(720, 1280);
    // Two jobs make 16 shots: for each gender, three pages for the farmer and one for the soldier,
    // each at two builds.
    const std::vector<Job> jobs{Job::Farmer, Job::Soldier};
    ExpectWholeFigures(StartCreator(), display, jobs);
}

// A name with Hangul in it is cut to ten characters, counting Latin letters too, while a purely
// Latin one of twenty is kept whole. Brackets and bars are dropped and runs of spaces become one.
// Since "a [ b" ends as "a b", the spaces that a dropped bracket leaves side by side are merged as
// well.
TEST(CharacterNameTest, IsTidiedAsItIsTyped) {
    // check-texts: off
    const std::pair<const char*, const char*> cases[] = {
        {"가나다라마바사아자차카", "가나다라마바사아자차"},
        {"Fifteen letters", "Fifteen letters"},
        {"가   나", "가 나"},
        {"a [b]| c", "a b c"},
        {"a [ b", "a b"},
        {"가abcdefghijk", "가abcdefghi"},
        {"Éléonore d'Aquitaine", "Éléonore d'Aquitaine"},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(PlayerNames::Tidy(typed), kept);
}

} // namespace
} // namespace Tarvish::Testing
