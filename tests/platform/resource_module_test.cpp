#include "resources/resource_module.h"

#include <gtest/gtest.h>

TEST(ResourceModule, EveryStringIdHasOneText) { EXPECT_EQ(GalvResDuplicateCount(), 0u); }
