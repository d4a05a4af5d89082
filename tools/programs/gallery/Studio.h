// An interface in one language, on one kind of display, in which templates are shown and photographed.
#pragma once

#include "Samples.h"
#include "engine/base/Ref.h"
#include "engine/window/Screen.h"
#include "logic/menu/MenuType.h"

#include <filesystem>

namespace Tarvish::Gallery {

struct Display {
    std::string_view Name;
    bool IsMobile;
    Screen::Resolution Size;
};

class Studio {
public:
    Studio(const Display& display, const std::string& locale);
    ~Studio();

    /// Saves the picture, and returns what is wrong with the texts in it.
    std::vector<std::string> Photograph(const Sample& sample, const std::filesystem::path& file);

private:
    /// The variant of the template that this interface uses; empty if it has none.
    std::string VariantOf(const std::string& name) const;
    /// Takes away what the sample left that would show in later pictures: what it added to the world, and screens it
    /// showed beside its own. Managers it made stay, with what they loaded.
    void Restore();

    Ref<Node> _root;
    Ref<Node> _backdrop;
    /// The menus open when the studio was set up. A cut-scene's end loads the island anew, and a sample may open the
    /// menus of another kind of island: either leaves menus shut, whose screens then refuse to open for the samples
    /// after it. Each sample starts from these again.
    std::vector<MenuType> _menus;
    /// The scene's roots when the studio was set up. What a sample adds beside them that draws would stand in the
    /// pictures after it.
    std::vector<Ref<Node>> _roots;
};

} // namespace Tarvish::Gallery
