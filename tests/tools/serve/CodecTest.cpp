// The service's own reading of the scrambled query, against values worked out by hand.
#include <gtest/gtest.h>

#include "tools/serve/Codec.h"

namespace {

constexpr std::array<std::uint8_t, 3> kKey{0x4D, 0x1A, 0x77};

TEST(ServeCodec, Base64BothWaysAndRefusals) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"M", "TQ=="}, {"Ma", "TWE="}, {"Man", "TWFu"}, {"\xFF\xFE", "//4="}};
  for (const auto& [plain, text] : cases) {
    EXPECT_EQ(serve::Base64Encode(plain), text);
    EXPECT_EQ(serve::Base64Decode(text), std::optional<std::string>(plain)) << text;
  }
  for (const char* bad : {"TWF", "TW=u", "T$==", "TQ==TQ==", "=QQQ"}) {
    EXPECT_FALSE(serve::Base64Decode(bad)) << bad;
  }
}

TEST(ServeCodec, PercentDecoding) {
  EXPECT_EQ(serve::PercentDecode("boot%2B1+x"), "boot+1 x");
  EXPECT_EQ(serve::PercentDecode("a+b", false), "a+b");
  EXPECT_EQ(serve::PercentDecode("%4"), "%4");
  EXPECT_EQ(serve::PercentDecode("%zz%41"), "%zzA");
  EXPECT_EQ(serve::PercentEncode("aZ9 *-._/"), "%61%5A%39+*-._%2F");
}

TEST(ServeCodec, DigestsAreTheKnownOnes) {
  EXPECT_EQ(serve::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(serve::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// "pid=1" is 70 69 64 3D 31; with 4D 1A 77 it becomes 3D 73 13 70 2B, in Base64 "PXMTcCs=".
TEST(ServeCodec, UnscramblesAQueryByItsDigest) {
  EXPECT_EQ(serve::Scramble("pid=1", kKey), "PXMTcCs=");
  EXPECT_EQ(serve::Unscramble("PXMTcCs=", "ba06fe18a3d0446d03b292da07ad09dc", kKey),
            std::optional<std::string>("pid=1"));
  EXPECT_FALSE(serve::Unscramble("PXMTcCs=", "ba06fe18a3d0446d03b292da07ad09dd", kKey));
  // The digest is of the Base64 text as sent, so a changed text fails it.
  EXPECT_FALSE(serve::Unscramble("PXMTcCt=", "ba06fe18a3d0446d03b292da07ad09dc", kKey));
}

TEST(ServeCodec, QueryValuesAreDecodedOnceEach) {
  const auto params =
      serve::ToParams(serve::SplitQuery("values=boot%2B1%2Cfirst_boot%2B1&pid=%31&pid=2&flag&=x"));
  EXPECT_EQ(params.at("values"), "boot+1,first_boot+1");
  EXPECT_EQ(params.at("pid"), "1");  // the first occurrence holds
  EXPECT_EQ(params.at("flag"), "");
}

TEST(ServeCodec, ReaderChecksLengthsAgainstWhatIsLeft) {
  std::string bytes;
  serve::PutInt32(bytes, 3);
  bytes += "abc";
  serve::PutInt32(bytes, -1);
  serve::PutInt32(bytes, 100);
  bytes += "x";
  serve::Reader in(bytes);
  bool absent = false;
  EXPECT_EQ(in.Block(absent), std::optional<std::string>("abc"));
  EXPECT_FALSE(absent);
  EXPECT_EQ(in.Block(absent), std::optional<std::string>(""));
  EXPECT_TRUE(absent);
  EXPECT_FALSE(in.Block(absent));  // 100 bytes promised, 1 left
  std::string negative;
  serve::PutInt32(negative, -5);
  serve::Reader bad(negative);
  EXPECT_FALSE(bad.Block(absent));
}

}  // namespace
