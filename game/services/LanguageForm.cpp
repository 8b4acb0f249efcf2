// The language chooser and the title's language button.
#include "game/services/LanguageForm.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/canvas/Pivralib.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/surface/TouchEvent.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/geometry/Matrix.h"
#include "framework/language/Language.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/services/client/LanguagePackCalls.h"
#include "framework/services/http/Http.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/storage/files/Storage.h"
#include "game/screens/GameView.h"
#include "game/services/HttpForm.h"
#include "game/services/system/WebPage.h"
#include "game/shell/config/MyConfig.h"
#include "game/subscreens/SubForm.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace quilmar::system::form {

using pivra::morla::form::FormManagerBase;
using pivra::morla::io::Http;
using pivra::morla::native::PivraPlugin;
using pivra::morla::surface::TouchEvent;
using pivra::morla::system::LanguagePackCalls;
using pivra::morla::ui::Canvas;
using pivra::morla::util::Language;
using pivra::morla::util::Log;
using R::Library::Pivralib;

namespace {

constexpr int MARGIN = 20;
constexpr int PRESSED_BLEND = 0x80FFFFFF;  // white at alpha 128

}  // namespace

bool LanguageForm::Init() {
  MyFormBase::Init();
  // Just the default mode is replaced. A mode set beforehand, such as MODE_AFTER_FAILURE, passes
  // through unchanged.
  if (mode == 0 && !Language::IsLanguageCreate()) mode = 2;
  return true;
}

bool LanguageForm::Update() {
  MyFormBase::Update();
  // The first update opens the panel and the later ones poll it. Without the flag the panel would
  // be started again on every frame.
  if (!start) {
    start = true;
    StartPanel();
    return true;
  }
  if (PivraPlugin::IsLanguagePanelFinish()) TakeAnswer();
  return true;
}

// Gathers the packs as [title, file] pairs and opens the panel with the titles alone. The panel
// answers with a position, so titles and languages must keep the same order for TakeAnswer to find
// the file.
void LanguageForm::StartPanel() {
  const Array<Language::PackEntry> packs = Language::GetSystemLanguagePackFiles();
  Vector<Array<String>> list;
  for (const Language::PackEntry& pack : packs) list.Add({pack.title, pack.file});
  // The player's own pack, when one is installed, after the system's.
  const String location = Language::GetCustomLanguagePackLocation();
  if (location) {
    try {
      using pivra::morla::io::Storage;
      const Bytes data = Storage::Exists(Storage::MEDIA_DATAFOLDER, Language::CUSTOM_PACK_FILE)
                             ? Storage::Read(Storage::MEDIA_DATAFOLDER, Storage::ACCESS_UIM,
                                             Language::CUSTOM_PACK_FILE)
                             : nullptr;
      // No data means the pack's file is not in storage, and the list then goes without an entry
      // for it.
      if (data) {
        const Language::LanguagePackInfo info = Language::GetLanguagePackInfo(data);
        String title = info.Title.OrEmpty();
        // A pack titled "Plain" by the author "Ann" is listed as "Plain@Ann"; without an author
        // the title stands alone.
        if (!info.Author.IsNullOrEmpty()) title = title + "@" + info.Author;
        list.Add({title, location});
      }
    } catch (const Exception& e) {
      // A pack that cannot be read is left out of the list.
      Log::Info(e);
    }
  }
  languages = Array<Array<String>>(list.Size());
  Array<String> titles(list.Size());
  // The first entry is preselected unless the pack in use is found in the list.
  int index = 0;
  const String current = Language::GetLanguagePackFile();
  for (int i = 0; i < list.Size(); i++) {
    languages[i] = list[i];
    titles[i] = list[i][0];
    if (current && list[i][1] == current) index = i;
  }
  // The address is static, so one entered earlier outlives its chooser and is offered again. The
  // installed pack's location fills it just when there is none.
  if (!langDownloadUrl) langDownloadUrl = Language::GetCustomLanguagePackLocation();
  PivraPlugin::StartLanguagePanel(titles, index, langDownloadUrl, mode);
}

// An answer of zero or more is a position in languages, and a negative one is a CHOICE_ value. The
// second element, where there is one, carries the address or the template's language.
void LanguageForm::TakeAnswer() {
  const Array<String> answer = PivraPlugin::GetLanguagePanelResult();
  // The chooser closes whatever the answer is, so the forms pushed further down do not open over
  // it.
  Pop();
  const String choice = answer && answer.Length() > 0 ? answer[0] : nullptr;
  if (!choice) return;
  int chosen = 0;
  try {
    chosen = std::stoi(choice.Utf8());
  } catch (const std::exception&) {
    return;  // an answer that is no number chooses nothing
  }
  if (chosen >= 0) {
    // The number comes from the panel as text, so it is checked against the list before it is used
    // as an index.
    if (chosen >= languages.Length()) return;
    const String file = languages[chosen][1];
    // Choosing the pack already in use changes nothing, so neither the switch nor the callback
    // runs.
    if (file == Language::GetLanguagePackFile()) return;
    // The callback is the one last handed to DrawButton, and it runs just after a switch that
    // succeeded.
    if (Language::SetLanguagePack(file, nullptr, true) && callback) callback();
    return;
  }
  switch (chosen) {
    case CHOICE_DOWNLOAD:
      langDownloadUrl = answer.Length() > 1 ? answer[1] : String();
      return StartDownload();
    case CHOICE_TEMPLATE:
      langPackJapanese = answer.Length() > 1 && answer[1] == "ja";
      return StartTemplateUpload();
    case CHOICE_PACK_PAGE: {
      // The maker's page about language packs, in English.
      const String page(platform::Machine::Current().settings().GetString("langpack.page_url"));
      // With no page configured, the choice simply closes the chooser.
      if (!page.IsEmpty()) OpenWebPage(page);
      return;
    }
    default: return;
  }
}

void LanguageForm::StartDownload() {
  // The chooser has left the stack by then; the steps keep it for the pack they fetch.
  const Ref<LanguageForm> self = RefTo(this);
  // The worker takes its own copy of the address.
  const auto connect = [self, url = langDownloadUrl](HttpForm&, HttpForm::ResultData&) {
    self->langDownloadData = Http::Connect(url, nullptr, false);
  };
  const auto result = [self](HttpForm& form, HttpForm::ResultData& data) {
    // Takes the bytes out and leaves the member empty, so the chooser does not hold on to the
    // pack. No lock is needed: HttpForm calls this step after the worker has stored its end state.
    const Bytes pack = std::exchange(self->langDownloadData, Bytes());
    if (!data.Succeed) {
      // The chooser comes back with the address kept, and the failure over it.
      const auto chooser = MakeRef<LanguageForm>();
      // Init rewrites mode 0 alone, so this value reaches the panel.
      chooser->mode = MODE_AFTER_FAILURE;
      const auto forms = FormManagerBase::GetInstance();
      forms->Push(&form, chooser);
      forms->Push(chooser.get(), quilmar::form::SubForm::Make_dialog(data.Error, "", 0));
      return;
    }
    if (Language::SetLanguagePack(langDownloadUrl, pack, true) && callback) callback();
  };
  const auto worker = MakeRef<HttpForm>(connect, result);
  // With ProcessError left on, HttpForm would show its own dialog and skip the result step, and
  // the chooser would not come back after a failure.
  worker->ProcessError = false;
  Push(worker);
}

void LanguageForm::StartTemplateUpload() {
  // Copied to a local so that the worker captures the value and does not depend on this form.
  const bool japanese = langPackJapanese;
  const auto connect = [japanese](HttpForm&, HttpForm::ResultData& data) {
    String file, text, copyText;
    Language::MakeLangPackTemplate(japanese, TEMPLATE_VERSION, file, text, copyText, true);
    const auto upload = [](const String& name, const String& body) {
      const int hash = LanguagePackCalls::TextHash(body);
      // The body is sent just when the check, given its name, version and hash, answers true.
      if (LanguagePackCalls::ConnectLangPackCheck(name, TEMPLATE_VERSION, hash)) {
        LanguagePackCalls::ConnectLangPackSet(name, TEMPLATE_VERSION, hash, body);
      }
    };
    if (copyText) {
      // The suffix goes before the extension: "pack.csv" becomes "pack(org).csv" and
      // "pack(cpy).csv". A name without a dot is used whole as the stem.
      const int dot = file.LastIndexOf(".");
      const String stem = dot >= 0 ? file.Substring(0, dot) : file;
      const String orgFile = stem + "(org).csv", copyFile = stem + "(cpy).csv";
      upload(orgFile, text);
      upload(copyFile, copyText);
      data.Add("orgFile", orgFile);
      data.Add("copyFile", copyFile);
    } else {
      upload(file, text);
      // No copyFile is stored for a single file, so the result step reads an absent string for it.
      data.Add("orgFile", file);
    }
  };
  // ProcessError keeps its default here, so this step runs after a success alone and need not test
  // Succeed.
  const auto result = [](HttpForm&, HttpForm::ResultData& data) {
    LanguagePackCalls::ConnectLangPackWeb(data.GetString("orgFile"), data.GetString("copyFile"));
  };
  Push(MakeRef<HttpForm>(connect, result));
}

void LanguageForm::DrawButton(Graphics& g, ThreadStart callback, int anchor, bool chosen) {
  // When languages cannot be switched, nothing is drawn and no touch region is added, so the
  // button cannot be pressed either.
  if (!Language::IsLanguageSwitch()) return;
  const auto view = surface::GameView::GetInstance();
  const int w = view->GetGameWidth(), h = view->GetGameHeight();
  // The centre bit is tested before the right one, and an anchor with neither puts the button at
  // the left margin. The vertical choice below works the same way, with the top as its default.
  const int x = (anchor & Graphics::ANCHOR_CENTER)  ? w / 2
                : (anchor & Graphics::ANCHOR_RIGHT) ? w - MARGIN
                                                    : MARGIN;
  const int y = (anchor & Graphics::ANCHOR_MIDDLE)   ? h / 2
                : (anchor & Graphics::ANCHOR_BOTTOM) ? h - MARGIN
                                                     : MARGIN;
  DrawButton(g, x, y, std::move(callback), chosen);
}

void LanguageForm::DrawButton(Graphics& g, int x, int y, ThreadStart callback, bool chosen) {
  // The qualified name is needed because the parameter hides the static member. TakeAnswer calls
  // the stored function later, long after this frame.
  LanguageForm::callback = std::move(callback);
  const Ref<pivra::morla::ui::Seb> icon = Pivralib::ButtonLanguage();
  if (!icon) return;
  const int ox = g.GetOriginX(), oy = g.GetOriginY();
  // Restores the caller's origin on every way out. The zero origin set next lasts to the end of
  // the method, so the icon and its touch region share the same coordinates.
  Finally restore([&] { g.SetOrigin(ox, oy); });
  g.SetOrigin(0, 0);
  const auto view = surface::GameView::GetInstance();
  const bool pressed = chosen || view->CheckTouch(BUTTON_KIND, BUTTON_VALUE);
  // Drawn at half size, a little larger while pressed. A sprite set is placed at its drawing point
  // after the matrix has acted, so the scale is about its own origin.
  const float factor = pressed ? 0.55f : 0.5f;
  g.PushMatrix(pivra::morla::ui::Matrix::ScaleTemporary(factor, factor));
  if (pressed) g.PushBlendMode(Graphics::BLEND_COLOR, PRESSED_BLEND);
  {
    // The block ends the scale and the blend before DrawNewLanguage. The blend is popped under the
    // same condition that pushed it, which keeps the stack balanced.
    Finally pop([&] {
      if (pressed) g.PopBlendMode();
      g.PopMatrix();
    });
    icon->Draw(g, x, y, icon->GetCurFrame());
  }
  Language::DrawNewLanguage(g, x, y, -1, 8);
  if (cfg::MyConfig::DEBUG && !warningTextLayout) {
    // Set before the test, so the layout is examined once per run whatever the outcome.
    warningTextLayout = true;
    if (!Graphics::IsAutoTextLayout()) {
      PivraPlugin::ShowToast(
          "自動テキストレイアウトが無効になっています。\nGraphics.SetAutoTextLayout() "
          "を使って有効にする事を推奨します。",
          0);
    }
  }
  const pivra::morla::ui::Sprite sprite = icon->GetSprite(0, 0);
  if (!sprite) return;
  using S = pivra::morla::ui::Sprite;
  // The sprite's offset and size are halved to match the icon drawn at 0.5. With an offset of -60
  // and a width of 120, the region starts at x - 30 and is 60 wide. It does not grow with the
  // pressed icon.
  surface::GameView::AddTouch(g, BUTTON_KIND, x + sprite[S::SP_TRANS_X] / 2,
                              y + sprite[S::SP_TRANS_Y] / 2, sprite[S::SP_W] / 2,
                              sprite[S::SP_H] / 2, BUTTON_VALUE);
}

bool LanguageForm::OnTouchEvent(const TouchEvent& e) {
  if (!e.component || e.component->id != BUTTON_KIND || e.component->value != BUTTON_VALUE) {
    return true;
  }
  // Just the release opens a chooser. The button's other events are taken without effect, so they
  // do not reach what lies behind it.
  if (e.type == TouchEvent::TYPE_UP) {
    if (const auto forms = FormManagerBase::GetInstance()) forms->Push(MakeRef<LanguageForm>());
  }
  return false;
}

}  // namespace quilmar::system::form
