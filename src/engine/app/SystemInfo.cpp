#include "engine/app/SystemInfo.h"

#include "engine/base/Strings.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <epoxy/gl.h>
#include <filesystem>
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

/// A number that the kernel writes in hexadecimal ("0x10de"), or a plain one; 0 when the file is missing.
long long SysNumber(const std::filesystem::path& path) {
    const std::string text = LineOf(path.c_str());
    return text.empty() ? 0 : std::strtoll(text.c_str(), nullptr, 0);
}

/// The first display card that the kernel lists with a PCI device behind it.
std::optional<std::filesystem::path> GraphicsCard() {
    std::error_code failed;
    std::vector<std::filesystem::path> cards;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/drm", failed)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("card") && name.find('-') == std::string::npos) cards.push_back(entry.path() / "device");
    }
    std::ranges::sort(cards);
    const auto found =
        std::ranges::find_if(cards, [](const auto& device) { return std::filesystem::exists(device / "vendor"); });
    return found != cards.end() ? std::optional(*found) : std::nullopt;
}

/// The drivers that tell their card's memory do so through an extension of their own, or only to the kernel.
int GraphicsMemoryMegabytes(const std::optional<std::filesystem::path>& card) {
    constexpr GLenum DedicatedKilobytes = 0x9047; // of GL_NVX_gpu_memory_info
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
        GLint kilobytes = 0;
        glGetIntegerv(DedicatedKilobytes, &kilobytes);
        return kilobytes / 1024;
    }
    constexpr long long Megabyte = 1024 * 1024;
    return card ? static_cast<int>(SysNumber(*card / "mem_info_vram_total") / Megabyte) : 0;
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
    // A renderer of the processor's draws on no card, whatever the machine holds.
    const std::string name = GlText(GL_RENDERER);
    const bool software = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
    const auto card = software ? std::nullopt : GraphicsCard();
    return {.Name = name,
            .Vendor = GlText(GL_VENDOR),
            .VendorId = card ? static_cast<int>(SysNumber(*card / "vendor")) : 0,
            .DeviceId = card ? static_cast<int>(SysNumber(*card / "device")) : 0,
            .Version = GlText(GL_VERSION),
            .ShaderLevel = GlText(GL_SHADING_LANGUAGE_VERSION),
            .MemoryMegabytes = GraphicsMemoryMegabytes(card),
            .MaxTextureSize = maxTextureSize,
            .SupportsArrayTextures = arrayLayers > 0};
}

} // namespace Tarvish::SystemInfo
