/*
 * Keeps the package's games in one map by name; its entries never move, so pointers from Find stay
 * valid.
 */
#include "framework/app/manager/Assembly.h"

namespace pivra::morla::ui {
namespace {

// Built on first use, so static initializers elsewhere may register in any order.
std::map<String, Assembly>& Registry() {
  static std::map<String, Assembly> assemblies;
  return assemblies;
}

}  // namespace

Assembly& Assembly::Register(const String& name) {
  Assembly& assembly = Registry()[name];
  assembly.Name = name;
  return assembly;
}

Ptr<Assembly> Assembly::Find(const String& name) {
  return name == ROOT_NAME || Registry().contains(name) ? &Register(name) : nullptr;
}

}  // namespace pivra::morla::ui
