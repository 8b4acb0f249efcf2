/*
 * Keeps one set of screen values for the whole program, measured on first use and replaced as a
 * whole by Update. Getters and setters work on that same set without a lock, so a value set by
 * hand lasts only until the next Update, which also puts the densities back to their defaults.
 */
#pragma once

namespace pivra::morla::util {

// The screen's density and its size in pixels, as of the last Update. UI thread only.
class DisplayMetrics {
 public:
  static void Update();

  // 1 at 160 dots per inch.
  static float Density() { return Current().density; }
  static int DensityDPI() { return Current().densityDpi; }
  static int WidthPixels() { return Current().widthPixels; }
  static int HeightPixels() { return Current().heightPixels; }
  static float ScaledDensity() { return Current().scaledDensity; }
  static float XDPI() { return Current().xdpi; }
  static float YDPI() { return Current().ydpi; }

  static void SetDensity(float value) { Current().density = value; }
  static void SetDensityDPI(int value) { Current().densityDpi = value; }
  static void SetWidthPixels(int value) { Current().widthPixels = value; }
  static void SetHeightPixels(int value) { Current().heightPixels = value; }
  static void SetScaledDensity(float value) { Current().scaledDensity = value; }
  static void SetXDPI(float value) { Current().xdpi = value; }
  static void SetYDPI(float value) { Current().ydpi = value; }

 private:
  // Measure fills in only the width and height, so the other members take the defaults given here.
  struct Values {
    float density = 1.6f;
    int densityDpi = 240;
    int widthPixels = 0;
    int heightPixels = 0;
    float scaledDensity = 1.6f;
    float xdpi = 1.6f;
    float ydpi = 1.6f;
  };

  static Values& Current();
  static Values Measure();
};

}  // namespace pivra::morla::util
