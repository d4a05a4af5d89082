#include "engine/app/SystemInfo.h"

#include "engine/base/Strings.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <fstream>
#include <sys/utsname.h>
#include <xxhash.h>

namespace Tarvish::SystemInfo {
namespace {

/// What follows `key` on the first line that begins with it; empty when there is none.
std::string LineOf(const char* path, std::string_view key = {}) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(key)) return std::string(Trimmed(std::string_view(line).substr(key.size())));
    }
    return {};
}

utsname Kernel() {
    utsname names{};
    uname(&names);
    return names;
}

std::string GlText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

std::string OperatingSystem() {
    const utsname kernel = Kernel();
    return Concat(kernel.sysname, " ", kernel.release, " ", kernel.machine);
}

std::string DeviceModel() {
    const std::string model = LineOf("/sys/class/dmi/id/product_name");
    return model.empty() ? "PC" : model;
}

std::string DeviceName() {
    return Kernel().nodename;
}

std::string DeviceUniqueIdentifier() {
    const std::string salted = "Tarvish " + LineOf("/etc/machine-id");
    return Concat(XXH64(salted.data(), salted.size(), 0));
}

std::string ProcessorType() {
    const std::string line = LineOf("/proc/cpuinfo", "model name");
    return std::string(Trimmed(std::string_view(line).substr(line.find(':') + 1)));
}

int ProcessorCount() {
    return SDL_GetCPUCount();
}

int MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

std::optional<Battery> BatteryState() {
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    if (state == SDL_POWERSTATE_UNKNOWN || state == SDL_POWERSTATE_NO_BATTERY || percent < 0) return std::nullopt;
    return Battery{.Level = static_cast<float>(percent) / 100.0f,
                   .Charging = state == SDL_POWERSTATE_CHARGING || state == SDL_POWERSTATE_CHARGED};
}

Graphics GraphicsDevice() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_GL_GetCurrentContext()) return {};
    GLint maxTextureSize = 0;
    GLint arrayLayers = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &arrayLayers);
    return {.Name = GlText(GL_RENDERER),
            .Vendor = GlText(GL_VENDOR),
            .Version = GlText(GL_VERSION),
            .ShaderLevel = GlText(GL_SHADING_LANGUAGE_VERSION),
            .MaxTextureSize = maxTextureSize,
            .SupportsArrayTextures = arrayLayers > 0};
}

} // namespace Tarvish::SystemInfo
