#pragma once

#include <atomic>
#include <concepts>
#include <functional>
#include <map>
#include <utility>

#include "framework/foundation/Core.h"
#include "framework/foundation/geometry/Rect.h"

namespace platform {
class ChildProcess;
}

namespace java::lang {
class JThread;
}

namespace pivra::morla::surface {
class SurfaceBase;
}

namespace pivra::morla::ui {

class Graphics;

// Which back end a web box uses; neither bit is the system browser's tab.
enum class WebBoxFlags : int { None = 0, Old = 1, Gree = 2 };

class WebBoxFlagsExtension {
 public:
  // Whether every bit of `flag` is set in `source`.
  static bool HasFlag(WebBoxFlags source, WebBoxFlags flag) {
    return (static_cast<int>(source) & static_cast<int>(flag)) == static_cast<int>(flag);
  }
  template <class Source, class Flag>
  requires(!std::same_as<Source, Flag>) static bool HasFlag(Source /*source*/, Flag /*flag*/) {
    throw ArgumentException("flag は、現在のインスタンスとは異なる型です。");
  }
};

// A web page shown over the game, by one of four back ends: in the editor, the dialog program,
// which reports on its output; with `Gree`, an outside web-view component found by its name; with
// `Old`, the device's own web view; with neither, the system browser's tab, which reports nothing
// back, so its loads succeed at once. Made and used on the UI thread, by MakeRef or Create.
class WebBox : public Shareable {
 public:
  static constexpr int FLAG_OLD = static_cast<int>(WebBoxFlags::Old);
  static constexpr int FLAG_GREE = static_cast<int>(WebBoxFlags::Gree);
  static constexpr const char* GREE_NAME = "WebViewObject";

  enum class LoadingStates { None = 0, Loading = 1, Success = 2, Failure = 3 };
  using OnWebViewClosed = std::function<void()>;
  using TextHandler = std::function<void(const String&)>;

  // The outside web-view component, as a type registered under its name.
  class Component {
   public:
    struct Start {
      TextHandler onMessage;
      bool transparent = false;
      String userAgent = "";
      TextHandler onError;
      TextHandler onOtherError;
      TextHandler onLoaded;
      bool option = true;
      int mode = 0;
      TextHandler onStarted;
      TextHandler onHook;
    };
    virtual ~Component() = default;
    virtual void Init(const Start& start) = 0;
    virtual void LoadURL(const String& url) = 0;
    // Screen pixels left free at each side.
    virtual void SetMargins(int left, int top, int right, int bottom, bool relative) = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual bool GetVisibility() = 0;
    virtual bool CanGoBack() = 0;
    virtual void GoBack() = 0;
  };
  using ComponentType = std::function<Ref<Component>()>;
  // Where a platform has the component, it registers it under GREE_NAME; the desktop has none.
  static void RegistComponentType(const String& name, ComponentType make);

  // What a tab or device view leaves for the device to tell when the user has closed the view. Each
  // lives from its box's making until the view is closed or the box disposed.
  class WebBoxBehaviour : public Shareable {
   public:
    // The oldest one still open, which the device tells; none without one.
    static Ref<WebBoxBehaviour> Find();
    void OnWebViewClose(const String& message);
    bool IsAlive() const { return alive_; }

    OnWebViewClosed Callback;
    Ptr<ui::WebBox> WebBox;  // the box that made it, which outlives it

   private:
    friend class ui::WebBox;
    static Ref<WebBoxBehaviour> Make(OnWebViewClosed callback, Ptr<ui::WebBox> box);
    void Destroy();

    bool alive_ = true;
    static inline Vector<Ref<WebBoxBehaviour>> open_;  // UI thread only
  };

  // Prepares the back end; the rectangle starts as the first surface's.
  WebBox(OnWebViewClosed callback, int flag);
  explicit WebBox(int flag = 0) : WebBox(nullptr, flag) {}
  ~WebBox();
  WebBox(const WebBox&) = delete;
  WebBox& operator=(const WebBox&) = delete;

  // None where the back end cannot show pages: a device without a browser tab or web view, or a
  // platform without the outside component.
  static Ref<WebBox> Create(OnWebViewClosed callback, int flag);

  static bool IsOld(int flag) { return (flag & FLAG_OLD) != 0; }
  static bool IsGree(int flag) { return (flag & FLAG_GREE) != 0; }
  bool IsGree() const { return IsGree(flag_); }
  bool HasComponent() const { return static_cast<bool>(greeComponent_); }

  // x and y are in the drawing context's game coordinates when one is given, and all four in the
  // surface's game units when a surface is: the box keeps screen pixels.
  void SetViewRect(Ptr<surface::SurfaceBase> surface, int x, int y, int width, int height) {
    SetViewRect(nullptr, surface, x, y, width, height);
  }
  void SetViewRect(Ptr<Graphics> g, Ptr<surface::SurfaceBase> surface, int x, int y, int width,
                   int height);
  // Every "http://" becomes "https://".
  void LoadUrl(const String& url);
  void SetVisible(bool visible);
  bool Visible();
  void SetJavaScriptEnabled(bool enabled);
  static void OpenAuthWebView(const String& url, int flag);
  // Goes back in the page's history where the component can, else closes the box.
  void Back();
  // Once; later calls do nothing.
  void Dispose();
  bool IsDispose() const { return disposed_; }

  // The boxes by key: the editor's dialog program tells them apart by the key's colour, and the
  // back key goes to the last full-screen component box. An entry whose box is none is free for
  // the next box of the editor. UI thread only.
  static inline Vector<std::pair<int, Ref<WebBox>>> WebList;

  type::Rect DisplayRect;
  Ptr<surface::SurfaceBase> DisplaySurface;
  String Url;
  bool Visibility = false;
  // The back key goes to a full-screen component box; a component box starts without it.
  bool Fullscreen = true;
  Ref<platform::ChildProcess> Process;
  // Either keeps the page hidden until it has loaded.
  bool InvisibleLoading = false;
  bool ShowProgress = false;
  // The editor's reader thread writes it too.
  std::atomic<LoadingStates> LoadingState = LoadingStates::None;
  TextHandler OnLoadSuccess;
  TextHandler OnLoadFailure;
  TextHandler OnMessage;

 private:
  void LoadInEditor();
  void LoadInComponent();
  // The registry entry of this box in the editor: its own, a free one, or a new one.
  int EditorKey();
  void ReadEditorReports(const Ref<platform::ChildProcess>& process);
  void UpdateGreeMargin();
  void RemoveFromWebList();

  void OnLoaded(const String& s);
  void OnError(const String& s);
  void OnJS(const String& s);

  Ref<WebBoxBehaviour> behaviour_;
  int flag_ = 0;
  Ref<Component> greeComponent_;
  Ref<java::lang::JThread> th_;
  bool disposed_ = false;

  static inline std::map<String, ComponentType> componentTypes_;
};

}  // namespace pivra::morla::ui
