/*
 * Copies a reply about a player into a lasting record and derives from it the gender, the portrait
 * and the marked-up texts. The portrait is made on first request and kept until the next reply.
 */
#include "actors/player/PlayerInfo.h"

#include "ui/toolkit/text/EscapeMarkup.h"

#include "actors/portraits/PortraitBuilder.h"
#include "core/formatting/Format.h"
#include "core/text/Strings.h"

namespace Tarvish {

void PlayerInfo::Set(const PlayerInfoJson& json) {
    Valid = true;
    EntityId = json.EntityId;
    Freq = json.Freq;
    Name = json.Name;
    Level = json.Level;
    ClanId = json.Clan.ClanId;
    ClanName = json.Clan.ClanName;
    PersonalRegionId = json.PersonalRegionId;
    PioneerGrade = json.PioneerGrade;
    if (json.Region) Region.emplace(*json.Region);
    if (json.ReturningRegion) ReturningRegion.emplace(*json.ReturningRegion);
    Display = json.Display;
    // The portrait is derived from the display and id just replaced, so the next request must make
    // it again.
    _portraitArgument.reset();
}

bool PlayerInfo::IsMale() const {
    // Looks for "Female" in the body's path, so an empty path counts as male.
    return !Strings::Contains(Display.DefaultBody, "Female");
}

const PortraitArgument& PlayerInfo::GetPortraitArgument() const {
    if (!_portraitArgument) _portraitArgument = PortraitBuilder::MakeArgument(Display, EntityId, IsMale());
    return *_portraitArgument;
}

std::string PlayerInfo::ToFreq(int freq, std::optional<int> freqSize) {
    if (!HasFreq(freq)) return {};
    return freqSize ? Strings::Format("[size={0}]#{1:0000}[/size] kHz", *freqSize, freq)
                    : Strings::Format("#{0:0000} kHz", freq);
}

std::string PlayerInfo::GetNameFreq(int freqSize, std::string_view freqHexCode) const {
    // The name is the player's own text: it carries no markup into the line.
    const std::string name = EscapeMarkup(Name);
    if (!HasFreq(Freq)) return name;
    // A player Ana with frequency 12 and size 20 gives "Ana[size=20] #0012 kHz[/size]".
    if (freqHexCode.empty()) return Strings::Format("{0}[size={1}] #{2:0000} kHz[/size]", name, freqSize, Freq);
    return Strings::Format("{0}[{1}][size={2}] #{3:0000} kHz[/size][-]", name, freqHexCode, freqSize, Freq);
}

} // namespace Tarvish
