#pragma once

#include <mutex>

#include "framework/foundation/Core.h"
#include "game/shell/form/MyFormBase.h"

namespace pivra::morla::ui {
class Image;
}

namespace quilmar::system::form {

// The maker's news: each item a banner, an introduction, the banner's introduction and a link.
// It fetches the list and its banners and keeps the last complete set in the data folder, so the
// news can be read offline. A holder of data only: it draws nothing.
class NewsForm final : public quilmar::form::MyFormBase {
 public:
  static constexpr int FORMID_NEWS = 913;
  // The cache's list file, which no banner may be named.
  static inline const String LIST_FILE = "news.bin";

  static Ref<NewsForm> GetInstance();
  static void ReleaseInstance() { news = nullptr; }
  String GetTypeName() const override { return "NewsForm"; }
  String ToString() const override { return "NewsForm"; }
  bool Init() override { return MyFormBase::Init(); }
  bool Finish() override { return MyFormBase::Finish(); }

  // Fills the lists and the banners from the service, or from the cache when the service gives
  // none. The lists change only after a complete fetch, all together.
  void GetNewsData();
  Array<Ref<pivra::morla::ui::Image>> GetBnrImgList() const;
  Array<String> GetIntroList() const;
  Array<String> GetBnrIntroList() const;
  Array<String> GetUrlList() const;
  bool isNewsActive() const;
  // What kept the last fetch from a set to show: the service's or the connection's error text,
  // or none when the service was reached and had no news.
  String GetFetchError() const;

  // A banner name the cache and the image address can take: a plain file name.
  static bool IsPlainImageName(const String& name);
  // The news service's base address.
  static String Domein();

  Bytes byteDataList;
  Array<String> imgNameList;
  Array<String> introList;
  Array<String> bnrIntroList;
  Array<String> urlList;
  Array<Bytes> byteImgList;
  Array<Ref<pivra::morla::ui::Image>> bnrImgList;
  bool active = false;

 private:
  String fetchError_;
  // A fetch under way, kept apart from the lists until it is complete.
  struct Fetch {
    Bytes reply;
    // The failure of a request of this fetch, for the page to tell.
    String error;
    Array<String> items;
    Array<String> names;
    Array<Bytes> bytes;
  };

  NewsForm();
  bool GetNewsDataFrmSrv(Fetch& fetch);
  static bool GetNewsDataFrmDevice(Fetch& fetch);
  static void SetNewsDataToDevice(const Fetch& fetch);
  Array<String> GetNewsDataListFrmSrv(Bytes& reply, String& error);
  static String GetLangCodeByNews();
  static Bytes GetImgDataFrmSrv(const String& name, String& error);
  static Array<String> GetDataFromList(const Array<String>& items, int field);
  static void PutPreferences(const String& key, const Bytes& bytes);
  static Bytes GetPreferences(const String& key);
  static bool ExistPreferences(const String& key);

  mutable std::mutex lock_;
  static inline Ref<NewsForm> news;
};

// The news as a player reads it: each banner with its introduction, the link of the chosen one
// opened in the browser. It fetches on a worker while it shows the connecting sign.
class NewsPage final : public quilmar::form::MyFormBase {
 public:
  static constexpr int FORMID_NEWS_PAGE = 914;
  static constexpr int TOUCH_ITEM = 0x20000;

  NewsPage() : MyFormBase(FORMID_NEWS_PAGE) {}
  String GetTypeName() const override { return "NewsPage"; }
  String ToString() const override { return "NewsPage"; }
  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;

  int select_ = 0;
  int top_ = 0;

 private:
  std::atomic<bool> working_ = false;
  bool started_ = false;
};

}  // namespace quilmar::system::form
