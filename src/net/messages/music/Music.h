// The records of scores and playing them.
#pragma once

#include "net/wire/Record.h"

namespace Tarvish::Messages {

// ---- Requests ----

/// Starts or stops following the shared music sheet.
struct ChangeFollowMusic {
    std::string SharedSheetId;
    bool WantFollow = false;
    RECORD(47852459, SharedSheetId, WantFollow)
};

/// Asks for the score saved in a slot. Answered by Music.
struct GetMusic {
    std::optional<std::string> EntityId;
    int Slot = 0;
    RECORD(47852452, EntityId, Slot)
};

struct RemoveMusicFromSlot {
    int Slot = 0;
    RECORD(63459078, Slot)
};

/// Answered by Musics.
struct GetMusics {
    RECORD(47852453)
};

/// Plays the score of a slot on the instrument item.
struct PlayMusic {
    int Slot = 0;
    std::string InstrumentItemId;
    RECORD(3802, Slot, InstrumentItemId)
};

struct PlaySharedMusic {
    std::string SharedSheetId;
    std::string InstrumentItemId;
    RECORD(47852451, SharedSheetId, InstrumentItemId)
};

/// Publishes the score saved in a slot. Answered by SharedSheet.
struct PublishMusic {
    int Slot = 0;
    RECORD(47852557, Slot)
};

/// The answer to GetMusic.
struct Music {
    std::string Name;
    std::optional<Bytes> Data;
    float Duration = 0;
    std::optional<std::string> Publisher;
    RECORD(47852455, Name, Data, Duration, Publisher)
};

/// Saves a score in a numbered slot.
struct SaveMusicToSlot {
    int Slot = 0;
    Messages::Music Music;
    RECORD(47852456, Slot, Music)
};

/// Asks for a shared sheet, cached by sheet id. Answered by SharedMusic.
struct GetSharedMusic {
    std::string SheetId;
    RECORD(47852457, SheetId)
};

struct StopMusic {
    RECORD(3803)
};

// ---- Answers and notices ----

/// What a character plays; without Music, that it has stopped.
struct Musician {
    std::string EntityId;
    std::optional<Messages::Music> Music;
    std::optional<double> PlayedAt;
    std::optional<std::string> Timbre;
    RECORD(815, EntityId, Music, PlayedAt, Timbre)
    SENT_BY_LOCAL_SERVER
};

/// The answer to GetMusics.
struct Musics {
    OrderedMap<int, Music> _Musics;
    OrderedMap<std::string, Music> SharedMusics;
    RECORD(47852454, _Musics, SharedMusics)
    SENT_BY_LOCAL_SERVER
};

/// The answer to GetSharedMusic.
struct SharedMusic {
    int RefCount = 0;
    Messages::Music Music;
    RECORD(47852458, RefCount, Music)
};

/// The answer to PublishMusic.
struct SharedSheet {
    std::string SheetId;
    RECORD(47852650, SheetId)
};

} // namespace Tarvish::Messages
