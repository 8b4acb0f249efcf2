// What the tests of the master-data rows share: a hub, tables made from row texts, and records.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/records/RecordStore.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/data/rivals/OrganizationData.h"
#include "game/data/wrestlers/TypeData.h"
#include "game/shell/AppData.h"
#include "tests/support/MachineTest.h"

namespace test {

class DataTest : public MachineTest {
 protected:
  DataTest() : hub(Hub()) {
    // The rows that an earlier test named went with that test's hub.
    quilmar::data::OrganizationData::data_userData = nullptr;
    quilmar::data::TypeData::Forget_namedRows();
    TakeErrors();
  }
  ~DataTest() override { quilmar::main::AppData::SetInstance(nullptr); }

  static quilmar::main::AppData& Hub() {
    quilmar::main::AppData::SetInstance(MakeRef<quilmar::main::AppData>());
    return *quilmar::main::AppData::GetInstance();
  }

  // A table of rows made from their texts.
  template <class Row>
  static Array<Ref<Row>> Rows(std::initializer_list<std::string> lines) {
    Array<Ref<Row>> rows(static_cast<int>(lines.size()));
    int i = 0;
    for (const std::string& line : lines) rows[i++] = MakeRef<Row>(String(line));
    return rows;
  }

  // A row text of `count` cells: the given ones, and "0" in every other.
  static std::string Cells(int count, std::initializer_list<std::pair<int, std::string>> given) {
    return Cells(count, std::vector<std::pair<int, std::string>>(given));
  }
  static std::string Cells(int count, const std::vector<std::pair<int, std::string>>& given) {
    std::vector<std::string> cells(static_cast<size_t>(count), "0");
    for (const auto& [index, text] : given) cells[static_cast<size_t>(index)] = text;
    std::string line;
    for (size_t i = 0; i < cells.size(); i++) line += (i ? "\t" : "") + cells[i];
    return line;
  }

  // A facility row: every int 0 and every list empty, but for the given cells.
  static std::string Facility(std::initializer_list<std::pair<int, std::string>> given) {
    constexpr int FACILITY_CELLS = 66;
    std::vector<std::pair<int, std::string>> cells{{1, "Kind"}, {31, "explain"}};
    for (const int list : {12, 28, 30, 33, 34, 38, 39, 40, 41, 42, 46, 47,
                           49, 53, 54, 55, 56, 58, 59, 60, 61, 62, 63}) {
      cells.push_back({list, ""});
    }
    cells.insert(cells.end(), given.begin(), given.end());
    return Cells(FACILITY_CELLS, cells);
  }

  // The bytes that `write` puts into a stream.
  static Bytes Written(const std::function<void(java::io::OutputStream&)>& write) {
    java::io::ByteArrayOutputStream out;
    write(out);
    return out.ToByteArray();
  }

  // Big-endian numbers, as the records hold them.
  struct Expect {
    std::vector<uint8_t> bytes;
    Expect& Short(int value) { return Put(value, 2); }
    Expect& Int(int value) { return Put(value, 4); }
    Expect& Byte(int value) { return Put(value, 1); }
    Expect& Put(int64_t value, int width) {
      for (int i = width - 1; i >= 0; i--) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
      return *this;
    }
    Bytes Done() const { return Bytes::CopyOf(bytes); }
  };

  static Ref<java::io::ByteArrayInputStream> Reader(const Bytes& bytes) {
    return MakeRef<java::io::ByteArrayInputStream>(bytes);
  }

  quilmar::main::AppData& hub;
};

// The packed tables beside the test program, in the language the case names ("" or
// "English.lproj/"); a table without its own translation is read from the shared one.
class BilingualTablesTest : public DataTest, public ::testing::WithParamInterface<const char*> {
 protected:
  BilingualTablesTest() {
    quilmar::main::AppData::OpenStores();
    archive_ = MakeRef<pivra::morla::util::JarInflater>(pivra::morla::io::RecordStore::ReadRecord(
        quilmar::main::AppData::RS_RESOURCE, quilmar::main::AppData::RSRES_XLS));
  }

  // Every line of the entry as a row, each row's id its line's index.
  template <class Row>
  Array<Ref<Row>> Load(const char* entry) {
    using pivra::morla::util::StringUtil;
    Array<String> lines = StringUtil::LoadStringArray(*archive_, String(GetParam()) + entry);
    if (!lines) lines = StringUtil::LoadStringArray(*archive_, entry);
    EXPECT_TRUE(lines) << entry;
    Array<Ref<Row>> rows(lines ? lines.Length() : 0);
    for (int i = 0; i < rows.Length(); i++) {
      try {
        rows[i] = MakeRef<Row>(lines[i]);
      } catch (const Exception& e) {
        ADD_FAILURE() << entry << " line " << i + 1 << ": " << e.what();
        throw;
      }
      EXPECT_EQ(rows[i]->id_, i) << entry;
    }
    return rows;
  }

  Ref<pivra::morla::util::JarInflater> archive_;
};

}  // namespace test
