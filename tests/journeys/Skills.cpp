// The skill screen against the online test world: the categories with their levels and the badge of the one that
// can be researched; researching it, with the time left counting down each second, then finishing it for gems; and
// learning a level in the tree, whose colours, arrow and sound change with it.
#include "net/messages/progression/Skills.h"
#include "core/text/L10N.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/learningguide/LearningGuideSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/skills/SkillSystem.h"
#include "net/Connections.h"
#include "net/messages/progression/Guide.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/text/LinkIcon.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/lists/SimpleTextListPopup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/learningguide/LearningGuideGroup.h"
#include "ui/screens/learningguide/LessonListWidget.h"
#include "ui/screens/learningguide/SubCategoryListWidget.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/shop/rewards/ReceiveRewardsPopup.h"
#include "ui/screens/skills/SkillCategoryProgressGauge.h"
#include "ui/screens/skills/SkillGroup.h"
#include "ui/screens/skills/SkillTreeWidget.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace Tarvish::Testing {

namespace {

using Category = Shared::Skill::Category;

// Both prefixes end with a slash, so a widget's path is appended as it stands.
constexpr std::string_view Pages = "SkillGroup/Content/Pages/View/";
constexpr std::string_view Gauge = "SkillGroup/Content/Pages/View/Categories/Info/Info/Body/View/Gauge/";

/// Keeps the skill requests as they leave.
class SkillRequests final : public Network::IConnectionHook {
public:
    // The hook lives on the frontend connection exactly as long as this object, so the connection
    // is never left with a pointer to a hook that is gone.
    SkillRequests() { Connections::Frontend().AddHook(this); }
    ~SkillRequests() { Connections::Frontend().RemoveHook(this); }
    // The connection knows the hook by its address. A copy would never have been added, yet its
    // destructor would ask for its removal.
    SkillRequests(const SkillRequests&) = delete;

    // Copies each request of the four kinds and returns false for every message, so that the
    // requests still reach the test world, whose grants the journey waits for.
    bool HookSendingMessage(Network::Connection&, uint32_t, Messages::RecordView msg, bool, uint32_t) override {
        if (const auto* research = msg.As<Messages::ResearchSkillCategory>()) Research.push_back(*research);
        if (const auto* learn = msg.As<Messages::LearnSkill>()) Learn.push_back(*learn);
        if (const auto* untrain = msg.As<Messages::UntrainSkill>()) Untrain.push_back(*untrain);
        if (msg.As<Messages::SkipSkillCategoryResearch>()) ++Skips;
        return false;
    }

    std::vector<Messages::ResearchSkillCategory> Research;
    std::vector<Messages::LearnSkill> Learn;
    std::vector<Messages::UntrainSkill> Untrain;
    // Only counted, since the journey checks how often a finish was asked for and nothing in the
    // request itself.
    int Skips = 0;
};

// Adds no separator: either the first part ends with a slash, as Pages does, or the second begins
// with one, as in P(head, "/Level").
std::string P(std::string_view a, std::string_view b) {
    return Concat(a, b);
}

/// The node of the grid that shows the category.
std::string CategoryNode(Category category) {
    // Gives an empty path while the screen or the category's node does not exist yet. OpenSkills
    // polls for a path that is not empty to learn that the categories are there.
    auto* screen = UIManager::FindScript<SkillGroup>();
    Node* node = screen ? screen->GetCategoryTransform(category) : nullptr;
    return node ? Concat(Pages, "Categories/Grid/View/", node->Name) : std::string{};
}

/// What the server says once the research runs, or once it has been finished.
Messages::Skills ConstructingAt(int level, int exp, std::optional<double> researchEnd) {
    // Only Constructing differs between pushes: (9, 900, an end) is a running research, (9, 900,
    // nullopt) a cancelled one and (10, 0, nullopt) a finished one. Everything else stays the
    // same, so a change on the screen comes from that category.
    Messages::Skills skills{.SkillPoint = 9};
    // Later steps build on these ranks: Learn asks for masonry's level 2 because it stands at 1,
    // and the target's lessons show two finished ranks because carpentry stands at 2.
    skills.SkillList = {{.Category = Category::Constructing, .SkillId = "carpentry", .Levels = {{"__base__", 2}}},
                        {.Category = Category::Constructing, .SkillId = "masonry", .Levels = {{"__base__", 1}}},
                        {.Category = Category::Survival, .SkillId = "toughness", .Levels = {{"__base__", 1}}}};
    skills.Categories[Category::Survival] = {.Level = 12, .Exp = 480};
    skills.Categories[Category::Gathering] = {.Level = 15, .Exp = 600};
    skills.Categories[Category::Farming] = {.Level = 6, .Exp = 240};
    skills.Categories[Category::Constructing] = {.Level = level, .Exp = exp};
    // Without an end the category carries no research at all. With one, the start lies a second in
    // the past, so the research is already under way when the message arrives.
    if (researchEnd) {
        skills.Categories[Category::Constructing].Researching = Messages::SkillCategoryResearching{
            .StartedAt = Time::Unix() - 1, .EndsAt = *researchEnd, .SkipCost = Gauge::Constant(20, 0, 12)};
    }
    return skills;
}

/// Answers the message box with its confirming key.
void Confirm(Player& player) {
    // Waits for the box to open and again for it to close, so a caller's next click never comes
    // while the box is still up.
    player.WaitUntil("the message box", [] { return UIManager::GetMessageBox()->IsShow(); });
    player.Wait(0.4);
    player.Press(KeyCode::Space);
    player.WaitUntil("the box to close", [] { return !UIManager::GetMessageBox()->IsShow(); });
}

// Starts from the game with no screen open, which is why later steps call Close before it, and
// ends on the categories with none chosen.
void OpenSkills(Player& player) {
    player.Step("opening the skills from the menu");
    Road::ChooseFromMenu(player, "Skill");
    player.WaitUntil("the categories", [] { return !CategoryNode(Category::Constructing).empty(); });
    player.Wait(0.6);
    // The skill list's page waits wholly past the view's right edge.
    const float peek = Player::PointOn(player.WaitFor("SkillGroup/Content/Pages/View"), {1, 0}).x -
                       Player::PointOn(player.WaitFor(P(Pages, "Skills")), {0, 0}).x;
    // The peek is the view's right edge less the page's left edge. With the view ending at 1280, a
    // page starting at 1280 gives 0 and passes, while one starting at 1250 shows 30 pixels and
    // fails.
    player.Expect(peek < 1, Concat("none of the skill list's page in sight, not ", peek, " px of it"));
    // Until a category is chosen its skills' button has nothing to open.
    const auto* detail = player.WaitFor(P(Pages, "Categories/Info/Buttons/Detail")).Get<SelectableButton>();
    player.Expect(detail && detail->IsDisabled(), "the button to a category's skills disabled with none chosen");
}

/// The category's name stands right after the learning guide's tag while it shows, and at its title's left edge
/// without it, so no empty slot is left before it; its experience starts right below the title however often the
/// buttons below came and went; its description stands inside its box, with room below it however often the
/// information was refreshed.
void ExpectInfoLaidOut(Player& player) {
    // Corner 0 is the bottom left, 1 lies on the top edge and 2 on the right one, with y growing
    // upwards. The differences below rely on that order.
    const std::string info = P(Pages, "Categories/Info/Info/");
    const auto corner = [&](std::string_view widget, int index) {
        return player.WaitFor(P(info, widget)).Get<UIWidget>()->WorldCorners()[index];
    };
    // From the box's bottom up to the text's bottom: a text ending at 112 in a box that ends at
    // 100 leaves 12 and passes, and 8 or less fails.
    const float below = corner("Body/View/Description/Text", 0).y - corner("Body/View/Description", 0).y;
    player.Expect(below > 8, Concat("the category's description ", below, " above its box's bottom"));
    // However wide the box, as on an upright phone, the information runs its width.
    const float gauge = corner("Body/View/Gauge", 2).x - corner("Body/View/Gauge", 0).x;
    const float body = corner("Body", 2).x - corner("Body", 0).x;
    player.Expect(gauge > body - 24, Concat("the category's experience ", gauge, " wide in a box ", body, " wide"));
    if (!player.Find(P(info, "Head"))) return; // a portrait phone shows no title
    // From the title's bottom down to the experience's top: 500 less 488 is a drop of 12, which
    // passes. A gap left by buttons that have gone would push it to 20 or more.
    const float drop = corner("Head", 0).y - corner("Body/View/Gauge", 1).y;
    player.Expect(drop < 20, Concat("the category's experience ", drop, " below its title"));
    // With the tag the gap runs from the tag's right edge, so a name at 150 after a tag ending at
    // 140 gives 10. Without it the gap runs from the title's left edge and must be nearly 0, so an
    // empty slot 40 wide would fail.
    const bool tagged = player.Find(P(info, "Head/Tag")) != nullptr;
    const float gap = corner("Head/Name", 0).x - (tagged ? corner("Head/Tag", 2).x : corner("Head", 0).x);
    player.Expect(
        tagged ? gap > 0 && gap < 24 : std::abs(gap) < 1,
        Concat("the category's name ", gap, tagged ? " after the tag" : " from its title's edge, with no tag"));
}

// Granting a request does not move the skills on by itself here: each stage clicks, confirms,
// waits for the grant and then pushes the state that follows from it with ConstructingAt. It must
// leave Constructing chosen, as Learn opens that category's skills next.
void Research(Player& player, Online::OnlineWorld& world, SkillRequests& requests) {
    player.Step("choosing the category whose experience is full");
    const auto* badge = &SkillSystem::Instance()->ResearchReady;
    // Read before the first click, so the fixture itself has to start with exactly one category
    // ready.
    player.Expect(badge->Count() == 1, Concat("one category to research on the badge, not ", badge->Count()));
    player.Click(CategoryNode(Category::Constructing));
    player.WaitFor(P(Gauge, "Ready/Research"));
    // The label carries a time as well, so the translated words are searched for and not compared
    // with the whole text.
    player.Expect(player.Read(P(Gauge, "Ready/Research")).find(L10N::T::_("연구 시작")) != std::string::npos,
                  "the research button with its time");
    player.Look("ready to research");
    ExpectInfoLaidOut(player);

    player.Step("starting the research");
    player.Click(P(Gauge, "Ready/Research"));
    Confirm(player);
    // The world's count of grants runs on through the journey, so the second research below waits
    // for 2. Another research added before either would upset both waits.
    player.WaitUntil("the research granted", [&] { return world.TimesGranted("ResearchSkillCategory") == 1; });
    // An unset SkipCategory tells a plain research from one that is finished at once.
    player.Expect(requests.Research.back().Category == Category::Constructing && !requests.Research.back().SkipCategory,
                  "a research of the category alone");
    // The level stays at 9 while the research runs. An end 125 seconds away leaves more time than
    // the pauses below take, so the timer keeps counting through the checks.
    world.Push(ConstructingAt(9, 900, Time::Unix() + 125));
    player.WaitFor(P(Gauge, "Researching/Timer"));
    player.Wait(0.3);
    const std::string first = player.Read(P(Gauge, "Researching/Timer"));
    player.Look("researching");
    // A little over a second, so a count in whole seconds must have moved at least once, such as
    // from 124 to 123.
    player.Wait(1.1);
    const std::string second = player.Read(P(Gauge, "Researching/Timer"));
    player.Expect(!first.empty() && first != second,
                  Concat("the time left to change each second: ", first, " then ", second));
    // None of the pushed levels, 9, 12, 15 and 6, contains a 10, so they cannot be what is found
    // here.
    player.Expect(player.Read(P(Pages, "Categories/Grid")).find("10") != std::string::npos,
                  "the category's next level beside its level");

    player.Step("asking how to shorten the research");
    player.Click(P(Gauge, "Researching/Help"));
    const auto* card = UIManager::Popup()->FindTooltip<WidgetTooltipControl>();
    player.Expect(card && card->IsVisible(), "the ways to shorten a research as a tooltip");
    if (card) {
        // In the help label's own space, where its printed size is measured.
        const auto& help = *player.Find(P(Gauge, "Researching/Help"))->Get<UILabel>();
        // Both boxes are taken in the help label's node, so their edges can be subtracted from
        // each other whatever the screen's scale.
        const Box2 text = help.BoxIn(help.GetNode());
        const Box2 box = card->Widget().BoxIn(help.GetNode());
        // The printed text's bottom is the label's top less the printed height, as the label's box
        // may be taller than its print. With a top of 10, a height of 20 and a tooltip topped at
        // -16, the drop is -10 + 16 = 6, within the 0 to 12 allowed.
        const float drop = text.Max.y - help.PrintedSize().y - box.Max.y;
        player.Expect(drop > 0 && drop < 12, Concat("the tooltip's top ", drop, " under the help text"));
        // Only the tooltip's middle has to lie within the text's width. Its sides may reach past
        // the text, so the screen's edge is checked separately.
        player.Expect(box.Center().x > text.Min.x && box.Center().x < text.Max.x,
                      Concat("the tooltip centred under the help text's end, at ", box.Center().x));
        // Measured on the screen and not in the label's space, because it is compared with the
        // screen's width.
        const float right = Player::PointOn(*card->Widget().GetNode(), {1, 1}).x;
        player.Expect(right <= Screen::Width(), Concat("the tooltip within the screen, its right edge at ", right));
        player.Look("research help");
    }

    player.Step("cancelling the research, after asking, and starting it again");
    player.Click(P(Gauge, "Researching/Cancel"));
    Confirm(player);
    player.WaitUntil("the cancel granted", [&] { return world.TimesGranted("CancelSkillCategoryResearch") == 1; });
    // The same level and experience without a research: a cancelled research costs none of the
    // experience, so the category is ready again.
    world.Push(ConstructingAt(9, 900, std::nullopt));
    player.WaitFor(P(Gauge, "Ready/Research"));
    player.Expect(!player.Find(P(Gauge, "Researching/Timer")), "no time left counted once the research is cancelled");
    player.Click(P(Gauge, "Ready/Research"));
    Confirm(player);
    player.WaitUntil("the research granted again", [&] { return world.TimesGranted("ResearchSkillCategory") == 2; });
    // The button that finishes a research belongs to a running one, so the restarted research has
    // to be pushed before it can be clicked.
    world.Push(ConstructingAt(9, 900, Time::Unix() + 125));
    player.WaitFor(P(Gauge, "Researching/Skip"));

    player.Step("finishing the research at once for gems");
    player.Click(P(Gauge, "Researching/Skip"));
    Confirm(player);
    player.WaitUntil("the finish granted", [&] { return world.TimesGranted("SkipSkillCategoryResearch") == 1; });
    player.Expect(requests.Skips == 1, "one request to finish");
    // The finished research raises the level from 9 to 10 and starts its experience again at 0.
    world.Push(ConstructingAt(10, 0, std::nullopt));
    // Waits for the skill system to take the level in, then a moment more for the widgets, which
    // are read below.
    player.WaitUntil("the new level",
                     [] { return SkillSystem::Instance()->GetCategoryLevel(Category::Constructing) == 10; });
    player.Wait(0.3);
    // A portrait phone's information has no title: the level shows on the category's node alone.
    const std::string head = P(Pages, "Categories/Info/Info/Head");
    const std::string level = player.Find(head) ? P(head, "/Level") : CategoryNode(Category::Constructing);
    player.Expect(player.Read(level).find("10") != std::string::npos, "the information at the new level");
    // Measured a second time because the buttons under the experience have since changed from
    // ready to researching and back.
    ExpectInfoLaidOut(player);
    player.Look("researched");
}

// Looks masonry's node up afresh on each call and gives null while the screen or that level's node
// is missing, so it can be polled before the tree is built.
SkillTreeItem* TreeItem(int level) {
    auto* screen = UIManager::FindScript<SkillGroup>();
    Node* node = screen ? screen->GetSkillNodeTransform("masonry", "__base__", level) : nullptr;
    return node ? node->Get<SkillTreeItem>() : nullptr;
}

// Counts the arrows of the whole tree drawn with a red part above 0.9, which is how an emphasised
// one is told from the rest. Learn compares the count before and after, so the number itself does
// not matter.
int EmphasisedArrows() {
    auto* item = TreeItem(1);
    if (!item) return 0;
    // The tree is reached by climbing three parents from a level's node, so this line depends on
    // how deep the items are nested and must follow a change to that.
    auto* tree = item->GetNode()->Parent()->Parent()->Parent()->Get<SkillTreeWidget>();
    const auto& colors = tree->Directions().DrawnColors;
    return static_cast<int>(std::ranges::count_if(colors, [](const Color& color) { return color.r > 0.9f; }));
}

// Takes the border's colour, the arrows and the points before the click, then compares them once
// the level is learned. Unlike Research it pushes nothing: the new state has to follow from the
// request alone. A category must be chosen already, or the button to its skills is disabled.
void Learn(Player& player, SkillRequests& requests) {
    player.Step("opening the category's skills");
    player.Click("SkillGroup/Content/Pages/View/Categories/Info/Buttons/Detail");
    // The node may exist before it is shown, so both are waited for.
    player.WaitUntil("the tree", [] { return TreeItem(2) != nullptr && TreeItem(2)->GetNode()->IsActive(); });
    player.Wait(1);
    player.Look("tree");
    auto* item = TreeItem(2);
    // A copy of the colour and not a reference, or it would change along with the border and the
    // comparison below would find no difference.
    const Color before = item->GetNode()->Find("Border")->Get<UIWidget>()->GetColor();
    const int arrowsBefore = EmphasisedArrows();

    player.Step("learning the next level of masonry");
    // On the PC the title bar counts the points left to spend of all there are, and counts down as a level is learned.
    constexpr std::string_view counter = "SkillGroup/Title/SkillPoint";
    // A mobile screen is not asked for the counter: this gives an empty text there, and the check
    // below passes without looking.
    const auto counted = [&] { return player.IsMobile() ? std::string() : player.Read(counter); };
    // The points left must fill the whole span between two marks of the text's markup: 4 left of 9
    // is looked for as ">4<" and "/ 9", so a 14 is not mistaken for a 4.
    const auto pointsShown = [&] {
        const auto& skills = *SkillSystem::Instance();
        const std::string shown = counted();
        return player.IsMobile() || (shown.find(Concat(">", skills.RemainSkillPoint, "<")) != std::string::npos &&
                                     shown.find(Concat("/ ", skills.SkillPoint)) != std::string::npos);
    };
    const int pointsBefore = SkillSystem::Instance()->RemainSkillPoint;
    player.Expect(pointsShown(), Concat("the points left in the title bar, not ", counted()));
    // Selecting the level brings up its information, which holds the button to learn it.
    player.ClickAt(Player::CenterOf(*item->GetNode()));
    player.WaitFor(P(Pages, "Skills/Info/Node/Bottom/Learn"));
    player.Wait(0.3);
    std::vector<std::string> sounds;
    // Added after the level was selected, so the sounds of choosing it are not gathered. The
    // event's name is copied into a string, as a view need not outlive the call.
    Audio::Posted().Add(&player, [&sounds](std::string_view event) { sounds.emplace_back(event); });
    player.Click(P(Pages, "Skills/Info/Node/Bottom/Learn"));
    player.WaitUntil("the learn request", [&] { return !requests.Learn.empty(); });
    // Masonry stands at level 1, so the next level to ask for is 2.
    player.Expect(requests.Learn.back().SkillId == "masonry" && requests.Learn.back().Level == 2,
                  "masonry's second level asked for");
    player.WaitUntil("the learned level",
                     [] { return TreeItem(2)->Skill->GetState() == Logic::Skill::State::Learned; });
    // The sounds, colours and arrows are judged only after this pause, so a second sound that
    // comes late is still counted.
    player.Wait(0.8);
    // The listener holds a reference to the local list of sounds, so it must be gone before this
    // function returns. It is removed by the player's address, the key it was added with.
    Audio::Posted().RemoveAll(&player);
    const Color after = TreeItem(2)->GetNode()->Find("Border")->Get<UIWidget>()->GetColor();
    player.Expect(after != before, "the level's colours to change as it is learned");
    player.Expect(EmphasisedArrows() > arrowsBefore,
                  Concat("the arrow to the learned level to light up: ", arrowsBefore, " then ", EmphasisedArrows()));
    // Exactly once: a refresh of the tree that played the sound again would give 2 and fail.
    player.Expect(std::ranges::count(sounds, std::string("ui_skill_learned")) == 1, "the learned sound heard once");
    player.Expect(SkillSystem::Instance()->RemainSkillPoint < pointsBefore, "the level's price paid");
    player.Expect(pointsShown(), Concat("the points left in the title bar, not ", counted()));
    player.Look("learned");
}

// Needs the level that Learn has just learned. The button that taught the level now takes it back,
// so the same path is read for its new label and then clicked.
void Unlearn(Player& player, SkillRequests& requests) {
    player.Step("unlearning the level just learned, free today");
    player.ClickAt(Player::CenterOf(*TreeItem(2)->GetNode()));
    player.Wait(0.4);
    player.Expect(player.Read(P(Pages, "Skills/Info/Node/Bottom/Learn")).find(L10N::T::_("습득 취소")) !=
                      std::string::npos,
                  "the highest learned level offers to be unlearned");
    player.Click(P(Pages, "Skills/Info/Node/Bottom/Learn"));
    // Answered here and not through Confirm, so that the open box can be looked at before the key
    // is pressed.
    player.WaitUntil("the message box", [] { return UIManager::GetMessageBox()->IsShow(); });
    player.Wait(0.4);
    player.Look("unlearn confirmation");
    player.Press(KeyCode::Space);
    player.WaitUntil("the unlearn request", [&] { return !requests.Untrain.empty(); });
    // A request without a voucher is the free unlearning, and the level named is the one taken
    // back, not the one that remains.
    player.Expect(requests.Untrain.back().Level == 2 && !requests.Untrain.back().VoucherId,
                  "the second level unlearned with the free unlearning");
    auto* screen = UIManager::FindScript<SkillGroup>();
    // Both must hold: the selection falls back to level 1 and level 2 is no longer learned. The
    // selection alone would not show that the skill system has taken the change in.
    player.WaitUntil("the level below selected", [screen] {
        return screen->SelectedSkillNode && screen->SelectedSkillNode->Level() == 1 &&
               TreeItem(2)->Skill->GetState() != Logic::Skill::State::Learned;
    });
    player.Look("unlearned");
}

// Each Escape may close only one layer, so it is pressed until no UI is open, at most four times.
// The limit keeps a screen that stays open from holding the journey in this loop.
void Close(Player& player) {
    for (int step = 0; step < 4 && UIBase::HasOpenedUI(); ++step) {
        player.Press(KeyCode::Escape);
        player.Wait(0.5);
    }
}

void Prompt(Player& player, Online::OnlineWorld& world) {
    player.Step("told that an action needs a skill");
    // Closed first, so that the click on the prompt has to open the skill screen itself.
    Close(player);
    world.Push(Messages::SkillNeeded{.SkillId = "masonry", .Level = 3, .SubId = "__base__"});
    // The button is found by its label, as the path holds the words it shows and not a node's
    // name.
    const std::string button = Concat("ConfirmPopup/", Player::Label("스킬 보기"));
    player.WaitFor(button);
    player.Wait(0.4);
    player.Look("skill needed");
    player.Click(button);
    auto* screen = UIManager::FindScript<SkillGroup>();
    // Unlearn left masonry's level 1 selected, so a selection kept from then cannot meet this
    // wait: level 3 has to come from the prompt.
    player.WaitUntil("the skill screen on the needed level", [screen] {
        return screen->IsOpened() && screen->SelectedSkillNode && screen->SelectedSkillNode->Level() == 3 &&
               screen->SelectedSkillNode->Id() == "masonry";
    });
    player.Wait(0.5);
    player.Look("needed level");
}

/// The skill lines of the subject that the open learning guide shows, in their order.
std::vector<LearningSkillWidget*> LessonLines() {
    // Only lines with a skill node are kept. The guide is used without a check, so it must have
    // been opened before.
    std::vector<LearningSkillWidget*> lines;
    for (auto* line : UIManager::FindScript<LearningGuideGroup>()->GetNode()->GetAllInChildren<LearningSkillWidget>())
        if (line->SkillNode()) lines.push_back(line);
    return lines;
}

/// Each line of a subject: its arrow only on the target's, and the rank that it stands at.
void ExpectLessonLines(Player& player, bool target, const std::vector<std::string>& ranks) {
    // The expected ranks are given in the order in which the guide holds its lines.
    const auto lines = LessonLines();
    player.Expect(lines.size() == ranks.size(), Concat(ranks.size(), " skill lines, not ", lines.size()));
    // Runs to the shorter of the two lists, so a wrong number of lines is reported above without
    // reading past either.
    for (std::size_t i = 0; i < lines.size() && i < ranks.size(); ++i) {
        Node& line = *lines[i]->GetNode();
        const Node* arrow = line.Find("Arrow");
        Node* level = line.Find("Texts/Rank/Level");
        player.Expect(arrow && arrow->IsActive() == target,
                      Concat("line ", i + 1, target ? " to show its arrow" : " to show no arrow"));
        // A hidden or absent label counts as an empty rank, whatever text it still holds.
        const std::string rank = level && level->IsActive() ? level->Get<UILabel>()->GetText() : std::string();
        player.Expect(rank == ranks[i], Concat("line ", i + 1, " to read '", ranks[i], "', not '", rank, "'"));
    }
}

/// The target's lessons: carpentry learned to its second rank shows both ranks done, each line with its arrow, and a
/// line opens the skill screen on its skill.
void OpenSkillFromLesson(Player& player) {
    player.Step("opening a skill from a line of the target's lessons");
    // Choosing the target showed its hints over the guide.
    auto* hints = UIManager::Popup()->FindTooltip<SimpleTextListPopup>();
    player.WaitUntil("the target's hints", [hints] { return hints->IsVisible(); });
    player.Press(KeyCode::Escape);
    player.WaitUntil("the hints put away", [hints] { return !hints->IsVisible(); });
    const std::string rank = L10N::T::_("랭크");
    // The pattern filled with the word for rank and 1 gives "랭크 1 완료", and the second line reads
    // the same with a 2.
    ExpectLessonLines(
        player, true,
        {L10N::T::Format(L10N::T::_("{0} {1} 완료"), rank, 1), L10N::T::Format(L10N::T::_("{0} {1} 완료"), rank, 2)});
    player.Expect(std::ranges::none_of(LessonLines(), &LearningSkillWidget::CanRankUp), "no rank to take up");
    // The last line is the second rank, which is why the wait below looks for carpentry at level
    // 2.
    player.Click(*LessonLines().back()->GetNode());
    player.WaitUntil("the skill screen on carpentry's second rank", [] {
        const auto* skills = UIManager::FindScript<SkillGroup>();
        const auto* node = skills ? skills->SelectedSkillNode : nullptr;
        return skills->IsOpened() && skills->IsVisible() && node && node->Id() == "carpentry" && node->Level() == 2;
    });
    player.Wait(0.6);
    // The rank's reward names the blueprints that it gave, which the player has.
    const std::string shown = player.Read();
    // The name looked for comes from the blueprint itself, so the check follows the game's data
    // and language.
    for (const char* id : {"house_modular", "stairs_wood"}) {
        const auto* blueprint = RecipeSystem::GetBlueprint(id);
        player.Expect(blueprint && blueprint->Available, Concat("the blueprint ", id, " to be the player's"));
        player.Expect(blueprint && shown.find(blueprint->Name) != std::string::npos,
                      Concat("the rank's reward to name the blueprint ", id));
    }
    player.Look("skill from lesson");
}

// Leaves "first_house" as the target, which ChangeAndCancelTarget starts from, and ends on the
// skill screen with the tagged category chosen.
void ChooseTarget(Player& player, Online::OnlineWorld& world) {
    player.Step("choosing a learning target from the skill screen");
    Close(player);
    OpenSkills(player);
    player.Click(P(Pages, "Categories/Guide"));
    auto* guide = UIManager::FindScript<LearningGuideGroup>();
    player.WaitUntil("the learning guide", [guide] { return guide->IsOpened(); });
    player.Wait(0.6);
    player.Look("learning guide");
    const std::string guideButton = player.Read("LearningGuideGroup/Content/Detail/Body/View/Title/Guide");
    player.Expect(guideButton.find(L10N::T::_("가이드 시작")) != std::string::npos,
                  Concat("the guide button to offer to start the guide, not '", guideButton, "'"));
    player.Click("LearningGuideGroup/Content/Detail/Body/View/Title/Guide");
    // The grant only answers the request. The target itself arrives with the push, as the new
    // skill levels do in Research.
    player.WaitUntil("the choice granted", [&] { return world.TimesGranted("SelectTargetTitle") == 1; });
    world.Push(Messages::TargetTitle{.TitleId = "first_house"});
    // The message waited for next is built from the target's name, so the target has to be there
    // first.
    player.WaitUntil("the target", [] { return LearningGuideSystem::Instance()->TargetAdvice() != nullptr; });
    player.WaitFor(Player::Label(
        L10N::T::_("목표가 {0:으로} 설정되었습니다.", LearningGuideSystem::Instance()->TargetAdvice()->Name())));
    player.Wait(0.6);
    player.Look("target chosen");
    OpenSkillFromLesson(player);
    // The skill screen is closed and opened again, so the tag is looked for on a fresh view of the
    // categories.
    Close(player);
    OpenSkills(player);
    auto* tag = UIManager::FindScript<SkillGroup>()->GetCategoryTransform(Category::Constructing)->Find("Tag");
    player.Expect(tag && tag->IsActive(), "the target's category tagged on the skill screen");
    player.Look("tagged");
    player.Click(CategoryNode(Category::Constructing));
    player.WaitFor(P(Pages, "Categories/Info/Info/Body"));
    // The tag stands in the title, which a portrait phone does not show, so it is waited for only
    // where there is a title.
    if (player.Find(P(Pages, "Categories/Info/Info/Head"))) player.WaitFor(P(Pages, "Categories/Info/Info/Head/Tag"));
    player.Wait(0.6);
    // The tag shows now, so where there is a title the name's distance is measured from the tag
    // and not from the title's edge.
    ExpectInfoLaidOut(player);
    player.Look("tagged category");
}

/// A subject's row in the open learning guide.
const Node& SubjectRow(Player& player, const Logic::LearningGuide::Advice& subject) {
    // Rows are matched by the subject's address, so pass the very object that the statistics hold
    // and not a copy. The search is repeated until the row exists, and the node belongs to the
    // guide's scene, so callers click it at once and do not keep it.
    const Node* found = nullptr;
    player.WaitUntil(Concat("the row of ", subject.Id), [&] {
        for (auto* row : UIManager::FindScript<LearningGuideGroup>()->GetNode()->GetAllInChildren<SubjectItemWidget>())
            if (row->Subject == &subject) found = row->GetNode();
        return found != nullptr;
    });
    return *found;
}

/// Another subject while a target is set asks first, and a declined change keeps the target; the target's own button
/// cancels it once the server grants that.
void ChangeAndCancelTarget(Player& player) {
    // The declined change comes first because it must leave the target in place for the cancelling
    // that follows. Nothing is pushed here: the target has to go by the cancel request alone.
    player.Step("asked before another subject replaces the learning target, and cancelling the target");
    Close(player);
    OpenSkills(player);
    player.Click(P(Pages, "Categories/Guide"));
    auto* guide = UIManager::FindScript<LearningGuideGroup>();
    player.WaitUntil("the learning guide", [guide] { return guide->IsOpened(); });
    player.Wait(0.6);
    auto statistics = StatisticsSystem::Instance();
    const auto* house = statistics->GetAdvice("first_house");
    const auto* harvest = statistics->GetAdvice("first_harvest");
    // Compared by address, as the target and the statistics share one object for a subject.
    player.Expect(house && harvest && LearningGuideSystem::Instance()->TargetAdvice() == house, "the house targeted");
    constexpr std::string_view button = "LearningGuideGroup/Content/Detail/Body/View/Title/Guide";
    player.Click(SubjectRow(player, *harvest));
    // The target's own button offers to cancel, so the words to start the guide show that the
    // guide has moved on to the harvest.
    player.WaitUntil("the harvest shown",
                     [&] { return player.Read(button).find(L10N::T::_("가이드 시작")) != std::string::npos; });
    // Another subject than the target: its lines stand at the rank learned so far, with no arrow to click.
    const std::string rank = L10N::T::_("랭크");
    // With nothing learned the pattern gives "랭크 0/1" and "랭크 0/2": the rank reached, then the
    // rank that the line asks for.
    ExpectLessonLines(player, false,
                      {L10N::T::Format(L10N::T::_("{0} {1}/{2}"), rank, 0, 1),
                       L10N::T::Format(L10N::T::_("{0} {1}/{2}"), rank, 0, 2)});
    player.Look("harvest lessons");
    // The information mark after the subject's name opens its hints.
    const auto marks = player.WaitFor("LearningGuideGroup/Content/Detail/Body/View/Title").GetAllInChildren<LinkIcon>();
    player.Expect(!marks.empty(), "an information mark after the subject's name");
    player.Click(*marks.front()->GetNode());
    auto* hints = UIManager::Popup()->FindTooltip<SimpleTextListPopup>();
    player.WaitUntil("the subject's hints", [hints] { return hints->IsVisible(); });
    player.WaitFor(Player::Label(harvest->GetHints().front()));
    player.Wait(0.4);
    player.Look("subject hints");
    // The hints are put away again, so the click that follows reaches the guide's button and not
    // the tooltip.
    player.Press(KeyCode::Escape);
    player.WaitUntil("the hints put away", [hints] { return !hints->IsVisible(); });
    player.Click(button);
    // The box may not exist yet when this is polled, so it is checked before it is asked.
    const auto asking = [] { return UIManager::GetMessageBox() && UIManager::GetMessageBox()->IsShow(); };
    player.WaitUntil("the question whether to change the target", asking);
    // Built from the same pattern and names as the box's own text, because the whole question is
    // compared and not searched. The running target comes first and the wanted one second.
    const std::string question =
        L10N::T::_("현재 {0} 목표가 진행 중입니다.\n{1:으로} 변경 하시겠습니까?", house->Name(), harvest->Name());
    player.Expect(player.Read("MessageBox/MainText") == question,
                  Concat("the question to name both subjects, not '", player.Read("MessageBox/MainText"), "'"));
    player.Wait(0.4);
    player.Look("change target asked");
    // Declined with the box's labelled button, since Space is the key that confirms.
    player.Click(Concat("MessageBox/", Player::Label("취소")));
    player.WaitUntil("the question gone", [&] { return !asking(); });
    player.Wait(0.5);
    // Read after a pause, so a change that arrived late in spite of the refusal would be seen.
    player.Expect(LearningGuideSystem::Instance()->TargetAdvice() == house,
                  "the target kept when the change is declined");

    // The guide still shows the harvest, whose button would ask again. The house must be chosen
    // before the button offers to cancel.
    player.Click(SubjectRow(player, *house));
    player.WaitUntil("the target's button to cancel it",
                     [&] { return player.Read(button).find(L10N::T::_("가이드 취소")) != std::string::npos; });
    player.Click(button);
    // The name comes from the pointer taken at the start, as the target itself may already be
    // gone.
    player.WaitFor(Player::Label(L10N::T::_("{0} 가이드가 취소되었습니다.", house->Name())));
    player.WaitUntil("no target", [] { return LearningGuideSystem::Instance()->TargetAdvice() == nullptr; });
    player.Wait(0.4);
    player.Look("target cancelled");
}

/// The target reached: its title's button now claims the reward, which the reward popup shows with its button.
void ClaimTarget(Player& player, Online::OnlineWorld& world) {
    player.Step("claiming the reward of the learning target once it is reached");
    // Progress 1.0 makes the title achieved, and its place among the remaining rewards makes the
    // reward one that can be claimed. The wait below asks for both.
    world.Push(Messages::AdvisorTargets{.Titles = {{"homesteader", 1.0f}}, .RemainingRewards = {"homesteader"}});
    player.WaitUntil("the target reached", [] {
        const auto* state = LearningGuideSystem::Instance()->GetAchievementState("homesteader");
        return state && state->Achieved() && state->CanReward;
    });
    Close(player);
    OpenSkills(player);
    player.Click(P(Pages, "Categories/Guide"));
    auto* guide = UIManager::FindScript<LearningGuideGroup>();
    player.WaitUntil("the learning guide", [guide] { return guide->IsOpened(); });
    player.Wait(0.6);
    // No row is chosen first, so the guide has to open on the subject whose reward is due for this
    // button to claim it.
    player.Click("LearningGuideGroup/Content/Detail/Body/View/Title/Guide");
    // Looked up on each call, because the popup need not exist until the claim brings it up.
    const auto popup = [] { return ReceiveRewardsPopup::Queue(); };
    player.WaitUntil("the reward popup", [&] { return popup() && popup()->IsVisible(); });
    // The popup and the grant are waited for separately, so a popup shown without a granted claim
    // does not pass.
    player.WaitUntil("the reward claimed", [&] { return world.TimesGranted("ReceiveAdvisorReward") == 1; });
    player.Wait(0.6);
    player.Look("target reward");
    player.Press(KeyCode::Space);
    player.WaitUntil("the reward popup closed by its button", [&] { return !popup()->IsVisible(); });
}

} // namespace

JOURNEY(online_skills) {
    // The world has to be serving before the player sets out for the island, as the road there
    // already goes through it.
    Online::OnlineWorld world(Online::Fixture::Named("skills"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    // Hooked only once the island is reached, so nothing sent on the way is kept. Declared after
    // the world, it is destroyed first and leaves the connection while the world still stands.
    auto requests = std::make_unique<SkillRequests>();
    OpenSkills(player);
    player.Look("categories");
    // The order matters, as each step starts from what the last one left: Research leaves the
    // category chosen for Learn, Learn the level that Unlearn takes back, and ChooseTarget the
    // target that is then changed and cancelled.
    Research(player, world, *requests);
    Learn(player, *requests);
    Unlearn(player, *requests);
    Prompt(player, world);
    ChooseTarget(player, world);
    ChangeAndCancelTarget(player);
    ClaimTarget(player, world);
}

} // namespace Tarvish::Testing
