/*
 * Brings the program from nothing to the point where its forms exist. Init fetches the shared
 * objects and sets up Config, then has OpenStores prepare the records, the file storage, the
 * encryption key and the check values of the assets. Only after that come the surfaces, a drawing
 * trial, the four forms, the camera and the keyboard labels. A failure to open the record store is
 * logged and the start goes on, while one in the drawing trial is not caught here.
 */
#include <sstream>

#include "framework/app/canvas/Canvas.h"
#include "framework/app/root/IApplication.h"
#include "framework/foundation/config/Config.h"
#include "framework/foundation/diagnostics/Log.h"
#include "framework/graphics/context/Graphics.h"
#include "framework/graphics/image/Image.h"
#include "framework/storage/codec/Encrypter.h"
#include "framework/storage/files/AssetReader.h"
#include "framework/storage/files/Storage.h"
#include "framework/storage/records/RecordStore.h"
#include "game/screens/GameForm.h"
#include "game/screens/MatchForm.h"
#include "game/screens/TitleForm.h"
#include "game/shell/AppData.h"
#include "game/shell/boot/BootForm.h"
#include "game/shell/surface/SurfaceManager.h"
#include "game/state/UserData.h"
#include "game/town/Camera.h"
#include "platform/Machine.h"
#include "platform/Settings.h"

namespace quilmar::main {

using pivra::common::cfg::Config;
using pivra::morla::io::AssetReader;
using pivra::morla::io::RecordStore;
using pivra::morla::io::Storage;
using pivra::morla::ui::Canvas;
using pivra::morla::ui::Graphics;
using pivra::morla::ui::IApplication;
using pivra::morla::ui::Image;
using pivra::morla::util::Encrypter;
using pivra::morla::util::Log;

namespace {

constexpr int STORAGE_ACCESS = 2;
constexpr int STORAGE_SHARE = 8;
constexpr const char* STORAGE_ROOT = "lumbrel/zorvik";
// Both the length of the default table and the exact number of values a setting must supply.
constexpr int ASSET_SECURITY_SIZE = 30;
constexpr const char* ASSET_SECURITY_SETTING = "keys.assets";
// The check values of the packaged files, unless the settings name others.
constexpr FixedArray<int64_t, ASSET_SECURITY_SIZE> DEFAULT_ASSET_SECURITY{
    0x51c3a9e27d40b816, 0x2e97f05bc163da48, 0x7a04d8e61f3b95c2, 0x13fb6ac0928e57d4,
    0x6d28e91f45a70bc3, 0x48b17c3de90a26f5, 0x0c96f2a81b5de473, 0x35ea4b07c6d8912f,
    0x79d1058eb24f6ac3, 0x22c8e6f913a0b75d, 0x5f3b90d47ec1286a, 0x0ea574c28d39f16b,
    0x64d92b1fa8c7035e, 0x1b70e8c35d96a24f, 0x3c48fa6027e1d9b5, 0x57ae13d9c60b482f,
    0x09f6c27e84d35ab1, 0x6a1d5b34f0e9c782, 0x28c5a70f1e6d93b4, 0x413e86dbc295fa07,
    0x1d7f39a4e80c65b2, 0x72b0c51e6fa3d894, 0x0568ed23b9c4f17a, 0x3e92a47c0d5b186f,
    0x66c1f8053ae27bd9, 0x1af4d6928c07e35b, 0x4b83ec17d2569a0f, 0x27d05a39f8e1c64b,
    0x5c69b1e40a7d32f8, 0x03ae7f6cd5921b84};

}  // namespace

Bytes AppData::RecordKey() { return Encrypter::RecordKey(); }

// The setting is parsed into an array of its own, so a list that fails halfway never leaves a
// mixture of its values and the defaults.
Array<int64_t> AppData::AssetSecurityTable() {
  Array<int64_t> table(ASSET_SECURITY_SIZE);
  for (int i = 0; i < ASSET_SECURITY_SIZE; i++) table[i] = DEFAULT_ASSET_SECURITY[i];
  const std::string setting =
      platform::Machine::Current().settings().GetString(ASSET_SECURITY_SETTING);
  if (setting.empty()) return table;
  // Thirty hexadecimal values, separated by commas; anything else keeps the defaults.
  std::istringstream values(setting);
  std::string value;
  Array<int64_t> parsed(ASSET_SECURITY_SIZE);
  int count = 0;
  while (std::getline(values, value, ',')) {
    // A further value after the thirtieth is refused here, before it could be written past the end
    // of the array.
    if (count == ASSET_SECURITY_SIZE) return table;
    try {
      size_t used = 0;
      // Parsed as unsigned because a value may use all 64 bits; one with the top bit set becomes a
      // negative int64_t with the same bits.
      parsed[count] = static_cast<int64_t>(std::stoull(value, &used, 16));
      // stoull stops quietly at the first character that is no hexadecimal digit: "12zz" uses 2 of
      // 4 characters and is refused. Blanks before a value are skipped and counted, so "1f, 2a"
      // passes, but a blank after a value does not.
      if (used != value.size()) return table;
    } catch (const std::exception&) {
      // stoull throws when there are no digits, as between two commas, and when the value needs
      // more than 64 bits.
      return table;
    }
    count++;
  }
  // Too short a list falls back to the defaults as well. A comma after the thirtieth value does no
  // harm, since getline finds nothing more to read.
  return count == ASSET_SECURITY_SIZE ? parsed : table;
}

void AppData::OpenStores() {
  try {
    RecordStore::SetPreferenceMode(true);
    // A new store is created only when Setup reports that it did not succeed.
    if (!RecordStore::Setup()) RecordStore::CreateRecordStore();
  } catch (const Exception& e) {
    Log::Error(e);
  }
  RecordStore::SetResourceFiles(ResourceFileList());
  Storage::Setup(STORAGE_ACCESS, STORAGE_SHARE, STORAGE_ROOT);
  Encrypter::SetEncryptionKey(RecordKey());
  // The table is left out only when DEBUG is on and PTW is off.
  if (!Config::DEBUG || Config::PTW) AssetReader::SetSecurity(AssetSecurityTable(), true);
}

void AppData::Init() {
  udat_ = game::UserData::GetInstance();
  canvas_ = Canvas::GetInstance();
  platform_ = IApplication::GetProperty("microedition.platform");
  // The package address is absent here, as on every phone.
  Config::Init(IApplication::GetProperty("MIDlet-Jar-URL"));
  // Has to follow Config::Init, because OpenStores reads Config::DEBUG and Config::PTW.
  OpenStores();
  RecordStore::PreferencesToFile();
  surface::SurfaceManager::Setup();
  ProbeAlphaRect();
  frmBoot_ = MakeRef<form::BootForm>();
  frmTitle_ = MakeRef<form::TitleForm>();
  frmGame_ = MakeRef<form::GameForm>();
  frmMatch_ = MakeRef<form::MatchForm>();
  camera = game::Camera::GetInstance();
  Regist_keyboardSoftLabels(*canvas_);
}

// On a keyboard Escape and Backspace press whichever soft key says "back", and M the one that
// opens the menu, wherever it stands on the screen.
void AppData::Regist_keyboardSoftLabels(Canvas& canvas) {
  // The texts come straight from softLabels_, so a label reworded there stays the one the keyboard
  // looks for.
  canvas.RegistBackSoftLabel(softLabels_[SOFT_MODORU]);
  canvas.RegistMenuSoftLabel(softLabels_[SOFT_MENU]);
}

// Draws once in additive mode on a small image. Translucent rectangles are never used, whatever
// the outcome; a failure here ends the start.
void AppData::ProbeAlphaRect() {
  constexpr int PROBE_SIZE = 4;
  constexpr int PROBE_RATIO = 128;
  const Ref<Image> image = Image::CreateImage(PROBE_SIZE, PROBE_SIZE);
  // Declared empty ahead of the cleanup, so that if GetGraphics throws, the image is still
  // disposed and the missing context is skipped. Otherwise the context goes first, then the image
  // it draws on.
  Ref<Graphics> g;
  Finally dispose([&] {
    if (g) g->Dispose();
    image->Dispose();
  });
  g = image->GetGraphics();
  g->SetColor(0, 0, 0);
  g->FillRect(0, 0, PROBE_SIZE, PROBE_SIZE);
  g->SetRenderMode(Graphics::OP_ADD, PROBE_RATIO, PROBE_RATIO);
  g->SetColor(255, 255, 255);
  g->FillRect(0, 0, PROBE_SIZE, PROBE_SIZE);
  g->SetRenderMode(Graphics::OP_REPL, 255, 0);
  alphaRectPossible_ = false;
}

}  // namespace quilmar::main
