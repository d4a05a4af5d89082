// The engine's clocks, in seconds. They move only from frame to frame, so a test can run them at any speed.
#pragma once

namespace Tarvish::Time {

inline constexpr float FixedDelta = 0.02f;
/// The longest step of game time: a hitch slows the game down rather than making things jump.
inline constexpr float MaxDelta = 1.0f / 3;

/// Game time, which follows the scale.
double Now();
float Delta();
float Scale();
void SetScale(float scale);

/// Time since the start, whatever the scale. Any thread may read it.
double Real();
float RealDelta();

/// The calendar clock: seconds since 1970, UTC. Any thread may read it.
double Unix();
void SetUnix(double seconds);

int FrameCount();

/// Moves all clocks on to the next frame; the frame does this.
void Advance(double seconds);

} // namespace Tarvish::Time
