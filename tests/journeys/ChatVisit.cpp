// Chat between two devices on a local network: `chat_visit` starts its host, `chat_host`, on the other interface, and
// the two take their cues from files beside the host's data. Lines cross with their age, bubbles go after their time,
// the flood limit holds a sixth line back, dictated markup shows as plain words, a phrase that an English-speaking
// visitor says into the speak button reaches the host as a dictated line, and a hidden tab stays hidden.
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/app/Application.h"
#include "engine/app/Handset.h"
#include "engine/audio/SpeechRecognizer.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/Files.h"
#include "journeys/Bubbles.h"
#include "journeys/Journey.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/client/journey/Visiting.h"
#include "support/engine/Handsets.h"
#include "support/engine/SpokenPhrase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/chat/ChatBubble.h"
#include "ui/screens/chat/ChatBubbleGroup.h"
#include "ui/screens/chat/ChatLineList.h"
#include "ui/screens/chat/ChattingGroup.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/screens/chat/ChattingLineBase.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIPanel.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

namespace fs = std::filesystem;
using Logic::Social::ChatStruct;
using Shared::Chat::ChannelType;

const Road::Castaway Host{.Name = "Robin", .Island = 1};
const Road::Castaway Visitor{.Name = "Friday", .Island = 0};

constexpr double LongPatience = 240;
constexpr int FloodLines = SocialSystem::CheckCurrentChatCount + 1;
constexpr auto Dictated = "[b]말로[/b] 했어요";
constexpr auto DictatedPlain = "말로 했어요";
/// What the visitor's microphone hears.
constexpr auto Spoken = "hello world";

/// Files beside the host's data that one game writes and the other waits for.
class Calls {
public:
    /// The host's data folder lies in that folder, which the visitor knows as the host device's.
    Calls(Player& player, fs::path folder, OtherGame* other = nullptr)
        : _player(player), _folder(std::move(folder)), _other(other) {}

    void Give(std::string_view call) const {
        _player.Expect(!Files::Write(_folder / call, ""), "to be able to call across");
    }
    bool Has(std::string_view call) const { return fs::exists(_folder / call); }
    void Await(std::string_view call) const {
        _player.WaitUntil(
            Concat("the call ", call),
            [&] {
                _player.Expect(!_other || !_other->HasEnded(), "the other game to go on");
                return fs::exists(_folder / call);
            },
            LongPatience);
    }

private:
    Player& _player;
    fs::path _folder;
    OtherGame* _other;
};

/// The other player's lines that the chat list holds, as shown.
std::vector<std::string> HeardTexts() {
    std::vector<std::string> texts;
    for (const auto& line : SocialSystem::Instance()->ChattingList())
        if (line->EntityId != GameManager::PlayerId && line->EntityId != SocialSystem::SystemEntityId)
            texts.push_back(line->FindText());
    return texts;
}

bool Heard(std::string_view text) {
    const auto texts = HeardTexts();
    return std::ranges::find(texts, text) != texts.end();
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

/// Types the line into the chat window and sends it, as a player does.
void SayInWindow(Player& player, std::string_view text) {
    Road::OpenChat(player);
    if (player.IsMobile() && !player.Find("ChattingGroup/Main/Input/Field")->Get<UIInput>()->IsSelected())
        player.Click("ChattingGroup/Main/Input/Field");
    player.Type(text);
    player.Press(KeyCode::Return);
    player.Wait(0.05);
}

/// Says a line as a player does in a hurry: Enter, the words, Enter, with no pause between the keys, so that a burst
/// of lines fits in the flood limit's window however slowly the frames run.
void SayQuickly(Player& player, std::string_view text) {
    if (player.IsMobile()) {
        Road::OpenChat(player);
        if (!player.Find("ChattingGroup/Main/Input/Field")->Get<UIInput>()->IsSelected())
            player.Click("ChattingGroup/Main/Input/Field");
    } else if (UIManager::FindScript<ChattingGroup_PC>()->Visibility != ChattingGroup_PC::ChatVisibility::Full) {
        player.Hold(KeyCode::Return, player.FrameSeconds / 2);
    }
    player.Type(text);
    player.Hold(KeyCode::Return, player.FrameSeconds / 2);
}

using Bubbles::BubbleOf;

/// The bubble shows over the speaker and goes when its five seconds are up, not much later and not before.
void ExpectBubbleToPass(Player& player, const std::string& entityId, std::string_view picture) {
    player.WaitUntil("the speaker's bubble", [&] { return BubbleOf(entityId); }, LongPatience);
    const double shown = Time::Now();
    player.Look(picture);
    player.WaitUntil("the bubble to go", [&] { return !BubbleOf(entityId); }, 10);
    const double lasted = Time::Now() - shown;
    player.Expect(lasted > 3.5 && lasted < 6.5, Concat("the bubble to last five seconds, not ", lasted));
}

/// Whether the node is the widget or lies within it.
bool Within(const Node* node, const Node& widget) {
    for (; node; node = node->Parent())
        if (node == &widget) return true;
    return false;
}

/// A visitor who speaks close by puts a bubble over their head, where the ring of what the player touches may stand:
/// the ring is drawn over the bubble, and each of its entries takes the tap on it.
void ExpectRingOverBubble(Player& player, const std::string& speaker) {
    player.Step("touching the visitor while their bubble shows");
    // The phone's chat, left open by the host's greeting, covers the island.
    if (player.IsMobile() && player.Find("ChattingGroup/Main")) CloseChat(player);
    player.WaitUntil("the visitor's bubble", [&] { return BubbleOf(speaker); }, 10);
    const Node& figure = *PlayerManager::Instance()->GetPlayer(speaker)->GetNode();
    player.ClickAt(Ring::PointOn(player, figure, Vector2(MainCamera::WorldToScreenPos(figure.Position()))));
    player.WaitUntil("the visitor's ring", [] { return !Ring::Shown().empty(); });
    player.Wait(0.3);
    player.Look("ring_by_bubble");
    player.Expect(BubbleOf(speaker) != nullptr, "the bubble still over the visitor by their ring");
    Node& group = *UIManager::FindScript<InteractionGroup>()->GetNode();
    const int ring = UIPanel::Find(&group)->GetDepth();
    const int bubbles = UIPanel::Find(UIManager::FindScript<ChatBubbleGroup>()->GetNode())->GetDepth();
    player.Expect(ring > bubbles, Concat("the ring (", ring, ") drawn over the bubbles (", bubbles, ")"));
    // On the PC the ring's selector takes what falls on its entries, and chooses the one under the pointer.
    for (const auto code : Ring::Shown()) {
        const Node* taken = EventCamera::Raycast(Player::CenterOf(*Ring::Entry(code)->GetNode()));
        player.Expect(Within(taken, group), Concat("the ring taking a tap on its entry ", EnumName(code), ", not ",
                                                   taken ? taken->Path() : std::string("the world")));
    }
    InteractionSystem::Instance()->SetInteractionTarget(std::nullopt);
}

/// The tab of the island's channel, hidden from the one-line chat (mobile) or the all-channel view (PC).
void HideIslandTab(Player& player) {
    player.Step("hiding the island's tab");
    Road::OpenChat(player);
    player.Click(player.IsMobile() ? "ChattingGroup/Main/Header/Hide" : "ChattingGroup/Window/Bar/Options/Hide");
    player.Wait(0.3);
    player.Expect(SocialSystem::Instance()->ChannelInfo.IsHidden(ChannelType::Region), "the island's channel hidden");
    player.Look("tab_hidden");
    CloseChat(player);
    player.Wait(1);
}

/// Taps the speak button, as an English-speaking player does who then says the phrase; in Korean there is none.
void SpeakIntoTheChat(Player& player, const Calls& calls) {
    Road::OpenChat(player);
    Node* input = player.Find(player.IsMobile() ? "ChattingGroup/Main/Input" : "ChattingGroup/Window/Input");
    Node* speak = input ? input->Find("Speak") : nullptr;
    if (speak && speak->IsActive()) {
        player.Step("saying a phrase into the speak button");
        player.Wait(SocialSystem::CheckCurrentChatSeconds + 1);
        player.Point(Player::CenterOf(*speak), true);
        player.Wait(0.2);
        player.Point(Player::CenterOf(*speak), false);
        player.WaitUntil("the own spoken line", [] {
            return std::ranges::any_of(SocialSystem::Instance()->ChattingList(),
                                       [](const auto& line) { return line->FindText() == Spoken; });
        });
        calls.Give("by_voice");
    }
    CloseChat(player);
    calls.Give("visitor_spoke");
}

} // namespace

JOURNEY(chat_host) {
    const Calls calls(player, Files::DataFolder().parent_path());
    Road::ReachIsland(player, Host);
    player.KeepsRealTime = true;
    calls.Give("host_landed");

    player.Step("meeting the visitor");
    calls.Await("visitor_landed");
    player.WaitUntil("the visitor", [] { return Companion(); }, LongPatience);
    const std::string visitor = Companion()->EntityId;
    SayInWindow(player, "어서 와, 프라이데이");
    calls.Give("host_spoke");

    player.Step("hearing the visitor");
    player.WaitUntil("to hear the visitor", [] { return Heard("반가워요"); }, LongPatience);
    ExpectBubbleToPass(player, visitor, "visitor_bubble");

    player.Step("being flooded");
    calls.Await("visitor_flooded");
    ExpectRingOverBubble(player, visitor);
    player.Wait(2);
    const auto heard = HeardTexts();
    const auto floods =
        std::ranges::count_if(heard, [](const std::string& text) { return text.starts_with("flood "); });
    player.Expect(floods == SocialSystem::CheckCurrentChatCount,
                  Concat("five of the visitor's six quick lines, not ", floods));
    player.Expect(!Heard(Concat("flood ", FloodLines)), "the sixth line held back");

    player.Step("hearing a dictated line");
    player.WaitUntil("the dictated line", [] { return Heard(DictatedPlain); }, LongPatience);
    Road::OpenChat(player);
    player.Wait(0.3);
    const std::string rows = Road::ChatRows();
    player.Expect(rows.find(DictatedPlain) != std::string::npos && rows.find("[b]") == std::string::npos,
                  "the dictated line as plain words");
    player.Look("dictated_line");
    CloseChat(player);

    player.Step("hearing what the visitor said");
    calls.Await("visitor_spoke");
    if (calls.Has("by_voice")) {
        player.WaitUntil("the spoken line", [] { return Heard(Spoken); }, LongPatience);
        player.Expect(std::ranges::any_of(SocialSystem::Instance()->ChattingList(),
                                          [](const auto& line) {
                                              return line->FindText() == Spoken &&
                                                     line->MsgType() == ChatStruct::ChatMsgType::Dictation;
                                          }),
                      "the spoken line as a dictated one");
        Road::OpenChat(player);
        player.Wait(0.3);
        player.Look("spoken_line");
        CloseChat(player);
    }
    calls.Give("host_done");
    player.WaitUntil("to be asked to quit", Application::IsQuitRequested, LongPatience);
}

JOURNEY(chat_visit) {
    Speech::FeedRecording(SpokenPhrase(Spoken, Files::DataFolder()));
    // The visitor lets the game use the phone's microphone when the speak button asks.
    if (player.IsMobile()) Handset::Install(std::make_unique<AllowingHandset>());
    HostDevice host(player, {"chat_host", "--interface", player.IsMobile() ? "pc" : "mobile", "--locale", "ko_KR"});
    const Calls calls(player, HostDevice::Folder(), &host.Game);
    Road::ReachIsland(player, Visitor);
    player.KeepsRealTime = true;

    calls.Await("host_landed");
    VisitByFinder(player, Host.Name);
    player.WaitUntil("the host", [] { return Companion(); }, LongPatience);
    const std::string hostId = Companion()->EntityId;
    calls.Give("visitor_landed");

    player.Step("hearing the host");
    calls.Await("host_spoke");
    player.WaitUntil("to hear the host", [] { return Heard("어서 와, 프라이데이"); }, LongPatience);
    ExpectBubbleToPass(player, hostId, "host_bubble");
    Road::OpenChat(player);
    player.Wait(0.3);
    const std::string rows = Road::ChatRows();
    player.Expect(rows.find("어서 와, 프라이데이") != std::string::npos &&
                      rows.find(L10N::T::_("방금")) != std::string::npos,
                  "the host's line with its age");
    player.Look("host_line");
    CloseChat(player);

    player.Step("greeting the host");
    SayInWindow(player, "반가워요");
    player.Wait(6);

    player.Step("flooding the island's channel");
    const double floodStarted = Time::Real();
    for (int line = 1; line <= FloodLines; ++line) SayQuickly(player, Concat("flood ", line));
    const double flooded = Time::Real() - floodStarted;
    // Slower than that, the lines are not a flood, and rightly pass.
    player.Expect(flooded < SocialSystem::CheckCurrentChatSeconds,
                  Concat("the six lines sent within the flood limit's window, not in ", flooded, " s"));
    player.WaitUntil("the flood line", [] {
        const auto& lines = SocialSystem::Instance()->ChattingList();
        return std::ranges::any_of(lines, [](const auto& line) {
            return line->EntityId == SocialSystem::SystemEntityId &&
                   line->FindText().find(L10N::T::_("너무 많은 메시지를 보내 잠시 입력이 제한됩니다.")) !=
                       std::string::npos;
        });
    });
    player.Look("flood_line");
    CloseChat(player);
    calls.Give("visitor_flooded");

    player.Step("dictating a line");
    // The limit holds while refused attempts keep coming; a quiet moment lifts it.
    player.Wait(SocialSystem::CheckCurrentChatSeconds + 1);
    SocialSystem::Instance()->Say(Dictated, true);
    player.WaitUntil("the own dictated line", [] {
        return std::ranges::any_of(SocialSystem::Instance()->ChattingList(),
                                   [](const auto& line) { return line->FindText() == DictatedPlain; });
    });
    SpeakIntoTheChat(player, calls);
    calls.Await("host_done");

    player.Step("going home");
    Road::ReturnToTitle(player);
    Road::ReachIsland(player);
    HideIslandTab(player);
    player.Step("coming back");
    Road::ReturnToTitle(player);
    Road::ReachIsland(player);
    player.Expect(SocialSystem::Instance()->ChannelInfo.IsHidden(ChannelType::Region), "the tab still hidden");
    Road::OpenChat(player);
    player.Look("tab_still_hidden");
    CloseChat(player);

    host.Game.AskToQuit();
    player.WaitUntil("the host to end", [&] { return host.Game.HasEnded(); }, LongPatience);
    Speech::FeedRecording({});
    if (player.IsMobile()) Handset::Install(nullptr);
}

} // namespace Tarvish::Testing
