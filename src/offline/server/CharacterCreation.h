// Turns the placeholder of a new slot into the character that the player made in the prologue.
#pragma once

#include "core/text/PlayerNames.h"
#include "offline/server/HttpRequest.h"

#include <filesystem>
#include <system_error>

namespace Tarvish::Offline {

struct PlayerContext;
struct WorldContext;

namespace CharacterCreation {

enum class Result { Created, BadForm, BadName, NotSaved };

struct Outcome {
    Result Kind = Result::Created;
    /// When NotSaved: why, and the folder that could not be written.
    std::error_code Error;
    std::filesystem::path Folder;
    /// When BadName: the rule of names that it breaks.
    PlayerNames::Fault Name = PlayerNames::Fault::None;
};

bool IsCreated(const PlayerContext& player);

/// Reads "name", "region", "gender", "model_info" and "job", and saves both records. They change only if that works,
/// and only for a name that keeps the rules of names.
Outcome Create(const FormFields& form, WorldContext& world, PlayerContext& player);

} // namespace CharacterCreation
} // namespace Tarvish::Offline
