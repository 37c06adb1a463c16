#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumble {

/// Exactly `decimals` places, halves away from zero, always with a ".".
std::string FixedText(float value, int decimals);
inline std::string_view FlagText(bool flag) { return flag ? "True" : "False"; }

std::string_view Trim(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// Nothing unless the whole text, blanks aside, is a number that fits.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// Also takes "," as the decimal mark, so that a number written where the comma is used still reads. A text with both
/// marks is refused, since one of them would be a thousands separator.
std::optional<float> ParseDecimal(std::string_view text);

/// Broken bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace tumble
