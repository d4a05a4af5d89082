/*
 * Feeds a domestic_ratio widget a running taming, reins from the bag and finally nothing, and
 * checks which of its bars, icon and label are active once frames have run. The fixture builds the
 * widget afresh for each test from an interface snippet. Times are set relative to the predicted
 * server time, so the taming is half done whenever the tests run.
 */
#include "ui/screens/pets/DomesticRatioWidget.h"
#include "data/util/Loader.h"
#include "net/Connections.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::Not;

double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

class TamingProgress : public testing::Test {
protected:
    void SetUp() override {
        Yaml::Util::Loader::Load();
        widget =
            MakeInterface(R"(<Node extends="ui/pets/domestic_ratio" anchor="center"/>)")->Get<DomesticRatioWidget>();
    }

    /// Halfway through a taming of 100 seconds.
    static Messages::DomesticationInfo Taming() {
        // 50 of 100 seconds are gone, so the bar should fill 360 * 0.5 = 180 units.
        return {.ItemId = "rein",
                .EntityType = 2002,
                .TotalTime = 100,
                .DomesticateSince = Now() - 50,
                .DomesticateUntil = Now() + 50,
                .DomesticationInProgress = true};
    }

    DomesticRatioWidget* widget = nullptr;
};

TEST_F(TamingProgress, FillsAsTheTamingGoesAndPreviewsAnEarlierEnd) {
    const auto taming = Taming();
    widget->Set(taming);
    RunFrames();
    EXPECT_TRUE(widget->ProgressBar().GetNode()->IsActive());
    // The fill grows by 3.6 units a second, so a tolerance of 4 forgives about one second of
    // running time.
    EXPECT_NEAR(widget->ProgressBar().Width(), 180, 4) << "half of the 360-unit frame";
    EXPECT_FALSE(widget->EstimationBar().GetNode()->IsActive());

    // An end that feeding would bring less than a second sooner is no change.
    widget->Set(taming, taming.DomesticateUntil - 0.5);
    RunFrames();
    EXPECT_FALSE(widget->EstimationBar().GetNode()->IsActive());
    EXPECT_THAT(widget->TimeLabel().GetText(), Not(HasSubstr("animation_arrow")));

    // The end moves from about 50 to about 20 seconds ahead, far beyond the one second that is
    // ignored.
    widget->Set(taming, taming.DomesticateUntil - 30);
    RunFrames();
    EXPECT_TRUE(widget->EstimationBar().GetNode()->IsActive());
    EXPECT_GT(widget->EstimationBar().Width(), widget->ProgressBar().Width()) << "the sooner end reaches further";
    EXPECT_THAT(widget->TimeLabel().GetText(), HasSubstr("animation_arrow"));
}

TEST_F(TamingProgress, ShowsReinsOfTheBagAndNothing) {
    widget->Set(Messages::Reins{.Domesticated = true});
    RunFrames();
    EXPECT_TRUE(widget->StateIcon().GetNode()->IsActive()) << "a tamed animal shows the done face";
    EXPECT_FALSE(widget->TimeLabel().GetNode()->IsActive());

    // The widget is the one that just showed a tamed animal, so this also proves that the done
    // face is taken down again.
    widget->Set(Messages::Reins{.DomesticateDuration = 3600});
    RunFrames();
    EXPECT_FALSE(widget->StateIcon().GetNode()->IsActive());
    EXPECT_FALSE(widget->ProgressBar().GetNode()->IsActive()) << "a wild animal's frame stays empty";
    EXPECT_TRUE(widget->TimeLabel().GetNode()->IsActive());

    // The label was active just before, so its absence now is the work of SetBlank.
    widget->SetBlank();
    RunFrames();
    EXPECT_FALSE(widget->TimeLabel().GetNode()->IsActive());
}

} // namespace
} // namespace Tarvish
