#include "actors/animals/AnimalBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "core/time/Times.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "engine/scene/Node.h"
#include "logic/explore/Region.h"
#include "net/Connections.h"
#include "net/messages/pets/PetCages.h"
#include "net/messages/pets/PetCare.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/Artifacts.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/preview/UIModelViewer.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/pets/DomesticCageGroup.h"
#include "ui/screens/pets/DomesticCagePetInfoWidget.h"
#include "ui/screens/pets/DomesticCagePetListWidget.h"
#include "ui/screens/pets/GrowCageGroup.h"
#include "ui/screens/pets/GrowCagePetInfoWidget.h"
#include "ui/screens/pets/GrowCagePetListWidget.h"
#include "ui/screens/pets/SelectPetPopup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"

#include <gmock/gmock.h>

#include <map>

namespace Tarvish {
namespace {

using namespace Testing;

class CageScreens : public testing::Test {
protected:
    void SetUp() override {
        GameManager::ClusterMode = ClusterMode::Online;
        GameManager::Region = std::make_shared<Region>();
        Yaml::Util::Loader::Load();
        StartScreens({"pets/", "popups/", "messagebox/", "alarms/"});
        RunFrames(2);
    }

    Display display;
};

// Only a structure can say which cage to show: opening either screen without one, as a bare link would, is refused
// and leaves it closed, where it once threw.
TEST_F(CageScreens, OpenOnlyOnAStructure) {
    auto* grow = UIManager::FindScript<GrowCageGroup>();
    auto* taming = UIManager::FindScript<DomesticCageGroup>();
    ASSERT_NE(grow, nullptr);
    ASSERT_NE(taming, nullptr);
    EXPECT_FALSE(grow->Open());
    EXPECT_FALSE(taming->Open());
    RunFrames(2);
    EXPECT_FALSE(grow->IsOpened());
    EXPECT_FALSE(taming->IsOpened());
}

Messages::Pet Kept(std::string id, std::string tamer) {
    Messages::Pet pet{.EntityId = std::move(id), .EntityType = 3001, .TamerEntityId = std::move(tamer), .Name = "Pet"};
    pet.Stat.Life = Gauge::Constant(100, 0, 90);
    pet.Statistics.Level = 3;
    return pet;
}

Artifact& GrowCage(Messages::GrowCage cage) {
    Messages::AppearArtifact record{
        .EntityId = "grow-cage", .EntityType = 6080, .IsAlive = true, .Tile = {8, 8}, .Size = {3, 3}};
    record.Display = Yaml::BlueprintDict::GetDefaultDisplay("grow_cage");
    record.Display.EntityId = record.EntityId;
    record.States.EntityId = record.EntityId;
    record.States.BuildingState = Shared::Building::BuildingState::Completed;
    record.States.Cage = std::move(cage);
    ArtifactManager::Instance()->AddArtifact(record);
    return *ArtifactManager::Instance()->Find(record.EntityId);
}

// The cage lists a row to add a pet first while there is room, then its pets in the server's order; another tamer's
// pet is listed but cannot be chosen; the count is of places taken; and a task that ends while the screen is open
// turns the panel to collecting by itself.
TEST_F(CageScreens, GrowCageListsItsPetsAndFollowsTheirTasks) {
    GameManager::PlayerId = "me";
    const double now = Times::ServerNow();
    auto& cage = GrowCage({.Size = 3,
                           .RemainSize = 1,
                           .Pets = {.Data = {Kept("mine", "me"), Kept("theirs", "someone")}},
                           .Tasks = {{"mine", {.TaskId = "forage", .Since = now - 10, .Until = now + 1}}}});
    auto& screen = *UIManager::FindScript<GrowCageGroup>();
    screen.Open(cage);
    RunFrames(3);
    const auto rows = screen.List().Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0]->Pet) << "the row that adds a pet comes first";
    EXPECT_EQ(rows[1]->Pet->EntityId, "mine");
    EXPECT_FALSE(rows[1]->IsDisabled());
    EXPECT_TRUE(rows[2]->IsDisabled()) << "another tamer's pet";
    EXPECT_THAT(screen.List().Capacity().GetText(), testing::HasSubstr("2"));
    EXPECT_EQ(screen.SelectedPet(), "mine");
    EXPECT_TRUE(screen.Panel().StopButton().GetNode()->IsActive()) << "its task runs";
    const auto stop = screen.Panel().StopButton().GetNode()->Get<UIRect>()->WorldCorners();
    const auto feed = screen.Panel().TaskFeedButton().GetNode()->Get<UIRect>()->WorldCorners();
    EXPECT_LT(stop[2].x, feed[0].x) << "the buttons side by side keep room between their borders";

    RunFor(2);
    EXPECT_TRUE(screen.Panel().CollectButton().GetNode()->IsActive()) << "the ended task waits to be collected";
    EXPECT_TRUE(rows[1]->ShowsFinished());
    screen.Close();
    RunFrames();
}

/// The system messages that show now, from the top.
std::vector<std::string> SystemMessages() {
    std::vector<std::string> texts;
    const Node* messages = UIManager::Alarm() ? UIManager::Alarm()->GetNode()->FindDescendant("Messages") : nullptr;
    if (!messages) return texts;
    for (const UILabel* label : messages->GetAllInChildren<UILabel>())
        if (label->GetNode()->IsActive() && !label->GetText().empty()) texts.push_back(label->GetText());
    return texts;
}

// A new state of the cage in which two pets rose a level tells of each of them once, by name and new level; a pet that
// came into the cage with it tells of nothing, however high its level.
TEST_F(CageScreens, GrowCageTellsOfEachPetThatRoseALevel) {
    GameManager::PlayerId = "me";
    Messages::GrowCage before{.Size = 4, .RemainSize = 2, .Pets = {.Data = {Kept("ash", "me"), Kept("birch", "me")}}};
    before.Pets.Data[0].Name = "Ash";
    before.Pets.Data[1].Name = "Birch";
    auto& cage = GrowCage(before);
    auto& screen = *UIManager::FindScript<GrowCageGroup>();
    screen.Open(cage);
    RunFrames(3);
    ASSERT_THAT(SystemMessages(), testing::IsEmpty());

    Messages::GrowCage after = before;
    after.Pets.Data[0].Statistics.Level = 4;
    after.Pets.Data[1].Statistics.Level = 6;
    Messages::Pet newcomer = Kept("cedar", "me");
    newcomer.Name = "Cedar";
    newcomer.Statistics.Level = 9;
    after.Pets.Data.push_back(newcomer);
    after.RemainSize = 1;
    Messages::ArtifactState state = cage.ArtifactState;
    state.Cage = after;
    cage.SetArtifactState(state, Times::ServerNow());
    RunFrames(3);
    const auto rose = [](const char* name, int level) {
        return L10N::T::_("{0:이} {1:이} 되었습니다.", name, LocalizeUtil::FormatLevel(level));
    };
    EXPECT_THAT(SystemMessages(), testing::ElementsAre(rose("Ash", 4), rose("Birch", 6)));

    cage.SetArtifactState(state, Times::ServerNow());
    RunFrames(3);
    EXPECT_THAT(SystemMessages(), testing::ElementsAre(rose("Ash", 4), rose("Birch", 6)))
        << "the same state again tells of nothing more";
    screen.Close();
    RunFrames();
}

/// Answers the pet list as the server would, with the herd that the test gives it, and counts the askings.
class HerdServer final : public Network::IConnectionHook {
public:
    explicit HerdServer(std::vector<Messages::Pet> herd) : _herd(std::move(herd)) {
        Connections::Frontend().AddHook(this);
    }
    ~HerdServer() { Connections::Frontend().RemoveHook(this); }

    int Asked = 0;

private:
    bool HookSendingMessage(Network::Connection& connection, uint32_t seq, Messages::RecordView msg, bool,
                            uint32_t) override {
        if (!msg.As<Messages::GetPetsInfo>()) return false;
        ++Asked;
        connection.PushPacket(Messages::PetsInfo{.Pets = {.Data = _herd}}, seq);
        return true;
    }

    std::vector<Messages::Pet> _herd;
};

// Adding a pet asks for the herd once however often the row is tapped meanwhile; a herd whose pets all live in cages
// offers nothing and says so, and one with a pet outside a cage, or with a cage that names no island, offers it.
TEST_F(CageScreens, GrowCageOffersOnlyPetsOutsideACage) {
    GameManager::PlayerId = "me";
    auto& cage = GrowCage({.Size = 3, .RemainSize = 2, .Pets = {.Data = {Kept("kept", "me")}}});
    auto& screen = *UIManager::FindScript<GrowCageGroup>();
    screen.Open(cage);
    RunFrames(3);
    Messages::Pet elsewhere = Kept("elsewhere", "me");
    elsewhere.CageInfo = Messages::CageInfo{.RegionId = "home"};
    const auto picker = [] {
        auto* popup = UIManager::Popup() ? UIManager::Popup()->FindTooltip<SelectPetPopup>() : nullptr;
        return popup && popup->IsVisible();
    };
    {
        HerdServer server({elsewhere});
        screen.List().PetAdded.Raise();
        screen.List().PetAdded.Raise();
        RunFrames(3);
        EXPECT_EQ(server.Asked, 1) << "a second tap while the first is asked is not sent";
        EXPECT_THAT(SystemMessages(), testing::ElementsAre(L10N::T::_("축사에 넣을 수 있는 동물이 없습니다.")));
        EXPECT_FALSE(picker());
    }
    Messages::Pet roaming = Kept("roaming", "me");
    roaming.CageInfo = Messages::CageInfo{.RegionId = ""};
    HerdServer server({elsewhere, roaming});
    screen.List().PetAdded.Raise();
    RunFrames(3);
    EXPECT_EQ(server.Asked, 1) << "the answer let the next tap ask again";
    EXPECT_TRUE(picker());
    screen.Close();
    RunFrames();
}

// The panel's model shows a pet's age, and a young one chosen after it in the same body is young again.
TEST_F(CageScreens, GrowCageShowsAnAgedPetAged) {
    AssetBundleManager::Instance()->Initialize();
    GameManager::PlayerId = "me";
    Messages::Pet aged = Kept("aged", "me"), young = Kept("young", "me");
    aged.Stat.IsOld = true;
    auto& cage = GrowCage({.Size = 2, .RemainSize = 0, .Pets = {.Data = {aged, young}}});
    auto& screen = *UIManager::FindScript<GrowCageGroup>();
    screen.Open(cage);
    const auto body = [&screen] {
        Node* model = screen.Panel().Viewer().ModelObject();
        return model ? model->Get<AnimalBehavior>() : nullptr;
    };
    for (int frame = 0; frame < 60 && !body(); ++frame) RunFrames();
    ASSERT_NE(body(), nullptr);
    EXPECT_TRUE(body()->IsOld());
    screen.List().Selected.Raise(young);
    RunFrames(2);
    ASSERT_NE(body(), nullptr);
    EXPECT_FALSE(body()->IsOld());
    screen.Close();
    RunFrames();
}

Messages::DomesticationInfo Rein(std::string id, std::optional<double> endsIn = std::nullopt) {
    Messages::DomesticationInfo rein{.ItemId = std::move(id),
                                     .EntityType = 2002,
                                     .PetEntityType = 3002,
                                     .Level = 6,
                                     .TotalTime = 3600,
                                     .DomesticateSuccessRate = 0.4f,
                                     .DomesticationSuccessMaxRate = 0.8f};
    if (endsIn) {
        rein.DomesticationInProgress = true;
        rein.DomesticateUntil = Times::ServerNow() + *endsIn;
        rein.DomesticateSince = rein.DomesticateUntil - rein.TotalTime;
    }
    return rein;
}

Artifact& TamingCage(std::vector<Messages::DomesticationInfo> reins) {
    Messages::AppearArtifact record{
        .EntityId = "taming-cage", .EntityType = 6037, .IsAlive = true, .Tile = {8, 8}, .Size = {3, 3}};
    record.Display = Yaml::BlueprintDict::GetDefaultDisplay("domestic_cage");
    record.Display.EntityId = record.EntityId;
    record.States.EntityId = record.EntityId;
    record.States.BuildingState = Shared::Building::BuildingState::Completed;
    record.States.DomesticCage = Messages::DomesticCage{.Size = 4, .RemainSize = 1, .Reins = std::move(reins)};
    ArtifactManager::Instance()->AddArtifact(record);
    return *ArtifactManager::Instance()->Find(record.EntityId);
}

void PushReins(Artifact& cage, std::vector<Messages::DomesticationInfo> reins) {
    Messages::ArtifactState state = cage.ArtifactState;
    state.DomesticCage->Reins = std::move(reins);
    cage.SetArtifactState(state, Times::ServerNow());
    RunFrames(2);
}

/// Holds the taming cage's requests unanswered until the test answers them, and counts them.
class TamingServer final : public Network::IConnectionHook {
public:
    TamingServer() { Connections::Frontend().AddHook(this); }
    ~TamingServer() { Connections::Frontend().RemoveHook(this); }

    std::map<std::string, int> Heard;
    /// The answer to a taming's end.
    bool Tamed = true;

    void AnswerAll() {
        for (const auto& [sequence, finish] : std::exchange(_waiting, {})) {
            if (finish)
                Connections::Frontend().PushPacket(Messages::DomesticationResult{.Domesticated = Tamed}, sequence);
            else
                Connections::Frontend().PushPacket(Messages::OK{}, sequence);
        }
        RunFrames(2);
    }

private:
    bool HookSendingMessage(Network::Connection&, uint32_t sequence, Messages::RecordView msg, bool,
                            uint32_t) override {
        if (msg.As<Messages::StartDomestication>()) {
            ++Heard["start"];
        } else if (msg.As<Messages::TakeOutReinFromCage>()) {
            ++Heard["take out"];
        } else if (msg.As<Messages::FinishDomestication>()) {
            ++Heard["finish"];
        } else {
            return false;
        }
        _waiting.emplace_back(sequence, msg.As<Messages::FinishDomestication>() != nullptr);
        return true;
    }

    std::vector<std::pair<uint32_t, bool>> _waiting;
};

// The taming cage keeps the chosen rein wherever the server's order puts it, refreshes by itself when the earliest
// taming ends, sends no second request while one waits, chooses the first rein once the chosen one has gone to the
// bag, and after an escape keeps telling of it until another rein is chosen.
TEST_F(CageScreens, TamingCageFollowsItsReinsAndWaitsForEachReply) {
    TamingServer server;
    auto& cage = TamingCage({Rein("wild"), Rein("soon", 40), Rein("later", 100)});
    auto& screen = *UIManager::FindScript<DomesticCageGroup>();
    screen.Open(cage);
    RunFrames(3);
    EXPECT_EQ(screen.SelectedRein(), "wild") << "the first rein is chosen on opening";

    screen.SelectRein(Rein("soon", 40));
    PushReins(cage, {Rein("later", 100), Rein("wild"), Rein("soon", 40)});
    EXPECT_EQ(screen.SelectedRein(), "soon") << "the chosen rein stays chosen at its new place";
    EXPECT_FALSE(screen.Panel().ActionButton().GetNode()->IsActive());
    RunFor(38);
    EXPECT_FALSE(screen.Panel().ActionButton().GetNode()->IsActive());
    RunFor(3);
    EXPECT_TRUE(screen.Panel().ActionButton().GetNode()->IsActive()) << "the ended taming offers its result";

    const Messages::DomesticationInfo wild = Rein("wild");
    screen.Panel().DomesticateStarted.Raise(wild);
    screen.Panel().DomesticateStarted.Raise(wild);
    screen.Panel().ReinTookOut.Raise(wild);
    RunFrames(2);
    EXPECT_EQ(server.Heard, (std::map<std::string, int>{{"start", 1}})) << "nothing more while the start waits";
    server.AnswerAll();
    screen.Panel().DomesticateStarted.Raise(wild);
    RunFrames(2);
    EXPECT_EQ(server.Heard["start"], 2) << "the reply lets the next request go";
    server.AnswerAll();

    // The chosen rein goes to the bag: the first that is left is chosen.
    screen.Panel().ReinTookOut.Raise(Rein("soon"));
    RunFrames(2);
    EXPECT_EQ(server.Heard["take out"], 1);
    server.AnswerAll();
    PushReins(cage, {Rein("later", 100), Rein("wild")});
    EXPECT_EQ(screen.SelectedRein(), "later");

    // The animal escapes: nothing is chosen, and the panel tells of the escape after the rein has gone.
    server.Tamed = false;
    screen.Panel().DomesticateFinished.Raise(Rein("later", 100));
    RunFrames(2);
    EXPECT_EQ(server.Heard["finish"], 1);
    server.AnswerAll();
    PushReins(cage, {Rein("wild")});
    EXPECT_FALSE(screen.Panel().ShowsContents());
    const auto escaped = [&] {
        for (const UILabel* label : screen.Panel().GetNode()->GetAllInChildren<UILabel>())
            if (label->GetNode()->IsActive() && label->GetText() == L10N::T::_("[size=28]동물이 도망쳤습니다[/size]"))
                return true;
        return false;
    };
    EXPECT_TRUE(escaped());
    screen.List().Selected.Raise(Rein("wild"));
    RunFrames(2);
    EXPECT_EQ(screen.SelectedRein(), "wild");
    EXPECT_TRUE(screen.Panel().ShowsContents()) << "another rein chosen ends the tale of the escape";
    screen.Close();
    RunFrames();
}

} // namespace
} // namespace Tarvish
