// Photographs the screens, popups and samples of the skin on every kind of display and in both languages.
#include "Studio.h"

#include "core/text/Strings.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/PreferenceStore.h"
#include "engine/templates/TemplateSource.h"
#include "engine/templates/Templates.h"
#include "engine/templates/Xml.h"
#include "engine/window/Window.h"
#include "net/Connections.h"

#include <algorithm>
#include <iostream>
#include <set>

// The software driver keeps the last textures that were drawn into where the leak checker cannot see them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri\n";
}

extern "C" const char* __lsan_default_options() {
    // Keeps the leak checker from listing the suppressions it matched when the program ends.
    return "print_suppressions=0";
}

using namespace Tarvish;
using namespace Tarvish::Gallery;

namespace {

// Each sample is taken on each display in each locale, so without filter words it gives 4 x 2 = 8
// pictures.
constexpr Display Displays[] = {
    {"pc", false, {1280, 720}},
    {"pc-large", false, {1920, 1080}},
    {"mobile", true, {1280, 720}},
    {"portrait", true, {720, 1280}},
};
constexpr const char* Locales[] = {"en_US", "ko_KR"};

/// The registered samples, and one without data for every other screen and popup.
std::vector<Sample> AllSamples() {
    // A set, so that a popup and its _PC twin, once the ending is cut off, count as one name.
    std::set<std::string> names;
    for (const std::string& name : Templates::List()) {
        // A template under ui/screens/ counts as a screen only if its expanded form has "scenes";
        // popups are taken by name alone.
        const bool isScreen = name.starts_with("ui/screens/") && TemplateSource::Expanded(name).Find("scenes");
        if (isScreen || name.starts_with("Popup/")) names.insert(Strings::RemoveFromEnd(name, "_PC"));
    }
    std::vector<Sample> samples = Samples();
    // Erasing by template means that a screen with any registered sample, even just a variant,
    // gets no extra one without data.
    for (const Sample& sample : samples) names.erase(sample.Template);
    for (const std::string& name : names) samples.push_back({name});
    return samples;
}

// The template's last path part, the variant, the display and the locale: WarpRushGroup with
// "queued" on pc gives "WarpRushGroup-queued.pc.en_US".
std::string PictureName(const Sample& sample, const Display& display, std::string_view locale) {
    return Concat(sample.Template.substr(sample.Template.rfind('/') + 1), Strings::AddPrefix(sample.Variant, "-"), ".",
                  display.Name, ".", locale);
}

int PhotographAll(const std::filesystem::path& folder, std::span<char*> filters) {
    int problems = 0;
    // Errors logged while the pictures are taken count as problems too. The listener holds a
    // reference to the local counter, so it has to be removed before this function returns.
    Log::Received().Add(Forever(), [&](const Log::Entry& entry) { problems += entry.Severity >= Log::Level::Error; });
    const std::vector<Sample> samples = AllSamples();
    for (const Display& display : Displays) {
        for (const char* locale : Locales) {
            // Made at the first picture that passes the filters, so a display and locale with none
            // set up no studio.
            std::optional<Studio> studio;
            for (const Sample& sample : samples) {
                const std::string name = PictureName(sample, display, locale);
                // A name must contain every word, in any case; with no words all names pass.
                if (!std::ranges::all_of(filters,
                                         [&](const char* word) { return Strings::ContainsIgnoreCase(name, word); }))
                    continue;
                if (!studio) studio.emplace(display, locale);
                for (const std::string& problem : studio->Photograph(sample, folder / (name + ".png"))) {
                    std::cout << name << ": " << problem << '\n';
                    ++problems;
                }
            }
        }
    }
    Log::Received().RemoveAll(Forever());
    return problems;
}

} // namespace

int main(int count, char** arguments) {
    if (count < 2) {
        std::cerr << "usage: gallery DIR [WORD...]\n";
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::absolute(arguments[1]);
    const std::filesystem::path data = folder / ".gallery-data";
    std::filesystem::create_directories(data);
    // The data folder is set before the preferences are reloaded, so that they are read from
    // there.
    Files::SetDataFolder(data);
    PreferenceStore::Reload();

    // Never closed: unloading the driver would make its own allocations look like leaks.
    [[maybe_unused]] static Window* volatile window =
        Window::Open({.VerticalSync = false, .Offscreen = true}).release();
    Application::Start();
    // With only DIR given, both pointers are equal and the filters are empty.
    const int problems = PhotographAll(folder, {arguments + 2, arguments + count});
    Application::Stop();
    Connections::Reset();
    Templates::Forget();
    // The folder goes last, after the application has stopped and the connections are reset.
    std::filesystem::remove_all(data);
    return problems == 0 ? 0 : 1;
}
