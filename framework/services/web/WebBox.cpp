#include "framework/services/web/WebBox.h"

#include <string>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/input/InputContext.h"
#include "framework/app/root/IApplication.h"
#include "framework/app/surface/SurfaceBase.h"
#include "framework/app/surface/SurfaceManagerBase.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/services/native/WebBoxPlugin.h"
#include "framework/services/native/util/Dialog.h"
#include "platform/ChildProcess.h"

namespace pivra::morla::ui {

using common::cfg::Config;
using java::lang::JThread;
using native::WebBoxPlugin;
using native::WebBoxPluginOld;
using platform::ChildProcess;

namespace {

constexpr int REPORT_POLL_MILLIS = 10;
// What the dialog program's reports begin with.
constexpr char16_t REPORT_FAILED = u'0';
constexpr char16_t REPORT_LOADED = u'1';
constexpr char16_t REPORT_MESSAGE = u'2';

bool InEditor() { return Config::MORLA_EDITOR; }

Ptr<surface::SurfaceBase> FirstSurface() {
  const Ptr<Canvas> canvas = Canvas::GetInstance(false);
  if (!canvas || !canvas->GetSurfaceManager()) return nullptr;
  const auto& surfaces = canvas->GetSurfaceManager()->GetSurfaceList();
  return surfaces.Size() > 0 ? Ptr<surface::SurfaceBase>(surfaces[0].get()) : nullptr;
}

Ptr<form::FormManagerBase> FormManager() {
  const auto app = IApplication::GetCurrentApp();
  return app ? app->GetFormManager() : nullptr;
}

int Scaled(float scaleRatio, int value) {
  return ToInt(scaleRatio * static_cast<float>(value) / 100.0f + 0.01f);
}

}  // namespace

void WebBox::RegistComponentType(const String& name, ComponentType make) {
  if (make) {
    componentTypes_[name] = std::move(make);
  } else {
    componentTypes_.erase(name);
  }
}

// ---- Making

WebBox::WebBox(OnWebViewClosed callback, int flag) : flag_(flag) {
  if (IsOld(flag) || IsGree(flag)) Fullscreen = false;
  if (const Ptr<surface::SurfaceBase> first = FirstSurface()) {
    DisplayRect = type::Rect(first->x_, first->y_, first->width_, first->height_);
  }
  if (InEditor()) return;

  if (IsGree(flag)) {
    const auto type = componentTypes_.find(GREE_NAME);
    if (type != componentTypes_.end()) greeComponent_ = type->second();
    if (const Ptr<surface::SurfaceBase> first = FirstSurface()) {
      SetViewRect(nullptr, first, 0, 0, first->GetGameWidth(), first->GetGameHeight());
    }
    return;
  }
  behaviour_ = WebBoxBehaviour::Make(std::move(callback), this);
  if (IsOld(flag)) {
    WebBoxPluginOld::Create();
  } else {
    WebBoxPlugin::Create();
  }
}

WebBox::~WebBox() {
  // A reader thread holds the box while it runs, so none is left at this point; the dialog
  // program ends with its handle.
  if (behaviour_) behaviour_->Destroy();
}

Ref<WebBox> WebBox::Create(OnWebViewClosed callback, int flag) {
  if (!InEditor()) {
    if (IsGree(flag)) {
      if (!componentTypes_.contains(GREE_NAME)) return nullptr;
    } else if (!(IsOld(flag) ? WebBoxPluginOld::Create() : WebBoxPlugin::Create())) {
      return nullptr;
    }
  }
  return MakeRef<WebBox>(std::move(callback), flag);
}

// ---- Placing and showing

void WebBox::SetViewRect(Ptr<Graphics> g, Ptr<surface::SurfaceBase> surface, int x, int y,
                         int width, int height) {
  if (g) {
    x += g->GetOriginX();
    y += g->GetOriginY();
  }
  if (surface) {
    const float ratio = surface->scaleRatio_;
    x = Scaled(ratio, x) + surface->x_;
    y = Scaled(ratio, y) + surface->y_;
    width = Scaled(ratio, width);
    height = Scaled(ratio, height);
  }
  DisplayRect = type::Rect(x, y, width, height);
  DisplaySurface = surface;
  if (InEditor()) return;
  if (IsGree()) {
    UpdateGreeMargin();
  } else if (IsOld(flag_)) {
    WebBoxPluginOld::SetViewRect(x, y, width, height);
  }
}

void WebBox::UpdateGreeMargin() {
  if (!greeComponent_) return;
  const type::Rect& r = DisplayRect;
  greeComponent_->SetMargins(r.X, r.Y, context::ScreenWidth() - (r.X + r.Width),
                             context::ScreenHeight() - (r.Y + r.Height), false);
}

void WebBox::SetVisible(bool visible) {
  if (!InEditor()) {
    if (IsGree()) {
      if (greeComponent_) greeComponent_->SetVisibility(visible);
    } else if (IsOld(flag_)) {
      WebBoxPluginOld::SetVisible(visible);
    }
  }
  Visibility = visible;
}

bool WebBox::Visible() {
  if (InEditor()) return Visibility;
  if (IsGree()) return greeComponent_ && greeComponent_->GetVisibility();
  if (IsOld(flag_)) return WebBoxPluginOld::Visible();
  return WebBoxPlugin::Visible();
}

void WebBox::SetJavaScriptEnabled(bool enabled) {
  if (InEditor() || IsGree()) return;
  if (IsOld(flag_)) {
    WebBoxPluginOld::SetJavaScriptEnabled(enabled);
  } else {
    WebBoxPlugin::SetJavaScriptEnabled(enabled);
  }
}

void WebBox::OpenAuthWebView(const String& url, int flag) {
  if (InEditor() || IsGree(flag)) return;
  if (IsOld(flag)) {
    WebBoxPluginOld::OpenAuthWebView(url);
  } else {
    WebBoxPlugin::OpenAuthWebView(url);
  }
}

// ---- Loading

void WebBox::LoadUrl(const String& url) {
  Url = url.OrEmpty().Replace("http://", "https://");
  if (InEditor()) return LoadInEditor();
  if (IsGree()) return LoadInComponent();
  if (IsOld(flag_)) {
    WebBoxPluginOld::LoadUrl(Url);
  } else {
    WebBoxPlugin::LoadUrl(Url);
  }
  LoadingState = LoadingStates::Success;
}

void WebBox::LoadInComponent() {
  LoadingState = LoadingStates::Loading;
  if (!greeComponent_) {
    // No component shows pages on this platform.
    OnError(Url);
    return;
  }
  Component::Start start;
  start.onMessage = [this](const String& s) { OnJS(s); };
  start.onError = [this](const String& s) { OnError(s); };
  start.onLoaded = [this](const String& s) { OnLoaded(s); };
  greeComponent_->Init(start);
  greeComponent_->LoadURL(Url);
  UpdateGreeMargin();
  SetVisible(!InvisibleLoading && !ShowProgress);
  WebList.Add({0, RefTo(this)});
}

int WebBox::EditorKey() {
  for (const auto& [key, box] : WebList) {
    if (box.get() == this) return key;
  }
  for (int i = 0; i < WebList.Size(); i++) {
    const int key = WebList[i].first;
    if (!WebList[i].second) {
      WebList.SetElementAt({key, RefTo(this)}, i);
      return key;
    }
  }
  const int key = Graphics::GetColorOfRGB(255, 254, 253 - WebList.Size());
  WebList.Add({key, RefTo(this)});
  return key;
}

void WebBox::LoadInEditor() {
  SetVisible(!InvisibleLoading && !ShowProgress);
  LoadingState = LoadingStates::Loading;
  if (const Ref<JThread> reader = std::exchange(th_, nullptr)) {
    try {
      reader->Interrupt();
    } catch (const Exception& error) {
      util::Log::Info("WebBox: the old reader would not stop", error);
    }
  }
  if (const Ref<ChildProcess> process = std::exchange(Process, nullptr)) process->Kill();

  const Graphics::ARGB key = Graphics::GetColorElements(EditorKey());
  const String colour = String::Of(key.R) + "," + String::Of(key.G) + "," + String::Of(key.B);
  const Array<String> args{"web", Fullscreen ? "1" : "0", colour, Url};
  try {
    if (Fullscreen) {
      if (const auto manager = FormManager()) manager->SetPause(true);
      const Ref<WebBox> self = RefTo(this);
      native::util::Dialog::ShowMorlaDialog(
          [self] {
            // The program's watcher calls this on its own thread; the forms and the box are
            // the UI thread's.
            IApplication::RunOnUiThread(
                [self] {
                  if (const auto manager = FormManager()) manager->SetPause(false);
                  self->Dispose();
                },
                false);
          },
          args);
    } else {
      native::util::Dialog::ShowMorlaDialog(args);
    }
  } catch (const IOException& error) {
    // Without the dialog program the page cannot load, and the game goes on.
    if (const auto manager = FormManager(); manager && Fullscreen) manager->SetPause(false);
    util::Log::Info("WebBox: the dialog program did not start", error);
    OnError(Url);
    return;
  }
  Process = native::util::Dialog::LastProcess;
  if (!Process) return;
  const Ref<ChildProcess> process = Process;
  const Ref<WebBox> self = RefTo(this);
  th_ = JThread::StartNew([self, process] { self->ReadEditorReports(process); });
}

// Reports are UTF-8 texts, each ended by a zero byte.
void WebBox::ReadEditorReports(const Ref<ChildProcess>& process) {
  std::string report;
  try {
    while (true) {
      const int byte = process->TryReadByte();
      if (byte == ChildProcess::END_OF_OUTPUT) return;
      if (byte == ChildProcess::NO_BYTE_YET) {
        JThread::Sleep(REPORT_POLL_MILLIS);
        continue;
      }
      if (byte != 0) {
        report.push_back(static_cast<char>(byte));
        continue;
      }
      const String text(std::exchange(report, std::string()));
      if (text.IsEmpty()) continue;
      const String rest = text.Substring(1);
      switch (text[0]) {
        case REPORT_FAILED: OnError(rest); break;
        case REPORT_LOADED: OnLoaded(rest); break;
        case REPORT_MESSAGE: OnJS(rest); break;
        default: break;
      }
    }
  } catch (const ThreadInterruptedException&) {
    // A new page replaced this one.
  } catch (const Exception& error) {
    util::Log::Info("WebBox: the dialog program's reports ended", error);
  }
}

// ---- Reports of the page

void WebBox::OnLoaded(const String& s) {
  LoadingStates loading = LoadingStates::Loading;
  if (!LoadingState.compare_exchange_strong(loading, LoadingStates::Success)) return;
  if (OnLoadSuccess) OnLoadSuccess(s);
  SetVisible(true);
}

void WebBox::OnError(const String& s) {
  LoadingStates loading = LoadingStates::Loading;
  if (!LoadingState.compare_exchange_strong(loading, LoadingStates::Failure)) return;
  if (OnLoadFailure) OnLoadFailure(s);
}

void WebBox::OnJS(const String& s) {
  const int at = s ? s.IndexOf(u'@') : -1;
  if (at >= 0 && s.Substring(0, at).ToLower() == "jump") {
    Canvas::OpenBrowser(s.Substring(at + 1));
    return;
  }
  if (OnMessage) OnMessage(s);
}

// ---- Closing

void WebBox::Back() {
  if (disposed_) return;
  if (IsGree() && greeComponent_ && greeComponent_->CanGoBack()) return greeComponent_->GoBack();
  Dispose();
}

void WebBox::RemoveFromWebList() {
  for (int i = WebList.Size() - 1; i >= 0; i--) {
    if (WebList[i].second.get() == this) WebList.RemoveElementAt(i);
  }
}

void WebBox::Dispose() {
  if (std::exchange(disposed_, true)) return;
  if (InEditor()) {
    Visibility = false;
    if (const Ref<ChildProcess> process = std::exchange(Process, nullptr)) process->Kill();
    // The entry keeps its key, and so its colour, for the next box.
    for (int i = 0; i < WebList.Size(); i++) {
      if (WebList[i].second.get() == this) WebList.SetElementAt({WebList[i].first, nullptr}, i);
    }
    return;
  }
  if (IsGree()) {
    if (greeComponent_) {
      SetVisible(false);
      greeComponent_ = nullptr;
    }
    RemoveFromWebList();
  } else if (IsOld(flag_)) {
    WebBoxPluginOld::Dispose();
  } else {
    WebBoxPlugin::Dispose();
  }
  if (const Ref<WebBoxBehaviour> behaviour = std::exchange(behaviour_, nullptr)) {
    behaviour->Destroy();
  }
}

Ref<WebBox::WebBoxBehaviour> WebBox::WebBoxBehaviour::Make(OnWebViewClosed callback,
                                                           Ptr<ui::WebBox> box) {
  const auto behaviour = MakeRef<WebBoxBehaviour>();
  behaviour->Callback = std::move(callback);
  behaviour->WebBox = box;
  open_.Add(behaviour);
  return behaviour;
}

Ref<WebBox::WebBoxBehaviour> WebBox::WebBoxBehaviour::Find() {
  return open_.IsEmpty() ? nullptr : open_.FirstElement();
}

void WebBox::WebBoxBehaviour::Destroy() {
  if (!std::exchange(alive_, false)) return;
  for (int i = open_.Size() - 1; i >= 0; i--) {
    if (open_[i].get() == this) open_.RemoveElementAt(i);
  }
}

void WebBox::WebBoxBehaviour::OnWebViewClose(const String& /*message*/) {
  if (!alive_) return;  // the box has closed already
  // Held here, since the box lets go of it as it closes.
  const Ref<WebBoxBehaviour> self = RefTo(this);
  if (Callback) Callback();
  Destroy();
  if (WebBox) WebBox->Dispose();
}

}  // namespace pivra::morla::ui
