/*
 * Looks up a method or field by name and uses it on the UI thread, handing the result back to the
 * calling thread.
 */
#include "framework/foundation/device/PluginBase.h"

#include "framework/app/root/IApplication.h"

namespace java::native {

using pivra::morla::ui::IApplication;

namespace {

template <class Members>
const auto& Find(const Members& members, const String& name) {
  const auto member = members.find(name);
  if (member == members.end()) throw KeyNotFoundException(name);
  return member->second;
}

}  // namespace

Object PluginBase::Invoke(const NativeObject& target, const String& name,
                          const Array<Object>& args) {
  // Captured by reference, which relies on RunOnUiThread waiting until the work is done.
  return IApplication::RunOnUiThread([&] { return Find(target.methods, name)(args); });
}

Object PluginBase::Read(const NativeObject& target, const String& name) {
  // The lambda returns by value, so the field is copied while still on the UI thread.
  return IApplication::RunOnUiThread([&] { return Find(target.fields, name); });
}

}  // namespace java::native
