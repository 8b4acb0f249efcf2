#pragma once

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class Audio;
class Clock;
class Device;
class Files;
class Fonts;
class Gpu;
class Http;
class Input;
class Preferences;
class Settings;
class Window;

// The program cannot run here. The message is one line for the player.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Everything that the program asks of the computer it runs on. A machine is the
// current one from its construction to its destruction; see
// desktop/DesktopMachine.h and headless/HeadlessMachine.h.
class Machine {
 public:
  // Tools and small tests need not make a machine: they get one with the real
  // clock and files, and no window or sound.
  static Machine& Current();

  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;
  virtual ~Machine();

  Clock& clock() { return *clock_; }
  Files& files() { return *files_; }
  Preferences& preferences() { return *preferences_; }
  Settings& settings() { return *settings_; }
  Device& device() { return *device_; }
  Http& http() { return *http_; }
  Window& window() { return *window_; }
  Input& input() { return *input_; }
  Gpu& gpu() { return *gpu_; }
  Fonts& fonts() { return *fonts_; }
  Audio& audio() { return *audio_; }

  // Frames a second that the host paces the loop to; 0 or less means 60.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

  // The host ends the loop after the current frame.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Tells the host, which sleeps between frames, that work is queued for the UI
  // thread.
  void WakeUiThread();
  std::atomic<bool> uiWorkQueued = false;

  // What the command line passes on to the game.
  std::vector<std::string> launchArguments;

 protected:
  Machine();

  // Shared pointers, so that this header needs none of the parts' own. They go
  // in reverse order: the GPU before the window that holds its context, the
  // clock last.
  std::shared_ptr<Clock> clock_;
  std::shared_ptr<Files> files_;
  std::shared_ptr<Preferences> preferences_;
  std::shared_ptr<Settings> settings_;
  std::shared_ptr<Device> device_;
  std::shared_ptr<Http> http_;
  std::shared_ptr<Input> input_;
  std::shared_ptr<Window> window_;
  std::shared_ptr<Gpu> gpu_;
  std::shared_ptr<Fonts> fonts_;
  std::shared_ptr<Audio> audio_;

 private:
  Machine* previous_;
  std::atomic<int> targetFrameRate_ = 0;
  std::atomic<bool> quitRequested_ = false;
};

}  // namespace platform
