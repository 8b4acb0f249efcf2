/*
 * Writes log lines to stderr and passes errors on to one listener and one observer. An exception
 * reaches the observer through Info as well as Error, while the listener hears from Error only.
 * The two receivers share a mutex; the draw-call and mesh records have none, and are emptied by
 * their Start call and handed out by their End call.
 */
#include "framework/foundation/diagnostics/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "framework/foundation/config/Config.h"

using pivra::common::cfg::Config;

namespace pivra::morla::util {
namespace {

// Receivers are copied out under the lock and called without it, since they may log themselves.
struct Receivers {
  std::mutex mutex;
  Ref<LogListener> listener;
  Log::ErrorObserver observer;
};

Receivers& TheReceivers() {
  static auto* const receivers = new Receivers;  // Never destroyed: destructors log at exit.
  return *receivers;
}

// Copies the member that the pointer names, so Current(&Receivers::listener) gives the listener of
// this moment. The lock is gone by the time the caller uses the copy.
template <class T>
T Current(T Receivers::*receiver) {
  const std::lock_guard lock(TheReceivers().mutex);
  return TheReceivers().*receiver;
}

void TellListener(const String& text) {
  if (const auto listener = Current(&Receivers::listener)) listener->OnRecvLog(text);
}

// Text "load" with an error arrives as "load : " and the error's text; without an error the text
// goes alone, and a null one as empty.
void TellObserver(const String& text, Ptr<const Exception> error) {
  const auto observer = Current(&Receivers::observer);
  if (!observer) return;
  if (!error) return observer(text.OrEmpty());
  observer(text ? text + " : " + error->ToString() : error->ToString());
}

String WithoutEnding(const String& name, const String& ending) {
  return name.EndsWith(ending) ? name.Substring(0, name.Length() - ending.Length()) : name;
}

}  // namespace

std::map<String, int> Log::drawCallLog_;
std::vector<Log::MeshLog> Log::meshLog_;

void Log::Print(const String& text) {
  if (!Config::PRINT || !text) return;
  const std::string line = text.Utf8() + '\n';  // One write, so that threads do not interleave.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// An error prints two lines, the short composed one and its full text. The observer gets the plain
// text, since TellObserver adds the error itself.
String Log::Info(const String& text, Ptr<const Exception> error) {
  const String composed = GetThrowableLog(text, error);
  Print(composed);
  if (error) {
    Print(error->ToString());
    TellObserver(text, error);
  }
  return composed.OrEmpty();
}

String Log::Info(const Exception& error) {
  Print(error.ToString());
  TellObserver(nullptr, &error);
  return "";
}

String Log::Error(const String& text, Ptr<const Exception> error) {
  const String composed = Info(text, error);
  // With an error, Info has already told the observer; telling it again here would report the
  // error twice.
  if (!error) TellObserver(text, nullptr);
  TellListener(composed);
  return composed;
}

String Log::Error(const Exception& error) {
  Info(error);
  TellListener(error.ToString());
  return "";
}

void Log::SetListener(Ref<LogListener> listener) {
  const std::lock_guard lock(TheReceivers().mutex);
  // Swapped rather than assigned: the old listener leaves with the parameter, after the lock is
  // released. If its destructor logs, it can then take the mutex again.
  std::swap(TheReceivers().listener, listener);
}

Log::ErrorObserver Log::SetErrorObserver(ErrorObserver observer) {
  const std::lock_guard lock(TheReceivers().mutex);
  // The previous observer goes back to the caller, who can restore it later.
  return std::exchange(TheReceivers().observer, std::move(observer));
}

// Keeps what follows the last dot and strips the endings in this order: "PivraException" gives
// "Pivra".
String Log::GetThrowableName(Ptr<const Exception> error) {
  if (!error) return "";
  const String type = error->TypeName();
  const String name = type.Substring(type.LastIndexOf(u'.') + 1);
  return WithoutEnding(WithoutEnding(name, "Exception"), "Error");
}

// A NotPermitException with text "save" gives "NotPermit:save", and with null text just
// "NotPermit".
String Log::GetThrowableLog(const String& text, Ptr<const Exception> error) {
  if (!error) return text;
  return text ? GetThrowableName(error) + ":" + text : GetThrowableName(error);
}

void Log::StartLogDrawCall() {
  drawCallLog_.clear();
  IsLoggingDrawCall = true;
}

// The reference is to the live record, so the next StartLogDrawCall empties what the caller holds.
const std::map<String, int>& Log::EndLogDrawCall() {
  IsLoggingDrawCall = false;
  return drawCallLog_;
}

void Log::AddLogDrawCall(const String& name, int count) {
  // Counts under one name add up, from 0 for a new one: 2 and then 3 give 5.
  if (name) drawCallLog_[name] += count;
}

void Log::StartLogMesh() {
  meshLog_.clear();
  IsLoggingMesh = true;
}

// Like the draw calls, this is the live record and lasts until the next StartLogMesh.
const std::vector<Log::MeshLog>& Log::EndLogMesh() {
  IsLoggingMesh = false;
  return meshLog_;
}

}  // namespace pivra::morla::util
