#include "engine/render/Material.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Templates.h"
#include "support/engine/Sandbox.h"
#include "world/terrain/TerrainMeta.h"
#include "world/water/River.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

// The two phases run half a period apart, each starting over once past the period, and the weight between them is
// how far the first is from the middle of its period.
TEST(RiverSurface, ItsTwoFlowPhasesRunHalfAPeriodApartAndStartOverPastIt) {
    WriteContent("brook.xml", R"(<Node><River specular-light="Light"><river-sets>
                                   <Item river-type="brook" speed="1" phase-length="2"
                                         material="shader: Tarvish/World/River"/>
                                 </river-sets></River><Node name="Light"/></Node>)");
    TerrainMeta::RiverType = "brook";
    auto* river = Templates::Instantiate<River>("brook");
    ASSERT_NE(river, nullptr);
    river->Init(0);
    ASSERT_TRUE(river->SharedMaterial());

    struct Case {
        double At;
        Vector3 Offsets;
    };
    double passed = 0;
    for (const Case& c :
         {Case{0.5, {0.5, 1.5, 0.5}}, Case{1.5, {1.5, 0.5, 0.5}}, Case{2.0, {2, 1, 1}}, Case{2.25, {0, 1, 1}}}) {
        for (; passed < c.At; passed += 0.25) Frame::Step(0.25);
        const Vector4 offsets = river->SharedMaterial()->GetVector("_FlowMapOffset");
        EXPECT_NEAR(offsets.x, c.Offsets.x, 1e-4) << "at " << c.At << " s";
        EXPECT_NEAR(offsets.y, c.Offsets.y, 1e-4) << "at " << c.At << " s";
        EXPECT_NEAR(offsets.z, c.Offsets.z, 1e-4) << "at " << c.At << " s";
    }
}

} // namespace
} // namespace Tarvish
