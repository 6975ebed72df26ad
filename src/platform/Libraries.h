#pragma once

namespace seoga::Libraries {

/// Begins opening, on a thread of their own, the libraries that the program loads late: the fonts', the picture
/// files', the archives', the sound output's, the transfers', the keyring's, the ciphers' and the listener's, in that
/// order, so that each is likely open when first called.
/// Once per process; the thread ends when they are open and is joined when the program exits. Needs no Platform.
void OpenInBackground();

}  // namespace seoga::Libraries
