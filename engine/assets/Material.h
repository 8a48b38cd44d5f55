#pragma once
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

/// A material by name; headless it only carries its identity and shader name.
class Material : public Asset {
public:
    explicit Material(std::string name, std::string shader = "UI/Default") : shader_(std::move(shader)) {
        SetName(std::move(name));
    }
    const std::string& shaderName() const { return shader_; }

private:
    std::string shader_;
};

}  // namespace engine
