#pragma once

// Canvas sorting orders, lowest first. A panel lies one above its canvas; the device's banners, forms and ads follow.
namespace tumble::kits::order {

inline constexpr int kScene = 0;
inline constexpr int kPurse = 10;  ///< The balance stays in view over the shops.
inline constexpr int kGuide = 20;  ///< A guide's lines and its way out, over the scene's own panels.
inline constexpr int kPeriodicOffer = 100;
inline constexpr int kReview = 200;
inline constexpr int kAgeGate = 300;
inline constexpr int kLoading = 400;
inline constexpr int kBreak = 500;
inline constexpr int kQaConsole = 1500;

}  // namespace tumble::kits::order
