#pragma once

#include <deque>
#include <vector>

#include "framework/foundation/Core.h"

namespace pivra::morla::util {

template <class T>
struct FastLinkedListNode {
  T Value{};
  Ptr<FastLinkedListNode> Next;
  Ptr<FastLinkedListNode> Previous;
};

// A doubly linked list that owns and reuses its nodes. A removed node keeps its value and links
// until it is handed out again, so a walk may remove the node it stands on.
template <class T>
class FastLinkedList {
  using Node = Ptr<FastLinkedListNode<T>>;

 public:
  // The pool grows by this many nodes.
  static constexpr int EXPAND = 50;

  FastLinkedList() = default;
  FastLinkedList(const FastLinkedList&) = delete;
  FastLinkedList& operator=(const FastLinkedList&) = delete;

  int Count() const { return count_; }
  void Clear() {
    bufIndex_ = 0;
    count_ = 0;
    invalidList_.clear();
    First = Last = nullptr;
  }

  Node AddFirst(const T& value) { return Link(nullptr, value, First); }
  Node AddLast(const T& value) { return Link(Last, value, nullptr); }
  // Without a node, these two add at the back and at the front.
  Node AddAfter(Node node, const T& value) {
    return node && First ? Link(node, value, node->Next) : AddLast(value);
  }
  Node AddBefore(Node node, const T& value) {
    return node && First ? Link(node->Previous, value, node) : AddFirst(value);
  }

  // The node must be in this list, or null.
  void Remove(Node node) {
    if (!node) return;
    (node->Previous ? node->Previous->Next : First) = node->Next;
    (node->Next ? node->Next->Previous : Last) = node->Previous;
    invalidList_.push_back(node);
    count_--;
  }
  void RemoveFirst() { Remove(First); }
  void RemoveLast() { Remove(Last); }

  Node Find(const T& value) const {
    Node node = First;
    while (node && node->Value != value) node = node->Next;
    return node;
  }
  Node FindLast(const T& value) const {
    Node node = Last;
    while (node && node->Value != value) node = node->Previous;
    return node;
  }

  Node First;
  Node Last;

 private:
  Node TakeNode() {
    if (invalidList_.empty()) {
      if (bufIndex_ == buf_.size()) buf_.resize(bufIndex_ + EXPAND);
      return &buf_[bufIndex_++];
    }
    const Node node = invalidList_.back();
    invalidList_.pop_back();
    return node;
  }

  Node Link(Node previous, const T& value, Node next) {
    const Node node = TakeNode();
    *node = {value, next, previous};
    (previous ? previous->Next : First) = node;
    (next ? next->Previous : Last) = node;
    count_++;
    return node;
  }

  // A deque, because its elements stay where they are when it grows.
  std::deque<FastLinkedListNode<T>> buf_ = std::deque<FastLinkedListNode<T>>(10);
  size_t bufIndex_ = 0;            // The first node that was never handed out.
  std::vector<Node> invalidList_;  // Removed nodes; the latest is reused first.
  int count_ = 0;
};

}  // namespace pivra::morla::util
