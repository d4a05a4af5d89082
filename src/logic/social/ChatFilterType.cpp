/*
 * Gives the chat tabs and the chat channels their Korean names, which are registered with L10N
 * while static objects are initialised.
 */
#include "logic/social/ChatFilterType.h"

#include "core/shared/Chat.h"
#include "core/text/L10N.h"

namespace Tarvish::Logic::Social {

namespace {

using Shared::Chat::ChannelType;

// The flag is there so that the call runs before main code. Conversation has a channel name but no
// tab.
const bool named = L10N::T::NameEnumerators({
    {ChatFilterType::All, "전체"},
    {ChatFilterType::Region, "지역"},
    {ChatFilterType::PersonalRegions, "개인섬 연합"},
    {ChatFilterType::Clan, "부족"},
    {ChatFilterType::System, "시스템"},
    {ChatFilterType::ClanWar, "부족 전쟁"},
    {ChatFilterType::Party, "파티"},
    {ChannelType::Region, "지역"},
    {ChannelType::PersonalRegions, "개인섬 연합"},
    {ChannelType::Clan, "부족"},
    {ChannelType::System, "시스템"},
    {ChannelType::ClanWar, "부족 전쟁"},
    {ChannelType::Party, "파티"},
    {ChannelType::Conversation, "대화방"},
});

} // namespace

} // namespace Tarvish::Logic::Social
