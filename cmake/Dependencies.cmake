# The system's libraries; scripts/packages.txt names their Debian packages.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Only platform/ may use these.
pkg_check_modules(DESKTOP REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image x11 glesv2 freetype2 harfbuzz fontconfig openal sndfile libcurl icu-uc)

pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET icu-uc icu-i18n libcrypto)
pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
