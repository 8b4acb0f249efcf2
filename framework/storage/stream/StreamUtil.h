#pragma once

#include <functional>
#include <vector>

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace pivra::morla::m3d4::util3d {
class Vector3D;
}

namespace pivra::morla::type {
class Circle;
class CircleF;
class Cylinder;
class CylinderF;
class FixedFloat;
class Location;
class Point;
class PointF;
class Rect;
class RectF;
class Size;
class SizeF;
}  // namespace pivra::morla::type

namespace pivra::morla::util {

struct StreamType;

// The one binary encoding of saves, packaged files and service blocks. It has no tags: a reader
// takes the same values in the same order as the writer gave them. Numbers are big-endian, and
// whatever varies in length has that length in front, -1 meaning absent. A stream that ends early
// raises an EOFException.
class StreamUtil {
 public:
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;

  // Raw bytes

  // Exactly `size` bytes; absent for -1.
  static Bytes Read(InputStream& stream, int size);
  static Bytes Read(InputStream& stream, const Bytes& buf, int size);
  // With `size`, a length and then that many bytes; without, all that is left.
  static Bytes Read(InputStream& stream, bool size = false);
  static void Write(OutputStream& os, const Bytes& data, bool size = false);

  // Numbers and texts

  static bool ReadBoolean(InputStream& stream);
  static int8_t ReadByte(InputStream& stream);
  static uint8_t ReadUnsignedByte(InputStream& stream);
  static int16_t ReadShort(InputStream& stream);
  static uint16_t ReadUnsignedShort(InputStream& stream);
  static int ReadInt(InputStream& stream);
  static uint32_t ReadUnsignedInt(InputStream& stream);
  static int64_t ReadLong(InputStream& stream);
  static uint64_t ReadUnsignedLong(InputStream& stream);
  static int16_t ReadShortLE(InputStream& stream);
  static int ReadIntLE(InputStream& stream);
  static int64_t ReadLongLE(InputStream& stream);
  static float ReadFloat(InputStream& stream);
  // An int in ten-thousandths, as the oldest saves have it.
  static float ReadFloat_iOS_OLD(InputStream& stream);
  static double ReadDouble(InputStream& stream);
  static String ReadString(InputStream& stream);

  // The integer writers keep as many low bits as they write, so they serve unsigned values too.
  static void WriteBoolean(OutputStream& os, bool data);
  static void WriteByte(OutputStream& os, int data);
  static void WriteShort(OutputStream& os, int data);
  static void WriteInt(OutputStream& os, int data);
  static void WriteLong(OutputStream& os, int64_t data);
  static void WriteFloat(OutputStream& os, float data);
  static void WriteDouble(OutputStream& os, double data);
  static void WriteString(OutputStream& os, const String& data);

  // Geometry, field by field

  static type::FixedFloat ReadFixedFloat(InputStream& stream);
  static m3d4::util3d::Vector3D ReadVector3D(InputStream& stream);
  static m3d4::util3d::Vector3D ReadVector3D_iOS_OLD(InputStream& stream);
  static type::Point ReadPoint(InputStream& stream);
  static type::PointF ReadPointF(InputStream& stream);
  static type::Location ReadLocation(InputStream& stream);
  static type::Circle ReadCircle(InputStream& stream);
  static type::CircleF ReadCircleF(InputStream& stream);
  static type::Cylinder ReadCylinder(InputStream& stream);
  static type::CylinderF ReadCylinderF(InputStream& stream);
  static type::Rect ReadRect(InputStream& stream);
  static type::RectF ReadRectF(InputStream& stream);
  static type::Size ReadSize(InputStream& stream);
  static type::SizeF ReadSizeF(InputStream& stream);

  static void WriteFixedFloat(OutputStream& os, const type::FixedFloat& data);
  static void WriteVector3D(OutputStream& os, const m3d4::util3d::Vector3D& data);
  static void WritePoint(OutputStream& os, const type::Point& data);
  static void WritePointF(OutputStream& os, const type::PointF& data);
  static void WriteLocation(OutputStream& os, const type::Location& data);
  static void WriteCircle(OutputStream& os, const type::Circle& data);
  static void WriteCircleF(OutputStream& os, const type::CircleF& data);
  static void WriteCylinder(OutputStream& os, const type::Cylinder& data);
  static void WriteCylinderF(OutputStream& os, const type::CylinderF& data);
  static void WriteRect(OutputStream& os, const type::Rect& data);
  static void WriteRectF(OutputStream& os, const type::RectF& data);
  static void WriteSize(OutputStream& os, const type::Size& data);
  static void WriteSizeF(OutputStream& os, const type::SizeF& data);

  // Enumerations by name. A value without a name travels as its decimal number.

  struct EnumName {
    int value;
    const char* name;
  };
  template <class T>
  static void WriteEnum(OutputStream& os, T value, Span<const EnumName> names) {
    WriteString(os, NameOf(static_cast<int>(value), names));
  }
  template <class T>
  static T ReadEnum(InputStream& stream, Span<const EnumName> names) {
    return static_cast<T>(ValueOf(ReadString(stream), names));
  }

  // Objects by the id that the application's common control gives them; T is a Ref or a Ptr.

  template <class T>
  static void WriteId(OutputStream& os, const T& data) {
    WriteInt(os, IdOf(data));
  }
  template <class T>
  static T ReadId(InputStream& stream) {
    return ObjectOf(ReadInt(stream)).As<T>();
  }

  // Serializable objects: a presence byte, then the object's own fields. Handle is a Ref, a Ptr
  // or a plain pointer.

  template <class Handle>
  static void WriteObject(OutputStream& os, const Handle& obj) {
    WriteBoolean(os, static_cast<bool>(obj));
    if (obj) obj->Serialize(os);
  }
  // Reads into `obj`. A record that has ended before it leaves it as it was.
  template <class Handle>
  static Handle ReadObject(InputStream& stream, Handle obj) {
    if (IsExhausted(stream)) return obj;
    if (!ReadBoolean(stream)) return nullptr;
    obj->Deserialize(stream);
    return obj;
  }
  template <class T>
  static Ref<T> ReadObject(InputStream& stream) {
    if (!ReadBoolean(stream)) return nullptr;
    auto obj = MakeRef<T>();
    obj->Deserialize(stream);
    return obj;
  }

  // A value whose type is chosen at run time (see StreamType.h). False for an unsupported type.
  static bool WriteObject(OutputStream& os, const Object& obj, const StreamType& type);
  static Object ReadObject(InputStream& stream, StreamType type);

  // Arrays: a length of 1, 2, 4 or 8 bytes, then the elements. These may be arrays, numbers,
  // texts, their masked kinds, enumerations, and serializable objects by Ref or by value.

  template <class T>
  static void WriteArray(OutputStream& os, const Array<T>& array, int arrayLengthBytes);
  // A is the array's type: ReadArray<Array<int>>(stream, 4). Absent at the end of the stream.
  template <class A>
  static A ReadArray(InputStream& stream, int arrayLengthBytes);
  // Reads over as much of `dst` as both have, and returns it; absent if an absent one was stored.
  template <class T>
  static Array<T> ReadArray(InputStream& stream, const Array<T>& dst, int arrayLengthBytes);
  static void WriteDoubleIntArray(OutputStream& os, const Array<Array<int>>& data);

  // The version marker: "VER" and a number, in front of a section whose layout may change.

  // Keeps a version current on its stream until it is disposed or goes out of scope.
  class VersionObject {
   public:
    explicit VersionObject(Ptr<InputStream> stream = nullptr) : stream_(stream) {}
    VersionObject(const VersionObject&) = delete;
    VersionObject& operator=(const VersionObject&) = delete;
    ~VersionObject() { Dispose(); }
    void Dispose();

   private:
    Ptr<InputStream> stream_;
  };
  static constexpr FixedArray<uint8_t, 3> VersionCodeMark{'V', 'E', 'R'};
  static VersionObject WriteVersion(OutputStream& os, int code);
  // Data without a marker is version 0.
  [[nodiscard]] static VersionObject ReadVersion(InputStream& stream);

  // Steps put off until a whole load has been read, such as turning ids into objects.

  using FinalDeserialize = std::function<void()>;
  static void AddFinalDeserialize(FinalDeserialize method);
  static void ExecuteFinalDeserialize();
  static void ClearFinalDeserialize();
  // Around a nested load, which gets a queue of its own; the pop runs it.
  static void PushFinalDeserialize();
  static void PopFinalDeserialize();

  // The translation table for texts in saves, used while Config::SAVEDATA_LOCALIZE is on.

  static inline bool TranslateEnable = true;
  static String ReadTranslate(const String& s);
  static void WriteTranslate(const String& s);

 private:
  friend struct StreamType;

  static bool IsExhausted(InputStream& stream);
  static String NameOf(int value, Span<const EnumName> names);
  static int ValueOf(const String& name, Span<const EnumName> names);
  static int IdOf(const Object& data);
  static Object ObjectOf(int id);

  static void WriteLength(OutputStream& os, int length, int width);
  static int ReadLength(InputStream& stream, int width);
  template <class T>
  static void WriteElement(OutputStream& os, const T& value, int width);
  template <class T>
  static T ReadElement(InputStream& stream, int width);
};

}  // namespace pivra::morla::util

#include "framework/storage/stream/StreamArrays.h"
