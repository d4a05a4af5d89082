// Chooses the typefaces behind one of the interface's fonts.
#pragma once

#include "engine/scene/Component.h"
#include "ui/toolkit/text/InterfaceFonts.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class UIFontSetting : public Component {
    COMPONENT(UIFontSetting, Component)

public:
    void Init() { ApplyFontNames(); }
    const std::string& MainFont() const { return _mainFont; }
    std::shared_ptr<Font> GetFont() const;

    /// The typefaces in order of preference: edit the list, then apply it.
    std::vector<std::string>& FontNames();
    /// Drops the edits.
    void ResetFontNames() { _fontNames.reset(); }
    /// Every label that uses the font lays itself out again.
    void ApplyFontNames();
    /// The installed typefaces, without their bold, italic and condensed variants, sorted.
    const std::vector<std::string>& AvailableFontList();

private:
    std::string _target{InterfaceFonts::Default};
    std::string _mainFont;
    std::optional<std::vector<std::string>> _fontNames;
    std::vector<std::string> _availableFontList;
};

} // namespace Tarvish
