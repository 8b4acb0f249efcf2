// What the give-item scene's frames and its drawing share: its groups of lines, its state and
// the reading of its work values.
#pragma once

#include "game/data/character/CharacterData.h"
#include "game/data/items/ItemData.h"
#include "game/data/rivals/TagData.h"
#include "game/subscreens/SubForm.h"
#include "game/subscreens/management/ItemAnime.h"

namespace quilmar::form::itemanime {

constexpr int IMG_ITEM_SCENE = 37, IMG_PRESS_ROOM = 132;
constexpr int METER_HP = 22, METER_ATTACK = 33;
// The placing value of the HP meter that centres its label and gauge on the given x.
constexpr int METER_CENTRED = 2;
// The marks of a press comment over the wrestlers it fired up or disheartened.
constexpr int IMG_MARK_ANGER = 87, IMG_MARK_POWERDOWN = 117;
// The groups of lines shown one after the other: two of three parameters, then one for each
// attack type from GROUP_ATTACK on.
constexpr int GROUP_FIRST = 0, GROUP_SECOND = 1, GROUP_ATTACK = 10;
constexpr FixedArray<FixedArray<int, 3>, 2> GROUP_ROWS{{{{0, 1, 3}}, {{4, 5, 6}}}};

struct State {
  // One-item mode: {parameter id, raw gain, shown gain} per changed parameter.
  Vector<FixedArray<int, 3>> lines;
  Vector<int> sequence;
  bool finished = false;
};

inline int& W(SubForm& f, int index) { return f.workI_[index]; }
inline bool AllIn(const SubForm& f) {
  return f.procType_ == ItemAnime::PROCTYPE_CIA_ALLIN ||
         f.procType_ == ItemAnime::PROCTYPE_CIA_PARTSIN;
}
inline bool IsPressItem(const SubForm& f) {
  return f.itemData_ && data::ItemData::data_pressCommentItem &&
         f.itemData_.get() == data::ItemData::data_pressCommentItem.get();
}
inline bool PressScreen(const SubForm& f) {
  return (f.procType_ == ItemAnime::PROCTYPE_CIA_NORMAL && IsPressItem(f)) ||
         f.procType2_ == ItemAnime::PROCTYPE2_CIA_PRESS_ENEMY;
}

// The wrestlers shown: the tag team's members, or the one wrestler.
inline Vector<Ptr<data::CharacterData>> Shown(const SubForm& f) {
  Vector<Ptr<data::CharacterData>> shown;
  if (f.tagData_) {
    for (int i = 0; i < f.tagData_->Get_charaNum(); i++) {
      if (const Ptr<data::CharacterData> c = f.tagData_->Get_charaData(i)) shown.Add(c);
    }
  } else if (f.charaData_) {
    shown.Add(f.charaData_);
  }
  return shown;
}

// Whether the scene refills the game HP: an item that recovers, or the first group of an all-in
// feeding that does.
inline bool Refills(SubForm& f) {
  if (AllIn(f)) {
    return W(f, ItemAnime::WORKI_CIA_ALLIN_RECOVER) == 1 &&
           W(f, ItemAnime::WORKI_CIA_ALLIN_PROCESSINDEX) == 0;
  }
  return f.itemData_ && f.itemData_->recoverValue_ > 0;
}

void Draw_charaItemAnime(SubForm& f, pivra::morla::ui::Graphics& g);

}  // namespace quilmar::form::itemanime
