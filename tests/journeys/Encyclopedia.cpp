// The encyclopedia from the main menu: it opens on the memo tab, which lists the notes found so far, reads one and
// goes back to the list.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "logic/memos/MemoSystem.h"
#include "support/client/journey/Road.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/encyclopedia/EncyclopediaGroup.h"
#include "ui/screens/encyclopedia/EncyclopediaMemoPage.h"
#include "ui/screens/encyclopedia/EncyclopediaMemoWidget.h"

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

    player.Step("back to the list, then away");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the list again", [&] { return !reader.IsOpen() && Encyclopedia().IsOpened(); });
    player.Press(KeyCode::Escape);
    player.WaitUntil("the encyclopedia closed", [] { return !Encyclopedia().IsOpened(); });
}

} // namespace Tarvish::Testing
