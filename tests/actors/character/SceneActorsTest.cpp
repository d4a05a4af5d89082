/*
 * Covers scene characters built from small XML templates that the tests write themselves: how
 * chatting actors form groups, choose lines and decide when to talk, and how costumed actors keep,
 * draw and show an outfit. A test writes content under a name, instantiates it by that name, lets
 * frames or time run where something must start or load, and then reads the state back. The chat
 * tests need a local player, since its distance decides who talks; the tests of dressed actors
 * need the asset bundles ready first.
 */
#include "actors/character/ClientActorChat.h"
#include "actors/character/CostumeActorBehavior.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerCostumeTable.h"
#include "actors/portraits/PortraitArgument.h"
#include "app/assets/AssetBundleManager.h"
#include "engine/animation/AnimationState.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "support/client/Players.h"
#include "support/engine/Sandbox.h"
#include "ui/toolkit/text/TesselText.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

class ChatActors : public testing::Test {
protected:
    // Chat range is measured from the local player, which is global state, so TearDown clears it
    // again and the next test starts without one.
    void SetUp() override { PlayerBehavior::SetLocalPlayer(&Testing::MakePlayer()); }
    void TearDown() override { PlayerBehavior::SetLocalPlayer(nullptr); }

    /// An actor without a body of its own, which counts as seen.
    static ClientActorChat& Actor(std::string_view name, Vector3 at, std::string_view attributes = {},
                                  std::string_view lines = R"(<Item text="하나" duration="1"/>)") {
        // The content must be written before Instantiate, which finds it by the name without the
        // ".xml".
        Testing::WriteContent(Concat(name, ".xml"), Concat("<Node><ClientActorChat ", attributes, "><dialogs>", lines,
                                                           "</dialogs></ClientActorChat></Node>"));
        auto* actor = Templates::Instantiate<ClientActorChat>(name);
        actor->GetNode()->SetPosition(at);
        return *actor;
    }
};

TEST_F(ChatActors, TheFirstOfAGroupToStartLeadsItAndTheGroupTalksWhileAnyMemberIsNear) {
    // The first actor stands far off on purpose: it leads because it started first, not because it
    // is near. Of the three on the porch, the second alone is within range.
    ClientActorChat& first = Actor("first", {2000, 0, 0}, R"(group-tag="porch")");
    ClientActorChat& second = Actor("second", {599, 0, 0}, R"(group-tag="porch")");
    ClientActorChat& third = Actor("third", {3000, 0, 0}, R"(group-tag="porch")");
    // Group tags are compared with their case, so "Porch" is a group of its own and this actor
    // leads it.
    ClientActorChat& other = Actor("other", {0, 0, 600}, R"(group-tag="Porch")");
    Testing::RunFrames(2);
    for (const ClientActorChat* member : {&first, &second, &third})
        EXPECT_EQ(member->GroupLeader.Get(), &first) << member->GetNode()->Name;
    EXPECT_TRUE(other.AmIGroupLeader());
    EXPECT_EQ(first.GroupMembers().size(), 3u);

    // The second stands 599 units out and is in the area; the other stands at 600 and is not.
    EXPECT_TRUE(second.IsPlayerInChatArea());
    EXPECT_FALSE(other.IsPlayerInChatArea());
    // The first is 2000 units away itself, but the group is available as soon as one member is
    // near, here the second.
    EXPECT_TRUE(first.IsChatAvailable());
    EXPECT_FALSE(other.IsChatAvailable());
    Testing::RunFor(1.2);
    for (const ClientActorChat* member : {&first, &second, &third}) EXPECT_TRUE(member->IsTalking());
    EXPECT_FALSE(other.IsTalking());

    // This puts the second about 5600 units away, so no member is near any more and the whole
    // group has to fall silent.
    PlayerBehavior::LocalPlayer()->SetCurrentPosition({-5000, 0, 0});
    Testing::RunFor(1.2);
    for (const ClientActorChat* member : {&first, &second, &third}) EXPECT_FALSE(member->IsTalking());
}

TEST_F(ChatActors, InRandomOrderALineNeverFollowsItself) {
    const char* lines = R"(<Item text="하나" duration="1"/><Item text="둘" duration="1"/>)";
    ClientActorChat& two = Actor("two", {100, 0, 0}, R"(random-sequence="true")", lines);
    ClientActorChat& one = Actor("one", {0, 0, 100}, R"(random-sequence="true")");
    // Lines last one second. Starting at 1.5 and then stepping by 1 keeps the samples away from
    // the moments when the line changes, so successive samples show successive lines.
    Testing::RunFor(1.5);
    ASSERT_TRUE(two.IsTalking());
    std::vector<int> shown;
    for (int line = 0; line < 6; ++line) {
        shown.push_back(two.Cursor());
        // With a single line there is nothing else to pick, so the rule against repeating gives
        // way and the cursor stays at 0.
        EXPECT_EQ(one.Cursor(), 0);
        Testing::RunFor(1);
    }
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]);
}

TEST(CostumedActor, NumbersItselfAndKeepsItsOutfitByPartWhateverTheCase) {
    // Keys and values are two lists parted by spaces and matched by position: Hair gets
    // f_hair_bob, Equipment_color_0 gets ff0000 and Skin_color gets nothex.
    Testing::WriteContent("actor.xml", R"(<Node><CostumeActorBehavior male="false"
        costume-name-keys="Hair Equipment_color_0 Equipment_color_1 Skin_color" costume-name-values="f_hair_bob ff0000 00ff00 nothex"/></Node>)");
    auto* first = Templates::Instantiate<CostumeActorBehavior>("actor");
    auto* second = Templates::Instantiate<CostumeActorBehavior>("actor");
    // Ids are running numbers kept as text. The check holds as long as nothing else takes a number
    // between the two instantiations.
    EXPECT_EQ(std::stoull(second->EntityId), std::stoull(first->EntityId) + 1);
    EXPECT_TRUE(first->GetDisplayName().starts_with("Female"));

    first->ChangeCostume(CostumeType::Hair, "f_hair_bun");
    EXPECT_EQ(first->GetCostumeName(CostumeType::Hair), "f_hair_bun");
    // A value that is no colour reads as white; one that is not kept, as clear.
    EXPECT_EQ(first->GetStoredColor("skin_color"), Colors::White);
    EXPECT_EQ(first->GetStoredColor("lip_color"), Colors::Clear);

    first->ChangeCostumeColor(CostumeType::Body, ItemColor(Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)));
    first->ChangeCostumeColor(CostumeType::Hair, ItemColor(Color(0, 0, 0, 1)));
    // Several colours are kept under numbered keys, from _0 to _2 for three of them, so index 2 is
    // the blue one.
    EXPECT_EQ(first->GetStoredColor("body_color_2"), Color(0, 0, 1, 1));
    EXPECT_EQ(first->GetStoredColor("Hair_color"), Color(0, 0, 0, 1));
    // A single colour is kept under the plain key, without a number, so the numbered key finds
    // nothing and reads as clear.
    EXPECT_EQ(first->GetStoredColor("Hair_color_0"), Colors::Clear);

    // Two of the three colours are not the equipment's colours.
    first->ChangeEquipment("Models/Equipment/Melee/axe");
    // An empty name does not take the equipment off: the axe stays.
    first->ChangeEquipment("");
    EXPECT_EQ(first->GetEquipmentName(), "Models/Equipment/Melee/axe");
    EXPECT_FALSE(first->GetEquipmentColor().HasValue());
    // The second actor still has the two equipment colours of the template, and two do not make a
    // set either.
    EXPECT_FALSE(second->GetEquipmentColor().HasValue());
}

class DressedActors : public testing::Test {
protected:
    void SetUp() override {
        AssetBundleManager& assets = *AssetBundleManager::Instance();
        assets.Initialize();
        assets.PrecacheAssets();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its assets.
        ASSERT_TRUE(Testing::RunUntil([&] { return assets.IsPrecachedAssetsReady(); }));
    }

    /// A man of the scenes, as the story places one, with the fields given.
    static CostumeActorBehavior& Actor(std::string_view name, std::string_view fields) {
        Testing::WriteContent(Concat(name, ".xml"), Concat(R"(<Node extends="Models/NPC/Actor/actor_male">)",
                                                           "<CostumeActorBehavior ", fields, "/></Node>"));
        auto* actor = Templates::Instantiate<CostumeActorBehavior>(name);
        // The outfit loads over several frames, and reading it earlier would show a half-dressed
        // actor. EXPECT is used because gtest's ASSERT macros cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(Testing::RunUntil([actor] { return actor->IsCostumeLoaded(); }));
        return *actor;
    }
};

TEST_F(DressedActors, AnActorWithoutAnOutfitDrawsTheClothesOfItsJobAndWearsThemOnItsOwnBody) {
    CostumeActorBehavior& actor = Actor("farmer", R"(job="Farmer")");
    // It is a body of its own, not a player.
    EXPECT_EQ(actor.GetNode()->GetInChildren<PlayerBehavior>(), nullptr);
    // No costume keys were given, so the body must be the default one for a man, his job and
    // clothes in normal state.
    EXPECT_EQ(actor.GetCostumeName(CostumeType::Body),
              PlayerCostumeTable::Instance()->GetPlayerDefaultBodyModelAssetBundlePath(
                  true, static_cast<int>(Shared::Player::Job::Farmer), PlayerCostumeTable::ClothState::Normal));
    EXPECT_FALSE(actor.GetCostumeName(CostumeType::Hair).empty());
    // The colours drawn for it are worn and kept.
    const ItemColor skin = actor.GetCostumeColor(CostumeType::Skin);
    ASSERT_TRUE(skin.HasValue());
    // Skin has one colour and uses the plain key, while the body has several and uses numbered
    // ones, as the check of Body_color_2 below shows.
    EXPECT_EQ(actor.GetStoredColor("skin_color"), skin.GetColor(0, true));
    EXPECT_TRUE(actor.GetCostumeColor(CostumeType::Body).IsMultiColor());
    EXPECT_TRUE(actor.GetStoredColor("Body_color_2") != Colors::Clear);
    const auto outfit = actor.GetCostumeDictionary();
    EXPECT_EQ(outfit.begin()->first, "Body");

    // Another look changes hair and colours, and keeps the clothes.
    const std::string body = actor.GetCostumeName(CostumeType::Body);
    // A random draw can come out the same as before, so up to five are tried, and the loop ends at
    // the first that differs.
    for (int tries = 0; tries < 5 && actor.GetCostumeDictionary() == outfit; ++tries) actor.RandomizeLook();
    EXPECT_NE(actor.GetCostumeDictionary(), outfit);
    EXPECT_EQ(actor.GetCostumeName(CostumeType::Body), body);
}

TEST_F(DressedActors, AnAuthoredOutfitsColoursOutlastTheLookDrawnAtRandom) {
    // Colours are given here but no clothes or hair models, so those are still drawn for the job.
    // The stored colours must then win over the drawn ones.
    CostumeActorBehavior& agent = Actor("agent", R"(job="Soldier" apply-stored-colors-on-start="true"
        costume-name-keys="Body_color_0 Body_color_1 Body_color_2 Hair_color"
        costume-name-values="4f5a3c 3a4048 1e2024 2a2018")");
    const ItemColor body = agent.GetCostumeColor(CostumeType::Body);
    // The template writes the colours in small letters and EncodeColor gives capitals, hence
    // 4F5A3C for 4f5a3c.
    EXPECT_EQ(TesselText::EncodeColor(body.GetColor(0, true)), "4F5A3C");
    EXPECT_EQ(TesselText::EncodeColor(body.GetColor(2, true)), "1E2024");
    EXPECT_EQ(TesselText::EncodeColor(agent.GetCostumeColor(CostumeType::Hair).GetColor(0, true)), "2A2018");
}

TEST_F(DressedActors, AnActorHeldAtAFrameShowsItsMotionStillAtThatMoment) {
    // Frames count at 30 to the second, so frame 45 is 1.5 seconds into the clip. With a speed of
    // 0 the time still reads 1.5 after two more frames.
    CostumeActorBehavior& actor =
        Actor("still", R"(job="Farmer" load-player-clips="true" motion="Barehand_Stand" pause-at-frame="45")");
    Testing::RunFrames(2);
    const AnimationState* state = actor.GetCurAnimState();
    ASSERT_NE(state, nullptr);
    // The template names the motion without a prefix; a man plays the clip that has M_ in front.
    EXPECT_EQ(state->Name, "M_Barehand_Stand");
    EXPECT_FLOAT_EQ(state->Time, 1.5f);
    EXPECT_EQ(state->Speed, 0);
}

TEST_F(DressedActors, ItsPortraitHasTheSkinAndHairOfItsOutfitAndThePortraitOfItsScene) {
    // Random colours are switched off, so the two listed ones are what the portrait has to show.
    CostumeActorBehavior& actor = Actor("talker", R"(job="Office" costume-name-keys="Skin_color Hair_color"
        costume-name-values="8a5a3c 101010" random-costume-color="false")");
    ChatableBase& chatter = actor.GetChatableBase();
    EXPECT_TRUE(chatter.IsMale());
    PortraitArgument portrait = chatter.GetPortraitArgument(PortraitEmotion{});
    EXPECT_EQ(TesselText::EncodeColor(portrait.Skin), "8A5A3C");
    EXPECT_EQ(TesselText::EncodeColor(portrait.Hair), "101010");
    // This template sets no portrait type, which reads as 0; the next one sets 3 on its chat
    // component.
    EXPECT_EQ(portrait.Type, 0);

    Testing::WriteContent("talking.xml", R"(<Node extends="Models/NPC/Actor/actor_female">
        <ClientActorChat portrait-type="3"/></Node>)");
    // Actor() would extend the male model, so this one is instantiated directly. It need not wait
    // for the costume, as portrait type and sex are asked for and not colours.
    auto* other = Templates::Instantiate<CostumeActorBehavior>("talking");
    EXPECT_EQ(other->GetChatableBase().GetPortraitArgument(PortraitEmotion{}).Type, 3);
    EXPECT_FALSE(other->GetChatableBase().IsMale());
}

} // namespace
} // namespace Tarvish
