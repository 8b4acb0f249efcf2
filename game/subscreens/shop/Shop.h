#pragma once

#include "framework/foundation/Core.h"
#include "game/subscreens/ScreenDeclarations.h"

namespace quilmar::form {

// The shop: its top's entries, the quantity dialog's modes, the kinds of shopping and the help
// line.
struct Shop {
  // The help line of buying and of selling, and the one shown.
  static inline const FixedArray<String, 2> SHOPMODE_HELPMSGS{"何を買いますか", "何を売りますか"};
  static inline String shopMode_helpMsg = "";
  static constexpr int SHOPTOP_ID_BUY_GOODS = 0, SHOPTOP_ID_BUY_COOK = 1, SHOPTOP_ID_SELL = 2,
                       SHOPTOP_ID_TENANT = 3;
  static inline const FixedArray<String, 4> SHOPTOP_ID_NAME{"アイテムを買う", "ご飯を買う",
                                                            "アイテムを売る", "設備を買う"};
  // The quantity dialog's modes, the kinds of shopping, and how long a help line shows a price.
  static constexpr int PROCTYPE_ITEMSELECT2_SHOP = 0, PROCTYPE_ITEMSELECT2_USEITEM = 1;
  static constexpr int SHOPPINGTYPE_BUY_GOODS = 0, SHOPPINGTYPE_BUY_COOK = 1, SHOPPINGTYPE_SELL = 2,
                       SHOPTOP_ID_MAX = 4;
  static constexpr int SHOP_HELPMSG_TIME = 20;
  static inline int shopMode_helpMsgCnt = 0;
  static inline int shopMode_helpMsgMoney = 0;
  static inline int shopMode_helpMsgDataId = -1;
  // One unit's price in its currency; how many units a purchase or sale may take (a purchase never
  // more than the stock or than the held count can take); one wrapping step of a count within
  // 1 … bound (0 when nothing can be taken).
  static int Get_shopUnitPrice(const data::ItemData& item, bool isBuy);
  static int Get_shopQuantityBound(const data::ItemData& item, int shoppingType);
  static int Step_quantity(int count, int step, int bound);
  // The help line: a message with a price and an item, its reset, and its step each frame.
  static void SetHelpMsg(const String& helpMsg, int price, Ptr<data::ItemData> itemData);
  static void SetHelpMsgInit(bool isBuy);
  static void UpdateHelpMsg(bool isBuy);
  // Marks the goods, food and facility offers seen.
  static void Mark_shopOfferSeen();
  // The quantity dialog of an item in mode procType (PROCTYPE_ITEMSELECT2_*); chara is the
  // wrestler an item is used on.
  static Ref<SubForm> OpenQuantity(const Ptr<data::ItemData>& item, int procType,
                                   const Ptr<data::CharacterData>& chara);
};

}  // namespace quilmar::form
