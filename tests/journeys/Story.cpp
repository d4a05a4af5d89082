// The story from the menu of a local island: every chapter done, paged back to the first, and a quest's lines replayed.
#include "data/progress/Quests.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "support/client/journey/Road.h"

namespace Tarvish::Testing {

// Each step leaves the screen where the next one needs it: the swipes end on the first chapter,
// whose text and rows are then checked and whose first quest is replayed at the end. The page
// buttons tell where the story stands, as Next is missing on the last chapter and Prev on the
// first. The expected quest texts are read from the quest table, so they follow the data.
JOURNEY(story) {
    Road::ReachIsland(player);

    player.Step("opening the story from the menu");
    player.Click("MenuButton");
    player.Click("StoryOnMenu");
    player.WaitFor("StoryGroup/Content/Main/Pages");
    player.Wait(0.5);
    player.Look("story_last_chapter");
    player.Expect(!player.Find("StoryGroup/Content/Main/Pages/Next"), "the last chapter to open, with no next page");

    player.Step("playing the last chapter's movie");
    player.Click("StoryGroup/Content/Main/Pages/List/View/Page_2/Movie/Play");
    player.WaitFor("FullScreenMovieGroup/Screen/Film");
    player.Wait(3);
    player.Look("story_movie");
    // The film runs by the real clock.
    player.KeepsRealTime = true;
    player.WaitUntilGone("FullScreenMovieGroup/Screen/Film", 20);
    // Turned off again straight after the wait, so that the swipes and waits below do not run by
    // the real clock.
    player.KeepsRealTime = false;

    player.Step("swiping back to the first chapter");
    Node& pages = player.WaitFor("StoryGroup/Content/Main/Pages/List");
    const Vector2 middle = Player::CenterOf(pages);
    // Stops as soon as Prev is gone. Four swipes are the limit, so a list that does not move ends
    // the loop and fails the check below.
    for (int swipe = 0; swipe < 4 && player.Find("StoryGroup/Content/Main/Pages/Prev"); ++swipe) {
        player.Drag(middle - Vector2(150, 0), middle + Vector2(150, 0));
        player.Wait(0.8);
    }
    player.Expect(!player.Find("StoryGroup/Content/Main/Pages/Prev"), "the first chapter to hide its previous button");
    player.WaitFor("StoryGroup/Content/Main/Pages/Next");
    const std::string quest = Yaml::QuestsYml::Get("gather_branches")->Subject;
    const std::string detail = player.Read("StoryGroup/Content/Detail");
    player.Expect(detail.find(quest) != std::string::npos, "the first chapter's quests listed");
    player.Expect(detail.find("100%") != std::string::npos, "a finished chapter at 100 %");
    // The goals follow their caption closely, upright too, with no empty band between.
    const float captionBottom =
        Player::PointOn(player.WaitFor("StoryGroup/Content/Detail/List/Rows/Head"), Vector2(0, 0)).y;
    const float firstTop =
        Player::PointOn(player.WaitFor("StoryGroup/Content/Detail/List/Rows/Row_0"), Vector2(0, 1)).y;
    // Screen y grows upwards here: a caption ending at 500 and a row starting at 490 leave 10 and
    // pass, a row at 470 leaves 30 and fails, and one at 505 overlaps and fails.
    player.Expect(
        captionBottom >= firstTop && captionBottom - firstTop <= 24,
        Concat("the first goal just under the chapter's caption, not ", captionBottom - firstTop, " below it"));
    player.Look("story_first_chapter");

    player.Step("stepping forward and back with the buttons");
    player.Click("StoryGroup/Content/Main/Pages/Next");
    player.WaitFor("StoryGroup/Content/Main/Pages/Prev");
    player.Wait(1.2);
    player.Click("StoryGroup/Content/Main/Pages/Prev");
    // With Prev gone the first chapter is back, so Row_0 below is its first quest again.
    player.WaitUntilGone("StoryGroup/Content/Main/Pages/Prev");

    player.Step("replaying a finished quest");
    player.Click("StoryGroup/Content/Detail/List/Rows/Row_0/Mark/Play");
    const std::string line = Yaml::QuestsYml::Get("gather_branches")->QuestStartMessages.front().Message;
    // The first twelve bytes are enough to know the line by; a shorter message is compared whole.
    player.WaitUntil("the quest's first line in the dialogue",
                     [&] { return player.Read("DialogueGroup").find(line.substr(0, 12)) != std::string::npos; });
    player.Wait(1);
    player.Look("story_replay");
}

} // namespace Tarvish::Testing
