/*
 * Loads faces from table rows, tracks whether each has been found, and answers which picture to
 * show and whether a new game may offer the face. Setting builds the two league lists from the
 * faces in the app data, so those have to be loaded first. Load fills the fixed columns, while
 * Serialize and Deserialize carry only the state and the new mark.
 */
#include "game/data/character/FaceImgData.h"

#include "Columns.h"
#include "framework/storage/stream/StreamUtil.h"
#include "game/shell/AppData.h"

using pivra::morla::util::StreamUtil;

namespace quilmar::data {

FaceImgData::FaceImgData(const String& src) { Load(src); }

void FaceImgData::Load(const String& src) {
  namespace column = columns::face;
  const TableCells cells(src);
  id_ = cells.Int(column::ID);
  fileName_ = cells.Text(column::FILE);
  spProcType_ = cells.Int(column::BITS);
  img_ = cells.Int(column::PICTURE);
  gender_ = cells.Int(column::GENDER);
  generation_ = cells.Int(column::AGE);
  generation_old_ = cells.Int(column::AGE_OLD);
  spCharaId_ = cells.Int(column::SPECIAL);
  pivraLeagueIndex_ = cells.Int(column::LEAGUE1);
  gruboLeagueIndex_ = cells.Int(column::LEAGUE2);
  flag_ = cells.Int(column::FLAG);
}

namespace {

// Sorts ascending by swapping whenever a later key is smaller: 3, 1, 2 becomes 2, 1, 3 and then 1,
// 2, 3. Equal keys have no promised order.
template <class Key>
void ExchangeSort(const Vector<Ptr<FaceImgData>>& list, Key key) {
  for (int p = 0; p + 1 < list.Size(); p++) {
    for (int q = list.Size() - 1; q > p; q--) {
      if (key(*list.ElementAt(q)) < key(*list.ElementAt(p))) {
        const auto first = list.ElementAt(p);
        list.SetElementAt(list.ElementAt(q), p);
        list.SetElementAt(first, q);
      }
    }
  }
}

}  // namespace

void FaceImgData::Setting() {
  // Starting with new lists keeps a second call from entering faces twice. An index of -1 means
  // not in that league, and a face may be in both.
  data_pivraLeagueDataList = Vector<Ptr<FaceImgData>>();
  data_gruboLeagueDataList = Vector<Ptr<FaceImgData>>();
  for (const auto& row : apdat().faceImgData_) {
    if (row->pivraLeagueIndex_ != -1) data_pivraLeagueDataList.AddElement(row);
    if (row->gruboLeagueIndex_ != -1) data_gruboLeagueDataList.AddElement(row);
  }
  ExchangeSort(data_pivraLeagueDataList, [](const FaceImgData& f) { return f.pivraLeagueIndex_; });
  ExchangeSort(data_gruboLeagueDataList, [](const FaceImgData& f) { return f.gruboLeagueIndex_; });
}

void FaceImgData::Init() {
  state_ = STATE_UNFINDED;
  new_ = false;
}

void FaceImgData::ChangeState(int state) {
  state_ = state;
  stateCnt_ = 0;
}

// Deserialize must read in this same order and width. The state is written as a short, so it has
// to fit in 16 bits.
void FaceImgData::Serialize(OutputStream& os) {
  StreamUtil::WriteShort(os, state_);
  StreamUtil::WriteBoolean(os, new_);
}

void FaceImgData::Deserialize(InputStream& is) {
  state_ = StreamUtil::ReadShort(is);
  new_ = StreamUtil::ReadBoolean(is);
}

// The pictures do not follow the id order, so they cannot be computed from the id. Ordinary faces,
// with id -1, get 0.
int FaceImgData::Get_specialCharaImgId() const {
  switch (spCharaId_) {
    case SPCHARAID_PIVRA: return 20;
    case SPCHARAID_TAVEK: return 21;
    case SPCHARAID_GRUBO: return 23;
    case SPCHARAID_USAGI: return 24;
    case SPCHARAID_MASCOT: return 22;
    case SPCHARAID_POLTAN: return 25;
    case SPCHARAID_PIVRAKEN: return 26;
    default: return 0;
  }
}

bool FaceImgData::Is_newGameSelectable() const {
  // These two bars outrank everything below: picture 300 is refused even when found, while 299
  // goes on to the next test.
  if (Check(FLAG_GUEST_FACE) || img_ >= SELECTABLE_IMG_LIMIT) return false;
  return state_ == STATE_FINDED || Check(FLAG_NEWGAME_SELECTABLE) ||
         IsSpProc(SPPROCTYPE_INIT_CAPTAIN);
}

}  // namespace quilmar::data
