// The encyclopedia from the main menu: it opens on the memo tab, which lists the notes found so far, reads one and
// goes back to the list, and reads a series of notes, each inside its paper, and goes back to the series. Against the
// online world it opens on the farming tab, where a crop's entry shows its needs and masteries and takes the choice of
// one; a series there with a note still to find shows that note too small to read, in a paper of its size. A player
// who has grown no crop yet is told so on the farming tab, and the first crop recorded takes that word's place.
#include "net/messages/progression/Encyclopedia.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "logic/memos/MemoSystem.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/encyclopedia/EncyclopediaCropWidget.h"
#include "ui/screens/encyclopedia/EncyclopediaGroup.h"
#include "ui/screens/encyclopedia/EncyclopediaMemoPage.h"
#include "ui/screens/encyclopedia/EncyclopediaMemoWidget.h"
#include "ui/screens/encyclopedia/EncyclopediaSubMemoList.h"
#include "ui/screens/encyclopedia/EncyclopediaSubMemoViewer.h"
#include "ui/screens/encyclopedia/FarmingEncyclopediaPopup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <regex>

namespace Tarvish::Testing {
namespace {

using MemoType = MemoSystem::MemoType;

std::string Squashed(const std::string& text) {
    return std::regex_replace(std::regex_replace(text, std::regex("<[^>]*>|\\[[^\\]]*\\]"), ""), std::regex("\\s+"),
                              "");
}

bool Shows(const Player& player, std::string_view widget, const std::string& text) {
    return Squashed(player.Read(widget)).find(Squashed(text)) != std::string::npos;
}

EncyclopediaGroup& Encyclopedia() {
    return *UIManager::FindScript<EncyclopediaGroup>();
}

/// Opens the encyclopedia from the menu of an online island, where it starts on the farming tab.
void OpenOnline(Player& player) {
    if (player.IsMobile()) {
        Road::ChooseFromMenu(player, "Encyclopedia");
    } else {
        // Online the PC's menu holds more entries than it shows at once: its grid scrolls up to the encyclopedia.
        player.Click("MenuButton");
        player.WaitFor("Character");
        const Vector2 grid = Player::CenterOf(*player.Find("Character"));
        player.Drag(grid - Vector2(0, 200), grid + Vector2(0, 120), 0.1);
        player.Wait(0.5);
        player.Click("Encyclopedia");
    }
    player.WaitUntil("the encyclopedia", [] { return Encyclopedia().IsOpened(); });
}

/// Opens a kind of note from the strip of kinds. Upright on a phone the strip holds more kinds than it shows: its end
/// says so, and a tap there brings the rest into view.
void ChooseKind(Player& player, std::string_view kind) {
    constexpr std::string_view Strip = "EncyclopediaGroup/Content/Memos/Tabs";
    const std::string after = Concat(Strip, "/Ends/After");
    player.Wait(0.3);
    if (Screen::Height() > Screen::Width()) {
        player.Expect(player.Find(Concat(Strip, "/Ends/Before")) == nullptr, "the strip of kinds at its start");
        player.Look("encyclopedia_kinds");
        player.Click(after);
        player.WaitFor(Concat(Strip, "/Ends/Before"));
        player.Wait(0.5);
        player.Look("encyclopedia_kinds_scrolled");
    }
    player.Click(Concat(Strip, "/", Player::Label(kind)));
}

} // namespace

JOURNEY(encyclopedia) {
    Road::ReachIsland(player);
    // The loading curtain's note is one found; two more are found on the island.
    MemoSystem::SetMemoAvailable(MemoType::Fiction, 3);
    MemoSystem::SetMemoAvailable(MemoType::Fiction, 5);
    std::vector<int> found;
    const auto& flags = MemoSystem::Instance()->GetActiveMemoFlags(MemoType::Fiction);
    for (int index = 0; index < static_cast<int>(flags.size()); ++index)
        if (flags[index]) found.push_back(index);

    player.Step("opening the encyclopedia");
    Road::ChooseFromMenu(player, "Encyclopedia");
    player.WaitUntil("the encyclopedia", [] { return Encyclopedia().IsOpened(); });
    player.Wait(0.5);
    player.Expect(Encyclopedia().CategoryCount() == 0, "only the memo tab away from the online service");
    player.WaitUntil("the notes found so far",
                     [&] { return Shows(player, "EncyclopediaGroup", L10N::T::_("<em>{0}</em> 개", found.size())); });
    for (const int index : found)
        player.Expect(Shows(player, "EncyclopediaGroup/Content/Memos/Grid", Concat("#", index)),
                      Concat("note ", index));
    player.Look("encyclopedia");

    player.Step("reading a note");
    const Node* note = player.Find("EncyclopediaGroup/Content/Memos/Grid/List/View/Memo");
    player.Expect(note != nullptr, "a note to tap");
    player.ClickAt(Player::CenterOf(*note));
    const EncyclopediaMemoWidget& reader = *Encyclopedia().MemoPage()->Reader();
    player.WaitUntil("the note open", [&] { return reader.IsOpen(); });
    player.Wait(0.3);
    player.Expect(Shows(player, "EncyclopediaGroup", MemoSystem::GetMemoText(MemoType::Fiction, reader.Index())),
                  "the note's text");
    player.Look("encyclopedia_note");

    player.Step("back to the list, then the notes found on the way");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the list again", [&] { return !reader.IsOpen() && Encyclopedia().IsOpened(); });
    // Away from the online service every note of the server's kinds counts as found, listed under its series.
    ChooseKind(player, "기타");
    const auto* series = MemoSystem::Instance()->GetSubMemos(MemoType::Collect);
    player.Expect(series && series->size() == 1 && series->front().Indexes.size() == 2,
                  "the two notes of the castaway's notebook in one series");
    player.WaitUntil("the castaway's notebook, both of it", [&] {
        const std::string shown = player.Read("EncyclopediaGroup/Content/Memos/Series");
        return shown.find(Concat(series->front().Title, "    2 / 2")) != std::string::npos;
    });
    player.Look("encyclopedia_series");

    player.Step("reading the notebook, and back to its series");
    const auto* notebook = Encyclopedia().GetNode()->GetInChildren<EncyclopediaSubMemoNode>();
    player.Expect(notebook != nullptr, "the notebook's line to tap");
    player.ClickAt(Player::CenterOf(*notebook->GetNode()));
    const EncyclopediaSubMemoViewer& pages = *Encyclopedia().MemoPage()->SeriesReader();
    player.WaitUntil("the notebook open", [&] { return pages.IsOpen(); });
    player.Wait(0.3);
    for (const int id : series->front().Indexes)
        player.Expect(Shows(player, "EncyclopediaGroup", MemoSystem::GetMemoText(MemoType::Collect, id)),
                      Concat("the text of the notebook's note ", id));
    // Each note's text keeps its margin inside its paper, however tall the text made the paper.
    for (const auto* page : pages.GetNode()->GetAllInChildren<EncyclopediaSubMemoTextNode>()) {
        const Node& text = *page->GetNode()->Find("Text");
        const float top = page->GetNode()->Get<UIWidget>()->LocalBox().Max.y;
        const float margin = top - text.LocalPosition().y;
        const float bottom = text.LocalPosition().y - text.Get<UIWidget>()->GetHeight() * text.LocalScale().y;
        player.Expect(margin > 15 && bottom > page->GetNode()->Get<UIWidget>()->LocalBox().Min.y,
                      Concat("a note's text within its paper, ", margin, " below its top"));
    }
    player.Look("encyclopedia_notebook");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the series again", [&] {
        return !pages.IsOpen() && Encyclopedia().IsOpened() &&
               Shows(player, "EncyclopediaGroup/Content/Memos/Series", series->front().Title);
    });

    player.Step("away");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the encyclopedia closed", [] { return !Encyclopedia().IsOpened(); });
}

JOURNEY(online_encyclopedia) {
    // What the server knows of the player's notes: the castaway's first, not the second.
    Messages::Memos memos;
    memos.CollectedMemos[Shared::Memo::MemoType::Collect] =
        Messages::BitArray{true, false, false, false, false, false, false, false};
    Online::Fixture fixture = Online::Fixture::Named("farming_encyclopedia");
    const Messages::AnyRecord answer{Messages::Memos::CompiledType(),
                                     std::make_shared<const Messages::Memos>(std::move(memos))};
    fixture.Frontend.Replies.insert(fixture.Frontend.Replies.begin(), {.To = "GetMemos", .Answer = answer});
    Online::OnlineWorld world(std::move(fixture));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening a crop of the farming encyclopedia");
    OpenOnline(player);
    EncyclopediaCropWidget* wheat = nullptr;
    player.WaitUntil("the wheat among the crops", [&] {
        for (auto* crop : Encyclopedia().GetNode()->GetAllInChildren<EncyclopediaCropWidget>())
            if (crop->Key() == "seed_wheat") wheat = crop;
        return wheat != nullptr;
    });
    player.Wait(0.5);
    player.ClickAt(Player::CenterOf(*wheat->GetNode()));
    const auto popup = [] { return UIManager::Popup()->FindTooltip<FarmingEncyclopediaPopup>(); };
    player.WaitUntil("the crop's entry", [&] { return popup() && popup()->IsVisible(); });
    player.Wait(1);
    player.Expect(Shows(player, "FarmingEncyclopediaPopup", "110 / 220"), "its experience towards the next level");
    const auto rows = popup()->Rows();
    player.Expect(rows.size() == 2, "a row for each mastery level");
    using State = FarmingMasterySelectWidget::State;
    player.Expect(rows[0]->Options()[1]->CurrentState() == State::Selectable, "the level it has grown past open");
    player.Expect(rows[1]->Options()[0]->CurrentState() == State::Locked, "the level above it locked");
    player.Look("crop_entry");

    player.Step("the note on needs that grow with the level, from anywhere on their line");
    // Wheat needs more water, fertilizer and time as it levels: its line ends in the note's help mark, and a click on
    // the line away from the mark shows the note above it too.
    const Node& needs = *popup()->GetNode()->Find("Info");
    player.ClickAt(Player::PointOn(needs, {0.03f, 0.5f}));
    player.WaitUntil("the note shown", [&] {
        return Shows(player, "WidgetTooltipControl",
                     L10N::T::_("종자 레벨에 따라 필요한 물, 비료 및 성장 시간이 달라집니다."));
    });
    player.Look("crop_needs_note");
    // It goes by itself after ten seconds, and leaves the entry open.
    player.Wait(8);
    player.Expect(player.Find("WidgetTooltipControl") != nullptr, "the note still shown before its time");
    player.WaitUntil("the note gone in its time", [&] { return !player.Find("WidgetTooltipControl"); }, 5);
    player.Expect(popup()->IsVisible(), "the crop's entry still open");

    player.Step("choosing a mastery");
    player.ClickAt(Player::CenterOf(*rows[0]->Options()[1]->GetNode()));
    player.WaitFor(Concat("MessageBox/", Player::Label("확인")));
    player.Wait(0.4);
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    // The fixture answers only this very choice; any other would fail the journey as unexpected.
    player.WaitUntil(
        "the choice taken", [&] { return popup()->Rows()[0]->Options()[1]->CurrentState() == State::Acquired; }, 10);
    player.Expect(popup()->Rows()[0]->Options()[0]->CurrentState() == State::Unselected, "the other option set aside");
    player.Look("crop_mastered");

    player.Step("thinking better of swapping the chosen mastery");
    player.ClickAt(Player::CenterOf(*popup()->Rows()[0]->Options()[0]->GetNode()));
    player.WaitFor(Concat("MessageBox/", Player::Label("취소")));
    player.Wait(0.4);
    player.Expect(Shows(player, "MessageBox", L10N::T::_("{0} {1:lv:} 작물 특성을 변경합니다.", L10N::T::_("밀"), 5)),
                  "the swap asked about, at its price");
    player.Look("crop_mastery_swap");
    player.Click(Concat("MessageBox/", Player::Label("취소")));
    player.Wait(0.5);
    player.Expect(popup()->Rows()[0]->Options()[1]->CurrentState() == State::Acquired, "the choice kept");

    player.Step("a series of notes with one yet to be found");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the crop's entry put away", [&] { return !popup()->IsVisible(); });
    player.Click(Concat("EncyclopediaGroup/Content/Tabs/", Player::Label("메모")));
    ChooseKind(player, "기타");
    const auto* series = MemoSystem::Instance()->GetSubMemos(MemoType::Collect);
    player.Expect(series && series->size() == 1 && series->front().Indexes.size() == 2, "the castaway's notebook");
    player.WaitUntil("one of its two notes found", [&] {
        return Shows(player, "EncyclopediaGroup/Content/Memos/Series", Concat(series->front().Title, "1/2"));
    });
    const auto* notebook = Encyclopedia().GetNode()->GetInChildren<EncyclopediaSubMemoNode>();
    player.ClickAt(Player::CenterOf(*notebook->GetNode()));
    const EncyclopediaSubMemoViewer& pages = *Encyclopedia().MemoPage()->SeriesReader();
    player.WaitUntil("the notebook open", [&] { return pages.IsOpen(); });
    player.Wait(0.3);
    const auto notes = pages.GetNode()->GetAllInChildren<EncyclopediaSubMemoTextNode>();
    player.Expect(notes.size() == 2, "both notes of the notebook listed");
    const auto& found = *notes[0]->GetNode()->Find("Text")->Get<UILabel>();
    const auto& missing = *notes[1]->GetNode()->Find("Text")->Get<UILabel>();
    player.Expect(found.GetFontSize() > EncyclopediaSubMemoTextNode::InvisibleMemoFontSize &&
                      missing.GetFontSize() == EncyclopediaSubMemoTextNode::InvisibleMemoFontSize,
                  "the note found readable and the one yet to be found drawn too small to read");
    const float paper = notes[0]->GetNode()->Get<UIWidget>()->GetHeight();
    const float unread = notes[1]->GetNode()->Get<UIWidget>()->GetHeight();
    player.Expect(std::abs(paper - unread) < paper / 2, "the unread note as tall as a read one");
    player.Look("encyclopedia_note_unread");
}

JOURNEY(online_encyclopedia_first_crop) {
    // The server knows no crop of this player's yet.
    Online::OnlineWorld world(Online::Fixture::Named("landing"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("the farming tab before any crop is grown");
    OpenOnline(player);
    constexpr std::string_view NoCrops = "EncyclopediaGroup/Content/Farming/NoCrops";
    player.WaitFor(NoCrops);
    const std::string said = L10N::T::_("아직 도감에 오른 작물이 없습니다.\n씨앗을 심고 거두면 여기에 기록됩니다.");
    player.Expect(player.Read(NoCrops).find(said.substr(0, said.find('\n'))) != std::string::npos,
                  Concat("the page to say that no crop is recorded yet, not '", player.Read(NoCrops), "'"));
    player.Look("encyclopedia_no_crops");

    player.Step("the first crop recorded while the page is open");
    world.Push(Messages::FarmingEncyclopediaProgress{
        .SeedPrototypeId = "seed_wheat",
        .Data = {.CurrentExp = 40, .CurrentLevel = 1, .CurrentLevelExpThreshold = 0, .NextLevelExpThreshold = 100}});
    player.WaitUntil("the wheat on the page", [] {
        const auto crops = Encyclopedia().GetNode()->GetAllInChildren<EncyclopediaCropWidget>();
        return std::ranges::any_of(crops, [](const EncyclopediaCropWidget* crop) {
            return crop->GetNode()->IsActive() && crop->Key() == "seed_wheat";
        });
    });
    player.WaitUntilGone(NoCrops);
    player.Wait(0.3);
    player.Look("encyclopedia_first_crop");
}

} // namespace Tarvish::Testing
