/*
 * Repeats the texts of the chosen labels as one line of system chat when the TweenerPlayer on the
 * same node plays.
 */
#include "ui/framework/effects/ChatterWithTweener.h"

#include "engine/base/Strings.h"
#include "logic/social/SocialSystem.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/toolkit/text/UILabel.h"

namespace Tarvish {

DEFINE_COMPONENT(ChatterWithTweener, _toBeChatted);

void ChatterWithTweener::OnAwake() {
    if (auto* player = GetNode()->Get<TweenerPlayer>()) player->Played.Add(this, &ChatterWithTweener::OnPlayed);
}

void ChatterWithTweener::OnPlayed() {
    std::string text;
    for (const auto& label : _toBeChatted) {
        if (label) text += label->GetText() + " ";
    }
    // Labels with "Wave" and "2" give "Wave 2 ", and trimming takes off the last space. If all are
    // blank, nothing is left to send.
    const std::string line(Trimmed(text));
    if (!line.empty()) SocialSystem::Instance()->AddSystemChat(line, "", false, Shared::Chat::ChannelType::System);
}

} // namespace Tarvish
