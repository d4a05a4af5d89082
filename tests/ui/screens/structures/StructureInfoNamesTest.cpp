// The names of a home's residents, which the gateway tells, fill the row that was lent out for them, and never a
// row of the structure shown by the time they come in.
#include "actors/player/PlayerInfo.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "data/structures/Blueprints.h"
#include "data/util/Loader.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/messages/structures/Artifacts.h"
#include "support/client/GameScreens.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/structures/ArtifactInfoGroup.h"
#include "ui/screens/structures/ArtifactInfoMainWidget.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

// A completed storage box standing at the given tile. The id goes into the record, its display and
// its state; the display's is set after the default display is assigned, which would overwrite it.
Messages::AppearArtifact Box(std::string id, Point2 tile) {
    Messages::AppearArtifact record{.EntityId = id, .EntityType = 6032, .IsAlive = true, .Tile = tile};
    record.Display = Yaml::BlueprintDict::GetDefaultDisplay("storage_box");
    record.Display.EntityId = id;
    record.States.EntityId = id;
    record.States.BuildingState = Shared::Building::BuildingState::Completed;
    return record;
}

class StructureInfoNames : public GameSession {
protected:
    // The gateway's answer is laid ready before the log in, so the resident's name can be had
    // whenever the page asks. The two structures differ in what fills their rows: a home with one
    // resident, and a field of corn.
    void SetUp() override {
        GameSession::SetUp();
        Gateway.Answer("/players/resident", R"({"entity_id": "resident", "name": "Hana", "freq": 7})");
        Yaml::Util::Loader::Load();
        LogIn(ClusterMode::Online);
        StartScreens({"structures/"});
        auto home = Box("home-1", {4, 4});
        home.States.Home = Messages::Home{.Capacity = 3, .ResidentEntityIds = {"resident"}};
        ArtifactManager::Instance()->AddArtifact(home);
        auto field = Box("field-1", {8, 8});
        field.States.Farming = Messages::Farming{.PlantName = "corn", .Water = {1, 2}};
        ArtifactManager::Instance()->AddArtifact(field);
        _group = UIManager::FindScript<ArtifactInfoGroup>();
        ASSERT_NE(_group, nullptr);
    }

    // The id has to be one that SetUp added, as the found structure is used unchecked.
    void Show(const std::string& id) { _group->Show(*ArtifactManager::Instance()->Find(id)); }
    // Joins the shown rows into one text, so that a single comparison notices a changed key, value
    // or order.
    std::string Rows() const {
        std::string text;
        for (const auto& [key, value] : _group->MainWidget().ShownRows()) text += key + ": " + value + "\n";
        return text;
    }

    ArtifactInfoGroup* _group = nullptr;
};

TEST_F(StructureInfoNames, NamesThatComeInLateStayWithTheirHome) {
    Show("home-1");
    // Another structure is chosen before the gateway has answered.
    Show("field-1");
    // Taken before any frame has run since the switch, so it holds the field's rows as they were
    // before the late name.
    const std::string field = Rows();
    // Waits until the resident's record is valid, which means the answer has come. Comparing
    // earlier would prove nothing, since no name could have reached a row yet.
    ASSERT_TRUE(RunUntil([] { return PlayerInfoManager::Instance()->GetCachedPlayerInfoOrEmpty("resident")->Valid; }));
    // Two more frames give a late name the chance to reach a row.
    RunFrames(2);
    EXPECT_EQ(Rows(), field) << "the field's rows say what they said";

    Show("home-1");
    EXPECT_TRUE(RunUntil([&] { return Rows().find("Hana") != std::string::npos; })) << Rows();
}

} // namespace
} // namespace Tarvish::Testing
