/*
 * Writes and reads the sectioned binary form of plain and masked records, and copies and unmasks
 * them. ToByteArray and LoadSections handle the section headers, while the virtual Size, Write and
 * Read handle the elements, so both directions must agree on order and format. A nested record is
 * stored as a byte block that has the same layout inside, which makes loading recursive. What a
 * section already holds before a load decides how many of its stored values are kept.
 */
#include "framework/storage/records/PropertyBase.h"

#include <vector>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/SecureProperty.h"
#include "framework/storage/records/XProperty.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::util {
namespace {

using java::io::ByteArrayInputStream;
using java::io::InputStream;
using java::io::OutputStream;

// Saves nest two or three deep. A damaged one must not be able to use up the stack.
constexpr int MAX_NESTING = 32;
// Counts the loads now active on this thread, so that loads on other threads do not add to the
// depth.
thread_local int nesting = 0;

template <class T>
int LengthOf(const Array<T>& section) {
  return section ? section.Length() : 0;
}

// Calls readInto(slot) for each of `count` stored elements. Those that do not fit an existing
// section are read into a spare slot; a new section grows only by what has really been read.
template <class T, class ReadInto>
void ReadSection(Array<T>& section, int count, ReadInto readInto) {
  // Surplus elements must still be read, to bring the stream to the next section. With 3 slots and
  // 5 stored, the last two land in spares and are dropped; with 2 stored, slot 2 keeps its
  // default.
  std::vector<T> grown;
  for (int i = 0; i < count; i++) {
    // Made anew in each round: Set works through a shared handle, so one spare for the whole loop
    // would leave all masked numbers in grown showing the last value.
    T spare{};
    readInto(i < LengthOf(section) ? section[i] : spare);
    if (!section) grown.push_back(spare);
  }
  if (!section) section = Array<T>::CopyOf(grown);
}

// A SecureNumber may be shared with another record, which is meant to see the change.
template <class Slot, class Number>
void StoreNumber(Slot& slot, Number value) {
  if constexpr (std::derived_from<Slot, SecureNumber>) {
    // Assigning a plain value would make a new number and cut the slot off from the other holders.
    slot.Set(value);
  } else {
    slot = value;
  }
}

template <class Record>
Ref<Record> CopyOrEmpty(const Ref<Record>& record) {
  return record ? MakeRef<Record>(*record) : MakeRef<Record>();
}

void WriteText(OutputStream& os, const String& text) {
  // Checked before the text's block is begun, but the section's type and count are already out, so
  // a stream that failed here holds an incomplete record.
  if (!text) throw NullReferenceException("a record cannot hold an absent text");
  StreamUtil::Write(os, Bytes::CopyOf(text.Utf8()), true);
}

}  // namespace

String PropertyBase::GetTypeTag(int type) {
  // Indexed by the TYPE_ constants, so the order must follow theirs. A type outside 0 to 4 gives
  // an absent tag.
  constexpr FixedArray<const char*, TYPE_END> TAGS{"pro", "int", "lng", "str", "bin"};
  return type >= 0 && type < TYPE_END ? String(TAGS[type]) : nullptr;
}

Bytes PropertyBase::ToByteArray() const {
  java::io::ByteArrayOutputStream os;
  ToByteArray(os);
  return os.ToByteArray();
}

void PropertyBase::ToByteArray(OutputStream& os) const {
  // The section count comes first, then type, count and elements for each. An empty record is thus
  // eleven ints: 5, then each type followed by 0.
  StreamUtil::WriteInt(os, TYPE_END);
  for (int type = 0; type < TYPE_END; type++) {
    StreamUtil::WriteInt(os, type);
    StreamUtil::WriteInt(os, Size(type));
    Write(os, type);
  }
}

void PropertyBase::Load(const Bytes& data) {
  ByteArrayInputStream stream(data);
  Load(stream);
}

void PropertyBase::Load(InputStream& stream) { LoadSections(stream, false); }

void PropertyBase::Load_iOS_OLD(const Bytes& data) {
  ByteArrayInputStream stream(data);
  Load_iOS_OLD(stream);
}

void PropertyBase::Load_iOS_OLD(InputStream& stream) { LoadSections(stream, true); }

void PropertyBase::LoadSections(InputStream& stream, bool mayEndEarly) {
  // Read calls Load for each nested record, which comes back here. 32 levels pass and the 33rd
  // throws, before the counter is raised.
  if (nesting >= MAX_NESTING) throw IOException("records are nested too deeply");
  nesting++;
  // Lowers the counter on exceptions too; otherwise failed loads would use up the limit for later
  // ones on this thread.
  Finally leave([] { nesting--; });

  for (int sections = StreamUtil::ReadInt(stream); sections > 0; sections--) {
    // Tested only between sections, so an end inside one is not excused. Nested records go through
    // Load, so this leniency covers just the outermost record.
    if (mayEndEarly && stream.Available() <= 0) return;
    const int type = StreamUtil::ReadInt(stream);
    const int size = StreamUtil::ReadInt(stream);
    Read(stream, type, size);
  }
}

void PropertyBase::DisposeBin() {
  // The section keeps its length, so a later save still writes the same number of byte arrays.
  for (int i = 0; i < LengthOf(bins); i++) bins[i] = Bytes(0);
}

template <class Record, class Int, class Long, class Text>
auto PropertySections<Record, Int, Long, Text>::operator=(const PropertySections& other)
    -> PropertySections& {
  // The copy constructor starts from an empty base and relies on this line for all five sections,
  // bins included. SetAll sees this class, not the derived record, so a SetData declared there is
  // not called.
  SetAll(*this, other.ints, other.lngs, other.strs, other.bins, other.pros);
  return *this;
}

template <class Record, class Int, class Long, class Text>
void PropertySections<Record, Int, Long, Text>::SetData(const Array<Ref<Record>>& data) {
  pros = ConvertAll<Ref<Record>>(data, CopyOrEmpty<Record>);
}

template <class Record, class Int, class Long, class Text>
void PropertySections<Record, Int, Long, Text>::SetData(const Array<Text>& data) {
  if constexpr (std::same_as<Text, SecureString>) {
    // A SecureString is a handle, so cloning the array would share its texts. Converting through
    // String gives each slot its own, which a later Set on the source does not reach.
    strs = ConvertAll<Text>(data, [](const String& plain) { return plain; });
  } else {
    strs = data.Clone();
  }
}

template <class Record, class Int, class Long, class Text>
void PropertySections<Record, Int, Long, Text>::SetData(const Array<Bytes>& data) {
  bins = ConvertAll<Bytes>(data, [](const Bytes& bin) { return bin.Clone(); });
}

template <class Record, class Int, class Long, class Text>
int PropertySections<Record, Int, Long, Text>::Size(int type) const {
  switch (type) {
    case TYPE_PRO: return LengthOf(pros);
    case TYPE_INT: return LengthOf(ints);
    case TYPE_LNG: return LengthOf(lngs);
    case TYPE_STR: return LengthOf(strs);
    case TYPE_BIN: return LengthOf(bins);
    default: return 0;
  }
}

template <class Record, class Int, class Long, class Text>
void PropertySections<Record, Int, Long, Text>::Write(OutputStream& os, int type) const {
  for (int i = 0; i < Size(type); i++) {
    switch (type) {
      // The nested record is serialised whole first, so that it can be read back as one block.
      case TYPE_PRO: StreamUtil::Write(os, pros[i]->ToByteArray(), true); break;
      case TYPE_INT: StreamUtil::WriteInt(os, ints[i]); break;
      case TYPE_LNG: StreamUtil::WriteLong(os, lngs[i]); break;
      case TYPE_STR: WriteText(os, strs[i]); break;
      case TYPE_BIN: StreamUtil::Write(os, bins[i], true); break;
    }
  }
}

template <class Record, class Int, class Long, class Text>
void PropertySections<Record, Int, Long, Text>::Read(InputStream& stream, int type, int size) {
  // A negative count would otherwise run no loop and pass as an empty section.
  if (size < 0) throw IOException(String("negative element count ") + size);
  // The flag must match the one given to StreamUtil::Write, or blocks would not be read back the
  // way they were written.
  const auto readBlock = [&] { return StreamUtil::Read(stream, true); };
  switch (type) {
    case TYPE_PRO:
      return ReadSection(pros, size, [&](Ref<Record>& slot) {
        // Loading into a copy of the old record keeps its defaults for values the save lacks. The
        // slot changes only after the load has succeeded.
        const Ref<Record> record = CopyOrEmpty(slot);
        record->Load(readBlock());
        slot = record;
      });
    case TYPE_INT:
      return ReadSection(ints, size,
                         [&](Int& slot) { StoreNumber(slot, StreamUtil::ReadInt(stream)); });
    case TYPE_LNG:
      return ReadSection(lngs, size,
                         [&](Long& slot) { StoreNumber(slot, StreamUtil::ReadLong(stream)); });
    case TYPE_STR:
      return ReadSection(strs, size,
                         [&](Text& slot) { slot = StringUtil::GetString(readBlock()); });
    case TYPE_BIN: return ReadSection(bins, size, [&](Bytes& slot) { slot = readBlock(); });
  }
}

template <class Record, class Int, class Long, class Text>
Ref<Property> PropertySections<Record, Int, Long, Text>::Unmasked() const {
  auto plain = MakeRef<Property>();
  // The identity function is enough, since masked elements convert to their plain types by
  // themselves.
  plain->ints = ConvertAll<int>(ints, std::identity());
  plain->lngs = ConvertAll<int64_t>(lngs, std::identity());
  plain->strs = ConvertAll<String>(strs, std::identity());
  plain->bins = bins.Clone();
  // Each nested record unmasks itself through ToProperty, down to the deepest. A missing one stays
  // missing here, whereas SetData would make it empty.
  plain->pros = ConvertAll<Ref<Property>>(
      pros, [](const Ref<Record>& record) { return record ? record->ToProperty() : nullptr; });
  return plain;
}

// The member templates are defined in this source file only, so each record family needs its
// instantiation here to link.
template class PropertySections<Property, int, int64_t, String>;
template class PropertySections<SecureProperty, SecureInt, SecureLong, SecureString>;
template class PropertySections<secure::XProperty, secure::XInt, secure::XLong, secure::XString>;

}  // namespace pivra::morla::util
