// A practice ring's block of its facility's record.
#include "framework/storage/stream/StreamUtil.h"
#include "game/match/RingObj.h"
#include "game/town/Node.h"

namespace quilmar::game {

using java::io::InputStream;
using java::io::OutputStream;
using pivra::morla::util::StreamUtil;
using Vector3D = RingObj::Vector3D;

namespace {

// Each count goes out as a short, the width ReadCount takes back, so the two have to change
// together.
void WriteCount(OutputStream& os, int n) { StreamUtil::WriteShort(os, n); }

// Every query indexes the fixed sizes, so a shorter array is a damaged save; extra stored
// values are read and dropped.
int ReadCount(InputStream& is, int size, const char* what) {
  // A negative count fails the same test as a short one, since the sizes passed here are above
  // zero. A larger count is returned as stored, because the caller has to read that many values.
  const int n = StreamUtil::ReadShort(is);
  if (n < size) {
    throw IOException(String("a damaged ring: ") + n + " " + what + " where " + size +
                      " are needed");
  }
  return n;
}

template <int N>
void WriteVectors(OutputStream& os, const FixedArray<Vector3D, N>& vectors) {
  WriteCount(os, N);
  for (int i = 0; i < N; i++) StreamUtil::WriteVector3D(os, vectors[i]);
}

template <int N>
void ReadVectors(InputStream& is, FixedArray<Vector3D, N>& vectors, const char* what) {
  // The loop runs to the stored count, not to N, so that surplus values are consumed and the next
  // field starts at its own first byte. With nine posts stored and N at 7, nine vectors are read
  // and the first seven kept.
  const int n = ReadCount(is, N, what);
  for (int i = 0; i < n; i++) {
    const Vector3D v = StreamUtil::ReadVector3D(is);
    if (i < N) vectors[i] = v;
  }
}

template <int N>
void WriteInts(OutputStream& os, const FixedArray<int, N>& ints) {
  WriteCount(os, N);
  for (int i = 0; i < N; i++) StreamUtil::WriteInt(os, ints[i]);
}

template <int N>
void ReadInts(InputStream& is, FixedArray<int, N>& ints, const char* what) {
  const int n = ReadCount(is, N, what);
  for (int i = 0; i < n; i++) {
    const int v = StreamUtil::ReadInt(is);
    if (i < N) ints[i] = v;
  }
}

// Rope points: per rope, per point, an (x, y) pair or a flag and depth pair.
template <class Cell>
void WritePairs(OutputStream& os, const RingObj::Grid<Cell, 4, 4>& grid, bool asShort) {
  WriteCount(os, 4);
  for (int r = 0; r < 4; r++) {
    WriteCount(os, 4);
    for (int k = 0; k < 4; k++) {
      WriteCount(os, 2);
      for (int a = 0; a < 2; a++) {
        // The cast wraps the value to 16 bits but it still goes out as an int, so ReadPairs reads
        // both kinds of grid the same way. An offset of -73 is unchanged, while 40000 would come
        // back as -25536.
        const int v = grid[r][k][a];
        StreamUtil::WriteInt(os, asShort ? static_cast<int16_t>(v) : v);
      }
    }
  }
}

template <class Cell>
void ReadPairs(InputStream& is, RingObj::Grid<Cell, 4, 4>& grid, const char* what) {
  const int ropes = ReadCount(is, 4, what);
  for (int r = 0; r < ropes; r++) {
    const int points = ReadCount(is, 4, what);
    for (int k = 0; k < points; k++) {
      const int values = ReadCount(is, 2, what);
      for (int a = 0; a < values; a++) {
        const int v = StreamUtil::ReadInt(is);
        if (r < 4 && k < 4 && a < 2) grid[r][k][a] = v;
      }
    }
  }
}

}  // namespace

// The record has no field tags: Deserialize depends on this exact order and on the count before
// each array and each grid row. A field added here needs its read at the same place there.
void RingObj::Serialize(OutputStream& os) const {
  WriteCount(os, paramI_.Length());
  for (int i = 0; i < paramI_.Length(); i++) StreamUtil::WriteInt(os, paramI_[i]);
  WriteCount(os, ROPE_MAX);
  for (int r = 0; r < ROPE_MAX; r++) WriteInts(os, ropeDepth_[r]);
  WritePairs(os, ropeParamI_, false);
  StreamUtil::WriteVector3D(os, centerPos_);
  StreamUtil::WriteVector3D(os, baseGPos_);
  WriteVectors(os, objPosAry_);
  WriteCount(os, ROPE_MAX);
  for (int r = 0; r < ROPE_MAX; r++) WriteVectors(os, ropePos_[r]);
  WriteVectors(os, ropeCenterPos_);
  WriteVectors(os, charaPosData_);
  WriteVectors(os, cornerPos_);
  WriteVectors(os, cornerTopPos_);
  WriteVectors(os, cornerPos_front_);
  WriteInts(os, cornerUpDirect_);
  // The offsets are written as ints of 16-bit values.
  WritePairs(os, ropeDrawOffPos_, true);
}

void RingObj::Deserialize(InputStream& is) {
  // Here the rule is the reverse of ReadCount: fewer values than PARAMI_MAX are accepted and fill
  // the front of a fresh array of full length, while more are refused.
  const int params = StreamUtil::ReadShort(is);
  if (params < 0 || params > PARAMI_MAX) {
    throw IOException(String("a damaged ring record of ") + params + " values");
  }
  paramI_ = Array<int>(PARAMI_MAX);
  for (int i = 0; i < params; i++) paramI_[i] = StreamUtil::ReadInt(is);
  const int ropes = ReadCount(is, ROPE_MAX, "rope depths");
  for (int r = 0; r < ropes; r++) {
    // The row is read into a local first, because a surplus row has no place in ropeDepth_ but its
    // values still have to be taken from the stream.
    FixedArray<int, ROPEPOINT_MAX> depths{};
    ReadInts(is, depths, "rope depths");
    if (r < ROPE_MAX) ropeDepth_[r] = depths;
  }
  ReadPairs(is, ropeParamI_, "rope states");
  centerPos_ = StreamUtil::ReadVector3D(is);
  baseGPos_ = StreamUtil::ReadVector3D(is);
  ReadVectors(is, objPosAry_, "posts");
  const int ropeLines = ReadCount(is, ROPE_MAX, "ropes");
  for (int r = 0; r < ropeLines; r++) {
    FixedArray<Vector3D, ROPEPOINT_MAX> points{};
    ReadVectors(is, points, "rope points");
    if (r < ROPE_MAX) ropePos_[r] = points;
  }
  ReadVectors(is, ropeCenterPos_, "rope centres");
  ReadVectors(is, charaPosData_, "start positions");
  ReadVectors(is, cornerPos_, "corners");
  ReadVectors(is, cornerTopPos_, "corner tops");
  ReadVectors(is, cornerPos_front_, "corner fronts");
  ReadInts(is, cornerUpDirect_, "corner facings");
  ReadPairs(is, ropeDrawOffPos_, "rope offsets");
  // Neither is saved: nothing that runs on a practice ring needs them.
  ropeDrawPos_ = {};
  // The links are cut while nodeAry_ still reaches the nodes. Replacing the vector first would
  // leave the cycles holding each other with no way to them from here.
  for (int i = 0; i < nodeAry_.Size(); i++) nodeAry_[i]->passList_.Clear();
  nodeAry_ = Vector<Ref<Node>>();
}

}  // namespace quilmar::game
