#pragma once

namespace quilmar::main {

// Record n of record store 1 is the packaged file named by entry n of the resource list.
struct ResourceIds {
  static constexpr int RSRES_TEST = 0;
  static constexpr int RSRES_DRELL_COM = 1;  // shared with the other titles of the house
  static constexpr int RSRES_COM = 2;
  static constexpr int RSRES_COMNUMBER2 = 3;
  static constexpr int RSRES_MAPCHIP = 4;
  static constexpr int RSRES_MAPCHIPMATCH = 5;
  static constexpr int RSRES_MAPCHIPMATCH_ELSE = 6;
  static constexpr int RSRES_EFFECT = 7;
  static constexpr int RSRES_COM2 = 8;
  static constexpr int RSRES_MAP = 9;
  static constexpr int RSRES_EVENT = 10;
  static constexpr int RSRES_XLS = 11;
  static constexpr int RSRES_TITLE = 12;
  static constexpr int RSRES_SOUND = 13;
  static constexpr int RSRES_CHARA_BODY = 14;
  static constexpr int RSRES_CHARA_HAND = 15;
  static constexpr int RSRES_CHARA_HEAD = 16;
  static constexpr int RSRES_ZORVIK_COM = 17;
  static constexpr int RSRES_IMAGEELSE = 18;
  static constexpr int RSRES_IMAGEMATCHELSE = 19;  // the same file as RSRES_MAPCHIPMATCH_ELSE
  static constexpr int RSRES_WEATHER = 20;
  static constexpr int RSRES_VESSA_COM = 21;  // shared with the other titles of the house
  static constexpr int RSRES_CHARAW2_UPPER = 22;
  static constexpr int RSRES_CHARAW2_LOWER = 23;
  static constexpr int RSRES_CHARAW2_FRONTHAND = 24;
  static constexpr int RSRES_CHARAW2_BEHINDHAND = 25;
  static constexpr int RSRES_CHARAW2_COSTUME = 26;
  static constexpr int RSRES_CHARAW3_UPPER = 27;
  static constexpr int RSRES_CHARAW3_LOWER = 28;
  static constexpr int RSRES_CHARAW3_FRONTHAND = 29;
  static constexpr int RSRES_CHARAW3_BEHINDHAND = 30;
  static constexpr int RSRES_CHARA_HEAD_WRESTLING = 31;
  static constexpr int RSRES_MATCH_UI = 32;
  static constexpr int RSRES_REFEREE_BODY = 33;
  static constexpr int RSRES_REFEREE_FRONTHAND = 34;
  static constexpr int RSRES_REFEREE_HEAD = 35;
  static constexpr int RSRES_RESTLING_COM = 36;
  static constexpr int RSRES_END = 37;
};

}  // namespace quilmar::main
