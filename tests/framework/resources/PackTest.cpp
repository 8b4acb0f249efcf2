// Resource packs made from archives: list files, entry indices, options, damaged entries, and the
// record an archive came from.
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/image/ImageAtlas.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/storage/records/RecordStore.h"
#include "framework/storage/stream/StreamUtil.h"
#include "platform/ImageCodec.h"
#include "tests/support/MachineTest.h"

namespace {

using java::io::ByteArrayOutputStream;
using pivra::morla::io::RecordStore;
using pivra::morla::ui::ResourceManager;
using pivra::morla::util::StreamUtil;

Bytes Utf8(const std::string& text) {
  return Bytes::CopyOf(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// The packaged archive format, with every entry stored as it is.
Bytes Archive(const std::vector<std::pair<std::string, Bytes>>& entries) {
  ByteArrayOutputStream block;
  std::vector<int> offsets;
  for (const auto& [name, contents] : entries) {
    offsets.push_back(block.Size());
    StreamUtil::Write(block, contents, true);
  }
  ByteArrayOutputStream os;
  for (int value : {0, block.Size(), static_cast<int>(entries.size())})
    StreamUtil::WriteInt(os, value);
  for (const auto& entry : entries) StreamUtil::Write(os, Utf8(entry.first), true);
  for (int offset : offsets) StreamUtil::WriteInt(os, offset);
  for (const auto& entry : entries) StreamUtil::WriteInt(os, entry.second.Length());
  for (size_t i = 0; i < entries.size(); i++) StreamUtil::WriteByte(os, 0);
  StreamUtil::Write(os, block.ToByteArray());
  return os.ToByteArray();
}

// A version-1 set of one layer and `frames` frames, one filled rectangle.
Bytes SpriteSet(int frames) {
  return Bytes{0xFF, 0,    1, 0, static_cast<uint8_t>(frames),
               0,    1,    0, 0, 0xFF,
               0xFE, 0,    0, 0, 0,
               0,    0xFF, 1, 2, 3,
               0,    4,    0, 4};
}

class PackTest : public test::MachineTest {
 protected:
  PackTest() { RecordStore::Setup(); }
};

TEST_F(PackTest, ListLinesBecomeEntriesByIndex) {
  const Bytes archive = Archive({
      {"seb.inf", Utf8("2\tb.seb,u,c4\na.seb\n\nmissing.seb\n")},
      {"a.seb", SpriteSet(3)},
      {"b.seb", SpriteSet(5)},
  });
  ResourceManager pack;
  pack.Load(archive);
  ExpectError("missing.seb");       // logged, and its slot stays empty
  ASSERT_EQ(pack.seb.Length(), 5);  // the line after the last line feed counts too
  ASSERT_TRUE(pack.seb[0] && pack.seb[2]);
  EXPECT_EQ(pack.seb[0]->GetMaxFrame(), 3);
  EXPECT_FALSE(pack.seb[1]);  // the empty line
  EXPECT_EQ(pack.seb[2]->GetMaxFrame(), 5);
  EXPECT_FALSE(pack.seb[3]);
  EXPECT_EQ(pack.seb[2]->GetName(), String("b.seb"));
  // "u" mirrors the set left to right.
  EXPECT_NE(pack.seb[2]->GetBoundingRect(0)[0], pack.seb[0]->GetBoundingRect(0)[0]);
}

Bytes Png(int width, int height) {
  return Bytes::CopyOf(platform::EncodePng(platform::Bitmap(width, height, {9, 9, 9, 255})));
}

// An image of an atlas joins it as the pack loads, or with "onuse" only when first drawn, and
// until then is kept as its file.
TEST_F(PackTest, AnImageMarkedOnUseJoinsItsAtlasWhenFirstUsed) {
  const Bytes archive = Archive({
      {"img.inf", Utf8("0\tlate.png,pt,bin,onuse,@9\n1\tearly.png,pt,bin,@9")},
      {"late.png", Png(40, 20)},
      {"early.png", Png(30, 10)},
  });
  ResourceManager pack;
  pack.Load(archive);
  ASSERT_EQ(pack.img.Length(), 2);
  const auto& late = pack.img[0];
  const auto& early = pack.img[1];
  EXPECT_TRUE(early->IsInAtlas());
  EXPECT_FALSE(late->IsInAtlas());
  EXPECT_FALSE(late->GetImage()) << "decoded before its first use";
  EXPECT_EQ(late->Width(), 40) << "the size comes from the file's header";

  late->Use();
  EXPECT_TRUE(late->IsInAtlas());
  EXPECT_EQ(late->atlasRegion_->Atlas, early->atlasRegion_->Atlas);
  EXPECT_EQ(uint32_t(late->GetARGBPixel(39, 19)), 0xFF090909u);
  pack.Dispose();
}

TEST_F(PackTest, AFreshLoadForgetsTheRecordOfAnEarlierOne) {
  const Bytes archive = Archive({{"seb.inf", Utf8("a.seb\n")}, {"a.seb", SpriteSet(1)}});
  RecordStore::OpenRecordStore(2)->WriteRecord(5, archive);
  ResourceManager pack;
  pack.Load(2, 5, 3);
  EXPECT_EQ(pack.rsId_, 2);
  EXPECT_EQ(pack.rcId_, 5);
  pack.Dispose();
  pack.Load(archive);
  EXPECT_EQ(pack.rsId_, -1);
  EXPECT_EQ(pack.rcId_, -1);
}

}  // namespace
