#pragma once

/// The community scene. So far it is never built, so there is nothing to take down.
class SceneCommunityMrg {
public:
    static void UnInstall() {}
};
