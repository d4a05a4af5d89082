/*
 * Checks the help popup over a house in its finishing work: how portraits and the help button fill
 * the grid, which time it shows and when it closes. Each house arrives as a message record given
 * to the ArtifactManager; the popup is then opened on it and a frame stepped before anything is
 * read. Positions are turned into cells using sizes read from the widgets, so the expectations
 * follow the layout's real measures.
 */
#include "ui/screens/building/BuildPostprocessHelpTooltip.h"

#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/timers/Timer.h"
#include "net/Connections.h"
#include "net/messages/structures/Artifacts.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "ui/framework/effects/BuildPostprocessPortrait.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tarvish {
namespace {

using namespace Testing;

constexpr uint16_t House = 6001;

class FinishingHelp : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        StartScreens({"popups/"});
        GameManager::ClusterMode = ClusterMode::Online;
        // Instance() gives one manager for all, so another is made only when there is none.
        if (!ArtifactManager::HasInstance()) Node::Create("Structures")->Add<ArtifactManager>();
    }

    /// A house in its finishing work, ten minutes from done, with so many helpers; the help shown over it.
    Artifact& Finishing(int helpers, const std::string& id = "house-1") {
        // The record's times are counted from the predicted server time: 1200 seconds gone and 600
        // left, so the work is two thirds done.
        const double now = Connections::Frontend().GetPredictedServerTime();
        Messages::AppearArtifact record{
            .EntityId = id, .EntityType = House, .IsAlive = true, .Tile = {4, 4}, .Size = {2, 2}, .Stories = 1};
        // The display and state parts carry the id themselves, and all three have to name the same
        // house.
        record.Display.EntityId = record.EntityId;
        record.States.EntityId = record.EntityId;
        // The building itself already counts as built; only the Postprocess entry marks the
        // finishing work.
        record.States.BuildingState = Shared::Building::BuildingState::Built;
        record.States.Postprocess = Messages::Postprocess{.StartedAt = now - 1200, .EndsAt = now + 600};
        for (int helper = 0; helper < helpers; ++helper)
            record.States.Postprocess->Helpers.push_back("helper-" + std::to_string(helper));
        ArtifactManager::Instance()->AddArtifact(record);
        Artifact& house = *ArtifactManager::Instance()->Find(id);
        BuildPostprocessHelpTooltip::Open(house);
        Frame::Step(0.05);
        return house;
    }

    // A hidden popup counts as none. It is looked up anew on every call, so a test sees at once
    // when it has closed.
    BuildPostprocessHelpTooltip* Help() const {
        auto* popups = UIManager::Popup();
        auto* help = popups ? popups->FindMadeTooltip<BuildPostprocessHelpTooltip>() : nullptr;
        return help && help->IsVisible() ? help : nullptr;
    }
    // Reads through Help() without a check, so the popup has to be open.
    const UIWidget& Part(std::string_view path) const { return *Ref(Help()->GetNode()->Find(path)->Get<UIWidget>()); }
    /// A part's top-left corner from the grid's own, in cells.
    std::pair<float, float> CellOf(const Node& part) const {
        const Vector3 grid = Part("Helpers").WorldCorners()[1], cell = Ref(part.Get<UIWidget>())->WorldCorners()[1];
        const float width = Part("Helpers/Portrait").Width(), height = Part("Helpers/Portrait").Height();
        // The width left over by whole cells is shared by both sides. With cells of 100 in a grid
        // of 320, 20 is left and the margin is 10, so a part 110 from the edge is in column 1.
        const float margin = std::fmod(Part("Helpers").Width(), width) / 2;
        // World y grows upwards while rows count downwards, hence the swapped subtraction.
        // Rounding takes up small float errors.
        return {std::round((cell.x - grid.x - margin) / width), std::round((grid.y - cell.y - margin) / height)};
    }

    // A member of the fixture, so it exists before SetUp starts the screens.
    Display display;
};

TEST_F(FinishingHelp, TheHelpButtonTakesTheCellAfterThePortraitsAndTheGridGrowsByARow) {
    // This house only serves to measure the cells and how many fit on a line.
    Finishing(0, "probe");
    ASSERT_NE(Help(), nullptr);
    const float cell = Part("Helpers/Portrait").Width(), row = Part("Helpers/Portrait").Height();
    const int perLine = static_cast<int>(Part("Helpers").Width() / cell);
    // Both margins together here, where CellOf takes the half of one side; the grid's height adds
    // the same amount to its rows.
    const float margin = std::fmod(Part("Helpers").Width(), cell);
    ASSERT_GE(perLine, 2);
    Help()->Hide();

    struct Case {
        int Helpers;
        std::pair<float, float> Button;
        int Rows;
    };
    // The cases lie around the line break. With five to a line, four helpers leave the button the
    // last cell (4, 0), five push it to (0, 1) and six to (1, 1).
    for (const Case& test : {Case{0, {0, 0}, 1}, Case{perLine - 1, {perLine - 1, 0}, 1}, Case{perLine, {0, 1}, 2},
                             Case{perLine + 1, {1, 1}, 2}}) {
        Finishing(test.Helpers, "house-" + std::to_string(test.Helpers));
        ASSERT_NE(Help(), nullptr) << test.Helpers;
        EXPECT_EQ(Help()->Portraits().Count(), test.Helpers);
        EXPECT_EQ(CellOf(*Help()->GetNode()->Find("Helpers/Help")), test.Button) << test.Helpers << " helpers";
        for (int index = 0; index < test.Helpers; ++index)
            EXPECT_EQ(CellOf(*Help()->Portraits()[index]->GetNode()),
                      (std::pair<float, float>(index % perLine, index / perLine)));
        EXPECT_EQ(Part("Helpers").Height(), margin + test.Rows * row) << test.Helpers << " helpers";
        Help()->Hide();
    }
}

TEST_F(FinishingHelp, TheTimeShowsWholeSecondsAndTheHelpClosesWithItsTimer) {
    Artifact& house = Finishing(2);
    ASSERT_NE(Help(), nullptr);
    // Worked out at each call, since the time runs on with every frame. Rounding up makes 599.2
    // seconds show as 600.
    const auto shown = [&] {
        return TimedeltaFormatter::Format(std::ceil(house.PostProcessTimer->Remain()), 2, "sec");
    };
    EXPECT_EQ(Help()->TimeText(), shown());
    Frame::Step(0.05);
    EXPECT_EQ(Help()->TimeText(), shown());

    house.PostProcessTimer->Stop(false);
    Frame::Step(0.05);
    EXPECT_EQ(Help(), nullptr) << "a stopped timer closes the help";

    Artifact& other = Finishing(1, "house-2");
    ASSERT_NE(Help(), nullptr);
    // Unlike the stopped timer above, this leaves the house with no timer object, which the popup
    // has to bear on its next frame.
    other.PostProcessTimer.reset();
    Frame::Step(0.05);
    EXPECT_EQ(Help(), nullptr) << "so does one that is gone";
}

} // namespace
} // namespace Tarvish
