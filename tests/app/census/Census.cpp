/*
 * Gathers names and values for content checks by walking three kinds of tree: the source folder,
 * the nodes of the templates and the reflected fields of a value. Source lines are searched as
 * plain text with a pattern, while the other two walks recurse and hand what they find to a
 * callback, keeping no state between calls.
 */
#include "Census.h"

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace Tarvish::Testing::Census {

namespace fs = std::filesystem;

// The pattern needs a first group, which becomes the name. The hint is a cheap test that spares
// most lines the regular expression. Lines are matched one at a time, so a call broken across two
// lines is not found. The files are sorted because directory order is not fixed.
std::vector<Written> InSources(std::string_view hint, const std::string& pattern) {
    const std::regex expression(pattern);
    const fs::path root = ProjectRoot();
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src"))
        if (entry.is_regular_file() && (entry.path().extension() == ".cpp" || entry.path().extension() == ".h"))
            files.push_back(entry.path());
    std::ranges::sort(files);
    std::vector<Written> found;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (line.find(hint) == std::string::npos) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end; ++match)
                found.push_back({(*match)[1].str(), fs::relative(file, root).string() + ":" + std::to_string(number)});
        }
    }
    return found;
}

namespace {

// The name is handed down unchanged, so a child's components are reported under their template.
void VisitComponents(const std::string& name, const Node& node,
                     const std::function<void(const std::string&, const Component&)>& visit) {
    for (const auto& component : node.Components()) visit(name, *component);
    for (const Node* child : node.Children()) VisitComponents(name, *child, visit);
}

} // namespace

void ForEachTemplateComponent(const std::function<void(const std::string& name, const Component&)>& visit) {
    // A template without an original is passed over.
    for (const std::string& name : Templates::List())
        if (const Node* original = Templates::Original(name)) VisitComponents(name, *original, visit);
}

void ForEachValueOf(const Reflect::Type& wanted, const Reflect::Type& type, const void* value,
                    const std::function<void(const void*)>& visit) {
    using Reflect::Kind;
    // Types are compared by address. The walk stops at a match, so a wanted value inside another
    // is not visited.
    if (&type == &wanted) return visit(value);
    switch (type.Kind) {
    case Kind::Record:
    case Kind::Tuple:
        for (const Reflect::Field& field : type.Fields())
            ForEachValueOf(wanted, field.GetType(), field.In(value), visit);
        break;
    case Kind::List:
    case Kind::Optional:
        // An optional is walked like a list, and an empty one has no elements.
        for (std::size_t i = 0; i < type.Count(value); ++i)
            ForEachValueOf(wanted, type.Element(), type.At(value, i), visit);
        break;
    case Kind::Map:
        // Map keys are not searched, just the elements.
        type.ForEach(value,
                     [&](const void*, void* element) { ForEachValueOf(wanted, type.Element(), element, visit); });
        break;
    default: break;
    }
}

} // namespace Tarvish::Testing::Census
