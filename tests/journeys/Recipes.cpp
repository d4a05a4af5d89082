// The recipe selector on the creative island: its categories, a blueprint found by name, and its panel.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "journeys/Journey.h"
#include "support/client/journey/Road.h"
#include "ui/toolkit/text/TesselText.h"

namespace Tarvish::Testing {

// The steps share one open selector, and each starts from the list that the one before it left, so
// their order matters.
JOURNEY(recipes) {
    Road::ReachIsland(player);

    player.Step("opening the selector from the menu");
    Road::ChooseFromMenu(player, "Craft");
    player.WaitFor("RecipeSelectorGroup/Content/Categories");
    player.WaitFor(Player::Label("전체"));
    player.Expect(player.Find(Player::Label("제작법이나 건설법을 선택하세요")), "no entry chosen at first");
    player.Look("selector");

    player.Step("choosing categories");
    player.Click(Player::Label("주거"));
    player.WaitFor(Player::Label("조립식 집"));
    player.Click(Player::Label("울타리와 길"));
    player.WaitFor(Player::Label("나무 울타리"));
    // Checked once, without waiting, so the wait for the fence must come first: it shows that the
    // list has switched category.
    player.Expect(!player.Find(Player::Label("조립식 집")), "only the category's entries");
    player.Look("category");

    player.Step("finding a blueprint by name");
    player.Click(Player::Label("전체"));
    player.WaitFor(Player::Label("표지판"));
    player.Click("RecipeSelectorGroup/Content/Recipes/Search");
    player.Type(L10N::T::_("천막"));
    // The sign's name does not match the typed one, so its staying shows that typing alone filters
    // nothing; Return below then makes it go.
    player.Expect(player.Find(Player::Label("표지판")), "the list filters only when the search is submitted");
    player.Press(KeyCode::Return);
    player.WaitUntilGone(Player::Label("표지판"));
    // The path is limited to the list because the same word now stands in the search field as
    // well.
    player.Click(Concat("RecipeSelectorGroup/Content/Recipes/List/", Player::Label("천막")));
    // On the creative island a blueprint opens the build panel in place of the recipe panel.
    player.WaitFor(Concat("RecipeSelectorGroup/Content/Detail/", Player::Label("하룻밤 비를 피하기에 충분합니다.")));
    const std::string panel = player.Read("RecipeSelectorGroup/Content/Detail");
    player.Expect(panel.find(TesselText::StripSymbols(L10N::T::_("천막"))) != std::string::npos,
                  Concat("the panel to name the tent, not ", panel));
    player.Look("found");

    player.Step("searching for nothing");
    // The sign's return proves the last filter gone before the next one is typed.
    player.Click("RecipeSelectorGroup/Content/Recipes/Search/Clear");
    player.WaitFor(Player::Label("표지판"));
    player.Click("RecipeSelectorGroup/Content/Recipes/Search");
    player.Type("zzzz");
    player.Press(KeyCode::Return);
    player.WaitFor(Player::Label("검색 결과가 없습니다"));
    // A search without results also drops the tent chosen before, so the first step's prompt comes
    // back.
    player.WaitFor(Player::Label("제작법이나 건설법을 선택하세요"));

    player.Step("emptying the search by Escape");
    // This Escape empties the field but leaves the selector open, as the checks below still read
    // its list.
    player.Press(KeyCode::Escape);
    player.WaitUntil("the field emptied", [&] {
        return player.Read("RecipeSelectorGroup/Content/Recipes/Search").find("zzzz") == std::string::npos;
    });
    player.WaitFor(Player::Label("표지판"));
    player.Expect(!player.Find(Player::Label("검색 결과가 없습니다")), "the whole list again under an empty field");
    player.Look("search_emptied");

    player.Step("closing");
    player.Click("RecipeSelectorGroup/Title/Close");
    player.WaitUntilGone("RecipeSelectorGroup/Content/Categories");
    Road::ReturnToTitle(player);
}

} // namespace Tarvish::Testing
