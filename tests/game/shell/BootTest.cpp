#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/form/FormManagerBase.h"
#include "framework/app/host/Host.h"
#include "framework/graphics/image/Image.h"
#include "framework/graphics/image/ImageAtlasManager.h"
#include "framework/resources/packs/ResourceManager.h"
#include "framework/services/native/ScriptedPlugin.h"
#include "framework/storage/records/Property.h"
#include "framework/storage/records/RecordStore.h"
#include "game/screens/GameForm.h"
#include "game/shell/AppData.h"
#include "game/shell/app/Main.h"
#include "game/shell/boot/BootForm.h"
#include "game/subscreens/SubForm.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Machine.h"
#include "tests/game/shell/GameEnd.h"
#include "tests/support/MachineTest.h"

namespace {

namespace fs = std::filesystem;
using pivra::morla::form::FormManagerBase;
using pivra::morla::host::Host;
using pivra::morla::io::RecordStore;
using pivra::morla::native::ScriptedPlugin;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::Image;
using pivra::morla::ui::ImageAtlasManager;
using pivra::morla::ui::ResourceManager;
using quilmar::form::BootForm;
using quilmar::main::AppData;
using quilmar::main::Main;

// The packaged files of the build, copied so that a test may take one away.
fs::path CopyPackage(const fs::path& to) {
  const fs::path from =
      fs::canonical("/proc/self/exe").parent_path().parent_path() / "share/quilmar";
  fs::copy(from, to, fs::copy_options::recursive);
  return to;
}

class BootTest : public test::MachineTest {
 protected:
  static platform::HeadlessOptions Options(const std::string& package) {
    return {.width = 480, .height = 600, .graphics = Drawing::Counted, .packageFolder = package};
  }
  explicit BootTest(const std::string& package = "") : MachineTest(Options(package)) {}
  ~BootTest() override { test::ForgetTheEndedGame(); }

  Ref<ScriptedPlugin> player = MakeRef<ScriptedPlugin>();
  Host StartGame() {
    return Host([] { return Ref<pivra::morla::ui::IApplication>(MakeRef<Main>()); }, player);
  }
  // Frames until `done` holds, or false after the limit.
  static bool StepUntil(Host& host, int limit, const std::function<bool()>& done) {
    for (int frame = 0; frame < limit; frame++) {
      if (!host.Step() || done()) return true;
    }
    return false;
  }
  static Ptr<BootForm> Boot() {
    return AppData::Exists() ? Ptr<BootForm>(AppData::GetInstance()->frmBoot_) : nullptr;
  }
  bool Asked(const String& part) const {
    for (const auto& dialog : player->dialogs) {
      if (dialog.message.Contains(part) || dialog.title.Contains(part)) return true;
    }
    return false;
  }
};

TEST_F(BootTest, ShowsTheLoadingScreenAndMakesTheSaveStore) {
  Host host = StartGame();
  ASSERT_TRUE(
      StepUntil(host, 100, [] { return Boot() && Boot()->State() != BootForm::STATE_BOOT; }));
  // A first start makes the system record with its defaults.
  const Ptr<AppData> hub = AppData::GetInstance();
  EXPECT_EQ(hub->sysSave_->ints[AppData::SYSSAVEI_VER], AppData::APPLI_VERSION);
  EXPECT_TRUE(RecordStore::OpenRecordStore(AppData::RS_SYSTEM)->ExistRecord(AppData::RSSYS_AUTO2));
  EXPECT_EQ(FormManagerBase::GetInstance()->GetTopForm()->GetId(), AppData::FORMID_BOOT);
  host.Quit();
  TakeErrors();
}

TEST_F(BootTest, HandsOverToTheTitleAndLeavesTheSeenWrestlersAlone) {
  Host host = StartGame();
  ASSERT_TRUE(StepUntil(host, 600, [] {
    const auto top = FormManagerBase::GetInstance()->GetTopForm();
    return top && top->GetId() == AppData::FORMID_TITLE;
  })) << "the title never came";
  const Ptr<AppData> hub = AppData::GetInstance();
  // The boot count shares its int with the seen bits of wrestlers 160 to 191.
  EXPECT_EQ(hub->sysSave_->ints[AppData::SYSSAVEI_BOOT_NUM], 0);
  EXPECT_TRUE(hub->resWrestlingCom_ && hub->resSound_ && hub->resCharaWHead_);
  EXPECT_GT(hub->characterData_.Length(), 0);
  EXPECT_GT(AppData::talks_.Length(), 0);
  EXPECT_EQ(hub->newsTypes_.Length(), hub->newsTitles_.Length());
  // The boot itself reported nothing; what the title does after is its own.
  for (const auto& dialog : player->dialogs) {
    EXPECT_FALSE(dialog.message.Contains("Could not read the data.")) << dialog.message.Utf8();
  }
  host.Quit();
  TakeErrors();
}

// The packs that the prebuilt atlases hold draw from them: none of their images has a texture of
// its own.
TEST_F(BootTest, PacksOfThePrebuiltAtlasesDrawFromThem) {
  Host host = StartGame();
  ASSERT_TRUE(StepUntil(host, 600, [] {
    const auto top = FormManagerBase::GetInstance()->GetTopForm();
    return top && top->GetId() == AppData::FORMID_TITLE;
  }));
  const AppData& hub = *AppData::GetInstance();
  int images = 0;
  for (const auto* pack :
       {&hub.resWrestlingCom_, &hub.resCom_, &hub.resCom2_, &hub.resComNumber2_, &hub.resDrellCom_,
        &hub.resVessaCom_, &hub.resMapChip_, &hub.resMapChipMatch_, &hub.resImageElse_,
        &hub.resImageMatchElse_, &hub.resWeather_, &hub.resZorvikCom_, &hub.resMatchUI_,
        &hub.resEffect_, &hub.resEvent_}) {
    ASSERT_TRUE(*pack);
    for (const auto& image : (*pack)->img) {
      if (!image) continue;
      EXPECT_TRUE(image->IsInAtlas()) << image->GetWidth() << "x" << image->GetHeight();
      images++;
    }
  }
  EXPECT_GT(images, 400);
  host.Quit();
  TakeErrors();
}

bool TitleShows() {
  const auto forms = FormManagerBase::GetInstance();
  const auto top = forms ? forms->GetTopForm() : nullptr;
  return top && top->GetId() == AppData::FORMID_TITLE;
}

// The last picture stays for its steps, and a press of select cuts it short.
TEST_F(BootTest, SelectCutsTheLastPictureShort) {
  Host host = StartGame();
  ASSERT_TRUE(
      StepUntil(host, 600, [] { return Boot() && Boot()->bowWait_ == BootForm::BOW_WAIT; }));
  platform::Clock& clock = platform::Machine::Current().clock();
  const int64_t pressed = clock.MonotonicMicros();
  Canvas::GetInstance()->KeyClick(Canvas::KEY_SELECT);
  ASSERT_TRUE(StepUntil(host, 600, TitleShows)) << "the title never came";
  EXPECT_LT(clock.MonotonicMicros() - pressed,
            int64_t{BootForm::BOW_WAIT - 1} * BootForm::STEP_MS * 1000);
  host.Quit();
  TakeErrors();
}

// A first start on a full disk reaches the title and leaves no system record behind, not even an
// empty one, so that the next start is a first start again.
TEST_F(BootTest, AFirstStartOnAFullDiskReachesTheTitleAndLeavesNoRecord) {
  machine.failWrite = [](const std::string& path) { return path.find("/records/") != path.npos; };
  Host host = StartGame();
  ASSERT_TRUE(StepUntil(host, 600, TitleShows)) << "the title never came";
  ExpectError("The system record was not written");
  machine.failWrite = nullptr;
  EXPECT_EQ(RecordStore::OpenRecordStore(AppData::RS_SYSTEM)->GetNumRecords(), 0);
  host.Quit();
  TakeErrors();
}

// What a start killed or out of space left before the system record was written first: the
// store's five records, all empty. The next start heals the system record and reaches the title.
TEST_F(BootTest, AStoreOfEmptyRecordsHealsAndReachesTheTitle) {
  const fs::path records = fs::path(DataFolder().Utf8()) / "records";
  fs::create_directories(records);
  for (int number = 0; number < AppData::RSSYS_NUM; number++) {
    std::ofstream(records / (RecordStore::GetFileName(AppData::RS_SYSTEM, number).Utf8() + ".bin"));
  }
  Host host = StartGame();
  ASSERT_TRUE(StepUntil(host, 600, TitleShows)) << "the title never came";
  ExpectError("The system record could not be read and starts again");
  for (const auto& dialog : player->dialogs) {
    EXPECT_FALSE(dialog.message.Contains("contact")) << dialog.message.Utf8();
  }
  const Bytes stored = RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE);
  EXPECT_GT(stored.Length(), 0);
  EXPECT_EQ(AppData::GetInstance()->sysSave_->ints[AppData::SYSSAVEI_SAVE1_DATE], -1);
  host.Quit();
  TakeErrors();
}

// A game that has ended lets go of its packs, and their pictures leave the atlases with them: a
// second game started in the same process holds the pictures of one, not of two.
TEST_F(BootTest, AnEndedGameLeavesNoPacksOrPicturesBehind) {
  struct Left {
    size_t packs, images, placed;
  };
  const auto playAndEnd = [&]() -> Left {
    Host host = StartGame();
    EXPECT_TRUE(StepUntil(host, 600, TitleShows)) << "the title never came";
    const Ptr<AppData> hub = AppData::GetInstance();
    hub->NewGame(0, "Iron Harbour", true);
    FormManagerBase::GetInstance()->ChangeCurrentForm(hub->frmGame_);
    for (int frame = 0; frame < 60; frame++) host.Step();
    // The town stands, under its opening talk.
    EXPECT_TRUE(FormManagerBase::GetInstance()->HoldsFormOf(AppData::FORMID_GAME));
    host.Quit();
    test::ForgetTheEndedGame();
    // The atlases themselves stay for the next game; what they hold is counted.
    const auto atlases = ImageAtlasManager::GetInstance();
    size_t placed = 0;
    for (int id = 0; id < atlases->GetAtlasCount(); id++) {
      if (const auto atlas = atlases->GetAtlas(id)) placed += atlas->regions_.size();
    }
    return {ResourceManager::All().size(), Image::All().size(), placed};
  };
  const Left first = playAndEnd();
  const Left second = playAndEnd();
  EXPECT_EQ(first.packs, 0u);
  EXPECT_EQ(second.packs, 0u);
  EXPECT_EQ(second.images, first.images);
  EXPECT_EQ(second.placed, first.placed);
  TakeErrors();
}

class MissingDataTest : public BootTest {
 protected:
  // Without the common match pack the error cannot be a game window, so the framework asks.
  explicit MissingDataTest(const std::string& file = "Data/wrestling_com.dat")
      : BootTest(PackageWithout(file)) {}
  ~MissingDataTest() override { fs::remove_all(Folder()); }
  // Of this process alone, since other builds may run the same test at once.
  static fs::path Folder() {
    return fs::temp_directory_path() / ("quilmar-missing-data-" + std::to_string(::getpid()));
  }
  static std::string PackageWithout(const std::string& file) {
    fs::remove_all(Folder());
    CopyPackage(Folder());
    fs::remove(Folder() / file);
    return Folder().string();
  }
};

TEST_F(MissingDataTest, EndsInTheLoadErrorAndTheGameEnds) {
  testing::internal::CaptureStderr();
  Host host = StartGame();
  // With the window pictures loaded the error shows in the game's own dialog, which the player
  // confirms; without them, in the platform's.
  String shown;
  int frame = 0;
  const auto confirm = [&] {
    const auto forms = FormManagerBase::GetInstance();
    const auto top = forms ? forms->GetTopForm() : nullptr;
    if (top && top->GetId() == AppData::FORMID_SUB) {
      const auto& dialog = static_cast<quilmar::form::SubForm&>(*top);
      if (dialog.type_ == quilmar::form::SubForm::TYPE_DIALOG) shown = dialog.text_;
      if (++frame % 2 == 0) Canvas::GetInstance()->KeyClick(Canvas::KEY_SELECT);
    }
    return !host.IsRunning();
  };
  EXPECT_TRUE(StepUntil(host, 300, confirm)) << "the game went on";
  const std::string stderrText = testing::internal::GetCapturedStderr();
  const bool inGame = shown == "読み込みに失敗しました。" || shown == "Could not read the data.";
  EXPECT_TRUE(inGame || Asked("読み込みに失敗しました。") || Asked("Could not read the data."));
  if (!inGame) {
    // The title is the translated word in English too.
    ASSERT_FALSE(player->dialogs.empty());
    EXPECT_EQ(player->dialogs.back().title, "Error");
  }
  // One line for the player's report, whatever else the log holds, naming the missing file.
  EXPECT_NE(stderrText.find("quilmar: "), std::string::npos) << stderrText;
  EXPECT_NE(stderrText.find("wrestling_com.dat"), std::string::npos) << stderrText;
  TakeErrors();
}

// The event pictures come after the window pictures, so their failure shows in the game's own
// dialog.
class MissingEventsTest : public MissingDataTest {
 protected:
  MissingEventsTest() : MissingDataTest("Data/event.dat") {}
};

TEST_F(MissingEventsTest, WithThePoundKeyHeldTheSupportFormOpensAndTheGameGoesOn) {
  testing::internal::CaptureStderr();
  Host host = StartGame();
  const auto top = [] {
    const auto forms = FormManagerBase::GetInstance();
    return forms ? forms->GetTopForm() : nullptr;
  };
  // The player sees the error, then holds "#" down and confirms it with select.
  int frame = 0;
  const auto supportShown = [&] {
    const auto canvas = pivra::morla::ui::Canvas::GetInstance(false);
    const bool seen = !canvas || canvas->PressesHeldOffFor() == 0;
    if (seen && top() && top()->GetId() == AppData::FORMID_SUB) {
      if (frame == 0) machine.input().PostKey(platform::KeyCode::KeypadDivide, true);
      if (frame % 6 == 2) machine.input().PostKey(platform::KeyCode::Return, true);
      if (frame % 6 == 5) machine.input().PostKey(platform::KeyCode::Return, false);
      frame++;
    }
    return top() && top()->GetTypeName() == "SpForm";
  };
  EXPECT_TRUE(StepUntil(host, 300, supportShown));
  const std::string stderrText = testing::internal::GetCapturedStderr();
  machine.input().PostKey(platform::KeyCode::KeypadDivide, false);
  for (int i = 0; i < 10; i++) host.Step();
  EXPECT_TRUE(host.IsRunning()) << "the game ended with the support form open";
  ASSERT_TRUE(top());
  EXPECT_EQ(top()->GetTypeName(), "SpForm");
  EXPECT_EQ(FormManagerBase::GetInstance()->GetFormsNum(), 1);
  EXPECT_NE(stderrText.find("event.dat"), std::string::npos) << stderrText;
  TakeErrors();
}

}  // namespace

namespace {

// A copy of the package with one file damaged: garbled in its middle, cut short, emptied or
// taken away.
enum class Damage { Garbled, Cut, Empty, Missing };

class DamagedFileTest : public BootTest {
 protected:
  DamagedFileTest(const std::string& file, Damage damage)
      : BootTest(PackageWith(file, damage)), file_(file) {}
  ~DamagedFileTest() override { fs::remove_all(Folder()); }
  static fs::path Folder() {
    return fs::temp_directory_path() / ("quilmar-damaged-file-" + std::to_string(::getpid()));
  }
  static std::string PackageWith(const std::string& file, Damage damage) {
    fs::remove_all(Folder());
    CopyPackage(Folder());
    const fs::path path = Folder() / file;
    if (damage == Damage::Missing) {
      fs::remove(path);
      return Folder().string();
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    in.close();
    if (damage == Damage::Garbled) {
      for (size_t i = bytes.size() / 3; i < bytes.size() / 3 + 16 && i < bytes.size(); i++) {
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
      }
    }
    if (damage == Damage::Cut) bytes.resize(bytes.size() * 2 / 3);
    if (damage == Damage::Empty) bytes.clear();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return Folder().string();
  }
  std::string file_;
};

// A damaged or missing sound, or a missing table of the soft keys, is logged with its file's name,
// and the game goes on to its title.
class DamagedPackedFileTest : public DamagedFileTest,
                              public testing::WithParamInterface<std::pair<const char*, Damage>> {
 protected:
  DamagedPackedFileTest() : DamagedFileTest(GetParam().first, GetParam().second) {}
};

TEST_P(DamagedPackedFileTest, IsLoggedByItsNameAndTheGameGoesOn) {
  Host host = StartGame();
  ASSERT_TRUE(StepUntil(host, 600, TitleShows)) << "the title never came";
  const std::string name = fs::path(file_).filename().string();
  bool named = false;
  for (const String& error : TakeErrors()) named = named || error.Contains(String(name));
  EXPECT_TRUE(named) << name << " was not logged";
  host.Quit();
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedPackedFileTest,
                         testing::Values(std::pair{"Data/sound/se_gain.ogg", Damage::Garbled},
                                         std::pair{"Data/sound/se_gain.ogg", Damage::Cut},
                                         std::pair{"Data/sound/bgm_match.ogg", Damage::Empty},
                                         std::pair{"Data/sound/se_money.ogg", Damage::Missing},
                                         std::pair{"Data/system.dat", Damage::Missing},
                                         std::pair{"Data/system.dat", Damage::Cut}));

// A list of sounds that cannot be read ends the boot in the load error, which names the list.
class DamagedSoundListTest : public DamagedFileTest {
 protected:
  DamagedSoundListTest() : DamagedFileTest("Data/sound/snd.txt", Damage::Empty) {}
};

TEST_F(DamagedSoundListTest, EndsInTheLoadErrorNamingTheList) {
  testing::internal::CaptureStderr();
  Host host = StartGame();
  int frame = 0;
  const auto confirm = [&] {
    const auto forms = FormManagerBase::GetInstance();
    const auto top = forms ? forms->GetTopForm() : nullptr;
    if (top && top->GetId() == AppData::FORMID_SUB && ++frame % 2 == 0) {
      Canvas::GetInstance()->KeyClick(Canvas::KEY_SELECT);
    }
    return !host.IsRunning();
  };
  EXPECT_TRUE(StepUntil(host, 300, confirm)) << "the game went on";
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("sound/snd.txt"), std::string::npos) << said;
  TakeErrors();
}

}  // namespace
