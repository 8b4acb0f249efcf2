// The network worker form and its transmission animation.
#include "game/services/HttpForm.h"

#include "framework/app/canvas/Pivralib.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/geometry/Matrix.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/services/http/Http.h"
#include "game/screens/GameView.h"
#include "game/subscreens/SubForm.h"

namespace quilmar::system::form {

using java::lang::JThread;
using pivra::common::cfg::Config;
using pivra::morla::io::Http;
using pivra::morla::ui::IApplication;
using pivra::morla::ui::Matrix;
using pivra::morla::util::Log;
using R::Library::Pivralib;

namespace {

// Applies to the spinner art alone. DrawConnecting pops this scale before it draws the text.
constexpr float ANIMATION_SCALE = 0.5f;
constexpr int STEP_DEGREES = 30;
constexpr int FONT_SIZE = 10;
constexpr int WORD_SHIFT_X = 7;
constexpr int WORD_RISE = 42;

}  // namespace

std::any HttpForm::ResultData::Get(const String& key) const {
  const auto entry = data_.find(key);
  return entry == data_.end() ? std::any() : entry->second;
}

String HttpForm::ResultData::GetString(const String& key) const {
  // The copy stays in a local because the pointer any_cast returns points into it. Given a
  // pointer, any_cast answers null for an empty value or another type instead of throwing.
  const std::any value = Get(key);
  const auto* text = std::any_cast<String>(&value);
  return text ? *text : String();
}

HttpForm::HttpForm(HttpMethod connectMethod, HttpMethod resultMethod)
    : MyFormBase(FORMID_HTTP),
      connectMethod_(std::move(connectMethod)),
      resultMethod_(std::move(resultMethod)) {}

HttpForm::~HttpForm() = default;

bool HttpForm::Init() {
  MyFormBase::Init();
  // The state and the result data are set before the thread starts. A worker that finished at once
  // would otherwise have its end state overwritten with THSTATE_RUN, and Update would wait
  // forever.
  threadState_ = THSTATE_RUN;
  resultData_ = MakeRef<ResultData>();
  // The worker holds the form until it is done with it.
  thread_ = JThread::StartNew([self = RefTo(this)] { self->Run(); });
  SetSoftLabel("", "");
  return true;
}

bool HttpForm::Finish() {
  // A worker that is still running keeps the form alive until it ends; the form need not keep it.
  thread_ = nullptr;
  return MyFormBase::Finish();
}

// Runs on the worker thread. Storing the end state is its last act, because Update reads the
// result data as soon as it sees that state.
void HttpForm::Run() {
  try {
    if (connectMethod_) connectMethod_(*this, *resultData_);
    resultData_->Succeed = true;
    threadState_ = THSTATE_SUCCESS;
    return;
  } catch (const std::exception& e) {
    Log::Info(MessageOf(e));
    resultData_->Error = Http::PopErrorText();
    resultData_->Exception = std::current_exception();
  }
  resultData_->Succeed = false;
  threadState_ = THSTATE_FAILURE;
}

bool HttpForm::Update() {
  MyFormBase::Update();
  // Read once into a local: the member is reset just below, while the later branches still need to
  // know how the work ended.
  const int state = threadState_;
  if (state != THSTATE_SUCCESS && state != THSTATE_FAILURE) return true;
  // Leaving the end state makes the outcome be handled once, and stops Draw from showing the
  // animation.
  threadState_ = THSTATE_NONE;
  thread_ = nullptr;
  if (state == THSTATE_FAILURE && Config::PRINT) Log::Println(resultData_->Error.OrEmpty());
  // The form closes before the dialog or the result step, so whatever these push does not land on
  // top of a finished form.
  Pop();
  if (state == THSTATE_FAILURE && ProcessError) {
    Push(quilmar::form::SubForm::Make_dialog(resultData_->Error, "", 0));
    return true;
  }
  if (resultMethod_) resultMethod_(*this, *resultData_);
  return true;
}

void HttpForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (threadState_ == THSTATE_NONE) return;
  try {
    DrawConnecting(g);
  } catch (const Exception& e) {
    // The animation is only a sign of life; the work goes on without it.
    Log::Info("HttpForm: the transmission animation could not be drawn", e);
  }
}

void HttpForm::DrawConnecting(Graphics& g) {
  g.PushOrigin(0, 0, false);
  // The guards undo each push in reverse order, even when a draw call throws. Draw swallows that
  // exception and the frame goes on, so the stacks must be balanced by then.
  Finally popOrigin([&] { g.PopOrigin(); });
  const int c = IApplication::TotalFrames();
  const auto view = surface::GameView::GetInstance();
  const int cx = view->GetGameWidth() / 2, cy = view->GetGameHeight() / 2;

  if (const auto resource = IApplication::GetResource()) {
    g.PushMatrix(Matrix::ScaleTemporary(ANIMATION_SCALE, ANIMATION_SCALE));
    Finally popScale([&] { g.PopMatrix(); });
    resource->DrawSeb(g, cx, cy, Pivralib::CONNECTING_BG);
    // Integer arithmetic from left to right: the angle moves on by 30 degrees every second frame,
    // a full turn in 24. At frame 50 it is 25 * 30 = 750, and 750 % 360 = 30.
    g.PushMatrix(Matrix::RotateTemporary(static_cast<float>(c / 2 * STEP_DEGREES % 360)));
    Finally popRotation([&] { g.PopMatrix(); });
    resource->DrawSeb(g, cx, cy, Pivralib::CONNECTING_ANIM);
  }

  g.PushFont(FONT_SIZE);
  Finally popFont([&] { g.PopFont(); });
  const String word = "Transmission";
  // Measured without the dots, so the word stays in place while they grow to its right.
  const int w = g.StringWidth(word);
  String text = word;
  // The count goes from 0 to 3 and changes every four frames: frame 13 gives 13 / 4 % 4 = 3 dots,
  // frame 16 gives none.
  for (int dot = 0; dot < c / 4 % 4; dot++) text = text + ".";
  // It stands over whatever screen is below, so it has a dark edge to be read on a light one.
  g.SetColor(Graphics::WHITE);
  g.DrawStringBold(text, cx - w / 2 - WORD_SHIFT_X, cy - WORD_RISE, Graphics::BLACK);
}

}  // namespace quilmar::system::form
