/*
 * Answers questions about the machine from environment variables, system files, sysconf and SDL.
 * The locale is read once, when the device is made, and both language and country are cut from
 * that copy; time zone, memory and battery are looked up at each call.
 */
#include "platform/desktop/LinuxDevice.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace platform {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Such as "pt_BR": without the encoding and the modifier.
std::string LocaleName() {
  // The first variable that leaves a name decides. "C.UTF-8" is cut to "C" and ends the search, so
  // LC_ALL=C gives "en_US" even when LANG names another locale.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string name = Variable(variable);
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "C" || name == "POSIX") break;
    if (!name.empty()) return name;
  }
  return "en_US";
}

std::string ZoneOfPath(const std::string& path) {
  constexpr std::string_view FOLDER = "zoneinfo/";
  // "/usr/share/zoneinfo/Europe/Berlin" gives "Europe/Berlin"; a path without the folder gives an
  // empty string, which sends TimeZoneId on to its next source.
  const size_t at = path.rfind(FOLDER);
  return at == std::string::npos ? "" : path.substr(at + FOLDER.size());
}

class LinuxDevice final : public Device {
 public:
  std::string Language() override { return locale_.substr(0, locale_.find('_')); }

  std::string Country() override {
    const size_t separator = locale_.find('_');
    return separator == std::string::npos ? "" : locale_.substr(separator + 1);
  }

  std::string TimeZoneId() override {
    std::string zone = Variable("TZ");
    if (zone.starts_with(':')) zone.erase(0, 1);
    if (zone.starts_with('/')) zone = ZoneOfPath(zone);
    // With an error code to fill, read_symlink returns an empty path instead of throwing when the
    // file is missing or is no link.
    std::error_code ignored;
    if (zone.empty()) zone = ZoneOfPath(std::filesystem::read_symlink("/etc/localtime", ignored));
    if (zone.empty()) std::ifstream("/etc/timezone") >> zone;
    return zone.empty() ? "UTC" : zone;
  }

  // Not the hardware's name: the game holds lists of phone models that get special treatment.
  std::string Model() override { return "Linux desktop"; }

  std::string Name() override {
    char name[256] = {};
    // The last byte is held back and stays zero, so the text ends even if a long name is cut.
    gethostname(name, sizeof name - 1);
    return name;
  }

  int ProcessorCount() override { return SDL_GetCPUCount(); }
  int64_t FreeMemory() override { return sysconf(_SC_AVPHYS_PAGES) * sysconf(_SC_PAGESIZE); }
  int64_t TotalMemory() override { return sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE); }

  Battery GetBattery() override {
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    return {.present = state != SDL_POWERSTATE_NO_BATTERY && state != SDL_POWERSTATE_UNKNOWN,
            .charging = state != SDL_POWERSTATE_ON_BATTERY,
            .percent = percent < 0 ? 100 : percent};
  }

  int64_t NextSeed() override {
    std::random_device source;
    return std::uniform_int_distribution<int64_t>()(source);
  }

 private:
  const std::string locale_ = LocaleName();
};

}  // namespace

std::unique_ptr<Device> MakeLinuxDevice() { return std::make_unique<LinuxDevice>(); }

}  // namespace platform
