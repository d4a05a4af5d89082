// Builds the sleeping original of a template, and lets other layers add shorthands to the format.
#pragma once

#include "engine/scene/Node.h"
#include "engine/templates/XmlBinder.h"

namespace Tarvish {

class ComponentType;

class TemplateBuilder {
public:
    /// Shorthands run once all nodes and written components exist, node by node in document order, and before
    /// references are resolved. What they set up must lie in described fields to reach the instances. They throw on
    /// bad input. Register one beside its class: `const bool registered = TemplateBuilder::AddAttribute(...);`
    using AttributeShorthand = std::function<void(TemplateBuilder&, Node&, std::string_view value)>;
    using ElementShorthand = std::function<void(TemplateBuilder&, Node&, const XmlElement&)>;

    /// An attribute of <Node>. On one node, lower orders run first.
    static bool AddAttribute(std::string name, int order, AttributeShorthand apply);
    /// A child element of <Node> that is not a component; these run after the node's attributes.
    static bool AddElement(std::string name, ElementShorthand apply);
    /// An attribute of a component and those derived from it that stands for defaults, such as a style. It runs before
    /// the component's other attributes are set, also when it is absent.
    using PresetShorthand = std::function<void(TemplateBuilder&, Component&, const XmlElement&)>;
    static bool AddPreset(const ComponentType& type, std::string attribute, PresetShorthand apply);
    /// Runs on the root of every template when all else is done.
    static bool AddFinisher(std::function<void(Node& root)> finish);

    static void Build(const XmlElement& source, Node& root);

    /// For shorthands: sets the fields of a component as if `element` had been its own.
    void Bind(const XmlElement& element, Component& component);
    /// For shorthands: sets one field from its text. References start from the component's node.
    void Set(Component& component, std::string_view field, std::string_view text);
    /// For shorthands: the node that a path names, seen from `from`. Throws if there is none.
    static Node& Resolve(Node& from, std::string_view path);

private:
    struct PendingReference {
        const Reflect::Type* Type;
        void* Address;
        Node* From;
        std::string Path;
        std::string Where;
    };

    void BuildNode(const XmlElement& source, Node& node);
    void BuildComponent(XmlElement source, Component& component);
    void ApplyShorthands(const XmlElement& source, Node& node);
    static void ResolveReference(const PendingReference& reference);

    std::vector<std::pair<const XmlElement*, Node*>> _nodes;
    std::vector<std::pair<const XmlElement*, Component*>> _components;
    std::vector<PendingReference> _references;
    std::string _where;
};

} // namespace Tarvish
