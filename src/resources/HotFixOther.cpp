/*
 * Adds logging of copied paths to the packaged-list rules.
 */
#include "resources/HotFixOther.h"

VersionListRules HotFixOther::Rules() {
    VersionListRules rules = PackagedListRules(ListName);
    rules.logCopiedPaths = true;
    return rules;
}
