/*
 * Draws decorated texts from pictures stored per language, and in the editor queues descriptions
 * whose pictures have yet to be made. Draw and Create both go through Find, which answers from
 * renderData_ or reads the picture from storage, and drops an entry made for another language.
 * Create compares hashes to see whether the stored picture still fits its description; if not, it
 * puts the description into renderData_ and taskList_ and brings up GraphicsFontForm. Until its
 * image is set, such an entry is known but cannot be drawn.
 */
#include "framework/resources/packs/GraphicsFont.h"

#include <algorithm>

#include "framework/app/builtin/GraphicsFontForm.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/geometry/Matrix.h"
#include "framework/graphics/image/Image.h"
#include "framework/language/Language.h"
#include "framework/storage/files/Storage.h"

namespace pivra::morla::util {

using io::Storage;
using platform::Color;
using ui::Graphics;

namespace {

// The pictures are made at this scale, in percent.
constexpr float MAKING_SCALE = 200;
constexpr float DRAWING_SCALE = 100 / MAKING_SCALE;

String CurrentLanguage() { return Language::GetLanguageCode().ToLower(); }

int ParseNumber(const String& text) { return java::lang::JInteger::ParseInt(text.Trim()); }

// Null gives an empty array, so callers can loop over the result unchecked.
template <class From, class Convert>
auto Converted(const Array<From>& values, Convert convert) {
  Array<decltype(convert(From()))> result(values ? values.Length() : 0);
  if (values) std::transform(values.begin(), values.end(), result.begin(), convert);
  return result;
}

// "255,0,51" becomes 1, 0 and 0.2 with alpha 1. Text that is not empty needs at least three
// numbers.
Color ParseColor(const String& text) {
  if (text.IsNullOrEmpty()) return {};
  const Array<int> parts = Converted(text.Split(u','), ParseNumber);
  return {parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f,
          parts.Length() > 3 ? parts[3] / 255.0f : 1};
}

Array<Color> ParseColors(const String& text) {
  return Converted(text ? text.Split(u'|') : nullptr, ParseColor);
}

// Part of the text behind GetHashCode: another format here would no longer match the hashes stored
// beside existing pictures.
String ColorText(Color color) {
  return String("(") + color.r + "," + color.g + "," + color.b + "," + color.a + ")";
}

}  // namespace

GraphicsFont::Data::Data() : langCode_(CurrentLanguage()) {}

// The file name is cut at its first dot, so "a.b.png" becomes "a". Missing colour lists turn into
// empty ones, which GetHashCode loops over unchecked; the easing list may stay null. langCode_
// records the language that was current when the text was translated.
GraphicsFont::Data::Data(const String& file, const String& text, int fontSize, int wideSize,
                         const Array<Color>& fontColors, const Array<int>& fontColorEasing,
                         Color shadowColor, const Array<Color>& outlineColors)
    : File(file.Split(u'.')[0]),
      Text(Language::TranslateText(text, true)),
      FontSize(fontSize),
      WideSize(wideSize),
      FontColors(fontColors ? fontColors : Array<Color>(0)),
      FontColorEasing(fontColorEasing),
      OutlineColors(outlineColors ? outlineColors : Array<Color>(0)),
      ShadowColor(shadowColor),
      langCode_(CurrentLanguage()) {}

GraphicsFont::Data::Data(const String& file, const String& text, int fontSize, int wideSize,
                         const Array<int>& fontColors, const Array<int>& fontColorEasing,
                         int shadowColor, const Array<int>& outlineColors)
    : Data(file, text, fontSize, wideSize, Converted(fontColors, Graphics::ArgbToColor),
           fontColorEasing, Graphics::ArgbToColor(shadowColor),
           Converted(outlineColors, Graphics::ArgbToColor)) {}

GraphicsFont::Data::Data(const String& file, const String& text, int fontSize, int wideSize,
                         const String& fontColors, const String& fontColorEasing,
                         const String& shadowColor, const String& outlineColors)
    : Data(file, text, fontSize, wideSize, ParseColors(fontColors),
           fontColorEasing ? Converted(fontColorEasing.Split(u','), ParseNumber) : nullptr,
           ParseColor(shadowColor), ParseColors(outlineColors)) {}

// A hash read from storage wins over a computed one; 0 means that none was read. The sum is
// written out because std::hash may differ between runs: "AB" gives 65 * 31 + 66 = 2081. The order
// of the fields is part of the result.
int GraphicsFont::Data::GetHashCode() const {
  if (hashCode_ != 0) return hashCode_;
  String text = File + "," + Text + "," + FontSize + "," + WideSize + "," + ColorText(ShadowColor);
  for (const Color color : FontColors) text += "," + ColorText(color);
  for (int i = 0; FontColorEasing && i < FontColorEasing.Length(); i++)
    text = text + "," + FontColorEasing[i];
  for (const Color color : OutlineColors) text += "," + ColorText(color);

  int hash = 0;
  for (const char16_t unit : text) hash = hash * 31 + unit;
  return hash;
}

String GraphicsFont::GetFolder() { return "graphics_font/" + CurrentLanguage(); }

void GraphicsFont::Forget(const String& file) {
  const auto entry = renderData_.extract(file);
  // The image is null while a picture is still waiting to be made.
  if (entry && entry.mapped()->image_) entry.mapped()->image_->Release();
}

// With a hash other than 0, only a picture made from that very description will do.
Ref<GraphicsFont::Data> GraphicsFont::Find(const String& file, int hash) {
  if (const auto known = renderData_.find(file); known != renderData_.end()) {
    const Ref<Data> data = known->second;
    if (data->langCode_ == CurrentLanguage() && (hash == 0 || data->GetHashCode() == hash))
      return data;
    Forget(file);
  }

  const auto read = [&](const char* ending) {
    return Storage::Read(Storage::MEDIA_RESOURCE, 0, GetFolder() + "/" + file + ending);
  };
  const Bytes picture = read(".png");
  // A missing picture is not remembered, so the next call reads storage again.
  if (!picture) return nullptr;
  const auto data = MakeRef<Data>();
  data->File = file;
  if (hash != 0) {
    if (const Bytes text = read("_hash.txt"))
      data->hashCode_ = ParseNumber(std::string(text.begin(), text.end()));
    // Without a hash file the field is still 0, which fails this test too. The test comes before
    // Load so that an outdated picture is not decoded.
    if (data->hashCode_ != hash) return nullptr;
  }
  data->image_ = ui::Image::Load(picture);
  return renderData_[file] = data;
}

bool GraphicsFont::Draw(Graphics& g, const String& file, float x, float y, int widthMax,
                        int anchor) {
  const Ref<Data> data = Find(file, 0);
  if (!data || !data->image_) return false;
  const int width = data->image_->Width();
  const int height = data->image_->Height();

  const bool tooWide = widthMax != -1 && width * DRAWING_SCALE > widthMax;
  // With width 400, height 60 and widthMax 100, the usual 200 is too wide and the scale becomes
  // 0.25. The height falls from 30 to 15, so y moves down by 7.5.
  const float scale = tooWide ? static_cast<float>(widthMax) / width : DRAWING_SCALE;
  // A shrunk picture stays centred on its line.
  if (!(anchor & Graphics::ANCHOR_VERTICAL)) y += (height * DRAWING_SCALE - scale * height) * 0.5f;

  g.PushMatrix(ui::Matrix::ScaleTemporary(scale, scale, 0, 0));
  Finally popMatrix([&] { g.PopMatrix(); });
  g.BeginLocalCoordination(x, y);
  // These guards run in reverse order of declaration, so the local coordinates end before the
  // matrix is popped, mirroring how they began.
  Finally endLocal([&] { g.EndLocalCoordination(); });
  const auto corner = Graphics::GetAnchorPosition(0, 0, width, height, anchor);
  g.DrawImage(data->image_, corner[0], corner[1]);
  return true;
}

void GraphicsFont::Create(const Ref<Data>& data, bool enforce) {
  if (!common::cfg::Config::MORLA_EDITOR) return;
  if (Find(data->File, data->GetHashCode())) {
    if (!enforce) return;
    Forget(data->File);
  }
  // The pictures must come out at MAKING_SCALE, so at another screen ratio nothing is queued.
  if (ui::IApplication::GetCurrentApp()->GetScaleRatio(false) != MAKING_SCALE) {
    Log::Info("[GraphicsFont.Create] 画面の横幅を 480 にしてください。");
    return;
  }
  // From here Find knows the description, and Draw returns false until it has an image.
  renderData_[data->File] = data;
  taskList_.AddElement(data);

  const Ptr<form::FormManagerBase> forms = form::FormManagerBase::GetInstance();
  if (!forms->GetTopForm().As<form::GraphicsFontForm>())
    forms->Push(MakeRef<form::GraphicsFontForm>());
}

}  // namespace pivra::morla::util
