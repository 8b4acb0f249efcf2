// The packing save of SaveRecorder, which can run beside the frame loop.
#include <algorithm>

#include "framework/app/form/FormManagerBase.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/services/native/PivraPlugin.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/save/SaveRecorder.h"

namespace pivra::morla::ui {
namespace {

using java::lang::JSystem;
using java::lang::JThread;
using native::PivraPlugin;
using util::Log;
using util::Property;

// Try 1 packs without the lock, tries 2 to 4 lock only the parts that have changed, and try 5
// locks them all.
constexpr int MAX_TRIES = 5;
constexpr int FORM_POLL_MILLIS = 100;

form::FormManagerBase& Forms() { return *IApplication::GetCurrentApp()->GetFormManager(); }

template <class Method, class... Args>
void CallIfSet(const Method& method, const Args&... args) {
  if (method) method(args...);
}

// Takes over all values but the byte arrays, at every depth.
void CopyProperty(Property& dst, const Property& src) {
  dst.ints = src.ints;
  dst.lngs = src.lngs;
  dst.strs = src.strs;
  // Without a matching list on both sides there is nothing to merge into, so the source's children
  // are taken over whole.
  if (!src.pros || !dst.pros || dst.pros.Length() != src.pros.Length()) {
    dst.pros = src.pros;
    return;
  }
  for (int i = 0; i < src.pros.Length(); i++) {
    if (src.pros[i] && dst.pros[i]) {
      // Going into the existing child, and not replacing it, is what leaves its byte arrays in
      // place.
      CopyProperty(*dst.pros[i], *src.pros[i]);
    } else {
      dst.pros[i] = src.pros[i];
    }
  }
}

}  // namespace

// Makes one consistent record while the game runs on. It first hopes to pack everything between two
// frames. Failing that, it trusts the parts that came out the same twice, and holds the frame loop
// only for those that it saw change.
class SaveRecorder::Packer {
 public:
  Packer(SaveRecorder& recorder, const Request& request)
      : recorder_(recorder),
        request_(request),
        record_(request.property->ToProperty()),
        previous_(record_->bins.Length()),
        latest_(record_->bins.Length()) {
    // Part ids are the indexes of the byte arrays. Their number is fixed here, from the snapshot
    // taken at the start.
    for (int id = 0; id < latest_.Length(); id++) parts_.push_back({id, 0});
  }

  // Null when cancelled, asked to start over, or the application is waiting.
  Ref<Property> MakeSaveData() {
    while (!recorder_.IsBreak()) {
      // The last try packs every part under the lock.
      if (++tryCount_ >= MAX_TRIES) {
        // With every count above zero, PackChangingParts does not stop early and Repack's unlocked
        // loop has nothing left to do.
        for (Part& part : parts_) part.misses++;
      }
      const Outcome outcome = tryCount_ == 1 ? PackTwice() : Repack();
      if (outcome == Outcome::Stopped) break;
      if (outcome == Outcome::Consistent || !CountMisses()) {
        record_->bins = latest_;
        return record_;
      }
      // PackChangingParts stops at the first part without misses, so the parts that have some must
      // stand in front.
      std::ranges::stable_sort(parts_, std::greater(), &Part::misses);
      // A fully locked pass puts the same array on both sides of the comparison, so what still
      // counts as a miss here is a part that was packed as null.
      if (tryCount_ >= MAX_TRIES) throw Exception("serialize failure (full syncro)");
    }
    return nullptr;
  }

  String Report(int64_t packMillis, int64_t totalMillis) const {
    String text = String("try : ") + tryCount_ + "\npack : " + packMillis +
                  " ms\ntotal : " + totalMillis + " ms";
    std::vector<String> missed;
    for (const Part& part : parts_) {
      if (part.misses != 0) missed.push_back(String::Of(part.id));
    }
    if (!missed.empty()) text += "\nmiss : " + String::Join(",", missed);
    // Shows the last hold of the frame loop and the sum over all tries; nothing is shown below one
    // millisecond.
    if (lockTotalTime_ >= 1)
      text += String("\nlock : ") + lockTime_ + " / " + lockTotalTime_ + " ms";
    return text;
  }

 private:
  enum class Outcome { Stopped, Consistent, ToCompare };

  struct Part {
    int id;
    int misses;
  };

  bool WaitForGap() {
    if (!Forms().WaitLateUpdate()) return false;
    recorder_.WaitSaveForm();
    // Asked again because both waits can take long enough for a cancellation or a new request to
    // arrive.
    return !recorder_.IsBreak();
  }

  void BeginPass() {
    CallIfSet(request_.prePackMethod);
    // Follows the hook, so that values it sets are included. The record's own byte arrays are left
    // alone until MakeSaveData fills them in.
    CopyProperty(*record_, *request_.property->ToProperty());
  }

  Outcome PackTwice() {
    const Outcome first = PackAll();
    if (first != Outcome::ToCompare) return first;
    // Keeps the first pass for comparison. The second fills the array that is still empty, so a
    // part that throws there stays null and counts as a miss.
    std::swap(previous_, latest_);
    return PackAll();
  }

  Outcome PackAll() {
    if (!WaitForGap()) return Outcome::Stopped;
    // Taken after the wait for the gap. If it is unchanged at the end, no update began during the
    // pass, and one pass is enough.
    const int64_t frame = Forms().GetUpdateStartTime();
    BeginPass();
    bool failed = false;
    for (const Part& part : parts_) {
      try {
        latest_[part.id] = request_.packMethod(part.id);
      } catch (const Exception&) {
        // A frame changed the part under our hands; the next try packs it under the lock.
        failed = true;
      }
      // Looked at after every part, so a cancellation waits for one part at most.
      if (recorder_.IsBreak()) return Outcome::Stopped;
    }
    CallIfSet(request_.postPackMethod, latest_);
    return !failed && frame == Forms().GetUpdateStartTime() ? Outcome::Consistent
                                                            : Outcome::ToCompare;
  }

  Outcome Repack() {
    if (!WaitForGap() || !PackChangingParts()) return Outcome::Stopped;
    for (const Part& part : parts_) {
      // Parts with misses were just packed under the lock. If part 3 has missed, the others are
      // packed here beside the frames, and one that differs from its last result joins part 3
      // under the lock in the next try.
      if (part.misses > 0) continue;
      previous_[part.id] = latest_[part.id];
      // Nothing in the packer catches an exception from here; it ends this round, and AutoSaveRun
      // logs it.
      latest_[part.id] = request_.packMethod(part.id);
      if (recorder_.IsBreak()) return Outcome::Stopped;
    }
    CallIfSet(request_.postPackMethod, latest_);
    return recorder_.IsBreak() ? Outcome::Stopped : Outcome::ToCompare;
  }

  bool PackChangingParts() {
    Forms().LockUpdate();
    // Releases the frame loop on every way out, exceptions included, and notes how long it was
    // held.
    Finally unlock([this] { lockTotalTime_ += lockTime_ = Forms().UnlockUpdate(); });
    if (recorder_.IsBreak()) return false;
    BeginPass();
    for (const Part& part : parts_) {
      if (part.misses == 0) break;
      // Nothing can change a part while the updates are held, so one packing serves as both
      // results and CountMisses finds them equal.
      previous_[part.id] = latest_[part.id] = request_.packMethod(part.id);
      if (recorder_.IsBreak()) return false;
    }
    return true;
  }

  // Whether any part differs between the last two packings.
  bool CountMisses() {
    bool any = false;
    for (Part& part : parts_) {
      // A null result is a miss even if the previous one was null too.
      if (latest_[part.id] && latest_[part.id].SameElements(previous_[part.id])) continue;
      part.misses++;
      any = true;
    }
    return any;
  }

  SaveRecorder& recorder_;
  // Refers to the request that AutoSaveRun was given, so a Packer must not outlive that call.
  const Request& request_;
  Ref<Property> record_;
  Array<Bytes> previous_;  // by part id
  Array<Bytes> latest_;
  std::vector<Part> parts_;  // the most often changing first
  int tryCount_ = 0;
  int64_t lockTime_ = 0;  // how long the frame loop was held, in ms
  int64_t lockTotalTime_ = 0;
};

void SaveRecorder::SaveGame(bool isAuto, const Ref<util::PropertyBase>& property,
                            PackMethod packMethod, PreSaveMethod preSaveMethod,
                            PostSaveMethod postSaveMethod, PrePackMethod prePackMethod,
                            PostPackMethod postPackMethod, bool log) {
  const Request request{property,
                        std::move(packMethod),
                        std::move(preSaveMethod),
                        std::move(postSaveMethod),
                        std::move(prePackMethod),
                        std::move(postPackMethod),
                        log};
  if (!isAuto || IApplication::GetCurrentApp()->IsTermination()) return PackAtOnce(request);

  // Weak references, so that a pending save does not keep a closed form alive.
  std::vector<Weak<form::FormBase>> liveForms;
  for (int i = 0; i < Forms().GetFormsNum(); i++) {
    if (const auto form = Forms().GetForm(i); form->IsAlive()) liveForms.emplace_back(form);
  }
  {
    std::lock_guard lock(stateLock_);
    asForms_ = std::move(liveForms);
    // One step under the lock: if a save is already running, it is told to go round again, and no
    // second thread starts.
    asRedo_ = asRunning_.exchange(true);
    if (asRedo_) return;
  }
  // The request is captured by value, because this method returns before the thread is done with
  // it.
  JThread::StartNew([this, request] { AutoSaveRun(request); });
}

void SaveRecorder::PackAtOnce(const Request& request) {
  // Waits for a running automatic save to end, so that the two do not pack at the same time.
  CancelAutoSave();
  const Array<Bytes> bins = request.property->bins;
  // The parts are packed into the property's own array so that ToByteArray includes them; the
  // former contents return afterwards, even after an exception.
  Finally restore([&, kept = bins.Clone()] { std::ranges::copy(kept, bins.begin()); });
  CallIfSet(request.preSaveMethod);
  CallIfSet(request.prePackMethod);
  for (int id = 0; id < bins.Length(); id++) bins[id] = request.packMethod(id);
  CallIfSet(request.postPackMethod, bins);
  CallIfSet(request.postSaveMethod, request.property->ToByteArray());
}

void SaveRecorder::AutoSaveRun(const Request& request) {
  do {
    try {
      AutoSaveOnce(request);
    } catch (const Exception& e) {
      Log::Info(e);
      if (request.log) PivraPlugin::ShowToast(e.ToString());
    } catch (const ThreadExit&) {
      // The loop's end is not reached on this path. If the flag stayed set, CancelAutoSave would
      // wait for a thread that is gone, and later requests would start nothing.
      asRunning_ = false;
      throw;
    }
  } while (!EndAutoSave());
}

// Looking for a new request and ending are one step, so that no request falls between them.
bool SaveRecorder::EndAutoSave() {
  std::lock_guard lock(stateLock_);
  // A cancellation outweighs a waiting request; otherwise CancelAutoSave would have to sit through
  // another round.
  if (asRedo_ && !asCancel_) return false;
  asRunning_ = false;
  return true;
}

void SaveRecorder::AutoSaveOnce(const Request& request) {
  // Requests made before this point are served by the round now starting.
  asRedo_ = false;
  asCheckSaveForm_ = true;
  const int64_t start = JSystem::CurrentTimeMillis();
  PreSaveGame();
  CallIfSet(request.preSaveMethod);
  asRedo_ = false;  // nothing has been packed yet that a new request would outdate
  if (asCancel_) return;

  const int64_t packStart = JSystem::CurrentTimeMillis();
  Packer packer(*this, request);
  const Ref<Property> record = packer.MakeSaveData();
  const int64_t packMillis = JSystem::CurrentTimeMillis() - packStart;
  // A record is dropped if the top form is no longer one of those noted at the request. If a new
  // request caused the break, AutoSaveRun starts another round.
  if (!CheckSaveForm() || IsBreak()) return;
  asCheckSaveForm_ = false;
  if (!record) return;

  CallIfSet(request.postSaveMethod, record->ToByteArray());
  PostSaveGame();
  if (request.log && !IsBreak()) {
    PivraPlugin::ShowToast(packer.Report(packMillis, JSystem::CurrentTimeMillis() - start));
  }
}

void SaveRecorder::WaitSaveForm() const {
  while (!asCancel_ && !CheckSaveForm()) {
    // A lone form that is not one of the noted ones has nothing beneath it to return to, so
    // waiting on would be pointless.
    if (Forms().GetFormsNum() < 2) throw Exception("serialize failure (changed form)");
    JThread::Sleep(FORM_POLL_MILLIS);
  }
}

bool SaveRecorder::CheckSaveForm() const {
  try {
    const Ref<form::FormBase> top = Forms().GetTopForm();
    std::lock_guard lock(stateLock_);
    // Forms are compared by identity. An expired reference locks to null and cannot match, since
    // top is known to be set.
    return top &&
           std::ranges::any_of(asForms_, [&](const auto& form) { return form.Lock() == top; });
  } catch (const Exception&) {
    return false;  // the stack changed while we looked
  }
}

void SaveRecorder::CancelAutoSave() {
  if (!asRunning_) return;
  asCancel_ = true;
  // Withdrawn only after the wait, or the next automatic save would be cancelled as soon as it
  // began.
  Finally done([this] { asCancel_ = false; });
  IApplication::Wait([this] { return !asRunning_; }, 1, 0);
}

bool SaveRecorder::IsAutoSaving() const {
  // Turns false once the record is packed, even though the thread may still be writing it out.
  return asRunning_ && asCheckSaveForm_ && CheckSaveForm();
}

}  // namespace pivra::morla::ui
