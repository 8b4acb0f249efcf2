// The templates of StreamUtil that write and read arrays. Include StreamUtil.h, not this file.
#pragma once

#include <algorithm>
#include <concepts>
#include <type_traits>
#include <vector>

namespace pivra::morla::util {

namespace element {

// A type without value_type makes this false rather than an error, so the concept can be asked of
// plain numbers too.
template <class T>
concept IsArray = std::same_as<T, Array<typename T::value_type>>;

// The masked numbers and texts name the type that they stand for.
template <class T>
concept IsMasked = requires {
  typename T::Plain;
};

template <class T>
concept IsSerializable = requires(T& value, java::io::OutputStream& os) {
  value.Serialize(os);
};

// Asking for Shared() as well as -> tells a handle to an object from an object held by value,
// which has Serialize itself.
template <class T>
concept IsSerializableRef = requires(T& value, java::io::OutputStream& os) {
  value.Shared();
  value->Serialize(os);
};

// Looks through arrays and masks to the type inside, so Array<Array<int>> passes because int does.
// Masked floating-point types and char16_t are turned down, which stops the build at the
// static_asserts below.
template <class T>
constexpr bool IsSupported() {
  if constexpr (IsArray<T>) {
    return IsSupported<typename T::value_type>();
  } else if constexpr (IsMasked<T>) {
    return IsSupported<typename T::Plain>() && !std::is_floating_point_v<typename T::Plain>;
  } else {
    return (std::is_arithmetic_v<T> && !std::same_as<T, char16_t>) || std::same_as<T, String> ||
           std::is_enum_v<T> || IsSerializable<T> || IsSerializableRef<T>;
  }
}

}  // namespace element

template <class T>
void StreamUtil::WriteArray(OutputStream& os, const Array<T>& array, int arrayLengthBytes) {
  static_assert(element::IsSupported<T>(), "StreamUtil.WriteArray : unsupported element type");
  // Null is written as length -1 and an empty array as 0, so the two stay apart. With a width of
  // 2, the ints {1, 2} take 2 + 4 + 4 = 10 bytes. Nested arrays get the same width for their
  // lengths.
  WriteLength(os, array ? array.Length() : -1, arrayLengthBytes);
  if (!array) return;
  for (const T& value : array) WriteElement(os, value, arrayLengthBytes);
}

template <class A>
A StreamUtil::ReadArray(InputStream& stream, int arrayLengthBytes) {
  return ReadArray(stream, A(), arrayLengthBytes);
}

template <class T>
Array<T> StreamUtil::ReadArray(InputStream& stream, const Array<T>& dst, int arrayLengthBytes) {
  static_assert(element::IsSupported<T>(), "StreamUtil.ReadArray : unsupported element type");
  // Data that ends before this array leaves `dst` as it was, so its contents serve as defaults.
  if (IsExhausted(stream)) return dst;
  const auto stored = ReadElement<Array<T>>(stream, arrayLengthBytes);
  if (!stored || !dst) return stored;
  // The stored array has been read whole by now, so the stream stands at the next value even if
  // `dst` is shorter. Three stored values in a `dst` of five leave its last two unchanged.
  std::copy_n(stored.begin(), std::min(stored.Length(), dst.Length()), dst.begin());
  return dst;
}

// The order of the cases sets the format, and ReadElement must choose the same encoding for each
// type. FixedFloat has to come before the serializable cases, float and double before the tests by
// size, and enumerations take four bytes whatever their underlying type.
template <class T>
void StreamUtil::WriteElement(OutputStream& os, const T& value, [[maybe_unused]] int width) {
  if constexpr (element::IsArray<T>) {
    WriteArray(os, value, width);
  } else if constexpr (element::IsMasked<T>) {
    const typename T::Plain plain = value;
    WriteElement(os, plain, width);
  } else if constexpr (std::same_as<T, String>) {
    WriteString(os, value);
  } else if constexpr (std::same_as<T, type::FixedFloat>) {
    WriteFixedFloat(os, value);
  } else if constexpr (element::IsSerializableRef<T>) {
    WriteObject(os, value);
  } else if constexpr (element::IsSerializable<T>) {
    // Serialize may need an object that isn't const, so it gets a copy and the caller's element
    // stays untouched.
    T copy = value;
    WriteObject(os, &copy);
  } else if constexpr (std::same_as<T, float>) {
    WriteFloat(os, value);
  } else if constexpr (std::same_as<T, double>) {
    WriteDouble(os, value);
  } else if constexpr (std::is_enum_v<T> || sizeof(T) == 4) {
    WriteInt(os, static_cast<int>(value));
  } else if constexpr (sizeof(T) == 1) {
    WriteByte(os, value);
  } else if constexpr (sizeof(T) == 2) {
    WriteShort(os, value);
  } else {
    WriteLong(os, static_cast<int64_t>(value));
  }
}

template <class T>
T StreamUtil::ReadElement(InputStream& stream, [[maybe_unused]] int width) {
  if constexpr (element::IsArray<T>) {
    const int length = ReadLength(stream, width);
    if (length == -1) return nullptr;
    // Memory grows with what has been read, never with what the length claims.
    std::vector<typename T::value_type> values;
    for (int i = 0; i < length; i++) {
      values.push_back(ReadElement<typename T::value_type>(stream, width));
    }
    return T::CopyOf(values);
  } else if constexpr (element::IsMasked<T>) {
    return T(ReadElement<typename T::Plain>(stream, width));
  } else if constexpr (std::same_as<T, String>) {
    return ReadString(stream);
  } else if constexpr (std::same_as<T, type::FixedFloat>) {
    T value;
    value.Deserialize(stream);
    return value;
  } else if constexpr (element::IsSerializableRef<T>) {
    return ReadObject<std::remove_reference_t<decltype(*T())>>(stream);
  } else if constexpr (element::IsSerializable<T>) {
    T value{};
    // Without the presence byte set, the element stays a value-initialized T.
    if (ReadBoolean(stream)) value.Deserialize(stream);
    return value;
  } else if constexpr (std::same_as<T, bool>) {
    // WriteElement stores a bool through its one-byte case; here it needs a case of its own so
    // that the byte goes through ReadBoolean's test for 1.
    return ReadBoolean(stream);
  } else if constexpr (std::same_as<T, float>) {
    return ReadFloat(stream);
  } else if constexpr (std::same_as<T, double>) {
    return ReadDouble(stream);
  } else if constexpr (std::is_enum_v<T> || sizeof(T) == 4) {
    return static_cast<T>(ReadInt(stream));
  } else if constexpr (sizeof(T) == 1) {
    // The cast restores unsigned values: 200 is stored as 0xC8, read as -56 and becomes 200 again
    // in a uint8_t.
    return static_cast<T>(ReadByte(stream));
  } else if constexpr (sizeof(T) == 2) {
    return static_cast<T>(ReadShort(stream));
  } else {
    return static_cast<T>(ReadLong(stream));
  }
}

}  // namespace pivra::morla::util
