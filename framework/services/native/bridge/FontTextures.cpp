#include "framework/foundation/geometry/Size.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/graphics/image/Image.h"
#include "framework/services/native/bridge/Bridge.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::native {

using namespace bridge;
using java::io::ByteArrayInputStream;
using morla::util::StreamUtil;
using ui::Image;

namespace {

// The editor runs on a desktop, whose font engine is the plug-in's.
bool HasFontEngine() { return IsDeviceBuild() || Config::MORLA_EDITOR; }

}  // namespace

Ref<Image> PivraPlugin::MakeFontTexture(const String& text, int color, int size) {
  if (!HasFontEngine()) return nullptr;
  return OnUiThread([&] { return MakeFontTexture(Plugin().MakeFontTexture(text, color, size)); });
}

Ref<Image> PivraPlugin::MakeFontTextureBold(const String& text, int color, int size,
                                            int outlineWidth, int ourlineQuality) {
  if (!HasFontEngine()) return nullptr;
  return OnUiThread([&] {
    return MakeFontTexture(
        Plugin().MakeFontTextureBold(text, color, size, outlineWidth, ourlineQuality));
  });
}

Ref<Image> PivraPlugin::MakeFontTexture(const Bytes& data) {
  if (!data || data.Length() == 0) return nullptr;
  ByteArrayInputStream in(data);
  const int width = StreamUtil::ReadInt(in);
  const int height = StreamUtil::ReadInt(in);
  if (width < 1 || height < 1 || int64_t{width} * height > in.Available() / 4) {
    throw EOFException("The font texture is shorter than its size says.");
  }

  Image::Texture::Pixels pixels(static_cast<size_t>(width * height));
  for (int row = height - 1; row >= 0; row--) {
    for (int column = 0; column < width; column++) {
      pixels.at(static_cast<size_t>(row * width + column)) =
          platform::Rgba::FromArgb(static_cast<uint32_t>(StreamUtil::ReadInt(in)));
    }
  }
  Ref<Image> image =
      Image::CreateImage(width, height, Image::Format::ARGB32, Image::Filter::Default);
  image->SetNativePixels(0, 0, width, height, pixels);
  image->Apply();
  return image;
}

type::SizeF PivraPlugin::GetFontTextureSize(const String& text, int size) {
  const Bytes block = HasFontEngine()
                          ? OnUiThread([&] { return Plugin().GetFontTextureSize(text, size); })
                          : nullptr;
  if (!block) return {0.0f, 0.0f};
  ByteArrayInputStream in(block);
  const float width = StreamUtil::ReadFloat(in);
  return {width, StreamUtil::ReadFloat(in)};
}

}  // namespace pivra::morla::native
