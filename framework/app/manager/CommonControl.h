#pragma once

#include <map>

#include "framework/app/manager/Id.h"
#include "framework/foundation/Core.h"

namespace pivra::morla::ui {

// Hands out event ids and routes events to the application's control object. A game derives its own
// to react to them.
class CommonControl {
 public:
  using Parameters = std::map<String, Object>;

  static const Id EVT_HIDDEN, EVT_SLEEP, EVT_BROWSER, EVT_EXIT, EVT_RESUME;

  virtual ~CommonControl() = default;

  static Id RegistId(const String& name = nullptr);
  // Pairs without a key are left out; a repeated key is an error.
  static void DoEvent(const Id& evtId, int value, const String& key1 = nullptr,
                      const Object& value1 = nullptr, const String& key2 = nullptr,
                      const Object& value2 = nullptr, const String& key3 = nullptr,
                      const Object& value3 = nullptr);
  static void DoEvent(const Id& evtId, int value, const Parameters& param);

  virtual void OnEvent(const Id& /*evtId*/, int /*value*/, const Parameters& /*param*/) {}

  // A game's own objects as numbers and back, by way of the two hooks below.
  template <class T>
  int ToId(const T& obj) {
    return ObjectToId(obj);
  }
  template <class T>
  T FromId(int id) {
    const Object obj = ObjectFromId(id);
    if constexpr (std::same_as<T, Object>) return obj;
    return obj.Is<T>() ? obj.As<T>() : T();
  }
  virtual int ObjectToId(const Object&) { return Id::NONE; }
  virtual Object ObjectFromId(int) { return nullptr; }

 private:
  static inline int makeId_ = 5;  // the events above have the first five
};

}  // namespace pivra::morla::ui
