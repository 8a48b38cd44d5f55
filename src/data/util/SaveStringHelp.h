#pragma once

/// Kept for scripts that still call it; it has nothing to do.
class SaveStringHelp {
public:
    void ObjectToString() {}
};
