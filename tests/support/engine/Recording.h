// What the game plays, as it reaches the speakers: OpenAL Soft's "wave" backend writes the mix to a WAV file.
//
//     Recording recording(folder / "island.wav");
//     ...play...
//     const Recording::Mix mix = recording.Finish();
//     player.Expect(mix.Level(start, end) > -40, "the sea to be heard");
#pragma once

#include <filesystem>
#include <vector>

namespace Tarvish::Testing {

class Recording {
public:
    /// The mix of both channels, in [-1, 1].
    struct Mix {
        int Rate = 0;
        std::vector<float> Samples;

        /// Seconds since the recording began.
        double Seconds() const { return Rate ? static_cast<double>(Samples.size()) / Rate : 0; }
        /// Root mean square over the span, in decibels below full scale; -120 for digital silence.
        double Level(double from, double to) const;
        /// The loudest sample of the span, in the same decibels.
        double Peak(double from, double to) const;
        /// The largest jump between neighbouring samples, as a share of full scale: a click shows as a big one.
        double LargestJump(double from, double to) const;
        /// The level of one frequency over the span, in the same decibels: a sine of amplitude A reads as that of
        /// A / sqrt(2), as `Level` would read it alone.
        double Strength(double hertz, double from, double to) const;
    };

    /// Opens the sound device on the file. It must be the process's first device, since the library reads where
    /// to write only once.
    explicit Recording(std::filesystem::path file);
    Recording(const Recording&) = delete;
    ~Recording();

    /// Seconds of sound since the device opened, by the clock that the device keeps.
    double Elapsed() const;
    /// Closes the device and reads back what it wrote.
    Mix Finish();

private:
    std::filesystem::path _file;
    double _start = 0;
    bool _finished = false;
};

} // namespace Tarvish::Testing
