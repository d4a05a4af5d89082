// Turns SDL's events into injected input. Internal to the engine.
#pragma once

union SDL_Event;

namespace Tarvish::Input {

void ReportDeviceEvent(const SDL_Event& event);

} // namespace Tarvish::Input
