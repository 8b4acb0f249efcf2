/*
 * Checks how pictures are measured from their bytes, decoded, drawn, read, written and released.
 * The header tests parse byte arrays alone, while the others use the drawing fixture. Most of the
 * latter encode a small bitmap as PNG, load it into an Image or a Texture, and compare its pixels
 * on the screen or in memory with the bitmap's. HoldsPixels and weak pointers to the GPU copy show
 * where the pixels live at a given moment, so the order of draws, reads and writes within a test
 * matters.
 */
#include "framework/graphics/image/Texture.h"
#include "platform/ImageCodec.h"
#include "tests/framework/graphics/DrawingFixture.h"

namespace test {
namespace {

using pivra::morla::graphics::Texture;
using Image = pivra::morla::ui::Image;

Bytes BytesOf(std::initializer_list<int> values) {
  const Bytes bytes(static_cast<int>(values.size()));
  std::transform(values.begin(), values.end(), bytes.begin(),
                 [](int v) { return static_cast<uint8_t>(v); });
  return bytes;
}

Bytes Png(const platform::Bitmap& picture) {
  const std::vector<uint8_t> encoded = platform::EncodePng(picture);
  const Bytes bytes(static_cast<int>(encoded.size()));
  std::copy(encoded.begin(), encoded.end(), bytes.begin());
  return bytes;
}

Bytes Png(int width, int height) { return Png(platform::Bitmap(width, height)); }

// The length must not exceed that of the source, as copy_n does not check it.
Bytes Cut(const Bytes& bytes, int length) {
  const Bytes cut(length);
  std::copy_n(bytes.begin(), length, cut.begin());
  return cut;
}

TEST(ImageHeaderTest, SizesComeFromWholeHeadersOnly) {
  // Unequal sides show up a swapped width and height. A PNG keeps its width in bytes 16 to 19 and
  // its height in bytes 20 to 23, so the cut at 20 leaves a whole width and no height, and both
  // must come back as 0.
  const Bytes png = Png(37, 21);
  const struct {
    const char* name;
    Bytes bytes;
    int width, height;
  } cases[] = {
      {"png", png, 37, 21},
      {"png cut in its header", Cut(png, 20), 0, 0},
      {"progressive jpeg",
       BytesOf({0xFF, 0xD8, 0xFF, 0xC2, 0x00, 0x11, 0x08, 0x00, 0x20, 0x00, 0x40}), 64, 32},
      {"jpeg after another segment",
       BytesOf({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x01,
                0x00, 0x00, 0x80}),
       128, 256},
      {"jpeg cut in its frame", BytesOf({0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00}), 0, 0},
      {"jpeg without a frame", BytesOf({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00}), 0, 0},
      {"jpeg whose segment runs off", BytesOf({0xFF, 0xD8, 0xFF, 0xE0, 0x7F, 0xFF}), 0, 0},
      {"nothing", Bytes(0), 0, 0},
  };
  for (const auto& c : cases) {
    const auto size = Image::GetAreaSize(c.bytes);
    EXPECT_EQ(size[0], c.width) << c.name;
    EXPECT_EQ(size[1], c.height) << c.name;
  }
}

TEST(ImageHeaderTest, ATruncatedGifPaletteIsLeftAlone) {
  // "GIF89a", 2 x 2, a global table of 4 colours that the data does not hold.
  const Bytes gif = BytesOf({'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, 0x81, 0, 0, 1, 2, 3});
  EXPECT_FALSE(Image::GetPaletteInfo(gif).has_value());
  // A clone, so that a write into the original cannot change what it is compared with.
  const Bytes before = gif.Clone();
  // Four colours of three bytes each: the new palette fits the declared table, and it is the data
  // that falls short.
  const Bytes palette(12);
  Image::OverwritePaletteData(gif, palette);
  EXPECT_TRUE(std::equal(gif.begin(), gif.end(), before.begin(), before.end()));
}

class ImageTest : public DrawingTest {};

TEST_F(ImageTest, UndecodableBytesGiveNoPicture) {
  const Ref<Image> image = Image::Load(BytesOf({'P', 'N', 'G', 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_FALSE(TakeErrors().empty()) << "the failure is not logged";
  // Either outcome will do: no image at all, or an image without a texture.
  EXPECT_FALSE(image && image->GetImage());
}

TEST_F(ImageTest, AlphaIsStoredAndTellsTheKind) {
  const Ref<Image> image = MakeImage(1, 1, {int(0xFFFFFFFF)});
  EXPECT_EQ(image->GetAlphaType(), Image::ALPHATYPE_OPAQUE);
  // The pixel itself stays opaque white, so the change of kind comes from the image's own alpha.
  // Setting 255 again must bring the first kind back.
  image->SetAlpha(128);
  EXPECT_EQ(image->GetAlpha(), 128);
  EXPECT_EQ(image->GetAlphaType(), Image::ALPHATYPE_TRANSPARENT);
  image->SetAlpha(255);
  EXPECT_EQ(image->GetAlpha(), 255);
  EXPECT_EQ(image->GetAlphaType(), Image::ALPHATYPE_OPAQUE);
}

TEST_F(ImageTest, BilinearScalingOfAOnePixelColumnStaysInside) {
  Texture texture(1, 3, -1);
  // With one red throughout, a blend of samples from inside the column gives the same red back,
  // while a foreign value mixed in from beside it would change the result. A single column has no
  // right-hand neighbour to blend with.
  for (int y = 0; y < 3; y++) texture.SetPixel(0, y, platform::Color{1, 0, 0, 1});
  Image::ThreadedScale(texture, 4, 6, true);
  ASSERT_EQ(texture.Width(), 4);
  for (int y = 0; y < 6; y++) {
    for (int x = 0; x < 4; x++) {
      EXPECT_EQ(texture.GetPixel(x, y), (platform::Color{1, 0, 0, 1})) << x << "," << y;
    }
  }
}

TEST_F(ImageTest, AlphaAskedBeforeDecodingIsFoundInThePixelsLater) {
  platform::Bitmap picture(2, 1, platform::Rgba{255, 0, 0, 255});
  picture.At(1, 0).a = 0;
  const auto image = MakeRef<Image>(Png(picture), Image::Format::ARGB32, Image::Filter::Point);
  // Nothing is decoded yet, so the transparent pixel is still unknown. This early answer must not
  // be remembered past Use.
  EXPECT_EQ(image->GetAlphaType(), Image::ALPHATYPE_OPAQUE);
  image->Use();
  ASSERT_TRUE(image->GetImage());
  EXPECT_EQ(image->GetAlphaType(), Image::ALPHATYPE_ALPHATEST);
}

// A picture from a file is drawn, read and written as ever, though between reads its pixels live
// only in the file and on the GPU.
TEST_F(ImageTest, APictureFileIsHeldAsPixelsOnlyWhileSomethingReadsThem) {
  platform::Bitmap picture(3, 2, platform::Rgba{200, 40, 10, 255});
  picture.At(2, 0) = {10, 200, 40, 255};
  picture.At(0, 1) = {0, 0, 0, 0};
  const Ref<Image> image = Image::Load(Png(picture));
  // Held for the whole test, so the later checks of HoldsPixels look at this same texture.
  const Ref<Texture> texture = image->GetImage();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 3);
  EXPECT_EQ(texture->Height(), 2);
  EXPECT_FALSE(texture->HoldsPixels()) << "decoded pixels are kept before any read";

  // The black ground shows through the transparent pixel: picture pixel 0, 1 lands on screen pixel
  // 10, 11 and leaves it black. Likewise 2, 0 lands on 12, 10.
  const auto drawn = [&] {
    return Draw([&](Graphics& g) {
      g.FillRect(0, 0, 20, 20, int(0xFF000000));
      g.DrawImage(image, 10, 10);
    });
  };
  const platform::Bitmap first = drawn();
  EXPECT_TRUE(Near(first.At(10, 10), 0xFFC8280A));
  EXPECT_TRUE(Near(first.At(12, 10), 0xFF0AC828));
  EXPECT_TRUE(Near(first.At(10, 11), 0xFF000000));
  EXPECT_FALSE(texture->HoldsPixels()) << "the pixels stay after the upload";

  // Reads decode the file again; rows are counted from the bottom in the texture.
  EXPECT_EQ(uint32_t(image->GetARGBPixel(2, 0)), 0xFF0AC828u);
  EXPECT_EQ(uint32_t(image->GetARGBPixel(0, 1)), 0u);

  // Once written, the pixels are no longer the file's, and are kept.
  image->SetARGBPixel(1, 0, int(0xFF3050F0));
  // The new colour proves that the GPU copy was refreshed after the write, and the untouched green
  // pixel that the write went into the decoded picture, not into a blank one.
  const platform::Bitmap second = drawn();
  EXPECT_TRUE(Near(second.At(11, 10), 0xFF3050F0));
  EXPECT_TRUE(Near(second.At(12, 10), 0xFF0AC828));
  EXPECT_TRUE(texture->HoldsPixels());
  EXPECT_EQ(uint32_t(image->GetARGBPixel(1, 0)), 0xFF3050F0u);
}

TEST_F(ImageTest, TheGpuCopyOfAPictureUndrawnForAWhileGoesAndComesBackWhenDrawn) {
  platform::Bitmap picture(3, 2, platform::Rgba{200, 40, 10, 255});
  picture.At(2, 0) = {10, 200, 40, 255};
  const Ref<Image> image = Image::Load(Png(picture));
  const auto drawn = [&] {
    return Draw([&](Graphics& g) {
      g.FillRect(0, 0, 20, 20, int(0xFF000000));
      g.DrawImage(image, 10, 10);
    });
  };
  EXPECT_TRUE(Near(drawn().At(12, 10), 0xFF0AC828));
  // Weak, so that watching the copy does not keep it alive. The draw above has to come first, as
  // it puts the picture on the GPU.
  const std::weak_ptr<platform::GpuTexture> copy = image->GetImage()->OnGpu();
  // An atlas's worth of pixels keeps its copy, as it would take long to decode again.
  Texture large(1, 1, Image::Format::ARGB32);
  ASSERT_TRUE(large.LoadImage(Png(600, 600)));
  const std::weak_ptr<platform::GpuTexture> largeCopy = large.OnGpu();

  // Half a minute of frames at the game's pace, less a sweep.
  for (int frame = 0; frame < 580; frame++) Texture::LetIdleCopiesGo();
  EXPECT_FALSE(copy.expired());
  for (int frame = 0; frame < 40; frame++) Texture::LetIdleCopiesGo();
  EXPECT_TRUE(copy.expired());
  EXPECT_FALSE(largeCopy.expired());
  // Letting the GPU copy go must not bring the pixels back into memory; the next draw gets them
  // from the file.
  EXPECT_FALSE(image->GetImage()->HoldsPixels());

  const platform::Bitmap again = drawn();
  EXPECT_TRUE(Near(again.At(10, 10), 0xFFC8280A));
  EXPECT_TRUE(Near(again.At(12, 10), 0xFF0AC828));
}

// A picture decoded ahead on a worker is the one decoded on its first use; a texture that takes
// another file or is written over while the worker runs keeps to what it was given last.
TEST_F(ImageTest, APictureDecodedAheadIsTheOneDecodedOnUse) {
  platform::Bitmap picture(3, 2, platform::Rgba{200, 40, 10, 255});
  picture.At(2, 0) = {10, 200, 40, 255};
  picture.At(0, 1) = {0, 0, 0, 0};
  const Ref<Image> ahead = Image::Load(Png(picture));
  const Ref<Image> onUse = Image::Load(Png(picture));
  ahead->GetImage()->DecodeAhead();
  // Both pictures are drawn in one frame over the same ground, so their pixels are compared
  // exactly instead of with Near.
  const platform::Bitmap drawn = Draw([&](Graphics& g) {
    g.FillRect(0, 0, 20, 20, int(0xFF000000));
    g.DrawImage(ahead, 2, 2);
    g.DrawImage(onUse, 10, 10);
  });
  for (int y = 0; y < 2; y++) {
    for (int x = 0; x < 3; x++) {
      EXPECT_EQ(drawn.At(2 + x, 2 + y), drawn.At(10 + x, 10 + y)) << x << ", " << y;
    }
  }
  EXPECT_TRUE(Near(drawn.At(4, 2), 0xFF0AC828));
  EXPECT_FALSE(ahead->GetImage()->HoldsPixels()) << "the pixels stay after the upload";
  EXPECT_EQ(uint32_t(ahead->GetARGBPixel(2, 0)), 0xFF0AC828u);

  Texture retaken(1, 1, Image::Format::ARGB32);
  ASSERT_TRUE(retaken.LoadImage(Png(picture)));
  // The worker may finish before or after the second load. In both cases the first file's pixels
  // must not replace the second's.
  retaken.DecodeAhead();
  ASSERT_TRUE(retaken.LoadImage(Png(platform::Bitmap(3, 2, platform::Rgba{1, 2, 3, 255}))));
  EXPECT_EQ(retaken.GetPixel(2, 1), Texture::ToColor({1, 2, 3, 255}));

  Texture written(1, 1, Image::Format::ARGB32);
  ASSERT_TRUE(written.LoadImage(Png(picture)));
  written.DecodeAhead();
  // The fill covers one texel and must survive the worker's result, while the rest still comes
  // from the file. Texture row 1 of 2 is the picture's top row, hence the green at 2, 1.
  written.Fill({0, 0, 1, 1}, {5, 6, 7, 255});
  EXPECT_EQ(written.GetPixel(0, 0), Texture::ToColor({5, 6, 7, 255}));
  EXPECT_EQ(written.GetPixel(2, 1), Texture::ToColor({10, 200, 40, 255}));
}

// A picture is taken without being decoded, so its file is read whole and checked chunk by chunk:
// a file cut short anywhere, or with a changed byte, is refused.
TEST_F(ImageTest, APictureIsTakenWithoutDecodingOnlyWhenItsFileIsWhole) {
  platform::Bitmap picture(5, 3, platform::Rgba{20, 40, 60, 255});
  picture.At(4, 2) = {1, 2, 3, 4};
  const Bytes png = Png(picture);
  const int length = png.Length();
  const Bytes flipped = png.Clone();
  // One flipped bit leaves the length as it was, so only the chunk's checksum can tell.
  flipped[length / 2] ^= 0x10;
  // The closing chunk of a PNG has no data: 4 bytes of length, 4 of type and 4 of checksum make
  // the 12.
  const Bytes noEnd = Cut(png, length - 12);
  // The cut at 33 falls on a chunk boundary: 8 bytes of signature and 25 of header chunk. What is
  // there is intact, and the file must still be refused.
  const struct {
    const char* name;
    Bytes bytes;
    bool taken;
  } cases[] = {
      {"whole", png, true},
      {"cut in the last chunk", Cut(png, length - 1), false},
      {"without its last chunk", noEnd, false},
      {"cut after the header", Cut(png, 33), false},
      {"with a byte changed in its pixels", flipped, false},
      {"a signature alone", Cut(png, 8), false},
  };
  for (const auto& c : cases) {
    const auto size = platform::ReadImageSize({c.bytes.data(), c.bytes.size()});
    EXPECT_EQ(size.has_value(), c.taken) << c.name;
    // The decoder itself would take a file that lacks only its closing chunk.
    if (c.taken) {
      EXPECT_TRUE(platform::DecodeImage({c.bytes.data(), c.bytes.size()})) << c.name;
    }
    // A new texture for each case, so that an earlier load cannot pass for this one.
    Texture texture(1, 1, Image::Format::ARGB32);
    EXPECT_EQ(texture.LoadImage(c.bytes), c.taken) << c.name;
    if (!c.taken) continue;
    EXPECT_EQ(size->width, 5);
    EXPECT_EQ(size->height, 3);
    // This must come before GetPixel, which needs the pixels and so would decode them. In the 3
    // rows, the picture's row 2 is the texture's row 0.
    EXPECT_FALSE(texture.HoldsPixels()) << "the picture was decoded to be taken";
    EXPECT_EQ(texture.GetPixel(4, 0), Texture::ToColor({1, 2, 3, 4})) << "rows count from below";
  }
}

TEST_F(ImageTest, AFormatWithoutAlphaStaysOpaqueWhenDecodedAgain) {
  platform::Bitmap picture(2, 1, platform::Rgba{90, 90, 90, 255});
  picture.At(0, 0).a = 0;
  Texture texture(1, 1, Image::Format::RGB24);
  ASSERT_TRUE(texture.LoadImage(Png(picture)));
  // The file says alpha 0 here. The texture's format has to win when the read decodes the file,
  // not just when it is loaded.
  EXPECT_EQ(texture.GetPixel(0, 0).a, 1.0f);
  EXPECT_FALSE(texture.LoadImage(BytesOf({'P', 'N', 'G', 1, 2, 3})));
  EXPECT_EQ(texture.Width(), 2) << "a failed load changed the texture";
}

// The budget's list is shared by every image of the program, so the test counts from where it is.
TEST_F(ImageTest, TheSourceListHoldsEachImageOnceAndTheBudgetSparesLockedOnes) {
  // The limit is static too, so it is reset on leaving the test, however that happens.
  Finally noBudget([] { Image::SetSourceImageMaxCount(0); });
  const int count = Image::GetSourceImageCount();
  const int64_t pixels = Image::GetSourceImagePixels();

  const auto decoded = MakeRef<Image>(Png(4, 2), Image::Format::ARGB32, Image::Filter::Point);
  // Three uses and one release leave two uses open, yet the image counts once, with 4 * 2 = 8
  // pixels. Dispose then takes it off the list without waiting for those uses to be released.
  decoded->Use();
  decoded->Unuse();
  decoded->Use();
  decoded->Use();
  EXPECT_EQ(Image::GetSourceImageCount(), count + 1);
  EXPECT_EQ(Image::GetSourceImagePixels(), pixels + 8);
  decoded->Dispose();
  EXPECT_EQ(Image::GetSourceImageCount(), count);
  EXPECT_EQ(Image::GetSourceImagePixels(), pixels);

  // Over the budget, with nothing that may go but a drawn-into image, which cannot be made again.
  const Ref<Image> drawn = Image::CreateImage(3, 3);
  // A limit of one with two images alive: the second is in use and the first cannot be made again,
  // so both must keep their pixels although the limit is exceeded.
  Image::SetSourceImageMaxCount(1);
  const auto another = MakeRef<Image>(Png(2, 2), Image::Format::ARGB32, Image::Filter::Point);
  another->Use();
  EXPECT_TRUE(drawn->GetImage()) << "the locked image lost its pixels";
  EXPECT_TRUE(another->GetImage());
  another->Dispose();
  drawn->Dispose();
}

}  // namespace
}  // namespace test
