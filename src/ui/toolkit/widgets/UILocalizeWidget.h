// Swaps a widget's picture, size or visibility by the text locale or by the account's country.
#pragma once

#include "engine/reflect/Fields.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class Material;
class Texture;

struct LocalizeData {
    /// One or more locale names.
    std::string Locale;
    int Country = 0;
    std::string Sprite;
    std::shared_ptr<Tarvish::Texture> Texture;
    std::shared_ptr<Tarvish::Material> Material;
    /// 0 leaves the size alone.
    int Width = 0;
    int Height = 0;
    bool Disabled = false;

    FIELDS(Locale, Country, Sprite, Texture, Material, Width, Height, Disabled)
};

class UILocalizeWidget : public Component {
    COMPONENT(UILocalizeWidget, Component)

public:
    /// For these the widget stays as it was authored.
    static constexpr std::string_view DefaultLocale = "ko_KR";
    static constexpr int DefaultCountry = 410;

    /// The first entry is for whatever no other matches.
    std::vector<LocalizeData> DataList;
    bool UseCountry = false;

    void OnLocalize();
    void Apply(const LocalizeData& data);

private:
    void OnEnable() override { OnLocalize(); }
    LocalizeData Authored() const;

    /// How the template made it, kept before the first change.
    std::optional<LocalizeData> _authored;
};

} // namespace Tarvish
