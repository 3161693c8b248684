#pragma once

#include <cstdint>

// Text attributes of the classic look: foreground in the low nibble,
// background in the high nibble (0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 7 light grey, 8 dark grey, +8 bright).
namespace pal {
inline constexpr std::uint8_t desktop = 0x71;

inline constexpr std::uint8_t menuNormal = 0x70;
inline constexpr std::uint8_t menuHot = 0x74;
inline constexpr std::uint8_t menuSelected = 0x20;
inline constexpr std::uint8_t menuSelectedHot = 0x24;
inline constexpr std::uint8_t menuDisabled = 0x78;
inline constexpr std::uint8_t menuSelectedDisabled = 0x28;

inline constexpr std::uint8_t dialogBody = 0x70;
inline constexpr std::uint8_t dialogFramePassive = 0x70;
inline constexpr std::uint8_t dialogFrameActive = 0x7F;
inline constexpr std::uint8_t dialogFrameDragging = 0x7A;
inline constexpr std::uint8_t dialogIcon = 0x7A;

inline constexpr std::uint8_t staticText = 0x70;
inline constexpr std::uint8_t labelNormal = 0x70;
inline constexpr std::uint8_t labelSelected = 0x7F;
inline constexpr std::uint8_t labelHot = 0x7E;

inline constexpr std::uint8_t inputNormal = 0x1F;
inline constexpr std::uint8_t inputSelection = 0x2F;
inline constexpr std::uint8_t inputArrows = 0x1A;

inline constexpr std::uint8_t buttonNormal = 0x20;
inline constexpr std::uint8_t buttonDefault = 0x2B;
inline constexpr std::uint8_t buttonSelected = 0x2F;
inline constexpr std::uint8_t buttonDisabled = 0x78;
inline constexpr std::uint8_t buttonHot = 0x2E;
inline constexpr std::uint8_t buttonShadow = 0x70;

inline constexpr std::uint8_t shadow = 0x08;
}  // namespace pal
