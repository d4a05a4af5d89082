// The bubbles of speakers who are not players: K thinking aloud, with his own picture, and a rescued castaway's thanks,
// with the face that follows the castaway's costume.
#include "Samples.h"

#include "actors/portraits/PortraitBuilder.h"
#include "core/text/L10N.h"
#include "engine/scene/Node.h"
#include "ui/screens/chat/ChatBubble.h"
#include "ui/screens/chat/ChatBubbleGroup.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <vector>

namespace Tarvish::Gallery {
namespace {

/// Each bubble stays where it is put, its arrow pointing straight down at its speaker's place.
void Place(ChatBubble& bubble, Vector3 at) {
    bubble.Show(0);
    bubble.GetNode()->SetLocalPosition(at);
    const UIWidget& box = Part<UIWidget>(*bubble.GetNode(), "Box");
    Ref(bubble.GetNode()->Find("Box/Arrow"))->SetLocalPosition({0, -(box.Height() / 2.0f - 2), 0});
}

void ShowSceneSpeakers(Node& screen) {
    auto& group = *screen.Get<ChatBubbleGroup>();
    // Without the players' bubbles of the group's other sample.
    for (ChatBubble* bubble : std::vector<ChatBubble*>(group.ActiveBubbles())) bubble->Hide();
    using L10N::T::_;
    ChatBubble& k = *group.Get("666", true);
    k.Set({}, "K", _("바람이 바뀌었군. 저녁엔 비가 올지도 모르겠어."), {.Icon = "portrait_k"});
    Place(k, {-150, 80, 0});

    ChatBubble& castaway = *group.Get("castaway", true);
    PortraitArgument face = PortraitBuilder::MakeRandomArgument(false, 1187);
    face.Emotion = PortraitEmotion::Smile;
    face.Mask = group.PortraitMask();
    castaway.Set({}, _("지친 조난자"), _("고맙습니다. 살 것 같아요."), {.Portrait = face});
    castaway.Align = ChatBubble::ChatBubbleAlign::Right;
    Place(castaway, {150, -60, 0});
}

const bool registered = AddSample("ui/screens/chat/ChatBubbleGroup", ShowSceneSpeakers, "scene");

} // namespace
} // namespace Tarvish::Gallery
