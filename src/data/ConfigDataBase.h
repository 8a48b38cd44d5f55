#pragma once

/// An empty base of config data; nothing derives from it.
class ConfigDataBase {
public:
    ConfigDataBase() = default;
};
