#include "game/shell/app/Registration.h"

#include "framework/app/manager/Assembly.h"
#include "game/shell/app/Main.h"

namespace quilmar::main {

void RegisterGame() {
  pivra::morla::ui::Assembly::Root().RootTypes["main.Main"] = [] {
    return Ref<pivra::morla::ui::IApplication>(MakeRef<Main>());
  };
}

}  // namespace quilmar::main
