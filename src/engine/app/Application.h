// The running program: its loop, and what the desktop tells it.
#pragma once

#include "engine/base/Event.h"

#include <limits>
#include <string>

namespace Tarvish::Application {

/// Makes ready the devices that go with the open window, and has SIGTERM and SIGINT ask for an orderly end.
void Start();
/// Reads the devices, runs a frame of the given length and shows it.
void RunFrame(double seconds);
/// Runs frames in real time until the program is asked to quit, or for at most that long.
void Run(double maxSeconds = std::numeric_limits<double>::infinity());
/// Raises Quitting, destroys the scene and saves the preferences.
void Stop();

/// Ends the loop after this frame.
void Quit();
bool IsQuitRequested();
Event<>& Quitting();
/// Raised when the player presses the window's close button. With nobody subscribed to ask them first, the program
/// quits.
Event<>& CloseRequested();

/// A run without a display counts as focused.
bool IsFocused();
/// What the desktop tells the window, which a test without one may tell as well: losing the focus lets go of whatever
/// is held, keys, buttons and fingers.
void SetFocused(bool focused);
Event<bool>& FocusChanged();
/// Raised with true when the window is minimised. The frames go on, since friends may be visiting, at the resting
/// rate and drawing nothing.
Event<bool>& Paused();
bool IsMinimised();
/// Whether other windows cover the window wholly, so that nothing drawn in it is seen. Its frames go on as a minimised
/// window's do.
bool IsCovered();

/// Zero or less lifts the cap.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

/// While the program rests or is unseen, Run's frames come at most this often, and an event from the desktop brings
/// the next at once: each frame costs the software rasteriser much, and a picture in which only the water and the grass
/// move does not need sixty of them a second.
inline constexpr int RestingFrameRate = 20;
/// Set by whoever knows that nothing on the screen moves but what moves by itself, and no input comes.
void SetResting(bool resting);
bool IsResting();

/// Opens the system's browser, never through a shell. False for anything but an http or https address, and where
/// the system has no browser to open it with.
bool OpenUrl(const std::string& url);
/// Whether a display and a browser of the system are there to open pages with.
bool CanOpenPages();

} // namespace Tarvish::Application
