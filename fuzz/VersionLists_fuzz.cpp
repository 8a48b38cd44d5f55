// The version lists and the bundle path list, as a server or a hot update delivers them.
#include <set>
#include <unordered_map>

#include "fuzz/FuzzGame.h"
#include "resources/ABVersion.h"
#include "resources/RsLoadAB.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartGame();
    const std::string text = fuzz::Text(data, size);
    std::set<std::string> names;
    for (const ABVersion& row : ABVersion::ParseList(text))
        if (!names.insert(row.AbName).second) fuzz::Fail("a version list keeps a name twice");
    std::unordered_map<std::string, std::string> pathToAB;
    std::vector<std::string> bundleNames;
    RsLoadAB::ParseABPath(text, pathToAB, bundleNames, "first.ab");
    for (const std::string& name : bundleNames)
        if (name == "first.ab") fuzz::Fail("the first bundle is listed among the others");
    return 0;
}
