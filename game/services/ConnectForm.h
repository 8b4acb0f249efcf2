#pragma once

#include <atomic>

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace pivra::morla::ui {
class ResourceManager;
}

namespace quilmar::system::form {

// The shared "connecting" sign that the friend pages draw while their worker runs. It is never
// pushed: the pages draw it through DrawConnect, which also throttles the frame while a request
// is under way.
class ConnectForm final : public quilmar::form::MyFormBase {
 public:
  static constexpr int FORMID_CONNECT = 902;
  static constexpr int SLEEP_MS = 50;

  ConnectForm() : MyFormBase(FORMID_CONNECT) {}
  String GetTypeName() const override { return "ConnectForm"; }
  String ToString() const override { return "ConnectForm"; }
  bool Init() override;
  void Draw(Graphics& g) override;
  bool Update() override;
  bool Resume() override { return MyFormBase::Resume(); }
  bool Finish() override { return MyFormBase::Finish(); }

  // Makes the shared form on the first call; then draws it and runs its frame. Never throws.
  static void DrawConnect(Graphics& g);

  static inline std::atomic<int> frame = 0;
  static inline bool close_ = false;
  static inline Ref<ConnectForm> form;
  static inline Ref<pivra::morla::ui::ResourceManager> resConnect;

 private:
  static void DrawSign(Graphics& g);
};

}  // namespace quilmar::system::form
