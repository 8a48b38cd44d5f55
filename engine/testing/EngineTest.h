#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"

namespace engine::testing {

/// Base fixture: a fresh engine (scene, clock, routines, singletons) for each test,
/// console lines captured instead of printed, and a private persistent folder.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Console lines so far that contain `needle`.
    std::vector<ConsoleLine> LinesWith(const std::string& needle) const;
    bool Logged(const std::string& needle) const { return !LinesWith(needle).empty(); }
    std::string tempDir;
};

}  // namespace engine::testing
