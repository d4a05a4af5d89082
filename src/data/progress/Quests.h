// The texts of quests and the lines spoken when they start and end.
#pragma once

#include "core/shared/Faction.h"
#include "core/shared/Quest.h"
#include "core/text/Gettext.h"
#include "data/util/SingletonDict.h"

#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct QuestMessages {
    // The braces zero the enum, so it has a defined value even before anything is loaded.
    Shared::Faction::Messenger Messenger{};
    Gettext Message;
    std::string Image;
    bool HidePortrait = false;
    bool Remote = false; ///< Comes over the radio.
    SNAKE_FIELDS(Messenger, Message, Image, HidePortrait, Remote)
};

struct QuestYml {
    Shared::Quest::QuestType QuestType{};
    std::string Category;
    std::string Icon;
    Gettext ChapterSubject;
    Gettext Subject;
    Gettext Description;
    bool DisplayOnHud = false;
    bool AutoFinish = false;
    int Order = 0;
    bool LastQuest = false;
    // Both lists keep their order, and either may be empty when a quest has nothing to say at that
    // point.
    std::vector<QuestMessages> QuestStartMessages;
    std::vector<QuestMessages> QuestEndMessages;
    SNAKE_FIELDS(QuestType, Category, Icon, ChapterSubject, Subject, Description, DisplayOnHud, AutoFinish, Order,
                 LastQuest, QuestStartMessages, QuestEndMessages)
};

// The key is not repeated inside QuestYml, so code that hands a quest on must pass the key with it
// if the receiver needs to look it up again.
struct QuestsYml : Util::SingletonDict<QuestsYml, std::string, QuestYml> {};

} // namespace Tarvish::Yaml
