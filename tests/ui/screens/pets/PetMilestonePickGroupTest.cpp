/*
 * Plays whole visits to the pet milestone screen, from opening through spinning to confirming or
 * leaving, against a fake server hooked into the frontend connection. The hook answers a draw by
 * pushing a packet with the request's sequence number, and the screen gets it once Process pumps
 * the connection and runs a frame. The request for candidates is different: the hook stores its
 * sequence, and the test sends the answer itself, so that it can arrive late. Tests click the
 * message boxes by hand and compare the hook's list of requests with what the visit should have
 * sent.
 */
#include "ui/screens/pets/PetMilestonePickGroup.h"

#include "actors/animals/AnimalBehavior.h"
#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "data/util/Loader.h"
#include "engine/base/Strings.h"
#include "logic/explore/Region.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/messages/session/Replies.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/pets/PetMilestoneResultWidget.h"
#include "ui/screens/pets/PetMilestoneRollWidget.h"
#include "ui/screens/pets/PetMilestoneSelectedInfoWidget.h"
#include "ui/toolkit/text/UILabel.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using State = PetMilestonePickGroup::RollState;
using Shared::Pet::SkillRank;

/// Answers the draws as the server would, and counts what the screen asks.
class DrawingServer final : public Network::IConnectionHook {
public:
    // The hook is registered for exactly as long as this object lives. The connection is reached
    // through a static accessor and outlives a single test, so without the removal it would keep a
    // pointer to a destroyed hook.
    DrawingServer() { Connections::Frontend().AddHook(this); }
    ~DrawingServer() { Connections::Frontend().RemoveHook(this); }
    std::vector<std::string> Heard;
    // Sequence of the latest request for candidates. A newer request overwrites it, so a test that
    // still needs the older one has to copy it first.
    std::optional<uint32_t> Candidates;

private:
    bool HookSendingMessage(Network::Connection& connection, uint32_t sequence, Messages::RecordView msg, bool,
                            uint32_t) override {
        if (msg.As<Messages::GetMilestoneCandidate>()) {
            Heard.push_back("GetMilestoneCandidate");
            Candidates = sequence;
        } else if (msg.As<Messages::PickMilestone>()) {
            Heard.push_back("PickMilestone");
            // "hardy" is one of the two attributes that the fixture's Candidates sends, so the
            // wheel has a slice to land on.
            connection.PushPacket(Messages::MilestoneResult{.SelectedTagId = "hardy", .RetryCost = Money(20, {})},
                                  sequence);
        } else if (msg.As<Messages::DrawActiveSkill>()) {
            Heard.push_back("DrawActiveSkill");
            connection.PushPacket(
                Messages::DrawSkillResult{.Skill = {"sprint", SkillRank::S}, .RetryCost = Money(30, {})}, sequence);
        } else if (const auto* redraw = msg.As<Messages::RedrawActiveSkill>()) {
            // The entry records the skill named in the request, which lets a test check that a
            // second draw refers to the result of the first. The first draw answers with rank S
            // and the redraw with rank B, so the two results can be told apart.
            Heard.push_back(Concat("RedrawActiveSkill ", redraw->Skill.SkillId, " ", EnumName(redraw->Skill.Rank)));
            connection.PushPacket(
                Messages::DrawSkillResult{.Skill = {"sprint", SkillRank::B}, .RetryCost = Money(30, {})}, sequence);
        } else if (msg.As<Messages::AcceptMilestone>()) {
            Heard.push_back("AcceptMilestone");
            connection.PushPacket(Messages::OK{}, sequence);
        }
        // Returned for messages that no branch recognises as well; those get neither an entry in
        // Heard nor an answer.
        return true;
    }
};

// A level 12 pet with milestones at 10 and 20, so its level has passed the first and not the
// second. With pendingAttribute the first milestone already carries "swift" but is not accepted,
// and the pet itself holds the price of 20 for another spin. Without it the first milestone has no
// tag and is still to be drawn.
Messages::Pet Clover(bool pendingAttribute) {
    Messages::Pet pet{.EntityId = "pet-clover", .EntityType = 3001, .Name = "Clover"};
    pet.Stat.Life = Gauge::Constant(100, 0, 90);
    pet.Stat.LastMilestoneAccepted = !pendingAttribute;
    if (pendingAttribute) pet.Stat.RetryCost = Money(20, {});
    pet.Statistics.Level = 12;
    pet.Statistics.MilestonesInformation = {
        {.Level = 10,
         .MilestoneTableId = 101,
         .TagId = pendingAttribute ? std::optional<std::string>("swift") : std::nullopt,
         .Acquired = pendingAttribute},
        {.Level = 20, .MilestoneTableId = 102}};
    return pet;
}

class MilestonePick : public testing::Test {
protected:
    void SetUp() override {
        GameManager::ClusterMode = ClusterMode::Online;
        GameManager::Region = std::make_shared<Region>();
        Yaml::Util::Loader::Load();
        StartScreens({"pets/", "popups/", "messagebox/"});
        RunFrames(2);
        screen = UIManager::FindScript<PetMilestonePickGroup>();
        // A fatal failure in SetUp keeps gtest from running the test body, which is why the tests
        // use screen without checking it again.
        ASSERT_NE(screen, nullptr);
    }

    // The connection is pumped before the frame, so an answer is delivered first and the frame of
    // the same round can already react to it. The three rounds leave room for an answer that leads
    // to a further step.
    void Process(int frames = 3) {
        for (int frame = 0; frame < frames; ++frame) {
            Connections::Frontend().Process();
            RunFrames();
        }
    }

    // Answers the request with the given sequence, whether it is the latest one or not. Both
    // attributes weigh the same, and the screen has had its rounds to react when this returns.
    void Candidates(uint32_t sequence) {
        Connections::Frontend().PushPacket(Messages::MilestoneCandidates{.Result = {{"swift", 1}, {"hardy", 1}}},
                                           sequence);
        Process();
    }

    Display display;
    DrawingServer server;
    PetMilestonePickGroup* screen = nullptr;
    // Counts the calls of the callback handed over on opening. The tests expect 0 after a visit
    // without a draw and 1 after a visit with one, however many draws it had.
    int picked = 0;
};

TEST_F(MilestonePick, OpensReadyAndDropsTheCandidatesOfAnEarlierOpening) {
    screen->ShowPetMilestonePick(Clover(false), 101, {Forever(), [this] { ++picked; }});
    // The request goes out while the screen is being opened, as no frame runs before the sequence
    // is read. It is copied here because the second opening replaces it. The answer to this older
    // sequence must leave the wheel empty, and only the answer to the newer one may fill it with
    // two slices.
    const uint32_t first = *server.Candidates;
    screen->ShowPetMilestonePick(Clover(false), 101, {Forever(), [this] { ++picked; }});
    Process();
    EXPECT_EQ(screen->State(), State::Ready);
    Candidates(first);
    EXPECT_TRUE(screen->Wheel().Items().empty()) << "the first opening's answer comes too late";
    Candidates(*server.Candidates);
    EXPECT_EQ(screen->Wheel().Items().size(), 2u);

    // Nothing was sent but the candidates' question: leaving asks nothing and refreshes nothing.
    screen->Close();
    Process();
    EXPECT_FALSE(screen->IsOpened());
    EXPECT_EQ(picked, 0);
}

// An aged pet is drawn aged beside the wheel, alive or dead.
TEST_F(MilestonePick, ThePreviewShowsAnAgedPetAged) {
    AssetBundleManager::Instance()->Initialize();
    for (const bool dead : {false, true}) {
        Messages::Pet pet = Clover(false);
        pet.Stat.IsOld = true;
        // The last argument is 0 where Clover has 90, which makes the pet count as dead.
        if (dead) pet.Stat.Life = Gauge::Constant(100, 0, 0);
        screen->ShowPetMilestonePick(pet, 101, {});
        const auto body = [this] {
            Node* model = screen->Preview().ModelObject();
            return model ? model->Get<AnimalBehavior>() : nullptr;
        };
        // The model can take several frames to appear, so this polls for up to 60 rounds and stops
        // once a body is there. The lambda looks the model up afresh on each call and returns null
        // until then, so no pointer is kept across frames or openings.
        for (int frame = 0; frame < 60 && !body(); ++frame) Process(1);
        ASSERT_NE(body(), nullptr) << dead;
        EXPECT_TRUE(body()->IsOld()) << dead;
        screen->Close();
        Process();
    }
}

TEST_F(MilestonePick, APendingAttributeOpensOnItsResultWithThePriceOfAnotherSpin) {
    // No candidates are answered here: the result page must come from the pet alone, with "swift"
    // taken from its milestone and the 20 from its retry cost.
    screen->ShowPetMilestonePick(Clover(true), 101, {});
    Process();
    EXPECT_EQ(screen->State(), State::Result);
    EXPECT_EQ(screen->Info().TagId(), "swift");
    EXPECT_FALSE(screen->ResultPanel().GetNode()->IsActive()) << "no gains to show for a pending attribute";
    EXPECT_THAT(screen->RerollButton().GetText(), testing::HasSubstr("20"));
}

TEST_F(MilestonePick, LeavingAFreshDrawUnconfirmedAsksFirstAndConfirmingCloses) {
    screen->ShowPetMilestonePick(Clover(false), 101, {Forever(), [this] { ++picked; }});
    Process();
    Candidates(*server.Candidates);
    // These frames run without pumping the connection and give the wheel time to finish revealing
    // its slices before the button is pressed.
    for (int frame = 0; frame < 25; ++frame) RunFrames();
    screen->ConfirmButton().Clicked.Raise();
    // The click on the confirm button only opens a question. The draw is requested after this OK,
    // and Process then delivers the answer that sets the wheel rolling.
    UIManager::GetMessageBox()->ClickOkButton();
    Process();
    EXPECT_EQ(screen->State(), State::Rolling);
    EXPECT_TRUE(screen->Wheel().StopRoll());
    // The limit of 400 rounds turns a wheel that never lands into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 400 && screen->State() != State::Result; ++frame) Process(1);
    ASSERT_EQ(screen->State(), State::Result);
    EXPECT_EQ(screen->Info().TagId(), "hardy");

    screen->Close();
    Process();
    EXPECT_TRUE(screen->IsOpened()) << "an attribute drawn and not confirmed is asked about";
    // Cancelling keeps the screen open with its result, so the attribute can still be confirmed
    // below.
    UIManager::GetMessageBox()->ClickCancelButton();
    Process();

    // Confirming asks as well. Its OK sends AcceptMilestone, and the screen closes after the
    // server's reply. The exact list at the end also proves that the cancelled attempt to leave
    // sent nothing.
    screen->OkButton().Clicked.Raise();
    UIManager::GetMessageBox()->ClickOkButton();
    Process();
    EXPECT_FALSE(screen->IsOpened());
    EXPECT_EQ(picked, 1) << "the pet list is refreshed once";
    EXPECT_THAT(server.Heard, testing::ElementsAre("GetMilestoneCandidate", "PickMilestone", "AcceptMilestone"));
}

TEST_F(MilestonePick, ASpecialActionIsDrawnAndDrawnAgainWithoutConfirmingAndLeavingNeverAsks) {
    // A swift horse past its last milestone: its wheel holds the sprint of every rank.
    Messages::Pet pet = Clover(false);
    pet.EntityType = 3002;
    // The level of the tag matters: at "swift" 3 this kind of pet gets three ranks of the action,
    // while at level 2 the highest one is missing and the wheel would hold two slices.
    pet.Stat.Tags = {{"swift", 3}};
    for (auto& milestone : pet.Statistics.MilestonesInformation) milestone.Acquired = true;
    screen->ShowPetActiveSkillPick(pet, {Forever(), [this] { ++picked; }});
    Process();
    for (int frame = 0; frame < 25; ++frame) RunFrames();
    ASSERT_EQ(screen->State(), State::Ready);
    EXPECT_FALSE(screen->IsMilestoneMode());
    EXPECT_EQ(screen->Wheel().Items().size(), 3u);
    EXPECT_TRUE(server.Heard.empty()) << "the candidates come from the tables";

    // Checks that the wheel is already rolling, asks it to stop and waits for the result. Both
    // draws share it, so each caller must first bring the screen to the rolling state.
    const auto spin = [this] {
        EXPECT_EQ(screen->State(), State::Rolling);
        EXPECT_TRUE(screen->Wheel().StopRoll());
        for (int frame = 0; frame < 400 && screen->State() != State::Result; ++frame) Process(1);
    };
    screen->ConfirmButton().Clicked.Raise();
    UIManager::GetMessageBox()->ClickOkButton();
    Process();
    spin();
    ASSERT_EQ(screen->State(), State::Result);
    EXPECT_FALSE(screen->OkButton().GetNode()->IsActive()) << "a special action needs no confirming";
    EXPECT_FALSE(screen->ResultPanel().GetNode()->IsActive());
    EXPECT_THAT(screen->RerollButton().GetText(), testing::HasSubstr("30"));

    // Unlike the first draw, this one is not followed by a click in a message box. The wheel may
    // need a while before it rolls again, hence the wait of up to 200 rounds before spin checks
    // the state.
    screen->RerollButton().Clicked.Raise();
    for (int frame = 0; frame < 200 && screen->State() != State::Rolling; ++frame) Process(1);
    spin();
    ASSERT_EQ(screen->State(), State::Result);
    EXPECT_THAT(server.Heard, testing::ElementsAre("DrawActiveSkill", "RedrawActiveSkill sprint S"))
        << "the draw again names the action drawn before";

    screen->ExitButton().Clicked.Raise();
    Process();
    EXPECT_FALSE(screen->IsOpened()) << "nothing to confirm, nothing to ask";
    EXPECT_EQ(picked, 1);
}

} // namespace
} // namespace Tarvish
