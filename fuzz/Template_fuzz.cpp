// A template file (a bundle's object tree): read, then built in the scene with the
// engine's own component classes reading their settings.
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "fuzz/FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartEngine();
    std::unique_ptr<engine::Template> tree = engine::Template::FromJson("fuzz", fuzz::Text(data, size));
    if (!tree) return 0;
    if (engine::Instantiate(tree.get()) == nullptr) fuzz::Fail("a template that reads builds nothing");
    engine::Reset();
    return 0;
}
