// The part of Input that talks back to the desktop: its input method and its clipboard.
#include "engine/input/Input.h"
#include "engine/window/Window.h"

#include <SDL.h>

namespace Tarvish::Input {
namespace {

/// Stands in for the desktop's when there is no display.
std::string clipboard;

bool HasRealWindow() {
    return Window::Current() && !Window::Current()->IsOffscreen();
}

} // namespace

void SetTextEntry(bool enabled) {
    if (!enabled) Inject::Composition({});
    if (HasRealWindow()) enabled ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SetTextEntryCaret(Vector2 position) {
    if (!HasRealWindow()) return;
    const Vector2 place = Vector2(position.x, Screen::Height() - position.y) / Window::Current()->PixelScale();
    SDL_Rect caret{static_cast<int>(place.x), static_cast<int>(place.y), 1, 1};
    SDL_SetTextInputRect(&caret);
}

std::string Clipboard() {
    if (!HasRealWindow()) return clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    clipboard = text;
    if (HasRealWindow()) SDL_SetClipboardText(text.c_str());
}

} // namespace Tarvish::Input
