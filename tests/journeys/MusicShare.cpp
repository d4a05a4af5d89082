// Shared music sheets against the online test world: a published sheet shows how many follow it, and once its count
// could not be fetched the row shows the name alone and the next look asks again; the player publishes another, which
// goes to the island's chat as a link and is listed as shared, and imports a third from a link in another player's line
// after saying yes, which the list then holds.
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "journeys/Journey.h"
#include "logic/social/ChatStruct.h"
#include "net/messages/social/Chat.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChattingLineBase.h"
#include "ui/screens/music/MusicEditorGroup.h"
#include "ui/screens/music/MusicNodeWidget.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

constexpr auto SharedByWren = "ui://Music/Import/sheet-wren";

int Heard(const std::vector<std::string>& heard, std::string_view record) {
    return static_cast<int>(std::ranges::count(heard, std::string(record)));
}

/// The text of a shown row of the music list.
std::string TextOf(const MusicNodeWidget& row) {
    const Node* text = row.GetNode()->Find("Text");
    const auto* label = text ? text->GetInChildren<UILabel>() : nullptr;
    return label ? label->GetText() : std::string();
}

/// The shown row of the music list whose name begins so.
MusicNodeWidget* Row(std::string_view name) {
    for (MusicNodeWidget* row : Scene::FindAll<MusicNodeWidget>())
        if (TextOf(*row).starts_with(name)) return row;
    return nullptr;
}

std::string RowText(std::string_view name) {
    const MusicNodeWidget* row = Row(name);
    return row ? TextOf(*row) : std::string();
}

/// The chat window's line that holds the text.
ChattingLineBase* ChatLine(std::string_view text) {
    for (ChattingLineBase* line : Scene::FindAll<ChattingLineBase>())
        if (line->GetTextLabel().GetText().find(text) != std::string::npos) return line;
    return nullptr;
}

/// Opens the music screen from the menu: the PC grid's entry; on a phone the banner under the menu, both only on an
/// online island.
void OpenMusicScreen(Player& player) {
    Road::ChooseFromMenu(player,
                         player.IsMobile() ? "MenuListGroup/" + Player::Label("악기연주") : "MenuListGroup/Music");
    player.WaitFor("MusicEditorGroup/Content/List/Head/New");
}

void CloseMusicScreen(Player& player) {
    if (player.IsMobile())
        player.Click("MusicEditorGroup/Title/Close");
    else
        player.Press(KeyCode::Escape);
    player.WaitUntilGone("MusicEditorGroup/Content/List/Head/New");
}

void CloseChat(Player& player) {
    if (player.IsMobile()) {
        player.Click("ChattingGroup/Main/Header/Close");
        player.WaitUntilGone("ChattingGroup/Main");
    } else {
        // Enter on an empty line shrinks the window.
        player.Press(KeyCode::Return);
        player.Wait(0.2);
    }
}

bool Says(const Player& player, std::string_view text) {
    return player.Read().find(text) != std::string::npos;
}

} // namespace

JOURNEY(online_music_share) {
    Online::OnlineWorld world(Online::Fixture::Named("music_share"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("opening the music screen, where the published sheet's count cannot be fetched");
    OpenMusicScreen(player);
    player.WaitUntil("the two sheets", [] { return Row("Morning Tune") && Row("Harbour Song"); });
    player.WaitUntil("the server's refusal of the count",
                     [&] { return Says(player, world.Say("악보를 불러올 수 없습니다.")); });
    player.Expect(RowText("Harbour Song").find("icon_share") == std::string::npos,
                  Concat("Harbour Song's row without a count, not '", RowText("Harbour Song"), "'"));

    player.Step("seeing who follows the published sheet on the next look");
    CloseMusicScreen(player);
    OpenMusicScreen(player);
    player.WaitUntil("Harbour Song's three followers",
                     [] { return RowText("Harbour Song").find("] 3") != std::string::npos; });
    player.Look("followers");

    player.Step("publishing a sheet");
    player.ClickAt(Player::CenterOf(*Row("Morning Tune")->GetNode()->Find("Share")));
    const std::string ok = "MessageBox/" + Player::Label("확인");
    player.WaitFor(ok);
    player.Look("publish_asked");
    player.Click(ok);
    const std::string toChat = Concat("ConfirmPopup/", Player::Label("지역 채팅 이동"));
    player.WaitFor(toChat);
    player.Wait(0.5);
    player.Look("published");

    player.Step("going to the island's chat, where the link reads as written");
    player.Click(toChat);
    player.WaitUntilGone("MusicEditorGroup/Content/List/Head/New");
    player.WaitUntil("the player's own link in the chat", [&] {
        const ChattingLineBase* line = ChatLine(world.Say("Morning Tune 악보를 공유합니다."));
        // The line shows at once on its way; the chat server saying it back makes it said.
        return line && line->GetNode()->IsActive() &&
               line->First()->SendState == Logic::Social::ChatStruct::Delivery::Said;
    });
    player.Look("published_in_chat");
    CloseChat(player);
    OpenMusicScreen(player);
    player.WaitUntil("Morning Tune listed as shared, followed by nobody yet",
                     [] { return RowText("Morning Tune").find("] 0") != std::string::npos; });
    player.Expect(Heard(world.ChatHeard(), "SayInExclusiveChannel") == 1, "its link said in the island's chat");

    player.Step("importing a sheet from another player's link");
    CloseMusicScreen(player);
    world.PushChat(Messages::SayInExclusiveChannel{
        .Message = {.EntityId = "online-wren",
                    .Body =
                        Messages::RadioLink{.Text = "Sea Shanty",
                                            .Link = Concat("icon=icon_music_small, color=FF7E29, link=", SharedByWren)},
                    .Speaker = Messages::RadioId{"Wren", 3}},
        .ChannelType = Shared::Chat::ChannelType::Region});
    Road::OpenChat(player);
    player.WaitUntil("Wren's link in the chat", [] {
        const ChattingLineBase* line = ChatLine("Sea Shanty");
        return line && line->GetNode()->IsActive();
    });
    player.Wait(0.3);
    player.Look("shared_link");
    player.ClickAt(Player::CenterOf(*ChatLine("Sea Shanty")->GetNode()->Find("Action")));
    player.WaitFor(ok);
    player.Expect(Heard(world.FrontendHeard(), "ChangeFollowMusic") == 0, "nothing followed before the player agrees");
    player.Look("import_asked");
    player.Click(ok);
    player.WaitUntil("the import said saved",
                     [&] { return Says(player, L10N::T::_("공유받은 악보가 저장되었습니다.")); });
    player.Wait(0.5);
    player.Look("imported");
    CloseChat(player);
    OpenMusicScreen(player);
    player.WaitUntil("Sea Shanty in the list", [] { return Row("Sea Shanty") != nullptr; });
}

} // namespace Tarvish::Testing
