#pragma once

#include <unordered_map>

#include "framework/graphics/render/Shader.h"

namespace pivra::morla::graphics {

// The shaders made so far, by name. It never forgets one.
class ShaderManager {
 public:
  static Ptr<ShaderManager> GetInstance();

  // Null for an unknown name.
  Ref<Shader> Find(const String& name) const;
  void Regist(const Ref<Shader>& shader);

 private:
  std::unordered_map<String, Ref<Shader>> shaders_;
};

}  // namespace pivra::morla::graphics
