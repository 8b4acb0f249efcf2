/*
 * Compresses bytes with a Huffman code and expands them again. Compress builds an Encoder, whose
 * constructor joins the counted byte values into one tree, and then calls Encode, which writes the
 * tree, notes the codes on the way and appends the code of each input byte. Decoder takes the same
 * bits back: first the tree, then codes until the stored number of bits is used up. Both sides
 * must agree bit for bit on the form of the tree.
 */
#include "framework/storage/codec/Compressor.h"

#include <vector>

#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/storage/codec/EncodeUtil.h"
#include "framework/storage/stream/BitArrayInputStream.h"
#include "framework/storage/stream/BitArrayOutputStream.h"

namespace pivra::morla::util {
namespace {

using common::cfg::Config;
using java::lang::JSystem;

constexpr int HEADER_SIZE = 4;
constexpr int BYTE_VALUES = 256;
// With 256 different leaves the deepest one lies at most 255 steps below the root.
constexpr int MAX_CODE_LENGTH = BYTE_VALUES - 1;
constexpr int NONE = -1;

// Children are indexes into the tree's list of nodes. A leaf has no left child.
struct Node {
  int left = NONE;
  int right = NONE;
  int64_t weight = 0;
  int value = 0;
};

class Stopwatch {
 public:
  // The time runs from construction, so the second figure in Compress includes the first.
  void Report(const char* label) const {
    if (Config::PRINT && Config::LOG_COMPRESS) {
      Log::Info(String(label) + (JSystem::CurrentTimeMillis() - start_));
    }
  }

 private:
  int64_t start_ = JSystem::CurrentTimeMillis();
};

class Encoder {
 public:
  // The order in which equal weights are joined is part of the stored form.
  explicit Encoder(const Bytes& data) {
    FixedArray<int64_t, BYTE_VALUES> counts;
    for (const uint8_t byte : data) counts[byte]++;
    for (int value = 0; value < BYTE_VALUES; value++) {
      if (counts[value] > 0) Add({.weight = counts[value], .value = value});
    }
    // A lone leaf hangs on both sides of the root, so that its code is one bit long.
    if (roots_.size() == 1) roots_.push_back(roots_.front());
    // For "ABC", each of weight 1, C and B are joined first and then A with that pair, which gives
    // the codes A = 1, B = 00 and C = 01.
    while (roots_.size() > 1) {
      const int lowest = TakeLowest();
      const int second = TakeLowest();
      Add({.left = second,
           .right = lowest,
           .weight = nodes_[second].weight + nodes_[lowest].weight});
    }
  }

  // Works once per encoder, because the bits and their count pile up in members. WriteTree has to
  // run first, as it fills codes_. The data must not be empty: without a byte there is no root.
  Bytes Encode(const Bytes& data) {
    WriteTree(roots_.front(), {});
    for (const uint8_t byte : data) {
      for (const uint8_t bit : codes_[byte]) WriteBit(bit);
    }
    const Bytes bits = out_.ToByteArray();
    const Bytes result(HEADER_SIZE + bits.Length());
    // The count is kept because the last byte may be used only in part. "AAA" gives 20 bits of
    // tree and 3 of codes, so 23 bits in 3 bytes, or 7 bytes with the header.
    EncodeUtil::IntToByteAry(bitCount_, result, true);
    std::copy(bits.begin(), bits.end(), result.begin() + HEADER_SIZE);
    return result;
  }

 private:
  using Code = std::vector<uint8_t>;

  void Add(const Node& node) {
    roots_.push_back(static_cast<int>(nodes_.size()));
    nodes_.push_back(node);
  }

  // The last of the lightest.
  int TakeLowest() {
    const auto lowest = std::min_element(roots_.rbegin(), roots_.rend(), [&](int a, int b) {
      return nodes_[a].weight < nodes_[b].weight;
    });
    const int index = *lowest;
    // One step further before base() gives the forward iterator of the same element; base() alone
    // would point behind it.
    roots_.erase(std::next(lowest).base());
    return index;
  }

  void WriteBit(int bit) {
    out_.Write(bit);
    bitCount_++;
  }

  // Also notes each leaf's code; the first path to a leaf counts.
  void WriteTree(int index, Code path) {
    const Node& node = nodes_[index];
    if (node.left == NONE) {
      WriteBit(1);
      for (int bit = 0; bit < 8; bit++) WriteBit(node.value >> bit);
      if (codes_[node.value].empty()) codes_[node.value] = path;
      return;
    }
    path.push_back(0);
    WriteBit(0);
    WriteTree(node.left, path);
    path.back() = 1;
    WriteBit(0);
    WriteTree(node.right, path);
  }

  std::vector<Node> nodes_;
  std::vector<int> roots_;  // the nodes that have no parent yet
  FixedArray<Code, BYTE_VALUES> codes_;
  io::BitArrayOutputStream out_;
  int bitCount_ = 0;
};

class Decoder {
 public:
  explicit Decoder(const Bytes& data)
      : in_(data, HEADER_SIZE), end_(in_.Position() + EncodeUtil::ByteAryToInt(data, true)) {
    // A negative count, or one that runs past the data, is refused before the tree is read.
    Require(end_ >= in_.Position() && end_ <= int64_t{data.Length()} * 8);
  }

  Bytes Decode() {
    const int root = ReadTree(0);
    // A root that is a leaf would use up no bits, and the loop below would never end.
    Require(nodes_[root].left != NONE);
    std::vector<uint8_t> output;
    while (in_.Position() < end_) {
      int index = root;
      while (nodes_[index].left != NONE) {
        index = ReadBit() ? nodes_[index].right : nodes_[index].left;
        // A stored node may lack its right child, and a 1 read at such a node leads nowhere.
        Require(index != NONE);
      }
      output.push_back(static_cast<uint8_t>(nodes_[index].value));
    }
    return Bytes::CopyOf(output);
  }

 private:
  static void Require(bool sound) {
    if (!sound) throw IndexOutOfRangeException("not compressed data");
  }

  int ReadBit() {
    const int bit = in_.Read();
    Require(bit >= 0);
    return bit;
  }

  // Children are appended before their parent, so the root comes last. The limit on depth bounds
  // the recursion when the input is damaged.
  int ReadTree(int depth) {
    Require(depth <= MAX_CODE_LENGTH);
    Node node;
    if (ReadBit()) {
      for (int bit = 0; bit < 8; bit++) node.value |= ReadBit() << bit;
    } else {
      node.left = ReadTree(depth + 1);
      if (!ReadBit()) node.right = ReadTree(depth + 1);
    }
    nodes_.push_back(node);
    return static_cast<int>(nodes_.size()) - 1;
  }

  // Must stay declared before end_, whose initial value is computed from this stream's position.
  io::BitArrayInputStream in_;
  int64_t end_;  // in bits
  std::vector<Node> nodes_;
};

}  // namespace

Bytes Compressor::Compress(const Bytes& data) {
  if (!data || data.Length() == 0) return data;
  const Stopwatch stopwatch;
  Encoder encoder(data);
  stopwatch.Report("符号化時間=");
  const Bytes result = encoder.Encode(data);
  stopwatch.Report("圧縮時間=");
  return result;
}

Bytes Compressor::Expand(const Bytes& data) {
  if (!data || data.Length() == 0) return data;
  const Stopwatch stopwatch;
  const Bytes result = Decoder(data).Decode();
  stopwatch.Report("解凍時間=");
  return result;
}

}  // namespace pivra::morla::util
