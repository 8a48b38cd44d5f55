/*
 * Adapts the packaged-list rules to tables, with forced copies complete.
 */
#include "resources/HotFixCSVList.h"

VersionListRules HotFixCSVList::Rules(const std::string& configName) {
    VersionListRules rules = PackagedListRules(configName);
    rules.forceCopiesAll = true;
    return rules;
}
