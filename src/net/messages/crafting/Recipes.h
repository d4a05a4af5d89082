// The records of the recipes and blueprints that a player knows.
#pragma once

#include "net/messages/progression/Skills.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

// ---- Requests ----

/// Asks for the known structure blueprints.
struct GetArtifactBlueprints {
    RECORD(2012)
};

/// Likes or unlikes a blueprint. Answered by ArtifactBlueprints.
struct SetBlueprintLike {
    std::string BlueprintId;
    bool Like = false;
    RECORD(3801, BlueprintId, Like)
};

/// Likes or unlikes a recipe. Answered by Recipes.
struct SetRecipeLike {
    std::string RecipeId;
    bool Like = false;
    RECORD(3800, RecipeId, Like)
};

/// Answered by Recipes.
struct GetRecipes {
    RECORD(2011)
};

// ---- Answers and notices ----

/// The answer to SetBlueprintLike.
struct ArtifactBlueprints {
    std::vector<std::string> Ids;
    std::vector<std::string> LikedBlueprintIds;
    std::vector<std::string> NewBlueprintIds;
    RECORD(316, Ids, LikedBlueprintIds, NewBlueprintIds)
    SENT_BY_LOCAL_SERVER
};

/// The answer to SetRecipeLike.
struct Recipes {
    std::vector<std::string> Ids;
    std::vector<std::string> LikedRecipeIds;
    std::vector<std::string> NewRecipeIds;
    RECORD(120, Ids, LikedRecipeIds, NewRecipeIds)
    SENT_BY_LOCAL_SERVER
};

/// The answer to ResurrectPet.
struct RecommendedRecipes {
    std::vector<std::string> RecipeIds;
    OrderedMap<std::string, Skill> Skills;
    LocalizedText TagNames;
    OrderedMap<std::string, int> Tags;
    RECORD(3646, RecipeIds, Skills, TagNames, Tags)
};

// ---- Part of the protocol, but not used by this client ----

struct RecommendRecipes {
    OrderedMap<std::string, int> Tags;
    RECORD(3645, Tags)
};

} // namespace Tarvish::Messages
