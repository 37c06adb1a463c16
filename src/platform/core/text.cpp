/*
 * Text helpers for numbers, splitting and UTF-8. The parsers share one strict template that trims
 * blanks and reports failure as an empty optional.
 */
#include "platform/core/text.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>

namespace tumble {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Checking `end` refuses trailing characters, as in "12x"; a number out of range comes back as
  // an error.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string FixedText(float value, int decimals) {
  // Rounds the number as it prints: 1.005f lies just below 1.005, but a player sees a half.
  const double printed = Parse<double>(fmt::format("{}", value)).value_or(value);
  const double unit = std::pow(10.0, decimals);
  // In doubles 1.005 * 100 is 100.49999999999999; the tiny factor lifts it past the half, so two
  // places give 1.01. Adding 0.0 turns negative zero positive, so -0.001 prints as 0.00.
  return fmt::format("{:.{}f}", std::round(printed * unit * (1 + 1e-12)) / unit + 0.0, decimals);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starting with one piece means that an empty text gives one empty piece, and a trailing
  // separator adds another.
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` matches everywhere, so the loop would never end.
  if (from.empty()) return text;
  // Resumes after the inserted text, so replacing "a" with "aa" terminates.
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::optional<int64_t> ParseInteger(std::string_view text) { return Parse<int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = Parse<float>(text);
  // `from_chars` also reads "inf" and "nan", which are refused here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<float> ParseDecimal(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == text.npos) return ParseFloat(text);
  if (text.find('.') != text.npos || text.find(',', comma + 1) != text.npos) return std::nullopt;
  std::string dotted(text);
  dotted[comma] = '.';
  return ParseFloat(dotted);
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<uint8_t>(text[at++]);
    // Leading ones give the sequence length: 0 for ASCII, 2 to 4 for a lead byte, 1 for a stray
    // continuation.
    const int length = std::countl_one(lead);
    // The mask drops the length bits: C3 A9 gives 3, then 3 * 64 + 41 = 233.
    char32_t code = lead & 0x7F >> length;
    int read = 1;
    // A byte that does not continue the sequence is left unread, so decoding resumes with it.
    for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) code = code << 6 | (text[at++] & 63);
    const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
    decoded += whole ? code : U'\uFFFD';
  }
  return decoded;
}

}  // namespace tumble
