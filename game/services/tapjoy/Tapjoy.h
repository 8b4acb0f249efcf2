#pragma once

#include "framework/foundation/Core.h"
#include "framework/services/client/ITapjoy.h"

namespace quilmar::system::tapjoy::ui {

// A placement of the offerwall; this build has none to fill in.
class TJPlacement : public Shareable {};

// The offerwall as the game sees it. No offerwall service is reachable from this build, so every
// show fails at once; only the balance of offerwall currency is kept, in the preference store.
class Tapjoy : public pivra::morla::system::tapjoy::ui::ITapjoy {
 public:
  enum class OfferState { None = 0, Start = 1, Failed = 2, Disp = 3 };

  static constexpr const char* PREFS_KEY = "_Tapjoy";

  // Each makes the new offerwall the one that GetInstance gives.
  Tapjoy(const String& key, const String& offerwallName, bool log);
  Tapjoy(const String& key, const String& offerwallName, const String& movieName,
         const String& freeMovieName, bool log);
  ~Tapjoy() override;

  static Ptr<Tapjoy> GetInstance() { return instance; }

  // Reads the stored balance; once only.
  void Init();
  void Quit();
  void CallBalance() override;
  bool ShowMovie();
  bool ShowFreeMovie();
  bool ShowOffers();
  OfferState GetOfferState() const { return offerState; }
  int GetBalance() const { return balance; }
  // Each change is stored and saved at once; the balance never goes below 0.
  void AddBalance(int add);
  void SubBalance(int sub);
  void Print(const String& s) const;

 protected:
  static inline Ptr<Tapjoy> instance;

 private:
  void LogCreate() const;
  void StoreBalance();

  String key;
  String offerwallName;
  String movieName;
  String freeMovieName;
  Ref<TJPlacement> offerwallPlacement;
  Ref<TJPlacement> moviePlacement;
  Ref<TJPlacement> freeMoviePlacement;
  bool contentIsReadyForPlacement = false;
  bool initialize = false;
  bool backupMute = false;
  int balance = 0;
  bool movieOnly = false;
  bool log_ = false;
  OfferState offerState = OfferState::None;
};

}  // namespace quilmar::system::tapjoy::ui
