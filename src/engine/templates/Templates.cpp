#include "engine/templates/Templates.h"

#include "engine/templates/TemplateOnce.h"

#include "engine/base/Guarded.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"
#include "engine/scene/Stage.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/templates/TemplateSource.h"
#include "engine/templates/XmlBinder.h"

#include <map>

namespace Tarvish {
namespace {

constexpr std::string_view Extension = ".xml";

std::map<std::string, Ref<Node>, std::less<>> originals;

} // namespace

Node* Templates::Instantiate(std::string_view name, Node* parent) {
    const Node* original = Original(name);
    return original ? original->Clone(parent) : nullptr;
}

const Node* Templates::Original(std::string_view name) {
    if (const auto known = originals.find(name); known != originals.end()) return known->second;
    Node* root = Node::Create(std::string(name.substr(name.rfind('/') + 1)), &Stage::Get().Shelf());
    const bool built = Guarded([&] { TemplateBuilder::Build(TemplateSource::Expanded(name), *root); });
    // The nodes stand for the XML from now on.
    TemplateSource::Release(name);
    if (!built) {
        root->DestroyNow();
        return nullptr;
    }
    return originals[std::string(name)] = root;
}

Node* Templates::InstantiateOnce(std::string_view name, Node* parent) {
    // An original that was built to be looked at becomes the instance itself, rather than staying asleep beside a
    // copy of it for as long as the game runs; another instance builds it anew.
    if (const auto known = originals.find(name); known != originals.end()) {
        Node* root = known->second;
        originals.erase(known);
        if (root) {
            root->SetParent(parent);
            return root;
        }
    }
    // Built asleep on the shelf, as an original is, and then woken where it belongs.
    Node* root = Node::Create(std::string(name.substr(name.rfind('/') + 1)), &Stage::Get().Shelf());
    const bool built = Guarded([&] { TemplateBuilder::Build(TemplateSource::Expanded(name), *root); });
    TemplateSource::Release(name);
    if (!built) {
        root->DestroyNow();
        return nullptr;
    }
    root->SetParent(parent);
    return root;
}

void Templates::LetGo(std::string_view name) {
    const auto known = originals.find(name);
    if (known == originals.end()) return;
    if (Node* root = known->second) root->DestroyNow();
    originals.erase(known);
}

bool Templates::Exists(std::string_view name) {
    return originals.contains(name) || Content::Exists(Concat(name, Extension));
}

std::vector<std::string> Templates::List(std::string_view folder) {
    std::vector<std::string> names;
    for (const auto& file : Content::List(folder, Extension)) {
        if (LoadXml(file).Name == "Node") names.push_back(file.substr(0, file.size() - Extension.size()));
    }
    return names;
}

void Templates::LetGoOfSources() {
    TemplateSource::LetGoOfBases();
}

void Templates::Forget() {
    for (const auto& [name, original] : std::exchange(originals, {})) original->DestroyNow();
    TemplateSource::Forget();
}

TemplateRef TemplateRef::FromText(std::string_view name) {
    if (!name.empty() && !Templates::Exists(name))
        throw std::invalid_argument(Concat("there is no template \"", name, "\""));
    return {std::string(name)};
}

} // namespace Tarvish
