// The framework reads everything that the packer writes from the real content, and packing repeats
// exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <sstream>
#include <utility>

#include "framework/app/canvas/Pivralib.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/text/JString.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/image/ImageAtlasManager.h"
#include "framework/language/Language.h"
#include "framework/language/LanguageConfig.h"
#include "framework/language/LanguagePack.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/resources/sound/SoundOGG.h"
#include "framework/resources/sprites/Seb.h"
#include "framework/resources/text/Pictograph.h"
#include "framework/storage/codec/Encrypter.h"
#include "framework/storage/files/AssetReader.h"
#include "framework/storage/files/JarInflater.h"
#include "framework/storage/files/Storage.h"
#include "slots/common.h"
#include "slots/title.h"
#include "slots/wrestling_com.h"
#include "tests/support/MachineTest.h"
#include "tools/pack/Packer.h"

namespace pack {
namespace {

using pivra::morla::io::AssetReader;
using pivra::morla::io::Storage;
using pivra::morla::ui::Image;
using pivra::morla::ui::ImageAtlasManager;
using pivra::morla::ui::ResourceManager;
using pivra::morla::ui::SoundOGG;
using pivra::morla::util::Encrypter;
using pivra::morla::util::JarInflater;
using pivra::morla::util::Language;
using pivra::morla::util::LanguageConfig;

const Path CONTENT = QUILMAR_CONTENT_FOLDER;

Path TemporaryFolder(const std::string& name) {
  const Path folder =
      std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

// A packed sprite pack of the game's media, loaded; a missing one fails the test and is empty.
Ref<ResourceManager> LoadPack(const char* name) {
  const Bytes data = Storage::Read(Storage::MEDIA_RESOURCE, 0, name);
  EXPECT_TRUE(data) << name;
  const auto pack = MakeRef<ResourceManager>();
  if (data) pack->Load(data);
  return pack;
}

void PackInto(const Path& buildFolder) {
  Content content(CONTENT);
  Packer packer(content, buildFolder);
  packer.WriteConstants();
  packer.WriteTables();
  packer.WritePictures();
  packer.WriteSounds();
}

// The entry names of an archive, read from its directory.
std::vector<std::string> EntryNames(const std::string& bytes) {
  const auto number = [&](size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; i++) value = value << 8 | static_cast<uint8_t>(bytes.at(at + i));
    return value;
  };
  std::vector<std::string> names;
  size_t at = 12;
  for (uint32_t i = 0, count = number(8); i < count; i++) {
    const uint32_t length = number(at);
    names.push_back(bytes.substr(at + 4, length));
    at += 4 + length;
  }
  return names;
}

std::string Deciphered(const Path& file) { return Encipher(ReadFile(file)); }

// The relative luminance of a colour, and the contrast of two luminances, as the web's guidelines
// for legible text reckon them.
double Luminance(int argb) {
  const auto channel = [](int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(argb >> 16 & 0xff) + 0.7152 * channel(argb >> 8 & 0xff) +
         0.0722 * channel(argb & 0xff);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// A pixel laid over an opaque ground by its alpha.
int Over(int argb, int ground) {
  const int a = argb >> 24 & 0xff;
  int out = 0xff000000;
  for (const int shift : {16, 8, 0}) {
    const int mixed = ((argb >> shift & 0xff) * a + (ground >> shift & 0xff) * (255 - a)) / 255;
    out |= mixed << shift;
  }
  return out;
}

class PackedContentTest : public test::MachineTest {
 protected:
  static inline Path build_;
  static void SetUpTestSuite() {
    build_ = TemporaryFolder("quilmar-packed");
    PackInto(build_);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(build_); }

  PackedContentTest()
      : MachineTest({.packageFolder = (build_ / "share/quilmar").string()}),
        data_(build_ / "share/quilmar/Data") {
    // As the game's shell does before it reads a packaged archive.
    Encrypter::SetEncryptionKey(Encrypter::RecordKey());
    AssetReader::SetSecurity(Array<int64_t>(0), true);
  }

  // A packaged archive as the game opens it: deciphered by the asset reader.
  Ref<JarInflater> OpenPackaged(const std::string& name) {
    const Bytes bytes = Storage::Read(Storage::MEDIA_RESOURCE, 0, name);
    EXPECT_TRUE(bytes) << name;
    return bytes ? MakeRef<JarInflater>(bytes) : nullptr;
  }

  Path data_;
};

TEST_F(PackedContentTest, TheFrameworkPackHasEverySlot) {
  const auto pack = MakeRef<ResourceManager>();
  pack->Load("PivraLibrary", "pivralib");
  ASSERT_GE(pack->seb.Length(), 31);
  for (int index = 0; index <= 30; index++) EXPECT_TRUE(pack->seb[index]) << index;
  ASSERT_GE(pack->img.Length(), 35);
  const Ref<Image>& ring = pack->img[R::Library::Pivralib::IMG_TOUCH_EFFECT];
  ASSERT_TRUE(ring);
  EXPECT_EQ(ring->GetWidth(), 80);
  EXPECT_EQ(ring->GetHeight(), 80);
  EXPECT_TRUE(pack->img[16] && pack->img[16]->GetWidth() >= 256 &&
              pack->img[16]->GetHeight() >= 294);
  EXPECT_TRUE(pack->img[34] && pack->img[34]->GetWidth() == 48 && pack->img[34]->GetHeight() == 68);

  const struct {
    int set;
    int frames;
  } counts[] = {{R::Library::Pivralib::BALLOON, 10},
                {R::Library::Pivralib::NEW, 16},
                {R::Library::Pivralib::BUTTONS_SWITCH, 44},
                {R::Library::Pivralib::WINDOW, 4}};
  for (const auto& [set, frames] : counts) EXPECT_EQ(pack->seb[set]->GetMaxFrame(), frames) << set;
  // The window: a nine-part frame and a title strip in frame 0, button strips after it.
  EXPECT_GE(pack->seb[R::Library::Pivralib::WINDOW]->GetLayersNum(), 12);
  pack->Dispose();
}

// The framework lets its pictures go after 40 frames unseen, as the root loads its pack; each must
// come back when it is next drawn, as the language button of the title is long after the boot.
TEST_F(PackedContentTest, TheFrameworkPicturesComeBackAfterTheyExpire) {
  const auto pack = MakeRef<ResourceManager>();
  pack->Load("PivraLibrary", "pivralib");
  const Ref<Image> button = pack->img[0];
  ASSERT_TRUE(button);
  button->SetExpiration(true, 40);
  button->Use();
  ASSERT_TRUE(button->GetImage());
  const int before = pivra::common::cfg::Config::checkCount;
  pivra::common::cfg::Config::checkCount = before + 41;
  Image::UnuseExpirationImages();
  pivra::common::cfg::Config::checkCount = before;
  EXPECT_FALSE(button->GetImage());
  button->Use();
  EXPECT_TRUE(button->GetImage());
  EXPECT_GT(button->GetWidth(), 0);
  pack->Dispose();
}

TEST_F(PackedContentTest, EveryPicturePackLoads) {
  int allImages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(data_)) {
    const Path file = entry.path();
    if (file.extension() != ".dat" || file.stem() == "xls" || file.stem() == "map" ||
        file.stem() == "language") {
      continue;
    }
    SCOPED_TRACE(file.filename().string());
    const std::string bytes = Deciphered(file);
    const Bytes data = Storage::Read(Storage::MEDIA_RESOURCE, 0, file.filename().string());
    ASSERT_TRUE(data);
    ASSERT_EQ(std::string(data.begin(), data.end()), bytes);

    const auto pack = MakeRef<ResourceManager>();
    pack->Load(data);
    int images = 0, sets = 0;
    for (const std::string& name : EntryNames(bytes)) {
      images += name.ends_with(".png");
      sets += name.ends_with(".seb");
    }
    int loadedImages = 0, loadedSets = 0;
    for (const auto& image : pack->img) loadedImages += image != nullptr;
    for (const auto& set : pack->seb) loadedSets += set != nullptr;
    EXPECT_EQ(loadedImages, images);
    allImages += images;
    EXPECT_EQ(loadedSets, sets);
    pack->Dispose();
  }
  EXPECT_GT(allImages, 40);
}

// Every mark that the game draws from a digit set shows something: the signs, the times sign,
// the slash of a fraction, the percent of a rate, the wave after a shelf's price and the clock's
// colon.
TEST_F(PackedContentTest, EveryMarkOfTheDigitSetsIsDrawn) {
  const auto pack = LoadPack("common_number2.dat");
  ASSERT_FALSE(HasFailure());
  const struct {
    int set;
    std::vector<int> frames;
  } cases[] = {
      {0, {10, 11, 12, 16}},
      {2, {10, 11, 12, 13, 14, 15, 16, 17}},
      {3, {10, 11, 12, 13, 14, 15, 16, 17}},
      {6, {10, 11, 12, 13, 14, 15, 16, 17}},
      {15, {10, 11, 12, 13, 14, 15, 16}},
      {16, {10, 11, 12, 13, 14, 15, 16}},
      {17, {10, 11, 12, 13, 14, 15, 16}},
  };
  for (const auto& c : cases) {
    const Image& image = *pack->img[c.set];
    for (const int frame : c.frames) {
      const auto sprite = pack->seb[c.set]->GetSprite(frame, 0);
      const Array<int> pixels = image.GetARGBPixels(sprite.U(), sprite.V(), sprite.W(), sprite.H());
      const bool drawn = std::any_of(pixels.begin(), pixels.end(),
                                     [](int argb) { return (argb >> 24 & 0xff) != 0; });
      EXPECT_TRUE(drawn) << "set " << c.set << " frame " << frame;
    }
  }
  // The small sets are as wide as the layouts beside icons count: five pixels a figure.
  for (const int set : {15, 16, 17}) EXPECT_EQ(pack->seb[set]->GetSprite(0, 0).W(), 5) << set;
  pack->Dispose();
}

// The small plain and raised figures stand on a dark plate that fills their cell, so that a number
// reads the same on the green HP gauge, the cream rows and the blue mat: no pixel of a figure's
// cell is left clear for the ground under it to show through.
TEST_F(PackedContentTest, TheSmallFiguresStandOnAPlateOfTheirOwn) {
  constexpr int RAISED = 15, PLAIN = 17;
  const auto pack = LoadPack("common_number2.dat");
  ASSERT_FALSE(HasFailure());
  for (const int set : {RAISED, PLAIN}) {
    const Image& image = *pack->img[set];
    for (int figure = 0; figure <= 9; figure++) {
      const auto sprite = pack->seb[set]->GetSprite(figure, 0);
      const Array<int> pixels = image.GetARGBPixels(sprite.U(), sprite.V(), sprite.W(), sprite.H());
      const bool filled = std::all_of(pixels.begin(), pixels.end(),
                                      [](int argb) { return (argb >> 24 & 0xff) == 0xff; });
      EXPECT_TRUE(filled) << "set " << set << " figure " << figure;
    }
  }
  pack->Dispose();
}

// The count on a menu plate's red badge is white on the badge's own red: its figures have no
// plate, so that "10" reads as one count on the pill and not as two dark cells inside it, and
// each figure stands out of the red by at least 3 to 1.
TEST_F(PackedContentTest, TheBadgesCountIsWhiteOnTheBadgesRed) {
  constexpr int BADGE_FIGURES = 18, COUNT_BADGE = 34;
  const auto figures = LoadPack("common_number2.dat");
  ASSERT_FALSE(HasFailure());
  const auto badges = LoadPack("wrestling_com.dat");
  ASSERT_FALSE(HasFailure());
  ASSERT_GT(figures->seb.Length(), BADGE_FIGURES);
  ASSERT_TRUE(figures->seb[BADGE_FIGURES]);
  const Image& badge = *badges->img[COUNT_BADGE];
  const int red = badge.GetARGBPixels(badge.GetWidth() / 2, badge.GetHeight() / 2, 1, 1)[0];
  const Image& image = *figures->img[BADGE_FIGURES];
  for (int figure = 0; figure <= 9; figure++) {
    const auto sprite = figures->seb[BADGE_FIGURES]->GetSprite(figure, 0);
    EXPECT_EQ(sprite.W(), 5) << figure;
    const Array<int> pixels = image.GetARGBPixels(sprite.U(), sprite.V(), sprite.W(), sprite.H());
    int drawn = 0;
    for (const int argb : pixels) {
      if ((argb >> 24 & 0xff) == 0) continue;
      drawn++;
      EXPECT_GE(Contrast(Luminance(argb), Luminance(red)), 3.0)
          << "figure " << figure << " " << std::hex << argb;
    }
    EXPECT_GT(drawn, 0) << figure;
    EXPECT_LT(drawn, static_cast<int>(pixels.Length()) / 2) << "figure " << figure << " on a plate";
  }
  figures->Dispose();
  badges->Dispose();
}

// The letters Lv, large and small, stand on an ink plate that fills their cell: outlined alone, a
// white v on the white and cream rows of the lists showed only its outline, inside and out, and
// read as a w.
TEST_F(PackedContentTest, TheLettersLvStandOnAPlateOfTheirOwn) {
  constexpr int LV_LABEL = 60, LV_MINI = 71;
  const struct {
    const char* pack;
    int set;
  } cases[] = {{"wrestling_com.dat", LV_LABEL}, {"common_number2.dat", LV_MINI}};
  for (const auto& c : cases) {
    const bool failedBefore = HasFailure();
    const auto pack = LoadPack(c.pack);
    ASSERT_EQ(HasFailure(), failedBefore) << c.pack;
    const Image& image = *pack->img[c.set];
    for (int frame = 0; frame < pack->seb[c.set]->GetMaxFrame(); frame++) {
      const auto sprite = pack->seb[c.set]->GetSprite(frame, 0);
      const Array<int> pixels = image.GetARGBPixels(sprite.U(), sprite.V(), sprite.W(), sprite.H());
      const bool filled = std::all_of(pixels.begin(), pixels.end(),
                                      [](int argb) { return (argb >> 24 & 0xff) == 0xff; });
      EXPECT_TRUE(filled) << c.pack << " frame " << frame;
    }
    pack->Dispose();
  }
}

// The HP label's P has a closed bowl: its top and middle rows run the full three columns. With
// the corners rounded off, as the B's and the R's, its bowl stood open and it read as an F.
TEST_F(PackedContentTest, TheHpLabelsPHasAClosedBowl) {
  constexpr int HP_LABEL = 124;
  const auto pack = LoadPack("wrestling_com.dat");
  ASSERT_FALSE(HasFailure());
  const Image& image = *pack->img[HP_LABEL];
  // The letters stand from (2, 2), the P three columns wide after the H and a blank column.
  constexpr int X = 6, Y = 2;
  const auto at = [&](int x, int y) { return image.GetARGBPixels(X + x, Y + y, 1, 1)[0]; };
  const int letter = at(0, 0);
  for (const auto& [x, y] :
       {std::pair(0, 0), std::pair(1, 0), std::pair(2, 0), std::pair(0, 1), std::pair(2, 1),
        std::pair(0, 2), std::pair(1, 2), std::pair(2, 2), std::pair(0, 3), std::pair(0, 4)}) {
    EXPECT_EQ(at(x, y), letter) << "the P's pixel " << x << ", " << y;
  }
  for (const auto& [x, y] : {std::pair(1, 1), std::pair(1, 3), std::pair(2, 3), std::pair(2, 4)}) {
    EXPECT_NE(at(x, y), letter) << "the P's pixel " << x << ", " << y;
  }
  pack->Dispose();
}

// A rank's small star leaves its cell's last column clear, so that stars drawn side by side, as
// the overview's five and a type's, keep their points apart rather than running into a row of
// blobs.
TEST_F(PackedContentTest, SmallStarsSideBySideKeepAColumnApart) {
  constexpr int STAR_SMALL = 296;
  const auto pack = LoadPack("zorvik_com.dat");
  ASSERT_FALSE(HasFailure());
  for (int frame = 0; frame < pack->seb[STAR_SMALL]->GetMaxFrame(); frame++) {
    const auto sprite = pack->seb[STAR_SMALL]->GetSprite(frame, 0);
    const Array<int> column = pack->img[STAR_SMALL]->GetARGBPixels(sprite.U() + sprite.W() - 1,
                                                                   sprite.V(), 1, sprite.H());
    const bool clear = std::all_of(column.begin(), column.end(),
                                   [](int argb) { return (argb >> 24 & 0xff) == 0; });
    EXPECT_TRUE(clear) << "frame " << frame;
  }
  pack->Dispose();
}

// The completion stars under a promotion's badge stand six pixels apart: a star, outline and
// all, is no wider than that step, so that the four keep their points side by side rather than
// running into one grey bar with notches.
TEST_F(PackedContentTest, CompletionStarsFitTheirStep) {
  constexpr int COMPLETE_STAR = 242, STEP = 6;
  const auto pack = LoadPack("wrestling_com.dat");
  ASSERT_FALSE(HasFailure());
  for (int frame = 0; frame < pack->seb[COMPLETE_STAR]->GetMaxFrame(); frame++) {
    const auto sprite = pack->seb[COMPLETE_STAR]->GetSprite(frame, 0);
    EXPECT_LE(sprite.W(), STEP) << "frame " << frame;
    const Array<int> pixels =
        pack->img[COMPLETE_STAR]->GetARGBPixels(sprite.U(), sprite.V(), sprite.W(), sprite.H());
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(),
                            [](int argb) { return (argb >> 24 & 0xff) != 0; }))
        << "frame " << frame;
  }
  pack->Dispose();
}

// The 4 of the wide figures (money, gains, losses) shows the corner under its arm: a counter of
// ink that the figure closes in, several pixels large. With a solid arm it was two pixels, and
// the figure read as a wedge pointing left.
TEST_F(PackedContentTest, TheWideFiguresFourShowsTheCornerUnderItsArm) {
  constexpr int FOUR = 4;
  const auto pack = LoadPack("common_number2.dat");
  ASSERT_FALSE(HasFailure());
  for (const int set : {2, 3, 6}) {
    const auto sprite = pack->seb[set]->GetSprite(FOUR, 0);
    const int w = sprite.W(), h = sprite.H();
    const Array<int> pixels = pack->img[set]->GetARGBPixels(sprite.U(), sprite.V(), w, h);
    const auto at = [&](int x, int y) { return pixels[y * w + x]; };
    // The outline's ink is the first colour met on the figure's middle row.
    int ink = 0;
    for (int x = 0; x < w && ink == 0; x++) {
      if ((at(x, h / 2 - 2) >> 24 & 0xff) != 0) ink = at(x, h / 2 - 2);
    }
    ASSERT_NE(ink, 0) << "set " << set;
    // Ink and clear pixels reached from the cell's edge lie outside the figure; the ink left over
    // is the counter.
    const auto open = [&](int x, int y) { return (at(x, y) >> 24 & 0xff) == 0 || at(x, y) == ink; };
    std::vector<bool> outside(w * h, false);
    std::vector<std::pair<int, int>> todo;
    for (int x = 0; x < w; x++) todo.insert(todo.end(), {{x, 0}, {x, h - 1}});
    for (int y = 0; y < h; y++) todo.insert(todo.end(), {{0, y}, {w - 1, y}});
    while (!todo.empty()) {
      const auto [x, y] = todo.back();
      todo.pop_back();
      if (x < 0 || y < 0 || x >= w || y >= h || outside[y * w + x] || !open(x, y)) continue;
      outside[y * w + x] = true;
      todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    int counter = 0;
    for (int y = 0; y < h; y++) {
      for (int x = 0; x < w; x++) counter += at(x, y) == ink && !outside[y * w + x];
    }
    EXPECT_GE(counter, 4) << "set " << set;
  }
  pack->Dispose();
}

// A small type icon is drawn at the corner of its plate, and rows of types stand 16 pixels apart:
// the plate is the icon's size, so that it neither sticks out of its slot nor runs under the next
// one or a name beside it.
TEST_F(PackedContentTest, ASmallTypePlateIsTheSizeOfItsIcon) {
  constexpr int SMALL_TYPE_ICONS = 126, SMALL_TYPE_PLATES = 127;
  const auto pack = LoadPack("wrestling_com.dat");
  ASSERT_FALSE(HasFailure());
  const auto icon = pack->seb[SMALL_TYPE_ICONS]->GetSprite(0, 0);
  for (int frame = 0; frame < pack->seb[SMALL_TYPE_PLATES]->GetMaxFrame(); frame++) {
    const auto plate = pack->seb[SMALL_TYPE_PLATES]->GetSprite(frame, 0);
    EXPECT_LE(plate.W(), icon.W()) << frame;
    EXPECT_LE(plate.H(), icon.H()) << frame;
  }
  EXPECT_EQ(icon.W(), 16);
  pack->Dispose();
}

// The title's overlay is drawn over its audience, who stand on the floor before the ring, left
// and right of the menu: it holds nothing where they stand, so that the ring's front ropes pass
// behind their heads, not across them. Their feet stand 316 to 364 pixels down the 600 × 400
// scene, between 152 and 234 and between 364 and 448 across, each figure some 40 pixels tall
// and wide at the title's double size.
TEST_F(PackedContentTest, TheTitlesOverlayLeavesTheAudienceClear) {
  const auto pack = LoadPack("title.dat");
  ASSERT_FALSE(HasFailure());
  const auto& overlay = pack->img[quilmar::RESTITLE_IMG_BACK03];
  ASSERT_TRUE(overlay);
  ASSERT_EQ(overlay->GetWidth(), 600);
  for (const auto& [left, right] : {std::pair{132, 254}, std::pair{344, 468}}) {
    constexpr int TOP = 316 - 44, BOTTOM = 364;
    const Array<int> pixels = overlay->GetARGBPixels(left, TOP, right - left, BOTTOM - TOP);
    int covered = 0;
    for (int i = 0; i < pixels.Length(); i++) covered += (pixels[i] >> 24 & 0xFF) != 0 ? 1 : 0;
    EXPECT_EQ(covered, 0) << "from " << left << " to " << right;
  }
  pack->Dispose();
}

// The event scenes' striped wallpaper is tiled across and down the view: each stripe climbs one
// pixel a row, and the tile's top row carries on its bottom row, one pixel along, where the stripes
// stepped by half a stripe at every seam.
TEST_F(PackedContentTest, TheStripedWallpaperTilesWithoutASeam) {
  constexpr int WALL = quilmar::RESWRESTLINGCOM_IMG_WALL01;
  const auto pack = LoadPack("wrestling_com.dat");
  ASSERT_FALSE(HasFailure());
  const auto& wall = pack->img[WALL];
  ASSERT_TRUE(wall);
  const int w = wall->GetWidth(), h = wall->GetHeight();
  const Array<int> top = wall->GetARGBPixels(0, 0, w, 1);
  const Array<int> bottom = wall->GetARGBPixels(0, h - 1, w, 1);
  const Array<int> second = wall->GetARGBPixels(0, 1, w, 1);
  int seam = 0, inside = 0;
  for (int x = 0; x < w; x++) {
    // A row one lower holds the colour one pixel to the left, inside the tile and across its seam.
    inside += second[x] != top[(x + 1) % w] ? 1 : 0;
    seam += top[x] != bottom[(x + 1) % w] ? 1 : 0;
  }
  EXPECT_EQ(inside, 0);
  EXPECT_EQ(seam, 0);
  pack->Dispose();
}

// A press comment's excitement rank is a row of bars: every comment raises the excitement, so the
// lowest rank lights some, and each rank above it lights more.
TEST_F(PackedContentTest, APressCommentsExcitementMarkLightsMoreForAHigherRank) {
  constexpr int SET = quilmar::RESWRESTLINGCOM_SEB_VOLTAGE_MARKS;
  const auto pack = LoadPack("wrestling_com.dat");
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(pack->seb[SET]);
  ASSERT_EQ(pack->seb[SET]->GetMaxFrame(), 4);
  // The lit parts are warm; the unlit ones, the outline and the shading are grey or dark.
  const auto lit = [&](int frame) {
    const auto sprite = pack->seb[SET]->GetSprite(frame, 0);
    const Array<int> pixels =
        pack->img[SET]->GetARGBPixels(sprite.U(), sprite.V(), sprite.W(), sprite.H());
    return std::count_if(pixels.begin(), pixels.end(), [](int argb) {
      const int a = argb >> 24 & 0xff, r = argb >> 16 & 0xff, b = argb & 0xff;
      return a == 0xff && r - b > 60;
    });
  };
  EXPECT_GT(lit(3), 0);
  for (int frame = 0; frame < 3; frame++) EXPECT_GT(lit(frame), lit(frame + 1)) << frame;
  pack->Dispose();
}

// While a facility is dragged in the build mode, each edge of the map shows its own bar and arrow,
// and four arrows stand around the cell: a frame for each of the four sides.
TEST_F(PackedContentTest, TheBuildDragMarksHaveAFrameForEachSide) {
  constexpr int EDGE_BARS = 5, EDGE_ARROWS = 6, DRAG_ARROWS = 7;
  const auto pack = LoadPack("common2.dat");
  ASSERT_FALSE(HasFailure());
  for (const int set : {EDGE_BARS, EDGE_ARROWS, DRAG_ARROWS}) {
    ASSERT_TRUE(pack->seb[set]) << set;
    EXPECT_GE(pack->seb[set]->GetMaxFrame(), 4) << set;
  }
  pack->Dispose();
}

// The new visitors' window lays the hall's front (curtains and stage edge) over its big NEW mark,
// which stands centred at the top of the hall: the front leaves the mark's place clear.
TEST_F(PackedContentTest, TheHallsFrontLeavesTheBigNewMarkClear) {
  constexpr int HALL_FRONT = 215, BIG_NEW_MARK = 87;
  // Where the window puts the hall and the mark, on the screen.
  constexpr int HALL_X = 30, HALL_Y = 54, MARK_CENTRE_X = 120, MARK_Y = 56;
  const auto marks = LoadPack("extra_com1.dat");
  const auto event = LoadPack("event.dat");
  ASSERT_FALSE(HasFailure());
  const auto mark = marks->seb[BIG_NEW_MARK]->GetSprite(0, 0);
  const int x = MARK_CENTRE_X - mark.W() / 2 - HALL_X, y = MARK_Y - HALL_Y;
  ASSERT_GT(mark.W(), 0);
  const Array<int> pixels = event->img[HALL_FRONT]->GetARGBPixels(x, y, mark.W(), mark.H());
  const auto covering = std::count_if(pixels.begin(), pixels.end(),
                                      [](int argb) { return (argb >> 24 & 0xff) != 0; });
  EXPECT_EQ(covering, 0) << "of the mark's " << mark.W() << " x " << mark.H() << " pixels";
  marks->Dispose();
  event->Dispose();
}

// The first and one past the last row of an image that hold an opaque pixel.
std::pair<int, int> OpaqueRows(const Ref<Image>& image) {
  const int w = image->GetWidth(), h = image->GetHeight();
  const Array<int> pixels = image->GetARGBPixels(0, 0, w, h);
  int top = h, bottom = 0;
  for (int y = 0; y < h; y++) {
    for (int x = 0; x < w; x++) {
      if ((pixels[y * w + x] >> 24 & 0xff) == 0) continue;
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  return {top, bottom};
}

// The match clock's box stands at the top of the screen with the clock's figures from y 2: its
// frame runs along its top, above the dark display, which began at the top row and read as cut.
TEST_F(PackedContentTest, TheClocksBoxShowsItsTopEdge) {
  constexpr int TIME_BACK = 3;
  const auto match = LoadPack("matchUI.dat");
  ASSERT_FALSE(HasFailure());
  const Ref<Image>& box = match->img[TIME_BACK];
  ASSERT_TRUE(box);
  const int middle = box->GetWidth() / 2;
  const Array<int> column = box->GetARGBPixels(middle, 0, 1, 3);
  const auto light = [](int argb) {
    return (argb >> 16 & 0xff) + (argb >> 8 & 0xff) + (argb & 0xff) > 150;
  };
  EXPECT_NE(column[0] >> 24 & 0xff, 0) << "the top row is open";
  EXPECT_TRUE(light(column[1])) << "the display reaches the top";
  EXPECT_FALSE(light(column[2])) << "the display starts below where the figures do";
  match->Dispose();
}

// The result draws the VS badge between the names from y 60 and the verdict at half size centred
// on y 82: the badge ends above the word, which it covered when it was a tall diamond.
TEST_F(PackedContentTest, TheResultsBadgeLeavesTheVerdictUnderItClear) {
  constexpr int BADGE = 20, BADGE_Y = 60, VERDICT_CENTRE_Y = 82;
  const auto common = LoadPack("wrestling_com.dat");
  const auto match = LoadPack("matchUI.dat");
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(common->img[BADGE]);
  const int badgeFoot = BADGE_Y + OpaqueRows(common->img[BADGE]).second;
  for (const int verdict : {32, 34, 35}) {
    const Ref<Image>& word = match->img[verdict];
    ASSERT_TRUE(word) << verdict;
    const int top = VERDICT_CENTRE_Y - word->GetHeight() / 4 + OpaqueRows(word).first / 2;
    EXPECT_LE(badgeFoot, top) << "verdict " << verdict;
  }
  common->Dispose();
  match->Dispose();
}

// The build mode draws the marker at a cell's top left, as it draws the facility being placed, and
// grows a copy of it about the cell's middle: so the marker is the cell's 60 x 30 diamond.
TEST_F(PackedContentTest, TheBuildCellMarkerSurroundsTheCellItIsDrawnAt) {
  constexpr int CELL_MARKER = 15, CELL_W = 60, CELL_H = 30;
  const auto pack = LoadPack("common.dat");
  ASSERT_FALSE(HasFailure());
  const auto marker = pack->seb[CELL_MARKER]->GetSprite(0, 0);
  EXPECT_GE(marker.X(), 0);
  EXPECT_GE(marker.Y(), 0);
  EXPECT_LE(marker.X() + marker.W(), CELL_W);
  EXPECT_LE(marker.Y() + marker.H(), CELL_H);
  EXPECT_GE(marker.W(), CELL_W - 6);
  EXPECT_GE(marker.H(), CELL_H - 6);
  pack->Dispose();
}

// The dorm room stands on four cells, each drawing its own piece of the room: the back cells carry
// the walls, which rise 30 above the floor, and the front (base) cell the open corner with the
// desk. The things of a wrestler's own room, drawn at that base cell, stand on the left cell, by
// the wall.
TEST_F(PackedContentTest, TheDormRoomsPiecesJoinOnTheirCells) {
  constexpr int ROOM_TOP = 48, ROOM_LEFT = 49, ROOM_RIGHT = 50, ROOM_BASE = 51;
  constexpr int ROOM_DECORATIONS = 500, POSTER = 0;
  const auto tiles = LoadPack("image.dat");
  const auto things = LoadPack("imageElse.dat");
  ASSERT_FALSE(HasFailure());
  // A frame's opaque pixels, as (left, top, right, bottom) from the point it is drawn at.
  const auto bounds = [](const Ref<pivra::morla::ui::ResourceManager>& pack, int set, int frame) {
    const auto sprite = pack->seb[set]->GetSprite(frame, 0);
    const Array<int> pixels =
        pack->img[sprite.TexId()]->GetARGBPixels(sprite.U(), sprite.V(), sprite.W(), sprite.H());
    std::array<int, 4> box{sprite.W(), sprite.H(), 0, 0};
    for (int y = 0; y < sprite.H(); y++) {
      for (int x = 0; x < sprite.W(); x++) {
        if ((pixels[y * sprite.W() + x] >> 24 & 0xff) == 0) continue;
        box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1),
               std::max(box[3], y + 1)};
      }
    }
    return std::array<int, 4>{sprite.X() + box[0], sprite.Y() + box[1], sprite.X() + box[2],
                              sprite.Y() + box[3]};
  };
  // How far a piece rises above the top of its cell's diamond, in every turn.
  for (int turn = 0; turn < 4; turn++) {
    for (const int piece : {ROOM_TOP, ROOM_LEFT, ROOM_RIGHT}) {
      EXPECT_GE(-bounds(tiles, piece, turn)[1], 25) << piece << " turn " << turn;
    }
    EXPECT_LE(-bounds(tiles, ROOM_BASE, turn)[1], 20) << "turn " << turn;
  }
  // The left cell's diamond spans x from -30 to 30 of the base cell's point.
  const auto poster = bounds(things, ROOM_DECORATIONS, POSTER);
  EXPECT_GE(poster[0], -30);
  EXPECT_LE(poster[2], 30);
  EXPECT_LT(poster[0], 0);
  tiles->Dispose();
  things->Dispose();
}

// The view rings a marked region with its marker frame, the frame's middle stretched to the
// region's height and 6 more. Over a build cell, 55 high, a top or bottom edge of more than one
// row of the 26 stretches into the cell far enough to cover the foot of the price at its bottom.
TEST_F(PackedContentTest, TheMarkerFramesEdgesStayThinOverATallCell) {
  constexpr int MIDDLE_U = 78, MIDDLE_V = 1, MIDDLE_W = 8, MIDDLE_H = 26;
  const auto archive = OpenPackaged("system.dat");
  ASSERT_TRUE(archive);
  const Ref<Image> sheet = Image::Load(archive->GetData("buttoneffect.png"), -1, -1);
  ASSERT_TRUE(sheet);
  const Array<int> pixels = sheet->GetARGBPixels(MIDDLE_U + MIDDLE_W / 2, MIDDLE_V, 1, MIDDLE_H);
  const auto opaque = [&](int row) { return (pixels[row] >> 24 & 0xff) != 0; };
  int top = 0, bottom = 0;
  while (top < MIDDLE_H && opaque(top)) top++;
  while (bottom < MIDDLE_H && opaque(MIDDLE_H - 1 - bottom)) bottom++;
  EXPECT_EQ(top, 1);
  EXPECT_EQ(bottom, 1);
  for (int row = 1; row < MIDDLE_H - 1; row++) EXPECT_FALSE(opaque(row)) << row;
}

// The glove that points at a chosen button stands 6 pixels left of it; between the buttons of a
// dialog, 87 wide one every 104 pixels, it keeps clear of the button before and of the one it
// points at in both frames of its poke.
TEST_F(PackedContentTest, TheGloveFitsBetweenADialogsButtons) {
  constexpr int FINGER_RIGHT = 6, BUTTON_W = 87, BUTTON_PITCH = 104, GLOVE_LEFT_OF_BUTTON = 6;
  const auto pack = LoadPack("common.dat");
  ASSERT_FALSE(HasFailure());
  const int anchor = BUTTON_PITCH - GLOVE_LEFT_OF_BUTTON;
  for (int frame = 0; frame < pack->seb[FINGER_RIGHT]->GetMaxFrame(); frame++) {
    const auto glove = pack->seb[FINGER_RIGHT]->GetSprite(frame, 0);
    EXPECT_GE(anchor + glove.X(), BUTTON_W) << frame;
    EXPECT_LE(anchor + glove.X() + glove.W(), BUTTON_PITCH) << frame;
  }
  pack->Dispose();
}

// The build mode's round buttons carry their word in white over the middle of their face: the
// face is dark enough for it to read, at least 3 to 1 as large text needs.
TEST_F(PackedContentTest, TheBuildButtonsWhiteWordReadsOnTheirFaces) {
  constexpr int BUILD_BUTTON = 55, MIDDLE_X = 23, BELOW_WORD_Y = 29;
  const auto pack = LoadPack("extra_com1.dat");
  ASSERT_FALSE(HasFailure());
  for (int frame = 0; frame < 2; frame++) {
    const auto sprite = pack->seb[BUILD_BUTTON]->GetSprite(frame, 0);
    const int face = pack->img[BUILD_BUTTON]->GetARGBPixels(sprite.U() + MIDDLE_X,
                                                            sprite.V() + BELOW_WORD_Y, 1, 1)[0];
    EXPECT_GE(Contrast(1.0, Luminance(face)), 3.0) << "frame " << frame;
  }
  pack->Dispose();
}

// Every set of figures, and the small arrows beside a chosen value, reads on every ground it is
// drawn on: the lists' white rows, the yellow of a chosen row, the cream windows, the grey bars,
// the new game's sand boxes and the dark top bar. A figure's colour is reckoned against what
// surrounds it in its cell beyond its outline, the ground itself where the cell is clear: gold,
// green or white figures outlined alone on a light row all but vanished into it, and read only by
// their thin outline.
TEST_F(PackedContentTest, EveryFigureSetReadsOnEveryGroundItStandsOn) {
  constexpr int INK = 0x1b1526;
  // Opaque, as the figures are laid over them.
  const int grounds[] = {0xffffff, 0xfdff57, 0xfbf3d8, 0xdedede, 0xf9daaa, 0x1e2458, 0x2a4ca8};
  // The sums' comma takes no room: it is drawn over the plates of the figures beside it.
  constexpr int NO_COMMA = 10, NONE = -1;
  const struct {
    const char* pack;
    int set;
    int frames;
    int overPlates;
    const char* what;
  } sets[] = {
      {"common_number2.dat", 0, 17, NONE, "the date"},
      {"common_number2.dat", 2, 18, NO_COMMA, "money"},
      {"common_number2.dat", 3, 18, NO_COMMA, "gains"},
      {"common_number2.dat", 6, 18, NO_COMMA, "losses"},
      {"common_number2.dat", 15, 17, NONE, "small raised"},
      {"common_number2.dat", 16, 17, NONE, "small lowered"},
      {"common_number2.dat", 17, 17, NONE, "small plain"},
      {"common_number2.dat", 71, 1, NONE, "small Lv"},
      {"wrestling_com.dat", 60, 1, NONE, "the Lv label"},
      {"common.dat", quilmar::RESCOM_SEB_ARROW02, 4, NONE, "the small arrows"},
  };
  for (const auto& c : sets) {
    const bool failedBefore = HasFailure();
    const auto pack = LoadPack(c.pack);
    ASSERT_EQ(HasFailure(), failedBefore) << c.pack;
    const Image& image = *pack->img[c.set];
    for (int frame = 0; frame < c.frames; frame++) {
      if (frame == c.overPlates) continue;
      const auto sprite = pack->seb[c.set]->GetSprite(frame, 0);
      const int w = sprite.W(), h = sprite.H();
      const Array<int> pixels = image.GetARGBPixels(sprite.U(), sprite.V(), w, h);
      // The figure: its opaque pixels of another colour than the ink of outlines and plates.
      const auto inFigure = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return false;
        const int argb = pixels[y * w + x];
        return (argb >> 24 & 0xff) == 0xff && (argb & 0xffffff) != INK;
      };
      int top = h, bottom = -1;
      double figure = 0;
      int count = 0;
      for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
          if (!inFigure(x, y)) continue;
          top = std::min(top, y);
          bottom = std::max(bottom, y);
          figure += Luminance(pixels[y * w + x]);
          count++;
        }
      }
      if (count == 0) continue;  // a blank frame, drawn nowhere
      figure /= count;
      for (const int ground : grounds) {
        // Around it: the cell over the ground, in the figure's rows, past its outline.
        double around = 0;
        int aroundCount = 0;
        for (int y = top; y <= bottom; y++) {
          for (int x = 0; x < w; x++) {
            if (inFigure(x, y) || inFigure(x - 1, y) || inFigure(x + 1, y) || inFigure(x, y - 1) ||
                inFigure(x, y + 1)) {
              continue;
            }
            around += Luminance(Over(pixels[y * w + x], ground));
            aroundCount++;
          }
        }
        if (aroundCount == 0) continue;
        EXPECT_GE(Contrast(figure, around / aroundCount), 3.0)
            << c.what << " frame " << frame << " on " << std::hex << ground;
      }
    }
    pack->Dispose();
  }
}

// The kick-out button's white label reads on its red face, 4.5 to 1 as words need, and its idle
// glow, laid on additively over the button, leaves the label's ground clear in both its frames.
TEST_F(PackedContentTest, TheKickOutsLabelReadsOnItsFaceUnderItsGlow) {
  constexpr int BUTTON = 23, GLOW = 26;
  const auto pack = LoadPack("matchUI.dat");
  ASSERT_FALSE(HasFailure());
  const auto face = pack->seb[BUTTON]->GetSprite(0, 0);
  // The label stands about the face's middle, from 9 to 19 pixels under its top.
  const int ground =
      pack->img[BUTTON]->GetARGBPixels(face.U() + face.W() / 2 + 6, face.V() + 14, 1, 1)[0];
  EXPECT_GE(Contrast(1.0, Luminance(ground)), 4.5);
  // Frame 0 of the glow stands 3 pixels lower over the button than frame 1; at its full size the
  // label's rows are 9 to 19 of frame 0 and 12 to 22 of frame 1, and its columns 6 to 57.
  for (int frame = 0; frame < 2; frame++) {
    const auto glow = pack->seb[GLOW]->GetSprite(frame, 0);
    const int top = frame == 0 ? 9 : 12;
    const Array<int> pixels = pack->img[GLOW]->GetARGBPixels(glow.U() + 6, glow.V() + top, 52, 11);
    const bool clear = std::all_of(pixels.begin(), pixels.end(),
                                   [](int argb) { return (argb >> 24 & 0xff) == 0; });
    EXPECT_TRUE(clear) << "frame " << frame;
  }
  pack->Dispose();
}

// The town's top bar stands each kind of point on its plate, the kind's icon at the left and the
// count right-aligned 46 pixels in: the largest count, four digits, keeps a gap of 2 pixels from
// the icon.
TEST_F(PackedContentTest, FourDigitPointsKeepClearOfTheirIcon) {
  constexpr int POINT_PLATES[] = {43, 44}, POINT_DIGITS = 3, COUNT_RIGHT = 46, MOST_DIGITS = 4;
  const auto plates = LoadPack("wrestling_com.dat");
  const auto numbers = LoadPack("common_number2.dat");
  ASSERT_FALSE(HasFailure());
  const auto digit = numbers->seb[POINT_DIGITS]->GetSprite(0, 0);
  const int countLeft = COUNT_RIGHT - MOST_DIGITS * digit.W() + digit.X();
  for (const int slot : POINT_PLATES) {
    const auto& plate = plates->img[slot];
    ASSERT_TRUE(plate) << slot;
    // Inside the plate's rim, the icon is all that differs from the fill where the count stands.
    const int fill = plate->GetARGBPixels(COUNT_RIGHT - 2, 7, 1, 1)[0];
    int iconRight = -1;
    for (int y = 3; y < plate->GetHeight() - 3; y++) {
      const Array<int> row = plate->GetARGBPixels(0, y, countLeft, 1);
      for (int x = 3; x < countLeft; x++) {
        if (row[x] != fill) iconRight = std::max(iconRight, x);
      }
    }
    EXPECT_GE(iconRight, 0) << slot;
    EXPECT_LE(iconRight + 2, countLeft - 1) << slot;
  }
  plates->Dispose();
  numbers->Dispose();
}

// A promotion's emblem stands in texts before its name, as the game registers it (2 units right,
// a margin of 1). In the line-up's and the booking's 10-pixel names, every badge of every colour
// ends at least a pixel before the room it takes, so the name never touches it.
TEST_F(PackedContentTest, AnEmblemInATextLeavesRoomBeforeTheName) {
  constexpr int EMBLEM_FIRST = 219, EMBLEM_COLOURS = 10, FONT_SIZE = 10;
  const auto pack = LoadPack("wrestling_com.dat");
  ASSERT_FALSE(HasFailure());
  const float unit = pivra::morla::ui::Pictograph::Unit(FONT_SIZE);
  for (int set = EMBLEM_FIRST; set < EMBLEM_FIRST + EMBLEM_COLOURS; set++) {
    ASSERT_TRUE(pack->seb[set]) << set;
    for (int frame = 0; frame < pack->seb[set]->GetMaxFrame(); frame++) {
      const pivra::morla::ui::Pictograph emblem("tl", pack->seb[set], frame, 0, 2, -2, 1, 100,
                                                false);
      const auto sprite = pack->seb[set]->GetSprite(frame, 0);
      const Array<int> pixels =
          pack->img[sprite.TexId()]->GetARGBPixels(sprite.U(), sprite.V(), sprite.W(), sprite.H());
      int inkRight = -1;
      for (int i = 0; i < pixels.Length(); i++) {
        if ((pixels[i] >> 24 & 0xff) != 0) inkRight = std::max(inkRight, i % sprite.W());
      }
      ASSERT_GE(inkRight, 0) << set << " " << frame;
      const float drawnRight = unit * (emblem.X + sprite.TransX() + inkRight + 1);
      EXPECT_LE(drawnRight + 1, static_cast<float>(emblem.Advance(FONT_SIZE)))
          << set << " " << frame;
    }
  }
  pack->Dispose();
}

// The cells of a packed table's lines, split at tabs; a list cell keeps its "&".
std::vector<std::vector<std::string>> TableCells(const Bytes& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(std::string(text.begin(), text.end()));
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    std::istringstream parts(line);
    for (std::string cell; std::getline(parts, cell, '\t');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

std::vector<int> ListCell(const std::string& cell) {
  std::vector<int> values;
  std::istringstream parts(cell);
  for (std::string value; std::getline(parts, value, '&');) values.push_back(std::stoi(value));
  return values;
}

// The locker room writes a lone wrestler's name (size 8) at y 47 over his figure standing at y 91,
// so the name's line ends 36 pixels above the point he stands on. A standing or walking wrestler
// keeps his crown under it whatever his head, in every facing.
TEST_F(PackedContentTest, AStandingWrestlersCrownStaysUnderTheLockerRoomsName) {
  constexpr int NAME_FOOT = 91 - (47 + 8);
  // A wrestling part stands this far below the offset its row gives (the part scheme's step).
  constexpr int PART_DROP = 20 - 9;
  constexpr int NAME = 1, HEAD = 8, HEAD_AT = 13;
  const auto rows = TableCells(OpenPackaged("xls.dat")->GetData("charaSebWData.txt"));
  const auto heads = LoadPack("chara_head_wrestling.dat");
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(heads->seb.Length() > 0 && heads->seb[0]);
  heads->UseAllImages();
  // The highest row of a head's frame that holds a pixel, from the point the frame hangs from;
  // none for a picture too small for the frame (the pack's pictograph heads).
  const auto crownOf = [&](int image, int frame) -> std::optional<int> {
    const auto sprite = heads->seb[0]->GetSprite(frame, 0);
    const auto& picture = heads->img[image];
    if (!sprite || !picture || picture->GetWidth() < sprite.U() + sprite.W() ||
        picture->GetHeight() < sprite.V() + sprite.H())
      return std::nullopt;
    const Array<int> pixels =
        picture->GetARGBPixels(sprite.U(), sprite.V(), sprite.W(), sprite.H());
    for (int row = 0; pixels && row < sprite.H(); row++) {
      for (int column = 0; column < sprite.W(); column++) {
        if ((pixels[row * sprite.W() + column] >> 24 & 0xff) != 0) return sprite.Y() + row;
      }
    }
    return std::nullopt;
  };
  const auto pairs = [](const std::string& cell) {
    std::vector<std::vector<int>> values;
    std::istringstream rows(cell);
    for (std::string row; std::getline(rows, row, '&');) {
      std::vector<int> numbers;
      std::istringstream parts(row);
      for (std::string number; std::getline(parts, number, ',');)
        numbers.push_back(std::stoi(number));
      values.push_back(numbers);
    }
    return values;
  };
  int upright = 0, measured = 0;
  for (const auto& cells : rows) {
    ASSERT_GT(cells.size(), size_t{HEAD_AT}) << cells[0];
    const std::string& name = cells[NAME];
    if (!name.starts_with("w_stance_") && !name.starts_with("w_walk_") &&
        !name.starts_with("w_town_stance_") && !name.starts_with("w_town_walk_"))
      continue;
    upright++;
    const auto codes = pairs(cells[HEAD]);
    const auto at = pairs(cells[HEAD_AT]);
    for (size_t frame = 0; frame < codes.size() && frame < at.size(); frame++) {
      ASSERT_GE(codes[frame].size(), 2u) << name;
      ASSERT_GE(at[frame].size(), 2u) << name;
      for (int image = 0; image < heads->img.Length(); image++) {
        const auto crown = crownOf(image, codes[frame][1]);
        if (!crown) continue;
        measured++;
        EXPECT_GE(at[frame][1] + PART_DROP + *crown, -NAME_FOOT)
            << name << " frame " << frame << ", head picture " << image;
      }
    }
  }
  EXPECT_GE(upright, 8) << "the standing and walking sets are missing";
  EXPECT_GT(measured, 100) << "too few heads were measured";
  heads->Dispose();
}

// A worn mask shows the head picture its icon names, a worn costume the two pictures of its
// value, and every other item's icon is a frame of the common pack.
TEST_F(PackedContentTest, EveryItemHasItsPictures) {
  constexpr int MASK = 512, COSTUME = 2048;
  const auto rows = TableCells(OpenPackaged("xls.dat")->GetData("item.txt"));
  ASSERT_GE(rows.size(), 80u);
  const auto heads = LoadPack("chara_head_wrestling.dat");
  const auto costumes = LoadPack("charaW2_costume.dat");
  const auto common = LoadPack("wrestling_com.dat");
  const auto has = [](const Ref<ResourceManager>& pack, int image, int set, int frame) {
    return image >= 0 && image < pack->img.Length() && pack->img[image] && set >= 0 &&
           set < pack->seb.Length() && pack->seb[set] && frame < pack->seb[set]->GetMaxFrame();
  };
  for (const auto& cells : rows) {
    ASSERT_GE(cells.size(), 33u);
    const int bits = std::stoi(cells[5]);
    const std::vector<int> icon = ListCell(cells[9]);
    ASSERT_EQ(icon.size(), 3u) << cells[1];
    if (bits & MASK) {
      EXPECT_TRUE(has(heads, icon[0], icon[1], icon[2])) << cells[1];
    } else {
      EXPECT_TRUE(has(common, icon[0], icon[1], icon[2])) << cells[1];
    }
    if (bits & COSTUME) {
      const int value = std::stoi(cells[7]);
      EXPECT_TRUE(has(costumes, value, 0, 0) && has(costumes, value + 100, 0, 0)) << cells[1];
    }
  }
  for (const auto& pack : {heads, costumes, common}) pack->Dispose();
}

TEST_F(PackedContentTest, TablesMapsAndLanguageFilesOpen) {
  for (const char* archive : {"xls.dat", "map.dat", "language.dat"}) {
    const Ref<JarInflater> jar = OpenPackaged(archive);
    ASSERT_TRUE(jar);
    for (const std::string& name : EntryNames(Deciphered(data_ / archive))) {
      EXPECT_TRUE(jar->GetData(name)) << archive << " " << name;
    }
  }
  const Ref<JarInflater> tables = OpenPackaged("xls.dat");
  for (const char* name : {"English.lproj/text.txt", "English.lproj/softkey.txt"}) {
    const Bytes text = tables->GetData(name);
    ASSERT_TRUE(text) << name;
    const std::string lines(text.begin(), text.end());
    EXPECT_FALSE(lines.ends_with('\n'));
    EXPECT_EQ(lines.find('\r'), std::string::npos);
  }
  // Nothing of the English copies is at the top, where Japanese would find it.
  EXPECT_FALSE(tables->Exist("text.txt") && !tables->GetData("English.lproj/text.txt"));

  LanguageConfig config;
  config.Load(OpenPackaged("language.dat")->GetData("config.inf"));

  const Bytes formats = Storage::Read(Storage::MEDIA_RESOURCE, 0, "language_pack_format.txt");
  ASSERT_TRUE(formats);
  for (const String& line : String(std::string(formats.begin(), formats.end())).Split(u'\n')) {
    EXPECT_EQ(line.Split(u',').Length(), 3) << line.Utf8();
  }
  EXPECT_TRUE(Language::GetBuiltInLanguagePack("en", false).empty());

  std::vector<size_t> records;
  for (const char* name : {"language_pack_template_en.txt", "language_pack_template_ja.txt"}) {
    const Bytes form = Storage::Read(Storage::MEDIA_RESOURCE, 0, name);
    ASSERT_TRUE(form) << name;
    records.push_back(
        pivra::morla::util::language::ReadTemplate(String(std::string(form.begin(), form.end())))
            .size());
  }
  EXPECT_EQ(records[0], records[1]);
}

TEST_F(PackedContentTest, EverySoundPlays) {
  const std::string list = ReadFile(data_ / "sound/snd.txt");
  int sounds = 0;
  for (const String& line : String(list).Split(u'\n')) {
    const Array<String> cells = line.Split(u'\t');
    ASSERT_EQ(cells.Length(), 2) << line.Utf8();
    const Ref<SoundOGG> sound = SoundOGG::Load("Data/sound/" + cells[1]);
    ASSERT_TRUE(sound) << cells[1].Utf8();
    EXPECT_NE(sound->GetState(), SoundOGG::NO_DATA) << cells[1].Utf8();
    sounds++;
  }
  EXPECT_GT(sounds, 60);
  EXPECT_EQ(SoundOGG::Load("Data/sound/nowhere.ogg")->GetState(), SoundOGG::NO_DATA);
  ExpectError("Data/sound/nowhere.ogg is missing");
}

// As the boot registers them: every atlas from its picture and hint text.
void RegisterPrebuiltAtlases() {
  for (int id = 0; id < 8; id++) {
    const String stem = String("atlas/ImageAtlas") + String::Of(id);
    const Ref<Image> image = Image::Load(Storage::Read(Storage::MEDIA_RESOURCE, 0, stem + ".png"));
    const Bytes hint = Storage::Read(Storage::MEDIA_RESOURCE, 0, stem + ".txt");
    ASSERT_TRUE(image && hint) << stem.Utf8();
    ImageAtlasManager::GetInstance()->LoadImageAtlas(id, image, java::lang::JString::New(hint));
  }
}

// A pack's images cut from the atlases show the same pixels as the pack's own pictures.
TEST_F(PackedContentTest, AtlasImagesMatchTheirPacks) {
  const Ptr<ImageAtlasManager> atlases = ImageAtlasManager::GetInstance();
  RegisterPrebuiltAtlases();
  int compared = 0;
  for (const char* name :
       {"wrestling_com.dat", "common.dat", "common2.dat", "common_number2.dat", "extra_com1.dat",
        "extra_com2.dat", "image.dat", "imageMatch.dat", "imageElse.dat", "imageMatchElse.dat",
        "weather.dat", "zorvik_com.dat", "matchUI.dat", "effect.dat", "event.dat"}) {
    SCOPED_TRACE(name);
    const Bytes data = Storage::Read(Storage::MEDIA_RESOURCE, 0, name);
    ASSERT_TRUE(data);
    atlases->loadAtlas_ = true;
    const auto cut = MakeRef<ResourceManager>();
    cut->Load(data);
    atlases->loadAtlas_ = false;
    const auto alone = MakeRef<ResourceManager>();
    alone->Load(data);
    ASSERT_EQ(cut->img.Length(), alone->img.Length());
    for (int i = 0; i < cut->img.Length(); i++) {
      if (!alone->img[i]) continue;
      const Image& own = *alone->img[i];
      ASSERT_TRUE(cut->img[i] && cut->img[i]->IsInAtlas()) << "image " << i << " has no place";
      ASSERT_FALSE(own.IsInAtlas());
      const int width = own.GetWidth(), height = own.GetHeight();
      ASSERT_EQ(cut->img[i]->GetWidth(), width) << i;
      ASSERT_EQ(cut->img[i]->GetHeight(), height) << i;
      const Array<int> expected = own.GetARGBPixels(0, 0, width, height);
      const Array<int> found = cut->img[i]->GetARGBPixels(0, 0, width, height);
      ASSERT_TRUE(std::equal(expected.begin(), expected.end(), found.begin(), found.end()))
          << "image " << i;
      compared++;
    }
    cut->Dispose();
    alone->Dispose();
  }
  EXPECT_GT(compared, 400);
  atlases->Dispose();
}

// The same sources give the same bytes, and packing again rewrites nothing.
TEST(PackingTest, RepeatsExactlyAndLeavesWhatIsCurrent) {
  const Path first = TemporaryFolder("quilmar-pack-first");
  const Path second = TemporaryFolder("quilmar-pack-second");
  PackInto(first);
  PackInto(second);

  std::map<Path, std::filesystem::file_time_type> times;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(first)) {
    if (!entry.is_regular_file()) continue;
    const Path relative = entry.path().lexically_relative(first);
    EXPECT_EQ(ReadFile(entry.path()), ReadFile(second / relative)) << relative;
    times[relative] = entry.last_write_time();
    files++;
  }
  EXPECT_GT(files, 100);

  PackInto(first);
  for (const auto& [relative, time] : times) {
    EXPECT_EQ(std::filesystem::last_write_time(first / relative), time) << relative;
  }
  std::filesystem::remove_all(first);
  std::filesystem::remove_all(second);
}

// The recovery effect is drawn over a person about his middle: a give-item scene shows it over the
// wrestler's hips. Its bubbles and crosses stand at his sides, so that the body under it keeps its
// own clothes in sight; a solid cross over the middle read as a green suit.
TEST_F(PackedContentTest, TheRecoveryEffectLeavesThePersonsMiddleInSight) {
  constexpr int RECOVERY = 41, BODY_HALF = 6;
  const auto pack = LoadPack("effect.dat");
  ASSERT_FALSE(HasFailure());
  ASSERT_EQ(pack->seb[RECOVERY]->GetMaxFrame(), 3);
  for (int frame = 0; frame < 3; frame++) {
    const auto sprite = pack->seb[RECOVERY]->GetSprite(frame, 0);
    const Array<int> pixels =
        pack->img[RECOVERY]->GetARGBPixels(sprite.U(), sprite.V(), sprite.W(), sprite.H());
    int covered = 0;
    for (int y = 0; y < sprite.H(); y++) {
      for (int x = 0; x < sprite.W(); x++) {
        const int column = sprite.X() + x;  // from the origin
        if (std::abs(column) <= BODY_HALF && (pixels[y * sprite.W() + x] >> 24 & 0xff)) covered++;
      }
    }
    EXPECT_EQ(covered, 0) << "frame " << frame << " (sprite at x " << sprite.X() << ")";
  }
  pack->Dispose();
}

// A talk's speaker stands at the foot of the talk box's left side, his head over the box's
// corner: nothing of his picture beside his head, such as a pencil behind the ear or the knot of
// a headband, reaches the box's blue frame there. The talk draws the standing pose facing right
// (frames 2 and 3) from x 39, and the frame's three columns end 14 columns left of that, above
// the three rows of the box's foot, which begin 26 rows over his feet.
TEST_F(PackedContentTest, ATalksSpeakerKeepsOffTheTalkBoxsFrameBesideHisHead) {
  constexpr int POSE_STAND = 10, FRAME_RIGHT = -14, BOX_FOOT = -26;
  constexpr std::pair<int, const char*> SPEAKERS[] = {{3, "secretary"},
                                                      {64, "association chair"},
                                                      {65, "president"},
                                                      {66, "president (woman)"},
                                                      {98, "builder"},
                                                      {99, "trader"},
                                                      {213, "goods developer"},
                                                      {45, "Riverside's owner"},
                                                      {46, "Ironworks' owner"},
                                                      {47, "Harbour's owner"},
                                                      {48, "Summit's owner"},
                                                      {49, "Neon Alley's owner"},
                                                      {50, "Thunderclap's owner"},
                                                      {51, "Glacier's owner"},
                                                      {52, "Crown's owner"}};
  const auto pack = LoadPack("wrestling_com.dat");
  ASSERT_FALSE(HasFailure());
  for (const auto& [image, who] : SPEAKERS) {
    for (int frame = 2; frame <= 3; frame++) {
      const auto sprite = pack->seb[POSE_STAND]->GetSprite(frame, 0);
      const Array<int> pixels =
          pack->img[image]->GetARGBPixels(sprite.U(), sprite.V(), sprite.W(), sprite.H());
      int over = 0;
      for (int y = 0; y < sprite.H() && sprite.Y() + y < BOX_FOOT; y++) {
        for (int x = 0; x < sprite.W() && sprite.X() + x <= FRAME_RIGHT; x++) {
          if (pixels[y * sprite.W() + x] >> 24 & 0xff) over++;
        }
      }
      EXPECT_EQ(over, 0) << who << ", frame " << frame;
    }
  }
  pack->Dispose();
}

}  // namespace
}  // namespace pack
