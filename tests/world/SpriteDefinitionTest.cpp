#include "world/sprites/SpriteCollection.h"

#include "engine/io/Content.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"

#include <gmock/gmock.h>

#include <array>

namespace Tarvish {
namespace {

using testing::ElementsAre;

SpriteDefinition WithRows(int rows, std::vector<int> strips) {
    SpriteDefinition definition;
    for (int row = 0; row < rows; ++row) definition.Positions.insert(definition.Positions.end(), {{0, row}, {1, row}});
    definition.Strips = std::move(strips);
    return definition;
}

TEST(SpriteDefinition, JoinsTheRowsOfEachStripAndNeverTwoStrips) {
    EXPECT_THAT(WithRows(3, {}).Triangles(), ElementsAre(0, 2, 3, 0, 3, 1, 2, 4, 5, 2, 5, 3));
    // Rows 0-1, then 2-4: nothing spans the gap between rows 1 and 2.
    EXPECT_THAT(WithRows(5, {2, 3}).Triangles(), ElementsAre(0, 2, 3, 0, 3, 1, 4, 6, 7, 4, 7, 5, 6, 8, 9, 6, 9, 7));
    // Counts beyond the rows there are draw nothing that is not there.
    EXPECT_THAT(WithRows(2, {1, 5}).Triangles(), ElementsAre());
}

/// Marks each quarter of a sheet's texels whose centre lies inside a triangle.
void MarkInside(std::vector<bool>& inside, int width, int height, std::array<Vector2, 3> corners) {
    for (Vector2& corner : corners) corner *= Vector2(width, height) * 2.0f;
    const auto side = [](Vector2 a, Vector2 b, Vector2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    const float turn = side(corners[0], corners[1], corners[2]);
    if (std::abs(turn) < 1e-6f) return;
    const Vector2 low = glm::min(glm::min(corners[0], corners[1]), corners[2]);
    const Vector2 high = glm::max(glm::max(corners[0], corners[1]), corners[2]);
    for (int y = std::max(int(low.y) - 1, 0); y < std::min(int(high.y) + 1, height * 2); ++y) {
        for (int x = std::max(int(low.x) - 1, 0); x < std::min(int(high.x) + 1, width * 2); ++x) {
            const Vector2 centre(x + 0.5f, y + 0.5f);
            bool holds = true;
            for (int i = 0; i < 3; ++i) holds = holds && side(corners[i], corners[(i + 1) % 3], centre) * turn >= 0;
            if (holds) inside[size_t(y) * width * 2 + x] = true;
        }
    }
}

// The outlines are all that is drawn of a sprite: one that cut into the picture would clip its leaves or its foot.
TEST(SpriteDefinition, TheOutlinesOfEveryCollectionHoldAllOfItsPictures) {
    const std::vector<std::string> collections = Content::List("Sprite", "Collection.xml");
    ASSERT_GE(collections.size(), 8u);
    for (const std::string& file : collections) {
        const std::string name = file.substr(0, file.size() - 4);
        Node* holder = Templates::Instantiate(name);
        ASSERT_TRUE(holder) << name;
        const SpriteCollection& collection = *holder->Get<SpriteCollection>();
        const Image& sheet = collection.Material->MainTexture()->Pixels();
        const int width = sheet.Width(), height = sheet.Height();
        std::vector<bool> inside(size_t(width) * height * 4);
        for (const SpriteDefinition& definition : collection.Definitions) {
            const std::vector<int> triangles = definition.Triangles();
            for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
                MarkInside(
                    inside, width, height,
                    {definition.Uvs[triangles[i]], definition.Uvs[triangles[i + 1]], definition.Uvs[triangles[i + 2]]});
            }
        }
        // Those the outlines leave out are no more than a glimmer, as around the soft shade at a foot.
        constexpr float Glimmer = 4 / 255.0f;
        const auto held = [&](int x, int y) {
            const size_t row = size_t(width) * 2;
            const size_t first = size_t(y) * 2 * row + size_t(x) * 2;
            return inside[first] && inside[first + 1] && inside[first + row] && inside[first + row + 1];
        };
        int left = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) left += sheet.Pixel(x, y).a >= Glimmer && !held(x, y);
        }
        EXPECT_EQ(left, 0) << name;
        holder->Destroy();
    }
}

} // namespace
} // namespace Tarvish
