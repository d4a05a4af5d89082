// The title selector for a player who holds every title of the table, one of them a favourite, carrying another.
#include "Samples.h"

#include "data/util/Loader.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/Connections.h"
#include "net/messages/progression/Statistics.h"
#include "ui/screens/character/CharacterTitleSelector.h"

namespace Tarvish::Gallery {

namespace {

void ShowTitles(Node& node) {
    Yaml::Util::Loader::Load();
    auto& statistics = *StatisticsSystem::Instance();
    statistics.InitTitles();
    Messages::Titles held;
    for (const auto& title : statistics.Titles()) held.TitleIds.push_back(title.Id);
    Connections::Frontend().Handle(held);
    if (!statistics.FavoriteTitles().IsFavorite("green_thumb")) statistics.FavoriteTitles().Toggle("green_thumb");
    auto& selector = *node.Get<CharacterTitleSelector>();
    selector.Set("homesteader", {});
    selector.Show();
}

const bool registered = AddSample("Popup/CharacterTitleSelector", ShowTitles);

} // namespace

} // namespace Tarvish::Gallery
