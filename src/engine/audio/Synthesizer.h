// Plays notes with the instruments of one General MIDI sound font, each stream of notes into a sound source of its
// own, so that it can be placed like any sound. Internal to the engine.
//
// One synthesiser serves every stream: the sound font is read once, and only the samples of the programs in use are
// kept. A thread renders a little ahead of the device, block by block, and starts each note at its sample.
#pragma once

#include "engine/audio/Audio.h"

#include <cstdint>
#include <span>
#include <string>

namespace Tarvish::Synthesizer {

using StreamId = std::uint32_t;

/// Where the instruments come from; read when the first notes are played after it changes.
void SetSoundFont(std::string path);

/// Reads the sound font ahead of the first notes, which would otherwise wait for it. Nothing without a device.
void Prepare();
/// Starts playing `posts` on the General MIDI program (128 and up: the percussion kits) into the sound source,
/// counting their offsets from the next block rendered. Zero, and silence, without a device or a sound font.
StreamId Start(int program, std::span<const Audio::MidiPost> posts, unsigned source);
/// The synthesiser stops touching the stream's source, which its owner may then delete.
void Release(StreamId stream);
/// Ends every stream and the thread; the next start begins again.
void Shutdown();

/// The output frames per second.
int Rate();
/// How long after its last post a stream goes on sounding, for the notes to die away.
constexpr float TailSeconds = 1.5f;

} // namespace Tarvish::Synthesizer
