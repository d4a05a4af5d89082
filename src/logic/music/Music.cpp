/*
 * Converts scores between their forms, with the note list of Music in the middle. A record is
 * unpacked with snappy, read as a MIDI sequence and merged into one list in tick order; ToBytes
 * and ToMessage go the other way. Both MML imports only cut their text into tracks and meet in
 * CreateFromMML. Division and Tempo together turn ticks into seconds and back, so both must be set
 * before a time is converted. Input that cannot be read gives nullopt.
 */
#include "logic/music/Music.h"

#include "core/music/MidiFile.h"
#include "logic/music/MmlParser.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <snappy.h>

namespace Tarvish::Logic::Music {
namespace {

// Microseconds a beat, so 120 beats a minute, which the MIDI standard assumes where a file sets no
// tempo. An MML text without a tempo keeps Music::DefaultTempo instead.
constexpr int TempoOfNoFile = 500'000;
constexpr int LargestTempo = 0xFFFFFF; // What the three bytes of a file's tempo hold.
constexpr float Microseconds = 1'000'000;
constexpr float VelocityScale = 127;
constexpr int MaxQuellisTracks = 16;
// A step of the MML parser lies 12 below its key: steps 9 to 96 become keys 21 to 108.
constexpr int LowestStep = Limits::NoteMin - 12;
constexpr int HighestStep = Limits::NoteMax - 12;
constexpr std::string_view Marker = "MML@";
constexpr std::string_view Blanks = " \t\n\r";

std::uint8_t SevenBits(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 127));
}

/// Where an event of that tick goes: after all at or before it, so that equal ticks keep their order.
void Place(Midi::Track& track, Midi::Event event) {
    auto& events = track.Events;
    if (events.empty() || event.Tick >= events.back().Tick) return events.push_back(std::move(event));
    const auto at = std::ranges::find_if(events, [&](const Midi::Event& other) { return other.Tick >= event.Tick; });
    events.insert(at, std::move(event));
}

std::string_view Trimmed(std::string_view text) {
    const auto start = text.find_first_not_of(Blanks);
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(Blanks) - start + 1);
}

bool StartsWithMarker(std::string_view text) {
    return text.size() >= Marker.size() &&
           std::ranges::equal(text.substr(0, Marker.size()), Marker, [](char left, char right) {
               // Only the text's side is raised, so Marker must stay in capitals. The cast is
               // needed because toupper is undefined for a negative char.
               return std::toupper(static_cast<unsigned char>(left)) == right;
           });
}

bool IsText(const pugi::xml_node& node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

/// The text of a node and all below it, in the order of the document. The tree is walked without a call a level, since
/// a pasted text may nest as deep as its length allows.
std::string InnerText(pugi::xml_node node) {
    struct Gatherer : pugi::xml_tree_walker {
        std::string Text;
        bool for_each(pugi::xml_node& below) override {
            if (IsText(below)) Text += below.value();
            return true;
        }
    } gatherer;
    // The traversal visits only what lies below its start, so a child that is itself text has to
    // be taken here.
    if (IsText(node)) gatherer.Text = node.value();
    node.traverse(gatherer);
    return std::move(gatherer.Text);
}

} // namespace

// Two ids that hold neither a slot nor a shared id are unequal, since an empty SharedId matches
// nothing.
bool MusicId::IsEqual(const MusicId& other) const {
    if (Slot) return other.Slot == Slot;
    return !SharedId.empty() && SharedId == other.SharedId;
}

// Tick 96 at a division of 192 and a tempo of 750,000 is 96 * 0.75 / 192 = 0.375 seconds.
float Music::TickToTimer(int tick) const {
    return static_cast<float>(tick) * (static_cast<float>(Tempo) / Microseconds) / static_cast<float>(Division);
}

int Music::TimerToTick(float seconds) const {
    if (Tempo <= 0) return 0;
    return static_cast<int>(
        std::floor(static_cast<float>(Division) * seconds / (static_cast<float>(Tempo) / Microseconds)));
}

// Reads only the last entry, so Notes must be in tick order.
int Music::GetLastTick() const {
    if (Notes.empty()) return 0;
    return Notes.back().Tick + (Notes.back().On ? Division : 0);
}

std::string Music::ToBytes() const {
    Midi::Sequence sequence{.Format = 1, .Division = Division};
    Midi::Track& track = sequence.Tracks.emplace_back();
    track.Events.push_back(Midi::Tempo(0, static_cast<std::uint32_t>(std::clamp(Tempo, 0, LargestTempo))));
    for (const Note& note : Notes) {
        // The status is written without note.Channel, so the bytes do not keep it. A negative tick
        // becomes 0, as it would turn huge in the unsigned field; a volume of 0.5 becomes 63.
        Place(track, {.Tick = static_cast<std::uint32_t>(std::max(note.Tick, 0)),
                      .Status = static_cast<std::uint8_t>(note.On ? Midi::NoteOn : Midi::NoteOff),
                      .Data1 = SevenBits(note.Midi),
                      .Data2 = SevenBits(static_cast<int>(note.Volume * VelocityScale))});
    }
    return Midi::Write(sequence);
}

Messages::Music Music::ToMessage() const {
    const std::string bytes = ToBytes();
    std::string packed;
    snappy::Compress(bytes.data(), bytes.size(), &packed);
    return {.Name = Name,
            .Data = Bytes(packed.begin(), packed.end()),
            .Duration = static_cast<float>(GetLastTick()) * (static_cast<float>(Tempo) / Microseconds) /
                        static_cast<float>(Division)};
}

std::optional<Music> Music::Create(const Messages::Music& record) {
    if (!record.Data) return std::nullopt;
    const auto* packed = reinterpret_cast<const char*>(record.Data->data());
    std::size_t size = 0;
    // Another player's sheet is unpacked only when it says it fits what a file may hold.
    if (!snappy::GetUncompressedLength(packed, record.Data->size(), &size) || size > Midi::MaxFileBytes)
        return std::nullopt;
    std::string bytes;
    if (!snappy::Uncompress(packed, record.Data->size(), &bytes)) return std::nullopt;
    const auto sequence = Midi::Read(bytes);
    if (!sequence) return std::nullopt;
    auto music = Create(*sequence);
    if (music) music->Name = record.Name;
    return music;
}

std::optional<Music> Music::Create(const Midi::Sequence& sequence, std::map<int, std::optional<int>>* programs) {
    if (sequence.Tracks.empty() || sequence.Division <= 0) return std::nullopt;
    std::vector<const Midi::Event*> merged;
    for (const Midi::Track& track : sequence.Tracks) {
        for (const Midi::Event& event : track.Events) merged.push_back(&event);
    }
    // Stable, so that events of one tick keep the order of their tracks and, within a track, their
    // own. The pointers lead into the sequence, which is neither copied nor changed.
    std::ranges::stable_sort(merged, {}, &Midi::Event::Tick);

    Music music;
    music.Division = sequence.Division;
    std::optional<int> tempo;
    std::map<int, bool> sounding;
    for (const Midi::Event* event : merged) {
        // Ticks of the file are unsigned; one above the largest int is held there instead of
        // turning negative.
        const int tick = static_cast<int>(std::min<std::uint32_t>(event->Tick, INT32_MAX));
        if (!event->IsChannelMessage()) {
            // The first tempo above zero, in tick order, stands for the whole score; later changes
            // are passed over.
            if (!tempo) {
                // A tempo of nothing would stop time; such a file keeps the default.
                if (const auto found = Midi::TempoOf(*event); found && *found > 0) tempo = static_cast<int>(*found);
            }
            continue;
        }
        const int channel = event->Channel();
        const float volume = static_cast<float>(event->Data2) / VelocityScale;
        switch (event->Command()) {
        case Midi::ProgramChange:
            if (programs && !programs->contains(channel)) (*programs)[channel] = event->Data1;
            break;
        case Midi::NoteOn:
            // A note-on of velocity 0 is MIDI's other way to write a note-off, so it does not make
            // its channel count as sounding.
            if (event->Data2 < 1) {
                music.Notes.push_back({event->Data1, tick, 0, channel, false});
            } else {
                sounding[channel] = true;
                music.Notes.push_back({event->Data1, tick, volume, channel, true});
            }
            break;
        case Midi::NoteOff: music.Notes.push_back({event->Data1, tick, volume, channel, false}); break;
        default: break;
        }
    }
    music.Tempo = tempo.value_or(TempoOfNoFile);
    if (programs) {
        // Channels with a program but no note go; then those with notes but no program get an
        // empty entry. A program already found is left as it is by try_emplace.
        std::erase_if(*programs, [&](const auto& entry) { return !sounding.contains(entry.first); });
        for (const auto& [channel, sounds] : sounding) programs->try_emplace(channel);
    }
    return music;
}

// The text "MML@ab,,c;" gives the tracks "ab", "" and "c", and CreateFromMML passes over the empty
// one. The trim comes first, so that a closing semicolon is the last character when it is looked
// for.
std::optional<Music> Music::CreateFromCorvaneMML(std::string_view text) {
    text = Trimmed(text);
    if (!StartsWithMarker(text)) return std::nullopt;
    std::string rest(text);
    for (auto at = rest.find(Marker); at != std::string::npos; at = rest.find(Marker, at))
        rest.erase(at, Marker.size());
    if (rest.ends_with(';')) rest.pop_back();
    std::vector<std::string> tracks;
    for (std::size_t start = 0;;) {
        const auto comma = rest.find(',', start);
        tracks.push_back(rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return CreateFromMML(tracks);
}

std::optional<Music> Music::CreateFromQuellisMML(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
    const pugi::xml_node root = document.child("quellis");
    if (!root) return std::nullopt;
    std::vector<std::string> tracks;
    int visited = 0;
    for (const pugi::xml_node& child : root.children()) {
        if (++visited > MaxQuellisTracks) break;
        const std::string inner = InnerText(child);
        if (!inner.empty()) tracks.emplace_back(Trimmed(inner));
    }
    return CreateFromMML(tracks);
}

// The parser's times are taken as seconds and put on one grid of 120 ticks a beat. The first track
// with text sets the tempo of that grid for all; since the times are seconds, later tracks still
// line up with it. One track that does not parse drops the whole import.
std::optional<Music> Music::CreateFromMML(const std::vector<std::string>& tracks) {
    std::optional<Music> music;
    for (const std::string& text : tracks) {
        if (text.empty()) continue;
        int tempo = 0;
        const auto notes = MML::MMLParser::ToNotes(text, tempo);
        if (!notes) return std::nullopt;
        if (!music) {
            music.emplace();
            music->Division = 120;
            // Below four beats a minute a beat would not fit the file's tempo.
            if (tempo > 0) music->Tempo = std::min(60'000'000 / tempo, LargestTempo);
        }
        for (const auto& [start, note] : *notes) {
            const int step = note.GetStep();
            if (note.Volume <= 0 || step < LowestStep || step > HighestStep) continue;
            const int tick = music->TimerToTick(static_cast<float>(start));
            const auto seconds = std::chrono::duration<float>(note.Length).count();
            music->Notes.push_back({step + 12, tick, std::clamp(note.Volume, 0.0f, 1.0f), 0, true});
            music->Notes.push_back({step + 12, tick + music->TimerToTick(seconds), 0, 0, false});
        }
    }
    if (!music || music->Notes.empty()) return std::nullopt;
    // Stable, so a note shorter than a tick keeps its On ahead of its Off, and within a track the
    // Off of one note stays ahead of a following On at the same tick.
    std::ranges::stable_sort(music->Notes, {}, &Note::Tick);
    return music;
}

bool HasNotes(const Messages::Music& record) {
    const auto music = Music::Create(record);
    return music && !music->Notes.empty();
}

// Negative when the left one goes first. With equal names, own slots 2 and 5 give -3; two entries
// without shared ids tie when either lacks a slot.
int CompareMusic(const ListedMusic& left, const ListedMusic& right) {
    if (const int byName = left.second.Name.compare(right.second.Name)) return byName;
    const MusicId& a = left.first;
    const MusicId& b = right.first;
    if (!a.SharedId.empty() && !b.SharedId.empty()) return a.SharedId.compare(b.SharedId);
    if (!a.SharedId.empty()) return -1;
    if (!b.SharedId.empty()) return 1;
    return a.Slot && b.Slot ? *a.Slot - *b.Slot : 0;
}

namespace MusicsExtension {

std::vector<ListedMusic> GetSharedMusics(const Messages::Musics& musics) {
    std::vector<ListedMusic> listed;
    for (const auto& [id, music] : musics.SharedMusics) listed.emplace_back(MusicId(id), music);
    return listed;
}

std::vector<ListedMusic> GetMyMusics(const Messages::Musics& musics) {
    std::vector<ListedMusic> listed;
    for (const auto& [slot, music] : musics._Musics) listed.emplace_back(MusicId(slot), music);
    return listed;
}

// Each group keeps the order of its own container; sorting a list is left to CompareMusic.
std::vector<ListedMusic> GetAllMusics(const Messages::Musics& musics) {
    auto all = GetSharedMusics(musics);
    std::ranges::move(GetMyMusics(musics), std::back_inserter(all));
    return all;
}

int GetTotalMusicCount(const Messages::Musics& musics) {
    return static_cast<int>(musics._Musics.size() + musics.SharedMusics.size());
}

} // namespace MusicsExtension
} // namespace Tarvish::Logic::Music
