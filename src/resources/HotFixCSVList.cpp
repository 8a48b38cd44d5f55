#include "resources/HotFixCSVList.h"

VersionListRules HotFixCSVList::Rules(const std::string& configName) {
    VersionListRules rules;
    rules.listPath = configName;
    rules.folders = VersionListSync::PackagedFolders(configName);
    rules.logListAddress = true;
    rules.errorNamesList = true;
    rules.forceCopiesAll = true;
    return rules;
}
