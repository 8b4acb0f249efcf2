#pragma once

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace quilmar::system::form {

// The Online entry's ranking page: the player's high score with the ranking button, which
// registers it and opens the ranking, and the account button, which links the game to the web
// account that a registration needs. The cursor moves between them by keys; a tap works too.
class RankingPage final : public quilmar::form::MyFormBase {
 public:
  static constexpr int FORMID_RANKING_PAGE = 916;
  // The ranking of the high score on the account server.
  static constexpr int RANKING_TYPE_HIGHSCORE = 1;
  static constexpr int CURSOR_RANKING = 0, CURSOR_ACCOUNT = 1;

  RankingPage() : MyFormBase(FORMID_RANKING_PAGE) {}
  String GetTypeName() const override { return "RankingPage"; }
  String ToString() const override { return "RankingPage:" + String::Of(cursor_); }
  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnTouchEvent(pivra::morla::surface::TouchEvent& e) override;

  // The score text that the ranking button registers, with its commas.
  String Score() const;

  int cursor_ = CURSOR_RANKING;

 private:
  // The select key on the account button acts as a touch of it: a press and release asks for the
  // link, a hold of more than five seconds unlinks, and the release that ends that hold opens
  // nothing. When the key went down; 0 while no press is pending.
  void UpdateAccountKey();
  int64_t selectSince_ = 0;
};

}  // namespace quilmar::system::form
