#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/testing/SampleData.h"
#include "startup/StartupTestKit.h"

namespace startup_test {
namespace {

namespace fs = std::filesystem;

/// Every component kind a template node and its children name, as "kind (file)".
void CollectKinds(const nlohmann::json& node, const std::string& file, std::set<std::string>& into) {
    if (!node.is_object()) return;
    if (auto it = node.find("components"); it != node.end() && it->is_array())
        for (const auto& c : *it)
            if (c.is_object() && c.contains("type") && c["type"].is_string())
                into.insert(c["type"].get<std::string>() + " (" + file + ")");
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& child : *it) CollectKinds(child, file, into);
}

}  // namespace

// A kind the engine does not know is dropped from the object with only a warning, so a
// misspelt or missing kind would go unseen in the game.
TEST_F(StartupTest, EverySampleTemplateNamesOnlyComponentKindsTheGameRegisters) {
    LoadingStart::BuildFirstScene();
    const fs::path data = engine::testing::SampleDataDir();
    std::vector<std::string> unknown;
    std::size_t templates = 0;
    for (const fs::path& root : {data / "Resources", data.parent_path() / "data-src" / "bundles"}) {
        if (!fs::is_directory(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
            if (!doc.is_object() || !doc.contains("name")) continue;
            ++templates;
            std::set<std::string> kinds;
            CollectKinds(doc, fs::relative(entry.path(), root).string(), kinds);
            for (const std::string& kind : kinds)
                if (!engine::ComponentRegistry::IsRegistered(kind.substr(0, kind.find(" (")))) unknown.push_back(kind);
        }
    }
    EXPECT_GT(templates, 100u) << "the sample templates were not found under " << data;
    EXPECT_EQ(unknown, std::vector<std::string>{});
}

}  // namespace startup_test
