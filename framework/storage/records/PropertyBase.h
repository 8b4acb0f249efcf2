#pragma once

#include "framework/foundation/Core.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace pivra::morla::util {

class Property;

// The layout shared by all save records: five sections of values known only by their position.
// A section may be absent, which is written like an empty one but loads differently (see Load).
class PropertyBase {
 public:
  static constexpr int TYPE_PRO = 0;
  static constexpr int TYPE_INT = 1;
  static constexpr int TYPE_LNG = 2;
  static constexpr int TYPE_STR = 3;
  static constexpr int TYPE_BIN = 4;
  static constexpr int TYPE_END = 5;

  virtual ~PropertyBase() = default;

  static int GetTypeNum() { return TYPE_END; }
  static String GetTypeTag(int type);

  Bytes ToByteArray() const;
  void ToByteArray(java::io::OutputStream& os) const;
  // A plain record with the same values.
  virtual Ref<Property> ToProperty() const = 0;

  // Reads over what the record holds. An absent section takes the stored length; any other keeps
  // its own, so values that an old save lacks keep their defaults and surplus ones are dropped.
  void Load(const Bytes& data);
  void Load(java::io::InputStream& stream);
  // For the oldest saves, which may end before their last sections.
  void Load_iOS_OLD(const Bytes& data);
  void Load_iOS_OLD(java::io::InputStream& stream);

  // One section: its length, and its elements without the type and count in front of them.
  virtual int Size(int type) const = 0;
  virtual void Write(java::io::OutputStream& os, int type) const = 0;
  virtual void Read(java::io::InputStream& stream, int type, int size) = 0;

  // Replaces every byte array by an empty one.
  void DisposeBin();

  Array<Bytes> bins;

 protected:
  PropertyBase() = default;
  PropertyBase(const PropertyBase&) = default;
  PropertyBase& operator=(const PropertyBase&) = default;

 private:
  void LoadSections(java::io::InputStream& stream, bool mayEndEarly);
};

// The four sections whose element types differ between plain and masked records.
template <class Record, class Int, class Long, class Text>
class PropertySections : public PropertyBase {
 public:
  // Each makes its section a copy of the array, or absent. Byte arrays and nested records are
  // copied too, and a missing nested record becomes an empty one.
  void SetData(const Array<Ref<Record>>& data);
  void SetData(const Array<Int>& data) { ints = data.Clone(); }
  void SetData(const Array<Long>& data) { lngs = data.Clone(); }
  void SetData(const Array<Text>& data);
  void SetData(const Array<Bytes>& data);

  int Size(int type) const override;
  void Write(java::io::OutputStream& os, int type) const override;
  void Read(java::io::InputStream& stream, int type, int size) override;

  Array<Ref<Record>> pros;
  Array<Int> ints;
  Array<Long> lngs;
  Array<Text> strs;

 protected:
  PropertySections() = default;
  PropertySections(const PropertySections& other) : PropertyBase() { *this = other; }
  PropertySections& operator=(const PropertySections& other);

  // SetData for all five sections, as the derived record offers it.
  template <class Self, class... Sections>
  static void SetAll(Self& record, const Sections&... sections) {
    (record.SetData(sections), ...);
  }

  // The plain values in new arrays. The byte arrays themselves are shared with this record.
  Ref<Property> Unmasked() const;
};

}  // namespace pivra::morla::util
