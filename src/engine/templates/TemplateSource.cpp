/*
 * Works out what a template's XML amounts to once everything it extends is merged in. Load reads a
 * file, and Apply starts from a copy of the base and lays the file's attributes, nodes, removals
 * and components over it; the results are cached until they are released or forgotten. RootValue
 * and RootComponents answer questions about the root alone without caching a merged template, but
 * use one that is cached already. A reference from Expanded holds only as long as its cache entry.
 */
#include "engine/templates/TemplateSource.h"

#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/reflect/FieldText.h"
#include "engine/scene/Component.h"
#include "engine/templates/XmlBinder.h"

#include <algorithm>
#include <map>
#include <set>

namespace Tarvish::TemplateSource {
namespace {

// Also what ends a circle: a template that extends itself is loaded at depths 0 to 32 and refused
// at 33. It never finds itself in the cache, which it would enter only when complete.
constexpr int DeepestExtension = 32;

std::map<std::string, XmlElement, std::less<>> expanded;
/// Templates that others extend, whose XML is kept for the next to extend them.
std::set<std::string, std::less<>> extended;

const XmlElement& Load(std::string_view name, int depth);
void Apply(const XmlElement& overrides, XmlElement& node, int depth);

XmlElement* ChildNode(XmlElement& parent, std::string_view name) {
    const auto found = std::ranges::find_if(
        parent.Children, [&](const XmlElement& child) { return child.Name == "Node" && child.Value("name") == name; });
    return found == parent.Children.end() ? nullptr : &*found;
}

/// Follows all but the last name of a path.
XmlElement& ParentAt(XmlElement& node, const std::vector<std::string_view>& path, std::string_view where) {
    XmlElement* parent = &node;
    // "Door/Handle" leads to Door; "Handle" alone or an empty path stays at the node itself.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        parent = ChildNode(*parent, path[i]);
        if (!parent) throw XmlError(where, Concat("there is no node \"", path[i], "\""));
    }
    return *parent;
}

void ApplyNode(const XmlElement& child, XmlElement& node, int depth) {
    const auto path = Words(child.Value("name"), "/");
    XmlElement& parent = ParentAt(node, path, child.Where);
    XmlElement* target = path.empty() ? nullptr : ChildNode(parent, path.back());
    // Only the last name of a path may be new: "Door/Handle" adds a missing Handle, but ParentAt
    // throws if there is no Door. An element without a name is always added as a new node.
    if (!target) target = &parent.Children.emplace_back(XmlElement{.Name = "Node", .Where = child.Where});
    Apply(child, *target, depth);
    // Apply has copied the name as written, "Door/Handle", so it is cut to "Handle" here.
    if (!path.empty()) target->Set({"name", std::string(path.back()), child.Where});
}

void ApplyRemoval(const XmlElement& removal, XmlElement& node) {
    // Without a path, this removes the node's own components of the given name; with one, the node
    // that the path leads to, together with everything in it.
    const auto path = Words(removal.Value("node"), "/");
    const auto removed = std::erase_if(ParentAt(node, path, removal.Where).Children, [&](const XmlElement& child) {
        if (path.empty()) return child.Name == removal.Value("component");
        return child.Name == "Node" && child.Value("name") == path.back();
    });
    if (removed == 0) throw XmlError(removal.Where, "there is nothing of that name to remove");
}

/// Whether a component element overrides an inherited one: it names the same class, or a subclass to put in its place.
bool Overrides(const XmlElement& element, const XmlElement& inherited) {
    const auto* type = ComponentType::Named(element.Name);
    const auto* inheritedType = ComponentType::Named(inherited.Name);
    // Equal names are enough even if they are no component types, as with shorthand elements. A
    // base class does not override an inherited subclass.
    return element.Name == inherited.Name || (type && inheritedType && type->DerivesFrom(*inheritedType));
}

void ApplyFields(const XmlElement& overrides, XmlElement& component) {
    const auto dropInherited = [&](std::string_view field) {
        const auto isField = [&](const auto& entry) { return Reflect::NamesMatch(entry.Name, field); };
        std::erase_if(component.Attributes, isField);
        std::erase_if(component.Children, isField);
    };
    // Everything is dropped before anything is added, so that a field written as several elements
    // keeps them all.
    for (const auto& attribute : overrides.Attributes) dropInherited(attribute.Name);
    for (const auto& child : overrides.Children) dropInherited(child.Name);
    // This is how a subclass takes the place of the inherited class, while fields it does not
    // mention stay.
    component.Name = overrides.Name;
    component.Where = overrides.Where;
    std::ranges::copy(overrides.Attributes, std::back_inserter(component.Attributes));
    std::ranges::copy(overrides.Children, std::back_inserter(component.Children));
}

void Apply(const XmlElement& overrides, XmlElement& node, int depth) {
    // Must come first, as it replaces the whole node, including what it held before. The cached
    // base is copied and stays unchanged.
    if (const XmlAttribute* base = overrides.Find("extends"))
        AtPlace(base->Where, [&] { node = Load(base->Value, depth + 1); });
    for (const auto& attribute : overrides.Attributes) {
        if (attribute.Name != "extends") node.Set(attribute);
    }

    // Each inherited component is overridden at most once, so that a node can have two of a class.
    std::vector<std::string> openToOverride;
    // Noted by place and name, because the loop below adds and removes children, which would upset
    // positions and pointers. What that loop adds is not in this list, so two new components of
    // one class both stay.
    for (const auto& inherited : node.Children) openToOverride.push_back(inherited.Where + inherited.Name);
    const auto claim = [&](const XmlElement& element) {
        return std::ranges::find_if(node.Children, [&](const XmlElement& inherited) {
            // The entry is struck out only if the classes match, and an element that finds it gone
            // goes on to the next. With two Lights inherited from different places, the first
            // Light written overrides the first, the second the second, and a third is added.
            return Overrides(element, inherited) && std::erase(openToOverride, inherited.Where + inherited.Name) > 0;
        });
    };
    for (const auto& child : overrides.Children) {
        if (child.Name == "Node")
            ApplyNode(child, node, depth);
        else if (child.Name == "Remove")
            ApplyRemoval(child, node);
        else if (const auto inherited = claim(child); inherited != node.Children.end())
            ApplyFields(child, *inherited);
        else
            node.Children.push_back(child);
    }
}

const XmlElement& Load(std::string_view name, int depth) {
    // Done before the cache is asked, so that a template cached for its own sake is also kept by
    // Release once another extends it.
    if (depth > 0 && !extended.contains(name)) extended.emplace(name);
    if (const auto known = expanded.find(name); known != expanded.end()) return known->second;
    if (depth > DeepestExtension) throw std::runtime_error(Concat("\"", name, "\" extends itself"));
    const XmlElement source = LoadXml(Concat(name, ".xml"));
    if (source.Name != "Node") throw XmlError(source.Where, "a template starts with <Node>");
    XmlElement node{.Name = "Node", .Where = source.Where};
    Apply(source, node, depth);
    // Asks the file and not the merged node, which may carry the base's name: "scenes/Hall"
    // without a name of its own becomes "Hall".
    if (!source.Find("name")) node.Set({"name", std::string(name.substr(name.rfind('/') + 1)), source.Where});
    return expanded[std::string(name)] = std::move(node);
}

} // namespace

const XmlElement& Expanded(std::string_view name) {
    return Load(name, 0);
}

namespace {

/// The root elements of templates' own files, read for RootValue: the lists of screens ask it of the same templates
/// and of those they extend again and again while a scene loads. Read anew once the content changes.
struct RootElements {
    uint64_t Layout = 0;
    std::map<std::string, XmlElement, std::less<>> Elements;
};

RootElements& Roots() {
    static RootElements roots;
    // Checked at every call, so a reference from RootElement must be used up before the next call
    // may clear the map.
    if (const uint64_t layout = Content::Layout(); roots.Layout != layout) {
        roots.Elements.clear();
        roots.Layout = layout;
    }
    return roots;
}

const XmlElement& RootElement(const std::string& name) {
    RootElements& roots = Roots();
    if (const auto known = roots.Elements.find(name); known != roots.Elements.end()) return known->second;
    const std::string file = Concat(name, ".xml");
    const auto text = Content::Read(file);
    if (!text) throw std::runtime_error(Concat("there is no file \"", file, "\""));
    XmlElement root = XmlElement::ParseRoot(*text, file);
    if (root.Name != "Node") throw XmlError(root.Where, "a template starts with <Node>");
    return roots.Elements.emplace(name, std::move(root)).first->second;
}

} // namespace

std::string RootValue(std::string_view name, std::string_view attribute) {
    std::string current(name);
    for (int depth = 0; depth <= DeepestExtension; ++depth) {
        if (const auto known = expanded.find(current); known != expanded.end())
            return std::string(known->second.Value(attribute));
        const XmlElement& root = RootElement(current);
        // "extends" is passed over even when asked for, as the merged root does not carry it
        // either. Any other attribute comes from the nearest template in the chain that writes it.
        if (const XmlAttribute* own = root.Find(attribute); own && attribute != "extends") return own->Value;
        const XmlAttribute* base = root.Find("extends");
        if (!base) return {};
        current = base->Value;
    }
    throw std::runtime_error(Concat("\"", name, "\" extends itself"));
}

namespace {

std::vector<std::string> ComponentsOf(const XmlElement& node) {
    std::vector<std::string> classes;
    for (const XmlElement& child : node.Children) {
        // Shorthand elements are listed too, as nothing here asks whether a name is a component
        // type.
        if (child.Name != "Node" && child.Name != "Remove") classes.push_back(child.Name);
    }
    return classes;
}

// Works on names alone and stores nothing: each call parses the files along the chain again, down
// to the first template that is cached.
std::vector<std::string> RootComponents(std::string_view name, int depth) {
    if (const auto known = expanded.find(name); known != expanded.end()) return ComponentsOf(known->second);
    if (depth > DeepestExtension) throw std::runtime_error(Concat("\"", name, "\" extends itself"));
    const std::string file = Concat(name, ".xml");
    const auto text = Content::Read(file);
    if (!text) throw std::runtime_error(Concat("there is no file \"", file, "\""));
    const XmlElement source = XmlElement::Parse(*text, file);
    if (source.Name != "Node") throw XmlError(source.Where, "a template starts with <Node>");
    std::vector<std::string> classes;
    if (const XmlAttribute* base = source.Find("extends"))
        AtPlace(base->Where, [&] { classes = RootComponents(base->Value, depth + 1); });
    // As Apply works them in: each inherited one is overridden at most once.
    std::vector<bool> overridden(classes.size(), false);
    for (const XmlElement& child : source.Children) {
        if (child.Name == "Node") continue;
        if (child.Name == "Remove") {
            // A path means that a node is removed, which leaves the root's components as they are.
            if (!Words(child.Value("node"), "/").empty()) continue;
            bool removed = false;
            // Goes backwards, as erasing shifts what follows. Both lists must stay equally long,
            // since they share their indices.
            for (std::size_t i = classes.size(); i-- > 0;) {
                if (classes[i] != child.Value("component")) continue;
                classes.erase(classes.begin() + static_cast<std::ptrdiff_t>(i));
                overridden.erase(overridden.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
            if (!removed) throw XmlError(child.Where, "there is nothing of that name to remove");
            continue;
        }
        const XmlElement element{.Name = child.Name};
        bool claimed = false;
        for (std::size_t i = 0; i < classes.size() && !claimed; ++i) {
            if (overridden[i] || !Overrides(element, XmlElement{.Name = classes[i]})) continue;
            classes[i] = child.Name;
            overridden[i] = claimed = true;
        }
        if (!claimed) {
            classes.push_back(child.Name);
            overridden.push_back(false);
        }
    }
    return classes;
}

} // namespace

std::vector<std::string> RootComponents(std::string_view name) {
    return RootComponents(name, 0);
}

void Release(std::string_view name) {
    // A base is kept for the next template that extends it.
    if (extended.contains(name)) return;
    if (const auto known = expanded.find(name); known != expanded.end()) expanded.erase(known);
}

void LetGoOfBases() {
    // The names in the other set stay, so a base that is expanded again is still spared by
    // Release.
    expanded.clear();
    Roots().Elements.clear();
}

// Merged templates are not compared with the content's layout as root elements are, so a changed
// file is merged anew only after its entry has been dropped. Unlike LetGoOfBases, this also
// forgets which templates are extended.
void Forget() {
    expanded.clear();
    extended.clear();
    Roots().Elements.clear();
}

} // namespace Tarvish::TemplateSource
