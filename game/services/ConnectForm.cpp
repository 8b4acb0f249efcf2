// The connecting sign of the friend pages.
#include "game/services/ConnectForm.h"

#include "framework/app/canvas/Pivralib.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/geometry/Matrix.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/storage/files/Storage.h"
#include "game/screens/GameView.h"
#include "game/services/system/PivraText.h"
#include "slots/connect.h"

namespace quilmar::system::form {

using pivra::common::cfg::Config;
using pivra::morla::io::Storage;
using pivra::morla::ui::IApplication;
using pivra::morla::ui::Matrix;
using pivra::morla::ui::ResourceManager;
using pivra::morla::util::Log;
using R::Library::Pivralib;

namespace {
constexpr int AREA = 240;
constexpr int SHIFT_Y = 13;
constexpr float SIGN_SCALE = 0.5f;
constexpr int STEP_DEGREES = 30;
constexpr int FONT_SIZE = 10;
// Where the waves stand, from the middle of the sign: right of the word, level with it.
constexpr int SIGNAL_X = 34;
constexpr int SIGNAL_Y = 36;
}  // namespace

bool ConnectForm::Init() {
  MyFormBase::Init();
  if (!resConnect) {
    try {
      auto pack = MakeRef<ResourceManager>();
      pack->SetRecordNameBits(0);
      pack->Load(Storage::Read(Storage::MEDIA_RESOURCE, 0, "connect.dat"), 3);
      resConnect = pack;
    } catch (const Exception& e) {
      // The sign is drawn from the framework's pack; this one is only kept for it.
      if (Config::PRINT) Log::Info(e);
    }
  }
  frame = 0;
  close_ = false;
  SetSoftLabel("", "");
  return true;
}

bool ConnectForm::Update() {
  MyFormBase::Update();
  const int next = quilmar::form::NextFrameCount(frame);
  frame = next == 0 ? 1 : next;
  if (close_) {
    Pop();
    return true;
  }
  java::lang::JThread::Yield();
  java::lang::JThread::Sleep(SLEEP_MS);
  return true;
}

void ConnectForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const auto view = surface::GameView::GetInstance();
  const int w = view ? view->GetGameWidth() : AREA, h = view ? view->GetGameHeight() : AREA;
  g.PushOrigin(static_cast<float>((w - AREA) / 2), static_cast<float>((h - AREA) / 2 + SHIFT_Y),
               false);
  Finally popOrigin([&] { g.PopOrigin(); });
  DrawSign(g);
}

void ConnectForm::DrawSign(Graphics& g) {
  const int c = frame;
  const int cx = AREA / 2, cy = AREA / 2 - SHIFT_Y;
  if (const auto resource = IApplication::GetResource()) {
    g.PushMatrix(Matrix::ScaleTemporary(SIGN_SCALE, SIGN_SCALE));
    Finally popScale([&] { g.PopMatrix(); });
    resource->DrawSeb(g, cx, cy, Pivralib::CONNECTING_BG);
    g.PushMatrix(Matrix::RotateTemporary(static_cast<float>(c * STEP_DEGREES % 360)));
    Finally popRotation([&] { g.PopMatrix(); });
    resource->DrawSeb(g, cx, cy, Pivralib::CONNECTING_ANIM);
  }
  g.PushFont(FONT_SIZE);
  Finally popFont([&] { g.PopFont(); });
  String text = PivraText::LT("通信中");
  for (int dot = 0; dot < c / 4 % 4; dot++) text = text + ".";
  g.SetColor(Graphics::WHITE);
  g.DrawStringBold(text, static_cast<float>(cx), static_cast<float>(cy - 42), Graphics::BLACK,
                   Graphics::ANCHOR_CENTER);
  // The waves of this form's own pack go out beside the word, one more each beat.
  if (resConnect) {
    resConnect->DrawSeb(g, static_cast<float>(cx + SIGNAL_X), static_cast<float>(cy - SIGNAL_Y),
                        RESCONNECT_SEB_SIGNAL, c / 4 % 4);
  }
}

void ConnectForm::DrawConnect(Graphics& g) {
  try {
    if (!form) {
      form = MakeRef<ConnectForm>();
      form->Init();
    }
    form->Draw(g);
    form->Update();
  } catch (const std::exception&) {
    // Only a sign of life: the request goes on without it.
  }
}

}  // namespace quilmar::system::form
