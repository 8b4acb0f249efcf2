/*
 * Keeps the currency balance in memory, writes it to the preference store on each change, and
 * registers the latest object constructed as the shared instance. Init has to come before the
 * first change: the balance starts at 0, so an earlier AddBalance would overwrite the stored
 * amount.
 */
#include "game/services/tapjoy/Tapjoy.h"

#include <algorithm>
#include <memory>

#include "framework/foundation/diagnostics/Log.h"
#include "framework/storage/files/Prefbox.h"
#include "game/services/tapjoy/MyTapjoy.h"

namespace quilmar::system::tapjoy::ui {

using pivra::morla::io::Prefbox;
using pivra::morla::util::Log;

namespace {

String OrNull(const String& s) { return s ? s : String("null"); }

}  // namespace

Tapjoy::Tapjoy(const String& key, const String& offerwallName, bool log)
    : key(key), offerwallName(offerwallName), log_(log) {
  instance = this;
  LogCreate();
}

// Movie-only means a movie name without an offerwall name; the shorter constructor leaves it
// false.
Tapjoy::Tapjoy(const String& key, const String& offerwallName, const String& movieName,
               const String& freeMovieName, bool log)
    : key(key),
      offerwallName(offerwallName),
      movieName(movieName),
      freeMovieName(freeMovieName),
      movieOnly(!offerwallName && movieName),
      log_(log) {
  instance = this;
  LogCreate();
}

Tapjoy::~Tapjoy() {
  // A newer object may have taken over the registration, which must then survive this one's end.
  if (instance.get() == this) instance = nullptr;
}

void Tapjoy::LogCreate() const {
  Print("[Tapjoy] Create(" + OrNull(offerwallName) + "," + OrNull(movieName) +
        ")    movieOnly_:" + (movieOnly ? "True" : "False"));
}

void Tapjoy::Init() {
  if (initialize) return;
  initialize = true;
  Print("[Tapjoy] Init");
  balance = Prefbox::GetInt(PREFS_KEY, 0);
  Print("[Tapjoy] Init_balance:" + String::Of(balance));
}

void Tapjoy::Quit() {
  if (initialize) Print("[Tapjoy] Quit");
}

void Tapjoy::CallBalance() { Print("[Tapjoy] CallBalance"); }

bool Tapjoy::ShowMovie() {
  offerState = OfferState::Failed;
  return false;
}

bool Tapjoy::ShowFreeMovie() {
  offerState = OfferState::Failed;
  return false;
}

bool Tapjoy::ShowOffers() {
  offerState = OfferState::Failed;
  return false;
}

void Tapjoy::AddBalance(int add) {
  balance += add;
  Print("[Tapjoy] AddBalance:" + String::Of(balance));
  StoreBalance();
}

void Tapjoy::SubBalance(int sub) {
  // Taking 50 from a balance of 30 leaves 0, not -20.
  balance = std::max(0, balance - sub);
  Print("[Tapjoy] SubBalance:" + String::Of(balance));
  StoreBalance();
}

void Tapjoy::StoreBalance() {
  Prefbox::SetInt(PREFS_KEY, balance);
  Prefbox::Save();
}

void Tapjoy::Print(const String& s) const {
  if (log_) Log::Println(s);
}

}  // namespace quilmar::system::tapjoy::ui

namespace quilmar::system::tapjoy {

Ptr<ui::Tapjoy> MyTapjoy::GetInstance() {
  // The one made here lives as long as the program, or until it is replaced.
  static std::unique_ptr<MyTapjoy> made;
  // The constructor fills the instance returned below. If an earlier object is still held here, it
  // is destroyed only after the new one has registered, so the destructor's check leaves the new
  // registration in place.
  if (!instance) made = std::make_unique<MyTapjoy>();
  return instance;
}

}  // namespace quilmar::system::tapjoy
