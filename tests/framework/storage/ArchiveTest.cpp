// Resource archives and the variants of packaged names, against bytes written out by hand.
#include "framework/foundation/io/InputStream.h"
#include "framework/storage/files/AssetReader.h"
#include "framework/storage/files/JarInflater.h"
#include "tests/framework/storage/Bytes.h"
#include "tests/support/MachineTest.h"

namespace {

using pivra::morla::io::AssetReader;
using pivra::morla::util::JarInflater;
using test::Ascii;
using test::Hex;
using test::ToHex;

using ArchiveTest = test::MachineTest;

// Two entries that differ only in letter case, and a third that claims to be compressed.
constexpr const char* ARCHIVE =
    "00 00 00 00  00 00 00 13  00 00 00 03 "                       // skipped, S, N
    "00 00 00 09 49 6D 67 2F 41 2E 70 6E 67 "                      // Img/A.png
    "00 00 00 09 69 6D 67 2F 61 2E 50 4E 47 "                      // img/a.PNG
    "00 00 00 05 7A 2E 62 69 6E "                                  // z.bin
    "00 00 00 00  00 00 00 06  00 00 00 0D "                       // offsets
    "00 00 00 02  00 00 00 09  00 00 00 05 "                       // sizes
    "00 00 01 "                                                    // flags
    "00 00 00 02 68 69  00 00 00 03 6E 65 77  00 00 00 02 7A 7A";  // data block

TEST_F(ArchiveTest, EntriesAreFoundInAnyCase) {
  JarInflater jar(Hex(ARCHIVE));
  const Array<String> files = jar.GetFiles();
  ASSERT_EQ(files.Length(), 2);
  EXPECT_EQ(files[0], String("img/a.png"));
  EXPECT_EQ(files[1], String("z.bin"));
  EXPECT_EQ(ToHex(jar.GetData("IMG/A.png")), ToHex(Ascii("new")));
  // The directory's size, not the length in front of the data.
  EXPECT_EQ(jar.GetSize("img/a.png"), 9);
  EXPECT_EQ(jar.GetSize("missing"), -1);
  EXPECT_FALSE(jar.GetData("missing"));
  EXPECT_THROW(jar.GetData("z.bin"), Exception);  // compressed, with a size
}

TEST_F(ArchiveTest, EmptyAndDamagedArchives) {
  JarInflater empty(Hex("00 00 00 00 00 00 00 00 00 00 00 00"));
  EXPECT_EQ(empty.GetFiles().Length(), 0);
  EXPECT_FALSE(empty.Exist("a"));

  EXPECT_THROW(JarInflater(Hex("00 00 00 00 00 00 00 00 FF FF FF FF")), Exception);
  // Two billion names announced in twelve bytes, and a data block longer than the file.
  EXPECT_THROW(JarInflater(Hex("00 00 00 00 00 00 00 00 7F FF FF FF")), EOFException);
  EXPECT_THROW(JarInflater(Hex("00 00 00 00 7F FF FF FF 00 00 00 00 41")), EOFException);
  // An entry whose offset or length leads outside the data block.
  const Bytes farOffset =
      Hex("00 00 00 00 00 00 00 06 00 00 00 01 00 00 00 01 61 7F 00 00 00 00 00 00 02 00 "
          "00 00 00 02 68 69");
  const Bytes longLength =
      Hex("00 00 00 00 00 00 00 06 00 00 00 01 00 00 00 01 61 00 00 00 00 00 00 00 02 00 "
          "00 00 7F 02 68 69");
  for (const Bytes& archive : {farOffset, longLength}) {
    JarInflater jar(archive);
    EXPECT_THROW(jar.GetData("a"), Exception) << ToHex(archive);
  }
}

TEST_F(ArchiveTest, DensityBuckets) {
  const struct {
    float density;
    int bucket;
  } cases[] = {{0.75f, 0}, {1.0f, 1}, {1.15f, 2}, {1.5f, 2}, {2.0f, 3}};
  for (const auto& c : cases) EXPECT_EQ(AssetReader::GetDpiBucket(c.density), c.bucket);
}

}  // namespace
