#include <gtest/gtest.h>

#include <new>

#include "framework/app/form/FormBase.h"
#include "tools/drive/WindowPresses.h"

namespace drive {
namespace {

class Window : public pivra::morla::form::FormBase {
 public:
  Window() : FormBase(1) {}
  String GetTypeName() const override { return "Window"; }
};

// One place in memory that holds a window at a time: each is made where the last one lay, as
// the allocator often does with a window opened after another was closed.
class Slot {
 public:
  WindowPresses::Window Open() {
    return std::shared_ptr<Window>(new (storage_) Window(),
                                   [](Window* window) { window->~Window(); });
  }

 private:
  alignas(Window) unsigned char storage_[sizeof(Window)];
};

TEST(WindowPressesTest, CountsEachOpenWindowApart) {
  WindowPresses presses;
  const auto list = std::make_shared<Window>();
  const auto talk = std::make_shared<Window>();
  EXPECT_EQ(presses.Of(list)++, 0);
  EXPECT_EQ(presses.Of(list)++, 1);
  EXPECT_EQ(presses.Of(talk)++, 0);
  EXPECT_EQ(presses.Of(list)++, 2);
  EXPECT_EQ(presses.Of(talk), 1);
}

TEST(WindowPressesTest, AWindowWhereAClosedOneLayStartsAfresh) {
  WindowPresses presses;
  Slot slot;
  auto first = slot.Open();
  for (int i = 0; i < 5; i++) presses.Of(first)++;
  const void* const place = first.get();
  first.reset();

  const auto second = slot.Open();
  ASSERT_EQ(second.get(), place);
  EXPECT_EQ(presses.Of(second), 0);
  presses.Of(second)++;
  EXPECT_EQ(presses.Of(second), 1);
}

}  // namespace
}  // namespace drive
