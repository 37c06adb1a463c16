#pragma once

#include "platform/core/color.h"

// Colour means something: the hazard colour kills, green rewards, gold is money, purple is VIP.
namespace tumble::art::palette {

inline constexpr Color kSkyTop = Color::Hex(0x3FA9F5);
inline constexpr Color kSkyHorizon = Color::Hex(0xCFF1FF);
inline constexpr Color kGrass = Color::Hex(0x7ED957);
inline constexpr Color kSand = Color::Hex(0xFFE29A);
inline constexpr Color kWater = Color::Hex(0x22C3E6);
inline constexpr Color kPanel = Color::Hex(0xFFF8EC);
inline constexpr Color kHazard = Color::Hex(0xFF4D2E);
inline constexpr Color kGo = Color::Hex(0x35D07F);
inline constexpr Color kCoin = Color::Hex(0xFFC928);
inline constexpr Color kVip = Color::Hex(0x9B5DE5);
inline constexpr Color kPink = Color::Hex(0xFF6FB5);
inline constexpr Color kInk = Color::Hex(0x26204A);

inline constexpr Color kLeaf = Color::Hex(0x3FBF5F);
inline constexpr Color kWood = Color::Hex(0xB9794A);
inline constexpr Color kStone = Color::Hex(0xB9B4D6);
inline constexpr Color kBlue = Color::Hex(0x3D8BFF);

/// Towards the ink, so that a dark tone is never grey.
constexpr Color Darker(Color color, float amount) { return Lerp(color, kInk.WithAlpha(color.a), amount); }
constexpr Color Lighter(Color color, float amount) { return Lerp(color, kWhite.WithAlpha(color.a), amount); }

}  // namespace tumble::art::palette
