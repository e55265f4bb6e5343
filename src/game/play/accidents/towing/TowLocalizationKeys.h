#pragma once

#include <string_view>

/// The tow button's entries in the table "UI". No text shows `Cancelled`.
namespace Quillmere::TowLocalizationKeys {

inline constexpr std::string_view HoldToCall = "tow_hold_to_call";
inline constexpr std::string_view Calling = "tow_calling";
inline constexpr std::string_view Cancelled = "tow_cancelled";
inline constexpr std::string_view NoAccidents = "tow_no_accidents";
inline constexpr std::string_view Success = "tow_call_success";
inline constexpr std::string_view Blocked = "tow_blocked";
inline constexpr std::string_view DispatchFail = "tow_dispatch_fail";
inline constexpr std::string_view GenericFail = "tow_fail_generic";
inline constexpr std::string_view RetryHint = "tow_retry_hint";

} // namespace Quillmere::TowLocalizationKeys
