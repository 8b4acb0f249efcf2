#pragma once

#include <cstdint>

// The colours of the host's own boxes, as ARGB: a fight poster on cream paper.
namespace pivra::morla::host::palette {

inline constexpr uint32_t VEIL = 0x99080A18;
inline constexpr uint32_t SHADOW = 0x66000000;
inline constexpr uint32_t INK = 0xFF2C150A;
inline constexpr uint32_t PAPER = 0xFFFBF3DC;
inline constexpr uint32_t PAPER_SHADE = 0xFFDCCBA2;
inline constexpr uint32_t WHITE = 0xFFFFFFFF;
inline constexpr uint32_t LIGHT_TEXT = 0xFFFAFAE1;
inline constexpr uint32_t GOLD = 0xFFF6C445;
inline constexpr uint32_t GOLD_SHADE = 0xFFC98A22;
inline constexpr uint32_t BLUE = 0xFF27458F;
inline constexpr uint32_t RED = 0xFFB42B2E;
inline constexpr uint32_t GLEAM = 0x30FFFFFF;
inline constexpr uint32_t SELECTION = 0xFFB7D9F7;
inline constexpr uint32_t TOAST = 0xE6181C30;

}  // namespace pivra::morla::host::palette
