#include "game/shell/app/Main.h"

#include "framework/app/host/Host.h"
#include "platform/desktop/DesktopMachine.h"

int main() {
  return pivra::morla::host::Host::RunOnDesktop(
      [] { return Ref<pivra::morla::ui::IApplication>(MakeRef<quilmar::main::Main>()); },
      platform::DesktopOptions{});
}
