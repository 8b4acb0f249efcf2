/*
 * Keeps one registry of shaders for the whole program, created on first use, where registering a
 * name again replaces the shader held before.
 */
#include "framework/graphics/render/ShaderManager.h"

namespace pivra::morla::graphics {

Ptr<ShaderManager> ShaderManager::GetInstance() {
  static ShaderManager instance_;
  return &instance_;
}

Ref<Shader> ShaderManager::Find(const String& name) const {
  const auto found = shaders_.find(name);
  return found == shaders_.end() ? nullptr : found->second;
}

void ShaderManager::Regist(const Ref<Shader>& shader) { shaders_[shader->name] = shader; }

}  // namespace pivra::morla::graphics
