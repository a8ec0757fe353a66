#include <gtest/gtest.h>
#include "engine/engine.h"
#include "support/fake_surface.h"
TEST(Smoke, FakeSurfaceMeasures) {
    testing_support::FakeSurface s;
    s.setFontSize(12);
    EXPECT_DOUBLE_EQ(s.textWidth("ab"), 240);
}
