// A template file (a bundle's object tree): read, then built in the scene with the
// engine's own component classes reading their settings.
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/JsonParse.h"
#include "fuzz/FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartEngine();
    const auto text = fuzz::Text(data, size);
    // Our reader takes a text as the library's parser does, or hands it over: the two
    // never differ, not even in how a number prints.
    const nlohmann::json ours = engine::ParseJsonOrDiscarded<nlohmann::json>(text);
    const nlohmann::json theirs = nlohmann::json::parse(text, nullptr, false);
    if (ours.is_discarded() != theirs.is_discarded() || (!ours.is_discarded() && ours.dump() != theirs.dump()))
        fuzz::Fail("the JSON reader and the library's parser read a text apart");
    std::unique_ptr<engine::Template> tree = engine::Template::FromJson("fuzz", text);
    if (!tree) return 0;
    if (engine::Instantiate(tree.get()) == nullptr) fuzz::Fail("a template that reads builds nothing");
    engine::Reset();
    return 0;
}
