#include "resources/HotFixOther.h"

VersionListRules HotFixOther::Rules() {
    VersionListRules rules;
    rules.listPath = ListName;
    rules.folders = VersionListSync::PackagedFolders(ListName);
    rules.logListAddress = true;
    rules.errorNamesList = true;
    rules.logCopiedPaths = true;
    return rules;
}
