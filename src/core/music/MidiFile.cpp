/*
 * Parses Standard MIDI File bytes into a Sequence and serializes one back. Read walks the chunks
 * with one Reader and hands each track's bytes to ReadTrack, which uses a Reader of its own but
 * adds to an event count shared by the whole file. A Reader's failure sticks, so several reads can
 * be made before one check, and a failure anywhere discards the entire sequence. Write goes the
 * other way, building each track's body first because its length is written ahead of it.
 */
#include "core/music/MidiFile.h"

#include <algorithm>

namespace Tarvish::Midi {
namespace {

constexpr std::string_view HeaderId = "MThd";
constexpr std::string_view TrackId = "MTrk";
// Three fields of two bytes: format, track count and division.
constexpr std::size_t HeaderLength = 6;
// The top bit of the division marks time code instead of ticks per quarter note.
constexpr int TimeCodeDivision = 0x8000;
constexpr int LongestQuantity = 4;
/// The most that four groups of seven bits hold.
constexpr std::uint32_t LargestQuantity = (1u << (7 * LongestQuantity)) - 1;

/// Reads forward through bytes; any read past the end makes it fail, and it stays failed.
class Reader {
public:
    // Only views the bytes, which must outlive the reader and what Take returns.
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    bool Failed() const { return _failed; }
    // Ignores failure, so a loop on this alone could spin after a failed read that did not
    // advance.
    bool AtEnd() const { return _at >= _bytes.size(); }
    std::size_t Left() const { return _failed ? 0 : _bytes.size() - _at; }

    // Most significant byte first: 01 E0 is 480. At most four bytes fit the result.
    std::uint32_t Number(int size) {
        std::uint32_t value = 0;
        for (int index = 0; index < size; ++index) value = value << 8 | Byte();
        return value;
    }

    std::uint8_t Byte() {
        if (_failed || _at >= _bytes.size()) return Fail(), 0;
        // The cast keeps bytes from 0x80 up from turning negative where char is signed.
        return static_cast<std::uint8_t>(_bytes[_at++]);
    }

    // Looks without advancing or failing; the 0 at the end reads as a data byte.
    std::uint8_t Peek() const { return _failed || AtEnd() ? 0 : static_cast<std::uint8_t>(_bytes[_at]); }

    // Seven bits per byte, highest group first, with the top bit set on all but the last: 81 48 is
    // 1 * 128 + 72 = 200.
    std::uint32_t Quantity() {
        std::uint32_t value = 0;
        for (int index = 0; index < LongestQuantity; ++index) {
            const std::uint8_t byte = Byte();
            value = value << 7 | (byte & 0x7f);
            if (!(byte & 0x80)) return value;
        }
        // Four bytes without a last one among them are malformed.
        return Fail(), 0;
    }

    std::string_view Take(std::size_t size) {
        // Comparing with what is left avoids a sum of position and size that could overflow.
        if (size > Left()) return Fail(), std::string_view();
        const auto taken = _bytes.substr(_at, size);
        _at += size;
        return taken;
    }

    void Fail() { _failed = true; }

private:
    std::string_view _bytes;
    std::size_t _at = 0;
    bool _failed = false;
};

// Program change and channel pressure carry one data byte, the other channel messages two.
int DataBytesOf(std::uint8_t status) {
    const int command = status & 0xF0;
    return command == 0xC0 || command == 0xD0 ? 1 : 2;
}

// Turns the waits between events into ticks from the track's start. On false the track may be
// partly filled, and the caller must drop it.
bool ReadTrack(std::string_view bytes, Track& track, std::size_t& events) {
    Reader reader(bytes);
    std::uint32_t tick = 0;
    std::uint8_t running = 0;
    while (!reader.AtEnd() && !reader.Failed()) {
        if (++events > MaxEvents) return false;
        const std::uint32_t delta = reader.Quantity();
        // Checked before adding, so ticks cannot wrap and stay in ascending order.
        if (tick > UINT32_MAX - delta) return false;
        tick += delta;
        Event event{.Tick = tick};
        // A byte with its top bit set is a new status. Otherwise the last channel status still
        // holds and the byte is left unread as data: after 90 3C 40, the bytes 00 3E 40 are
        // another 0x90 event.
        if (reader.Peek() & 0x80) {
            event.Status = reader.Byte();
        } else if (running) {
            event.Status = running;
        } else {
            return false;
        }
        if (event.Status == Meta) {
            event.MetaType = reader.Byte();
            event.Data = reader.Take(reader.Quantity());
            // Ends running status, so the next channel message must bring its own status byte.
            running = 0;
            if (event.MetaType == MetaEndOfTrack) {
                track.Events.push_back(std::move(event));
                // Whatever follows the end of track in the chunk is ignored.
                break;
            }
        } else if (event.Status == 0xF0 || event.Status == 0xF7) {
            event.Data = reader.Take(reader.Quantity());
            running = 0;
        } else if (event.IsChannelMessage()) {
            running = event.Status;
            // Masked to seven bits, so a stray top bit never reaches the event.
            event.Data1 = reader.Byte() & 0x7f;
            if (DataBytesOf(event.Status) == 2) event.Data2 = reader.Byte() & 0x7f;
        } else {
            return false; // Other system messages have no place in a file.
        }
        track.Events.push_back(std::move(event));
    }
    // Catches an event cut short, whose missing bytes were read as 0.
    return !reader.Failed();
}

// Writes the highest byte first, as Number reads it; bits beyond `size` bytes are dropped.
void AppendNumber(std::string& out, std::uint32_t value, int size) {
    for (int index = size - 1; index >= 0; --index) out += static_cast<char>(value >> (8 * index) & 0xff);
}

// Collects groups lowest first and writes them backwards: 200 gives 72 and 1, written as 81 48.
// The loop runs at least once, so 0 still takes a byte.
void AppendQuantity(std::string& out, std::uint32_t value) {
    char groups[LongestQuantity];
    int count = 0;
    do {
        groups[count++] = static_cast<char>(value & 0x7f);
        value >>= 7;
    } while (value && count < LongestQuantity);
    while (count-- > 0) out += static_cast<char>(groups[count] | (count ? 0x80 : 0));
}

std::string WriteTrack(const Track& track) {
    std::string out;
    std::uint32_t tick = 0;
    std::uint8_t running = 0;
    for (const Event& event : track.Events) {
        // The stored end is skipped, because one is always appended below.
        if (event.Status == Meta && event.MetaType == MetaEndOfTrack) break;
        // A wait longer than a quantity holds brings the rest closer, in order, rather than writing what no reader
        // takes.
        const std::uint32_t delta = std::min(event.Tick > tick ? event.Tick - tick : 0, LargestQuantity);
        AppendQuantity(out, delta);
        // Follows the time written, not the event's own. If a first event at 300,000,000 is capped
        // to 268,435,455, one at 300,000,100 waits 31,564,645 and lands on its tick.
        tick += delta;
        if (event.IsChannelMessage()) {
            if (event.Status != running) out += static_cast<char>(event.Status);
            running = event.Status;
            out += static_cast<char>(event.Data1 & 0x7f);
            if (DataBytesOf(event.Status) == 2) out += static_cast<char>(event.Data2 & 0x7f);
            continue;
        }
        // Mirrors ReadTrack, which forgets the running status after these events.
        running = 0;
        out += static_cast<char>(event.Status);
        if (event.Status == Meta) out += static_cast<char>(event.MetaType);
        AppendQuantity(out, static_cast<std::uint32_t>(event.Data.size()));
        out += event.Data;
    }
    AppendQuantity(out, 1);
    out += "\xFF\x2F";
    // The zero length is added as a character, since appending a string literal stops at its first
    // zero byte.
    out += '\0';
    return out;
}

} // namespace

std::optional<Sequence> Read(std::string_view bytes) {
    if (bytes.size() > MaxFileBytes) return std::nullopt;
    Reader reader(bytes);
    if (reader.Take(HeaderId.size()) != HeaderId) return std::nullopt;
    const std::uint32_t headerLength = reader.Number(4);
    // Also keeps the subtraction below from wrapping.
    if (headerLength < HeaderLength) return std::nullopt;
    Sequence sequence;
    sequence.Format = static_cast<int>(reader.Number(2));
    const std::uint32_t trackCount = reader.Number(2);
    sequence.Division = static_cast<int>(reader.Number(2));
    // Skips extra fields of a longer header: a length of 10 passes over 4 bytes.
    reader.Take(headerLength - HeaderLength);
    if (reader.Failed() || sequence.Division & TimeCodeDivision || trackCount > MaxTracks) return std::nullopt;

    std::size_t events = 0;
    // Stops at the announced count or the end of the bytes, so a file with fewer tracks than
    // announced is accepted.
    while (!reader.AtEnd() && sequence.Tracks.size() < trackCount) {
        const std::string_view id = reader.Take(4);
        // A chunk length greater than what is left fails the reader.
        const std::string_view chunk = reader.Take(reader.Number(4));
        if (reader.Failed()) return std::nullopt;
        if (id != TrackId) continue; // Chunks of other kinds may be skipped.
        if (!ReadTrack(chunk, sequence.Tracks.emplace_back(), events)) return std::nullopt;
    }
    return sequence;
}

std::string Write(const Sequence& sequence) {
    std::string out(HeaderId);
    AppendNumber(out, HeaderLength, 4);
    AppendNumber(out, static_cast<std::uint32_t>(sequence.Format), 2);
    AppendNumber(out, static_cast<std::uint32_t>(sequence.Tracks.size()), 2);
    AppendNumber(out, static_cast<std::uint32_t>(sequence.Division), 2);
    for (const Track& track : sequence.Tracks) {
        // Built before its header, which needs the size.
        const std::string body = WriteTrack(track);
        out += TrackId;
        AppendNumber(out, static_cast<std::uint32_t>(body.size()), 4);
        out += body;
    }
    return out;
}

Event Tempo(std::uint32_t tick, std::uint32_t microseconds) {
    Event event{.Tick = tick, .Status = Meta, .MetaType = MetaTempo};
    // 500,000 microseconds become the bytes 07 A1 20.
    AppendNumber(event.Data, microseconds & 0xFFFFFF, 3);
    return event;
}

std::optional<std::uint32_t> TempoOf(const Event& event) {
    // Data longer than three bytes is accepted, and only the first three count.
    if (event.Status != Meta || event.MetaType != MetaTempo || event.Data.size() < 3) return std::nullopt;
    Reader reader(event.Data);
    return reader.Number(3);
}

} // namespace Tarvish::Midi
