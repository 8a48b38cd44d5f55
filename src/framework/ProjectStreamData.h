#pragma once
#include <string>

/// The five known keys of the debug stream config.
class ProjectStreamData {
public:
    bool showLog = false;
    bool Reporter = false;
    bool IsGM = false;
    std::string UpdateResouseVersion;
    std::string Lang;

    /// Fills every field from the stream config's map; missing keys give false or "".
    void SetValue();
};
