/*
 * Keeps a window's size and events as plain numbers, holding what a script asks for until Pump
 * puts it in force.
 */
#include "platform/headless/HeadlessWindow.h"

#include <algorithm>
#include <utility>

namespace platform {

HeadlessWindow::HeadlessWindow(int width, int height)
    : width_(width),
      height_(height),
      fullWidth_(width),
      fullHeight_(height),
      nextWidth_(width),
      nextHeight_(height) {}

void HeadlessWindow::Resize(int width, int height) {
  nextWidth_ = std::max(width, 1);
  nextHeight_ = std::max(height, 1);
  resized_ = true;
}

bool HeadlessWindow::SetResolution(int width, int height) {
  // A refused request still succeeds if it names the size already in force.
  if (!acceptsResolutions || width < 1 || height < 1) return width == width_ && height == height_;
  nextWidth_ = width;
  nextHeight_ = height;
  return true;
}

WindowEvents HeadlessWindow::Pump(Input& /*input*/) {
  width_ = nextWidth_;
  height_ = nextHeight_;
  // Only Resize moves the full size: a 480 by 600 window set to 240 by 300 stays 480 by 600 in
  // full.
  if (std::exchange(resized_, false)) {
    fullWidth_ = nextWidth_;
    fullHeight_ = nextHeight_;
  }
  return std::exchange(events_, {});
}

bool HeadlessWindow::OpenUrl(const std::string& url) {
  if (!opensUrls) return false;
  openedUrls.push_back(url);
  return true;
}

}  // namespace platform
