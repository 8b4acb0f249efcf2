#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "framework/foundation/Core.h"
#include "framework/foundation/lang/JRandom.h"
#include "framework/storage/masked/SecureNumber.h"
#include "framework/storage/masked/SecureString.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace java::util {
class JCalendar;
}

namespace pivra::morla::ui {
class Font;
class Graphics;
class Seb;
}  // namespace pivra::morla::ui

namespace quilmar::main {
class AppData;
}
namespace quilmar::form {
class MyFormBase;
class SubForm;
}  // namespace quilmar::form

namespace quilmar::ext::util {

// The game's static helpers: random draws, ratios, bit tests, range checks, time and tag strings,
// anchors and clipping, and a binary array format for serializers. Everything runs on the UI thread
// but for the array format, which any thread may use on its own streams.
class Lib {
 public:
  using InputStream = java::io::InputStream;
  using OutputStream = java::io::OutputStream;
  using Graphics = pivra::morla::ui::Graphics;
  using SecureInt = pivra::morla::util::SecureInt;
  using SecureLong = pivra::morla::util::SecureLong;
  // Gives the key by which Sort orders an element.
  template <class T>
  using SortJudge = std::function<double(const T&)>;

  Lib() = default;

  // The array format (Arrays.cpp). An array is a presence byte (1 for absent, after which nothing
  // follows), a signed 32-bit count and the elements, all big-endian.

  static void WriteIntArray(OutputStream& out, const Array<int>& ary);
  static Array<int> ReadIntArray(InputStream& in);
  static void WriteIntList(OutputStream& out, const Vector<int>& list);
  static Vector<int> ReadIntList(InputStream& in);
  static void WriteExIntArray(OutputStream& out, const Array<SecureInt>& ary);
  static Array<SecureInt> ReadExIntArray(InputStream& in);
  static void WriteIntDoubleArray(OutputStream& out, const Array<Array<int>>& ary);
  static Array<Array<int>> ReadIntDoubleArray(InputStream& in);
  static void WriteLongArray(OutputStream& out, const Array<int64_t>& ary);
  static Array<int64_t> ReadLongArray(InputStream& in);
  static void WriteExLongArray(OutputStream& out, const Array<SecureLong>& ary);
  static Array<SecureLong> ReadExLongArray(InputStream& in);
  static void WriteLongDoubleArray(OutputStream& out, const Array<Array<int64_t>>& ary);
  static Array<Array<int64_t>> ReadLongDoubleArray(InputStream& in);
  static void WriteByteArray(OutputStream& out, const Array<int8_t>& ary);
  static Array<int8_t> ReadByteArray(InputStream& in);
  static void WriteByteDoubleArray(OutputStream& out, const Array<Array<int8_t>>& ary);
  static Array<Array<int8_t>> ReadByteDoubleArray(InputStream& in);
  static void WriteShortArray(OutputStream& out, const Array<int16_t>& ary);
  static Array<int16_t> ReadShortArray(InputStream& in);
  static void WriteIntArrayLength(OutputStream& out, const Array<int>& ary);
  // An array of the default's length: the stored elements first, then the default's tail. Stored
  // elements beyond that length are read and dropped, so that what follows stays in step.
  static Array<int> ReadIntArrayLength(InputStream& in, const Array<int>& def);

  // Range checks: true only when the element exists. The two-index forms take the column first.

  template <class T>
  static bool CheckLength(const Array<T>& ary, int index) {
    return ary && index >= 0 && index < ary.Length();
  }
  template <class T>
  static bool CheckLength(const Array<Array<T>>& ary, int ix, int iy) {
    return ary && ix >= 0 && iy >= 0 && iy < ary.Length() && ary[iy] && ix < ary[iy].Length();
  }
  template <class T>
  static bool CheckLength(const Vector<T>& list, int index) {
    return list && list.Size() > 0 && index >= 0 && index < list.Size();
  }

  // Bits

  static bool BitCheck(int64_t value, int64_t bit) { return (value & bit) != 0; }
  static int BitON(int value, int bit) { return value | bit; }
  static int BitOFF(int value, int bit) { return value & ~bit; }

  // Random draws, all from the one source `random_` (Random.cpp)

  // 0 to |range| - 1; 0 for a range of 0.
  static int Random(int range);
  template <class T>
  static T Random(const Vector<T>& list) {
    return list.ElementAt(Random(list.Size()));
  }
  template <class T>
  static T Random(const Array<T>& ary) {
    return ary[Random(ary.Length())];
  }
  // The raw draw for 0, 0 for -1, else the draw's remainder, which keeps its sign.
  static int GetRand(int range);
  // From the smaller bound to the larger, both included.
  static int GetRand(int range1, int range2);
  static int GetRand(Span<const int> range) { return GetRand(range[0], range[1]); }
  static Array<int> GetRandTable(int max) { return GetRandTable(0, max); }
  // The numbers from the smaller bound up to, not including, the larger, shuffled.
  static Array<int> GetRandTable(int min, int max);

  // Ratios. Whole numbers take the 64-bit forms; as soon as one is a float, both are truncated.

  template <class A, class B>
  requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
  static int GetRatio(A now, B max) {
    if constexpr (std::is_floating_point_v<A> || std::is_floating_point_v<B>) {
      return GetRatioReal(static_cast<double>(now), static_cast<double>(max));
    } else {
      return GetRatioWhole(static_cast<int64_t>(now), static_cast<int64_t>(max));
    }
  }
  template <class A, class B>
  requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
  static int GetRatio(A now, B max, int range) {
    if constexpr (std::is_floating_point_v<A> || std::is_floating_point_v<B>) {
      return GetRatioReal(static_cast<double>(now), static_cast<double>(max), range);
    } else {
      return GetRatioWhole(static_cast<int64_t>(now), static_cast<int64_t>(max), range);
    }
  }
  // value × a random percent between the two; a value that is not 0 never becomes 0.
  static int GetRatioValue(int value, int minRatio, int maxRatio);

  static void ArrayChange(const Array<int>& list, int index1, int index2);
  template <class T>
  static void ArrayChange(const Vector<T>& list, int index1, int index2) {
    T first = list.ElementAt(index1);
    list.SetElementAt(list.ElementAt(index2), index1);
    list.SetElementAt(std::move(first), index2);
  }
  static Array<int> GetCopyIntArray(const Array<int>& ary) { return Array<int>::CopyOf(ary); }

  // Text and numbers (Text.cpp)

  static String CommaMoney(int64_t value);
  // "YES" for a set flag, "NO" for a clear one.
  static String GetYesNoStr(bool flag) { return flag ? "YES" : "NO"; }
  static String ConvBlockWord(const String& str) { return str ? str : String(""); }
  static int GetNumWidth(int64_t num);
  static int GetLvParam(int lv, int lvMax, int def, int max);
  static bool Comp(int64_t num1, int sign, int64_t num2);
  static int Col(int ope, int x, int value);
  static int Pow(int loop, int value);
  // A quadratic Bezier curve in 12-bit fixed point: t runs from 0 to 4096.
  static int64_t Bezier(int64_t a, int64_t b, int64_t c, int t);
  // Squared distances.
  static int64_t Length(int64_t a, int64_t y1, int64_t b, int64_t y2);
  static float Length(float a, float y1, float b, float y2);
  static float Sin(int angle);
  static float Cos(int angle) { return Sin(angle + 90); }
  // Degrees from the +y axis towards +x.
  static double GetDegree(double x, double y, double x2, double y2);
  static bool CheckHitPointRect2(int x, int y, int rx, int ry, int rw, int rh) {
    return rx <= x && x <= rx + rw && ry <= y && y <= ry + rh;
  }
  static int GetPageMax(int size, int onePageMax);
  static String GetDIRString(int dir) { return DIR_STR[dir]; }
  static int GetDir(int x, int y);
  static void setCalendar(java::util::JCalendar& cal, int year, int month, int day, int hour,
                          int min, int sec);
  // "yyyy-MM-dd HH:mm:ss" in local time.
  static String FormatDateString(int64_t ms);
  // Each frame's sprite records: [frame][sprite][12].
  static Array<Array<Array<int>>> GetCopySeb(const pivra::morla::ui::Seb& seb);
  static Ref<form::SubForm> CreateTutorial(const String& text);

  // Time strings; GetTimeSplit's result is a shared buffer.
  static const FixedArray<int, 3>& GetTimeSplit(int64_t seconds);
  static String GetTimeStr(int64_t seconds);

  // Drawing (Drawing.cpp)

  static void SetFontSize(Graphics& g, int size);
  static void SetFontSize(Graphics& g, pivra::morla::ui::Font& font, int size);
  static int TagStringWidth(Graphics& g, const String& value, const String& args);
  static int TagStringWidth(pivra::morla::ui::Font& font, const String& value, const String& args);
  // The text without its tags, after the placeholders took args.
  static String GetEraseTagStr(const String& value, const String& args);
  // Draws the text character by character; "<co=rrggbb>" colours, "</co>" goes back to `color`.
  static int DrawTagString(Graphics& g, const String& s, int x, int y, int color, int anchor);
  // Places a w × h box in an area; the result is a shared buffer.
  static const FixedArray<int, 2>& GetAnchorPos(int w, int h, int offX, int offY, int areaW,
                                                int areaH, int anchor);
  static void SetOffsetPos(Graphics& g, int x, int y);
  static const FixedArray<int, 2>& SetOffsetPosCenter(Graphics& g, int w, int h);
  static const FixedArray<int, 2>& SetOffsetPosCenter(Graphics& g, int w, int h, int offY);
  static const FixedArray<int, 2>& SetOffsetPosCenter(Graphics& g, int w, int h, int offY,
                                                      int areaH);
  static void FillBox2(Graphics& g, int x, int y, int w, int h, int border, int bg);
  static void FillBox3(Graphics& g, int x, int y, int w, int h, int border1, int border2, int bg);
  // The part inside the clip, {x, y, w, h}, or null when less than a pixel is left either way.
  static Array<int> ClipArea(float clipX, float clipY, float clipW, float clipH, float x, float y,
                             float w, float h);
  static Array<int> ClipArea(Graphics& g, float x, float y, float w, float h);
  static void ShowDialog(const String& str);

  // Platform and pages (Pages.cpp)

  static String GetPlatform() { return "android"; }
  // Whether the device has that application; the desktop has none of the maker's others.
  static bool IsInstalledApplication(const String& appID);
  static int GetSoundCurrentPosition(int /*bgm*/) { return -1; }
  static String GetNotesUrl();
  static void OpenNotesPage(Ptr<form::MyFormBase> form);
  static void OpenGooglePlayBrowser(const String& destPackageName, const String& srcPackageName,
                                    const String& referrerName);
  static void OpenAmazonStoreBrowser(const String& destPackageName, const String& srcPackageName,
                                     const String& referrerName);
  static void SetHost(const String& host);
  static Bytes ConnectPHP(const String& cgi);

  // Sorting: an exchange sort, ascending unless `upsort`; equal keys never move.

  template <class T>
  static const Vector<T>& Sort(bool upsort, const Vector<T>& list, const SortJudge<T>& judge) {
    const int n = list.Size();
    for (int i = 0; i < n - 1; i++) {
      for (int j = n - 1; j > i; j--) {
        const double a = judge(list.ElementAt(i));
        const double b = judge(list.ElementAt(j));
        if ((!upsort && a > b) || (upsort && a < b)) ArrayChange(list, i, j);
      }
    }
    return list;
  }
  template <class T>
  static const Array<T>& Sort(bool upsort, const Array<T>& list, const SortJudge<T>& judge) {
    const int n = list.Length();
    for (int i = 0; i < n - 1; i++) {
      for (int j = n - 1; j > i; j--) {
        const double a = judge(list[i]);
        const double b = judge(list[j]);
        if ((!upsort && a > b) || (upsort && a < b)) std::swap(list[i], list[j]);
      }
    }
    return list;
  }

  // Debugging; silent unless the configuration's DEBUG is on (Debug.cpp)

  static void Log(const String& str);
  static void Log(int64_t value) { Log(String::Of(value)); }
  static void Log() { Log(String("")); }
  static void StartCalTime();
  static void CheckCalTime(const String& tag);
  static void Gc();
  static void GC() { Gc(); }
  static void Setup(Ptr<main::AppData> apdat) { apdat_ = apdat; }
  static void BeginSample(const String& /*tag*/) {}
  static void EndSample() {}
  static void LoadCount() {}
  static void LoadEnd() {}
  static void process() {}

  // Frame pacing: CheckFpsBoost once a drawn frame, GetFpsSkipNum once a frame (Pacing.cpp)

  static void InitFpsBoost();
  static bool CheckFpsBoost();
  static int GetFpsSkipNum();

  // State

  struct CalTime {
    int64_t time = 0;
    int running = 0;
    String tag;
  };

  static inline java::util::JRandom random_;
  static inline Ptr<main::AppData> apdat_;
  static inline pivra::morla::util::SecureString host_ = nullptr;
  static inline Vector<CalTime> calTime_;
  static inline FixedArray<int, 3> getTimeSplit_{};

  static inline const FixedArray<String, 6> COMPARA_LIST{"<", "<=", ">=", ">", "==", "!="};
  static constexpr FixedArray<FixedArray<int, 2>, 4> DIR_LIST{
      {{{0, -1}}, {{1, 0}}, {{0, 1}}, {{-1, 0}}}};
  static constexpr FixedArray<int, 4> DIR_BITS{1, 2, 4, 8};
  static inline const FixedArray<String, 4> DIR_STR{"UP", "RIGHT", "DOWN", "LEFT"};
  static constexpr FixedArray<FixedArray<int, 2>, 4> DIR_EX_LIST{
      {{{1, -1}}, {{1, 1}}, {{-1, 1}}, {{-1, -1}}}};
  // round(sin(d degrees) × 10000) for d = 0 to 90.
  static const FixedArray<int, 91> sin_angle;

  static inline int64_t nextTime_ = 0;
  static inline int fpsCount_ = 0;
  static inline int skipFps_ = 0;
  static inline FixedArray<int, 5> fpsAve_{};
  static inline int fpsAveFocus_ = 0;
  static inline int aveFps_ = 0;
  static inline bool frameSkip_ = false;
  static inline Array<int> frameSkipList_{1};
  static inline int frameSkipCount_ = 0;
  static inline int skipCount_ = 0;

  static inline FixedArray<int, 2> ancPos_{};
  static inline FixedArray<int, 4> clipAreaTmp_{};

  // The terms page and the score scripts: the maker's addresses, which are settings.
  static inline String PORTAL_BASE = "";
  static inline String NOTES_FOLDER = "policy/";
  static inline String GAME_CODE_PREFIX = "qm";
  static inline String NOTES_FILE_JA = "_ja.html";
  static inline String NOTES_FILE_EN = "_en.html";

 private:
  static int GetRatioWhole(int64_t now, int64_t max);
  static int GetRatioReal(double now, double max);
  static int GetRatioWhole(int64_t now, int64_t max, int range);
  static int GetRatioReal(double now, double max, int range);
};

}  // namespace quilmar::ext::util
