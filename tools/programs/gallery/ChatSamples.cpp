// The chat as it looks a little while after two players, one of them writing in Korean, have met on the island.
#include "Samples.h"

#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/SocialSystem.h"
#include "net/messages/social/Radio.h"
#include "ui/screens/chat/ChatBubble.h"
#include "ui/screens/chat/ChatBubbleGroup.h"
#include "ui/screens/chat/ChatInputGroup.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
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

void ShowWindow(Node& screen) {
    Talk();
    auto& window = *screen.Get<ChattingGroup_PC>();
    window.Show(true);
    Part<UIInput>(screen, "Input").SetValue("See you there");
}

void ShowInput(Node& screen) {
    Talk();
    Part<UIInput>(screen, "Input").SetValue("만나서 반가워요");
}

/// Bubbles without a figure under them stay where they are put: one over each speaker's place, its arrow pointing
/// straight down at it.
void ShowBubbles(Node& screen) {
    auto& group = *screen.Get<ChatBubbleGroup>();
    const auto say = [&](const char* entityId, const std::string& name, const std::string& text, Vector3 at) {
        ChatBubble& bubble = *group.Get(entityId, true);
        bubble.Set(nullptr, name, text, false);
        bubble.Show(0);
        bubble.GetNode()->SetLocalPosition(at);
        const UIWidget& box = Part<UIWidget>(*bubble.GetNode(), "Box");
        Ref(bubble.GetNode()->Find("Box/Arrow"))->SetLocalPosition({0, -(box.Height() / 2.0f - 2), 0});
    };
    say(Lines[0].EntityId, Lines[0].Name, Lines[0].Text, {-180, 60, 0});
    say(Lines[1].EntityId, Lines[1].Name, Lines[1].Text, {150, -40, 0});
}

const bool registered =
    AddSample("ui/screens/chat/ChattingGroup", ShowWindow) && AddSample("ui/screens/chat/ChatInputGroup", ShowInput) &&
    AddSample("ui/screens/chat/ChatBubbleGroup", ShowBubbles) &&
    AllowBlank("ui/screens/hud/BottomLeftMenuGroup",
               "It holds the round chat and communication buttons in a corner of the screen, and nothing else.");

} // namespace

} // namespace Tarvish::Gallery
