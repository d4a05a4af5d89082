// Materials from .material files and from the short descriptions in templates.
#include "engine/base/Strings.h"
#include "engine/render/AssetLoading.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/templates/XmlBinder.h"

#include <map>

namespace Tarvish {
namespace {

using Reflect::ParseText;

// The declared type picks how the text is read. A name that is not declared passes only if the
// material already holds a value for it, and is then read as a vector; any other name throws, so a
// misspelt property does not go unnoticed.
void SetProperty(Material& material, const std::string& name, std::string_view text) {
    const ShaderProperty* property = material.GetShader()->FindProperty(name);
    if (!property && !material.Find(name)) // A texture's transform has a value but no declaration.
        throw std::invalid_argument(Concat(material.GetShader()->Name(), " has no property \"", name, "\""));
    switch (property ? property->Type : ShaderProperty::Kind::Vector) {
    case ShaderProperty::Kind::Float: return material.SetFloat(name, ParseText<float>(text));
    case ShaderProperty::Kind::Vector: return material.SetVector(name, ParseText<Vector4>(text));
    case ShaderProperty::Kind::Color: return material.SetColor(name, Color::FromText(text));
    case ShaderProperty::Kind::Texture: return material.SetTexture(name, Texture::Require(text));
    }
}

std::shared_ptr<Material> Build(const XmlElement& source) {
    // The shader is looked up before the loop, because properties are checked against its
    // declarations wherever the attribute stands among the others.
    auto material = Material::Create(Shader::Require(source.Value("shader")));
    for (const auto& [name, value, where] : source.Attributes) {
        if (name == "name") {
            material->Name = value;
        } else if (name == "queue") {
            material->SetQueue(ParseText<int>(value));
        } else if (name == "keywords") {
            for (const std::string_view keyword : Words(value)) material->SetKeyword(keyword, true);
        } else if (name != "shader") {
            SetProperty(*material, name, value);
        }
    }
    return material;
}

// Turns "shader: Tarvish/Unlit/Transparent; queue: 3000" into an element with the attributes
// shader and queue, so that Build can treat descriptions and files alike. An entry is cut at its
// first colon, so its value may contain more of them.
XmlElement ParseDescription(std::string_view text) {
    XmlElement element;
    for (const std::string_view entry : Words(text, ";")) {
        const size_t colon = entry.find(':');
        if (colon == entry.npos) throw std::invalid_argument(Concat("\"", entry, "\" is not \"name: value\""));
        element.Set({std::string(Trimmed(entry.substr(0, colon))), std::string(Trimmed(entry.substr(colon + 1)))});
    }
    return element;
}

// A colon marks the text as a description; without one it must lead to a .material file. While
// anyone still holds the material, further calls give out the same instance, so a change made to
// it shows for all its users.
std::shared_ptr<Material> RequireMaterial(std::string_view text) {
    // Weak, so that the pictures of a material that nobody uses any more leave memory with it.
    static std::map<std::string, std::weak_ptr<Material>> loaded;
    const bool described = text.find(':') != text.npos;
    const std::optional<std::string> file = described ? std::nullopt : FindAssetFile(text, {".material"});
    if (!described && !file) throw MissingAsset("material", text);
    // The key of a description is its exact text, so two that differ just in spacing become two
    // materials. The reference stays valid while Build runs, since a map does not move its
    // entries. If Build throws, the entry stays empty and the next call tries again.
    std::weak_ptr<Material>& cached = loaded[described ? std::string(text) : AssetCacheKey(*file)];
    std::shared_ptr<Material> material = cached.lock();
    if (material) return material;
    if (described) {
        material = Build(ParseDescription(text));
    } else {
        XmlElement source = LoadXml(*file);
        // A file that gives no name is named after itself, without folder or extension.
        if (!source.Find("name")) source.Set({"name", std::filesystem::path(*file).stem()});
        AtPlace(source.Where, [&] { material = Build(source); });
    }
    cached = material;
    return material;
}

// A description has semicolons of its own, so the materials of a list are separated by bars.
std::vector<std::shared_ptr<Material>> RequireMaterials(std::string_view text) {
    // The order of the text is kept, and an item that appears twice gives the same material twice.
    std::vector<std::shared_ptr<Material>> materials;
    for (const std::string_view item : Words(text, "|")) materials.push_back(RequireMaterial(item));
    return materials;
}

const bool registered = RegisterAssetParser<Material>(RequireMaterial) &&
                        Reflect::RegisterParser<std::vector<std::shared_ptr<Material>>>(RequireMaterials);

} // namespace

std::shared_ptr<Material> Material::Load(std::string_view pathOrDescription) {
    return LoadOrLog(RequireMaterial, pathOrDescription);
}

} // namespace Tarvish
