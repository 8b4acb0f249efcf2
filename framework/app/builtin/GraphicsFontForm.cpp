/*
 * Works through GraphicsFont::taskList_ one task at a time, taking the first element until the
 * list is empty. Draw paints that task's text in plain signal colours and notes in captureRect_
 * which part of the view holds it. Update counts frames: on the second it asks for a screenshot,
 * and on the third it lets ConvertFirstTask read the file, cut out the rectangle and write the PNG
 * and its hash file. The task is removed after that and the count goes back to zero. Draw must
 * have run for a task before its conversion.
 */
#include "framework/app/builtin/GraphicsFontForm.h"

#include "framework/app/builtin/GraphicsFontConverter.h"
#include "framework/app/panel/Dialog.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/foundation/device/FileAccess.h"
#include "framework/foundation/device/MorlaUtil.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/image/Texture.h"
#include "framework/language/Language.h"
#include "framework/resources/text/Font.h"

namespace pivra::morla::form {
namespace {

using font_converter::Picture;
using ui::Graphics;
using ui::Image;
using util::FileAccess;
using util::GraphicsFont;

// Where the text is drawn, and how much of its surroundings is captured.
constexpr int TEXT_AT = 20;
constexpr int CAPTURE_MARGIN = 10;
constexpr int CROP_MARGIN = 5;
constexpr int CAPTURE_FRAME = 2;
constexpr int CONVERT_FRAME = 3;

String InDataFolder(const String& name) {
  return ui::IApplication::instance_->GetDataPath() + "/" + name;
}

// A band one unit wide, from `inner` outwards, in thirds.
void DrawBand(Graphics& g, const String& text, int strokes, int inner, int color) {
  g.SetColor(color);
  // Each stroke lies one unit further right, as the strokes of the text itself do, so the band
  // also follows widened text.
  for (int stroke = 0; stroke < strokes; stroke++) {
    for (int third = 1; third <= 3; third++) {
      // With `inner` 1 the distances are 1.33, 1.67 and 2. The middle cell is left out, since the
      // text covers it later.
      const float distance = inner + third / 3.0f;
      for (int cell = 0; cell < 9; cell++) {
        const int dx = cell % 3 - 1, dy = cell / 3 - 1;
        if (dx == 0 && dy == 0) continue;
        g.DrawString(text, TEXT_AT + stroke + dx * distance, TEXT_AT + dy * distance);
      }
    }
  }
}

Picture LoadPicture(const String& path) {
  const auto image = Image::Load(FileAccess::Read(path), Image::Format::ARGB32);
  // Runs on the throw below as well as on the normal return, when the pixels are already in
  // `picture`.
  Finally release([&] { image->Dispose(); });
  if (!image->GetImage()) throw IOException("The screenshot cannot be read: " + path);
  Picture picture(image->Width(), image->Height());
  image->GetPixels(0, 0, picture.width, picture.height, picture.pixels);
  return picture;
}

Ref<Image> ToImage(const Picture& picture) {
  const auto image = Image::CreateImage(picture.width, picture.height, Image::Format::ARGB32);
  image->SetPixels(0, 0, picture.width, picture.height, picture.pixels);
  return image;
}

}  // namespace

bool GraphicsFontForm::Init() {
  LibraryFormBase::Init();
  SetSoftLabel("", "");
  return true;
}

void GraphicsFontForm::Draw(Graphics& g) {
  const auto task = GraphicsFont::taskList_.FirstElement();
  if (!task) return;
  g.FillRect(0, 0, view_->GetGameWidth(), view_->GetGameHeight(), Graphics::BLUE);
  g.PushFont(task->FontSize);
  Finally popFont([&] { g.PopFont(); });

  const String text = util::Language::LT(task->Text);
  // A WideSize of 0 still needs one stroke; 2 gives three, at 20, 21 and 22.
  const int strokes = task->WideSize + 1;
  const int outlines = task->OutlineColors ? task->OutlineColors.Length() : 0;
  // Painted from the outside in, since later drawing covers earlier. Two outlines give a black
  // band reaching 2 units out, a white one reaching 1, then the red text; a single outline gives
  // just a black band reaching 1.
  if (outlines >= 2) DrawBand(g, text, strokes, 1, Graphics::BLACK);
  if (outlines >= 1)
    DrawBand(g, text, strokes, 0, outlines >= 2 ? Graphics::WHITE : Graphics::BLACK);
  g.SetColor(Graphics::RED);
  for (int stroke = 0; stroke < strokes; stroke++) g.DrawString(text, TEXT_AT + stroke, TEXT_AT);

  captureRect_ = {TEXT_AT - CAPTURE_MARGIN, TEXT_AT - CAPTURE_MARGIN,
                  strokes + g.StringWidth(text) + 2 * CAPTURE_MARGIN,
                  g.GetFont().GetHeight() + 2 * CAPTURE_MARGIN};
}

bool GraphicsFontForm::Update() {
  LibraryFormBase::Update();
  if (GraphicsFont::taskList_.IsEmpty()) return Pop();

  frame_++;
  if (frame_ == CAPTURE_FRAME) util::MorlaUtil::CaptureScreenshot(InDataFolder(TEMP_FILE));
  if (frame_ < CONVERT_FRAME) return true;

  // Reads the first element itself, so the removal has to come after it.
  ConvertFirstTask();
  FileAccess::Remove(InDataFolder(TEMP_FILE));
  GraphicsFont::taskList_.RemoveElementAt(0);
  frame_ = 0;
  if (GraphicsFont::taskList_.IsEmpty()) {
    ui::Dialog dialog(ui::Dialog::DIALOG_INFO, "OK");
    dialog.SetText("グラフィックフォントを作成しました");
    dialog.Show();
    Pop();
  }
  return true;
}

void GraphicsFontForm::ConvertFirstTask() {
  const int scale = ToInt(app_->GetScaleRatio() + 0.1f);
  // The ratio serves as a percentage: at 200, 10 units become 10 * 200 / 100 = 20 pixels.
  // Fractions are dropped, so at 150 the 5 of CROP_MARGIN becomes 7.
  const auto pixels = [&](int units) { return units * scale / 100; };
  const Picture capture = LoadPicture(InDataFolder(TEMP_FILE))
                              .Crop(view_->x_ + pixels(captureRect_.x),
                                    view_->y_ + pixels(captureRect_.y), pixels(captureRect_.width),
                                    pixels(captureRect_.height), font_converter::BACKGROUND);
  Picture text = font_converter::CropToText(capture, pixels(CROP_MARGIN));
  font_converter::Smooth(text);

  const auto task = GraphicsFont::taskList_.FirstElement();
  task->image_ = ToImage(font_converter::Convert(*task, text));
  const String stem = InDataFolder("Data/" + GraphicsFont::GetFolder() + "/" + task->File);
  FileAccess::Write(stem + ".png.bytes", task->image_->GetImage()->EncodeToPNG());
  FileAccess::Write(stem + "_hash.txt", Bytes::CopyOf(String::Of(task->GetHashCode()).Utf8()));
}

}  // namespace pivra::morla::form
