/*
 * Picks a scene's templates by reading the root attribute of each file in the folder and keeping
 * one name per screen. Listing parses the attribute, IsListed applies it to one template, and
 * GetUIList settles which variant stands for a screen. Nothing is kept here between calls, so each
 * call goes through the whole folder again.
 */
#include "ui/framework/screens/UIPrefabMap.h"

#include "core/session/Host.h"
#include "core/text/Strings.h"
#include "engine/base/Guarded.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/reflect/FieldText.h"
#include "engine/reflect/TypeOf.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/templates/TemplateSource.h"

#include <algorithm>
#include <map>

namespace Tarvish::UIPrefabMap {

namespace {

constexpr std::string_view Folder = "ui/screens";
constexpr std::string_view Extension = ".xml";
constexpr std::string_view PcSuffix = "_PC";

struct Listing {
    std::vector<Category> Categories;
    bool MobileOnly = false;

    static Listing Parse(std::string_view text) {
        Listing listing;
        for (const std::string_view word : Words(text)) {
            if (word == "mobile-only")
                listing.MobileOnly = true;
            else
                listing.Categories.push_back(Reflect::ParseText<Category>(word));
        }
        return listing;
    }
};

// The handler drops what it parses, so the attribute changes nothing on the node being built.
const bool registered = TemplateBuilder::AddAttribute(
    "scenes", 0, [](TemplateBuilder&, Node&, std::string_view text) { Listing::Parse(text); });

bool IsListed(const std::string& name, Type type, Category category) {
    // A broken template is logged, and must not keep the others away.
    Listing listing;
    // When the read fails, the listing keeps its empty default, and the template then belongs to
    // no category.
    Guarded([&] { listing = Listing::Parse(TemplateSource::RootValue(name, "scenes")); });
    return std::ranges::count(listing.Categories, category) > 0 && (type == Type::Mobile || !listing.MobileOnly);
}

Type PlatformType() {
    return Host::Current().UsePCUI() ? Type::PC : Type::Mobile;
}

} // namespace

std::vector<std::string> GetUIList(Type type, Category category) {
    std::map<std::string, std::string> byScreen;
    for (const std::string& file : Content::List(Folder, Extension)) {
        const std::string name = Strings::RemoveFromEnd(file, Extension);
        const bool forPc = name.ends_with(PcSuffix);
        if ((forPc && type != Type::PC) || !IsListed(name, type, category)) continue;
        // The key is the last part of the path without the suffix, so on PC "menu/Bag" and
        // "menu/Bag_PC" both land under "Bag". A name without a slash is used whole, as rfind's
        // npos + 1 wraps to 0.
        std::string& chosen = byScreen[Strings::RemoveFromEnd(name.substr(name.rfind('/') + 1), PcSuffix)];
        // The PC variant wins whether it comes before or after the plain one.
        if (chosen.empty() || forPc) chosen = name;
    }
    std::vector<std::string> names;
    for (auto& [screen, name] : byScreen) names.push_back(std::move(name));
    return names;
}

std::vector<std::string> GetMain() {
    return GetUIList(PlatformType(), Category::Main);
}

std::vector<std::string> GetTitle() {
    return GetUIList(PlatformType(), Category::Title);
}

std::vector<std::string> GetPrologue() {
    // Each list is sorted on its own, so the additional screens stay behind the others whatever
    // their names.
    std::vector<std::string> names = GetUIList(PlatformType(), Category::Prologue);
    std::ranges::move(GetUIList(PlatformType(), Category::PrologueAdditional), std::back_inserter(names));
    return names;
}

} // namespace Tarvish::UIPrefabMap
