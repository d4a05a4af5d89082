// The records of a chat line and the bodies that it can carry.
#pragma once

#include "core/maths/Point2.h"
#include "net/wire/AnyOf.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// The radio identity of a chat speaker, of a party leader or of the player of a personal island.
struct RadioId {
    std::string Name;
    int Freq = 0;
    RECORD(2600, Name, Freq)
};

/// A typed line.
struct RadioTalk {
    std::string Text;
    RECORD(2601, Text)
};

/// A line that came from speech dictation.
struct RadioDictation {
    std::string Text;
    RECORD(2602, Text)
};

struct RadioText {
    LocalizedText Text;
    RECORD(2603, Text)
};

struct RadioNotice {
    LocalizedText Text;
    RECORD(2604, Text)
};

/// A shared position on an island.
struct RadioPin {
    std::string RegionId;
    LocalizedText RegionName;
    Point2 Tile;
    RECORD(2605, RegionId, RegionName, Tile)
};

struct RadioChannelUpdated {
    RECORD(2606)
};

/// An event line naming the entities that entered.
struct RadioEntered {
    std::vector<std::string> EntityIds;
    RECORD(2607, EntityIds)
};

/// An event line naming the entities that left.
struct RadioLeft {
    std::vector<std::string> EntityIds;
    RECORD(2608, EntityIds)
};

/// A shared position with a text.
struct RadioPinWithText {
    std::string RegionId;
    LocalizedText RegionName;
    Point2 Tile;
    LocalizedText Text;
    RECORD(2609, RegionId, RegionName, Tile, Text)
};

/// An alert line, shown like a notice.
struct RadioAlert {
    LocalizedText Text;
    RECORD(2610, Text)
};

/// A line with a link.
struct RadioLink {
    std::string Text;
    std::string Link;
    RECORD(2611, Text, Link)
};

/// A chat line with its translations.
struct TranslatedRadioTalk {
    std::string Text;
    std::optional<std::string> SrcLang;
    std::optional<OrderedMap<std::string, std::string>> TranslatedText;
    RECORD(32978, Text, SrcLang, TranslatedText)
};

/// One chat line.
struct Message_ {
    std::string EntityId;
    double Time = 0;
    AnyOf<RadioTalk, RadioDictation, RadioText, RadioNotice, RadioPin, RadioChannelUpdated, RadioEntered, RadioLeft,
          RadioPinWithText, RadioAlert, RadioLink, TranslatedRadioTalk>
        Body;
    std::optional<RadioId> Speaker;
    NESTED_RECORD(EntityId, Time, Body, Speaker)
};

// ---- Part of the protocol, but not used by this client ----

struct RadioBody {
    NESTED_RECORD()
};

} // namespace Tarvish::Messages
