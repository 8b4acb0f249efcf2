#pragma once

#include "framework/services/client/PivraBase.h"

namespace test {

// A service client for tests: it is the game's client while it lives, counts its saves, and
// lets the test set what a start-up or a login would.
class TestService : public pivra::morla::system::PivraBase {
 public:
  TestService() { instance_ = this; }
  void Save() override { saves++; }
  void SaveAll() override {}
  using PivraBase::SetHost;
  void SetUser(const String& id) { userId_ = id; }
  void SetNetworkLevel(int level) { networkLevel_ = level; }

  int saves = 0;
};

}  // namespace test
