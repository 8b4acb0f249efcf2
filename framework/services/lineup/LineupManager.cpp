/*
 * Chooses which other games to advertise and loads their pictures. Start asks the server for a
 * newer list, falls back to the cached and then to the packaged one, draws entries at random by
 * weight and finds a picture for each. LoadLineupList turns the packed text into LineupData
 * entries for one language; GetRatio decides which are kept and how heavily they weigh. The show
 * counters, indexed by game id, favour games not shown yet and are carried between runs by Load
 * and Write. GetLineups gives the list without the network or a draw.
 */
#include "framework/services/lineup/LineupManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/io/ByteArrayInputStream.h"
#include "framework/foundation/io/ByteArrayOutputStream.h"
#include "framework/foundation/lang/JInteger.h"
#include "framework/foundation/lang/JRandom.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/thread/JSystem.h"
#include "framework/graphics/image/Image.h"
#include "framework/language/Language.h"
#include "framework/services/client/PivraBase.h"
#include "framework/storage/codec/Compressor.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/files/Storage.h"
#include "framework/storage/stream/StreamUtil.h"

namespace pivra::morla::system::lineup::ui {

using common::cfg::Config;
using io::Storage;
using util::JarInflater;
using util::Log;
using util::StreamUtil;

namespace {

// Put directly in front of a file name, so the closing slash is needed.
constexpr const char* CACHE_FOLDER = "lineup/";

// Missing data stays null and is not turned into an empty text; the callers that need a text add
// OrEmpty.
String TextOf(const Bytes& bytes) {
  return bytes ? String(std::string(bytes.begin(), bytes.end())) : String(nullptr);
}

// Null when the resource is missing. Whoever gets an archive has to close it.
Ref<JarInflater> OpenArchive() {
  const Bytes data = Storage::Read(Storage::MEDIA_RESOURCE, 0, LineupManager::LINEUP_ARCHIVE);
  return data ? MakeRef<JarInflater>(data) : nullptr;
}

Ref<pivra::morla::ui::Image> Decode(const Bytes& data) {
  return pivra::morla::ui::IApplication::RunOnUiThread(
      [&] { return pivra::morla::ui::Image::Load(data); });
}

// The development copy of the other-games resources, beside the project's packaged ones; none
// when this is no development tree.
std::filesystem::path DevelopmentFolder() {
  const auto app = pivra::morla::ui::IApplication::GetCurrentApp();
  if (!app || app->GetDataPath().IsNullOrEmpty()) return {};
  const std::filesystem::path folder =
      std::filesystem::path(app->GetDataPath().Utf8()) / ".." / ".." / ".." / "content" / "lineup";
  // The overload with an error code makes a missing or unreadable folder count as no development
  // tree, where the other one would throw.
  std::error_code error;
  return std::filesystem::is_directory(folder, error) ? folder.lexically_normal()
                                                      : std::filesystem::path();
}

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Null means that the file could not be opened; an empty file gives zero bytes.
  if (!in) return nullptr;
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Bytes::CopyOf(data);
}

void WriteFile(const std::filesystem::path& path, const Bytes& data) {
  // The old content goes first, so null or empty data leaves an empty file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (data && data.Length() > 0) {
    out.write(reinterpret_cast<const char*>(data.data()), data.Length());
  }
}

void CopyLogged(const std::filesystem::path& path, const Bytes& data) {
  WriteFile(path, data);
  Log::Info("<color=#00FFFF>[COPY] " + String(path.string()) + "</color>");
}

}  // namespace

// ---- One entry

void LineupData::Load(int gameId, const String& src) {
  // Five fields parted by "@": explanation, address, file part, priority and weights. The weights
  // are "game,weight" pairs joined by "&", so "0,10&7,3" becomes {0,10} and {7,3}. Too few fields
  // or half a pair throws, which makes LoadLineupList refuse the whole list.
  const Array<String> fields = src.Split("@");
  if (fields.Length() < 5) throw FormatException("An entry of the other-games list: " + src);
  gameId_ = gameId;
  explain_ = fields[0];
  url_ = fields[1];
  file_ = fields[2];
  priority_ = java::lang::JInteger::ParseInt(fields[3]);
  const Array<String> pairs = fields[4].Split("&");
  Array<Array<int>> ratio(pairs.Length());
  for (int i = 0; i < pairs.Length(); i++) {
    const Array<String> pair = pairs[i].Split(",");
    if (pair.Length() < 2) throw FormatException("A weight of the other-games list: " + pairs[i]);
    ratio[i] = Array<int>(2);
    ratio[i][0] = java::lang::JInteger::ParseInt(pair[0]);
    ratio[i][1] = java::lang::JInteger::ParseInt(pair[1]);
  }
  ratio_ = ratio;
}

String LineupData::GetFileName() const {
  // Game 12 with the file part "a" gives "tp12a.png". The same name serves in the archive, in the
  // cache and in the request to the server.
  return "tp" + String::Of(gameId_) + file_.OrEmpty() + ".png";
}

// The file part comes from the list and may hold anything: "/../x" would make "tp12/../x.png".
// Such a name is kept away from the paths of the cache and of the development folder.
bool LineupData::IsSafeFileName() const {
  const String name = GetFileName();
  return !name.Contains(u'/') && !name.Contains(u'\\') && !name.Contains(u':') &&
         !name.Contains(String(".."));
}

// The weight of this entry in the draw; zero or less keeps it out of the list. An entry without
// explanation or address, one for the running game itself, or one whose game is not in the
// client's app list gets 0.
int LineupData::GetRatio() const {
  if (explain_.IsNullOrEmpty() || url_.IsNullOrEmpty()) return 0;
  if (gameId_ == Config::PID) return 0;
  const auto client = PivraBase::GetInstance();
  const auto apps = client->GetAppList(true, true);
  if (!apps || apps.Length() == 0) return 0;
  const bool listed =
      std::any_of(apps.begin(), apps.end(), [&](const auto& app) { return app.Pid == gameId_; });
  if (!listed || ratio_.Length() == 0) return 0;
  // The first pair holds the default weight and its game number is not looked at. With {0,10},
  // {7,3} and {9,-1}, game 7 gets 3, while game 9 and all others get 10, since -1 stands for no
  // weight of its own.
  for (int i = 1; i < ratio_.Length(); i++) {
    if (ratio_[i][0] == Config::PID && ratio_[i][1] != -1) return ratio_[i][1];
  }
  return std::max(ratio_[0][1], 0);
}

// Looks in the packaged archive and then in the cache, but never asks the server; only Start
// downloads pictures. An image already there is kept, so repeated calls cost nothing.
bool LineupData::LoadImage() {
  if (image_) return true;
  try {
    const auto archive = OpenArchive();
    if (!archive) return false;
    const String name = GetFileName();
    Bytes data;
    if (archive->Exist(name)) {
      data = archive->GetData(name);
    } else if (IsSafeFileName() && LineupManager::ExistPreferences(name)) {
      data = LineupManager::GetPreferences(name);
    }
    archive->Close();
    if (data) image_ = Decode(data);
  } catch (const Exception& e) {
    Log::Info(e);
    return false;
  }
  return image_ != nullptr;
}

void LineupData::UnloadImage() {
  // The reference is cleared as well, so that a later LoadImage does not take the disposed image
  // for a loaded one.
  if (image_) image_->Dispose();
  image_ = nullptr;
}

// ---- The list

LineupManager::~LineupManager() {
  // Another manager may have become the instance since; it must not be cleared by the end of this
  // one.
  if (instance_ == this) instance_ = nullptr;
}

void LineupManager::Load(const Bytes& data) {
  // Without stored data the present counters stay.
  if (!data || data.Length() == 0) return;
  java::io::ByteArrayInputStream stream(data);
  const int count = StreamUtil::ReadShort(stream);
  // A count beyond the bytes stored is a damaged block: it is refused before anything is kept.
  if (count < 0 || count > stream.Available()) {
    throw FormatException("The show counters claim " + String::Of(count) + " entries");
  }
  // Filled apart and assigned last, so a block that fails to read leaves the present counters as
  // they were.
  Array<int> counts(count);
  for (int i = 0; i < count; i++) counts[i] = StreamUtil::ReadByte(stream);
  showCount_ = counts;
}

Bytes LineupManager::Write() const {
  java::io::ByteArrayOutputStream stream;
  StreamUtil::WriteShort(stream, showCount_.Length());
  // Each counter takes a single byte, so it is capped before it is written.
  for (const int count : showCount_) StreamUtil::WriteByte(stream, std::min(count, SHOW_COUNT_MAX));
  return stream.ToByteArray();
}

void LineupManager::SetAppliLinkUrl() {
  const String package = pivra::morla::ui::IApplication::GetPackageName().OrEmpty();
  // Takes the last part of the package name: "a.b.game" gives "game", which becomes "game_title"
  // in the link.
  const int dot = package.LastIndexOf(u'.');
  const String last = dot < 0 ? package : package.Substring(dot + 1);
  appliLinkUrl_ =
      "market://"
      "details?id=<0>&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_content%3D" +
      last + "_title%26utm_campaign%3Dbanner";
}

// True means that the list could be read, not that it has entries: every one may have been
// filtered out. On failure the previous list stays, since lineupList_ is assigned last.
bool LineupManager::LoadLineupList(const Bytes& data) {
  // Has to be set before the rows are read, as entries without a web address are built from it.
  if (appliLinkUrl_.IsNullOrEmpty()) SetAppliLinkUrl();
  try {
    const String text = TextOf(util::Compressor::Expand(data)).OrEmpty();
    Vector<Vector<Ref<LineupData>>> rows;  // kept entries by language, per row
    for (const String& line : text.Split("\n")) {
      if (line.Trim().IsEmpty()) continue;
      const Array<String> cells = line.Split("\t");
      const int gameId = java::lang::JInteger::ParseInt(cells[0].Trim());
      // The id indexes the counters, whose block stores its length as int16.
      if (gameId < 0 || gameId > GAME_ID_MAX) continue;
      Vector<Ref<LineupData>> row;
      // The first cell is the game id, and each further one is the entry for one language, so cell
      // 1 belongs to language 0.
      for (int k = 1; k < cells.Length(); k++) {
        Ref<LineupData> entry;
        if (!cells[k].IsEmpty()) {
          entry = MakeRef<LineupData>();
          entry->Load(gameId, cells[k]);
          const String url = entry->GetURL().OrEmpty();
          // Anything that is no web address is taken as a store id and put into the link template.
          if (!url.Contains(String("http://")) && !url.Contains(String("https://"))) {
            entry->SetURL(util::StringUtil::Replace(appliLinkUrl_, "<0>", url));
          }
          if (entry->GetRatio() <= 0) entry = nullptr;
        }
        // Empty and rejected cells are added as null; leaving them out would move later languages
        // to the wrong index.
        row.Add(entry);
      }
      rows.Add(row);
    }
    Vector<Ref<LineupData>> collected;
    // Begins with the current language and goes down until one has entries. With language 2, if no
    // row has a usable entry there, language 1 is tried for the whole list, then 0. Languages are
    // not mixed within one list.
    for (int k = util::Language::Get(); k >= 0 && collected.IsEmpty(); k--) {
      for (int r = 0; r < rows.Size(); r++) {
        const auto row = rows[r];
        if (k < row.Size() && row[k]) collected.Add(row[k]);
      }
    }
    lineupList_ = collected;
    return true;
  } catch (const Exception& e) {
    Log::Info(e);
    return false;
  }
}

// Gives the list already loaded, or else reads the cached one and then the packaged one. Callers
// have to expect null, when no list is found or reading fails, as well as an empty list.
Vector<Ref<LineupData>> LineupManager::GetLineups() {
  if (lineupList_.Size() > 0) return lineupList_;
  SetAppliLinkUrl();
  try {
    const auto archive = OpenArchive();
    if (!archive) return lineupList_;
    Bytes data;
    // Caught on its own, so that an unreadable cache still leads on to the packaged list.
    try {
      data = GetPreferences(LIST_FILE);
    } catch (const Exception& e) {
      Log::Info(e);
    }
    if (!data || data.Length() == 0) data = archive->GetData(LIST_FILE);
    archive->Close();
    if (!data) return nullptr;
    LoadLineupList(data);
    return lineupList_;
  } catch (const Exception& e) {
    Log::Info(e);
    return nullptr;
  }
}

void LineupManager::UnloadImage() {
  // The entries are the same objects that showLineups_ holds when they were picked from this list,
  // so those lose their images too.
  for (int i = 0; i < lineupList_.Size(); i++) lineupList_[i]->UnloadImage();
}

void LineupManager::PutPreferences(const String& key, const Bytes& data) {
  // Null is stored as an empty file. That is why readers of the list treat zero bytes like a
  // missing file.
  Storage::Write(Storage::MEDIA_DATAFOLDER, 0, CACHE_FOLDER + key, data ? data : Bytes(0));
}

Bytes LineupManager::GetPreferences(const String& key) {
  return Storage::Read(Storage::MEDIA_DATAFOLDER, 0, CACHE_FOLDER + key);
}

bool LineupManager::ExistPreferences(const String& key) {
  const auto storage = Storage::Open(Storage::MEDIA_DATAFOLDER, 0);
  const bool exists = storage->Exists(CACHE_FOLDER + key);
  storage->Close();
  return exists;
}

// Fills showLineups_ with num entries that have pictures, or leaves it as it was. Most failures
// are only logged, as each step has something to fall back on; without the packaged archive
// nothing is done at all.
void LineupManager::Start(int num) {
  SetAppliLinkUrl();
  Ref<JarInflater> archive;
  try {
    archive = OpenArchive();
  } catch (const Exception& e) {
    Log::Info(e);
    return;
  }
  if (!archive) return;
  const auto client = PivraBase::GetInstance();

  String time = "";
  try {
    // The update mark of the list at hand, from the cache or else from the archive. It is sent
    // along with the request; an empty one means that neither was found.
    time = TextOf(GetPreferences(UPDATE_FILE)).OrEmpty();
    if (time.IsEmpty() && archive->Exist(UPDATE_FILE)) {
      time = TextOf(archive->GetData(UPDATE_FILE)).OrEmpty();
    }
  } catch (const Exception& e) {
    Log::Info(e);
  }

  // A newer list is kept only once it has come whole and loads.
  bool refreshed = false;
  try {
    const Array<Bytes> parts = client->ConnectLineupList(time);
    // The list is loaded before it is stored, so one that cannot be read never replaces the cached
    // copy.
    if (parts && parts.Length() >= 2 && parts[0] && parts[0].Length() > 0 && parts[1] &&
        LoadLineupList(parts[0])) {
      PutPreferences(LIST_FILE, parts[0]);
      // Written after the list. In the other order, a failure in between would leave the new mark
      // beside the old list, and the next request would claim a list that is not there.
      PutPreferences(UPDATE_FILE, parts[1]);
      refreshed = true;
      if (Config::MORLA_EDITOR) {
        pivra::morla::ui::IApplication::RunOnUiThread([&] {
          const auto folder = DevelopmentFolder();
          if (folder.empty()) return;
          const Bytes old = ReadFile(folder / LIST_FILE);
          const bool same = old && old.Length() > 0 && old.Length() == parts[0].Length() &&
                            std::equal(old.begin(), old.end(), parts[0].begin());
          if (!same) CopyLogged(folder / LIST_FILE, parts[0]);
          WriteFile(folder / UPDATE_FILE, parts[1]);
        });
      }
    }
  } catch (const Exception& e) {
    Log::Info(e);
  }

  try {
    Bytes data;
    // Also reached when the server sent no usable list or could not be asked; the stored copy then
    // serves, and after it the packaged one.
    if (!refreshed) {
      try {
        data = GetPreferences(LIST_FILE);
      } catch (const Exception& e) {
        Log::Info(e);
      }
      if (!data || data.Length() == 0) {
        try {
          data = archive->GetData(LIST_FILE);
        } catch (const Exception& e) {
          Log::Info(e);
        }
      }
      if (!data) {
        archive->Close();
        return;
      }
      LoadLineupList(data);
      if (Config::MORLA_EDITOR) CopyMissingImages(data);
    } else if (Config::MORLA_EDITOR) {
      // Read back from the cache, because the reply was local to the block above.
      CopyMissingImages(GetPreferences(LIST_FILE));
    }

    int largest = -1;
    for (int i = 0; i < lineupList_.Size(); i++) {
      largest = std::max(largest, lineupList_[i]->GetGameId());
    }
    // Counters are indexed by game id, so the array needs one more place than the largest id: id
    // 40 with 10 counters gives 41 places, the first 10 copied. It is never shortened, which keeps
    // the counts of games that left the list.
    if (largest + 1 > showCount_.Length()) {
      Array<int> counts(largest + 1);
      for (int i = 0; i < showCount_.Length(); i++) counts[i] = showCount_[i];
      showCount_ = counts;
    }

    const int n = lineupList_.Size();
    // 64 bits wide, so that the bonus and the sum over all entries do not overflow an int.
    std::vector<int64_t> weights(n);
    for (int i = 0; i < n; i++) {
      const auto entry = lineupList_[i];
      weights[i] = entry->GetRatio();
      // The bonus is for a game that has not been shown yet, and ends with its first showing.
      if (showCount_[entry->GetGameId()] == 0 && entry->GetPriority() >= 1) {
        weights[i] += PRIORITY_BONUS;
      }
    }
    java::util::JRandom random(java::lang::JSystem::CurrentTimeMillis());
    Vector<Ref<LineupData>> picked;
    while (picked.Size() < num) {
      int64_t sum = 0;
      for (const int64_t w : weights) sum += w;
      // Nothing with a weight is left. The random call below also needs a bound above zero.
      if (sum < 1) break;
      const int64_t r = random.NextInt(static_cast<int>(std::min<int64_t>(sum, INT32_MAX)));
      int chosen = 0;
      // Finds the entry whose share of the sum holds r. With weights 5, 0 and 3, r runs from 0 to
      // 7: 0 to 4 choose the first and 5 to 7 the third. A weight of 0 is never chosen, and as r
      // is below the sum, the search ends inside the list.
      for (int64_t running = 0; chosen < n; chosen++) {
        running += weights[chosen];
        if (running > r) break;
      }
      const auto entry = lineupList_[chosen];
      try {
        const String name = entry->GetFileName();
        Bytes data;
        // The packaged picture comes first, then the cached one, and the server is asked last. A
        // download is stored in the cache, so later runs need no request for it.
        if (archive->Exist(name)) {
          data = archive->GetData(name);
        } else if (!entry->IsSafeFileName()) {
          // A name that leads out of the cache is no image of the list.
        } else if (ExistPreferences(name)) {
          data = GetPreferences(name);
        } else {
          const Array<Bytes> parts = client->ConnectLineupImage(name);
          if (parts && parts.Length() > 0 && parts[0]) {
            PutPreferences(name, parts[0]);
            data = parts[0];
          }
        }
        if (data) {
          if (const auto image = Decode(data)) entry->SetImage(image);
        }
        // An image left from an earlier load is good enough, even when no data was found this
        // time.
        if (entry->GetImage()) picked.Add(entry);
      } catch (const Exception& e) {
        // Handled per entry, so that one failed picture costs only that entry and the draw goes
        // on.
        Log::Info(e);
        if (entry->GetImage()) picked.Add(entry);
      }
      // Done whether or not the picture came, so no entry is drawn twice and the loop ends even
      // when every picture fails.
      weights[chosen] = 0;
    }
    // All or nothing: with 3 wanted and 2 found, the images are released and no counter moves.
    // Counting waits until here so that only entries really chosen for showing count as shown.
    if (picked.Size() >= num) {
      showLineups_ = picked;
      for (int i = 0; i < picked.Size(); i++) {
        int& count = showCount_[picked[i]->GetGameId()];
        count = std::min(count + 1, SHOW_COUNT_MAX);
      }
    } else {
      UnloadImage();
    }
  } catch (const Exception& e) {
    Log::Info(e);
  }
  archive->Close();
}

// Fetches the pictures that the development folder lacks. It reads the packed list again and does
// not use lineupList_, which holds one language and no entries without weight, while here every
// language is covered.
void LineupManager::CopyMissingImages(const Bytes& list) {
  if (!list) return;
  pivra::morla::ui::IApplication::RunOnUiThread([&] {
    const auto folder = DevelopmentFolder();
    if (folder.empty()) return;
    std::set<std::string> done;
    try {
      const String text = TextOf(util::Compressor::Expand(list)).OrEmpty();
      for (const String& line : text.Split("\n")) {
        const Array<String> cells = line.Split("\t");
        if (line.Trim().IsEmpty() || cells.Length() < 2) continue;
        const int gameId = java::lang::JInteger::ParseInt(cells[0].Trim());
        for (int k = 1; k < cells.Length(); k++) {
          if (cells[k].IsEmpty()) continue;
          LineupData entry;
          entry.Load(gameId, cells[k]);
          if (!entry.IsSafeFileName()) continue;
          const String name = entry.GetFileName();
          const auto path = folder / name.Utf8();
          std::error_code error;
          // Each path is tried once per run, so a picture named by several languages is not
          // requested again after a failure.
          if (std::filesystem::exists(path, error) || !done.insert(path.string()).second) continue;
          Array<Bytes> parts;
          // A failed request is logged and leaves parts empty, so the picture is reported as
          // missing and the next one is tried. A damaged list, by contrast, ends the whole copying
          // in the outer catch.
          try {
            parts = PivraBase::GetInstance()->ConnectLineupImage(name);
          } catch (const Exception& e) {
            Log::Info(e);
          }
          if (parts && parts.Length() > 0 && parts[0]) {
            CopyLogged(path, parts[0]);
          } else {
            Log::Info("<color=#FF0000>ラインナップの画像【" + name +
                      "】が開発サーバーに上がっていません。</color>");
          }
        }
      }
    } catch (const Exception& e) {
      Log::Info(e);
    }
  });
}

}  // namespace pivra::morla::system::lineup::ui
