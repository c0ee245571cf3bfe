#pragma once

#include <array>
#include <cstdint>

namespace twinlark {

// The panels' labels lbl(0..22) by what they show; the indices are the labels' own names.
inline constexpr int16_t kLabels = 23;
inline constexpr int16_t kAboutHeading = 0;
inline constexpr int16_t kAboutText = 1;
inline constexpr int16_t kCreditLabel = 2;
inline constexpr int16_t kLinkLabel = 3;
inline constexpr int16_t kSiteInvite = 4;
inline constexpr int16_t kNamePrompt = 5;
inline constexpr int16_t kLimitCaption = 6;
inline constexpr int16_t kMinutesCaption = 7;
inline constexpr int16_t kResultMessage = 8;
inline constexpr int16_t kResultHeading = 9;
inline constexpr int16_t kStyleCaption = 11;
inline constexpr int16_t kOptionsHeading = 12;
inline constexpr int16_t kRecordsHeading = 16;
// The rank labels "1." to "10." of records rows 0..9.
inline constexpr std::array<int16_t, 10> kRankLabels = {15, 10, 13, 14, 20, 17, 18, 19, 21, 22};

}  // namespace twinlark
