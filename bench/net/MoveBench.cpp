// The protocol's main road: a typical Move is packed, compressed, framed, cut out of the stream and decoded.
#include "net/FrameReader.h"
#include "net/messages/players/Movement.h"
#include "support/net/Wire.h"

#include <benchmark/benchmark.h>
#include <msgpack.hpp>
#include <snappy.h>

namespace {

using namespace Tarvish;
using Network::Packet;

/// Half a second of running.
Messages::Move TypicalMove() {
    Messages::Movement run{.MotionName = "Barehand_Run", .PlaybackRate = 1.1f, .RotSpeed = 540.5f};
    for (int i = 0; i < 4; ++i)
        run.Path.push_back({{12640.0f + 61 * i, 14200.0f + 37 * i}, 58.5f + i, 1.8e9 + 0.127 * i + 0.01, 0, 0.5f});
    return {"3f2c1a9e-7b44-4d0a-9c61-5e8f02b7d113", {run}};
}

class OurCodec {
public:
    void operator()() {
        _frames.clear();
        Packet::SerializeMsg(1.8e9, 7, 0, _move, _frames);
        _reader.Append(_frames);
        auto move = Packet::DeserializeMsg<Messages::Move>(_reader.Next()->Payload);
        benchmark::DoNotOptimize(move);
    }

private:
    const Messages::Move _move = TypicalMove();
    Bytes _frames;
    Network::FrameReader _reader;
};

/// The same bytes through the libraries alone: no frame, no checks and no record at either end.
class BareLibraries {
public:
    void operator()() {
        _packed.clear();
        msgpack::pack(_packed, _move.get());
        size_t size = 0;
        snappy::RawCompress(_packed.data(), _packed.size(), _compressed.data(), &size);
        snappy::RawUncompress(_compressed.data(), size, _uncompressed.data());
        auto move = msgpack::unpack(_uncompressed.data(), _packed.size());
        benchmark::DoNotOptimize(move);
    }

private:
    const Bytes _bytes = Testing::Packed(TypicalMove());
    const msgpack::object_handle _move = msgpack::unpack(AsText(_bytes).data(), _bytes.size());
    msgpack::sbuffer _packed;
    std::array<char, 1024> _compressed, _uncompressed;
};

template <class Codec>
double MicrosecondsEach(Codec& codec) {
    constexpr int Batch = 1000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Batch; ++i) codec();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / Batch;
}

/// The two take turns and the best batch of each counts, so that other load on the machine favours neither.
void MoveRoundTrip(benchmark::State& state) {
    OurCodec ours;
    BareLibraries bare;
    double oursBest = 1e9, bareBest = 1e9;
    for (auto _ : state) {
        oursBest = std::min(oursBest, MicrosecondsEach(ours));
        bareBest = std::min(bareBest, MicrosecondsEach(bare));
    }
    state.counters["move_round_trip_us"] = oursBest;
    state.counters["move_bare_libraries_us"] = bareBest;
    state.counters["move_to_bare_ratio"] = oursBest / bareBest;
}
BENCHMARK(MoveRoundTrip);

} // namespace
