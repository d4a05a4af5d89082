/*
 * Loads assets from the files of a bundle that share a name, giving null when the source cannot be
 * had. A prefab rests on either a template or a model: `Load` settles which, and the later calls
 * tell them apart by whether `_model` is set.
 */
#include "app/assets/Asset.h"

#include "engine/io/Content.h"
#include "engine/render/model/Model.h"
#include "engine/templates/Templates.h"

#include <filesystem>

namespace Tarvish {

// The extension includes its dot and must match in case: ".xml" turns ui/river.xml into ui/river.
std::string AssetFiles::StemOf(std::string_view extension) const {
    for (const std::string& name : Names) {
        if (name.ends_with(extension)) return name.substr(0, name.size() - extension.size());
    }
    return {};
}

std::string AssetFiles::Stem() const {
    return std::filesystem::path(Names.front()).replace_extension();
}

std::shared_ptr<Prefab> Prefab::Load(const AssetFiles& files) {
    auto prefab = std::make_shared<Prefab>();
    prefab->_template = files.StemOf(".xml");
    // An .xml file decides the matter: if its template is not found, no model is tried.
    if (!prefab->_template.empty()) return Templates::Original(prefab->_template) ? prefab : nullptr;
    prefab->_model = Model::Load(files.Stem());
    return prefab->_model ? prefab : nullptr;
}

Node* Prefab::Instantiate(Node* parent) const {
    return _model ? _model->Instantiate(parent) : Templates::Instantiate(_template, parent);
}

const Node* Prefab::Original() const {
    return _model ? &_model->Original() : Templates::Original(_template);
}

std::shared_ptr<TextAsset> TextAsset::Load(const AssetFiles& files) {
    auto bytes = Content::Read(files.Names.front());
    return bytes ? std::make_shared<TextAsset>(std::move(*bytes)) : nullptr;
}

} // namespace Tarvish
