#pragma once

/// When the daily full-screen cross-promotion ad may show.
namespace seoga::FadRule {

/// Makes one showing due.
void Arm();
/// Applies the day rule: on another day, the same day of another month included, the user's wish to be left alone is
/// forgotten. True when the ad is switched on, the network is there and no such wish stands.
bool IsAllowedToday();
/// Opens the ad when that is allowed and a showing is due.
void ShowIfDue();
/// The user does not want the ad again today.
void MuteToday();

}  // namespace seoga::FadRule
