#pragma once
#include <string>

namespace engine::testing {

/// The sample data folder the tests read: HD_DATA_DIR when it is set (ctest sets it), else
/// the data folder of the checkout the test program was built from, else "data" under the
/// working folder. A test program run by hand from any folder so finds it.
std::string SampleDataDir();

}  // namespace engine::testing
