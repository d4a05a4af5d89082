/*
 * Finds a free name in the data folder, writes the picture there and only then passes the file to
 * the device's gallery. The names come from the caller or from the local clock, to the second.
 * Save reports failure by returning none, and only a failed write is logged.
 */
#include "app/platform/Gallery.h"

#include "engine/app/Handset.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/io/Files.h"

#include <ctime>

namespace Tarvish::Gallery {

namespace {

/// So many pictures of one name at most, should the clock stand still.
constexpr int MaxTwins = 100;

std::string LocalTime(double unixSeconds, const char* format) {
    const std::time_t seconds = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Both formats give nineteen characters for a four-digit year, which fits with the terminator.
    char name[32];
    std::strftime(name, sizeof name, format, &local);
    return name;
}

} // namespace

// The twelve-hour clock carries no morning or afternoon mark, so two pictures taken twelve hours
// apart can get the same name; the numbering in Save keeps them apart.
std::string DefaultName(double unixSeconds) {
    return LocalTime(unixSeconds, "%Y-%m-%d %I-%M-%S");
}

std::string DevelopmentName(double unixSeconds) {
    return LocalTime(unixSeconds, "%Y-%m-%d %H-%M-%S");
}

std::optional<std::filesystem::path> Save(std::string_view picture, std::string_view extension,
                                          std::optional<std::string> fileName) {
    const std::filesystem::path folder = Files::DataFolder();
    const std::string name = fileName.value_or(DefaultName(Time::Unix()));
    // The second picture named "a" becomes "a (2)", and the last one tried is "a (100)"; after
    // that Save gives up.
    for (int twin = 1; twin <= MaxTwins; ++twin) {
        const std::string numbered = twin == 1 ? name : Concat(name, " (", twin, ")");
        const auto path = Files::Confine(folder, Concat(numbered, extension));
        if (!path) return std::nullopt;
        std::error_code exists;
        // An error in the check reads as "not there", so the write below is tried and reports its
        // own failure.
        if (std::filesystem::exists(*path, exists)) continue;
        if (const std::error_code failed = Files::Write(*path, picture)) {
            Log::Error(Concat("Could not keep the picture ", path->string(), ": ", failed.message()));
            return std::nullopt;
        }
        Handset::Current().SaveToGallery(*path);
        return path;
    }
    return std::nullopt;
}

} // namespace Tarvish::Gallery
