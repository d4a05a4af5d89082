#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "logic/explore/Region.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "logic/warprush/WarpRushSystem.h"
#include "net/Connections.h"
#include "support/client/GameScreens.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/alarms/AlarmWarpRush.h"
#include "ui/toolkit/text/UILabel.h"
#include "world/environment/TimeGauge.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// A warp-rush island with its notices, whose day passes in two seconds an hour.
class WarpRushWarnings : public testing::Test {
protected:
    static constexpr int DaySeconds = 48;
    static constexpr double Step = 0.25;

    void SetUp() override {
        Yaml::Util::Loader::Load();
        _region = GameManager::Region;
        _ready = GameManager::IsReady;
        _daySeconds = TimeGauge::TotalTimeInSec;
        TimeGauge::TotalTimeInSec = DaySeconds;
        auto rush = std::make_shared<Region>(Shared::Region::Role::Instance);
        rush->Id = "rush";
        rush->TemplateId = "s02_rush";
        GameManager::Region = rush;
        GameManager::IsReady = true;
        WarpRushSystem::Instance();
        StartScreens({"alarms/"});
        UIManager::Alarm();
        // The island's clock catches up with the hours since it last ran before the test listens: those hours' words
        // were said before its time.
        TimeGauge::Advance(_clock);
        SocialSystem::Instance()->ChatAdded.Add(
            &_listening, [this](const SocialSystem::Chat& chat) { _chatLines.push_back(chat->FindText()); });
    }
    void TearDown() override {
        GameManager::Region = _region;
        GameManager::IsReady = _ready;
        TimeGauge::TotalTimeInSec = _daySeconds;
    }

    static void MakeIslandDaysOld(double days) {
        auto rush = std::make_shared<Region>(*GameManager::Region);
        rush->CreatedAt = Connections::Frontend().GetPredictedServerTime() - days * DaySeconds;
        GameManager::Region = rush;
        Frame::Step(0.05);
    }
    /// Runs the island's clock on, a quarter of a second a frame, until that chat line has come; a day at most.
    void PassUntilSaid(const std::string& line) {
        for (double passed = 0; passed < DaySeconds && std::ranges::find(_chatLines, line) == _chatLines.end();
             passed += Step)
            PassAStep();
    }
    void PassAStep() {
        _clock += Step;
        TimeGauge::Advance(_clock);
        Frame::Step(Step);
    }

    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const UILabel* label : Named("Messages").GetAllInChildren<UILabel>()) texts.push_back(label->GetText());
        return texts;
    }

    std::vector<std::string> _chatLines;

private:
    std::shared_ptr<const Region> _region;
    bool _ready = false;
    int _daySeconds = 0;
    double _clock = Connections::Frontend().GetPredictedServerTime();
    Owner _listening;
};

// Two hours before the sun rises and before it sets, the oil fog thins and thickens: the island says so in a
// message and in the system's chat, once each island day.
TEST_F(WarpRushWarnings, DayAndNightAreToldAheadOnceTheRushHasRunADay) {
    MakeIslandDaysOld(3.5);
    ASSERT_EQ(WarpRushSystem::Instance()->DaysPassed(), 4);
    for (const char* source :
         {"밤이 다가옵니다. 기름 안개가 짙어집니다.", "낮이 다가옵니다. 기름 안개가 옅어집니다."}) {
        const std::string warning = L10N::T::_(source);
        _chatLines.clear();
        PassUntilSaid(warning);
        ASSERT_THAT(_chatLines, Contains(warning));
        Frame::Step(0.05);
        EXPECT_THAT(Messages(), Contains(warning));
    }
    const auto said = _chatLines.size();
    for (int frame = 0; frame < 20; ++frame) PassAStep();
    EXPECT_EQ(_chatLines.size(), said) << "nothing more for some hours";
}

// The warnings come as the island's clock strikes two hours before sunrise and sunset, not an hour later.
TEST_F(WarpRushWarnings, EachWarningComesAsItsHourBegins) {
    MakeIslandDaysOld(3.5);
    const struct {
        const char* Source;
        int Hour;
    } warnings[] = {{"밤이 다가옵니다. 기름 안개가 짙어집니다.", TimeGauge::SunsetEnd - 2},
                    {"낮이 다가옵니다. 기름 안개가 옅어집니다.", TimeGauge::SunriseBegin - 2}};
    for (const auto& warning : warnings) {
        SCOPED_TRACE(warning.Source);
        PassUntilSaid(L10N::T::_(warning.Source));
        const float hour = TimeGauge::GetNormalizedTime() * TimeGauge::HoursPerDay;
        EXPECT_GE(hour, warning.Hour);
        EXPECT_LT(hour, warning.Hour + 0.25f);
    }
}

TEST_F(WarpRushWarnings, TheLobbyBeforeTheFirstDayHearsNoWarning) {
    MakeIslandDaysOld(-2);
    ASSERT_EQ(WarpRushSystem::Instance()->DaysPassed(), 0);
    for (double passed = 0; passed < DaySeconds; passed += Step) PassAStep();
    EXPECT_TRUE(_chatLines.empty());
}

// Banners queued in one frame take their turns: the new day first, then the phase, then the day or night that came,
// each once the one before has gone.
TEST_F(WarpRushWarnings, BannersQueuedTogetherPlayOneAfterAnotherInTheirOrder) {
    MakeIslandDaysOld(3.5);
    Node* rush = UIManager::Alarm()->GetNode()->Find("WarpRush");
    ASSERT_NE(rush, nullptr);
    rush->Get<AlarmWarpRush>()->Test();
    std::vector<std::string> shown;
    for (double passed = 0; passed < 30 && shown.size() < 3; passed += 0.1) {
        Frame::Step(0.1);
        for (int i = 0; i < rush->ChildCount(); ++i) {
            Node* banner = rush->Child(i);
            const auto* label = banner->Find("Out/Label Main");
            if (!banner->IsActive() || banner->Name == "Templates" || !label) continue;
            const std::string text = label->Get<UILabel>()->GetText();
            if (shown.empty() || shown.back() != text) shown.push_back(text);
        }
    }
    EXPECT_THAT(shown, ElementsAre(L10N::T::_("생존 {0}일 차", 4), L10N::T::_("새로운 국면에 접어들었습니다"),
                                   L10N::T::_(TimeGauge::IsSunUp() ? "낮이 밝았습니다" : "밤이 찾아왔습니다")));
}

} // namespace
} // namespace Tarvish::Testing
