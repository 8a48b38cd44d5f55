// The framework config file: what reads as a record writes back to the very same bytes,
// and what was written reads back.
#include "framework/FrameworkConfigFile.h"
#include "fuzz/FuzzGame.h"

using NuvoFramework::FrameworkConfigFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartGame();
    const engine::Bytes bytes(data, data + size);
    std::string error;
    auto config = FrameworkConfigFile::Read(bytes, &error);
    if (!config) {
        if (error.empty()) fuzz::Fail("a refused file without a reason");
        return 0;
    }
    const engine::Bytes written = FrameworkConfigFile::Write(*config);
    if (written != bytes) fuzz::Fail("a read file does not write back to the same bytes");
    if (!FrameworkConfigFile::Read(written)) fuzz::Fail("a written file does not read back");
    return 0;
}
