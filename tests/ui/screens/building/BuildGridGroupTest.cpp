// The placement screen asks before a structure that lasts only for a while is put up on the online world, and only
// there.
#include "ui/screens/building/BuildGridGroupBase.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/structures/ArtifactPrototypes.h"
#include "data/structures/Blueprints.h"
#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "logic/building/Blueprint.h"
#include "support/client/IslandSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/building/BuildLocator.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

namespace Tarvish::Testing {
namespace {

// Time moves only in frames of 0.05, so a wait is rounded up to whole frames: Pass(0.12) takes
// three steps.
void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.05) Frame::Step(0.05);
}

// Looks for the text anywhere inside a label, so words around it do no harm, and passes over
// labels whose own node is inactive.
bool Shows(const std::string& text) {
    for (const UILabel* label : Scene::FindAll<UILabel>())
        if (label->GetNode()->IsActive() && label->GetText().find(text) != std::string::npos) return true;
    return false;
}

class BuildGridGroupTest : public IslandSession {
protected:
    void TearDown() override {
        // Put back here as well as in the loop, because a failed ASSERT leaves the test while the
        // mode of its case is still set. It comes first so that the session is torn down in the
        // mode it began with.
        GameManager::ClusterMode = _mode;
        IslandSession::TearDown();
    }

    // Read while the fixture is constructed, before SetUp or a test can change the mode.
    ClusterMode _mode = GameManager::ClusterMode;
};

TEST_F(BuildGridGroupTest, OnlyAStructureOfLimitedTimeOnTheOnlineWorldIsAskedAbout) {
    LandPastTheCurtain();
    Yaml::ArtifactPrototype prototype;
    prototype.size = {1, 1};
    prototype.rotatable_directions = 4;
    prototype.exterior = true;
    Building::Blueprint blueprint("shed", Yaml::Blueprint{});
    blueprint.SetPrototypeInfo(7000, prototype);
    const std::string question = L10N::T::_("유효기간 동안만 이용이 가능한 건축물입니다. 건설하시겠습니까?");

    // Only the first row meets both conditions. The next two drop the online world and the last
    // drops the time limit, so neither condition can bring up the question alone.
    const struct {
        bool TimeLimited;
        ClusterMode Mode;
        bool Asks;
    } cases[] = {{true, ClusterMode::Online, true},
                 {true, ClusterMode::Offline, false},
                 {true, ClusterMode::Editable, false},
                 {false, ClusterMode::Online, false}};
    for (const auto& [timeLimited, mode, asks] : cases) {
        const std::string name = Concat(timeLimited, " ", EnumName(mode));
        blueprint.TimeLimited = timeLimited;
        GameManager::ClusterMode = mode;
        // Counted afresh for each case, so that a second call of the callback shows up as 2 rather
        // than passing as done.
        int confirmed = 0;
        BuildGridGroupBase::Open(blueprint, {&Sandbox::Current(), [&](const BuildSystem::GridResult& result) {
                                                 // Compares addresses: the result has to point at
                                                 // this very blueprint, not at an equal one.
                                                 EXPECT_EQ(result.Blueprint, &blueprint);
                                                 ++confirmed;
                                             }});
        Pass(0.5);
        Node* screen = UIManager::FindScript<BuildGridGroupBase>()->GetNode();
        ASSERT_TRUE(screen->IsActive()) << name;
        // Off the player's tile, so that nobody has to step aside.
        BuildLocator::Instance()->WorldTilePos = Me().CurrentTile() + Point2(4, 4);
        screen->Find("Buttons/Confirm")->Get<SelectableWidget>()->Clicked.Raise();
        // The question is asked, or not, at once; the island of this machine then goes on as what it is.
        GameManager::ClusterMode = _mode;
        Pass(0.3);
        MessageBox& box = *UIManager::GetMessageBox();
        // The box alone could be showing some other message, so its text is checked too.
        EXPECT_EQ(box.IsShow(), asks) << name;
        EXPECT_EQ(Shows(question), asks) << name;
        // While the question stands nothing may be confirmed yet; without a question the click
        // itself confirms.
        EXPECT_EQ(confirmed, asks ? 0 : 1) << name;
        if (asks) {
            box.ClickOkButton();
            Pass(0.3);
            EXPECT_EQ(confirmed, 1) << name << " once the player agrees";
        }
        // The next case opens the same screen again, so this one is closed and given time to go.
        UIBase::CloseAllUI();
        Pass(0.5);
    }
}

} // namespace
} // namespace Tarvish::Testing
