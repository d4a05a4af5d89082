#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/window/Screen.h"
#include "net/messages/map/Archipelago.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/curtains/BlankLoadingCurtain.h"
#include "ui/screens/curtains/DefaultLoadingCurtain.h"
#include "ui/screens/curtains/LoadingCurtainGroup.h"
#include "ui/screens/curtains/ReconnectLoadingCurtain.h"
#include "ui/screens/curtains/TeleportLoadingCurtain.h"
#include "ui/screens/curtains/TransitionCurtain.h"
#include "ui/screens/map/WorldMapWidgets.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UITexture.h"
#include "world/terrain/TerrainBase.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

class LoadingCurtainTest : public GameSession {
protected:
    void Arrive() {
        LogIn();
        StartScreens({"curtains/"});
    }

    static bool IsUp() { return UIManager::FindScript<LoadingCurtainGroup>()->IsVisible(); }
    Callback<> Note(const char* text) {
        return {this, [this, text] { Heard += text; }};
    }

    /// What the arrival card says of a sample island without a name, reached in that mode.
    std::vector<std::string> ArrivalCardTexts(ClusterMode mode) {
        Yaml::Util::Loader::Load();
        Server->Welcome.Region.TemplateId = "pe10gr_1";
        LogIn(mode);
        StartScreens({"curtains/"});
        UIManager::ShowLoadingCurtain<DefaultLoadingCurtain>();
        RunFor(3);
        std::vector<std::string> shown;
        const auto* curtain = Scene::Find<DefaultLoadingCurtain>();
        if (!curtain) ADD_FAILURE() << "no arrival card";
        for (const UILabel* label : curtain ? curtain->GetNode()->GetAllInChildren<UILabel>() : std::vector<UILabel*>{})
            shown.push_back(label->GetText());
        return shown;
    }

    /// The same of an island of an archipelago of that instability.
    std::vector<std::string> ArchipelagoCardTexts(int instability) {
        Server->Welcome.Archipelago = Messages::Archipelago{.UnstableFactor = instability};
        return ArrivalCardTexts(ClusterMode::Online);
    }

    std::string Heard;
};

TEST_F(LoadingCurtainTest, TheArrivalCurtainLiftsAtAKeyOrAfterTenSeconds) {
    Arrive();
    UIManager::OnLoadingCurtainHidden(Note("closed "));
    UIManager::OnLoadingCurtainHidden(Note("closing "), LoadingState::Closing);
    RunFor(9);
    EXPECT_TRUE(UIManager::IsLoadingCurtain());
    RunFor(2);
    EXPECT_FALSE(UIManager::IsLoadingCurtain());

    UIManager::ShowLoadingCurtain<DefaultLoadingCurtain>();
    RunFor(1);
    Strike(KeyCode::A);
    RunFor(1);
    EXPECT_FALSE(IsUp());
    EXPECT_EQ(Heard, "closing closed ");
}

TEST_F(LoadingCurtainTest, TheArrivalCardNamesTheCreativeIslandAsItselfNotByItsTemplatesClimate) {
    EXPECT_THAT(ArrivalCardTexts(ClusterMode::Editable), testing::Contains(L10N::T::_("창작의 섬")));
}

TEST_F(LoadingCurtainTest, ThePCsArrivalCardAsksForAClickOrAKeyRatherThanATap) {
    LogIn();
    StartScreens({"curtains/"});
    UIManager::ShowLoadingCurtain<DefaultLoadingCurtain>();
    RunFor(3);
    const auto* curtain = Scene::Find<DefaultLoadingCurtain>();
    ASSERT_NE(curtain, nullptr);
    std::vector<std::string> texts;
    for (const UILabel* label : curtain->GetNode()->GetAllInChildren<UILabel>(Inactive::Include))
        texts.push_back(label->GetText());
    EXPECT_THAT(texts, testing::Contains(L10N::T::_("클릭하거나 아무 키나 누르면 섬으로 들어갑니다.")));
    EXPECT_THAT(texts, testing::Not(testing::Contains(L10N::T::_("화면을 누르면 섬으로 들어갑니다."))));
}

TEST_F(LoadingCurtainTest, TheArrivalCardNamesASavedWorldByItsClimate) {
    EXPECT_THAT(ArrivalCardTexts(ClusterMode::Offline), testing::Contains(L10N::T::_("온화한 초원")));
}

TEST_F(LoadingCurtainTest, TheNameThatTheHostGaveItsIslandShowsAsTypedOnTheArrivalCardAndTheMap) {
    constexpr std::string_view Typed = "[b]Isle[/b] [ff0000]<em>x</em>[-] [icon=gem]";
    const auto drawn = [](const Node& shown) {
        std::vector<std::string> texts;
        for (UILabel* label : shown.GetAllInChildren<UILabel>(Inactive::Include))
            texts.push_back(label->Tokens().ToRawText());
        return texts;
    };
    Yaml::Util::Loader::Load();
    Server->Welcome.Region.TemplateId = "pe10gr_1";
    Server->Welcome.Region.Name = std::string(Typed);
    LogIn(ClusterMode::Offline);
    StartScreens({"curtains/", "map/WorldMapGroup"});
    UIManager::ShowLoadingCurtain<DefaultLoadingCurtain>();
    RunFor(3);
    const auto* curtain = Scene::Find<DefaultLoadingCurtain>();
    ASSERT_NE(curtain, nullptr);
    EXPECT_THAT(drawn(*curtain->GetNode()), testing::Contains(std::string(Typed)));
    auto* card = Scene::Find<WorldMapEnvWidget>(Inactive::Include);
    ASSERT_NE(card, nullptr);
    card->UpdateRegion();
    EXPECT_THAT(drawn(*card->GetNode()), testing::Contains(std::string(Typed)));
}

/// An island named on an arrival card: in a language, in a mode, of a template, perhaps by its host; on an upright
/// phone unless it says otherwise.
struct NamedIsland {
    std::string_view Locale;
    ClusterMode Mode;
    std::string_view Template;
    std::string_view Name;
    bool OnThePc = false;
};

class ArrivalCardLayout : public LoadingCurtainTest, public testing::WithParamInterface<NamedIsland> {};

// The emblem and the lines beside it stand centred, and the longest names that the game gives, or a host's longer
// one, stay inside the screen with a margin.
TEST_P(ArrivalCardLayout, StandsCentredWithItsNameInsideTheScreen) {
    const NamedIsland& island = GetParam();
    if (!island.OnThePc) Platform::Install(std::make_unique<Platform_Android>());
    Yaml::Util::Loader::Load();
    const float width = island.OnThePc ? 1280 : 720;
    Screen::SetResolution(static_cast<int>(width), island.OnThePc ? 720 : 1280);
    LocalizeSystem::SetLocale(island.Locale);
    Server->Welcome.Region.TemplateId = std::string(island.Template);
    Server->Welcome.Region.Name = std::string(island.Name);
    LogIn(island.Mode);
    StartScreens({"curtains/"});
    UIManager::ShowLoadingCurtain<DefaultLoadingCurtain>();
    RunFor(3);
    const auto* curtain = Scene::Find<DefaultLoadingCurtain>();
    ASSERT_NE(curtain, nullptr);
    Node& card = *Ref(curtain->GetNode()->Find("Island"));
    const auto screenX = [](const Node& node, float x) { return NodeSpace::ToScreen(node, Vector2(x, 0)).x; };
    // The emblem's own picture, which its island's template makes.
    const Node& emblem = *Ref(Ref(card.Find("Emblem"))->Child(0));
    const Box2 pictured = Ref(emblem.Get<UIRect>())->LocalBox();
    const float left = screenX(emblem, pictured.Min.x);
    float right = 0;
    for (UILabel* label : card.GetAllInChildren<UILabel>()) {
        const Box2 box = label->LocalBox();
        EXPECT_GE(screenX(*label->GetNode(), box.Min.x), screenX(emblem, pictured.Max.x))
            << label->GetText() << " beside the emblem, not over it";
        right = std::max(right, screenX(*label->GetNode(), box.Min.x + std::min(box.Size().x, label->PrintedSize().x)));
    }
    EXPECT_GE(left, 24) << "the emblem clear of the left side";
    EXPECT_LE(right, width - 24) << "the lines clear of the right side";
    // Within about a letter: a name cut short by an ellipsis ends a little before its box.
    EXPECT_NEAR(left, width - right, 12) << "the emblem and the lines centred, from " << left << " to " << right;
}

INSTANTIATE_TEST_SUITE_P(Names, ArrivalCardLayout,
                         testing::Values(NamedIsland{"en_US", ClusterMode::Editable, "pe10gr_1", ""},
                                         NamedIsland{"en_US", ClusterMode::Offline, "pe10sn_3", ""},
                                         NamedIsland{"ko_KR", ClusterMode::Offline, "pe10sn_3", ""},
                                         NamedIsland{"ko_KR", ClusterMode::Editable, "pe10gr_1", ""},
                                         NamedIsland{"en_US", ClusterMode::Offline, "pe10gr_1",
                                                     "The Windswept Archipelago of the Northern Lights"},
                                         NamedIsland{"ko_KR", ClusterMode::Editable, "pe10gr_1", "", true},
                                         NamedIsland{"en_US", ClusterMode::Offline, "pe10sn_3", "", true}));

TEST_F(LoadingCurtainTest, TheArrivalCardTellsOfAStableArchipelagoOnlyItsClimate) {
    const auto texts = ArchipelagoCardTexts(1);
    EXPECT_THAT(texts, testing::Contains(L10N::T::_("초원")));
    EXPECT_THAT(texts, testing::Not(testing::Contains(testing::HasSubstr("icon_unstable_factor"))));
}

TEST_F(LoadingCurtainTest, TheArrivalCardTellsOfAnUnstableArchipelagoItsInstabilityAndTheResistanceToBring) {
    const auto texts = ArchipelagoCardTexts(2);
    EXPECT_THAT(texts,
                testing::IsSupersetOf({std::string("<em>[icon=icon_unstable_factor] 2</em>"), L10N::T::_("초원")}));
    // The grassland's resistance, at the level that the table recommends for an instability of two.
    EXPECT_THAT(texts, testing::Contains(testing::EndsWith(L10N::T::Format("{0:lv:}", 6))));
}

// The first arrival since the game started offers a page of the island's story; every later one a survival hint.
TEST_F(LoadingCurtainTest, TheFirstArrivalCardOffersAStoryNoteAndLaterOnesASurvivalHint) {
    Arrive();
    const auto tip = [] {
        const auto* curtain = Scene::Find<DefaultLoadingCurtain>();
        const Node* text = curtain ? curtain->GetNode()->Find("Tip/Text") : nullptr;
        return text ? text->Get<UILabel>()->GetText() : std::string("no tip");
    };
    const auto kindOf = [](Yaml::MemoType type) { return Concat("[size=40][c29e73FF]", L10N::T::GetName(type)); };
    const bool first = LoadingCurtainGroup::LoadingCount() == 0;
    EXPECT_THAT(tip(), testing::StartsWith(kindOf(first ? Yaml::MemoType::Fiction : Yaml::MemoType::Tooltip)));
    RunFor(11);
    ASSERT_FALSE(UIManager::IsLoadingCurtain());

    UIManager::ShowLoadingCurtain<DefaultLoadingCurtain>();
    RunFor(1);
    EXPECT_THAT(tip(), testing::StartsWith(kindOf(Yaml::MemoType::Tooltip)));
}

TEST_F(LoadingCurtainTest, TheIslandIsDrawnUnderTheArrivalCardOnlyOnceItsWordShowsAndAsItLifts) {
    Display display(640, 360);
    Arrive();
    const auto* curtain = Scene::Find<DefaultLoadingCurtain>();
    ASSERT_NE(curtain, nullptr);
    // A camera of the island's, which draws before the interface.
    auto* world = Node::Create("World", curtain->GetNode()->Root())->Add<Camera>();
    world->Order = -10;
    world->Mask = {};
    int drawn = 0, underCard = 0;
    world->AfterRender.Add(world, [&] {
        if (!Graphics::IsAvailable()) return;
        ++drawn;
        underCard += curtain->State() == LoadingState::Open && curtain->Widget()->GetAlpha() >= 1 ? 1 : 0;
    });
    const auto says = [&] { return curtain->GetNode()->FindDescendant("Continue")->IsActive(); };
    for (int frame = 0; frame < 600 && !says(); ++frame) RunFrames();
    ASSERT_TRUE(says());
    RunFrames(30);
    EXPECT_EQ(underCard, 1) << "once the card has shown its word, and in no other frame while it waits";

    const int pressedAt = Time::FrameCount();
    Strike(KeyCode::A);
    for (int frame = 0; frame < 600 && IsUp(); ++frame) RunFrames();
    ASSERT_FALSE(IsUp());
    EXPECT_EQ(underCard, 2) << "and in the frame of the key, still under the card";
    EXPECT_EQ(drawn - 1, Time::FrameCount() - pressedAt) << "then in every frame of the fade";
}

// A picture loaded ahead of view that the island's drawings under the lifting card did not use is let go of then, not
// held through the island's first seconds; after a lift that drew nothing it waits as long as ever.
TEST_F(LoadingCurtainTest, ThePicturesThatTheIslandUnderTheLiftingCardDidNotDrawAreLetGoOf) {
    Display display(640, 360);
    WriteContent("far_sheet.png", Image(64, 32, Colors::White).EncodePng());
    const auto far = Texture::Load("far_sheet");
    ASSERT_TRUE(far);
    const auto heldBytes = [] {
        const auto census = Texture::Census();
        const auto found = std::ranges::find(census, "far_sheet.png", &Texture::Holding::Name);
        return found == census.end() || found->Decoding ? std::optional<size_t>() : std::optional(found->PixelBytes);
    };
    ASSERT_TRUE(RunUntil([&] { return heldBytes().has_value(); }));
    const auto lift = [&](bool drawn) {
        UIManager::ShowLoadingCurtain<DefaultLoadingCurtain>();
        RunFor(1);
        EXPECT_EQ(heldBytes(), 64u * 32 * 4) << "kept while the card waits";
        Graphics::SetEnabled(drawn);
        Strike(KeyCode::A);
        for (int frame = 0; frame < 600 && IsUp(); ++frame) RunFrames();
        Graphics::SetEnabled(true);
        EXPECT_FALSE(IsUp());
    };
    Arrive();
    lift(false);
    EXPECT_EQ(heldBytes(), 64u * 32 * 4) << "the island was not drawn as the card lifted";
    lift(true);
    EXPECT_EQ(heldBytes(), 0u);
}

// A server that has stopped sending the island is given up on long before the minute that a slow one gets.
TEST_F(LoadingCurtainTest, AQuarterMinuteWithoutThePlayerEndsAtTheTitle) {
    StartScreens({"curtains/"});
    Strike(KeyCode::A);
    RunFor(14);
    EXPECT_TRUE(IsUp());
    EXPECT_EQ(GameManager::LastEvictedMsg, "");
    RunFor(2);
    EXPECT_EQ(GameManager::LastEvictedMsg, "Your character could not be loaded.");
}

// Once the player stands on the island, each chunk's request and one more after it failed get their whole time.
TEST_F(LoadingCurtainTest, HalfAMinuteWithoutTheLandEndsAtTheTitle) {
    StartScreens({"curtains/"});
    Node::Create("Terrain")->Add<BareTerrain>()->SetCorrectionPostion({1000, 1000});
    RunFor(29);
    EXPECT_TRUE(IsUp());
    EXPECT_EQ(GameManager::LastEvictedMsg, "");
    RunFor(2);
    EXPECT_EQ(GameManager::LastEvictedMsg, "The island could not be loaded.");
}

TEST_F(LoadingCurtainTest, TheTeleportRunsOnceUnderTheCurtain) {
    Arrive();
    UIManager::ShowLoadingCurtain<TeleportLoadingCurtain>()->SetReadyToTeleport(Note("moved "));
    EXPECT_EQ(Heard, "");
    RunFor(0.9);
    EXPECT_TRUE(IsUp());
    RunFor(1);
    EXPECT_FALSE(IsUp());

    UIManager::ShowLoadingCurtain<TeleportLoadingCurtain>();
    RunFor(2);
    EXPECT_EQ(Heard, "moved ");
}

// A curtain shown in a frame drawn with drawing off takes its picture in the next one drawn: the player moves only
// then, or the picture would hold the player already moved, under the buttons of the place left.
TEST_F(LoadingCurtainTest, TheTeleportWaitsForTheCurtainsPictureOfThePlaceLeft) {
    Display display(640, 360);
    Arrive();
    RunFor(0.5);
    auto* curtain = UIManager::ShowLoadingCurtain<TeleportLoadingCurtain>();
    bool frozenAtMove = false;
    curtain->SetReadyToTeleport({this, [&] {
                                     Heard += "moved ";
                                     frozenAtMove = curtain->Widget()->GetAlpha() >= 1;
                                 }});
    Graphics::SetEnabled(false);
    RunFrames(1);
    Graphics::SetEnabled(true);
    RunFor(1);
    EXPECT_EQ(Heard, "moved ");
    EXPECT_TRUE(frozenAtMove) << "the picture on the curtain before the move";
}

// The first's cut, not yet made, is made under the second's cover, before the second's.
TEST_F(LoadingCurtainTest, ASecondTransitionTakesThePlaceOfTheFirst) {
    Arrive();
    auto* curtain = UIManager::ShowLoadingCurtain<TransitionCurtain>();
    curtain->PlayColorRoutine(1, 1, Colors::Black, Note("first "));
    RunFor(0.5);
    curtain->PlayColorRoutine(1, 0, Colors::White, Note("second "));
    RunFor(0.8);
    EXPECT_EQ(Heard, "");
    RunFor(0.4);
    EXPECT_EQ(Heard, "first second ");
    EXPECT_FALSE(IsUp());
}

// A curtain shown over another that is still up takes its place, and what the first held for its caller runs then: the
// move under a teleport's curtain, the cut under a transition's. The holder follows the second alone, so the first,
// closed late by its caller, hides nothing.
TEST_F(LoadingCurtainTest, ACurtainShownOverAnotherRunsWhatTheFirstHeld) {
    Arrive();
    RunFor(11);
    ASSERT_FALSE(IsUp());
    auto* teleport = UIManager::ShowLoadingCurtain<TeleportLoadingCurtain>();
    UIManager::OnLoadingCurtainHidden(Note("closing "), LoadingState::Closing);
    teleport->SetReadyToTeleport(Note("moved "));
    UIManager::ShowLoadingCurtain<TransitionCurtain>()->PlayColorRoutine(0.5, 0.5, Colors::Black, Note("cut "));
    EXPECT_EQ(Heard, "moved ");
    RunFor(2);
    EXPECT_EQ(Heard, "moved cut closing ");
    EXPECT_FALSE(IsUp());

    Heard.clear();
    UIManager::ShowLoadingCurtain<TransitionCurtain>()->PlayColorRoutine(1, 1, Colors::Black, Note("cut "));
    RunFor(0.3);
    UIManager::ShowLoadingCurtain<TeleportLoadingCurtain>()->SetReadyToTeleport(Note("moved "));
    EXPECT_EQ(Heard, "cut ");
    RunFor(3);
    EXPECT_EQ(Heard, "cut moved ");
    EXPECT_FALSE(IsUp());

    auto* blank = UIManager::ShowLoadingCurtain<BlankLoadingCurtain>();
    RunFor(0.3);
    UIManager::ShowLoadingCurtain<TeleportLoadingCurtain>();
    blank->Close();
    RunFor(0.3);
    EXPECT_TRUE(IsUp()) << "the blank curtain's closing closes nothing";
    EXPECT_FALSE(blank->IsUp());
    RunFor(3);
    EXPECT_FALSE(IsUp());
}

// Fades of no length change nothing, yet the cut still happens under them and the curtain still reports each state.
TEST_F(LoadingCurtainTest, ATransitionWithoutFadesStillRunsItsCallbackAndLetsItsPictureGo) {
    Arrive();
    auto* group = UIManager::FindScript<LoadingCurtainGroup>();
    auto* curtain = UIManager::ShowLoadingCurtain<TransitionCurtain>();
    for (const LoadingState state : {LoadingState::Open, LoadingState::Closing, LoadingState::Closed})
        group->CallbacksOf(state).push_back(Note(state == LoadingState::Open      ? "open "
                                                 : state == LoadingState::Closing ? "closing "
                                                                                  : "closed "));
    curtain->PlayColorRoutine(0, 0, Colors::Black, Note("cut "));
    RunFrames(3);
    EXPECT_EQ(Heard, "open cut closing closed ");
    EXPECT_EQ(curtain->Widget()->GetAlpha(), 0);
    EXPECT_EQ(curtain->GetNode()->Find("Picture")->Get<UITexture>()->GetMainTexture(), nullptr);
}

TEST_F(LoadingCurtainTest, ALostConnectionIsMadeAgainBehindACurtain) {
    Arrive();
    RunFor(11);
    Server->Disconnect();
    ASSERT_TRUE(RunUntil([] { return Scene::Find<ReconnectLoadingCurtain>() != nullptr; }));
    ASSERT_TRUE(RunUntil([] { return GameManager::IsReady; }));
    RunFor(1);
    EXPECT_TRUE(IsUp());
    TerrainBase::Instance()->FinishChunksLoading();
    RunFor(1);
    EXPECT_FALSE(IsUp());
}

} // namespace
} // namespace Tarvish::Testing
