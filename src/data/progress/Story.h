// The chapters of the epic stories.
#pragma once

#include "core/text/Gettext.h"
#include "data/util/SingletonDict.h"

#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct Chapter {
    /// How a chapter is shown. Only screens assign `Locked`.
    enum class Kind { Normal, Text, Image, Movie, Locked };

    int ChapterNum = 0;
    Gettext Title;
    Gettext Description;
    std::string Image;
    OrderedMap<std::string, std::string> Movie; ///< Address by locale.
    std::vector<std::string> Quests;
    SNAKE_FIELDS(Keyed("chapter", ChapterNum), Title, Description, Image, Movie, Quests)

    Kind GetKind() const;
    /// The movie for the locale, else the English one, else the first; empty when there is none.
    std::string GetMovieUrl(const std::string& locale) const;
};

struct Chapters {
    std::vector<Chapter> ChapterList;
    FIELDS(Keyed("chapters", ChapterList))
};

/// By the story's quest category.
struct StoryYaml : Util::SingletonDict<StoryYaml, std::string, Chapters> {};

} // namespace Tarvish::Yaml
