// The kinds of asset that the bundle manager hands out, and how each is read from its files.
#pragma once

#include "core/json/Json.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

class Model;
class Node;

/// An asset of no particular kind: the files of a bundle that share its name, as names of the content.
struct AssetFiles {
    /// Never empty. The one with the extension that was asked for, if there is one, comes first.
    std::vector<std::string> Names;

    /// The name, less its extension, of the file that has this one; empty when there is none.
    std::string StemOf(std::string_view extension) const;
    std::string Stem() const;
};

/// Something to put into the scene: a template, or failing that a model.
class Prefab {
public:
    static std::shared_ptr<Prefab> Load(const AssetFiles& files);

    Node* Instantiate(Node* parent = nullptr) const;
    /// A sleeping instance, to look at or to clone.
    const Node* Original() const;

private:
    std::string _template;
    std::shared_ptr<Model> _model;
};

/// A file's bytes.
struct TextAsset {
    std::string Bytes;

    static std::shared_ptr<TextAsset> Load(const AssetFiles& files);
};

/// The path of a `Prefab`, as a field of a template or a record.
struct GameObjectType {
    std::string Path;

    static GameObjectType FromText(std::string_view path) { return {std::string(path)}; }
    operator std::string_view() const { return Path; }
    bool operator==(const GameObjectType&) const = default;
};

/// Besides those above, a kind is any class with a static `Load(path)`, or any described type, which is read as JSON.
template <class T>
std::shared_ptr<void> LoadAssetAs(const AssetFiles& files) {
    if constexpr (std::same_as<T, AssetFiles>) {
        return std::make_shared<AssetFiles>(files);
    } else if constexpr (requires { T::Load(files); }) {
        return T::Load(files);
    } else if constexpr (requires { T::Load(files.Stem()); }) {
        return T::Load(files.Stem());
    } else {
        std::optional<T> value = Json::ReadFromFile<T>(files.Stem());
        return value ? std::make_shared<T>(std::move(*value)) : nullptr;
    }
}

} // namespace Tarvish
