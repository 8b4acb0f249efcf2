#pragma once

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace pivra::morla::util {

// An object that writes its fields to a stream, and reads them back in the same order.
class ISerializable {
 public:
  virtual ~ISerializable() = default;
  virtual void Serialize(java::io::OutputStream& stream) = 0;
  virtual void Deserialize(java::io::InputStream& stream) = 0;
};

// Anything with those two operations. Small values (points, colours, vectors) have them without
// deriving from ISerializable, so that they stay plain data.
template <class T>
concept Serializable = requires(T& value, java::io::OutputStream& out, java::io::InputStream& in) {
  value.Serialize(out);
  value.Deserialize(in);
};

}  // namespace pivra::morla::util
