#pragma once
#include <map>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Ref.h"
#include "engine/core/Shader.h"
#include "engine/math/Vector4.h"

namespace engine {

/// A shader with its named values. Made by `Create`, owned by the asset store.
class Material : public Asset {
public:
    explicit Material(Shader* shader) : shader_(shader) {}
    static Material* Create(Shader* shader);

    Shader* shader() const { return shader_.get(); }
    /// Takes every named value of `other`; the shader stays.
    void CopyProperties(const Material& other);
    std::unique_ptr<Asset> CopyContent() const override;

    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    /// Zero for a vector never set.
    Vector4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, Vector4 v) { vectors_[name] = v; }
    Texture2D* GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, Texture2D* t) { textures_[name] = t; }
    /// "_MainTex".
    Texture2D* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture2D* t) { SetTexture("_MainTex", t); }

private:
    Ref<Shader> shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, Ref<Texture2D>> textures_;
};

}  // namespace engine
