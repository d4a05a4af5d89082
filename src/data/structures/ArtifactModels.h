// Where the models and particle effects of structures lie.
#pragma once

#include "data/util/SingletonDict.h"

#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct ArtifactModel {
    std::string path;                    ///< A folder below "Models/".
    std::vector<std::string> file_names; ///< One for each variant.
    std::string prototype_id;
    FIELDS(path, file_names, prototype_id)
};

struct ArtifactModelDict : Util::SingletonDict<ArtifactModelDict, std::string, ArtifactModel> {};

struct ArtifactEffect {
    std::string path;
    std::string file_name;
    FIELDS(path, file_name)
};

struct ArtifactEffectDict : Util::SingletonDict<ArtifactEffectDict, std::string, ArtifactEffect> {};

} // namespace Tarvish::Yaml
