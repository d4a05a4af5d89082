// The tribe's information page shows every member how long the tribe's name stays open to change, and only those
// whose role may edit the tribe the button that changes it.
#include "ui/screens/clan/ClanInfoPage.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

class ClanInfoPageTest : public GameSession {
protected:
    void SetUp() override {
        GameSession::SetUp();
        LogIn(ClusterMode::Online);
    }

    /// The page of a tribe whose name may be changed for another `renameSeconds`, read by a member of that role.
    Node& PageOf(int roleId, double renameSeconds) {
        auto* me = Node::Create("Me")->Add<PlayerBehavior>();
        me->EntityId = GameManager::PlayerId;
        me->Clan = {.EntityId = GameManager::PlayerId, .ClanId = "c1", .RoleId = roleId};
        PlayerBehavior::SetLocalPlayer(me);
        const auto until = static_cast<long long>(Time::Unix() + renameSeconds);
        Gateway.Answer("/clans/c1",
                       Concat(R"({"id": "c1", "name": "Coral Reef", "renameable_until": )", until,
                              R"(, "members": [[")", GameManager::PlayerId, R"(", )", roleId,
                              R"(]], "role_infos": {"1": {"id": 1, "grade": 1, "permissions": 7, "name": "Elder"},
                                                          "2": {"id": 2, "grade": 2, "permissions": 1, "name": "Scout"}}})"));
        ClanSystem::RefreshPlayerClan();
        // The tribe read afresh, not as an earlier case left it.
        EXPECT_TRUE(RunUntil([until] {
            const auto& clan = ClanSystem::Instance()->PlayerClan();
            return clan && clan->RenameableUntil == static_cast<double>(until);
        }));
        Node* info = Templates::Instantiate("ui/screens/clan/ClanGroup")->Find("Content/Info");
        EXPECT_NE(info, nullptr);
        info->SetActive(true);
        return *info;
    }

    static bool Shown(Node& page, std::string_view path) {
        const Node* node = page.Find(std::string(path));
        return node && node->IsActiveSelf();
    }
};

TEST_F(ClanInfoPageTest, EveryMemberSeesTheRenameWindowAndOnlyAnEditorItsButton) {
    const struct {
        int Role;
        double RenameSeconds;
        bool Warned;
        bool Button;
    } cases[] = {
        {1, 3600, true, true},   // an elder, who may edit the tribe
        {2, 3600, true, false},  // a scout, who may not
        {1, -3600, false, true}, // the window has closed
    };
    for (const auto& each : cases) {
        Node& page = PageOf(each.Role, each.RenameSeconds);
        EXPECT_EQ(Shown(page, "Card/NameWarning"), each.Warned) << each.Role << " " << each.RenameSeconds;
        EXPECT_EQ(Shown(page, "Card/Rename"), each.Button) << each.Role << " " << each.RenameSeconds;
        page.Parent()->Parent()->Destroy();
    }
}

} // namespace
} // namespace Tarvish::Testing
