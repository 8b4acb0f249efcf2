#pragma once

#include <cstdint>

#include "framework/foundation/Core.h"
#include "framework/storage/masked/SecureString.h"

namespace pivra::morla::system::lobi {

// Opens the chat or ranking screen of the maker's companion app with a packed block of the game's
// data. A game that offers those screens derives it and sets the instance.
class LobiManager {
 public:
  static constexpr int TYPE_CHAT = 0;
  static constexpr int TYPE_RANKING = 1;

  LobiManager();
  virtual ~LobiManager() = default;
  static Ptr<LobiManager> GetInstance() { return instance_; }

  // The scores that the ranking screen lists, one list a ranking.
  virtual Array<Array<int64_t>> GetScoreList() = 0;
  // Whether the screens serve every country, not only Japan.
  virtual bool IsGlobal() = 0;

  bool IsEnabled();
  // Saves everything first. A failure to open is logged and goes no further.
  void Open(int type, int64_t number);
  // The game's number and `number`, and for the ranking the score lists; big-endian.
  Bytes WriteSendData(int type, int64_t number);

 protected:
  static inline Ptr<LobiManager> instance_;

 private:
  util::SecureString country_;
};

}  // namespace pivra::morla::system::lobi
