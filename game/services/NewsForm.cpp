// The maker's news, its cache, and the page that shows it.
#include "game/services/NewsForm.h"

#include "framework/app/canvas/Canvas.h"
#include "framework/app/input/Keys.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/foundation/text/JString.h"
#include "framework/foundation/text/StringUtil.h"
#include "framework/foundation/text/URLEncoder.h"
#include "framework/foundation/thread/JThread.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/language/Language.h"
#include "framework/resources/text/TextLayout.h"
#include "framework/services/client/PivraBase.h"
#include "framework/services/client/ServiceHosts.h"
#include "framework/services/http/Http.h"
#include "framework/storage/files/Storage.h"
#include "game/screens/GameView.h"
#include "game/services/ConnectForm.h"
#include "game/services/friend/FriendForm.h"
#include "game/services/system/PivraText.h"
#include "game/services/system/WebPage.h"
#include "game/shell/AppData.h"
#include "game/shell/config/MyConfig.h"

namespace quilmar::system::form {

using pivra::common::cfg::Config;
using pivra::morla::io::Http;
using pivra::morla::io::Storage;
using pivra::morla::system::PivraBase;
using pivra::morla::system::ServiceHosts;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::Image;
using pivra::morla::ui::KeyBits;
using pivra::morla::util::Log;
using pivra::morla::util::StringUtil;

namespace {

// An item holds at least four fields parted by "#": image name, intro, banner intro and address,
// as in "a.png#Intro#Banner#page". Items are parted by "|".
constexpr int FIELDS = 4;
const String CACHE_FOLDER = "news/";

String TextOf(const Bytes& bytes) {
  return java::lang::JString::New(Span<const uint8_t>(bytes.data(), bytes.size()));
}

// Missing bytes, empty bytes, a failed decode and a picture without size all give null, so callers
// have one case to test.
Ref<Image> Decode(const Bytes& bytes) {
  if (!bytes || bytes.Length() == 0) return nullptr;
  try {
    // Bytes that do not decode give an empty picture.
    const Ref<Image> image = Image::Load(bytes);
    return image && image->GetWidth() > 0 && image->GetHeight() > 0 ? image : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

NewsForm::NewsForm() : MyFormBase(FORMID_NEWS) {}

Ref<NewsForm> NewsForm::GetInstance() {
  static std::mutex making;
  // Both the page's worker and the frame loop ask for the instance. The lock covers Init too, so
  // no thread receives a form that is still being set up.
  const std::lock_guard lock(making);
  if (!news) {
    news = Ref<NewsForm>(std::shared_ptr<NewsForm>(new NewsForm()));
    news->Init();
  }
  return news;
}

String NewsForm::Domein() {
  // The setting is a host, kept without its closing slash; the news paths follow one.
  const String url = ServiceHosts::Get(ServiceHosts::NEWS).OrEmpty().Trim();
  // An empty setting stays empty instead of turning into a lone slash.
  if (url.IsEmpty() || url.EndsWith("/")) return url;
  return url + "/";
}

// The name comes from the news list and is used both as a cache file name and in a request. The
// list's own file name is refused, since a banner stored under it would replace the cached list.
bool NewsForm::IsPlainImageName(const String& name) {
  if (name.IsNullOrEmpty() || name == LIST_FILE || name == "." || name == "..") return false;
  for (const char16_t c : name) {
    if (c == u'/' || c == u'\\' || c < 0x20 || c == 0x7F) return false;
  }
  // Two dots in a row are refused anywhere, so "a..b.png" fails as well.
  return !name.Contains("..");
}

String NewsForm::GetLangCodeByNews() {
  // The service is given the code without its hyphen: "zh-CN" becomes "zhCN", and "en" stays as it
  // is.
  return pivra::morla::util::Language::GetLanguageCode().OrEmpty().Replace("-", "");
}

// Null with no error text means the service sent an empty reply; null with one means the
// connection failed. GetNewsData tries the cache in both cases.
Array<String> NewsForm::GetNewsDataListFrmSrv(Bytes& reply, String& error) {
  try {
    reply = PivraBase::Connect(Domein() + "com/cgi/getNews.php?lang=" + GetLangCodeByNews());
    if (!reply || reply.Length() == 0) return nullptr;
    return StringUtil::Split(TextOf(reply), "|");
  } catch (const std::exception&) {
    // A service that cannot be reached is told as such, where no news was found would say the
    // service had none.
    Log::Info("サーバ取得に失敗したため、端末からお知らせ情報を復帰します。");
    Http::PopErrorCode();
    error = Http::PopErrorText();
    return nullptr;
  }
}

Bytes NewsForm::GetImgDataFrmSrv(const String& name, String& error) {
  try {
    const Bytes bytes = Http::Connect(Domein() + "com/news/res/getImgData.php?img=" +
                                          java::net::URLEncoder::Encode(name, "UTF-8"),
                                      nullptr, false);
    if (!bytes || bytes.Length() == 0) return nullptr;
    return bytes;
  } catch (const std::exception&) {
    Log::Info("バナー画像の取得に失敗しました。");
    Http::PopErrorCode();
    error = Http::PopErrorText();
    return nullptr;
  }
}

// Picks one column out of the items. A short item throws instead of being skipped, because the
// columns are matched by index and must keep equal lengths.
Array<String> NewsForm::GetDataFromList(const Array<String>& items, int field) {
  Array<String> values(items.Length());
  for (int i = 0; i < items.Length(); i++) {
    const Array<String> fields = StringUtil::Split(items[i], "#");
    if (fields.Length() < FIELDS) throw Exception("A news item has too few fields");
    values[i] = fields[field];
  }
  return values;
}

void NewsForm::PutPreferences(const String& key, const Bytes& bytes) {
  // Null bytes are stored as an empty file, which GetPreferences tells apart from a missing one.
  Storage::Write(Storage::MEDIA_DATAFOLDER, 1, CACHE_FOLDER + key, bytes ? bytes : Bytes(0));
}

Bytes NewsForm::GetPreferences(const String& key) {
  if (!ExistPreferences(key)) return nullptr;
  return Storage::Read(Storage::MEDIA_DATAFOLDER, 1, CACHE_FOLDER + key);
}

bool NewsForm::ExistPreferences(const String& key) {
  return Storage::Exists(Storage::MEDIA_DATAFOLDER, CACHE_FOLDER + key);
}

bool NewsForm::GetNewsDataFrmSrv(Fetch& fetch) {
  fetch.items = GetNewsDataListFrmSrv(fetch.reply, fetch.error);
  return fetch.items != nullptr;
}

bool NewsForm::GetNewsDataFrmDevice(Fetch& fetch) {
  fetch.reply = GetPreferences(LIST_FILE);
  if (!fetch.reply) return false;
  fetch.items = StringUtil::Split(TextOf(fetch.reply), "|");
  return true;
}

void NewsForm::SetNewsDataToDevice(const Fetch& fetch) {
  // The banners are written before the list that names them. If one of these writes throws, the
  // cached list is still the previous one.
  for (int i = 0; i < fetch.names.Length(); i++) PutPreferences(fetch.names[i], fetch.bytes[i]);
  PutPreferences(LIST_FILE, fetch.reply);
}

// Builds the whole set in locals, from the server or else from the cache, and publishes it at the
// end. An early return or an exception leaves the lists already on show untouched.
void NewsForm::GetNewsData() {
  Fetch fetch;
  // Passes on the error text, or clears the old one, on every way out, exceptions included. It is
  // declared before the lock at the end of the method, so that lock is released before this one is
  // taken.
  const Finally told([&] {
    const std::lock_guard lock(lock_);
    fetchError_ = fetch.error;
  });
  const bool fromServer = GetNewsDataFrmSrv(fetch);
  if (!fromServer && !GetNewsDataFrmDevice(fetch)) {
    Log::Info("表示できるお知らせ情報がありません。");
    return;
  }
  // Every column is read before a picture is requested, so a malformed list ends here, before the
  // network or the cache is touched.
  fetch.names = GetDataFromList(fetch.items, 0);
  const Array<String> intros = GetDataFromList(fetch.items, 1);
  const Array<String> bannerIntros = GetDataFromList(fetch.items, 2);
  const Array<String> urls = GetDataFromList(fetch.items, 3);
  const Array<String>& names = fetch.names;
  fetch.bytes = Array<Bytes>(names.Length());
  Array<Ref<Image>> images(names.Length());
  for (int i = 0; i < names.Length(); i++) {
    // A name that is no plain file name could reach outside the cache or change the address.
    if (!IsPlainImageName(names[i])) {
      Log::Info("バナー画像の取得に失敗しました。");
      return;
    }
    // A cached banner that decodes is used without a request. The service is asked just for one
    // that is missing or unreadable.
    Bytes banner = GetPreferences(names[i]);
    Ref<Image> image = Decode(banner);
    if (!image) {
      banner = GetImgDataFrmSrv(names[i], fetch.error);
      image = Decode(banner);
    }
    // Bytes that do not decode are no banner: the set stays as it was.
    if (!image) return;
    fetch.bytes[i] = banner;
    images[i] = image;
  }
  // A set read from the device is already in the cache, so just a server's set is written. This
  // point is reached only once every banner has decoded.
  if (fromServer) SetNewsDataToDevice(fetch);
  // The lists are replaced together under one lock, because the page uses the same index in all of
  // them.
  const std::lock_guard lock(lock_);
  byteDataList = fetch.reply;
  imgNameList = names;
  introList = intros;
  bnrIntroList = bannerIntros;
  urlList = urls;
  byteImgList = fetch.bytes;
  bnrImgList = images;
  active = true;
}

// This and the following getters take the lock that GetNewsData publishes under, since the page
// reads on the frame loop while a worker may be replacing the lists.
Array<Ref<Image>> NewsForm::GetBnrImgList() const {
  const std::lock_guard lock(lock_);
  return bnrImgList;
}
Array<String> NewsForm::GetIntroList() const {
  const std::lock_guard lock(lock_);
  return introList;
}
Array<String> NewsForm::GetBnrIntroList() const {
  const std::lock_guard lock(lock_);
  return bnrIntroList;
}
Array<String> NewsForm::GetUrlList() const {
  const std::lock_guard lock(lock_);
  return urlList;
}
bool NewsForm::isNewsActive() const {
  const std::lock_guard lock(lock_);
  return active;
}
String NewsForm::GetFetchError() const {
  const std::lock_guard lock(lock_);
  return fetchError_;
}

// ---- The page

namespace {
constexpr int ITEM_H = 70;
// Three rows start at 28, 98 and 168. Update scrolls and Draw lays out by the same count.
constexpr int ITEMS_SHOWN = 3;
constexpr int LIST_TOP = 28;
int Rgb(int r, int g, int b) { return Graphics::GetColorOfRGB(r, g, b); }
}  // namespace

bool NewsPage::Init() {
  MyFormBase::Init();
  FormBase::SetSoftLabel("", "");
  // Both flags are set before the thread starts, or a quick worker's false in working_ could be
  // overwritten and the page would wait for good.
  working_ = true;
  started_ = true;
  // The captured reference keeps the page alive when the worker outlasts it.
  java::lang::JThread::StartNew([self = RefTo(this)] {
    try {
      NewsForm::GetInstance()->GetNewsData();
    } catch (const std::exception& e) {
      Log::Info(String("The news could not be read: ") + String(e.what()));
    }
    // Outside the try block, so a failed fetch ends the wait as well.
    self->working_ = false;
  });
  return true;
}

int NewsPage::GetTouchValue(int type, int index) {
  // The low 16 bits of the type carry the row that Draw put there, and the mask removes them.
  // Every row therefore reports the one shared selection.
  if ((type & ~0xFFFF) == TOUCH_ITEM) return select_;
  return MyFormBase::GetTouchValue(type, index);
}

void NewsPage::SetTouchValue(int type, int value) {
  if ((type & ~0xFFFF) == TOUCH_ITEM) {
    select_ = value;
    return;
  }
  MyFormBase::SetTouchValue(type, value);
}

bool NewsPage::Update() {
  MyFormBase::Update();
  if (working_) return true;
  // Runs once, on the first update after loading. The labels are set here so that the worker
  // leaves the canvas alone.
  if (started_) {
    started_ = false;
    FormBase::SetSoftLabel(main::AppData::softLabels_[0],
                           main::AppData::softLabels_[main::AppData::SOFT_MODORU]);
  }
  const auto news = NewsForm::GetInstance();
  const int n = news->isNewsActive() ? news->GetIntroList().Length() : 0;
  // Guards the remainders below, which would divide by zero for an empty list.
  if (n > 0) {
    // Adding n - 1 steps back without going negative: with five items, up from 0 gives (0 + 4) % 5
    // = 4, and down from 4 gives 0.
    if (canvas_->CheckKeyRepeat(KeyBits::KEY_UP)) select_ = (select_ + n - 1) % n;
    if (canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) select_ = (select_ + 1) % n;
    // Scrolls just far enough to keep the selection in view. With three rows shown, selecting item
    // 4 from the top sets top_ to 4 - 3 + 1 = 2, which shows items 2 to 4.
    if (select_ < top_) top_ = select_;
    if (select_ >= top_ + ITEMS_SHOWN) top_ = select_ - ITEMS_SHOWN + 1;
    if (canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
      const String url = news->GetUrlList()[select_];
      if (!url.IsNullOrEmpty()) OpenWebPage(url);
    }
  }
  if (apdat_->IsPushSoftLabel(main::AppData::SOFT_MODORU)) Pop();
  return true;
}

void NewsPage::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const FriendForm::PageOrigin origin(g);
  if (working_) {
    ConnectForm::DrawConnect(g);
    return;
  }
  g.PushFont(12);
  Finally popFont([&] { g.PopFont(); });
  FriendForm::DrawPanel(g, 8, 4, 224, 232);
  g.SetColor(FriendForm::COLOR_WHITE);
  g.DrawString(PivraText::LT("お知らせ"), 120, 9, Graphics::ANCHOR_CENTER);
  const auto news = NewsForm::GetInstance();
  if (!news->isNewsActive()) {
    const String error = news->GetFetchError();
    // The page tells a failed connection apart from a service without news by this text alone.
    if (error.IsNullOrEmpty()) {
      g.DrawString(PivraText::LT("表示できるお知らせはありません"), 120, 110,
                   Graphics::ANCHOR_CENTER);
    } else {
      // The connection's own words, as the other online pages give them.
      pivra::morla::ui::TextLayout::Draw(g, error, 16, 90, 208, 60, FriendForm::COLOR_WHITE, 4,
                                         Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, false);
    }
    return;
  }
  const auto images = news->GetBnrImgList();
  const auto intros = news->GetIntroList();
  const auto bannerIntros = news->GetBnrIntroList();
  for (int i = top_; i < intros.Length() && i < top_ + ITEMS_SHOWN; i++) {
    const int y = LIST_TOP + (i - top_) * ITEM_H;
    const bool lit = i == select_;
    FriendForm::DrawPlate(g, 16, y, 208, ITEM_H - 4, lit);
    // The row's index in the whole list goes into the type's low bits, not its place on the
    // screen, so a touch stays right after scrolling.
    surface::GameView::AddTouch(g, surface::GameView::ID_DLGSEL, 16, y, 208, ITEM_H - 4,
                                TOUCH_ITEM | i, nullptr);
    const auto& image = images[i];
    if (image && image->GetWidth() > 0 && image->GetHeight() > 0) {
      // The banner is fitted into its strip, keeping its shape.
      const float h = 32, w = std::min(200.0f, h * image->GetWidth() / image->GetHeight());
      // Centred on x 120: a picture of 320 by 64 gets the width 32 * 320 / 64 = 160 and spans 40
      // to 200.
      g.DrawScaledImage(image, 120 - w / 2, y + 3.0f, w, h, 0, 0,
                        static_cast<float>(image->GetWidth()),
                        static_cast<float>(image->GetHeight()));
    }
    g.SetColor(Rgb(70, 70, 70));
    g.DrawString(bannerIntros[i].OrEmpty(), 120, y + 37.0f, Graphics::ANCHOR_CENTER);
    g.SetColor(Rgb(110, 110, 130));
    g.PushFont(10);
    g.DrawString(intros[i].OrEmpty(), 120, y + 51.0f, Graphics::ANCHOR_CENTER);
    g.PopFont();
  }
}

}  // namespace quilmar::system::form
