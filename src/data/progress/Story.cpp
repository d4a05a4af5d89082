/*
 * Registers the stories and decides how a chapter is shown and which movie address it plays.
 */
#include "data/progress/Story.h"

#include "core/collections/Collections.h"
#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(StoryYaml, "/assets/quests/epics_for_client");

Chapter::Kind Chapter::GetKind() const {
    // The order matters: a movie wins over text and image, and a chapter with none of them counts
    // as Image.
    if (!Movie.empty()) return Kind::Movie;
    if (Description.IsEmpty()) return Kind::Image;
    return Image.empty() ? Kind::Text : Kind::Normal;
}

std::string Chapter::GetMovieUrl(const std::string& locale) const {
    for (const std::string& candidate : {locale, std::string("en_US")}) {
        const std::string* url = Collections::TryGet(Movie, candidate);
        // An empty address counts as missing, so the search moves on to English.
        if (url && !url->empty()) return *url;
    }
    return Movie.empty() ? "" : Movie.begin()->second;
}

} // namespace Tarvish::Yaml
