#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace pivra::morla::ui {

// Saved values of one piece of drawing state. Popping an empty stack gives nothing, and the room
// of popped values is reused, so a steady frame allocates nothing.
template <class T>
class StateStack {
 public:
  int Count() const { return static_cast<int>(values_.size()); }
  void Clear() { values_.clear(); }
  void Push(T value) { values_.push_back(std::move(value)); }

  std::optional<T> Peek() const {
    if (values_.empty()) return std::nullopt;
    return values_.back();
  }
  std::optional<T> Pop() {
    std::optional<T> top = Peek();
    if (top) values_.pop_back();
    return top;
  }

 private:
  std::vector<T> values_;
};

}  // namespace pivra::morla::ui
