#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <map>

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace java::lang {
class JThread;
}

namespace quilmar::system::form {

// Runs one piece of network work on a worker thread while the screen shows the transmission
// animation, then closes and hands the outcome to a result step on the frame loop. The work leaves
// its values in the result data by name, and the result step reads them there.
class HttpForm final : public quilmar::form::MyFormBase {
 public:
  static constexpr int FORMID_HTTP = 909;
  static constexpr int THSTATE_NONE = 0, THSTATE_RUN = 1, THSTATE_SUCCESS = 2, THSTATE_FAILURE = 3;

  // What the work found out, by name, and how it ended.
  class ResultData : public Shareable {
   public:
    using Entries = std::map<String, std::any>;

    // Stores or replaces the value of `key`.
    void Add(const String& key, std::any value) { data_[key] = std::move(value); }
    // The value of `key`; empty when there is none.
    std::any Get(const String& key) const;
    // The text stored under `key`; absent when there is none or it is no text.
    String GetString(const String& key) const;
    bool HasKey(const String& key) const { return data_.count(key) > 0; }
    Entries::const_iterator begin() const { return data_.begin(); }
    Entries::const_iterator end() const { return data_.end(); }

    // The error that ended the work, and the network's own text of the failure.
    std::exception_ptr Exception;
    String Error;
    bool Succeed = false;

   private:
    Entries data_;
  };

  using HttpMethod = std::function<void(HttpForm& form, ResultData& data)>;

  HttpForm(HttpMethod connectMethod, HttpMethod resultMethod);
  ~HttpForm() override;
  String GetTypeName() const override { return "HttpForm"; }
  String ToString() const override { return "HttpForm"; }

  void SetConnectMethod(HttpMethod method) { connectMethod_ = std::move(method); }
  void SetResultMethod(HttpMethod method) { resultMethod_ = std::move(method); }
  // On a failure: the error in a dialog, and no result step. Without it the result step runs and
  // tests Succeed.
  bool ProcessError = true;
  // Kept for the caller; the form offers no cancel.
  bool IsCancelable = false;

  bool Init() override;
  void Draw(Graphics& g) override;
  bool Update() override;
  bool Finish() override;
  bool CheckMainWindow() override { return false; }

  int GetThreadState() const { return threadState_; }
  Ref<ResultData> GetResultData() const { return resultData_; }

 private:
  void Run();
  void DrawConnecting(Graphics& g);

  HttpMethod connectMethod_;
  HttpMethod resultMethod_;
  // The worker writes the result data before it sets the state; the frame loop reads it after.
  std::atomic<int> threadState_ = THSTATE_NONE;
  Ref<java::lang::JThread> thread_;
  Ref<ResultData> resultData_;
};

}  // namespace quilmar::system::form
