#pragma once

#include "pack/Source.h"

namespace seoga::pack {

/// A zip of at least one file. Texts are deflated; pictures and sounds, being compressed already, are stored.
Bytes MakeZip(const FileSet& a_files);

}  // namespace seoga::pack
