// The chat as it looks a little while after two players, one of them writing in Korean, have met on the island.
#include "SampleGateway.h"
#include "SampleWorld.h"
#include "Samples.h"

#include "actors/portraits/PortraitBuilder.h"
#include "app/GameManager.h"
#include "audio/speech/SpeechToText.h"
#include "core/text/L10N.h"
#include "engine/app/Handset.h"
#include "engine/audio/SpeechRecognizer.h"
#include "engine/io/Files.h"
#include "engine/scene/Frame.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "net/Connections.h"
#include "net/messages/social/Chat.h"
#include "net/messages/social/Radio.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/screens/chat/ChatBubble.h"
#include "ui/screens/chat/ChatBubbleGroup.h"
#include "ui/screens/chat/ChatInputGroup.h"
#include "ui/screens/chat/ChatRoomOption.h"
#include "ui/screens/chat/ChattingGroup.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/screens/chat/ChattingMemberNode.h"
#include "ui/screens/chat/LineChatWidget.h"
#include "ui/screens/chat/PositionSharer.h"
#include "ui/screens/chat/QuickChatSelector.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UIInput.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish::Gallery {

namespace {

using Logic::Social::ChatStruct;

struct Line {
    const char* EntityId;
    const char* Name;
    const char* Text;
};

constexpr Line Lines[] = {
    {"sample_friday", "Friday", "Anyone seen the raft I left by the rocks?"},
    {"sample_turtle", "바다거북", "아까 해변에서 봤어요! 같이 가 볼래요?"},
    {"sample_friday", "Friday", "Yes please, I'll bring the rope."},
};

void Talk() {
    SocialSystem& social = *SocialSystem::Instance();
    social.ClearChats();
    for (const Line& line : Lines) {
        auto chat = std::make_shared<ChatStruct>();
        chat->EntityId = line.EntityId;
        chat->Name = line.Name;
        chat->Body = Messages::RadioTalk{line.Text};
        chat->Type = Shared::Chat::ChannelType::Region;
        social.AddChat(std::move(chat));
    }
    social.AddSystemChat(L10N::T::_("너무 많은 메시지를 보내 잠시 입력이 제한됩니다."), L10N::T::_("시스템"), true,
                         Shared::Chat::ChannelType::Region);
}

/// As if the chat server had answered: the input takes text.
void Reachable() {
    SocialSystem::Instance()->ConnectionHelper().State = ZevorazoroConnectionHelper::ConnectState::Ready;
}

/// Ends the hold of an earlier sample, as a player lets go, with nothing heard.
void LetGoOfSpeak(Node& screen) {
    Node* speak = screen.FindDescendant("Speak");
    if (!speak || !speak->IsActiveSelf()) return;
    PointerEvents::Get(speak)->Pressed.Raise(speak, false);
    SpeechToText::OnError.Raise(7);
}

void ShowWindow(Node& screen) {
    LetGoOfSpeak(screen);
    Talk();
    Reachable();
    if (auto* window = screen.Get<ChattingGroup_PC>()) {
        // Opened as the other samples open it: once it has been closed, showing it alone leaves it out of sight.
        window->Open(Logic::Social::ChatFilterType::Region, {});
        Part<UIInput>(screen, "Field").SetValue("See you there");
    } else {
        auto& mobile = *screen.Get<ChattingGroup>();
        mobile.Open(Logic::Social::ChatFilterType::Region, {});
        Part<UIInput>(screen, "Field").SetValue("See you there");
    }
}

/// Two lines of the player's own: one the chat server has not said back yet, and one it never did.
void ShowOwnLines(Node& screen) {
    ShowWindow(screen);
    SocialSystem& social = *SocialSystem::Instance();
    const std::pair<const char*, ChatStruct::Delivery> own[] = {
        {"I'll bring the rope.", ChatStruct::Delivery::Unsent},
        {"On my way to the rocks!", ChatStruct::Delivery::Sending},
    };
    for (const auto& [text, delivery] : own) {
        auto chat = std::make_shared<ChatStruct>();
        chat->EntityId = GameManager::PlayerId;
        chat->Name = "Robin";
        chat->Body = Messages::RadioTalk{text};
        chat->SendState = delivery;
        social.AddChat(std::move(chat));
    }
    social.ChatListChanged.Raise();
}

void ShowInput(Node& screen) {
    Talk();
    Part<UIInput>(screen, "Input").SetValue("만나서 반가워요");
}

Messages::Message_ RoomLine(const char* entityId, const char* name, const char* text, double time) {
    return {
        .EntityId = entityId, .Time = time, .Body = Messages::RadioTalk{text}, .Speaker = Messages::RadioId{name, 42}};
}

/// The gallery's microphone hears a second of silence, so that the chat windows offer their speak button, as they do
/// wherever a microphone listens.
bool HearSilence() {
    constexpr std::uint32_t Rate = 16000, Bytes = Rate * 2;
    const auto words = [](std::initializer_list<std::uint32_t> values) {
        return std::string(reinterpret_cast<const char*>(values.begin()), values.size() * 4);
    };
    constexpr std::uint32_t MonoPcm = 0x0001'0001, TwoBytesOf16Bits = 0x0010'0002;
    const std::string wav = "RIFF" + words({36 + Bytes}) + "WAVEfmt " +
                            words({16, MonoPcm, Rate, Rate * 2, TwoBytesOf16Bits}) + "data" + words({Bytes}) +
                            std::string(Bytes, '\0');
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tarvish-gallery-silence.wav";
    if (Files::Write(file, wav)) return false;
    Speech::FeedRecording(file);
    return true;
}

/// A phone whose player lets the game use the microphone.
class ListeningHandset : public Handset {
public:
    void RequestPermission(std::string_view, Callback<void(bool)> done) override { done(true); }
};

/// The chat window with the speak button held. The recogniser stops at once: the gallery tells the window what it
/// would have heard. Where the recogniser does not know the language, there is no button to hold.
bool HoldSpeak(Node& screen) {
    // The rooms of the earlier samples stay on their tabs, and the group's tab asks again for its members' faces.
    const SamplePlayers players;
    ShowWindow(screen);
    SamplePlayers::Await();
    Node& speak = *Ref(screen.FindDescendant("Speak"));
    if (!speak.IsActiveSelf()) return false;
    PointerEvents& events = *PointerEvents::Get(&speak);
    Handset::Install(std::make_unique<ListeningHandset>());
    events.Pressed.Raise(&speak, true);
    Handset::Install(nullptr);
    SpeechToText::CancelSpeech();
    for (int frame = 0; frame < 10; ++frame) Frame::Step(0.05);
    return true;
}

void ShowDictationHeard(Node& screen) {
    if (!HoldSpeak(screen)) return;
    SpeechToText::OnBeginningOfSpeech.Raise();
    SpeechToText::OnRmsChanged.Raise(7.5f);
    SpeechToText::OnPartialResult.Raise("shall we build the bridge tonight");
    for (int frame = 0; frame < 6; ++frame) Frame::Step(0.05);
}

void ShowDictationAlert(Node& screen) {
    if (!HoldSpeak(screen)) return;
    SpeechToText::OnError.Raise(7); // Nothing was made of what was heard.
    for (int frame = 0; frame < 4; ++frame) Frame::Step(0.05);
}

/// Two rooms as the chat server announces them: a group of three that talks, and one that only the player is left in.
void Rooms() {
    if (GameManager::PlayerId.empty()) GameManager::PlayerId = "sample_me";
    auto& chat = Connections::Zevorazoro();
    const double now = Connections::Frontend().GetPredictedServerTime();
    chat.Handle(Messages::Conversation{
        .Id = "sample_group",
        .Messages = {RoomLine("sample_friday", "Friday", "Shall we build the bridge tonight?", now - 600),
                     RoomLine("sample_turtle", "바다거북", "좋아요, 나무는 제가 모을게요!", now - 240),
                     RoomLine("sample_friday", "Friday", "I'll bring the ropes.", now - 20)},
        .EntityIds = {GameManager::PlayerId, "sample_friday", "sample_turtle", "sample_mira", "sample_hana"},
        .Notification = true});
    chat.Handle(
        Messages::Conversation{.Id = "sample_empty", .EntityIds = {GameManager::PlayerId}, .Notification = false});
}

/// A group room of five, whose faces the gateway gives.
void ShowRoom(Node& screen) {
    const SamplePlayers players;
    Talk();
    Reachable();
    Rooms();
    const auto room = SocialSystem::Instance()->GetConversation("sample_group");
    if (auto* window = screen.Get<ChattingGroup_PC>())
        window->Open(room);
    else
        screen.Get<ChattingGroup>()->Open(room);
    SamplePlayers::Await();
    for (int frame = 0; frame < 3; ++frame) Frame::Step(0.05);
}

/// Every channel and room at once, with the choice of where a line goes beside the input, and the group's faces on
/// its tab.
void ShowAllChannels(Node& screen) {
    const SamplePlayers players;
    Talk();
    Reachable();
    Rooms();
    if (auto* window = screen.Get<ChattingGroup_PC>())
        window->Open(Logic::Social::ChatFilterType::All, {});
    else
        screen.Get<ChattingGroup>()->Open(Logic::Social::ChatFilterType::System, {});
    SamplePlayers::Await();
    for (int frame = 0; frame < 3; ++frame) Frame::Step(0.05);
}

/// The PC window with its share-position button unfolded; online it sits beside the input.
void ShowPositionSharer(Node& screen) {
    ShowWindow(screen);
    if (auto* sharer = screen.GetInChildren<PositionSharer>(Inactive::Include)) {
        sharer->GetNode()->SetActive(true);
        sharer->Open(true);
    }
    for (int frame = 0; frame < 6; ++frame) Frame::Step(0.05);
}

/// The corner of the HUD a moment after a line arrived, with two unread lines in a room.
void ShowCorner(Node& screen) {
    Talk();
    Rooms();
    if (auto* line = screen.GetInChildren<LineChatWidget>())
        line->Add(SocialSystem::Instance()->ChattingList()[1], nullptr);
    for (int frame = 0; frame < 6; ++frame) Frame::Step(0.1);
}

/// A room of three, whose members the gateway names.
void OpenRoomOptions(Node& node, Vector2 at) {
    Rooms();
    auto& popup = *node.Get<ChatRoomOption>();
    popup.Set(SocialSystem::Instance()->GetConversation("sample_group"), 480);
    popup.Show(at);
    SamplePlayers::Await();
}

void ShowRoomOptions(Node& node) {
    const SamplePlayers players;
    OpenRoomOptions(node, {0, 0});
}

/// A member touched in the room's list, which stands at the left as beside the chat window: the profile opens beside
/// the list, or in its place where there is no room beside it, as on an upright phone.
void ShowMemberProfile(Node& node) {
    LoadModels();
    const SamplePlayers players;
    OpenRoomOptions(node, {-420, 200});
    for (ChattingMemberNode* member : node.GetAllInChildren<ChattingMemberNode>()) {
        if (member->EntityId() != "sample_friday") continue;
        Ref(member->GetNode()->Get<Selectable>())->Clicked.Raise();
        break;
    }
    SamplePlayers::Await();
    for (int frame = 0; frame < 5; ++frame) Frame::Step(0.05);
}

/// Bubbles without a figure under them stay where they are put: one over each speaker's place, its arrow pointing
/// straight down at it.
void ShowBubbles(Node& screen) {
    auto& group = *screen.Get<ChatBubbleGroup>();
    const auto say = [&](const char* entityId, const std::string& name, const std::string& text, Vector3 at, int face) {
        ChatBubble& bubble = *group.Get(entityId, true);
        PortraitArgument portrait = PortraitBuilder::MakeRandomArgument(face % 2 == 0, face);
        portrait.Mask = group.PortraitMask();
        bubble.Set({}, name, text, {.Portrait = portrait});
        bubble.Align = face % 2 == 0 ? ChatBubble::ChatBubbleAlign::Left : ChatBubble::ChatBubbleAlign::Right;
        bubble.Show(0);
        bubble.GetNode()->SetLocalPosition(at);
        const UIWidget& box = Part<UIWidget>(*bubble.GetNode(), "Box");
        Ref(bubble.GetNode()->Find("Box/Arrow"))->SetLocalPosition({0, -(box.Height() / 2.0f - 2), 0});
    };
    say(Lines[0].EntityId, Lines[0].Name, Lines[0].Text, {-180, 60, 0}, 2);
    say(Lines[1].EntityId, Lines[1].Name, Lines[1].Text, {150, -40, 0}, 7);
}

const bool registered =
    HearSilence() && AddSample("ui/screens/chat/ChattingGroup", ShowWindow) &&
    AddSample("ui/screens/chat/ChattingGroup", ShowRoom, "room") &&
    AddSample("ui/screens/chat/ChattingGroup", ShowOwnLines, "own_lines") &&
    AddSample("ui/screens/chat/ChattingGroup", ShowAllChannels, "all") &&
    AddSample(
        "ui/screens/chat/ChattingGroup", [](Node& screen) { HoldSpeak(screen); }, "dictation") &&
    AddSample("ui/screens/chat/ChattingGroup", ShowDictationHeard, "dictation_heard") &&
    AddSample("ui/screens/chat/ChattingGroup", ShowDictationAlert, "dictation_alert") &&
    AddSample("ui/screens/chat/ChattingGroup", ShowPositionSharer, "share") &&
    AddSample("ui/screens/chat/ChatInputGroup", ShowInput) &&
    AddSample("ui/screens/chat/ChatBubbleGroup", ShowBubbles) &&
    AddSample("ui/screens/hud/BottomLeftMenuGroup", ShowCorner) &&
    AddSample("Popup/QuickChatSelector", [](Node& node) { node.Get<QuickChatSelector>()->Show(Vector2{0, 0}); }) &&
    AddSample("Popup/ChatRoomOption", ShowRoomOptions) &&
    AddSample("Popup/ChatRoomOption", ShowMemberProfile, "member_profile");

} // namespace

} // namespace Tarvish::Gallery
