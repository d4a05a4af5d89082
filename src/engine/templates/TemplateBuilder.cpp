/*
 * Turns an XML element into nodes and components in several passes, because later steps need what
 * earlier ones made. The first creates the nodes and written components and sets their fields,
 * while references are only noted with the address to fill. Then shorthands run and may bind more
 * fields, the noted references are resolved, required links are checked, and finishers get the
 * root. The registered shorthands are shared by all builds, whereas a builder lasts for one.
 */
#include "engine/templates/TemplateBuilder.h"

#include "engine/base/Strings.h"
#include "engine/reflect/FieldText.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <algorithm>
#include <map>

namespace Tarvish {
namespace {

using Reflect::ParseText;

// Presets and finishers run in the order of registration, attributes by their Order.
struct Shorthands {
    struct Attribute {
        int Order;
        TemplateBuilder::AttributeShorthand Apply;
    };
    struct Preset {
        const ComponentType* Type;
        std::string Attribute;
        TemplateBuilder::PresetShorthand Apply;
    };
    std::vector<Preset> Presets;
    std::map<std::string, Attribute> Attributes;
    std::map<std::string, TemplateBuilder::ElementShorthand> Elements;
    std::vector<std::function<void(Node&)>> Finishers;
};

Shorthands& Registered() {
    // A local static, so that it exists as soon as a static initialiser in another file registers
    // something.
    static Shorthands shorthands;
    return shorthands;
}

Vector3 ParseScale(std::string_view text) {
    Vector3 scale = ParseText<Vector3>(text);
    // "2 3" gives (2, 3, 1), so a flat scale does not squash the depth.
    if (Words(text).size() == 2) scale.z = 1;
    return scale;
}

using NodeSetter = void (*)(Node&, std::string_view);
// Applied as soon as the node is created, before its children exist.
const std::map<std::string_view, NodeSetter> NodeAttributes{
    {"name", [](Node& node, std::string_view text) { node.Name = text; }},
    {"tag", [](Node& node, std::string_view text) { node.Tag = text; }},
    {"layer", [](Node& node, std::string_view text) { node.Layer = LayerNamed(text); }},
    {"active", [](Node& node, std::string_view text) { node.SetActive(ParseText<bool>(text)); }},
    {"position", [](Node& node, std::string_view text) { node.SetLocalPosition(ParseText<Vector3>(text)); }},
    {"rotation", [](Node& node, std::string_view text) { node.SetLocalRotation(ParseText<Quaternion>(text)); }},
    {"scale", [](Node& node, std::string_view text) { node.SetLocalScale(ParseScale(text)); }},
};

// Must run after references are resolved: a required link is judged by what the field finally
// points to, whether its own text or a shorthand set it.
void RequireLinks(Component& component, std::string_view where) {
    for (const auto& field : component.Fields()) {
        ForEachReference(field.GetType(), field.In(&component), [&](const Reflect::Type& type, void* reference) {
            if (type.IsRequired && !type.GetTarget(reference))
                throw XmlError(where, Concat(component.GetType().Name(), " needs a link in \"", field.Key, "\""));
        });
    }
}

} // namespace

bool TemplateBuilder::AddAttribute(std::string name, int order, AttributeShorthand apply) {
    // False if the name is taken already; the first registration then stays.
    return Registered().Attributes.emplace(std::move(name), Shorthands::Attribute{order, std::move(apply)}).second;
}

bool TemplateBuilder::AddElement(std::string name, ElementShorthand apply) {
    return Registered().Elements.emplace(std::move(name), std::move(apply)).second;
}

bool TemplateBuilder::AddPreset(const ComponentType& type, std::string attribute, PresetShorthand apply) {
    Registered().Presets.push_back({&type, std::move(attribute), std::move(apply)});
    return true;
}

bool TemplateBuilder::AddFinisher(std::function<void(Node&)> finish) {
    Registered().Finishers.push_back(std::move(finish));
    return true;
}

void TemplateBuilder::Build(const XmlElement& source, Node& root) {
    TemplateBuilder builder;
    builder.BuildNode(source, root);
    for (const auto& [element, node] : builder._nodes) builder.ApplyShorthands(*element, *node);
    // Not resolved any earlier, as shorthands can add both references and the nodes they name.
    for (const auto& reference : builder._references) AtPlace(reference.Where, [&] { ResolveReference(reference); });
    // Covers the components written as elements, not those that shorthands add.
    for (const auto& [element, component] : builder._components) RequireLinks(*component, element->Where);
    for (const auto& finish : Registered().Finishers) AtPlace(source.Where, [&] { finish(root); });
}

void TemplateBuilder::BuildNode(const XmlElement& source, Node& node) {
    _nodes.emplace_back(&source, &node);
    for (const auto& attribute : source.Attributes) {
        if (const auto setter = NodeAttributes.find(attribute.Name); setter != NodeAttributes.end())
            AtPlace(attribute.Where, [&] { setter->second(node, attribute.Value); });
        else if (!Registered().Attributes.contains(attribute.Name))
            throw XmlError(attribute.Where, Concat("a node has no attribute \"", attribute.Name, "\""));
    }
    for (const auto& child : source.Children) {
        if (child.Name == "Node") {
            BuildNode(child, *Node::Create({}, &node));
        } else if (!Registered().Elements.contains(child.Name)) {
            // Names registered as elements do not get here but wait for ApplyShorthands, even if a
            // component has the same name.
            const auto* type = ComponentType::Named(child.Name);
            if (!type) throw XmlError(child.Where, Concat("there is no component \"", child.Name, "\""));
            AtPlace(child.Where, [&] { _components.emplace_back(&child, node.Add(type->Create())); });
            BuildComponent(child, *_components.back().second);
        }
    }
}

// Takes the element by value, since the attributes of presets are cut out of it before the rest is
// bound as fields.
void TemplateBuilder::BuildComponent(XmlElement source, Component& component) {
    for (const auto& preset : Registered().Presets) {
        if (!component.GetType().DerivesFrom(*preset.Type)) continue;
        _where = source.Where;
        // Presets go before Bind, so that what is written on the component overrides what they
        // set.
        AtPlace(_where, [&] { preset.Apply(*this, component, source); });
        std::erase_if(source.Attributes, [&](const XmlAttribute& written) { return written.Name == preset.Attribute; });
    }
    Bind(source, component);
}

void TemplateBuilder::ApplyShorthands(const XmlElement& source, Node& node) {
    // Equal orders keep the order of writing: attributes of orders 5, 0, 5 run as second, first,
    // third.
    std::multimap<int, const XmlAttribute*> ordered;
    for (const auto& attribute : source.Attributes) {
        const auto shorthand = Registered().Attributes.find(attribute.Name);
        if (shorthand != Registered().Attributes.end()) ordered.emplace(shorthand->second.Order, &attribute);
    }
    for (const auto& [order, attribute] : ordered) {
        _where = attribute->Where;
        AtPlace(_where, [&] { Registered().Attributes.at(attribute->Name).Apply(*this, node, attribute->Value); });
    }
    for (const auto& child : source.Children) {
        const auto shorthand = Registered().Elements.find(child.Name);
        if (shorthand == Registered().Elements.end()) continue;
        _where = child.Where;
        AtPlace(_where, [&] { shorthand->second(*this, node, child); });
    }
}

void TemplateBuilder::Bind(const XmlElement& element, Component& component) {
    const XmlBinder binder(
        [&](const Reflect::Type& type, void* address, std::string_view path, std::string_view where) {
            // Path and place are copied, as the element may be a temporary one from Set or
            // BuildComponent. The address points into the component, which must therefore still
            // exist when references are resolved.
            _references.push_back({&type, address, component.GetNode(), std::string(path), std::string(where)});
        });
    binder.BindFields(element, component.Fields(), &component, "enabled");
    // Goes through SetEnabled and not through the fields, once these have their values.
    if (const XmlAttribute* enabled = element.Find("enabled"))
        AtPlace(enabled->Where, [&] { component.SetEnabled(ParseText<bool>(enabled->Value)); });
}

void TemplateBuilder::Set(Component& component, std::string_view field, std::string_view text) {
    // While a shorthand or preset runs, _where is its place in the XML, so a bad value is reported
    // there.
    XmlElement element{.Name = std::string(component.GetType().Name()), .Where = _where};
    element.Set({std::string(field), std::string(text), _where});
    Bind(element, component);
}

// A path that does not start at `from` may start at the nearest node of its first name: below `from`, or else below
// one of its ancestors.
Node& TemplateBuilder::Resolve(Node& from, std::string_view path) {
    if (Node* direct = from.Find(path)) return *direct;
    const auto first = path.substr(0, path.find('/'));
    // For "Door/Handle" seen from a sibling of Door, the climb reaches their parent, finds Door
    // below it and looks up "/Handle" from there. A Door without a Handle does not end the search:
    // the climb goes on to the next ancestor.
    for (Node* scope = &from; scope; scope = scope->Parent()) {
        Node* start = scope->FindDescendant(first);
        if (Node* found = start ? start->Find(path.substr(first.size())) : nullptr) return *found;
    }
    throw std::invalid_argument(Concat("there is no node \"", path, "\""));
}

// "Path" is the node or its first component that fits; "Path:Class" picks a component by its class.
void TemplateBuilder::ResolveReference(const PendingReference& reference) {
    const std::string_view text = reference.Path;
    // Leaves the field as it is; RequireLinks objects later if a required link has no target.
    if (text.empty()) return;
    const auto colon = text.find(':');
    // "Door:Light" splits into the path "Door" and the class "Light". With a class given, the node
    // itself is not tried as a target.
    const auto className = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    Node& node = Resolve(*reference.From, text.substr(0, colon));
    if (className.empty() && reference.Type->SetTarget(reference.Address, &node)) return;
    for (const auto& component : node.Components()) {
        // The name must match exactly, so a derived class does not count. A component that matches
        // but does not fit the field is passed over for the next.
        if (!className.empty() && component->GetType().Name() != className) continue;
        if (reference.Type->SetTarget(reference.Address, component.get())) return;
    }
    throw std::invalid_argument(Concat("\"", text, "\" has nothing that fits ", reference.Type->Name));
}

} // namespace Tarvish
