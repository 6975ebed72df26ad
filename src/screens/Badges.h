#pragma once

/// Whether there is something new behind a button.
namespace seoga::Badges {

bool HasGifts();
/// An event of the gold shop that the user has not taken part in.
bool HasNewChargeEvent();

}  // namespace seoga::Badges
