#include "engine/testing/SampleData.h"

#include <cstdlib>
#include <filesystem>

namespace engine::testing {

std::string SampleDataDir() {
    if (const char* dir = std::getenv("HD_DATA_DIR"); dir && *dir) return dir;
    std::error_code ec;
    if (std::filesystem::is_directory(HD_CHECKOUT_DATA_DIR, ec)) return HD_CHECKOUT_DATA_DIR;
    return "data";
}

}  // namespace engine::testing
